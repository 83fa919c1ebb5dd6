#include "mainwin/screens/conversion_screen.h"

#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

void TConversionScreen::CreateConversionScreen(TVORNForm& Form) { (void)Form; }

void OpenConversionScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->CONVPanel->SetVisible(true);
}
