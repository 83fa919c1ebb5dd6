#pragma once
// The keys of the settings file: one table of all 129, section by section in file order, each
// naming the control (form and name) or program-wide variable it is read into and written
// from, its default and, for integers, its range. LoadSettings and SaveSettings walk it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/inifile.h"

namespace ui {
class Form;
}

enum class TSettingKind {
  Text,       // an edit's (or the editable currency list's) text, verbatim
  ItemIndex,  // a list's item index; -1 for no selection
  Variable,   // a program-wide byte or 16-bit choice with its range
  Position,   // a track bar's position, limited to the bar's range
  RadioPair,  // two radio buttons: First checked when the value is FirstValue, else Second
};

struct TSettingKey {
  const char* Section;
  const char* Key;
  TSettingKind Kind;
  const char* Form = nullptr;     // the form whose control it is (not for a variable)
  const char* Control = nullptr;  // the control; for a radio pair the first button
  const char* Second = nullptr;   // a radio pair's second button
  const char* DefaultText = nullptr;
  int Default = 0;  // integers; for a radio pair the first button's value
  int Min = 0, Max = 0;  // a variable's range
  int SecondValue = 0;   // a radio pair: written when the second button is checked
  std::uint8_t* Byte = nullptr;
  std::uint16_t* Word = nullptr;
  // An editable conductivity list: a value typed instead of chosen (item index -1) is kept
  // under this key, written right after the item index.
  std::string TypedKey = {};
};

// The eight sections in file order.
const std::vector<const char*>& SettingSections();
// Every key, in file order.
const std::vector<TSettingKey>& SettingKeys();

// Reads (writes) the keys of one section in table order. A control that does not exist is
// skipped: its key stays in the file as it is.
void LoadSettingSection(const ui::IniFile& Ini, const std::string& Section);
// False at the first key that cannot be written. A text that the file's code page cannot
// hold is not written (its key keeps what the file has) and is added to *Unheld.
bool SaveSettingSection(ui::IniFile& Ini, const std::string& Section, std::vector<std::string>* Unheld = nullptr);

// The persisted texts of a form get their design-time values (the keys' defaults), without
// firing a change event: nothing the form holds before the file is read is blank.
void SetDesignTimeSettings(ui::Form& F);
// Key filter of a typed text that the settings file keeps: a character that the edition's
// code page cannot hold is refused.
void RefuseUnstorableKey(char32_t& Key);

// A text stored so that the profile reader, which trims blanks and takes off one pair of
// enclosing quotes, gives it back byte for byte: such a text is enclosed in double quotes.
std::string QuotedSettingText(const std::string& Text);
std::string UnquotedSettingText(const std::string& Stored);
