// Number fields: the rule's key filter before the control's own, for typing and for a paste;
// the red text while the rule refuses; the form's refusal line; the way to a refused field.
#include <QLineEdit>
#include <QPalette>
#include <QTableWidget>
#include <string>
#include <vector>

#include "forms_support.h"
#include "tests/support/input.h"

namespace {

// Digits and the point pass, a comma enters the point; the rest is swallowed. A text with
// letters is refused, so is one wider than its field or above 100.
ui::TNumberRule DigitsRule() {
  return {[](char32_t& k) {
            if (k == U',') k = U'.';
            else if (!(k == 8 || k == U'.' || (k >= U'0' && k <= U'9'))) k = 0;
          },
          [](const std::string& text, bool fits, int col, int row) -> std::string {
            const std::string at = col ? " at " + std::to_string(col) + "," + std::to_string(row) : "";
            if (text.find_first_not_of("0123456789.") != std::string::npos) return "not a number" + at;
            if (!fits) return "too long" + at;
            if (!text.empty() && std::stod(text) > 100) return "above 100" + at;
            return {};
          }};
}

bool RedText(ui::Control& C) { return testsupport::LineEditOf(C)->palette().color(QPalette::Text) == QColor(255, 0, 0); }

class NumberTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    edit = new ui::Edit(form.get(), "TdbEdit");
    edit->SetBounds(0, 0, 60, 24);
    edit->SetFontColor(ui::clBlue);
    line = new ui::Label(form.get(), "RefusalLabel");
    line->SetBounds(0, 200, 300, 20);
    grid = new ui::StringGrid(form.get(), "kValStrGrd");
    grid->SetBounds(0, 40, 300, 120);
    grid->SetColCount(3);
    grid->SetRowCount(4);
    grid->SetEditing(true);
    ASSERT_TRUE(ui::SetNumberRule(*edit, DigitsRule()));
    ui::SetNumberRule(*grid, 2, DigitsRule());
    form->SetRefusalLine(line);
    ShowForm();
  }
  ui::Edit* edit = nullptr;
  ui::Label* line = nullptr;
  ui::StringGrid* grid = nullptr;
};

TEST_F(NumberTest, TheRuleFiltersKeysAndPastesBeforeTheEditsOwnFilter) {
  std::u32string seen;
  edit->OnKeyPress = [&](ui::Control*, char32_t& k) { seen += k; };
  testsupport::Type(*edit, "1a,5");
  EXPECT_EQ(edit->Text(), "1.5");
  EXPECT_EQ(seen, std::u32string(U"1.5")) << "the edit's own filter sees what the rule passed";
  testsupport::Paste(*edit, "2x\n5");
  EXPECT_EQ(edit->Text(), "25");
  // Text set by the program is not filtered, and is judged as it is.
  edit->SetText("7a");
  EXPECT_EQ(edit->Text(), "7a");
  EXPECT_EQ(ui::FieldRefusal(*edit).Line, "not a number");
}

TEST_F(NumberTest, ARefusedTextShowsRedAndTheFormsLineSaysWhy) {
  EXPECT_FALSE(line->Visible());
  testsupport::Type(*edit, "150");
  EXPECT_TRUE(RedText(*edit));
  EXPECT_EQ(edit->Font().color, ui::clBlue) << "the font keeps its colour";
  EXPECT_TRUE(line->Visible());
  EXPECT_EQ(line->Caption(), "above 100");
  testsupport::Type(*edit, "15");
  EXPECT_FALSE(RedText(*edit));
  EXPECT_FALSE(line->Visible());
  EXPECT_FALSE(ui::FieldRefusal(*edit));
  // A number wider than the field shows is refused.
  testsupport::Type(*edit, "99.99999999999");
  EXPECT_EQ(ui::FieldRefusal(*edit).Line, "too long");
  edit->SetWidth(300);
  EXPECT_FALSE(ui::FieldRefusal(*edit)) << "the same text fits a wider field";
}

// A field left empty (or holding blanks only) is still to be typed: the line its rule gives
// names it, as the field's refusal and on the form's line, but nothing shows it refused: not
// its text, not a cell, not the line, which keeps its own colour. A text typed wrong is red.
TEST_F(NumberTest, AnEmptyFieldIsStillToBeTypedNeverShownRed) {
  const ui::TColor own = line->Font().color;
  ASSERT_NE(own, ui::clRed);
  ui::TNumberRule rule = DigitsRule();
  rule.Refusal = [](const std::string& text, bool, int col, int) -> std::string {
    const std::string at = col ? " at " + std::to_string(col) : "";
    if (ui::HoldsNoEntry(text)) return "still to be typed" + at;
    return text.find_first_not_of("0123456789.") == std::string::npos ? "" : "not a number" + at;
  };
  ASSERT_TRUE(ui::SetNumberRule(*edit, rule));
  for (const char* empty : {"", "  "}) {
    edit->SetText(empty);
    const ui::TFieldRefusal r = ui::FieldRefusal(*edit);
    EXPECT_EQ(r.Line, "still to be typed") << "'" << empty << "'";
    EXPECT_TRUE(r.ToBeTyped);
    EXPECT_FALSE(RedText(*edit));
    EXPECT_TRUE(line->Visible());
    EXPECT_EQ(line->Caption(), "still to be typed");
    EXPECT_EQ(line->Font().color, own);
  }
  testsupport::Type(*edit, "7");
  edit->SetText("7a");
  EXPECT_FALSE(ui::FieldRefusal(*edit).ToBeTyped);
  EXPECT_TRUE(RedText(*edit));
  EXPECT_EQ(line->Font().color, ui::clRed);
  testsupport::Type(*edit, "");
  EXPECT_FALSE(RedText(*edit));
  EXPECT_EQ(line->Font().color, own);
  testsupport::Type(*edit, "7");

  ui::SetNumberRule(*grid, 2, rule);
  auto* table = qobject_cast<QTableWidget*>(W(grid));
  const ui::TFieldRefusal cell = ui::CellRefusal(*grid, 2, 1);
  EXPECT_EQ(cell.Line, "still to be typed at 2");
  EXPECT_TRUE(cell.ToBeTyped);
  EXPECT_NE(table->item(1, 2)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(line->Font().color, own);
  testsupport::TypeInCell(*grid, 2, 1, "5");
  grid->SetCell(2, 1, "5x");
  EXPECT_FALSE(ui::CellRefusal(*grid, 2, 1).ToBeTyped);
  EXPECT_EQ(table->item(1, 2)->foreground().color(), QColor(255, 0, 0));
}

// A text the program writes into a field fits it however narrow the field is: one no wider than
// the widest such text is taken, a wider one is still too long.
TEST_F(NumberTest, WhatTheProgramWritesAlwaysFits) {
  edit->SetWidth(30);
  testsupport::Type(*edit, "12.345");
  ASSERT_EQ(ui::FieldRefusal(*edit).Line, "too long") << "wider than the field shows";
  ui::TNumberRule rule = DigitsRule();
  rule.RoomFor = {"8.8", "88.888"};
  ASSERT_TRUE(ui::SetNumberRule(*edit, rule));
  EXPECT_FALSE(ui::FieldRefusal(*edit)) << "as wide as the widest text written";
  EXPECT_FALSE(RedText(*edit));
  testsupport::Type(*edit, "12.3456");
  EXPECT_EQ(ui::FieldRefusal(*edit).Line, "too long");
}

TEST_F(NumberTest, GridColumnsTakeTheirRuleCellByCell) {
  testsupport::TypeInCell(*grid, 1, 1, "a,b");
  EXPECT_EQ(grid->Cell(1, 1), "a,b") << "a column without a rule takes any text";
  testsupport::TypeInCell(*grid, 2, 1, "4a,5");
  EXPECT_EQ(grid->Cell(2, 1), "4.5");
  EXPECT_FALSE(ui::CellRefusal(*grid, 2, 1));
  testsupport::TypeInCell(*grid, 2, 2, "500");
  const ui::TFieldRefusal r = ui::CellRefusal(*grid, 2, 2);
  EXPECT_EQ(r.Line, "above 100 at 2,2");
  EXPECT_EQ(r.Field, grid);
  EXPECT_EQ(ui::FieldRefusal(*grid).Row, 2) << "the grid's first refused cell";
  auto* table = qobject_cast<QTableWidget*>(W(grid));
  EXPECT_EQ(table->item(2, 2)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(line->Caption(), "above 100 at 2,2");
  grid->SetCell(2, 2, "5");
  EXPECT_NE(table->item(2, 2)->foreground().color(), QColor(255, 0, 0));
  EXPECT_FALSE(line->Visible());
}

// A cell's text is measured in the grid's font of the moment.
TEST_F(NumberTest, ACellTooWideForItsColumnInTheGridsFontIsRefused) {
  grid->SetColWidth(2, 60);
  grid->SetCell(2, 1, "1.5");
  ASSERT_FALSE(ui::CellRefusal(*grid, 2, 1));
  grid->SetFontSize(40);
  EXPECT_EQ(ui::CellRefusal(*grid, 2, 1).Line, "too long at 2,1");
  grid->SetFontSize(8);
  EXPECT_FALSE(ui::CellRefusal(*grid, 2, 1));
}

// A change of the limits (a setting the rules read) is shown once RecheckNumberFields runs:
// what the rules now refuse turns red, what they now take loses its red. Only the fields and
// cells whose verdict can change are read again: not a field whose limits stay, nor an empty
// cell that its rule takes.
TEST_F(NumberTest, AChangeOfLimitsIsShownWhereItCanChangeTheVerdict) {
  ui::Application::AddForm(form.get());  // a form of the program's: it leaves the list as it goes
  int limit = 100;
  std::vector<std::string> asked;
  const auto limitedRule = [&](const std::string& name, bool follows) {
    ui::TNumberRule r = DigitsRule();
    r.Refusal = [&, name](const std::string& text, bool, int col, int row) -> std::string {
      const std::string at = col ? " at " + std::to_string(col) + "," + std::to_string(row) : "";
      asked.push_back(name + at + ":" + text);
      if (!text.empty() && std::stoi(text) > limit) return "above " + std::to_string(limit) + at;
      return {};
    };
    r.FollowsSettings = follows;
    r.TakesEmpty = true;
    return r;
  };
  ASSERT_TRUE(ui::SetNumberRule(*edit, limitedRule("edit", true)));
  auto* fixed = new ui::Edit(form.get(), "EmCusEdit");
  fixed->SetBounds(100, 0, 60, 24);
  ASSERT_TRUE(ui::SetNumberRule(*fixed, limitedRule("fixed", false)));
  ui::SetNumberRule(*grid, 2, limitedRule("grid", true));
  testsupport::Type(*edit, "150");
  fixed->SetText("30");
  grid->SetCell(2, 1, "150");
  grid->SetCell(2, 2, "50");
  auto* table = qobject_cast<QTableWidget*>(W(grid));
  const auto redCell = [&](int row) { return table->item(row, 2)->foreground().color() == QColor(255, 0, 0); };
  ASSERT_TRUE(RedText(*edit));
  ASSERT_TRUE(redCell(1));
  ASSERT_EQ(line->Caption(), "above 100");

  limit = 200;
  asked.clear();
  ui::RecheckNumberFields();
  EXPECT_FALSE(RedText(*edit));
  EXPECT_FALSE(redCell(1));
  EXPECT_FALSE(line->Visible());
  EXPECT_EQ(asked, (std::vector<std::string>{"edit:150", "grid at 2,1:150", "grid at 2,2:50"}))
      << "neither the fixed field nor the empty cell (2,3) is read again";

  limit = 40;
  ui::RecheckNumberFields();
  EXPECT_TRUE(RedText(*edit));
  EXPECT_TRUE(redCell(1));
  EXPECT_TRUE(redCell(2));
  EXPECT_EQ(ui::CellRefusal(*grid, 2, 2).Line, "above 40 at 2,2");
  EXPECT_EQ(line->Caption(), "above 40");
}

// The form's first refused field is the first the user can reach: not one outside the
// control it lies on; FocusField brings a field on a tab page to the front.
TEST_F(NumberTest, TheFirstReachableRefusalAndTheWayToIt) {
  auto* panel = new ui::Panel(form.get(), "HaPanel");
  panel->SetBounds(0, 170, 200, 30);
  auto* clipped = new ui::Edit(panel, "WindEdit");
  clipped->SetBounds(10, 40, 60, 24);
  ui::SetNumberRule(*clipped, DigitsRule());
  clipped->SetText("x");
  auto* pages = new ui::PageControl(form.get(), "ParamPageControl");
  pages->SetBounds(0, 0, 300, 100);
  new ui::TabSheet(pages, "PipeSheet");
  auto* second = new ui::TabSheet(pages, "FactorSheet");
  auto* onPage = new ui::Edit(second, "EmCusEdit");
  onPage->SetBounds(10, 10, 60, 24);
  ui::SetNumberRule(*onPage, DigitsRule());
  pages->SetActivePageIndex(0);
  Pump();
  EXPECT_FALSE(ui::Reachable(*clipped));
  EXPECT_TRUE(ui::Reachable(*onPage)) << "a tab page comes to the front";
  EXPECT_FALSE(form->FirstFieldRefusal()) << "the clipped field is out of reach";
  EXPECT_EQ(form->FirstFieldRefusal(false).Field, clipped);
  onPage->SetText("300");
  const ui::TFieldRefusal r = form->FirstFieldRefusal();
  EXPECT_EQ(r.Field, onPage);
  ui::FocusField(r);
  EXPECT_EQ(pages->ActivePageIndex(), 1);
}

}  // namespace
