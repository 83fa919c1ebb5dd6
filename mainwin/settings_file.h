#pragma once
// The settings file VORN2000.ini in the program folder: the language number read at start,
// and the load and save of its keys (the table of keys is settings_keys.h).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/inifile.h"

// AppDir + "VORN2000.ini".
std::string SettingsFileName();
// The edition from the settings file ("Language" of section "VORN2000", default 1). A value
// outside 1..6 names no edition and is taken as 1. Status, when given, tells whether the file
// could be read.
std::uint16_t ReadLanguageNo(ui::TReadStatus* Status = nullptr);

// What the last reading of the settings file found, which decides whether it may be written:
// a file not read yet (the splash is still shown) or one that could not be read is left as
// it is. NotRead when the main window is made.
enum class TSettingsFileState { NotRead, Read, Unreadable };
extern TSettingsFileState SettingsFileState;

// The settings file into the variables and controls (read when Start is clicked). A file
// that cannot be read (a folder of that name, no permission, a read error) reads as none.
void LoadSettings();

// How a save ended. Texts that the edition's code page cannot hold are not written: their
// keys keep what the file had.
struct TSettingsSave {
  enum class TOutcome { Saved, NotRead, Unreadable, NotWritten };
  TOutcome Outcome = TOutcome::NotWritten;
  std::vector<std::string> UnheldTexts;
  explicit operator bool() const { return Outcome == TOutcome::Saved && UnheldTexts.empty(); }
};
// The variables and controls into the settings file, written once. Nothing is shown: the
// caller reports what it needs to.
TSettingsSave SaveSettings();
