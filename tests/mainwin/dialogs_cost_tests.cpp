// The insulation-cost dialog over the cost file: the shipped file written back byte for byte,
// a price typed and saved at its line, Cancel dropping the edits, the key filter, the unit
// heading, and a file that cannot be written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>

#include "foundation/ins_cost_file.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/mainwin/dialogs_support.h"
#include "tests/support/input.h"

namespace {

using namespace dialogs_test;

// Drives the insulation-cost dialog inside a started program. The tests hand their steps to
// DuringModal before they call ShowModal, which returns only when the dialog closes, so each list
// of steps ends with OK, Cancel or Close.
class CostDialog : public ProgramTest {
 protected:
  void SetUp() override {
    StartProgram();
    d_ = InsCostDlg;
    ASSERT_NE(d_, nullptr);
    d_->InsCostPageControl->SetActivePageIndex(0);
    // Fills the grids from the price tables without showing the dialog, so tests can read cells
    // before any ShowModal.
    FillInsCostDlg();
  }
  fs::path CostFile() const { return folder_.File("VORNcost.qul"); }
  // Sends each character as a key press and release to whichever widget has the focus, or to the
  // grid's own widget when none has. Letters are upper-cased for the key code because Qt's letter
  // codes are those of the capitals; the text of the event keeps the typed case.
  void Keys(ui::StringGrid& g, const QString& text) {
    QWidget* w = QApplication::focusWidget() ? QApplication::focusWidget() : ui::test::WidgetOf(g);
    for (QChar ch : text) {
      const int key = ch == '\r' ? int(Qt::Key_Return) : int(ch.toUpper().unicode());
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(w, &release);
      ui::Application::ProcessMessages();
      // The focus is looked up again after each key, because a key can open a cell editor that
      // takes it; the remaining characters must go there and not to the grid.
      w = QApplication::focusWidget() ? QApplication::focusWidget() : ui::test::WidgetOf(g);
    }
  }
  TInsCostDlg* d_ = nullptr;
};

TEST_F(CostDialog, ShippedFileRoundTripsByteForByte) {
  const std::string shipped = ReadBytes(CostFile());
  // An assertion rather than an expectation, as the next line indexes the first element. The 1203
  // lines are the remark, two headings and two tables of 40 sizes by 15 thicknesses: 1 + 2 + 2 *
  // 600.
  ASSERT_EQ(ReadLinesCrLf(CostFile()).size(), 1203u);
  EXPECT_EQ(d_->RemEdit->Text(), ReadLinesCrLf(CostFile())[0]);
  EXPECT_GT(InsCostIPS[1][1], 0.0L);
  DuringModal({[&] { d_->OKBitBtn->Click(); }});
  // With the file gone, the comparison below can pass only if OK writes the whole file anew, even
  // though nothing was edited.
  std::filesystem::remove(CostFile());
  EXPECT_EQ(d_->ShowModal(), ui::TModalResult::OK);
  EXPECT_EQ(ReadBytes(CostFile()), shipped);
}

TEST_F(CostDialog, FixedCellsAndHeading) {
  for (int u : {1, 2}) {
    UnitSystem = u;
    FillInsCostDlg();
    // The number paired with each grid is the first index of PipeSizeTable: 1 for the iron-pipe
    // grid, 2 for the copper one. Column 0 and row 0 hold the labels, hence 41 by 16 cells for 40
    // by 15 prices.
    for (auto [grid, pipe] : {std::pair{d_->IPSStringGrid, 1}, std::pair{d_->CpStringGrid, 2}}) {
      EXPECT_EQ(grid->ColCount(), 41);
      EXPECT_EQ(grid->RowCount(), 16);
      EXPECT_EQ(grid->ColWidth(0), 172);
      EXPECT_EQ(grid->ColWidth(40), 64);
      EXPECT_EQ(grid->Cell(0, 0), MessageTexts[Msg::InsThickness]);
      EXPECT_EQ(grid->Cell(0, 15), InsThicknessNames[15]);
      EXPECT_EQ(grid->Cell(1, 0), PipeSizeTable[pipe][u][1][1]) << "pipe " << pipe << " unit " << u;
    }
    EXPECT_EQ(d_->HdInsCostLabel->Caption(),
              MessageTexts[Msg::InsCostHeading] + "(" + CurrencyText() + "/" + UnitLabels[u][Qty::PipeLength] + ")");
  }
  // Guards the loop above: if both unit systems named the first size alike, the heading cells
  // would match even without a refill.
  EXPECT_NE(PipeSizeTable[1][1][1][1], PipeSizeTable[1][2][1][1]) << "the systems name sizes differently";
  // A currency typed in the parameters dialog shows at the next showing.
  ui::Control* currency = ui::Application::FindForm("ParamDlg")->FindControl("EconUnComboBox");
  if (currency) {
    currency->SetCaption("BAHT");
    FillInsCostDlg();
    // The loop left UnitSystem at 2, so the length unit expected here is that of system 2.
    EXPECT_EQ(d_->HdInsCostLabel->Caption(),
              MessageTexts[Msg::InsCostHeading] + "(BAHT/" + UnitLabels[2][Qty::PipeLength] + ")");
  }
}

// 12.5 typed in column 3, row 2 of the iron-pipe grid is InsCostIPS[3][2] and line 34.
TEST_F(CostDialog, TypedPriceIsSavedAtItsLine) {
  DuringModal({[&] {
                 d_->IPSStringGrid->SetFocus();
                 d_->IPSStringGrid->SetRowCol(3, 2);
                 // Emptied first, so that the expected text consists of the typed keys alone and
                 // not of the old price with keys added.
                 d_->IPSStringGrid->SetCell(3, 2, "");
                 Keys(*d_->IPSStringGrid, "1x2\r.5");
               },
               [&] { d_->OKBitBtn->Click(); }});
  EXPECT_EQ(d_->ShowModal(), ui::TModalResult::OK);
  EXPECT_EQ(d_->IPSStringGrid->Cell(3, 2), "12.5") << "the letter and Enter were swallowed";
  // Exact comparison is sound here because 12.5 has an exact binary form.
  EXPECT_EQ(InsCostIPS[3][2], 12.5L);
  const auto lines = ReadLinesCrLf(CostFile());
  ASSERT_EQ(lines.size(), 1203u);
  // Prices run through the 15 thicknesses of one pipe size before the next size starts, after the
  // remark and a heading: 2 + 15 * (3 - 1) + 2 = 34, index 33. The file holds two decimals, so the
  // cell's 12.5 becomes 12.50.
  EXPECT_EQ(lines[33], "12.50");
}

TEST_F(CostDialog, CancelDropsTheEditsAndTheNextShowingReloads) {
  const long double saved = InsCostCopper[5][7];
  const std::string before = ReadBytes(CostFile());
  // SetCell changes the grid only; the price table takes the text over at OK, which is why Cancel
  // has nothing to undo in the table.
  DuringModal({[&] { d_->CpStringGrid->SetCell(5, 7, "999"); }, [&] { d_->CancelBitBtn->Click(); }});
  EXPECT_EQ(d_->ShowModal(), ui::TModalResult::Cancel);
  EXPECT_EQ(InsCostCopper[5][7], saved);
  EXPECT_EQ(ReadBytes(CostFile()), before);
  std::string shown;
  // The second showing reads the cell before closing. It has to hold the table's price with two
  // decimals, which proves that showing the dialog refills the grid over the abandoned 999.
  DuringModal({[&] { shown = d_->CpStringGrid->Cell(5, 7); }, [&] { d_->Close(); }});
  d_->ShowModal();
  EXPECT_EQ(shown, FmtNum(0, 2, saved));
}

TEST_F(CostDialog, KeyFilterPassesNumbersOnly) {
  DuringModal({[&] {
                 // The letters, Enter and the space are dropped, so an exponent cannot be typed:
                 // "1a\r e2" leaves 12.
                 testsupport::TypeInCell(*d_->CpStringGrid, 3, 2, "1a\r e2");
                 EXPECT_EQ(d_->CpStringGrid->Cell(3, 2), "12");
                 // The filter judges single keys, not the finished text: minus, point and comma
                 // all pass, even where the result is not a well-formed number. The dialog is then
                 // cancelled, so this text is not stored.
                 testsupport::TypeInCell(*d_->IPSStringGrid, 3, 2, "-0.7,");
                 EXPECT_EQ(d_->IPSStringGrid->Cell(3, 2), "-0.7,");
               },
               [&] { d_->CancelBitBtn->Click(); }});
  d_->ShowModal();
}

// The remark is the file's first line: a paste with line breaks stays on it, so every price
// keeps its line; one with characters the code page lacks is named at OK and the file keeps
// its earlier remark rather than "?" in their place.
TEST_F(CostDialog, TheRemarkStaysOneStorableLine) {
  const std::string price = FmtNum(0, 2, InsCostIPS[1][1]);
  DuringModal({[&] { testsupport::Paste(*d_->RemEdit, "my remark\r\nIPS : Insulation cost\n999"); },
               [&] { d_->OKBitBtn->Click(); }});
  EXPECT_EQ(d_->ShowModal(), ui::TModalResult::OK);
  auto lines = ReadLinesCrLf(CostFile());
  ASSERT_EQ(lines.size(), 1203u);
  EXPECT_EQ(lines[0], "my remark IPS : Insulation cost 999");
  EXPECT_EQ(lines[2], price) << "the 3 mm / DN6 price";
  // Reads the file just written back into the table, to show that the price survives loading as
  // well as saving.
  LoadInsCostFile(*d_->RemEdit);
  EXPECT_EQ(FmtNum(0, 2, InsCostIPS[1][1]), price);

  MessageLog log;
  bool openAfterOk = false;
  DuringModal({[&] { testsupport::Paste(*d_->RemEdit, "Preise \xE4\xBF\x9D\xE6\xB8\xA9 \xE2\x82\xAC"); },
               [&] { d_->OKBitBtn->Click(); },
               [&] { openAfterOk = d_->Visible(); },
               [&] { d_->CancelBitBtn->Click(); }});
  d_->ShowModal();
  EXPECT_TRUE(openAfterOk);
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_NE(log.messages[0].find("\"Preise \xE4\xBF\x9D\xE6\xB8\xA9 \xE2\x82\xAC\""), std::string::npos)
      << log.messages[0];
  lines = ReadLinesCrLf(CostFile());
  ASSERT_EQ(lines.size(), 1203u);
  EXPECT_EQ(lines[0], "my remark IPS : Insulation cost 999") << "the earlier remark, not one with \"?\"";
}

// A unit switch relabels the pipe sizes and keeps every price.
TEST_F(CostDialog, UnitSwitchKeepsThePrices) {
  // The price tables have no unit index, unlike PipeSizeTable, so the same number must appear
  // under either system's size label.
  const std::string price = d_->IPSStringGrid->Cell(4, 6);
  UnitSystem = 2;
  FillInsCostDlg();
  EXPECT_EQ(d_->IPSStringGrid->Cell(4, 0), PipeSizeTable[1][2][4][1]);
  EXPECT_EQ(d_->IPSStringGrid->Cell(4, 6), price);
}

TEST_F(CostDialog, FailedSaveIsReportedAndTheDialogStaysOpen) {
  MessageLog log;
  bool openAfterOk = false;
  DuringModal({[&] {
                 // AppDir is redirected only once the dialog is up, so just the save meets the
                 // missing folder. The trailing slash matters because file names are appended to
                 // AppDir directly.
                 AppDir = folder_.Path() + "no-such-folder/";
                 d_->IPSStringGrid->SetCell(1, 1, "77.25");
               },
               [&] { d_->OKBitBtn->Click(); },
               [&] { openAfterOk = d_->Visible(); },
               [&] { d_->CancelBitBtn->Click(); }});
  EXPECT_EQ(d_->ShowModal(), ui::TModalResult::Cancel);
  EXPECT_TRUE(openAfterOk);
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_NE(log.messages[0].find("VORNcost.qul"), std::string::npos);
  // OK stores the grid in the table before it tries to write, and the later Cancel does not take
  // that back.
  EXPECT_EQ(InsCostIPS[1][1], 77.25L) << "the typed prices stay in use for this run";
}

TEST_F(CostDialog, RendersBothTabs) {
  DuringModal({[&] {
                 for (int tab = 0; tab < 2; ++tab) {
                   d_->InsCostPageControl->SetActivePageIndex(tab);
                   // Grabbed while the dialog is shown, one picture for each tab; the file names
                   // count from 1 while the page index counts from 0.
                   const QImage shot = Grab(*d_, "ins_cost_tab" + std::to_string(tab + 1) + ".png");
                   EXPECT_EQ(shot.width(), 576);
                   EXPECT_EQ(shot.height(), 544);
                 }
               },
               [&] { d_->Close(); }});
  d_->ShowModal();
  d_->InsCostPageControl->SetActivePageIndex(0);
}

}  // namespace
