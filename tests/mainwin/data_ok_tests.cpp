// What the OK of the parameters, insulation-size and insulation-cost dialogs writes: every cell
// it did not change with the file's own bytes (bytes the Thai code page does not define, a
// text longer than its cell, a number its rule refuses in a table the dialog does not show);
// a changed cell the code page cannot hold named and nothing written; a cell in view that the
// file holds longer than it shows named as a refused one is, and so is one in the pipe table
// of the other pipe type, with its table; rows of the pipe-size grid moved written with their
// lines' own bytes in the new order. And a file that could not be read at start is never
// written over once it reads again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "foundation/ins_cost_file.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/dialogs/param_file.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "tests/mainwin/dialogs_support.h"
#include "tests/support/input.h"

namespace {

namespace fs = std::filesystem;
using dialogs_test::MessageLog;

// 0-based lines of the files' layouts: SI tables (shown), inch-pound ones (not shown), iron pipes
// (Type 1) unless told.
std::size_t PipeLine(int Unit, int Row, int Col, int Type = 1) {
  return 364 * std::size_t(Type - 1) + 2 + 121 * std::size_t(Unit - 1) + std::size_t((Row - 1) * 3 + Col - 1);
}
std::size_t SheetLine(int Unit, int Row, int Col) { return 2 + 25 * std::size_t(Unit - 1) + std::size_t(2 * (Row - 1) + Col - 1); }
std::size_t TubeLine(int Unit, int Tube, int Col) { return 78 + 81 * std::size_t(Unit - 1) + std::size_t(2 * (Tube - 1) + Col - 1); }
std::size_t CostLine(int Pipe, int Thickness) { return 2 + std::size_t((Pipe - 1) * 15 + Thickness - 1); }

std::vector<std::string> SplitCrLf(const std::string& Bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = Bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(Bytes.substr(start, end - start));
  return lines;
}
std::string JoinCrLf(const std::vector<std::string>& Lines) {
  std::string bytes;
  for (const std::string& l : Lines) bytes += l + "\r\n";
  return bytes;
}

// One dialog over its file: where a changed cell goes in view, a text the code page holds only
// as the file's bytes, and lines that the dialog does not show.
struct TDialogCase {
  const char* Name;
  const char* File;
  const char* Form;
  const char* Grid;  // the grid in view; for the remark none
  // Lines of the file replaced before the start, 0-based.
  std::vector<std::pair<std::size_t, std::string>> Given;
  // The cell whose text holds the undefined bytes (Col, Row in the grid; the remark for Col 0)
  // and its line.
  int UndefinedCol, UndefinedRow;
  std::size_t UndefinedLine;
  // A cell in view to type into, its line and what the line holds then.
  int TypedCol, TypedRow;
  std::size_t TypedLine;
  std::string Typed;
};

void PrintTo(const TDialogCase& c, std::ostream* os) { *os << c.Name; }

// CP874 leaves 0xDB..0xDE and 0xFC..0xFF undefined; 0xA1 is a Thai letter.
const std::string kUndefined = "\xDB\xFC" "2\xA1";

const TDialogCase kDialogs[] = {
    {"Parameters", "VORNpara.qul", "ParamDlg", "PpSzStrGrd",
     {{PipeLine(2, 2, 1), kUndefined},
      {PipeLine(1, 3, 1), "ABCDEFGHIJKLMN"},  // longer than a cell, in the inch-pound table
      {PipeLine(1, 4, 2), "1e308"},           // refused, in the inch-pound table
      {PipeLine(2, 7, 2), "0073.000"}},       // a number as no save writes it
     1, 2, PipeLine(2, 2, 1), 1, 5, PipeLine(2, 5, 1), "X5"},
    {"InsulationSizes", "VORNInsu.qul", "InsuSzDlg", "InsuSzSheetStrGrd",
     {{SheetLine(2, 2, 1), kUndefined},
      {TubeLine(1, 3, 1), "ABCDEFGHIJKLMN"},
      {SheetLine(1, 4, 2), "1e308"},
      {SheetLine(2, 7, 2), "0025.000"}},
     1, 2, SheetLine(2, 2, 1), 1, 5, SheetLine(2, 5, 1), "X5"},
    {"InsulationCosts", "VORNcost.qul", "InsCostDlg", "IPSStringGrid",
     {{0, kUndefined}, {CostLine(3, 3), "0012.500"}, {CostLine(4, 4), "7.125"}},
     0, 0, 0, 1, 1, CostLine(1, 1), "7.25"},
};

// The lines of each file that are headers, 0-based: a save writes them in the edition's own
// words.
std::vector<std::size_t> HeaderLines(const std::string& File) {
  if (File == "VORNpara.qul")
    return {0, 1, 122, 243, 364, 365, 486, 607, 728, 739, 750, 761, 772, 783, 794, 805, 826, 847, 868, 879, 890};
  if (File == "VORNInsu.qul") return {0, 1, 26, 51, 76, 77, 158, 239, 320, 321, 802, 1283};
  return {1, 602};
}

// The program on a folder of its own, started in an edition with a data file as shipped but for
// some of its lines.
class DataFileRun {
 protected:
  void StartWith(const std::string& File, int Language, const std::vector<std::pair<std::size_t, std::string>>& Given) {
    file_ = File;
    folder_.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=" + std::to_string(Language) +
                          "\r\n[PARAMETERS]\r\nPipeSizes=1\r\n");
    std::vector<std::string> lines = SplitCrLf(testsupport::ReadBytes(testsupport::BuiltProgramDir() / File));
    for (const auto& [line, text] : Given) lines[line] = text;
    fs::remove(Path());
    testsupport::WriteBytes(Path(), JoinCrLf(lines));
    run_ = std::make_unique<testsupport::ProgramRun>(folder_.Path(), false);
    AppDir = folder_.Path();
    VORNForm->StartImageClick(VORNForm->StartImage);
    UnitSystem = 2;
  }
  fs::path Path() const { return folder_.File(file_); }
  std::vector<std::string> Lines() const { return SplitCrLf(testsupport::ReadBytes(Path())); }
  // The lines of the file but its headers.
  std::vector<std::string> Cells() const {
    std::vector<std::string> lines = Lines();
    for (std::size_t h : HeaderLines(file_))
      if (h < lines.size()) lines[h].clear();
    return lines;
  }

  testsupport::ProgramStateScope state_;
  dialogs_test::ProgramFolder folder_;
  std::unique_ptr<testsupport::ProgramRun> run_;

 private:
  std::string file_;
};

class DataDialogOk : public ::testing::TestWithParam<TDialogCase>, protected DataFileRun {
 protected:
  void TearDown() override { run_.reset(); }

  void Start(int Language, const std::vector<std::pair<std::size_t, std::string>>& Given) {
    StartWith(GetParam().File, Language, Given);
    Show();
  }
  ui::Form& Dialog() const { return *ui::Application::FindForm(GetParam().Form); }
  ui::StringGrid& Grid() const { return *dynamic_cast<ui::StringGrid*>(Dialog().FindControl(GetParam().Grid)); }
  void Show() {
    Dialog().SetVisible(true);
    if (&Dialog() == InsCostDlg) FillInsCostDlg();
    if (&Dialog() == InsuSzDlg) {
      InsuSzDlg->InsuSzPageControl->SetActivePageIndex(0);
      SetupInsuSzGrids();
      ShowInsuSzGrids();
    }
  }
  // The OK pressed: the messages it shows.
  std::vector<std::string> Ok() {
    MessageLog log;
    dynamic_cast<ui::BitBtn*>(Dialog().FindControl("OKBitBtn"))->Click();
    Dialog().SetModalResult(ui::TModalResult::None);
    return log.messages;
  }
};

// In the Thai edition: nothing changed, every cell comes back as the file had it; one cell
// typed, only its line changes; a cell changed into a text with the undefined bytes still in
// it is named, and the file stays as it was.
TEST_P(DataDialogOk, WritesWhatItDidNotChangeAsTheFileHadIt) {
  const TDialogCase& c = GetParam();
  Start(5, c.Given);
  const std::vector<std::string> given = Cells();
  for (const auto& [line, text] : c.Given) ASSERT_EQ(given[line], text);

  EXPECT_EQ(Ok(), std::vector<std::string>{});
  EXPECT_EQ(Cells(), given) << "nothing changed: every cell as the file had it";

  Show();
  testsupport::TypeInCell(Grid(), c.TypedCol, c.TypedRow, c.Typed);
  EXPECT_EQ(Ok(), std::vector<std::string>{});
  std::vector<std::string> typed = given;
  typed[c.TypedLine] = c.Typed;
  EXPECT_EQ(Cells(), typed) << "only the line of the cell typed";

  Show();
  ui::Edit* remark = InsCostDlg->RemEdit;
  const std::string changed = (c.UndefinedCol ? Grid().Cell(c.UndefinedCol, c.UndefinedRow) : remark->Text()) + "A";
  ASSERT_NE(changed.find("\uFFFD"), std::string::npos) << "the undefined bytes show as such";
  if (c.UndefinedCol) Grid().SetCell(c.UndefinedCol, c.UndefinedRow, changed);
  else remark->SetText(changed);
  const std::vector<std::string> messages = Ok();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"" + changed + "\""), std::string::npos) << messages[0];
  EXPECT_EQ(Cells(), typed) << "nothing written";
}

// In English: a cell in view (the remark) that the file holds longer than it shows is named by
// the OK and the file stays; once changed, it is written.
TEST_P(DataDialogOk, NamesACellInViewTheFileHoldsLongerAndKeepsIt) {
  const TDialogCase& c = GetParam();
  const bool remark = std::string(c.Form) == "InsCostDlg";
  const std::string longer = remark ? std::string(40000, 'r') : "ABCDEFGHIJKLMN";
  Start(1, {{remark ? 0 : c.TypedLine, longer}});
  const std::vector<std::string> given = Cells();
  const std::string name = remark ? InsCostDlg->RemLabel->Caption()
                           : std::string(c.Form) == "ParamDlg" ? "the pipe size in row 5 of the Iron Pipe (IPS) table"
                                                              : "the nominal thickness in row 5";
  EXPECT_EQ(Ok(), std::vector<std::string>{name + " does not fit its field"});
  EXPECT_EQ(Cells(), given);

  Show();
  if (remark) InsCostDlg->RemEdit->SetText("a remark");
  else testsupport::TypeInCell(Grid(), c.TypedCol, c.TypedRow, "X5");
  EXPECT_EQ(Ok(), std::vector<std::string>{});
  EXPECT_EQ(Lines()[remark ? 0 : c.TypedLine], remark ? "a remark" : "X5");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DataDialogOk, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<TDialogCase>& i) { return std::string(i.param.Name); });

// The parameters dialog's OK over cells of the SI pipe tables that the file holds longer than
// they show, in the iron pipe table and the copper one, in view or not: each is named on a line
// of its own with its table, in the file's order and in the edition's words; the dialog stays
// open with the first one in view chosen, and the file keeps its bytes.
struct TCutPipeCell {
  int Type, Row, Col;  // Col 1 the name, 2 and 3 the diameters
};
struct TCutPipeCase {
  const char* Name;
  int Language;
  int Shown;  // the pipe type in view
  std::vector<TCutPipeCell> Cut;
  std::vector<std::string> Lines;
  int MoveFrom = 0, MoveTo = 0;  // a row of the shown table dragged before the OK
};
void PrintTo(const TCutPipeCase& c, std::ostream* os) { *os << c.Name; }

const TCutPipeCase kCutPipeCases[] = {
    {"IronNameIronShown", 1, 1, {{1, 3, 1}},
     {"the pipe size in row 3 of the Iron Pipe (IPS) table does not fit its field"}},
    {"IronNameCopperShown", 1, 2, {{1, 3, 1}},
     {"the pipe size in row 3 of the Iron Pipe (IPS) table does not fit its field"}},
    {"CopperOutsideDiameterIronShown", 1, 1, {{2, 4, 2}},
     {"the outside diameter in row 4 of the Copper Pipe table does not fit its field"}},
    {"CopperInsideDiameterCopperShown", 1, 2, {{2, 4, 3}},
     {"the inside diameter in row 4 of the Copper Pipe table does not fit its field"}},
    {"BothTablesInTheFilesOrder", 1, 1, {{2, 6, 2}, {1, 9, 3}},
     {"the inside diameter in row 9 of the Iron Pipe (IPS) table does not fit its field",
      "the outside diameter in row 6 of the Copper Pipe table does not fit its field"}},
    {"GermanCopperShown", 2, 2, {{1, 3, 1}, {2, 4, 2}},
     {"die Rohrgröße in Zeile 3 der Tabelle Stahlrohr (IPS) passt nicht in sein Feld",
      "der Außendurchmesser in Zeile 4 der Tabelle Kupferrohr passt nicht in sein Feld"}},
    // The row dragged elsewhere is named at its new place (the rows between move up by one).
    {"IronNameDraggedDown", 1, 1, {{1, 3, 1}},
     {"the pipe size in row 7 of the Iron Pipe (IPS) table does not fit its field"}, 3, 7},
    {"CopperDiameterDraggedUp", 1, 2, {{2, 9, 2}},
     {"the outside diameter in row 2 of the Copper Pipe table does not fit its field"}, 9, 2},
};

class ParamOkCutPipeCells : public ::testing::TestWithParam<TCutPipeCase> {
 protected:
  void TearDown() override { run_.reset(); }
  testsupport::ProgramStateScope state_;
  dialogs_test::ProgramFolder folder_;
  std::unique_ptr<testsupport::ProgramRun> run_;
};

TEST_P(ParamOkCutPipeCells, NamesEveryOneWithItsTableAndKeepsTheFile) {
  const TCutPipeCase& c = GetParam();
  folder_.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=" + std::to_string(c.Language) +
                        "\r\n[PARAMETERS]\r\nPipeSizes=" + std::to_string(c.Shown) + "\r\n");
  const fs::path file = folder_.File("VORNpara.qul");
  std::vector<std::string> lines = SplitCrLf(testsupport::ReadBytes(testsupport::BuiltProgramDir() / "VORNpara.qul"));
  for (const TCutPipeCell& cell : c.Cut) {
    // A name longer than a cell; a diameter with more digits than a cell holds, which its first
    // ten give as the same number.
    std::string& line = lines[PipeLine(2, cell.Row, cell.Col, cell.Type)];
    ASSERT_FALSE(line.empty());
    line = cell.Col == 1 ? line + " long name" : line + (line.find('.') == std::string::npos ? "." : "") + "0000000001";
    ASSERT_GT(line.size(), 10u);
  }
  fs::remove(file);
  testsupport::WriteBytes(file, JoinCrLf(lines));
  const std::string bytes = testsupport::ReadBytes(file);
  run_ = std::make_unique<testsupport::ProgramRun>(folder_.Path(), false);
  AppDir = folder_.Path();
  VORNForm->StartImageClick(VORNForm->StartImage);
  ASSERT_EQ(UnitSystem, 2);
  ParamDlg->SetVisible(true);
  ASSERT_EQ(ParamDlg->SelPipeComboBox->ItemIndex(), c.Shown - 1);
  if (c.MoveFrom) ParamDlg->PpSzStrGrd->MoveRow(c.MoveFrom, c.MoveTo);

  MessageLog log;
  ParamDlg->OKBitBtn->Click();
  std::string message;
  for (const std::string& l : c.Lines) message += (message.empty() ? "" : "\n") + l;
  EXPECT_EQ(log.messages, std::vector<std::string>{message});
  EXPECT_NE(ParamDlg->ModalResult(), ui::TModalResult::OK) << "the dialog stays open";
  EXPECT_EQ(testsupport::ReadBytes(file), bytes);
  for (const TCutPipeCell& cell : c.Cut)
    if (cell.Type == c.Shown) {
      EXPECT_EQ(ParamDlg->PpSzStrGrd->Col(), cell.Col);
      EXPECT_EQ(ParamDlg->PpSzStrGrd->Row(), cell.Row == c.MoveFrom ? c.MoveTo : cell.Row);
      break;
    }
  ParamDlg->SetModalResult(ui::TModalResult::None);
  ParamDlg->SetVisible(false);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParamOkCutPipeCells, ::testing::ValuesIn(kCutPipeCases),
                         [](const ::testing::TestParamInfo<TCutPipeCase>& i) { return std::string(i.param.Name); });

// Rows of the pipe-size grid dragged to new places in an edition whose code page leaves bytes
// undefined, a row holding such bytes among them: the OK writes every line of the moved rows
// with the file's own bytes, in the new order, and no other line changes.
struct TMoveCase {
  const char* Name;
  int Language;
  std::string Undefined;  // a name with bytes the edition's code page does not define
};

void PrintTo(const TMoveCase& c, std::ostream* os) { *os << c.Name; }

class MovedPipeRows : public ::testing::TestWithParam<TMoveCase>, protected DataFileRun {
 protected:
  void TearDown() override { run_.reset(); }
};

TEST_P(MovedPipeRows, OkWritesTheFilesLinesInTheNewOrder) {
  const TMoveCase& c = GetParam();
  StartWith("VORNpara.qul", c.Language, {{PipeLine(2, 2, 1), c.Undefined}});
  const std::vector<std::string> given = Cells();
  ASSERT_EQ(given[PipeLine(2, 2, 1)], c.Undefined);
  ParamDlg->SetVisible(true);
  ParamDlg->FormActivate(ParamDlg);
  ui::StringGrid& g = *ParamDlg->PpSzStrGrd;
  ASSERT_NE(g.Cell(1, 2).find("\uFFFD"), std::string::npos) << "the undefined bytes show as such";
  // row[r]: the row of the file that the grid's row r shows.
  std::vector<int> row(41);
  std::iota(row.begin(), row.end(), 0);
  for (const auto& [from, to] : {std::pair{2, 6}, std::pair{9, 1}, std::pair{40, 3}}) {
    g.MoveRow(from, to);
    const int moved = row[std::size_t(from)];
    row.erase(row.begin() + from);
    row.insert(row.begin() + to, moved);
  }
  ASSERT_EQ(PipeSizeTable[1][2][7][1], MakeValueText(g.Cell(1, 7))) << "the table holds the new order";

  MessageLog log;
  ParamDlg->OKBitBtn->Click();
  ParamDlg->SetModalResult(ui::TModalResult::None);
  ParamDlg->SetVisible(false);
  EXPECT_EQ(log.messages, std::vector<std::string>{});
  std::vector<std::string> moved = given;
  for (int r = 1; r <= 40; ++r)
    for (int col = 1; col <= 3; ++col) moved[PipeLine(2, r, col)] = given[PipeLine(2, row[std::size_t(r)], col)];
  EXPECT_EQ(Cells(), moved);
}

// CP874 as above; CP932 leaves the single bytes 0x80, 0xA0 and 0xFD..0xFF undefined, and 0xB1
// is a half-width katakana.
INSTANTIATE_TEST_SUITE_P(Editions, MovedPipeRows,
                         ::testing::Values(TMoveCase{"Thai", 5, kUndefined},
                                           TMoveCase{"Japanese", 4, "\x80\xA0" "2\xB1"}),
                         [](const ::testing::TestParamInfo<TMoveCase>& i) { return std::string(i.param.Name); });

// A data file that could not be read at start (a folder stands in its place) and reads again
// before the OK: the OK leaves it as it was and says why; its save refuses as well.
struct TUnreadCase {
  const char* Name;
  const char* File;
  std::function<void()> Show;  // the dialog brought up, as the user does
  std::function<void()> Ok;
  std::function<bool()> Save;
};

void PrintTo(const TUnreadCase& c, std::ostream* os) { *os << c.Name; }

class UnreadAtStart : public ::testing::TestWithParam<TUnreadCase> {
 protected:
  testsupport::ProgramStateScope state_;
  dialogs_test::ProgramFolder folder_;
};

TEST_P(UnreadAtStart, IsNeverWrittenOverOnceItReadsAgain) {
  const TUnreadCase& c = GetParam();
  const fs::path file = folder_.File(c.File);
  const std::string bytes = testsupport::ReadBytes(file);
  fs::remove(file);
  fs::create_directory(file);
  testsupport::BoxLog boxes;
  testsupport::ProgramRun run(folder_.Path(), false);
  AppDir = folder_.Path();
  VORNForm->StartImageClick(VORNForm->StartImage);
  c.Show();
  ASSERT_EQ(boxes.errors.size(), 1u) << "the folder in its place is named";
  // The user puts the file back while the program runs.
  fs::remove(file);
  testsupport::WriteBytes(file, bytes);

  c.Ok();
  EXPECT_EQ(boxes.messages, std::vector<std::string>{DataFileLeftUnreadText(AppDir + c.File)});
  EXPECT_EQ(testsupport::ReadBytes(file), bytes);
  EXPECT_FALSE(c.Save());
  EXPECT_EQ(testsupport::ReadBytes(file), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadAtStart,
    ::testing::Values(
        TUnreadCase{"Parameters", "VORNpara.qul", [] { ParamDlg->SetVisible(true); },
                    [] { ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn); }, [] { return SaveParaFile(); }},
        TUnreadCase{"InsulationSizes", "VORNInsu.qul", [] { InsuSzDlg->SetVisible(true); },
                    [] { InsuSzDlg->OKBitBtnClick(InsuSzDlg->OKBitBtn); }, [] { return SaveInsuFile(); }},
        TUnreadCase{"InsulationCosts", "VORNcost.qul",
                    [] {
                      InsCostDlg->SetVisible(true);
                      FillInsCostDlg();
                    },
                    [] { InsCostDlg->OKBitBtnClick(InsCostDlg->OKBitBtn); },
                    [] { return SaveInsCostFile(*InsCostDlg->RemEdit); }}),
    [](const ::testing::TestParamInfo<TUnreadCase>& i) { return std::string(i.param.Name); });

}  // namespace
