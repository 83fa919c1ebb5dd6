// The parameter file: read into the program-wide tables and written back from them.
#include "mainwin/dialogs/param_file.h"

#include "base/state_registry.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/field_reader.h"
#include "platform/textfile.h"

std::string ParaFileName() { return AppDir + "VORNpara.qul"; }

namespace {
// The lines of the file's layout.
constexpr std::size_t ParaFileLineCount = 901;
// How the last load found the file: one there but not read is never written over.
ui::TReadStatus ParaFileRead = ui::TReadStatus::Missing;
}  // namespace
VORN_STATE(ParaFileRead)

bool ParaFileLeftUnread() { return ui::IsUnread(ParaFileRead); }

namespace {

// ";Eng. Unit :t,Thickness:in." and the like: system name, quantity name, unit label.
std::string UnitHeader(int u, TQuantity quantity) {
  return UnitSystemNames[u] + ":" + QuantityNames[quantity] + ":" + UnitLabels[u][quantity];
}

ui::CodePage FileCodePage() { return ui::CodePageOfLanguage(LanguageNo); }

// The lines the last load read, each with its bytes.
ui::TKeptLines ParaFileReadLines;

}  // namespace
VORN_STATE(ParaFileReadLines)

namespace {

template <class TCell, class List>
void WalkList(TCell& Cell, List& list) {
  for (int i = List::Low; i <= List::High; ++i) Cell(list[i]);
}

// Walks the file's layout once: a header line or a table cell for every line, in order.
// Reading and writing share it, so the two can never disagree about a position.
// Header(const std::string&) and Cell(TValueText&) are called directly: a call per line.
template <class THeader, class TCell>
void WalkParaLayout(THeader&& Header, TCell&& Cell) {
  for (int p = 1; p <= 2; ++p) {
    Header(";" + PipeTypeNames[p]);
    for (int u = 1; u <= 3; ++u) {
      Header(";" + UnitHeader(u, Qty::Thickness));
      for (int row = 1; row <= 40; ++row)
        for (int col = 1; col <= 3; ++col) Cell(PipeSizeTable[p][u][row][col]);
    }
  }
  for (int u = 1; u <= 3; ++u) {
    Header(";k,Chilled Water " + UnitHeader(u, Qty::Conductivity));
    WalkList(Cell, KChillTable[u]);
  }
  for (int u = 1; u <= 3; ++u) {
    Header(";k,Hot Water " + UnitHeader(u, Qty::Conductivity));
    WalkList(Cell, KHotTable[u]);
  }
  // The humidity and R headers carry no ";": the reader skips headers by position anyway.
  Header(QuantityNames[Qty::RelHumidity] + "(%)");
  WalkList(Cell, RHTable);
  for (int u = 1; u <= 3; ++u) {
    Header(QuantityNames[Qty::Resistance] + ":" + UnitLabels[u][Qty::Resistance]);
    for (int row = 1; row <= 10; ++row) {
      Cell(RValueTable[u][1][row]);
      Cell(RValueTable[u][2][row]);
    }
  }
  for (int u = 1; u <= 3; ++u) {
    Header(";" + UnitHeader(u, Qty::Temperature));
    WalkList(Cell, TsufTable[u]);
  }
}

}  // namespace

void LoadParaFile() {
  ParaFileReadLines.clear();
  auto lines = ReadLanguageKeptLines(ParaFileName(), ui::TLineEnds::Any, &ParaFileRead);
  if (!lines) {
    for (auto& byUnit : PipeSizeTable)
      for (auto& table : byUnit) table.FillAll(TValueText());
    KChillTable.FillAll(TValueText());
    KHotTable.FillAll(TValueText());
    return;
  }
  // The walk gives every cell its line, or an empty text past the end of the file.
  ParaFileReadLines = std::move(*lines);
  TFieldReader in(ParaFileReadLines);
  WalkParaLayout([&](const std::string&) { in.SkipHeader(); }, [&](TValueText& cell) { in.ValueInto(cell); });
}

bool ParaCellCut(const TValueText& Cell) {
  return CellCutInLayout([](auto&& H, auto&& C) { WalkParaLayout(H, C); }, ParaFileReadLines, Cell);
}

bool SaveParaFile(std::vector<std::string>* Unheld) {
  if (Unheld) Unheld->clear();
  if (ParaFileLeftUnread()) return false;
  return SaveLayout([](auto&& H, auto&& C) { WalkParaLayout(H, C); }, ParaFileReadLines, FileCodePage(), ParaFileLineCount,
                    ParaFileName(), Unheld);
}
