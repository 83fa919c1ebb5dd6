#pragma once
// The parameter file VORNpara.qul in the program folder: the pipe-size tables and the k, RH,
// R and surface-temperature lists, one field per line (901 lines), header lines skipped by
// position when read.
#include <string>
#include <vector>

#include "foundation/engine/engine_types.h"

// AppDir + "VORNpara.qul".
std::string ParaFileName();
// The parameter file into PipeSizeTable, KChillTable, KHotTable, RHTable, RValueTable and
// TsufTable, each value line cut to 10 characters; the lines read are kept with their bytes.
// The pipe-size and k tables are emptied first; a file that is missing or cannot be read
// (reported once) leaves them empty and the other lists as they were.
// Past the end of a short file every value reads as an empty text.
void LoadParaFile();
// Whether the last load found the file there but could not read it: it is then not written
// over, since the tables do not hold what it holds.
bool ParaFileLeftUnread();
// Whether the file held a longer text for this cell of the six tables than the cell takes,
// and the cell still holds it cut: a save keeps the file's text, which the cell does not show.
bool ParaCellCut(const TValueText& Cell);
// Writes the six tables over the parameter file, each cell that still holds what the file gave
// with the file's bytes (TFieldWriter, field_reader.h); false when it cannot be written or was
// left unread (the old file is then left as it was), and when a cell holds a text the
// edition's code page cannot hold: nothing is written then, and *Unheld receives those texts.
bool SaveParaFile(std::vector<std::string>* Unheld = nullptr);
