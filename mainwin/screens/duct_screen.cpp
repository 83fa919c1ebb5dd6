#include "mainwin/screens/duct_screen.h"

#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

void TDuctScreens::CreateDuctScreens(TVORNForm& Form) { (void)Form; }
void TDuctScreens::DuctWhenDataChange(ui::Control* Sender) { (void)Sender; }
void TDuctScreens::OprtWhenDataChange(ui::Control* Sender) { (void)Sender; }
void TDuctScreens::DuctPrintBitBtnClick(ui::Control* Sender) { (void)Sender; }
void TDuctScreens::OprtPrintBitBtnClick(ui::Control* Sender) { (void)Sender; }
void ShowDuctPanel() {}
void ShowOprtPanel() {}
void PrepareDuctInputs() {}
void PrepareOprtInputs() {}
void CalcDuct() {}
void CalcOprt() {}
void PrintDuctData() {}
void PrintOprtData() {}
std::string DuctThicknessText(long double t) { (void)t; return "N/A"; }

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
