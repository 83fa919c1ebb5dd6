#pragma once
// The insulation-size file VORNInsu.qul in the program folder: insulation sheets, tube
// inside diameters and the tubes' actual walls, each block in the three unit systems, one
// cell per line (1764 lines). Header lines are written from the built-in names and skipped
// by position when read.
#include <string>
#include <vector>

#include "foundation/engine/engine_types.h"

inline constexpr int InsuFileLineCount = 1764;
std::string InsuFileName();  // AppDir + "VORNInsu.qul"

// Empties InsSheetTable, InsTubeIDTable and InsTubeThickTable and reads the file into them,
// keeping the lines read with their bytes. False when it is missing or is there but was not
// read (reported once); the tables then stay empty.
bool LoadInsuFile();
// Whether the last load found the file there but could not read it: it is then not written
// over, since the tables do not hold what it holds.
bool InsuFileLeftUnread();
// Whether the file held a longer text for this cell of the three tables than the cell takes,
// and the cell still holds it cut: a save keeps the file's text, which the cell does not show.
bool InsuCellCut(const TValueText& Cell);
// Writes the file through a temporary file renamed over the old one, each cell that still
// holds what the file gave with the file's bytes (TFieldWriter, field_reader.h); false when it
// could not be written or was left unread (the old file is then intact), and when a cell holds
// a text the edition's code page cannot hold: nothing is written then, and *Unheld receives
// those texts.
bool SaveInsuFile(std::vector<std::string>* Unheld = nullptr);

// The message shown when a data file could not be written.
std::string DataFileNotSavedText(const std::string& FileName);
// The message shown when a data file was left as it was because it could not be read.
std::string DataFileLeftUnreadText(const std::string& FileName);
