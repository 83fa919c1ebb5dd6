#include "mainwin/screens/storage_screen.h"

#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

void TStorageScreen::CreateStorageScreen(TVORNForm& Form) { (void)Form; }

void OpenStorageScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->StoragePanel->SetVisible(true);
}
