// The insulation-cost file VORNcost.qul in the program folder: the remark, then the price per
// length of every pipe size (40) and standard thickness (15), iron pipe first, copper second,
// one fixed-point number with 2 decimals per line (1203 lines). The dialog's grids are the
// tables transposed: grid column c is pipe-size row c, grid row r is thickness r.
#pragma once

#include <string>

#include "platform/controls.h"

inline constexpr int InsCostFileLines = 1203;
std::string InsCostFileName();  // AppDir + "VORNcost.qul"

// Fills InsCostIPS and InsCostCopper and the remark edit from the file. When the file is
// missing or is there but was not read (reported once) nothing changes and false is returned;
// a file cut short reads as 0 after its end.
bool LoadInsCostFile(ui::Edit& RemEdit);
// Whether the last load found the file there but could not read it: it is then not written
// over, since the tables do not hold what it holds.
bool InsCostFileLeftUnread();
// Writes the file through a temporary file renamed over the old one, so a failed save never
// leaves a half-written file. False when it could not be written or was left unread (the old
// file is intact).
// A remark that the file's code page cannot hold is not written: the file keeps the remark it
// has, and *UnheldRemark (if given) receives the text; otherwise it is left empty.
bool SaveInsCostFile(const ui::Edit& RemEdit, std::string* UnheldRemark = nullptr);
// The tables into the grids: a cell shows a price above 0 with 2 decimals, else stays empty.
void InsCostToGrids(ui::StringGrid& IPSStringGrid, ui::StringGrid& CpStringGrid);
// The grids into the tables; an empty or unreadable cell gives 0.
void GridsToInsCost(const ui::StringGrid& IPSStringGrid, const ui::StringGrid& CpStringGrid);
