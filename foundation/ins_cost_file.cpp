#include "foundation/ins_cost_file.h"

#include <vector>

#include "base/state_registry.h"
#include "foundation/engine/numtext.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "platform/textfile.h"

namespace {

constexpr int PipeRows = 40;
constexpr int Thicknesses = 15;
const char* const IPSHeader = "IPS : Insulation cost";
const char* const CopperHeader = "Copper Pipe : Insulation cost";

ui::CodePage FileCodePage() { return ui::CodePageOfLanguage(LanguageNo); }

// Line I (0-based) of the file, or an empty text beyond its end.
const std::string& LineAt(const std::vector<std::string>& Lines, std::size_t I) {
  static const std::string Empty;
  return I < Lines.size() ? Lines[I] : Empty;
}

void ReadTable(const std::vector<std::string>& Lines, std::size_t First, TInsCostTable& Table) {
  for (int P = 1; P <= PipeRows; ++P)
    for (int T = 1; T <= Thicknesses; ++T)
      Table[P][T] = StoredStrToNum(LineAt(Lines, First + (P - 1) * Thicknesses + (T - 1)));
}

void WriteTable(const TInsCostTable& Table, std::vector<std::string>& Lines) {
  for (int P = 1; P <= PipeRows; ++P)
    for (int T = 1; T <= Thicknesses; ++T) Lines.push_back(FmtNum(0, 2, Table[P][T]));
}

void TableToGrid(const TInsCostTable& Table, ui::StringGrid& Grid) {
  for (int C = 1; C <= PipeRows; ++C)
    for (int R = 1; R <= Thicknesses; ++R) {
      Grid.SetCell(C, R, "");
      if (Table[C][R] > 0.0L) Grid.SetCell(C, R, FmtNum(0, 2, Table[C][R]));
    }
}

void GridToTable(const ui::StringGrid& Grid, TInsCostTable& Table) {
  for (int C = 1; C <= PipeRows; ++C)
    for (int R = 1; R <= Thicknesses; ++R) Table[C][R] = StrToNum(Grid.Cell(C, R));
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
  const auto Lines = ReadLanguageTextFile(InsCostFileName(), ui::TLineEnds::Any, &InsCostFileRead);
  if (!Lines) return false;
  RemEdit.SetText(LineAt(*Lines, 0));
  ReadTable(*Lines, 2, InsCostIPS);
  ReadTable(*Lines, 3 + PipeRows * Thicknesses, InsCostCopper);
  return true;
}

// The remark the file holds now; none when it cannot be read.
std::string StoredRemark() {
  const auto Lines = ui::ReadTextLines(ui::ResolvePath(InsCostFileName()), FileCodePage());
  return Lines ? LineAt(*Lines, 0) : std::string();
}

bool SaveInsCostFile(const ui::Edit& RemEdit, std::string* UnheldRemark) {
  std::string Remark = RemEdit.Text();
  if (UnheldRemark) UnheldRemark->clear();
  // The tables do not hold what that file holds.
  if (InsCostFileLeftUnread()) return false;
  // Written as it is, it would come back with "?" in place of what the code page lacks.
  if (!ui::HoldsText(Remark, FileCodePage())) {
    if (UnheldRemark) *UnheldRemark = Remark;
    Remark = StoredRemark();
  }
  std::vector<std::string> Lines;
  Lines.reserve(InsCostFileLines);
  Lines.push_back(Remark);
  Lines.push_back(IPSHeader);
  WriteTable(InsCostIPS, Lines);
  Lines.push_back(CopperHeader);
  WriteTable(InsCostCopper, Lines);
  return ui::WriteTextLines(ui::ResolvePath(InsCostFileName()), Lines, FileCodePage());
}

void InsCostToGrids(ui::StringGrid& IPSStringGrid, ui::StringGrid& CpStringGrid) {
  TableToGrid(InsCostIPS, IPSStringGrid);
  TableToGrid(InsCostCopper, CpStringGrid);
}

void GridsToInsCost(const ui::StringGrid& IPSStringGrid, const ui::StringGrid& CpStringGrid) {
  GridToTable(IPSStringGrid, InsCostIPS);
  GridToTable(CpStringGrid, InsCostCopper);
}
