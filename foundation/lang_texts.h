#pragma once
// The language-text loader: reads the message file of the edition LanguageNo names and
// fills MessageTexts, FontNames, the text lists and unit labels, and the captions, hints,
// fonts and list items of every form that exists.
#include <optional>
#include <string>
#include <vector>

#include "base/editions.h"
#include "foundation/lang_captions.h"
#include "foundation/message_slots.h"
#include "platform/textfile.h"

// Called once, when the last form has been created. Every text slot, list entry, unit label and
// control of the caption lines first holds its built-in English text, which a line of the file
// then replaces: what the file does not reach keeps it. A missing, empty or unreadable file
// replaces nothing and says so in the error box (MessageFileMissingText, or the unreadable
// file's report), a file cut short says so once (Msg::MessageFileShort); a LanguageNo outside
// 1..6 replaces nothing, unsaid. The page tabs and lists are filled in every case.
void LoadMessageFile();
std::string MessageFileMissingText(const std::string& path, bool empty);

// The message file of the current edition: AppDir + code + "\" + code + "-msg.qul";
// empty when LanguageNo names no edition.
std::string MessageFileName();

// The decoded lines of a text file of the current edition (its code page), path as the
// program writes it. nullopt when the file is missing or is there but was not read (reported
// once, ui::ReportUnreadFile); *status (if given) says which.
std::optional<std::vector<std::string>> ReadLanguageTextFile(const std::string& path,
                                                             ui::TLineEnds ends = ui::TLineEnds::Any,
                                                             ui::TReadStatus* status = nullptr);
// The same lines each with its bytes (ui::ReadKeptLines): for a data file that writes back
// what it did not change as it read it.
std::optional<ui::TKeptLines> ReadLanguageKeptLines(const std::string& path, ui::TLineEnds ends = ui::TLineEnds::Any,
                                                    ui::TReadStatus* status = nullptr);

// The faces a text is drawn in: those of the edition whose words it shows, so that it fits
// wherever it fits in that edition. A text the message file gives takes the edition's faces
// (its FontNames, the traits of its row of Editions); one that falls back to English because
// the file ends before it takes the English edition's: the faces the English message file
// names, and its traits (the unit and memo fonts, the menu captions' size). Where the edition
// has no message file at all, the controls keep their designed faces, which are English.
struct TTextFaces {
  const TEdition* Edition;
  bool English;
  // The face of FontNames slot Slot (0..22) for this text; empty: the control keeps its own.
  std::string Face(int Slot) const;
  // The face of the controls that show unit labels.
  std::string UnitFace() const;
};
TTextFaces FacesOfText(const TTextSource& Source);
// The face of FontNames slot Slot for a text drawn on a graph or a page (they have no designed
// face of their own): FacesOfText's, or FontNames' where the edition has no message file.
std::string DrawnTextFace(const TTextSource& Source, int Slot);
// The faces the English edition's message file names, slot by slot.
const char* EnglishFontName(int Slot);

// A message of the program in the edition's language: the message file's text of Slot, or
// its built-in English text where the file gives none (a file older than the slot, or none).
std::string ProgramText(Msg::TSlot Slot);
// The same with %1, %2 and %3 replaced by A1, A2 and A3; the built-in text where the file's
// leaves out one of those the built-in text has (the file or the field it names).
std::string ProgramText(Msg::TSlot Slot, const std::string& A1, const std::string& A2 = {},
                        const std::string& A3 = {});
// The built-in English text of a slot; empty for the slots nothing uses.
const char* BuiltInMessage(Msg::TSlot Slot);
