// The insulation-size file and dialog: the shipped file read and written back byte for byte,
// a short file, the 10-character cut, live storing, OK, Cancel putting the tables back, and
// a file that cannot be written.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "tests/mainwin/dialogs_support.h"
#include "tests/support/input.h"

namespace {

using namespace dialogs_test;

// Line numbers (1-based) of the file's cells.
constexpr int SheetLine(int u, int col, int row) { return 1 + 25 * (u - 1) + 1 + 2 * (row - 1) + col; }
constexpr int TubeIDLine(int u, int col, int tube) { return 76 + 1 + 81 * (u - 1) + 1 + 2 * (tube - 1) + col; }
constexpr int ThickLine(int u, int sheet, int tube) { return 320 + 1 + 481 * (u - 1) + 1 + 40 * (sheet - 1) + tube; }
// Ties the formulas to the file's length: 320 + 1 + 962 + 1 + 440 + 40 = 1764, so the last
// thickness is the last line.
static_assert(ThickLine(3, 12, 40) == 1764);

// Exercises loading and saving through the global tables alone, without starting the program or
// opening the dialog. AppDir has to point at the test's folder first, as LoadInsuFile and
// SaveInsuFile take no path.
class InsuFile : public ProgramTest {
 protected:
  void SetUp() override {
    AppDir = folder_.Path();
    UnitSystem = 1;
  }
  void WriteFile(const std::vector<std::string>& lines) {
    // Binary mode keeps the "\r\n" written below as it is; text mode on Windows would turn it into
    // "\r\r\n". The stream closes when the function returns, so a load right after it sees the
    // whole file.
    std::ofstream out(folder_.File("VORNInsu.qul"), std::ios::binary);
    for (const auto& l : lines) out << l << "\r\n";
  }
};

TEST_F(InsuFile, ShippedFileRoundTripsByteForByte) {
  const std::string shipped = ReadBytes(folder_.File("VORNInsu.qul"));
  ASSERT_EQ(ReadLinesCrLf(folder_.File("VORNInsu.qul")).size(), 1764u);
  ASSERT_TRUE(LoadInsuFile());
  // One cell from each table, two of them at the far end, so that a load that stopped early or
  // filled nothing cannot pass as a round trip.
  EXPECT_FALSE(InsSheetTable[1][1][1].empty());
  EXPECT_FALSE(InsTubeIDTable[3][2][40].empty());
  EXPECT_FALSE(InsTubeThickTable[2][12][40].empty());
  // Removing the file makes the save produce all lines itself instead of leaving an untouched file
  // to be compared.
  std::filesystem::remove(folder_.File("VORNInsu.qul"));
  ASSERT_TRUE(SaveInsuFile());
  EXPECT_EQ(ReadBytes(folder_.File("VORNInsu.qul")), shipped);
}

TEST_F(InsuFile, CellsSitAtTheirLines) {
  ASSERT_TRUE(LoadInsuFile());
  // Markers go into the first and last thickness cells and into inner blocks of the other two
  // tables, so a wrong block size or swapped index moves at least one of them off its line.
  InsSheetTable[2][2][5] = "sheet";
  InsTubeIDTable[3][1][40] = "tube";
  InsTubeThickTable[1][1][1] = "first";
  InsTubeThickTable[3][12][40] = "last";
  ASSERT_TRUE(SaveInsuFile());
  const auto lines = ReadLinesCrLf(folder_.File("VORNInsu.qul"));
  ASSERT_EQ(lines.size(), 1764u);
  // The line functions count from 1 and the vector from 0, hence the - 1 here and below.
  EXPECT_EQ(lines[SheetLine(2, 2, 5) - 1], "sheet");
  EXPECT_EQ(lines[TubeIDLine(3, 1, 40) - 1], "tube");
  EXPECT_EQ(lines[ThickLine(1, 1, 1) - 1], "first");
  EXPECT_EQ(lines[ThickLine(3, 12, 40) - 1], "last");
  EXPECT_EQ(lines[0], "; Insulation Sheet");
  EXPECT_EQ(lines[1],
            ";" + UnitSystemNames[1] + ":" + QuantityNames[Qty::Thickness] + ":" + UnitLabels[1][Qty::Thickness]);
  EXPECT_EQ(lines[76], "; ID of Insulation Tube");
  EXPECT_EQ(lines[320], "; Actual Thickness of Insulation Tube");
}

TEST_F(InsuFile, EmptyTablesGiveEmptyLines) {
  std::filesystem::remove(folder_.File("VORNInsu.qul"));
  // A missing file makes the load return false and leaves the tables empty, which is not an
  // obstacle to saving.
  EXPECT_FALSE(LoadInsuFile());
  EXPECT_TRUE(InsSheetTable[1][1][1].empty());
  ASSERT_TRUE(SaveInsuFile());
  const auto lines = ReadLinesCrLf(folder_.File("VORNInsu.qul"));
  // Empty cells still take up a line each. Skipping them would shift the cells behind them,
  // because a cell is found by its line number alone.
  ASSERT_EQ(lines.size(), 1764u);
  EXPECT_EQ(lines[SheetLine(1, 1, 1) - 1], "");
  EXPECT_EQ(lines[ThickLine(3, 12, 40) - 1], "");
}

TEST_F(InsuFile, FileEndingAfterTheTubesLeavesTheWallsEmpty) {
  ASSERT_TRUE(LoadInsuFile());
  const TInsSheetTable sheets = InsSheetTable;
  const TInsTubeIDTable tubes = InsTubeIDTable;
  auto lines = ReadLinesCrLf(folder_.File("VORNInsu.qul"));
  lines.resize(320);
  WriteFile(lines);
  // A file that stops early still counts as loaded. The walls were filled by the first load, so
  // this one must clear them and not merely leave them untouched.
  ASSERT_TRUE(LoadInsuFile());
  EXPECT_EQ(InsSheetTable, sheets);
  EXPECT_EQ(InsTubeIDTable, tubes);
  for (int u = 1; u <= 3; ++u)
    for (int s = 1; s <= 12; ++s)
      for (int t = 1; t <= 40; ++t) ASSERT_TRUE(InsTubeThickTable[u][s][t].empty()) << u << " " << s << " " << t;
}

// A longer line keeps its first 10 characters, counted as characters: ten degree signs are
// twenty bytes of UTF-8. The file keeps the whole line while the cell holds its cut, and
// takes the cell once it changes.
TEST_F(InsuFile, LongLinesAreCutToTenCharacters) {
  auto lines = ReadLinesCrLf(folder_.File("VORNInsu.qul"));
  lines[SheetLine(1, 1, 3) - 1] = "ABCDEFGHIJK";
  lines[TubeIDLine(2, 2, 1) - 1] = "\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0";  // CP1252 degree signs
  WriteFile(lines);
  ASSERT_TRUE(LoadInsuFile());
  EXPECT_EQ(InsSheetTable[1][1][3], "ABCDEFGHIJ");
  std::string tenDegrees;
  for (int i = 0; i < 10; ++i) tenDegrees += "\u00B0";
  EXPECT_EQ(InsTubeIDTable[2][2][1], tenDegrees);
  ASSERT_TRUE(SaveInsuFile());
  auto saved = ReadLinesCrLf(folder_.File("VORNInsu.qul"));
  // The cell holds ten signs, yet all eleven bytes come back, because the cell still equals the
  // cut of the line that was read.
  EXPECT_EQ(saved[TubeIDLine(2, 2, 1) - 1], std::string(11, '\xB0'));
  EXPECT_EQ(saved[SheetLine(1, 1, 3) - 1], "ABCDEFGHIJK");
  // Eighteen bytes are nine whole degree signs at two bytes each in UTF-8; an odd length would
  // split a character. The cell now differs from the cut, so the save writes the nine and drops
  // the long line, while the untouched sheet cell keeps its eleven letters.
  InsTubeIDTable[2][2][1] = tenDegrees.substr(0, 18);
  ASSERT_TRUE(SaveInsuFile());
  saved = ReadLinesCrLf(folder_.File("VORNInsu.qul"));
  EXPECT_EQ(saved[TubeIDLine(2, 2, 1) - 1], std::string(9, '\xB0'));
  EXPECT_EQ(saved[SheetLine(1, 1, 3) - 1], "ABCDEFGHIJK");
}

// Drives the dialog in a started program with the tables freshly loaded. Tests edit either through
// Type, which calls the key-release handler directly, or through real keys when the key filter is
// what matters.
class InsuDialog : public ProgramTest {
 protected:
  void SetUp() override {
    StartProgram();
    ASSERT_TRUE(LoadInsuFile());
    d_ = InsuSzDlg;
    ASSERT_NE(d_, nullptr);
    d_->InsuSzPageControl->SetActivePageIndex(0);
  }
  // Types into a cell as the grid's editor does: the text at once, then the key release.
  void Type(ui::StringGrid* g, int col, int row, const std::string& text) {
    g->SetRowCol(col, row);
    g->SetCell(col, row, text);
    int key = 'X';
    // Setting the cell changes only the grid; this handler carries the text into the table, so an
    // edit made without it would not be seen by the other screens.
    d_->StrGrdtoValStrGrdKeyUp(g, key, 0);
  }
  TInsuSzDlg* d_ = nullptr;
};

TEST_F(InsuDialog, GridsShowTheTablesOfTheUnitSystem) {
  for (int u : {1, 2, 3}) {
    UnitSystem = u;
    // The grids are refilled on activation, so changing UnitSystem alone would leave the previous
    // system's cells on show.
    d_->FormActivate(d_);
    ui::StringGrid& sheets = *d_->InsuSzSheetStrGrd;
    EXPECT_EQ(sheets.RowCount(), 13);
    EXPECT_EQ(sheets.ColCount(), 3);
    EXPECT_EQ(sheets.Cell(0, 0), MessageTexts[Msg::RowNumberHead]);
    EXPECT_EQ(sheets.Cell(1, 0), MessageTexts[Msg::TubeSizeWord1]);
    EXPECT_EQ(sheets.Cell(2, 0), MessageTexts[Msg::InsSizeThicknessHead] + " (" + UnitLabels[u][Qty::Thickness] + ")");
    EXPECT_EQ(sheets.Cell(0, 12), "   12");
    EXPECT_EQ(sheets.Cell(2, 1), InsSheetTable[u][2][1]) << u;
    ui::StringGrid& tubes = *d_->InsuSzTubeIDStrGrd;
    EXPECT_EQ(tubes.RowCount(), 41);
    EXPECT_EQ(tubes.Cell(0, 40), "   40");
    EXPECT_EQ(tubes.Cell(2, 40), InsTubeIDTable[u][2][40]) << u;
    ui::StringGrid& walls = *d_->InsuSzTubeThkActStrGrd;
    EXPECT_EQ(walls.ColCount(), 41);
    EXPECT_EQ(walls.RowCount(), 13);
    EXPECT_EQ(walls.Cell(0, 0), MessageTexts[Msg::TubeSizeWord1]);
    // The thickness grid takes both its row labels and its column headings from column 1 of the
    // other two tables.
    EXPECT_EQ(walls.Cell(0, 12), InsSheetTable[u][1][12]);
    EXPECT_EQ(walls.Cell(40, 0), InsTubeIDTable[u][1][40]);
    // Grid cells are addressed column first and the table sheet first, so the indices swap: column
    // 40, row 12 is sheet 12, tube 40.
    EXPECT_EQ(walls.Cell(40, 12), InsTubeThickTable[u][12][40]) << u;
  }
}

// A label typed on the first tab is in the table at the key release and labels the
// thickness grid's row as soon as the tab changes.
TEST_F(InsuDialog, LabelEditFollowsToTheThicknessTab) {
  UnitSystem = 2;
  d_->FormActivate(d_);
  Type(d_->InsuSzSheetStrGrd, 1, 3, "Sheet three");
  EXPECT_EQ(InsSheetTable[2][1][3], "Sheet thre") << "cut to 10 characters at once";
  // The thickness grid copies the labels only when it is refilled, so it still shows the old one
  // until the tab changes.
  EXPECT_NE(d_->InsuSzTubeThkActStrGrd->Cell(0, 3), "Sheet thre");
  d_->InsuSzPageControl->SetActivePageIndex(2);
  // Called by hand, so that the refill does not depend on whether setting the page index from code
  // raises the change event.
  d_->InsuSzPageControlChange(d_->InsuSzPageControl);
  EXPECT_EQ(d_->InsuSzTubeThkActStrGrd->Cell(0, 3), "Sheet thre");
  EXPECT_TRUE(InsSheetTable[1][1][3] != "Sheet thre") << "only the shown unit system is stored";
}

// The label columns take any text; the size columns and the thickness grid numbers only.
TEST_F(InsuDialog, KeyFilters) {
  struct Case {
    ui::StringGrid* grid;
    int col;
    const char* typed;
    const char* shown;
  } cases[] = {
      {d_->InsuSzSheetStrGrd, 1, "a\"x", "a\"x"}, {d_->InsuSzSheetStrGrd, 2, "5a.\r5", "5.5"},
      {d_->InsuSzTubeIDStrGrd, 2, "1,5", "1,5"},  {d_->InsuSzTubeIDStrGrd, 1, "\"1/2\"", "\"1/2\""},
      {d_->InsuSzTubeThkActStrGrd, 5, "-x7", "-7"}, {d_->InsuSzTubeThkActStrGrd, 1, "a\r1", "1"},
  };
  DuringModal({[&] {
                 for (const Case& c : cases) {
                   testsupport::TypeInCell(*c.grid, c.col, 1, c.typed);
                   EXPECT_EQ(c.grid->Cell(c.col, 1), c.shown) << c.grid->Name() << " col " << c.col;
                 }
               },
               [&] { d_->CancelBitBtn->Click(); }});
  d_->ShowModal();
}

TEST_F(InsuDialog, OkStoresAndWritesTheFile) {
  MessageLog log;
  ui::TModalResult result = ui::TModalResult::None;
  DuringModal({[&] { Type(d_->InsuSzTubeIDStrGrd, 2, 7, "1.234"); },
               [&] { d_->OKBitBtn->Click(); }});
  result = d_->ShowModal();
  EXPECT_EQ(result, ui::TModalResult::OK);
  EXPECT_TRUE(log.messages.empty());
  EXPECT_EQ(InsTubeIDTable[1][2][7], "1.234");
  const auto lines = ReadLinesCrLf(folder_.File("VORNInsu.qul"));
  ASSERT_EQ(lines.size(), 1764u);
  EXPECT_EQ(lines[TubeIDLine(1, 2, 7) - 1], "1.234");
}

// OK: the R-value screen shown computes with the sizes now in force, so that its graph and
// pages are those of the tubes the lists name.
TEST_F(InsuDialog, OkRecomputesTheRValueScreenShown) {
  TVORNForm& f = *VORNForm;
  OpenRValueScreen();
  RValueDlg->kLblClick(RValueDlg->kLbl);
  testsupport::Type(*RValueDlg->kEdit, "0.25");
  RValueDlg->kConstSpdBtn->Click();
  testsupport::Choose(*f.RValueNomIDFrCbBox, 0);
  testsupport::Choose(*f.RValueNomIDToCbBox, 4);
  testsupport::Choose(*f.RValueNomThFrCbBox, 0);
  testsupport::Choose(*f.RValueNomThToCbBox, 2);
  ASSERT_TRUE(RValueArraysHold(true));
  const long double before = TubeRValues[1][1];
  // A result above zero shows that the screen has really computed this cell; without it the later
  // comparison could run against an unfilled array.
  ASSERT_GT(before, 0);
  DuringModal({[&] { Type(d_->InsuSzTubeIDStrGrd, 2, 1, "9.5"); }, [&] { d_->OKBitBtn->Click(); }});
  d_->ShowModal();
  ASSERT_EQ(InsTubeIDTable[1][2][1], "9.5");
  // With the wall fixed, the ratio of outer to inner diameter falls as the tube widens: a wall of
  // 1 gives 3 / 1 on a bore of 1 but 4 / 2 on a bore of 2. The resistance of a cylindrical wall
  // grows with the logarithm of that ratio.
  EXPECT_LT(TubeRValues[1][1], before) << "a wider tube gives the same wall a smaller R";
  EXPECT_TRUE(RValueArraysHold(true));
  RValueDlg->kConstSpdBtn->SetDown(false);
}

// Cancel puts back the tables as they were at the showing, so nothing typed stays in use,
// and writes nothing.
TEST_F(InsuDialog, CancelRestoresTheTables) {
  const std::string before = ReadBytes(folder_.File("VORNInsu.qul"));
  // Whole copies of the tables, taken before the showing, so the comparison also catches a cell
  // changed by the restore itself.
  const TInsTubeIDTable tubes = InsTubeIDTable;
  const TInsTubeThickTable walls = InsTubeThickTable;
  std::string whileShown;
  DuringModal({[&] {
                 Type(d_->InsuSzTubeIDStrGrd, 2, 1, "9.999");
                 Type(d_->InsuSzTubeThkActStrGrd, 3, 4, "0.5");
                 // Read inside the step, while the edit is still in force; after ShowModal returns
                 // the table is already back to its earlier contents.
                 whileShown = InsTubeIDTable[1][2][1];
               },
               [&] { d_->CancelBitBtn->Click(); }});
  EXPECT_EQ(d_->ShowModal(), ui::TModalResult::Cancel);
  EXPECT_EQ(whileShown, "9.999") << "the screens see the edit while the dialog is open";
  EXPECT_EQ(InsTubeIDTable, tubes);
  EXPECT_EQ(InsTubeThickTable, walls);
  EXPECT_EQ(ReadBytes(folder_.File("VORNInsu.qul")), before);
  // The next showing shows the tables, not the cancelled edit.
  DuringModal({[&] { whileShown = d_->InsuSzTubeIDStrGrd->Cell(2, 1); }, [&] { d_->Close(); }});
  // Closing the dialog without a button counts as Cancel.
  EXPECT_EQ(d_->ShowModal(), ui::TModalResult::Cancel);
  EXPECT_EQ(whileShown, tubes[1][2][1]);
}

// A file that cannot be written is reported, and the dialog stays open with the edit.
TEST_F(InsuDialog, FailedSaveIsReportedAndTheDialogStaysOpen) {
  MessageLog log;
  // Set before the showing, which works because SetUp has already loaded the tables from the real
  // folder; only the save needs AppDir here.
  AppDir = folder_.Path() + "no-such-folder/";
  bool openAfterOk = false;
  std::string cellAfterOk;
  DuringModal({[&] { Type(d_->InsuSzSheetStrGrd, 2, 2, "0.3"); },
               [&] { d_->OKBitBtn->Click(); },
               [&] {
                 openAfterOk = d_->Visible();
                 // Captured between the failed OK and the Cancel, as the cancelled dialog no
                 // longer has to hold the edit.
                 cellAfterOk = d_->InsuSzSheetStrGrd->Cell(2, 2);
               },
               [&] { d_->CancelBitBtn->Click(); }});
  EXPECT_EQ(d_->ShowModal(), ui::TModalResult::Cancel);
  EXPECT_TRUE(openAfterOk);
  EXPECT_EQ(cellAfterOk, "0.3");
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_NE(log.messages[0].find("VORNInsu.qul"), std::string::npos);
}

TEST_F(InsuDialog, RendersEachTab) {
  DuringModal({[&] {
                 for (int tab = 0; tab < 3; ++tab) {
                   d_->InsuSzPageControl->SetActivePageIndex(tab);
                   // Refreshes the page as a user's tab change would, so the thickness grid is
                   // pictured with its current labels.
                   d_->InsuSzPageControlChange(d_->InsuSzPageControl);
                   const QImage shot = Grab(*d_, "insu_size_tab" + std::to_string(tab + 1) + ".png");
                   EXPECT_EQ(shot.width(), 692);
                   EXPECT_EQ(shot.height(), 477);
                 }
               },
               [&] { d_->Close(); }});
  d_->ShowModal();
  // Puts the dialog back on its first tab after the loop left it on the third.
  d_->InsuSzPageControl->SetActivePageIndex(0);
}

}  // namespace
