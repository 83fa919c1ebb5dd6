/*
 * Loads and saves one settings section through the shared key table.
 */
#include "mainwin/settings_params.h"

#include "mainwin/settings_keys.h"

void LoadParamSettings(const ui::IniFile& ini) { LoadSettingSection(ini, "PARAMETERS"); }

// Unheld stays null, so skipped texts are not listed.
bool SaveParamSettings(ui::IniFile& ini) { return SaveSettingSection(ini, "PARAMETERS"); }
