// Start, menu return and the settings file's first section.
#include "mainwin/start_routines.h"

#include "foundation/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/chill_local_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/hot_local_dlg.h"
#include "mainwin/rvalue_dlg.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/inifile.h"
#include "platform/textfile.h"

namespace {

std::string& ProgramFolderOverride() {
  static std::string folder;
  return folder;
}

constexpr const char* kMainSection = "VORN2000";

// Only a hand-edited file can hold another value; every path built from the language code
// and the unit tables needs one in range.
std::uint16_t LanguageOrDefault(int value) { return IsValidLanguageNo(value) ? std::uint16_t(value) : 1; }
std::uint8_t UnitSystemOrDefault(int value) { return IsValidUnitSystem(value) ? std::uint8_t(value) : 1; }

ui::IniFile OpenSettings() {
  return ui::IniFile(ui::ResolvePath(SettingsFileName()), ui::CodePageOfLanguage(LanguageNo));
}

void HideForm(ui::Form* f) {
  if (f) f->SetVisible(false);
}

}  // namespace

std::string ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  return ExtractDir(ui::Application::ExeName());
}

void OverrideProgramFolder(const std::string& folder) {
  std::string f = folder;
  if (!f.empty() && f.back() != '/' && f.back() != '\\') f += '/';
  ProgramFolderOverride() = f;
}

std::string SettingsFileName() { return AppDir + "VORN2000.ini"; }

std::uint16_t ReadLanguageNo() {
  ui::IniFile ini(ui::ResolvePath(SettingsFileName()));
  return LanguageOrDefault(ini.ReadInteger(kMainSection, "Language", 1));
}

std::uint16_t MenuButtonFontSize() {
  return std::uint16_t(MenuFontSize + (LanguageNo == 3 ? 2 : 0));
}

void LoadSettings() {
  ui::IniFile ini = OpenSettings();
  UnitSystem = UnitSystemOrDefault(ini.ReadInteger(kMainSection, "Units", 1));
  if (VORNForm) VORNForm->UnitSpdBtn->SetCaption(UnitSystemNames[UnitSystem]);
  LanguageNo = LanguageOrDefault(ini.ReadInteger(kMainSection, "Language", 1));
}

void SaveSettings() {
  try {
    ui::IniFile ini = OpenSettings();
    if (!ini.WriteInteger(kMainSection, "Units", UnitSystem)) return;
    if (!ini.WriteInteger(kMainSection, "Language", LanguageNo)) return;
  } catch (...) {
    // A folder that cannot be written (the program run from a disc): the quit goes on.
  }
}

void HideChillSubPanels() {
  if (!VORNForm) return;
  for (int i = 0; i < TVORNForm::SubPanelCount; ++i) VORNForm->ChillSubPanels()[i]->SetVisible(false);
}

void HideHotSubPanels() {
  if (!VORNForm) return;
  for (int i = 0; i < TVORNForm::SubPanelCount; ++i) VORNForm->HotSubPanels()[i]->SetVisible(false);
}

void HideMainMenu() {
  if (!VORNForm) return;
  VORNForm->BgdImage->SetVisible(false);
  VORNForm->DescImage->SetVisible(false);
  VORNForm->BtnImage->SetVisible(false);
}

void ReturnToMainMenu() {
  TVORNForm* f = VORNForm;
  if (!f) return;
  f->ChillPanel->SetVisible(false);
  HideForm(ChillLocalDlg);
  HideChillSubPanels();
  f->HotPanel->SetVisible(false);
  HideForm(HotLocalDlg);
  HideHotSubPanels();
  for (ui::Control* c : {f->DuctPanel, f->StoragePanel, f->OprtPanel, f->APDXPanel, f->CONVPanel, f->RValuePanel})
    c->SetVisible(false);
  HideForm(RValueDlg);
  for (ui::Control* c : std::initializer_list<ui::Control*>{f->BgdImage, f->DescImage, f->BtnImage})
    c->SetVisible(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{f->PRODPanel, f->MainBarPanel, f->ZEBMORTitle,
                                                            f->TitleLabel, f->SplashImage, f->StartImage,
                                                            f->StartLabel})
    c->SetVisible(false);
}

void ApplyUnitSystem(std::uint8_t U) {
  (void)U;
  // The unit button, the screens' unit labels and the converted edits come with the screens.
}

void ShowCoefMethodInputs() {
  // The five coefficient edits and their notes come with the companion dialogs and the duct
  // and tank screens.
}
