#include "foundation/ins_cost_file.h"

#include <optional>
#include <string>
#include <vector>

#include "base/state_registry.h"
#include "foundation/engine/numtext.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "platform/textfile.h"

namespace {

constexpr int PipeRows = 40;
constexpr int Thicknesses = 15;
constexpr std::size_t IPSFirst = 2, CopperFirst = 3 + PipeRows * Thicknesses;
const char* const IPSHeader = "IPS : Insulation cost";
const char* const CopperHeader = "Copper Pipe : Insulation cost";

ui::CodePage FileCodePage() { return ui::CodePageOfLanguage(LanguageNo); }

// What the last load read: the file's lines, the values they gave the tables, and the remark
// the edit showed after it. A table value still equal to what its line gave is written back
// as that line's bytes.
struct TCostFileRead {
  ui::TKeptLines Lines;
  TInsCostTable IPS{}, Copper{};
  std::string ShownRemark;
  bool RemarkTaken = true;
};
TCostFileRead Read;
// What InsCostToGrids showed in each cell: [pipe type - 1][pipe row][thickness].
using TShownCells = TArray2<std::string, 1, PipeRows, 1, Thicknesses>;
TShownCells ShownIPS, ShownCopper;

}  // namespace
VORN_STATE(Read, ShownIPS, ShownCopper)

namespace {

std::size_t LineOf(int PipeType, int Pipe, int Thickness) {
  return (PipeType == 2 ? CopperFirst : IPSFirst) + std::size_t((Pipe - 1) * Thicknesses + (Thickness - 1));
}

TInsCostTable& TableOf(int PipeType) { return PipeType == 2 ? InsCostCopper : InsCostIPS; }
const TInsCostTable& ReadTableOf(int PipeType) { return PipeType == 2 ? Read.Copper : Read.IPS; }
TShownCells& ShownOf(int PipeType) { return PipeType == 2 ? ShownCopper : ShownIPS; }

// Whether the file has a line at I (none past its end).
bool HasLine(std::size_t I) { return I < Read.Lines.size(); }

bool AsRead(int PipeType, int Pipe, int Thickness) {
  return TableOf(PipeType)[Pipe][Thickness] == ReadTableOf(PipeType)[Pipe][Thickness];
}

void ReadTable(int PipeType) {
  TInsCostTable& table = PipeType == 2 ? Read.Copper : Read.IPS;
  for (int P = 1; P <= PipeRows; ++P)
    for (int T = 1; T <= Thicknesses; ++T) {
      const std::size_t line = LineOf(PipeType, P, T);
      table[P][T] = HasLine(line) ? StoredStrToNum(Read.Lines.Text(line)) : 0.0L;
    }
  TableOf(PipeType) = table;
}

void WriteTable(int PipeType, ui::TLineBytes& Lines) {
  const TInsCostTable& table = TableOf(PipeType);
  // A run of equal prices (the zeros of a file cut short) is formatted once.
  std::optional<long double> formatted;
  std::string text;
  for (int P = 1; P <= PipeRows; ++P)
    for (int T = 1; T <= Thicknesses; ++T) {
      const std::size_t line = LineOf(PipeType, P, T);
      if (HasLine(line) && AsRead(PipeType, P, T)) {
        Lines.Add(Read.Lines.Bytes(line));
        continue;
      }
      if (formatted != table[P][T]) {
        formatted = table[P][T];
        text = FmtNum(0, 2, table[P][T]);
      }
      Lines.Add(text);
    }
}

void TableToGrid(int PipeType, ui::StringGrid& Grid) {
  const TInsCostTable& table = TableOf(PipeType);
  TShownCells& shown = ShownOf(PipeType);
  for (int C = 1; C <= PipeRows; ++C)
    for (int R = 1; R <= Thicknesses; ++R) {
      Grid.SetCell(C, R, InsCostCellText(PipeType, C, R));
      if (!ui::CellRefusal(Grid, C, R)) Grid.SetCell(C, R, table[C][R] > 0.0L ? FmtNum(0, 2, table[C][R]) : "");
      shown[C][R] = Grid.Cell(C, R);
    }
}

void GridToTable(int PipeType, const ui::StringGrid& Grid) {
  TInsCostTable& table = TableOf(PipeType);
  const TShownCells& shown = ShownOf(PipeType);
  for (int C = 1; C <= PipeRows; ++C)
    for (int R = 1; R <= Thicknesses; ++R)
      if (const std::string cell = Grid.Cell(C, R); cell != shown[C][R]) table[C][R] = StrToNum(cell);
}

}  // namespace

namespace {
// How the last load found the file: one there but not read is never written over.
ui::TReadStatus InsCostFileRead = ui::TReadStatus::Missing;
}  // namespace
VORN_STATE(InsCostFileRead)

std::string InsCostFileName() { return AppDir + "VORNcost.qul"; }

bool InsCostFileLeftUnread() { return ui::IsUnread(InsCostFileRead); }

bool LoadInsCostFile(ui::Edit& RemEdit) {
  auto lines = ReadLanguageKeptLines(InsCostFileName(), ui::TLineEnds::Any, &InsCostFileRead);
  if (!lines) return false;
  Read = {};
  Read.Lines = std::move(*lines);
  const std::string remark(Read.Lines.empty() ? std::string_view() : Read.Lines.Text(0));
  // Emptied first: a remark the edit does not take must not leave an earlier one showing.
  RemEdit.SetText("");
  RemEdit.SetText(remark);
  Read.ShownRemark = RemEdit.Text();
  Read.RemarkTaken = Read.ShownRemark == remark;
  ReadTable(1);
  ReadTable(2);
  return true;
}

bool InsCostRemarkCut(const ui::Edit& RemEdit) { return !Read.RemarkTaken && RemEdit.Text() == Read.ShownRemark; }

std::string InsCostCellText(int PipeType, int Pipe, int Thickness) {
  if (Pipe < 1 || Pipe > PipeRows || Thickness < 1 || Thickness > Thicknesses) return {};
  if (AsRead(PipeType, Pipe, Thickness)) {
    const std::size_t line = LineOf(PipeType, Pipe, Thickness);
    return HasLine(line) ? std::string(Read.Lines.Text(line)) : std::string();
  }
  return FmtNum(0, 2, TableOf(PipeType)[Pipe][Thickness]);
}

bool SaveInsCostFile(const ui::Edit& RemEdit, std::string* UnheldRemark) {
  if (UnheldRemark) UnheldRemark->clear();
  // The tables do not hold what that file holds.
  if (InsCostFileLeftUnread()) return false;
  ui::TLineBytes Lines;
  Lines.ReserveFor(Read.Lines, InsCostFileLines);
  const std::string remark = RemEdit.Text();
  if (remark == Read.ShownRemark && !Read.Lines.empty()) {
    Lines.Add(Read.Lines.Bytes(0));
  } else if (ui::HoldsText(remark, FileCodePage())) {
    Lines.Add(ui::EncodeText(remark, FileCodePage()));
  } else {
    // Written as it is, it would come back with "?" in place of what the code page lacks.
    if (UnheldRemark) *UnheldRemark = remark;
    return false;
  }
  Lines.Add(IPSHeader);
  WriteTable(1, Lines);
  Lines.Add(CopperHeader);
  WriteTable(2, Lines);
  return ui::WriteByteLines(InsCostFileName(), Lines);
}

void InsCostToGrids(ui::StringGrid& IPSStringGrid, ui::StringGrid& CpStringGrid) {
  TableToGrid(1, IPSStringGrid);
  TableToGrid(2, CpStringGrid);
}

void GridsToInsCost(const ui::StringGrid& IPSStringGrid, const ui::StringGrid& CpStringGrid) {
  GridToTable(1, IPSStringGrid);
  GridToTable(2, CpStringGrid);
}
