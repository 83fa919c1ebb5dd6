// Start, menu return and the settings file's first section.
#include "mainwin/start_routines.h"

#include "foundation/engine/unit_convert.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/settings_params.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/types.h"

#include <system_error>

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
  LoadParamSettings(ini);
}

bool SaveSettings() {
  try {
    ui::IniFile ini = OpenSettings();
    if (!ini.WriteInteger(kMainSection, "Units", UnitSystem)) return false;
    if (!ini.WriteInteger(kMainSection, "Language", LanguageNo)) return false;
    if (!SaveParamSettings(ini)) return false;
  } catch (const ui::EFileError&) {
    // A folder that cannot be written (the program run from a disc): the quit goes on.
    return false;
  } catch (const std::system_error&) {  // file-system and stream failures
    return false;
  }
  return true;
}

void ApplyUnitSystem(std::uint8_t U) {
  if (VORNForm) VORNForm->UnitSpdBtn->SetCaption(UnitSystemNames[UnitSystemForTables()]);
  if (ParamDlg) ParamDlg->WindEdit->SetText(ConvertUnitText(ParamDlg->WindEdit->Text(), 6, U, UnitSystem));
  // The unit button, the screens' unit labels and the converted edits come with the screens.
}

