#include "mainwin/screens/duct_screen.h"

#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

void TDuctScreens::CreateDuctScreens(TVORNForm& Form) { (void)Form; }

void OpenDuctScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->DuctPanel->SetVisible(true);
}

void OpenOprtScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->OprtPanel->SetVisible(true);
}
