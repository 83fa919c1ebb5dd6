// Edits, memos and combo boxes: change events, the key filter, font names.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "forms_support.h"
#include "tests/support/input.h"

namespace {

using ui::ComboBox;
using ui::Edit;

// The edit exists and its change handler is attached before the form is shown, so changes counts
// from the very start of the test. A test that wants to count one step on its own has to set the
// counter back itself.
class TextTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    edit = new Edit(form.get(), "NumEdit");
    edit->OnChange = [this](ui::Control*) { ++changes; };
    ShowForm();
  }
  Edit* edit = nullptr;
  int changes = 0;
};

// The counter goes 1 for the first 12, stays 1 for the same text again, and becomes 2 when the
// field is emptied. Three typed characters bring it to 5 and the Backspace to 6.
TEST_F(TextTest, EditChangeFiresOnlyWhenTheTextReallyChanges) {
  edit->SetText("12");
  EXPECT_EQ(changes, 1);
  edit->SetText("12");
  EXPECT_EQ(changes, 1) << "same text set again";
  edit->SetText("");
  EXPECT_EQ(changes, 2);
  // Typing fires at every change.
  QTest::keyClicks(W(edit), "345");
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(edit->Text(), "345");
  QTest::keyClick(W(edit), Qt::Key_Backspace);
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(edit->Text(), "34");
}

// A text longer than the field takes is refused, as typing it is: the field keeps its text
// whole instead of the new one's start, which a save would then write in the value's place.
TEST_F(TextTest, TextLongerThanTheFieldTakesIsRefused) {
  edit->SetText("12");
  // One character over the limit of 32767. The refusal is silent as well: the count stays at the 1
  // that setting 12 gave.
  edit->SetText(std::string(32768, '7'));
  EXPECT_EQ(edit->Text(), "12");
  EXPECT_EQ(changes, 1);
  edit->SetText(std::string(32767, '7'));
  EXPECT_EQ(edit->Text().size(), 32767u) << "as long as the field takes";
  edit->SetMaxLength(4);
  edit->SetText("1234");
  edit->SetText("12345");
  EXPECT_EQ(edit->Text(), "1234") << "a field of 4 characters";
  // The limit holds for the field of a combo box too. The style is set to one with a field that
  // takes free text, since THB is no item of this empty list.
  auto* list = new ComboBox(form.get(), "EconUnComboBox");
  list->SetStyle(ComboBox::TStyle::DropDown);
  list->SetText("THB");
  list->SetText(std::string(40000, 'x'));
  EXPECT_EQ(list->Text(), "THB");
}

TEST_F(FormTest, MemoChangeFiresOnlyWhenTheTextReallyChanges) {
  auto* memo = new ui::Memo(form.get(), "haHelp");
  int changes = 0;
  memo->OnChange = [&](ui::Control*) { ++changes; };
  ShowForm();
  // Setting several lines is one change, not one for each line.
  memo->SetLines({"first", "second"});
  EXPECT_EQ(changes, 1);
  // The comparison is made on the whole text, so two lines and one string with a line break
  // between them count as equal. An empty text gives an empty list of lines, not a list with one
  // blank line.
  memo->SetText("first\nsecond");
  EXPECT_EQ(changes, 1) << "the same text, set as one string";
  EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"first", "second"}));
  memo->SetText("");
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(memo->Lines().empty());
}

TEST_F(TextTest, KeyFilterSeesTypedCharactersAndMaySwallowThem) {
  std::u32string seen;
  edit->OnKeyPress = [&](ui::Control*, char32_t& key) {
    seen += key;
    // Backspace reaches the filter as character 8 and has to be let through, or the 2 would stay
    // in the field. Return arrives as 13; this filter swallows it, yet it is recorded in seen,
    // because the character is added before the check.
    const bool numeric = key == 8 || key == '-' || key == '.' || (key >= '0' && key <= '9');
    if (!numeric) key = 0;
  };
  QTest::keyClicks(W(edit), "1x2");
  EXPECT_EQ(edit->Text(), "12");
  QTest::keyClick(W(edit), Qt::Key_Backspace);
  QTest::keyClick(W(edit), Qt::Key_Return);
  EXPECT_EQ(edit->Text(), "1");
  // Keys without a character never reach the filter.
  QTest::keyClick(W(edit), Qt::Key_Left);
  // Left has put the cursor before the remaining 1, so Delete has a character to remove. Neither
  // key adds to seen, which stays at five entries: 1, x, 2, 8 and 13.
  QTest::keyClick(W(edit), Qt::Key_Delete);
  EXPECT_EQ(edit->Text(), "");
  EXPECT_EQ(seen, std::u32string(U"1x2") + char32_t(8) + char32_t(13));
  // Text set by the program is not filtered.
  edit->SetText("abc");
  EXPECT_EQ(edit->Text(), "abc");
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(TextTest, KeyFilterCanReplaceTheTypedCharacter) {
  edit->OnKeyPress = [](ui::Control*, char32_t& key) {
    // The key is passed by reference, so what the handler writes there is what gets inserted. A
    // replaced character is still one change: the text goes 1, then 1. and then 1.5, which makes
    // three.
    if (key == ',') key = '.';
  };
  QTest::keyClicks(W(edit), "1,5");
  EXPECT_EQ(edit->Text(), "1.5");
  EXPECT_EQ(changes, 3);
}

// A number filter that takes a comma for the point.
void NumberKeys(ui::Control*, char32_t& key) {
  // The comma has to become a point before the range check, which would otherwise swallow it.
  // Character 8 is not among those let through, so Backspace does nothing in a field with this
  // filter.
  if (key == ',') key = '.';
  if (key != '.' && key != '-' && (key < '0' || key > '9')) key = 0;
}

// A paste reaches the text only through the key filter, character by character, with line
// breaks and tabs as blanks; the filter sees nothing of a text the program sets.
TEST_F(TextTest, PasteGoesThroughTheKeyFilter) {
  std::u32string seen;
  // The character is recorded before NumberKeys changes it, so seen holds the raw input, such as
  // 80,5, while the field ends up with 80.5.
  edit->OnKeyPress = [&](ui::Control* s, char32_t& key) {
    seen += key;
    NumberKeys(s, key);
  };
  // In the last row the carriage return and line feed together become one blank, the tab another,
  // and the control character 1 is dropped before the filter. The filter therefore sees 1 2 3 with
  // two blanks and swallows those, which leaves 123.
  const struct {
    const char* pasted;
    const char* text;
    const char32_t* seen;
  } cases[] = {
      {"12abc", "12", U"12abc"},
      {"12\n[x]", "12", U"12 [x]"},
      {"80,5", "80.5", U"80,5"},
      {"1\r\n2\t3\x01", "123", U"1 2 3"},
  };
  for (const auto& c : cases) {
    // Emptying the field after an earlier case is itself a change, so the counter is set back
    // after it and not before.
    edit->SetText("");
    seen.clear();
    changes = 0;
    testsupport::Paste(*edit, c.pasted);
    EXPECT_EQ(edit->Text(), c.text) << c.pasted;
    EXPECT_EQ(seen, c.seen) << c.pasted;
    // A paste counts as one change however many characters it brings, unlike typing, which counts
    // each one.
    EXPECT_EQ(changes, 1) << c.pasted;
  }
  // Pasted between typed characters, with the cursor after the paste.
  edit->SetText("");
  QTest::keyClicks(W(edit), "19");
  QTest::keyClick(W(edit), Qt::Key_Left);
  // The cursor stands between 1 and 9. The x is swallowed and the comma becomes a point, which
  // gives 12.9 with the cursor after the point, so the typed 5 lands before the 9.
  testsupport::PasteInto(W(edit), "x2,");
  QTest::keyClicks(W(edit), "5");
  EXPECT_EQ(edit->Text(), "12.59");
  seen.clear();
  edit->SetText("4,5x");
  EXPECT_EQ(edit->Text(), "4,5x");
  EXPECT_TRUE(seen.empty());
}

// No one-line text takes a line break or another control character from the user.
TEST_F(FormTest, NoLineEditTakesALineBreak) {
  auto* plain = new Edit(form.get(), "RemEdit");
  auto* list = new ComboBox(form.get(), "EconUnComboBox");
  list->SetBounds(0, 40, 100, 22);
  auto* grid = new ui::StringGrid(form.get(), "IPSStringGrid");
  grid->SetBounds(0, 80, 300, 120);
  grid->SetEditing(true);
  ShowForm();
  // The carriage return and line feed become a single blank, the lone line feed becomes another,
  // and the delete character 127 at the end vanishes. No filter is attached here, so this cleaning
  // belongs to the controls themselves.
  const std::string pasted = "my remark\r\nIPS : Insulation cost\n999\x7f";
  const std::string kept = "my remark IPS : Insulation cost 999";
  testsupport::Paste(*plain, pasted);
  EXPECT_EQ(plain->Text(), kept);
  testsupport::Paste(*list, pasted);
  EXPECT_EQ(list->Text(), kept);
  grid->SetRowCol(1, 1);
  W(grid)->setFocus();
  // Typing a letter on the selected cell opens the editor with that letter as its first text,
  // which is why the cell later reads a followed by the pasted text.
  QTest::keyClick(W(grid), Qt::Key_A);
  QWidget* editor = QApplication::focusWidget();
  // The paste goes to whatever has the focus, so the test stops here unless that is the line edit
  // inside the grid.
  ASSERT_EQ(editor, W(grid)->findChild<QLineEdit*>()) << "the in-place editor is open";
  testsupport::PasteInto(editor, pasted);
  EXPECT_EQ(grid->Cell(1, 1), "a" + kept);
}

TEST_F(FormTest, ListAndGridPastesGoThroughTheKeyFilter) {
  auto* list = new ComboBox(form.get(), "kComboBox");
  list->SetItems({"0.030", "0.035"});
  list->OnKeyPress = NumberKeys;
  auto* grid = new ui::StringGrid(form.get(), "kValStrGrd");
  grid->SetBounds(0, 40, 300, 120);
  grid->SetEditing(true);
  std::u32string seen;
  grid->OnKeyPress = [&](ui::Control* s, char32_t& key) {
    seen += key;
    NumberKeys(s, key);
  };
  ShowForm();
  // The comma becomes a point, and the line break arrives at the filter as a blank, which it
  // swallows; 0.04 is left.
  testsupport::Paste(*list, "0,04\n");
  EXPECT_EQ(list->Text(), "0.04");
  grid->SetRowCol(1, 1);
  W(grid)->setFocus();
  // The opening key passes the filter before it reaches the editor, so the cell starts with a
  // point. Of the paste the 5 stays, while the x and the blank made from the line break are
  // swallowed.
  QTest::keyClick(W(grid), ',');
  QWidget* editor = QApplication::focusWidget();
  ASSERT_EQ(editor, W(grid)->findChild<QLineEdit*>()) << "the in-place editor is open";
  testsupport::PasteInto(editor, "5x\n");
  EXPECT_EQ(grid->Cell(1, 1), ".5");
  EXPECT_EQ(seen, U",5x ") << "the opening key once, then each pasted character";
}

TEST_F(TextTest, KeyDownSeesVirtualKeysAndCanSwallowThem) {
  std::vector<int> downs;
  edit->OnKeyDown = [&](ui::Control*, int& key, ui::TShiftState) {
    downs.push_back(key);
    // Key codes name the key and not the character, so a typed q arrives as a capital Q. Setting
    // the code to 0 keeps the character out of the text as well, which leaves a alone in the
    // field.
    if (key == 'Q') key = 0;
  };
  QTest::keyClicks(W(edit), "aq");
  QTest::keyClick(W(edit), Qt::Key_Delete);
  EXPECT_EQ(edit->Text(), "a");
  EXPECT_EQ(downs, (std::vector<int>{'A', 'Q', ui::VK_DELETE}));
}

TEST_F(TextTest, EmptyFontNameLeavesTheFontUnchanged) {
  edit->SetFontName("Arial");
  edit->SetFontHeight(14);
  // An empty name is no request for a default font: name and height both stay as they were, and
  // the widget behind the control keeps its 14 pixels.
  edit->SetFontName("");
  EXPECT_EQ(edit->Font().name, "Arial");
  EXPECT_EQ(edit->Font().height, 14);
  EXPECT_EQ(W(edit)->font().pixelSize(), 14);
  edit->SetFontName("Times New Roman");
  EXPECT_EQ(edit->Font().name, "Times New Roman");
}

TEST_F(TextTest, ChildrenTakeTheParentFontUntilGivenTheirOwn) {
  auto* panel = new ui::Panel(form.get(), "P");
  auto* label = new ui::Label(panel, "L");
  panel->SetFontHeight(17);
  EXPECT_EQ(label->Font().height, 17);
  // Setting one property, here the colour, gives the label a whole font of its own. Its height is
  // fixed at the 17 it had taken from the panel, and the later 20 does not reach it.
  label->SetFontColor(ui::clRed);
  panel->SetFontHeight(20);
  EXPECT_EQ(label->Font().height, 17) << "a label with a font of its own keeps it";
}

// ---------------------------------------------------------------------------------------------

struct ComboCase {
  const char* name;
  ComboBox::TStyle style;
};

// Runs each test once for a box with a text field and once for a box that can only be picked from,
// so the expectations in these tests must hold for both styles.
class ComboTest : public FormTest, public ::testing::WithParamInterface<ComboCase> {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    combo = new ComboBox(form.get(), "Combo");
    combo->SetStyle(GetParam().style);
    combo->OnChange = [this](ui::Control*) { ++changes; };
    ShowForm();
  }
  QComboBox* Box() const { return static_cast<QComboBox*>(W(combo)); }
  ComboBox* combo = nullptr;
  int changes = 0;
};

// Unlike an edit, whose SetText fires the change event, a combo box stays silent for everything
// the program does to it. The counter is therefore checked once, at the very end.
TEST_P(ComboTest, ProgramChangesFireNothingAndLeaveNoSelection) {
  combo->SetItems({"15", "20", "25"});
  // A QComboBox left to itself makes the first item added to an empty box the current one, so the
  // control has to undo or prevent that. The same holds for the 40 added after the clearing.
  EXPECT_EQ(combo->ItemIndex(), -1) << "filling an empty list chooses nothing";
  EXPECT_EQ(combo->Text(), "");
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(combo->Text(), "20");
  combo->SetItemIndex(7);
  EXPECT_EQ(combo->ItemIndex(), -1) << "out of range";
  combo->SetItemIndex(2);
  combo->AddItem("32");
  EXPECT_EQ(combo->ItemIndex(), 2) << "adding keeps the choice";
  // The text is one of the items, since a box of the pick-only style cannot show any other.
  combo->SetText("15");
  EXPECT_EQ(combo->Text(), "15");
  combo->ClearItems();
  EXPECT_EQ(combo->ItemCount(), 0);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "") << "clearing empties the typed text too";
  combo->AddItem("40");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(changes, 0);
}

TEST_P(ComboTest, UserChoiceFiresTheChangeEvent) {
  combo->SetItems({"15", "20", "25"});
  // This choice is the program's and fires nothing, so the single change counted below comes from
  // the Down key, which moves from item 0 to item 1.
  combo->SetItemIndex(0);
  W(combo)->setFocus();
  QTest::keyClick(W(combo), Qt::Key_Down);
  EXPECT_EQ(combo->ItemIndex(), 1);
  EXPECT_EQ(changes, 1);
}

// The names become the last part of the test names, where GoogleTest accepts letters, digits and
// underscores but no blanks.
INSTANTIATE_TEST_SUITE_P(Styles, ComboTest,
                         ::testing::Values(ComboCase{"Editable", ComboBox::TStyle::DropDown},
                                           ComboCase{"PickOnly", ComboBox::TStyle::DropDownList}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormTest, EditableComboFiresOnTypingAndFiltersKeys) {
  auto* combo = new ComboBox(form.get(), "kComboBox");
  int changes = 0;
  combo->OnChange = [&](ui::Control*) { ++changes; };
  combo->OnKeyPress = [](ui::Control*, char32_t& key) {
    if (key == 'x') key = 0;
  };
  combo->SetItems({"0.030", "0.035"});
  ShowForm();
  QLineEdit* line = static_cast<QComboBox*>(W(combo))->lineEdit();
  ASSERT_NE(line, nullptr);
  // Five keys but four changes: the swallowed x never alters the text, so it fires nothing.
  QTest::keyClicks(line, "0x.04");
  EXPECT_EQ(combo->Text(), "0.04");
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(combo->ItemIndex(), -1) << "a typed text that is no item";
}

TEST_F(FormTest, ComboStyleChangesAtRunTimeKeepItemsAndChoice) {
  auto* combo = new ComboBox(form.get(), "C");
  int changes = 0;
  combo->OnChange = [&](ui::Control*) { ++changes; };
  combo->SetStyle(ComboBox::TStyle::DropDownList);
  combo->SetItems({"a", "b", "c"});
  combo->SetItemIndex(2);
  combo->SetStyle(ComboBox::TStyle::DropDown);
  EXPECT_EQ(combo->ItemCount(), 3);
  EXPECT_EQ(combo->ItemIndex(), 2);
  EXPECT_EQ(combo->Text(), "c");
  // Free text is possible in this style but matches no item, so going back to the pick-only style
  // has nothing to select: the index becomes -1 and the text empty. Before that, item c kept both
  // its index and its text through the change of style.
  combo->SetText("typed");
  EXPECT_EQ(combo->Text(), "typed");
  combo->SetStyle(ComboBox::TStyle::DropDownList);
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_EQ(combo->Text(), "");
  combo->SetStyle(ComboBox::TStyle::Simple);
  ASSERT_NE(static_cast<QComboBox*>(W(combo))->lineEdit(), nullptr);
  EXPECT_EQ(changes, 0);
}

// A simple box is its field alone: drawn as an edit with its text is (no button, no arrow),
// the chosen item's text in the field, and no list that a click or a key opens.
TEST_F(FormTest, SimpleBoxIsItsFieldAloneWithNoListToOpen) {
  // The edit is the model for the picture compared below, so it has the same size, colour and text
  // as the simple box. Only the position differs, which does not matter because each control is
  // grabbed by itself.
  auto* edit = new Edit(form.get(), "Edit");
  edit->SetBounds(10, 90, 200, 24);
  edit->SetColor(ui::clBtnFace);
  edit->SetText("By Manual Input");
  auto* simple = new ComboBox(form.get(), "Simple");
  auto* list = new ComboBox(form.get(), "List");
  for (ComboBox* c : {simple, list}) {
    c->SetStyle(c == simple ? ComboBox::TStyle::Simple : ComboBox::TStyle::DropDownList);
    c->SetItems({"By Manual Input", "ASTM C680"});
    c->SetItemIndex(0);
    c->SetColor(ui::clBtnFace);
  }
  simple->SetBounds(10, 10, 200, 24);
  list->SetBounds(10, 50, 200, 24);
  ShowForm();
  // The focus goes to the third control, so that neither of the two compared pictures shows a text
  // cursor or another sign of focus.
  W(list)->setFocus();
  Pump();
  testsupport::SavePng(testsupport::Grab(*form), "simple-box.png");
  EXPECT_TRUE(testsupport::Grab(*simple) == testsupport::Grab(*edit)) << "drawn as the edit is, pixel for pixel";
  EXPECT_EQ(simple->Text(), "By Manual Input");
  EXPECT_EQ(simple->ItemIndex(), 0);

  auto* box = static_cast<QComboBox*>(W(simple));
  // The click lands 8 pixels from the right edge at half height, where a drop-down button would
  // be. Alt with Down and F4 are the keys that open the list of an ordinary QComboBox.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 8, box->height() / 2));
  QTest::keyClick(box->lineEdit(), Qt::Key_Down, Qt::AltModifier);
  QTest::keyClick(box->lineEdit(), Qt::Key_F4);
  Pump();
  EXPECT_FALSE(box->view()->isVisible()) << "no list opens";
  auto* other = static_cast<QComboBox*>(W(list));
  // The same click on the pick-only box is the counter-check: it opens a list there, so the spot
  // is the right one and the earlier result means something.
  QTest::mouseClick(other, Qt::LeftButton, {}, QPoint(other->width() - 8, other->height() / 2));
  Pump();
  EXPECT_TRUE(other->view()->isVisible()) << "the list opens where the simple box does not";
  other->hidePopup();
}

// A list's popup is made when the list first opens: it then has the fonts, the rows (as many
// as the drop-down count) and the item painter that the popup of a box made with it from the
// start has; a change of font after that reaches it alike.
TEST_F(FormTest, ListPopupOpensAsQtsOwnBoxOpensIt) {
  auto* combo = new ComboBox(form.get(), "kComboBox");
  combo->SetStyle(ComboBox::TStyle::DropDownList);
  combo->SetBounds(10, 10, 120, 22);
  combo->SetFont(ui::PixelFont("Courier New", 19, ui::clBlue));
  combo->SetDropDownCount(4);
  for (int i = 0; i < 10; ++i) combo->AddItem("0.0" + std::to_string(30 + i));
  ShowForm();
  auto* box = static_cast<QComboBox*>(W(combo));

  // A plain box of the same kind, its popup made at its first change of font.
  QComboBox plain(W(form.get()));
  // Everything that shapes a popup is copied from the control's box, so a difference can only come
  // from the way the popup was made. This box has the form as its parent but lives on the stack;
  // it is gone before TearDown destroys the form.
  plain.setGeometry(box->geometry());
  plain.setStyleSheet(box->styleSheet());
  plain.setMaxVisibleItems(box->maxVisibleItems());
  plain.setFont(box->font());
  for (int i = 0; i < box->count(); ++i) plain.addItem(box->itemText(i));
  plain.show();
  Pump();

  // Opens both popups and compares fonts, size and painter. The assertion on visibility leaves
  // just this lambda, not the test, so a failure at the first opening does not stop the second
  // comparison.
  const auto samePopups = [&](const char* when) {
    box->showPopup();
    plain.showPopup();
    Pump();
    ASSERT_TRUE(box->view()->isVisible()) << when;
    EXPECT_EQ(box->view()->font(), plain.view()->font()) << when;
    EXPECT_EQ(box->view()->window()->font(), plain.view()->window()->font()) << when;
    EXPECT_EQ(box->view()->window()->size(), plain.view()->window()->size()) << when;
    // The two popups have separate painter objects, so their class names are compared and not the
    // pointers.
    EXPECT_STREQ(box->view()->itemDelegate()->metaObject()->className(),
                 plain.view()->itemDelegate()->metaObject()->className())
        << when;
    box->hidePopup();
    plain.hidePopup();
  };
  samePopups("at the first opening");
  // The control gets the new font first; the plain box then copies the result, so both start from
  // the same QFont.
  combo->SetFont(ui::PixelFont("Courier New", 13, ui::clBlue));
  plain.setFont(box->font());
  samePopups("after a change of font");
}

}  // namespace
