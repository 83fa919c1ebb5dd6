#pragma once
// The lists of the water panels built from the parameter tables. Empty cells are left out of a
// list, and each list remembers which table row every item came from, so that an item stands
// for the row it names even where an empty row lies before it.
#include <string>
#include <vector>

#include "platform/controls.h"

using TCellList = std::vector<std::string>;  // entry r - 1 is the cell of table row r
TCellList PipeNameCells();  // column 1 of PipeSizeTable[PipeType][UnitSystem]
TCellList RHCells();
TCellList KChillCells();  // of the current unit system
TCellList KHotCells();
TCellList TsufCells();

// The list as if cleared (an editable one loses its typed text) and refilled with the non-empty
// cells in table order, the remembered item index selected again; a list that already holds
// those items is not refilled. Fires nothing.
void FillTableList(ui::ComboBox& Box, const TCellList& Cells);
// An editable conductivity list: as FillTableList, but a value typed instead of chosen stays,
// as typed, so that it survives a unit switch and the settings file keeps it.
void FillKList(ui::ComboBox& Box, const TCellList& Cells);
// The "To" list of a range: the same items (and rows) as its "From" list, its index kept.
void CopyListItems(ui::ComboBox& To, const ui::ComboBox& From);
// The table row of an item; 0 for no item. A list not filled here maps item i to row i + 1.
int ListRow(const ui::ComboBox& Box, int ItemIndex);
int ChosenRow(const ui::ComboBox& Box);
// The rows of the items From.ItemIndex .. To.ItemIndex (empty when either is unchosen or
// From lies after To).
std::vector<int> ListRowRange(const ui::ComboBox& From, const ui::ComboBox& To);
