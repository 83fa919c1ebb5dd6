#include "mainwin/screens/appendix_screen.h"

#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

void TAppendixScreen::CreateAppendixScreen(TVORNForm& Form) { (void)Form; }

void OpenAppendixScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->APDXPanel->SetVisible(true);
}
