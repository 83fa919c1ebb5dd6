#pragma once
// Shared by the language-text tests: a temporary program folder with message and page-text
// files written in an edition's code page, and a small set of forms carrying some of the
// controls the loader captions (the others are missing on purpose: they must be skipped).
#include <string>
#include <vector>

#include "platform/forms.h"

namespace langtest {

// A message file part by part; Lines() joins them with the two at-sign lines.
struct TMessageFile {
  std::vector<std::string> Texts, Fonts, Lists, Captions;
  std::vector<std::string> Lines() const;
};
// 73 texts "T0".."T72", 23 fonts "F0".."F22", lists "L1".."L132", captions "C1".."C237".
TMessageFile CompleteMessageFile();
// The program's own message slots after those, "T73" to the last, so that every message the
// program shows is the file's.
void AddProgramMessages(TMessageFile& F);

// A fresh folder below the test output, with a trailing separator, made AppDir.
std::string UseTempAppDir(const std::string& name);
// Writes AppDir + code + "/" + code + "-" + suffix in the edition's code page, CR LF ends.
void WriteEditionFile(int languageNo, const std::string& suffix, const std::vector<std::string>& lines);
// Writes the same path byte for byte.
void WriteEditionBytes(int languageNo, const std::string& suffix, const std::string& bytes);

// The forms of the program the loader looks for, created once per test process with a few of
// their controls; Reset gives every control its design-time state again.
void CreateTestForms();
void ResetTestForms();
ui::Control* Find(const std::string& form, const std::string& control);

constexpr const char* DesignFont = "Design Face";
constexpr const char* DesignCaption = "-design";

// The caption lines of the edition's message file as the built program folder ships it,
// indexed by line number (1..237; 0 is empty): the English edition's texts are what every
// edition shows where its own file gives none, the second brand's (6) for that brand.
std::vector<std::string> ShippedCaptions(int languageNo);

// The font names of the English edition's message file as the built program folder ships it,
// slots 0..22: the faces a text that falls back to English is drawn in.
std::vector<std::string> ShippedEnglishFontNames();

// Program-wide texts back to their built-in state, LanguageNo 1.
void ResetLanguageState();

std::string TestOutputDir();

}  // namespace langtest
