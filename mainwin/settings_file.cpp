// The settings file: the language number read at start, and the load and save of every
// section through the table of keys.
#include "mainwin/settings_file.h"

#include <map>
#include <system_error>

#include "base/state_registry.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/settings_keys.h"
#include "mainwin/unit_switch.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_frame.h"
#include "platform/inifile.h"
#include "platform/textfile.h"

namespace {

constexpr const char* kMainSection = "VORN2000";

// Only a hand-edited file can hold another value; every path built from the language code
// and the unit tables needs one in range.
std::uint16_t LanguageOrDefault(int value) { return IsValidLanguageNo(value) ? std::uint16_t(value) : 1; }

// The file as it is now, for reading all its keys at once.
ui::IniFile SettingsAsTheyAre() {
  return ui::IniFile::Snapshot(ui::ResolvePath(SettingsFileName()), ui::CodePageOfLanguage(LanguageNo));
}

}  // namespace

TSettingsFileState SettingsFileState = TSettingsFileState::NotRead;
VORN_STATE(SettingsFileState)

std::string SettingsFileName() { return AppDir + "VORN2000.ini"; }

std::uint16_t ReadLanguageNo(ui::TReadStatus* Status) {
  const ui::IniFile ini = ui::IniFile::Snapshot(ui::ResolvePath(SettingsFileName()));
  if (Status) *Status = ini.ReadStatus();
  return LanguageOrDefault(ini.ReadInteger(kMainSection, "Language", 1));
}

void LoadSettings() {
  const ui::IniFile ini = SettingsAsTheyAre();
  SettingsFileState =
      ui::IsUnread(ini.ReadStatus()) ? TSettingsFileState::Unreadable : TSettingsFileState::Read;
  LoadSettingSection(ini, "VORN2000");
  if (VORNForm) VORNForm->UnitSpdBtn->SetCaption(UnitSystemNames[UnitSystem]);
  LoadSettingSection(ini, "PARAMETERS");
  // The unit system just read is both the old and the new one: nothing is converted, but the
  // lists below are filled in that system before their item indexes are read.
  ApplyUnitSystem(UnitSystem);
  InitChillPanels();
  LoadSettingSection(ini, "CHILLED-WATER");
  InitHotPanels();
  LoadSettingSection(ini, "HOT-WATER");
  PrepareDuctInputs();
  LoadSettingSection(ini, "DUCT");
  PrepareStorageInputs();
  LoadSettingSection(ini, "STORAGE");
  PrepareOprtInputs();
  LoadSettingSection(ini, "OPERATING");
  FillRValueLists();
  LoadSettingSection(ini, "Rvalue");
}

namespace {

// Every section into the file, with the list-filling calls of the other screens before their
// sections, so that each list's item index is that of its current items.
bool WriteSettings(ui::IniFile& ini, std::vector<std::string>& unheld) {
  const std::map<std::string, void (*)()> before = {{"DUCT", PrepareDuctInputs},
                                                    {"STORAGE", PrepareStorageInputs},
                                                    {"OPERATING", PrepareOprtInputs},
                                                    {"Rvalue", FillRValueLists}};
  for (const char* section : SettingSections()) {
    if (const auto fill = before.find(section); fill != before.end()) fill->second();
    if (!SaveSettingSection(ini, section, &unheld)) return false;
  }
  return true;
}

}  // namespace

TSettingsSave SaveSettings() {
  using O = TSettingsSave::TOutcome;
  TSettingsSave result;
  if (SettingsFileState != TSettingsFileState::Read) {
    result.Outcome = SettingsFileState == TSettingsFileState::NotRead ? O::NotRead : O::Unreadable;
    return result;
  }
  try {
    // Every key into the lines held, then the file written once: a failure on the way
    // leaves the old file whole.
    ui::IniFile ini = ui::IniFile::Buffered(ui::ResolvePath(SettingsFileName()), ui::CodePageOfLanguage(LanguageNo));
    if (ui::IsUnread(ini.ReadStatus())) {
      result.Outcome = O::Unreadable;
      return result;
    }
    if (WriteSettings(ini, result.UnheldTexts) && ini.UpdateFile()) result.Outcome = O::Saved;
  } catch (const ui::EFileError&) {
    // A list that could not be filled (a picture error on the way): the file stays as it was.
  } catch (const std::system_error&) {
  }
  return result;
}

