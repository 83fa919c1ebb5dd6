#pragma once
// Routines of the start and the menu that reach the forms through their program-wide
// instances: the program folder, the language and settings file, the return to the menu.
#include <cstdint>
#include <string>
#include <vector>

// The folder of the program file with its trailing separator (what AppDir becomes).
std::string ProgramFolder();
// The program folder (what AppDir becomes) in place of the program file's own, where the forms
// run from a program file outside the program folder.
void OverrideProgramFolder(const std::string& folder);

// AppDir + "VORN2000.ini".
std::string SettingsFileName();
// The edition from the settings file ("Language" of section "VORN2000", default 1). A value
// outside 1..6 names no edition and is taken as 1.
std::uint16_t ReadLanguageNo();
// The menu caption size: MenuFontSize, 2 points larger for the Chinese edition.
std::uint16_t MenuButtonFontSize();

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

// Hides the splash items and every screen and shows the menu pictures.
void ReturnToMainMenu();
void HideMainMenu();
void HideChillSubPanels();
void HideHotSubPanels();

// Captions and unit labels of the unit system U.
void ApplyUnitSystem(std::uint8_t U);
// The typed surface-coefficient edits or the computed-method notes, by CoefMethod.
void ShowCoefMethodInputs();
