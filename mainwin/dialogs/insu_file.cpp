#include "mainwin/dialogs/insu_file.h"

#include "base/state_registry.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/field_reader.h"
#include "platform/textfile.h"

namespace {

constexpr int kSheetRows = 12, kTubes = 40;

std::string UnitHeader(int u) {
  return ";" + UnitSystemNames[u] + ":" + QuantityNames[Qty::Thickness] + ":" + UnitLabels[u][Qty::Thickness];
}

// Walks the file's layout once: a header line or a table cell for every line, in order.
// Reading and writing share it, so the two can never disagree about a position.
// Header(const std::string&) and Cell(TValueText&) are called directly: a call per line.
template <class THeader, class TCell>
void WalkInsuLayout(THeader&& Header, TCell&& Cell) {
  Header("; Insulation Sheet");
  for (int u = 1; u <= 3; ++u) {
    Header(UnitHeader(u));
    for (int r = 1; r <= kSheetRows; ++r) {
      Cell(InsSheetTable[u][1][r]);
      Cell(InsSheetTable[u][2][r]);
    }
  }
  Header("; ID of Insulation Tube");
  for (int u = 1; u <= 3; ++u) {
    Header(UnitHeader(u));
    for (int t = 1; t <= kTubes; ++t) {
      Cell(InsTubeIDTable[u][1][t]);
      Cell(InsTubeIDTable[u][2][t]);
    }
  }
  Header("; Actual Thickness of Insulation Tube");
  for (int u = 1; u <= 3; ++u) {
    Header(UnitHeader(u));
    for (int s = 1; s <= kSheetRows; ++s)
      for (int t = 1; t <= kTubes; ++t) Cell(InsTubeThickTable[u][s][t]);
  }
}

void EmptyInsuTables() {
  for (int u = 1; u <= 3; ++u) {
    InsSheetTable[u].FillAll(TValueText());
    InsTubeIDTable[u].FillAll(TValueText());
    InsTubeThickTable[u].FillAll(TValueText());
  }
}

ui::CodePage FileCodePage() { return ui::CodePageOfLanguage(LanguageNo); }

}  // namespace

namespace {
// How the last load found the file: one there but not read is never written over.
ui::TReadStatus InsuFileRead = ui::TReadStatus::Missing;
// The lines it read, each with its bytes.
ui::TKeptLines InsuFileReadLines;
}  // namespace
VORN_STATE(InsuFileRead, InsuFileReadLines)

std::string InsuFileName() { return AppDir + "VORNInsu.qul"; }

bool InsuFileLeftUnread() { return ui::IsUnread(InsuFileRead); }

bool LoadInsuFile() {
  InsuFileReadLines.clear();
  auto lines = ReadLanguageKeptLines(InsuFileName(), ui::TLineEnds::Any, &InsuFileRead);
  if (!lines) {
    EmptyInsuTables();
    return false;
  }
  // The walk gives every cell its line, or an empty text past the end of the file.
  InsuFileReadLines = std::move(*lines);
  TFieldReader in(InsuFileReadLines);
  WalkInsuLayout([&](const std::string&) { in.SkipHeader(); }, [&](TValueText& cell) { in.ValueInto(cell); });
  return true;
}

bool InsuCellCut(const TValueText& Cell) {
  return CellCutInLayout([](auto&& H, auto&& C) { WalkInsuLayout(H, C); }, InsuFileReadLines, Cell);
}

bool SaveInsuFile(std::vector<std::string>* Unheld) {
  if (Unheld) Unheld->clear();
  if (InsuFileLeftUnread()) return false;
  return SaveLayout([](auto&& H, auto&& C) { WalkInsuLayout(H, C); }, InsuFileReadLines, FileCodePage(), InsuFileLineCount,
                    InsuFileName(), Unheld);
}

std::string DataFileNotSavedText(const std::string& FileName) {
  return ProgramText(Msg::FileNotSaved, FileName);
}

std::string DataFileLeftUnreadText(const std::string& FileName) {
  return ProgramText(Msg::FileLeftUnread, FileName);
}
