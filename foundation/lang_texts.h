#pragma once
// The language-text loader: reads the message file of the edition LanguageNo names and
// fills MessageTexts, FontNames, the text lists and unit labels, and the captions, hints,
// fonts and list items of every form that exists.
#include <optional>
#include <string>
#include <vector>

#include "platform/textfile.h"

// Called once, when the last form has been created. A missing file (or a LanguageNo outside
// 1..6) changes nothing. A read error after the file was opened raises ui::EFileError.
void LoadMessageFile();

// The message file of the current edition: AppDir + code + "\" + code + "-msg.qul";
// empty when LanguageNo names no edition.
std::string MessageFileName();

// The decoded lines of a text file of the current edition (its code page), path as the
// program writes it. nullopt when the file cannot be opened; a read error after it was
// opened raises ui::EFileError.
std::optional<std::vector<std::string>> ReadLanguageTextFile(const std::string& path,
                                                             ui::TLineEnds ends = ui::TLineEnds::Any);
