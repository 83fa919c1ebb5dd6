#pragma once
// The language-text loader: reads the message file of the edition LanguageNo names and
// fills MessageTexts, FontNames, the text lists and unit labels, and the captions, hints,
// fonts and list items of every form that exists.
#include <string>

// Called once, when the last form has been created. A missing file (or a LanguageNo outside
// 1..6) changes nothing. A read error after the file was opened raises ui::EFileError.
void LoadMessageFile();

// The message file of the current edition: AppDir + code + "\" + code + "-msg.qul";
// empty when LanguageNo names no edition.
std::string MessageFileName();
