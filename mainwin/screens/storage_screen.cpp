#include "mainwin/screens/storage_screen.h"

#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

void TStorageScreen::CreateStorageScreen(TVORNForm& Form) { (void)Form; }
void TStorageScreen::StorageWhenDataChange(ui::Control* Sender) { (void)Sender; }
void TStorageScreen::StoragePrintBitBtnClick(ui::Control* Sender) { (void)Sender; }
void ShowStoragePanel() {}
void PrepareStorageInputs() {}
bool SquareTankInputValid() { return false; }
bool CylinderTankInputValid() { return false; }
bool SphereTankInputValid() { return false; }
bool StorageInputValid() { return false; }
void CalcStorage() {}
void PrintStorageData() {}

void OpenStorageScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->StoragePanel->SetVisible(true);
}
