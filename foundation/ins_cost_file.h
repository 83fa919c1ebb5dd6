// The insulation-cost file VORNcost.qul in the program folder: the remark, then the price per
// length of every pipe size (40) and standard thickness (15), iron pipe first, copper second,
// one fixed-point number with 2 decimals per line (1203 lines). The dialog's grids are the
// tables transposed: grid column c is pipe-size row c, grid row r is thickness r.
#pragma once

#include <string>

#include "platform/controls.h"

inline constexpr int InsCostFileLines = 1203;
std::string InsCostFileName();  // AppDir + "VORNcost.qul"

// Fills InsCostIPS and InsCostCopper and the remark edit from the file, and keeps the lines it
// read. When the file is missing or is there but was not read (reported once) nothing changes
// and false is returned; a file cut short reads as 0 after its end. A remark longer than the
// edit takes leaves it empty.
bool LoadInsCostFile(ui::Edit& RemEdit);
// Whether the last load found the file there but could not read it: it is then not written
// over, since the tables do not hold what it holds.
bool InsCostFileLeftUnread();
// Whether the remark the file gave was longer than the edit takes, and the edit still shows
// what the load left in it: a save would keep the file's remark unseen.
bool InsCostRemarkCut(const ui::Edit& RemEdit);
// The text of a price as the file gave it, while the table still holds the value it gave
// (what the calculations judge by the dialog's rule); a price set since, with 2 decimals.
// PipeType 1 is iron pipe, 2 copper.
std::string InsCostCellText(int PipeType, int Pipe, int Thickness);
// Writes the file through a temporary file renamed over the old one, so a failed save never
// leaves a half-written file. False when it could not be written or was left unread (the old
// file is intact). Every price the table holds as the file gave it, and the remark while the
// edit shows what the load put there, are written with the file's own bytes; others anew.
// A remark changed into one the file's code page cannot hold is not written: nothing is, false
// is returned and *UnheldRemark (if given) receives the text; otherwise it is left empty.
bool SaveInsCostFile(const ui::Edit& RemEdit, std::string* UnheldRemark = nullptr);
// The tables into the grids: a cell shows a price above 0 with 2 decimals, else stays empty;
// one that its grid's number rule refuses shows as the file gave it, so that the rule shows
// it red.
void InsCostToGrids(ui::StringGrid& IPSStringGrid, ui::StringGrid& CpStringGrid);
// The grids into the tables: a cell that still shows what InsCostToGrids put there keeps the
// table's value; another one gives its number (an empty or unreadable cell 0).
void GridsToInsCost(const ui::StringGrid& IPSStringGrid, const ui::StringGrid& CpStringGrid);
