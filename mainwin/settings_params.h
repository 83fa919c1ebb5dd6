#pragma once
// The PARAMETERS section of the settings file on its own: the parameters dialog's single
// values and the four factor choices with the pipe type (rows of the settings-file table).
#include "platform/inifile.h"

// Reads the 19 keys into the variables and, when the dialog exists, its edits. An
// enumerated value outside its range is taken as the key's default.
void LoadParamSettings(const ui::IniFile& ini);
// Writes the 19 keys; false at the first key that cannot be written.
bool SaveParamSettings(ui::IniFile& ini);
