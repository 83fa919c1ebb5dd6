#include "mainwin/screens/rvalue_screen.h"

#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

void TRValueScreen::CreateRValueScreen(TVORNForm& Form) { (void)Form; }

void OpenRValueScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->RValuePanel->SetVisible(true);
}
