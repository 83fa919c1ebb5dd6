#pragma once
// The parameter file VORNpara.qul in the program folder: the pipe-size tables and the k, RH,
// R and surface-temperature lists, one field per line (901 lines), header lines skipped by
// position when read.
#include <string>
#include <vector>

// AppDir + "VORNpara.qul".
std::string ParaFileName();
// The parameter file into PipeSizeTable, KChillTable, KHotTable, RHTable, RValueTable and
// TsufTable, each value line cut to 10 characters. The pipe-size and k tables are emptied
// first; a file that is missing or cannot be read (reported once) leaves them empty and the
// other lists as they were.
// Past the end of a short file every value reads as an empty text.
void LoadParaFile();
// Whether the last load found the file there but could not read it: it is then not written
// over, since the tables do not hold what it holds.
bool ParaFileLeftUnread();
// The six tables in the file's layout, headers in the current language's names.
std::vector<std::string> ParaFileLines();
// Writes ParaFileLines() over the parameter file; false when it cannot be written or was left
// unread (the old file is then left as it was).
bool SaveParaFile();
