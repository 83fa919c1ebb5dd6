// String grid, page control, tab control, scroll box.
#include <QLineEdit>
#include <functional>
#include <QTabBar>
#include <QTableWidget>

#include "forms_support.h"

namespace {

// Each test starts with a shown grid of 4 columns and 6 rows, where row 0 and column 0 are fixed.
// Column 1 holds row1 to row5, so a row can be told by its text after it moves. Grid calls take
// the column first, as in Cell(2, 3) for column 2, row 3, whereas Qt's item() takes the row first.
class GridTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    grid = new ui::StringGrid(form.get(), "PpSzStrGrd");
    grid->SetBounds(0, 0, 380, 280);
    grid->SetColCount(4);
    grid->SetRowCount(6);
    grid->SetDefaultRowHeight(20);
    grid->SetEditing(true);
    for (int r = 1; r < 6; ++r) {
      grid->SetCell(0, r, std::to_string(r));
      grid->SetCell(1, r, "row" + std::to_string(r));
    }
    ShowForm();
  }
  QTableWidget* Table() const { return static_cast<QTableWidget*>(W(grid)); }
  // The point is in viewport coordinates, so mouse events built from it must go to
  // Table()->viewport(), not to the table itself.
  QPoint CellCentre(int col, int row) const { return Table()->visualItemRect(Table()->item(row, col)).center(); }
  ui::StringGrid* grid = nullptr;
};

TEST_F(GridTest, CellsAreReadableWhileTheEditorIsOpen) {
  std::u32string pressed;
  int keyUps = 0;
  std::string seenAtKeyUp;
  // The key comes by reference, and setting it to 0 swallows it. It is recorded before that, so x
  // shows up in pressed but never in the cell.
  grid->OnKeyPress = [&](ui::Control*, char32_t& key) {
    pressed += key;
    if (key == 'x') key = 0;
  };
  // The cell is read inside the handler, while the editor is still open, so the typed text must
  // reach Cell() before the key release is reported.
  grid->OnKeyUp = [&](ui::Control*, int&, ui::TShiftState) {
    ++keyUps;
    seenAtKeyUp = grid->Cell(2, 3);
  };
  grid->SetRowCol(2, 3);
  EXPECT_EQ(grid->Row(), 3);
  EXPECT_EQ(grid->Col(), 2);
  W(grid)->setFocus();
  // The first key opens the in-place editor, which then has the focus.
  QTest::keyPress(W(grid), Qt::Key_1, {});
  // Only a press was sent to the grid. Its release has to go to whatever has the focus now, which
  // is the editor that the press opened.
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(Table()->findChild<QLineEdit*>(), nullptr) << "the in-place editor is open";
  ASSERT_EQ(editor, Table()->findChild<QLineEdit*>());
  QTest::keyRelease(editor, Qt::Key_1, {});
  // Each character is a press and a release: with the 1 before it that makes four key-ups, and
  // with the x swallowed the cell reads 125.
  QTest::keyClicks(editor, "x25");
  Pump();
  EXPECT_EQ(grid->Cell(2, 3), "125");
  EXPECT_EQ(seenAtKeyUp, "125") << "the store at key release sees the typed text";
  EXPECT_EQ(pressed, U"1x25") << "each key once, the first one from the grid itself";
  EXPECT_EQ(keyUps, 4);
  // Enter still reaches the key filter from the editor.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(pressed.back(), char32_t(13));
  EXPECT_EQ(grid->Cell(2, 3), "125");
}

TEST_F(GridTest, FixedCellsAreNeitherEditableNorCurrent) {
  EXPECT_FALSE(Table()->item(0, 2)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(Table()->item(3, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(Table()->item(3, 2)->flags() & Qt::ItemIsEditable);
  // Starting from row 1 makes a wrong move visible: had the click on row 0 been taken, Row() would
  // no longer be 1.
  grid->SetRowCol(1, 1);
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, CellCentre(2, 0));
  EXPECT_EQ(grid->Row(), 1) << "a click on the fixed row";
  std::vector<std::pair<int, int>> asked;
  // The handler is set only after the click on the fixed row, so asked holds just the two clicks
  // that follow, as column and row.
  grid->OnSelectCell = [&](ui::Control*, int col, int row, bool& can) {
    asked.emplace_back(col, row);
    // Clearing can refuses the move. The click on row 4 is still asked about, but the current row
    // stays at 2.
    can = row != 4;
  };
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, CellCentre(2, 2));
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, CellCentre(2, 4));
  EXPECT_EQ(grid->Row(), 2) << "the program refused row 4";
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 2}, {2, 4}}));
}

TEST_F(GridTest, RowsMoveByDraggingTheFixedColumn) {
  std::vector<std::pair<int, int>> moves;
  grid->OnRowMoved = [&](ui::Control*, int from, int to) { moves.emplace_back(from, to); };
  grid->SetRowMoving(true);
  QWidget* vp = Table()->viewport();
  // The drag runs in the fixed column from row 1 to row 3, and the move is reported as from 1 to
  // 3.
  QTest::mousePress(vp, Qt::LeftButton, {}, CellCentre(0, 1));
  QTest::mouseMove(vp, CellCentre(0, 3));
  QTest::mouseRelease(vp, Qt::LeftButton, {}, CellCentre(0, 3));
  ASSERT_EQ(moves, (std::vector<std::pair<int, int>>{{1, 3}}));
  // Row 1 lands at index 3, and the old rows 2 and 3 each go up by one. Entry 0 only keeps the
  // index equal to the row number, since the loop starts at 1.
  const char* expected[] = {"", "row2", "row3", "row1", "row4", "row5"};
  for (int r = 1; r < 6; ++r) EXPECT_EQ(grid->Cell(1, r), expected[r]) << "row " << r;
  // A move made by the program is reported through OnRowMoved too, unlike the page, tab and scroll
  // setters tested below.
  grid->MoveRow(5, 1);
  EXPECT_EQ(grid->Cell(1, 1), "row5");
  EXPECT_EQ(moves.size(), 2u);
}

// ---------------------------------------------------------------------------------------------

TEST_F(FormTest, ProgramSetPagesTabsAndScrollPositionsFireNothing) {
  auto* pages = new ui::PageControl(form.get(), "ParamPageControl");
  pages->SetBounds(0, 0, 300, 200);
  auto* pipe = new ui::TabSheet(pages, "PipeSheet");
  auto* k = new ui::TabSheet(pages, "kSheet");
  pipe->SetCaption("Pipe");
  k->SetCaption("k");
  auto* tabs = new ui::TabControl(form.get(), "PRODTabControl");
  tabs->SetBounds(0, 200, 300, 100);
  tabs->SetTabs({"one", "two", "three"});
  auto* scroll = new ui::ScrollBox(form.get(), "Scroll");
  scroll->SetBounds(300, 0, 100, 100);
  scroll->SetVertRange(400);
  // The handlers are in place before ShowForm, so a change fired merely by showing the form would
  // be counted as well.
  int pageChanges = 0, tabChanges = 0;
  pages->OnChange = [&](ui::Control*) { ++pageChanges; };
  tabs->OnChange = [&](ui::Control*) { ++tabChanges; };
  ShowForm();

  pages->SetActivePageIndex(1);
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_TRUE(W(k)->isVisible());
  EXPECT_FALSE(W(pipe)->isVisible());
  tabs->SetTabIndex(2);
  EXPECT_EQ(tabs->TabIndex(), 2);
  scroll->SetVertPosition(50);
  EXPECT_EQ(scroll->VertPosition(), 50);
  EXPECT_EQ(pageChanges, 0);
  EXPECT_EQ(tabChanges, 0);
  EXPECT_GT(pipe->Width(), 250) << "a sheet fills the page area";

  // The click goes to the inner tab bar, because tabRect() gives its rectangle in that bar's own
  // coordinates.
  auto* pageBar = W(pages)->findChild<QTabBar*>();
  QTest::mouseClick(pageBar, Qt::LeftButton, {}, pageBar->tabRect(0).center());
  EXPECT_EQ(pages->ActivePageIndex(), 0);
  EXPECT_EQ(pageChanges, 1) << "the user's choice";
  auto* tabBar = W(tabs)->findChild<QTabBar*>();
  QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(0).center());
  EXPECT_EQ(tabs->TabIndex(), 0);
  EXPECT_EQ(tabChanges, 1);

  // Hiding a sheet hides its tab but keeps its place: it is still page 1 and still counted, so
  // page indexes stay valid.
  k->Hide();
  EXPECT_FALSE(pageBar->isTabVisible(1));
  EXPECT_EQ(pages->Page(1), k);
  EXPECT_EQ(pages->PageCount(), 2);
}

// A click on a tab gives its bar the focus, away from the button that had it; the arrow keys
// then move from tab to tab, each move the user's choice, on the page control and the tab
// control alike.
TEST_F(FormTest, ClickedTabsFollowTheArrowKeys) {
  auto* button = new ui::BitBtn(form.get(), "MenuBitBtn");
  button->SetBounds(310, 10, 80, 25);
  auto* pages = new ui::PageControl(form.get(), "ParamPageControl");
  pages->SetBounds(0, 0, 300, 150);
  for (const char* name : {"PipeSheet", "kSheet", "RHSheet"}) (new ui::TabSheet(pages, name))->SetCaption(name);
  auto* tabs = new ui::TabControl(form.get(), "PRODTabControl");
  tabs->SetBounds(0, 150, 300, 100);
  tabs->SetTabs({"one", "two", "three"});
  int pageChanges = 0, tabChanges = 0, clicks = 0;
  pages->OnChange = [&](ui::Control*) { ++pageChanges; };
  tabs->OnChange = [&](ui::Control*) { ++tabChanges; };
  button->OnClick = [&](ui::Control*) { ++clicks; };
  ShowForm();
  const struct {
    ui::Control* control;
    std::function<int()> index;
    // The counter is held by reference, so each case reads the count as it stands after the clicks
    // and keys, not the 0 it had when the table was built.
    int& changes;
  } cases[] = {{pages, [&] { return pages->ActivePageIndex(); }, pageChanges},
               {tabs, [&] { return tabs->TabIndex(); }, tabChanges}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->Name());
    // Focus goes back to the button in each round, so finding it on the bar afterwards proves that
    // the click moved it.
    button->SetFocus();
    Pump();
    auto* bar = W(c.control)->findChild<QTabBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    Pump();
    EXPECT_EQ(c.index(), 1);
    EXPECT_EQ(QApplication::focusWidget(), bar) << "the clicked tabs have the focus";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(c.index(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(c.index(), 0);
    // Click to 1, right to 2, left to 1, left to 0: four changes, each reported once.
    EXPECT_EQ(c.changes, 4) << "the click and each move";
  }
  EXPECT_EQ(clicks, 0);
}

}  // namespace
