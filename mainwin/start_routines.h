#pragma once
// Routines of the start and the menu that reach the forms through their program-wide
// instances: the program folder, the language and settings file, the return to the menu.
#include <cstdint>
#include <string>

// The folder of the program file with its trailing separator (what AppDir becomes).
std::string ProgramFolder();
// Tests run the forms from another executable: they name the program folder here.
void OverrideProgramFolder(const std::string& folder);

// AppDir + "VORN2000.ini".
std::string SettingsFileName();
// The edition from the settings file ("Language" of section "VORN2000", default 1). A value
// outside 1..6 names no edition and is taken as 1.
std::uint16_t ReadLanguageNo();
// The menu caption size: MenuFontSize, 2 points larger for the Chinese edition.
std::uint16_t MenuButtonFontSize();

// The settings file into the variables and controls (read when Start is clicked).
void LoadSettings();
// The variables and controls into the settings file; a failure ends the writing silently
// and gives false.
bool SaveSettings();

// Hides the splash items and every screen and shows the menu pictures.
void ReturnToMainMenu();
void HideMainMenu();
void HideChillSubPanels();
void HideHotSubPanels();

// Captions and unit labels of the unit system U.
void ApplyUnitSystem(std::uint8_t U);
// The typed surface-coefficient edits or the computed-method notes, by CoefMethod.
void ShowCoefMethodInputs();
