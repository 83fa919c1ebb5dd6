#include "mainwin/water/water_lists.h"

#include <utility>

#include "foundation/vorn_var.h"

namespace {

template <class Table>
TCellList CellsOf(const Table& T) {
  TCellList cells;
  for (const auto& c : T) cells.push_back(c);
  return cells;
}

}  // namespace

TCellList PipeNameCells() {
  TCellList cells;
  const auto& table = PipeSizeTable[PipeTableIndex()][UnitSystemForTables()];
  for (int r = 1; r <= 40; ++r) cells.push_back(table[r][1]);
  return cells;
}
TCellList RHCells() { return CellsOf(RHTable); }

TCellList KChillCells() { return CellsOf(KChillTable[UnitSystemForTables()]); }
TCellList KHotCells() { return CellsOf(KHotTable[UnitSystemForTables()]); }
TCellList TsufCells() { return CellsOf(TsufTable[UnitSystemForTables()]); }

namespace {

// The items a list is filled with, each with the table row it came from.
using TListItems = std::vector<std::pair<std::string, int>>;

TListItems ItemsOf(const TCellList& Cells) {
  TListItems items;
  for (std::size_t i = 0; i < Cells.size(); ++i)
    if (!Cells[i].empty()) items.emplace_back(Cells[i], int(i) + 1);
  return items;
}

// A list that already holds the items keeps them, and choosing its remembered index again
// leaves its text as clearing and refilling it would (a typed text that is no item goes).
void SetListItems(ui::ComboBox& Box, const TListItems& Items) {
  const int index = Box.ItemIndex(), count = int(Items.size());
  // A choice beyond a list that came back shorter takes its last entry, not none.
  const int chosen = index >= count ? count - 1 : index;
  if (!Box.HoldsItems(Items))
    Box.SetItems(Items, chosen);
  else
    Box.SetItemIndex(chosen);
}

}  // namespace

void FillTableList(ui::ComboBox& Box, const TCellList& Cells) { SetListItems(Box, ItemsOf(Cells)); }

void FillKList(ui::ComboBox& Box, const TCellList& Cells) {
  const std::string typed = Box.ItemIndex() < 0 ? Box.Text() : std::string();
  FillTableList(Box, Cells);
  if (!typed.empty() && Box.ItemIndex() < 0) Box.SetText(typed);
}

void CopyListItems(ui::ComboBox& To, const ui::ComboBox& From) {
  TListItems items;
  for (int i = 0; i < From.ItemCount(); ++i) items.emplace_back(From.Item(i), From.ItemData(i));
  SetListItems(To, items);
}

int ListRow(const ui::ComboBox& Box, int ItemIndex) {
  if (ItemIndex < 0 || ItemIndex >= Box.ItemCount()) return 0;
  const int row = Box.ItemData(ItemIndex);
  return row > 0 ? row : ItemIndex + 1;
}

int ChosenRow(const ui::ComboBox& Box) { return ListRow(Box, Box.ItemIndex()); }

std::vector<int> ListRowRange(const ui::ComboBox& From, const ui::ComboBox& To) {
  std::vector<int> rows;
  const int first = From.ItemIndex(), last = To.ItemIndex();
  if (first < 0 || last < first) return rows;
  for (int i = first; i <= last; ++i)
    if (const int r = ListRow(From, i)) rows.push_back(r);
  return rows;
}
