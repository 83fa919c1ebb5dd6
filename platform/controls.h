#pragma once
// The controls of our form library. Every control carries its name and belongs to a form,
// which can find it by that name. Values set by the program never fire Qt's own signals;
// events fire where the form library fires them (see each setter).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/types.h"

namespace ui {

class Form;
class ControlImpl;

// Font of a control (as opposed to a canvas font).
struct TFontSpec {
  std::string name = "MS Sans Serif";
  int size = 8;          // points; used when height == 0
  int height = 0;        // pixels; wins when not 0
  TColor color = clBlack;
  TFontStyles style = 0;
};

// A control font given by its height in pixels, as the screens' layouts give it.
inline TFontSpec PixelFont(const char* Name, int Pixels, TColor Colour, TFontStyles Style = 0) {
  TFontSpec f;
  f.name = Name;
  f.height = Pixels;
  f.color = Colour;
  f.style = Style;
  return f;
}

// A control that takes a number: an edit, an editable list, or a column of a grid's cells.
// The form library puts every character typed, pasted or dropped into it through Keys before
// the control's own OnKeyPress sees it, and shows its text red while Refusal gives a reason.
struct TNumberRule {
  // The key filter: 0 refuses the character, another one enters that one instead.
  std::function<void(char32_t& Key)> Keys;
  // Why Text is refused, as one line naming the field and the rule it breaks; empty when it is
  // taken. Fits: the whole text shows in the field, or is no wider than a RoomFor text. Col,
  // Row: the cell of a grid (else 0). A text that holds no entry (HoldsNoEntry) is never
  // refused: a line given for it names the field as still to be typed (TFieldRefusal).
  std::function<std::string(const std::string& Text, bool Fits, int Col, int Row)> Refusal;
  // Texts the program writes into the field however narrow it is: a text no wider than the
  // widest of them counts as fitting (an edit or an editable list; not a grid's cells).
  std::vector<std::string> RoomFor{};
  // Whether Refusal can change its verdict while the text stays (limits that follow a
  // setting): only such fields are read again by RecheckNumberFields.
  bool FollowsSettings = true;
  // Whether Refusal takes an empty text whatever the settings: RecheckNumberFields passes an
  // empty cell by.
  bool TakesEmpty = false;
  // A grid column's rule that reads other cells of the row: a change of any cell of the row
  // looks at this one again.
  bool ReadsRow = false;
};

// Where a number field refuses its text, and why.
struct TFieldRefusal {
  Control* Field = nullptr;
  int Col = 0, Row = 0;  // the cell, in a grid
  std::string Line;
  // The field holds no entry yet: it is still to be typed, not refused. Line names it, as OK
  // and the calculations that need it do, but its text and its form's refusal line keep
  // their ordinary colour: nothing is red that the user has not typed.
  bool ToBeTyped = false;
  explicit operator bool() const { return !Line.empty(); }
};
// Whether a number field's text holds no entry: empty, or blanks only.
bool HoldsNoEntry(const std::string& Text);

// How a control lays out a one-line text in its font: the advance, and the rows its ink takes
// below the top of the text's line (InkTop of the first, InkBottom one past the last; both 0
// for an empty text).
struct TTextExtent {
  int Advance = 0, InkTop = 0, InkBottom = 0;
};

class Control {
 public:
  // parent: the form or container control it lies on (it owns the control).
  Control(Control* parent, const std::string& name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Control* Parent() const { return parent_; }
  Form* OwnerForm() const;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;

  // Aligned controls take their space in creation order inside the parent's client area.
  void SetAlign(TAlign align);
  TAlign Align() const;
  // Room an aligned control leaves free on each side of it, inside the area it is aligned in.
  void SetAlignMargins(int left, int top, int right, int bottom);

  // The control's own flag, not whether it is on screen.
  bool Visible() const;
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const;
  void SetEnabled(bool v);

  // Caption of labels, panels, buttons, radio buttons, tab sheets and forms;
  // for edits and lists it is their text.
  virtual std::string Caption() const;
  virtual void SetCaption(const std::string& text);
  std::string Hint() const;
  void SetHint(const std::string& text);
  void SetShowHint(bool v);

  const TFontSpec& Font() const;
  TTextExtent TextExtent(const std::string& text) const;
  void SetFont(const TFontSpec& font);
  void SetFontName(const std::string& name);  // empty: unchanged
  void SetFontSize(int points);
  void SetFontHeight(int pixels);
  void SetFontColor(TColor color);
  void SetFontStyle(TFontStyles style);
  void SetFontCharset(int charset);  // accepted and ignored

  TColor Color() const;
  void SetColor(TColor color);
  void SetCursor(TCursor cursor);

  void BringToFront();
  void SetFocus();
  void Repaint();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  ControlImpl& Impl() const { return *impl_; }

 protected:
  // Takes the kind's impl without attaching it: the constructor that made the impl calls
  // Attach first thing in its body, once the object its behaviour reaches exists.
  Control(Control* parent, const std::string& name, std::unique_ptr<ControlImpl> impl);
  // Joins the control to its parent and form and connects the impl's behaviour to it.
  void Attach();
  std::unique_ptr<ControlImpl> impl_;

 private:
  std::string name_;
  Control* parent_;
};

class Panel : public Control {
 public:
  enum class TBevelCut { None, Lowered, Raised };
  Panel(Control* parent, const std::string& name);
  void SetBevelWidth(int w);
  void SetBevelOuter(bool raised);  // false: no outer bevel
  void SetBevelOuter(TBevelCut cut);
  void SetAlignment(TAlignment a);  // of its caption
};

class Bevel : public Control {
 public:
  Bevel(Control* parent, const std::string& name);
};

// An image control: shows a loaded picture, or its own persistent bitmap when its canvas is used.
// What an image's bitmap shows and the canvas's pen and brush, kept to be put back later: a
// part of a picture that many pictures begin with is drawn once and copied from there.
class ImageLayer {
 public:
  ImageLayer();
  ~ImageLayer();
  ImageLayer(const ImageLayer&);
  ImageLayer& operator=(const ImageLayer&);
  bool Empty() const;
  struct Data;

 private:
  friend class Image;
  std::shared_ptr<const Data> data_;
};

class Image : public Control {
 public:
  Image(Control* parent, const std::string& name);
  // The bitmap canvas, at the control's size; created on first use (white), resized with the
  // control, keeping what was drawn. Drawing on it replaces a loaded picture by its bitmap.
  ui::Canvas& Canvas();
  ui::Picture& Picture();                       // the loaded picture
  void LoadPicture(const std::string& fileName);  // raises EPictureError
  void SetPicture(const ui::Picture& p);
  // A bitmap of the control's size all in one colour, with the canvas's brush and pen in that
  // colour (solid, pen width 1), as a rectangle over the whole bitmap leaves them. Its memory
  // is taken only when it is first drawn on or read: an image that is never used costs none.
  void SetBlank(TColor Colour);
  void SetStretch(bool v);
  void SetTransparent(bool v);  // by the bottom-left pixel's colour
  bool Transparent() const;
  int BitmapWidth();
  int BitmapHeight();
  // What the control shows: the whole as a PNG file, or the colour of one pixel.
  void SaveToPng(const std::string& fileName);
  TColor PixelAt(int x, int y);
  // The bitmap as drawn so far with the canvas's pen, brush and pen position.
  ImageLayer SaveLayer();
  // The layer's pixels copied into the bitmap (which stays the same buffer) and its pen, brush
  // and pen position set on the canvas; the font stays as it is. False, with nothing
  // changed, when the layer is empty or of another size than the bitmap.
  bool RestoreLayer(const ImageLayer& Layer);
};

class Label : public Control {
 public:
  Label(Control* parent, const std::string& name);
  void SetAutoSize(bool v);
  void SetAlignment(TAlignment a);
  // At the top of the box (as created) or in the middle of its height.
  void SetLayout(TTextLayout l);
  TTextLayout Layout() const;
  void SetTransparent(bool v);
  void SetWordWrap(bool v);
  bool WordWrap() const;
};

class StaticText : public Label {
 public:
  enum class TBorderStyle { None, Single, Sunken };
  StaticText(Control* parent, const std::string& name);
  // A one-pixel frame inside the control's bounds; an autosized text grows by it.
  void SetBorderStyle(TBorderStyle b);
};

class Edit : public Control {
 public:
  Edit(Control* parent, const std::string& name);
  std::string Text() const;
  // Fires OnChange only when the text really changes; the key filter does not see it. A text
  // longer than the edit takes (MaxLength, 32767 characters unless set) is refused, as typing
  // it is: the edit keeps its text.
  void SetText(const std::string& text);
  std::string Caption() const override { return Text(); }
  void SetCaption(const std::string& text) override { SetText(text); }
  void SetReadOnly(bool v);
  void SetMaxLength(int n);
  void SetAlignment(TAlignment a);

  TNotifyEvent OnChange;        // program changes and every user change
  TKeyPressEvent OnKeyPress;    // typed characters, Backspace and Enter included
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
};

class Memo : public Control {
 public:
  Memo(Control* parent, const std::string& name);
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  std::string Text() const;
  void SetText(const std::string& text);
  void SetReadOnly(bool v);
  // With fitting on, a text whose lines would not all show whole (one line each, no scrolling)
  // in the memo's font is shown in a smaller size of the same face, down to 11 pixels.
  void SetFitLines(bool v);
  TNotifyEvent OnChange;
};

class ComboBox : public Control {
 public:
  enum class TStyle { DropDown, DropDownList, Simple };  // editable, pick-only, simple
  ComboBox(Control* parent, const std::string& name);
  void SetStyle(TStyle s);  // changeable at run time
  TStyle Style() const;

  // Program-side changes fire nothing and leave no selection (ItemIndex -1).
  void ClearItems();  // an editable list also loses its typed text
  void AddItem(const std::string& text);
  void AddItem(const std::string& text, int data);  // a number kept with the item (0: none)
  int ItemData(int index) const;
  void SetItems(const std::vector<std::string>& items);
  // ClearItems, AddItem for each item, then SetItemIndex(index), read by the number rule once.
  void SetItems(const std::vector<std::pair<std::string, int>>& items, int index);
  std::vector<std::string> Items() const;
  int ItemCount() const;
  std::string Item(int index) const;
  void SetItem(int index, const std::string& text);
  // Whether the list holds exactly these items (texts and numbers), in this order.
  bool HoldsItems(const std::vector<std::pair<std::string, int>>& items) const;

  int ItemIndex() const;
  void SetItemIndex(int index);  // out of range: -1; fires nothing
  std::string Text() const;      // the chosen item's text, or what is typed
  // Fires nothing; an editable list refuses a text longer than its edit part takes, as an
  // edit does.
  void SetText(const std::string& text);
  std::string Caption() const override { return Text(); }
  void SetCaption(const std::string& text) override { SetText(text); }
  void SetDropDownCount(int n);

  TNotifyEvent OnChange;      // the user's choice, or typing in the edit part
  TKeyPressEvent OnKeyPress;  // typed characters in the edit part
};

class StringGrid : public Control {
 public:
  StringGrid(Control* parent, const std::string& name);
  void SetColCount(int n);
  int ColCount() const;
  void SetRowCount(int n);
  int RowCount() const;
  void SetFixedCols(int n);  // 0 or 1
  void SetFixedRows(int n);  // 0 or 1
  int FixedCols() const;
  int FixedRows() const;
  // Cells are readable while a cell is still being edited (the typed text is stored at once).
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  void SetColWidth(int col, int width);
  int ColWidth(int col) const;
  void SetDefaultColWidth(int w);
  void SetDefaultRowHeight(int h);
  void SetEditing(bool v);     // cells editable by the user
  void SetRowMoving(bool v);   // rows moved by dragging the fixed column
  void MoveRow(int from, int to);  // fires OnRowMoved
  int Row() const;
  int Col() const;
  void SetRowCol(int col, int row);  // fires nothing
  // Whether a text shows whole in a cell of the column, as a number rule's Fits says.
  bool FitsCell(int col, const std::string& text) const;

  TKeyPressEvent OnKeyPress;  // also from the in-place editor
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  std::function<void(Control* Sender, int FromIndex, int ToIndex)> OnRowMoved;
  std::function<void(Control* Sender, int Col, int Row, bool& CanSelect)> OnSelectCell;
};

class TabSheet;
class PageControl : public Control {
 public:
  PageControl(Control* parent, const std::string& name);
  int PageCount() const;
  TabSheet* Page(int index) const;
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);  // fires nothing
  TNotifyEvent OnChange;               // the user's choice of tab
  void AddPageInternal(TabSheet* sheet);
};

class TabSheet : public Control {
 public:
  TabSheet(PageControl* owner, const std::string& name);
  std::string Caption() const override;
  void SetCaption(const std::string& text) override;
  void SetVisible(bool v) override;  // hides the tab too
};

class TabControl : public Control {
 public:
  TabControl(Control* parent, const std::string& name);
  void SetTabs(const std::vector<std::string>& tabs);  // fires nothing
  std::vector<std::string> Tabs() const;
  int TabIndex() const;
  void SetTabIndex(int index);  // fires nothing
  TNotifyEvent OnChange;        // the user's choice
};

class ScrollBox : public Control {
 public:
  ScrollBox(Control* parent, const std::string& name);
  void SetVertRange(int range);
  void SetHorzRange(int range);
  int VertPosition() const;
  int HorzPosition() const;
  void SetVertPosition(int pos);  // fires nothing
  void SetHorzPosition(int pos);
};

class SpeedButton : public Control {
 public:
  SpeedButton(Control* parent, const std::string& name);
  // Buttons of one group (same parent and group index, not 0): at most one down;
  // with AllowAllUp, clicking the down one raises it. OnClick fires after the state changed.
  void SetGroupIndex(int g);
  int GroupIndex() const;
  void SetAllowAllUp(bool v);
  bool Down() const;
  void SetDown(bool v);  // fires nothing; raises the others of the group
  void SetGlyph(const ui::Picture& p);
  void SetFlat(bool v);
  void Click();  // as a user click
};

class BitBtn : public Control {
 public:
  enum class TKind { Custom, OK, Cancel, Close };
  BitBtn(Control* parent, const std::string& name);
  // OK and Cancel set the form's modal result just before OnClick (the handler may set it back
  // to None to keep the dialog open); the modal show ends after the handler. Close closes the
  // form after OnClick. Escape on the form presses its Cancel button.
  void SetKind(TKind k);
  void SetGlyph(const ui::Picture& p);
  void SetModalResult(TModalResult r);
  void Click();
};

class RadioButton : public Control {
 public:
  RadioButton(Control* parent, const std::string& name);
  bool Checked() const;
  // Checking fires OnClick once and silently unchecks the radio buttons of the same parent;
  // unchecking fires nothing.
  void SetChecked(bool v);
};

class TrackBar : public Control {
 public:
  TrackBar(Control* parent, const std::string& name);
  void SetRange(int min, int max);
  int Min() const;
  int Max() const;
  int Position() const;
  void SetPosition(int pos);  // clamped; OnChange only when it changes
  void SetVertical(bool v);
  // Where the ticks stand, one at every position: below (right of) the bar, above (left of) it,
  // or on both sides.
  enum class TTickMarks { BottomRight, TopLeft, Both };
  void SetTickMarks(TTickMarks t);
  TNotifyEvent OnChange;
};

class Shape : public Control {
 public:
  enum class TShapeType { Rectangle, Circle, Ellipse, RoundRect };
  Shape(Control* parent, const std::string& name);
  void SetShapeType(TShapeType t);
  void SetBrushColor(TColor c);
  void SetPenColor(TColor c);
  void SetPenWidth(int w);  // the outline stays inside the control
};

// Not visual: fires OnTimer every Interval ms while enabled. Enabling restarts the interval.
// Created enabled with 1000 ms, as the form library's timer; the form deletes it with itself.
class Timer {
 public:
  Timer(Form* owner, const std::string& name);
  ~Timer();
  const std::string& Name() const { return name_; }
  void SetEnabled(bool v);
  bool Enabled() const;
  void SetInterval(int ms);
  int Interval() const;
  std::function<void(Timer* Sender)> OnTimer;
  class TimerImpl;
  TimerImpl& Impl() { return *impl_; }

 private:
  std::string name_;
  std::unique_ptr<TimerImpl> impl_;
};

// ------------------------------------------------------------------------------------------
// Number fields.

// Makes an edit or an editable list a number field; false for a control of another kind.
bool SetNumberRule(Control& C, TNumberRule Rule);
// Makes the cells of column Col of a grid number fields.
void SetNumberRule(StringGrid& G, int Col, TNumberRule Rule);
bool IsNumberField(const Control& C);
// The refusal of a number field's text, read now, its look following it (a grid: its first
// refused cell, row by row); none for a control that takes no number.
TFieldRefusal FieldRefusal(const Control& C);
// The refusal of one cell of a grid, read now; none where its column takes no number.
TFieldRefusal CellRefusal(const StringGrid& G, int Col, int Row);
// Every number field of every form whose rule follows the settings looked at again, after a
// change that moves their limits (the unit system).
void RecheckNumberFields();
// Whether the user can reach the control: it and every control it lies on are visible (a tab
// page not in front counts as reachable) and none lies outside the one it lies on.
bool Reachable(const Control& C);
// Brings a refused field into view: its tab pages in front, its scroll box scrolled to it, the
// cell chosen and the focus on it.
void FocusField(const TFieldRefusal& R);

}  // namespace ui
