// The insulation-cost file: its 1203 lines, the round trip through the grids, a missing or
// short file, and a save that fails.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/ins_cost_file.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "platform/textfile.h"
#include "tests/foundation/state_support.h"
#include "tests/support/env.h"

namespace {

// Gives the save, load and grid functions the controls they take as arguments, so the tests need
// no real cost dialog. The tests reach the controls directly through the public pointers.
class CostDialogStandIn : public ui::Form {
 public:
  CostDialogStandIn() : ui::Form("InsCostTestForm") {
    RemEdit = new ui::Edit(this, "RemEdit");
    IPSStringGrid = new ui::StringGrid(this, "IPSStringGrid");
    CpStringGrid = new ui::StringGrid(this, "CpStringGrid");
    for (ui::StringGrid* g : {IPSStringGrid, CpStringGrid}) {
      // Index 0 stays outside the table range: columns 1 to 40 hold the pipe rows and rows 1 to 15
      // the thicknesses, hence 41 x 16.
      g->SetColCount(41);
      g->SetRowCount(16);
    }
  }
  ui::Edit* RemEdit;
  ui::StringGrid* IPSStringGrid;
  ui::StringGrid* CpStringGrid;
};

// Splits on CR LF and returns the lines without it. Bytes after the last CR LF are not returned
// but fail the check: "a\r\nb" gives one line, with start at 3 of 4 bytes. A file that cannot be
// opened gives an empty list.
std::vector<std::string> FileLines(const std::string& path) {
  // Binary mode keeps the line ends as they are on disc, which the split and its check depend on.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string bytes = ss.str();
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  while ((end = bytes.find("\r\n", start)) != std::string::npos) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
  return lines;
}

// AppDir and both cost tables are globals, so each test starts with zeroed tables and a folder
// named after itself, and TearDown undoes both.
class InsCostFile : public ::testing::Test {
 protected:
  void SetUp() override {
    statetest::EnsureMainWindowLogos();
    // The dialog is made by the first test and then shared. SetUp empties the remark but not the
    // grids, so a test that reads grid cells must fill them first.
    if (!dialog_) ui::Application::CreateForm(dialog_);
    savedAppDir_ = AppDir;
    AppDir = statetest::FreshDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    InsCostIPS.FillAll(0.0L);
    InsCostCopper.FillAll(0.0L);
    dialog_->RemEdit->SetText("");
  }
  void TearDown() override {
    AppDir = savedAppDir_;
    InsCostIPS.FillAll(0.0L);
    InsCostCopper.FillAll(0.0L);
  }
  // Values differ by pipe row and thickness, so swapped indices show, and have a third decimal, so
  // saving must round. IPS[1][1] is 1.583 and is saved as 1.58; Copper[1][1] is 0.866 and becomes
  // 0.87.
  static void FillSample() {
    for (int p = 1; p <= 40; ++p)
      for (int t = 1; t <= 15; ++t) {
        InsCostIPS[p][t] = p * 1.25L + t * 0.333L;
        InsCostCopper[p][t] = p * 0.75L + t * 0.111L + 0.005L;
      }
  }
  static CostDialogStandIn* dialog_;
  std::string savedAppDir_;
};
CostDialogStandIn* InsCostFile::dialog_ = nullptr;

TEST_F(InsCostFile, SavedFileHas1203LinesInItsLayout) {
  InsCostIPS[1][1] = 12.5L;
  InsCostIPS[2][3] = 1250.0L;
  InsCostCopper[40][15] = 7.125L;
  dialog_->RemEdit->SetText("Sample prices, per metre");
  ASSERT_TRUE(SaveInsCostFile(*dialog_->RemEdit));
  const auto lines = FileLines(InsCostFileName());
  // One remark, then two blocks of a heading and 40 x 15 = 600 prices: 1 + 601 + 601 = 1203.
  ASSERT_EQ(lines.size(), 1203u);
  EXPECT_EQ(lines[0], "Sample prices, per metre");
  EXPECT_EQ(lines[1], "IPS : Insulation cost");
  EXPECT_EQ(lines[2], "12.50");
  EXPECT_EQ(lines[3], "0.00");
  // Prices run thickness by thickness within a pipe row: skip 2 lines, 15 for pipe row 1, then 2
  // more, which is index 19. The text has no thousands comma.
  EXPECT_EQ(lines[2 + 15 * 1 + 2], "1250.00");  // pipe row 2, thickness 3
  EXPECT_EQ(lines[602], "Copper Pipe : Insulation cost");
  // 7.125 is exact in binary, so this is a true tie; rounding half to even would give 7.12.
  EXPECT_EQ(lines[1202], "7.13");  // half away from zero
}

TEST_F(InsCostFile, RoundTripKeepsValuesToTwoDecimals) {
  FillSample();
  // Copies are needed because the tables themselves are overwritten before the load.
  const TInsCostTable ips = InsCostIPS, copper = InsCostCopper;
  // The degree sign lies outside ASCII, so this also checks that saving and loading agree on the
  // encoding.
  dialog_->RemEdit->SetText("remark °C");
  ASSERT_TRUE(SaveInsCostFile(*dialog_->RemEdit));
  // No sample price is negative, so a cell that the load skips stays at -1 and fails below.
  InsCostIPS.FillAll(-1.0L);
  InsCostCopper.FillAll(-1.0L);
  dialog_->RemEdit->SetText("");
  ASSERT_TRUE(LoadInsCostFile(*dialog_->RemEdit));
  EXPECT_EQ(dialog_->RemEdit->Text(), "remark °C");
  for (int p = 1; p <= 40; ++p)
    for (int t = 1; t <= 15; ++t) {
      EXPECT_NEAR(double(InsCostIPS[p][t]), double(RoundToDecimals(2, ips[p][t])), 1e-9) << p << "," << t;
      EXPECT_NEAR(double(InsCostCopper[p][t]), double(RoundToDecimals(2, copper[p][t])), 1e-9) << p << "," << t;
    }
}

TEST_F(InsCostFile, MissingFileChangesNothing) {
  FillSample();
  // The fresh folder holds no cost file, so the load must return false before it touches the
  // remark or the table.
  const TInsCostTable ips = InsCostIPS;
  dialog_->RemEdit->SetText("kept");
  EXPECT_FALSE(LoadInsCostFile(*dialog_->RemEdit));
  EXPECT_EQ(dialog_->RemEdit->Text(), "kept");
  EXPECT_TRUE(InsCostIPS == ips);
}

TEST_F(InsCostFile, ShortFileReadsZerosAfterItsEndAndDropsCommas) {
  // The third line is the first price: "1,250.00" goes to [1][1], the empty line to [1][2], "abc"
  // to [1][3] and "3.5" to [1][4]. Text that is no number counts as 0 and does not fail the load.
  std::vector<std::string> lines = {"short", "IPS : Insulation cost", "1,250.00", "", "abc", "3.5"};
  ASSERT_TRUE(ui::WriteTextLines(InsCostFileName(), lines, ui::CodePage::CP1252));
  // Filled after the file is written, so the zeros expected below must come from the load; [1][5]
  // holds 2.915 until then.
  FillSample();
  ASSERT_TRUE(LoadInsCostFile(*dialog_->RemEdit));
  EXPECT_EQ(InsCostIPS[1][1], 1250.0L);
  EXPECT_EQ(InsCostIPS[1][2], 0.0L);
  EXPECT_EQ(InsCostIPS[1][3], 0.0L);
  EXPECT_EQ(InsCostIPS[1][4], 3.5L);
  EXPECT_EQ(InsCostIPS[1][5], 0.0L);
  EXPECT_EQ(InsCostIPS[40][15], 0.0L);
  EXPECT_EQ(InsCostCopper[1][1], 0.0L);
}

// Grid column = pipe row, grid row = thickness; 0 and negative prices show as empty cells
// (where no number rule shows the negative one red), and a cell left as shown keeps the
// table's value.
TEST_F(InsCostFile, GridsAreTheTablesTransposed) {
  InsCostIPS[3][7] = 12.5L;
  InsCostIPS[4][1] = -2.0L;
  // Positive but below half a cent: it must show as "0.00", since a cell is left empty by the sign
  // of the value, not by its rounded text.
  InsCostCopper[40][15] = 0.004L;
  InsCostCopper[1][2] = 99.999L;
  // The table holds 0 at [5][5], so filling the grids has to clear this old text.
  dialog_->IPSStringGrid->SetCell(5, 5, "stale");
  InsCostToGrids(*dialog_->IPSStringGrid, *dialog_->CpStringGrid);
  EXPECT_EQ(dialog_->IPSStringGrid->Cell(3, 7), "12.50");
  EXPECT_EQ(dialog_->IPSStringGrid->Cell(7, 3), "");
  EXPECT_EQ(dialog_->IPSStringGrid->Cell(4, 1), "");
  EXPECT_EQ(dialog_->IPSStringGrid->Cell(5, 5), "");
  EXPECT_EQ(dialog_->CpStringGrid->Cell(40, 15), "0.00");
  EXPECT_EQ(dialog_->CpStringGrid->Cell(1, 2), "100.00");

  // Two edits as a user would make them: a price typed with a thousands comma, and a shown "0.00"
  // wiped out.
  dialog_->CpStringGrid->SetCell(2, 9, "1,234.5");
  dialog_->CpStringGrid->SetCell(40, 15, "");
  GridsToInsCost(*dialog_->IPSStringGrid, *dialog_->CpStringGrid);
  EXPECT_EQ(InsCostIPS[3][7], 12.5L);
  // This cell is empty too, but it was empty when shown, so -2 survives; the wiped copper cell
  // differs from what was shown and becomes 0.
  EXPECT_EQ(InsCostIPS[4][1], -2.0L);
  EXPECT_EQ(InsCostCopper[2][9], 1234.5L);
  EXPECT_EQ(InsCostCopper[40][15], 0.0L);
}

TEST_F(InsCostFile, SaveIntoAMissingFolderIsReported) {
  AppDir = statetest::OutputDir() + "/no-such-folder/";
  // Removes what an earlier run may have left, so the folder is really absent.
  std::filesystem::remove_all(AppDir);
  EXPECT_FALSE(SaveInsCostFile(*dialog_->RemEdit));
}

// A save that fails half-way (here: the file-size limit) reports it and leaves the old file.
TEST_F(InsCostFile, FailedSaveLeavesTheOldFileIntact) {
  dialog_->RemEdit->SetText("old");
  InsCostIPS[1][1] = 1.0L;
  ASSERT_TRUE(SaveInsCostFile(*dialog_->RemEdit));
  const auto before = FileLines(InsCostFileName());

  FillSample();
  dialog_->RemEdit->SetText("new");
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  // By default SIGXFSZ ends the process; when ignored, the write past the limit returns an error
  // that the save can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Lowers just the soft limit, which can be raised again afterwards. 1203 line ends alone take
  // 2406 bytes, so the save must hit 1000.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, because the limit holds for the whole process, including
  // test output sent to a file.
  const bool saved_ok = SaveInsCostFile(*dialog_->RemEdit);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(saved_ok);
  EXPECT_EQ(FileLines(InsCostFileName()), before);
  for (const auto& e : std::filesystem::directory_iterator(AppDir))
    EXPECT_EQ(e.path().filename(), "VORNcost.qul") << "no temporary file left behind";
}

TEST_F(InsCostFile, ShippedFileLoadsAllItsLines) {
  // Joining with an empty name adds the trailing separator that AppDir carries.
  AppDir = (testsupport::BuiltProgramDir() / "").string();
  ASSERT_TRUE(std::filesystem::exists(InsCostFileName())) << "no VORNcost.qul in the program folder";
  const auto lines = FileLines(InsCostFileName());
  ASSERT_EQ(lines.size(), 1203u);
  ASSERT_TRUE(LoadInsCostFile(*dialog_->RemEdit));
  EXPECT_EQ(dialog_->RemEdit->Text(), lines[0]);
  EXPECT_EQ(lines[1], "IPS : Insulation cost");
  EXPECT_EQ(lines[602], "Copper Pipe : Insulation cost");
  for (int p = 1; p <= 40; ++p)
    for (int t = 1; t <= 15; ++t) {
      // For p = 40, t = 15 this is 2 + 585 + 14 = 601, the last IPS price; adding 601 passes the
      // copper heading and gives 1202, the last line.
      const std::size_t i = 2 + 15 * (p - 1) + (t - 1);
      EXPECT_EQ(InsCostIPS[p][t], StrToNum(lines[i])) << p << "," << t;
      EXPECT_EQ(InsCostCopper[p][t], StrToNum(lines[i + 601])) << p << "," << t;
      EXPECT_GE(InsCostIPS[p][t], 0.0L);
      EXPECT_GE(InsCostCopper[p][t], 0.0L);
    }
  // Guards against a file of the right length that holds just zeros, which the checks in the loop
  // would accept.
  EXPECT_GT(InsCostIPS[1][1], 0.0L);
  EXPECT_GT(InsCostCopper[1][1], 0.0L);
}

}  // namespace
