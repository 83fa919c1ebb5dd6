// Text controls: edit, memo, combo box.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QList>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QResizeEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <optional>
#include <sstream>

#include "platform/qt/control_impl.h"
#include "platform/qt/control_keys.h"

namespace ui {

// ------------------------------------------------------------------------------------------
namespace {

bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

TypedTextGuard::TypedTextGuard(QLineEdit* edit, Control* sender, const TKeyPressEvent* press)
    : QValidator(edit), sender_(sender), press_(press), before_(edit->text()) {}

QValidator::State TypedTextGuard::validate(QString& input, int& pos) const {
  if (programSet) {
    before_ = input;
    return Acceptable;
  }
  // The changed part: what lies between the text's unchanged start and end, taken on whole
  // characters (a surrogate pair is never split).
  const qsizetype n = input.size(), m = before_.size();
  qsizetype head = 0, tail = 0;
  while (head < n && head < m && input[head] == before_[head]) ++head;
  if (head > 0 && input[head - 1].isHighSurrogate()) --head;
  while (tail < n - head && tail < m - head && input[n - 1 - tail] == before_[m - 1 - tail]) ++tail;
  if (tail > 0 && input[n - tail].isLowSurrogate()) --tail;
  const qsizetype end = n - tail;

  // A typed key went through the filter on its way here.
  const bool typedKey = !typed.isEmpty() && input.mid(head, end - head) == typed;
  typed.clear();
  QString kept;
  const QList<uint> added = input.mid(head, end - head).toUcs4();
  for (qsizetype i = 0; i < added.size(); ++i) {
    char32_t c = added[i];
    if (c == U'\r' && i + 1 < added.size() && added[i + 1] == U'\n') ++i;
    if (c == U'\r' || c == U'\n' || c == U'\t') c = U' ';
    else if (IsControlCharacter(c)) continue;
    if (!typedKey && press_ && *press_) {
      char32_t key = c;
      Application::Guard([&] { (*press_)(sender_, key); });
      if (key == 0 || IsControlCharacter(key)) continue;
      c = key;
    }
    kept += QString::fromUcs4(&c, 1);
  }
  if (kept != input.mid(head, end - head)) {
    input = input.left(head) + kept + input.right(tail);
    if (pos >= end) pos += int(kept.size() - (end - head));
    else if (pos > head) pos = int(head + std::min<qsizetype>(pos - head, kept.size()));
  }
  before_ = input;
  return Acceptable;
}

TypedTextGuard* GuardTypedText(QLineEdit* edit, Control* sender, const TKeyPressEvent* press) {
  if (auto* g = dynamic_cast<TypedTextGuard*>(const_cast<QValidator*>(edit->validator()))) return g;
  auto* g = new TypedTextGuard(edit, sender, press);
  edit->setValidator(g);
  return g;
}

ProgramTextChange::ProgramTextChange(const QLineEdit* edit)
    : guard_(edit ? dynamic_cast<TypedTextGuard*>(const_cast<QValidator*>(edit->validator())) : nullptr) {
  if (!guard_) return;
  was_ = guard_->programSet;
  guard_->programSet = true;
}

ProgramTextChange::~ProgramTextChange() {
  if (guard_) guard_->programSet = was_;
}

namespace {

void SetBaseColor(QWidget* w, TColor c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, ToQColor(c));
  w->setPalette(pal);
}

// Text set from code: the widget's own change signal stays quiet, and the caller fires the
// control's change event only when this returns true, as the text did change.
template <class Widget>
bool ReplaceText(Widget& w, const std::string& text, QString (Widget::*Get)() const,
                 void (Widget::*Set)(const QString&)) {
  const QString t = ToQ(text);
  if ((w.*Get)() == t) return false;
  const QSignalBlocker block(&w);
  (w.*Set)(t);
  return true;
}

// ------------------------------------------------------------------------------------------
// The text colour of a one-line text: red while its number field refuses it.
void ApplyTextColour(QWidget* w, TColor fontColour, bool refused) {
  QPalette pal = w->palette();
  const QColor c = ToQColor(refused ? RefusedTextColour : fontColour);
  if (pal.color(QPalette::Text) == c) return;
  pal.setColor(QPalette::Text, c);
  w->setPalette(pal);
}

// The number rule of an edit or an editable list and the refusal its look shows. The key
// filter goes first, then the control's own.
struct NumberText {
  bool numeric = false;
  TNumberRule rule;
  std::string refused;
  bool toBeTyped = false;  // the line names an empty field: its text is not shown refused
  // The rule read for the text; true when the refusal shown changes.
  bool Evaluate(const QString& text, bool fits) {
    if (!numeric) return false;
    const std::string typed = FromQ(text);
    std::string line = RuleRefusal(rule, typed, fits, 0, 0);
    const bool empty = !line.empty() && HoldsNoEntry(typed);
    if (line == refused && empty == toBeTyped) return false;
    refused = std::move(line);
    toBeTyped = empty;
    return true;
  }
  bool ShowsRed() const { return !refused.empty() && !toBeTyped; }
  void Filter(Control* sender, char32_t& key, const TKeyPressEvent& own) const {
    if (numeric && rule.Keys) rule.Keys(key);
    if (key != 0 && own) own(sender, key);
  }
  TFieldRefusal Shown(Control* owner) const {
    if (refused.empty()) return {};
    return {owner, 0, 0, refused, toBeTyped};
  }
  void TakeRule(TNumberRule Rule) {
    rule = std::move(Rule);
    roomAdvance = -1;
  }
  // Whether the text shows whole in the edit, or is no wider than the widest of the texts the
  // program writes into it (the rule's RoomFor).
  bool Fits(const QLineEdit& Edit, const QString& text) {
    const QFontMetrics metrics(Edit.font());
    // A field is read again far more often than its text or font change.
    if (measuredAdvance < 0 || text != measuredText || !(measuredFont == Edit.font())) {
      measuredText = text;
      measuredFont = Edit.font();
      measuredAdvance = metrics.horizontalAdvance(text);
    }
    return measuredAdvance <= RoomForAdvance(Edit.font(), metrics) || measuredAdvance <= TextRoom(Edit);
  }

 private:
  QString measuredText;
  QFont measuredFont;
  int measuredAdvance = -1;
  // The edit's room for its text, kept while its size, frame, margins and style stay.
  int TextRoom(const QLineEdit& Edit) {
    if (!roomKnown || roomSize != Edit.size() || roomFrame != Edit.hasFrame() || roomMargins != Edit.textMargins() ||
        roomStyle != Edit.style()) {
      roomSize = Edit.size();
      roomFrame = Edit.hasFrame();
      roomMargins = Edit.textMargins();
      roomStyle = Edit.style();
      room = EditTextRoom(Edit);
      roomKnown = true;
    }
    return room;
  }
  QSize roomSize;
  bool roomFrame = false;
  QMargins roomMargins;
  const QStyle* roomStyle = nullptr;
  bool roomKnown = false;
  int room = 0;
  // The widest RoomFor text's advance, kept while the font stays; -1 without such texts.
  int RoomForAdvance(const QFont& font, const QFontMetrics& metrics) {
    if (rule.RoomFor.empty()) return -1;
    if (roomAdvance < 0 || !(roomFont == font)) {
      roomFont = font;
      roomAdvance = 0;
      for (const std::string& t : rule.RoomFor) roomAdvance = std::max(roomAdvance, metrics.horizontalAdvance(ToQ(t)));
    }
    return roomAdvance;
  }
  QFont roomFont;
  int roomAdvance = -1;
};

// An edit or an editable list: one text that a number rule reads.
class TextFieldImpl : public ControlImpl {
 public:
  using ControlImpl::ControlImpl;
  NumberText number;

  // The text the rule reads now, and whether it shows whole.
  virtual QString NumberTextNow() const = 0;
  virtual bool NumberTextFits(const QString& text) = 0;

  // The rule read for the text now; the colour and the form's refusal line follow it.
  void LookAgain() {
    if (!owner || !number.numeric) return;
    const QString text = NumberTextNow();
    const bool changed = number.Evaluate(text, NumberTextFits(text));
    ApplyTextColour(widget, EffectiveFont().color, number.ShowsRed());
    if (changed) NumberLookChanged(owner);
  }
  void Resized() override { LookAgain(); }
  bool TakeNumberRule(int Col, TNumberRule Rule) override {
    if (Col != 0) return false;
    number.numeric = true;
    number.TakeRule(std::move(Rule));
    LookAgain();
    return true;
  }
  bool HasNumberRule() const override { return number.numeric; }
  void Recheck() override {
    if (number.rule.FollowsSettings) LookAgain();
  }
  TFieldRefusal ReadRefusal() override {
    LookAgain();
    return number.Shown(owner);
  }
  TFieldRefusal ShownRefusal() const override { return number.Shown(owner); }
};

class EditImpl : public TextFieldImpl {
 public:
  explicit EditImpl(QWidget* parent) : TextFieldImpl(new QLineEdit(parent), StackLayer::Windowed) {
    consumeMouse = false;
    edit = static_cast<QLineEdit*>(widget);
    edit->setFrame(true);
  }
  QLineEdit* edit;
  bool bypass = false;
  // What a key or a paste types passes the number rule, then the edit's own filter.
  TKeyPressEvent typing = [this](Control* s, char32_t& k) { number.Filter(s, k, E().OnKeyPress); };

  Edit& E() const { return *static_cast<Edit*>(owner); }
  TColor DefaultColor() const override { return clWhite; }
  void ApplyColor() override { SetBaseColor(widget, EffectiveColor()); }
  void ApplyFont() override {
    ControlImpl::ApplyFont();
    LookAgain();
  }

  QString NumberTextNow() const override { return edit->text(); }
  bool NumberTextFits(const QString& text) override { return number.Fits(*edit, text); }

  void Attach(Control* o) override {
    ControlImpl::Attach(o);
    GuardTypedText(edit, o, &typing);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] {
      LookAgain();
      FireNotify(E().OnChange, owner);
    });
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == widget && owner) {
      if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && !bypass) {
        Edit& ed = E();
        char32_t retyped = 0;
        const bool swallowed =
            RunKeyHandlers({owner, &ed.OnKeyDown, &typing, &ed.OnKeyUp}, static_cast<QKeyEvent*>(e), retyped);
        NoteTypedKey(widget, static_cast<QKeyEvent*>(e), swallowed, retyped);
        if (retyped) Retype(widget, retyped, bypass);
        if (swallowed) return true;
      } else if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        // Focus moving between windows is no entering or leaving of the edit.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
          FireNotify(e->type() == QEvent::FocusIn ? E().OnEnter : E().OnExit, owner);
      }
    }
    return ControlImpl::eventFilter(watched, e);
  }
};

}  // namespace

Edit::Edit(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<EditImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 121, 21);
}

std::string Edit::Text() const { return FromQ(static_cast<EditImpl&>(*impl_).edit->text()); }

void Edit::SetText(const std::string& text) {
  auto& ei = static_cast<EditImpl&>(*impl_);
  QLineEdit& edit = *ei.edit;
  // The widget would keep the text's start only, and a save would then write that start in
  // place of the whole value: a text longer than the field takes is refused, as typing is.
  if (ToQ(text).size() > edit.maxLength()) return;
  bool changed;
  {
    const ProgramTextChange program(&edit);
    changed = ReplaceText(edit, text, &QLineEdit::text, &QLineEdit::setText);
  }
  if (!changed) return;
  ei.LookAgain();
  FireNotify(OnChange, this);
}

void Edit::SetReadOnly(bool v) { static_cast<EditImpl&>(*impl_).edit->setReadOnly(v); }
void Edit::SetMaxLength(int n) { static_cast<EditImpl&>(*impl_).edit->setMaxLength(n > 0 ? n : 32767); }
void Edit::SetAlignment(TAlignment a) {
  static_cast<EditImpl&>(*impl_).edit->setAlignment(ToQtAlignment(a) | Qt::AlignVCenter);
}

// ------------------------------------------------------------------------------------------
namespace {

class MemoImpl : public ControlImpl {
 public:
  explicit MemoImpl(QWidget* parent) : ControlImpl(new QPlainTextEdit(parent), StackLayer::Windowed) {
    consumeMouse = false;
    memo = static_cast<QPlainTextEdit*>(widget);
  }
  QPlainTextEdit* memo;
  bool fitLines = false;
  // A text set while the memo is not shown is laid out (and fitted) only when it shows or its
  // widget is reached: a unit switch rewrites five help memos, mostly on hidden screens.
  std::optional<QString> pending;
  TColor DefaultColor() const override { return clWhite; }
  void ApplyColor() override { SetBaseColor(widget, EffectiveColor()); }
  void Attach(Control* o) override {
    ControlImpl::Attach(o);
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo,
                     [this] { FireNotify(static_cast<Memo*>(owner)->OnChange, owner); });
  }
  void ApplyFont() override {
    ControlImpl::ApplyFont();
    Fit();
  }
  void Resized() override { Fit(); }
  void Realize() override { ShowPending(); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget && event->type() == QEvent::Show) ShowPending();
    return ControlImpl::eventFilter(watched, event);
  }

  QString PlainText() const { return pending ? *pending : memo->toPlainText(); }
  // False when the memo already holds the text.
  bool Replace(const QString& text) {
    if (PlainText() == text) return false;
    pending = text;
    if (widget->isVisible()) ShowPending();
    return true;
  }
  void ShowPending() {
    if (!pending) return;
    const QString text = std::move(*pending);
    pending.reset();
    {
      const QSignalBlocker block(memo);
      memo->setPlainText(text);
    }
    Fit();
  }

  // Whether every line of the text, in font F, stays one line and shows whole, laid out as the
  // text edit lays it out: lines of their leading-included height below the document margin,
  // as wide as the viewport less the margin on each side and a cursor's width; the edit scrolls
  // unless the last line ends a margin and a pixel above the viewport's bottom.
  bool ShowsEveryLine(const QFont& F) const {
    const int frame = memo->frameWidth();
    const qreal margin = memo->document()->documentMargin();
    const qreal width = widget->width() - 2 * frame - 2 * margin - memo->cursorWidth();
    const qreal visible = widget->height() - 2 * frame - 2 * margin - 1;
    qreal height = 0;
    for (const QString& text : memo->toPlainText().split(QLatin1Char('\n'))) {
      QTextLayout layout(text, F);
      layout.setTextOption(memo->document()->defaultTextOption());
      layout.beginLayout();
      int lines = 0;
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        height += line.height();
        ++lines;
      }
      layout.endLayout();
      if (lines > 1) return false;
    }
    return height <= visible;
  }

  // The largest size, not above the font's own and not below MinFitPixels, at which every line
  // shows; the font's own size again once it fits.
  static constexpr int MinFitPixels = 11;
  void Fit() {
    if (!fitLines || pending) return;
    QFont f = ControlQFont(EffectiveFont());
    for (int px = f.pixelSize(); px > MinFitPixels && !ShowsEveryLine(f); --px) f.setPixelSize(px - 1);
    if (widget->font() != f) widget->setFont(f);
  }
};

}  // namespace

Memo::Memo(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<MemoImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 185, 89);
}

std::vector<std::string> Memo::Lines() const {
  std::vector<std::string> lines;
  const std::string text = Text();
  if (text.empty()) return lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void Memo::SetLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  SetText(text);
}

std::string Memo::Text() const { return FromQ(static_cast<MemoImpl&>(*impl_).PlainText()); }

void Memo::SetText(const std::string& text) {
  if (!static_cast<MemoImpl&>(*impl_).Replace(ToQ(text))) return;
  FireNotify(OnChange, this);
}

void Memo::SetReadOnly(bool v) { static_cast<MemoImpl&>(*impl_).memo->setReadOnly(v); }

void Memo::SetFitLines(bool v) {
  auto& m = static_cast<MemoImpl&>(*impl_);
  m.fitLines = v;
  if (v) m.Fit();
  else m.ApplyFont();
}

// ------------------------------------------------------------------------------------------
namespace {

// Qt's combo box makes its popup list at its first change of font or style, to give the list
// its font and item painter; most lists are never opened, and each popup costs more than the
// rest of the list. Until the popup exists, those changes reach it when it first opens.
class LazyPopupComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    if (simple_) return;
    for (QEvent::Type t : {QEvent::StyleChange, QEvent::FontChange})
      if (pending_.contains(t)) {
        QEvent change(t);
        QComboBox::changeEvent(&change);
      }
    pending_.clear();
    QComboBox::showPopup();
  }
  // A simple box is its edit alone, framed as an edit is: its list would stand below it, in
  // room the box is not given, and there is no button to open it.
  void SetSimple(bool Simple) {
    if (!Simple && simple_ && lineEdit()) lineEdit()->setPalette(QPalette());
    simple_ = Simple;
    PlaceSimpleEdit();
    update();
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!simple_) return QComboBox::paintEvent(e);
    QPainter p(this);
    const QStyleOptionFrame frame = EditFrame();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, this);
  }
  void resizeEvent(QResizeEvent* e) override {
    QComboBox::resizeEvent(e);
    PlaceSimpleEdit();
  }
  void showEvent(QShowEvent* e) override {
    QComboBox::showEvent(e);
    PlaceSimpleEdit();
  }
  // The box places its edit beside the button on some changes of its own: a simple box's
  // fills the field.
  void PlaceSimpleEdit() {
    if (!simple_ || !lineEdit()) return;
    const int fw = EditFrame().lineWidth;
    lineEdit()->setGeometry(rect().adjusted(fw, fw, -fw, -fw));
    // The edit draws its text on the box's field, whose frame's shading it would cover.
    QPalette clear = lineEdit()->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    lineEdit()->setPalette(clear);
  }
  // The frame an edit of the box's size has.
  QStyleOptionFrame EditFrame() const {
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    return frame;
  }
  void changeEvent(QEvent* e) override {
    const QEvent::Type t = e->type();
    if ((t == QEvent::StyleChange || t == QEvent::FontChange) && !PopupMade()) {
      if (!pending_.contains(t)) pending_.append(t);
      QWidget::changeEvent(e);
      // The edit part is placed by the style, as the box places it on a style change.
      if (t == QEvent::StyleChange && lineEdit()) {
        QResizeEvent same(size(), size());
        QComboBox::resizeEvent(&same);
        PlaceSimpleEdit();
      }
      return;
    }
    QComboBox::changeEvent(e);
    PlaceSimpleEdit();
  }

 private:
  // The popup is the list's one child frame.
  bool PopupMade() const { return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr; }
  QList<QEvent::Type> pending_;
  bool simple_ = false;
};

class ComboImpl : public TextFieldImpl {
 public:
  explicit ComboImpl(QWidget* parent) : TextFieldImpl(new LazyPopupComboBox(parent), StackLayer::Windowed) {
    consumeMouse = false;
    box = static_cast<QComboBox*>(widget);
    box->setInsertPolicy(QComboBox::NoInsert);
  }
  QComboBox* box;
  ComboBox::TStyle style = ComboBox::TStyle::DropDown;
  bool bypass = false;
  // An editable list gets its edit when it is first used or shown: most lists are made
  // pick-only right after they are created, and never need one.
  bool editPending = true;

  void Realize() override {
    if (!editPending) return;
    editPending = false;
    {
      const QSignalBlocker block(box);
      box->setEditable(true);
    }
    SetupEdit();
  }
  // The items as the program gave them, so that a list can be compared without asking Qt.
  std::vector<std::pair<std::string, int>> items;

  ComboBox& C() const { return *static_cast<ComboBox*>(owner); }
  TColor DefaultColor() const override { return clWhite; }
  // The colour fills the field. A pick-only list is drawn as a button: a colour of its own
  // paints that button (and its list), the default leaves the button as the style has it.
  void ApplyColor() override {
    QPalette pal = widget->palette();
    const TColor c = EffectiveColor();
    pal.setColor(QPalette::Base, ToQColor(c));
    pal.setColor(QPalette::Button, !Editable() && c != DefaultColor()
                                       ? ToQColor(c)
                                       : QApplication::palette(widget).color(QPalette::Button));
    widget->setPalette(pal);
  }
  bool Editable() const { return style != ComboBox::TStyle::DropDownList; }
  // The edit of an editable box draws its text: it takes the box's font, which a style sheet
  // on the box (or a new edit) would otherwise replace with the application's.
  void ApplyFont() override {
    ControlImpl::ApplyFont();
    if (QLineEdit* le = box->lineEdit()) le->setFont(widget->font());
    LookAgain();
  }

  TKeyPressEvent typing = [this](Control* s, char32_t& k) { number.Filter(s, k, C().OnKeyPress); };
  // Only a text that is typed can be refused: a pick-only list holds its items.
  QString NumberTextNow() const override {
    return Editable() && box->lineEdit() ? box->currentText() : QString();
  }
  bool NumberTextFits(const QString& text) override {
    QLineEdit* le = Editable() ? box->lineEdit() : nullptr;
    return !le || number.Fits(*le, text);
  }

  void Attach(Control* o) override {
    ControlImpl::Attach(o);
    QObject::connect(box, &QComboBox::activated, box, [this](int) {
      LookAgain();
      FireNotify(C().OnChange, owner);
    });
    SetupEdit();
  }

  // An editable box gets a new line edit whenever it becomes editable.
  void SetupEdit() {
    QLineEdit* le = box->lineEdit();
    if (!le || le->property("vornSetUp").toBool()) return;
    le->setProperty("vornSetUp", true);
    le->setFont(widget->font());
    box->setCompleter(nullptr);
    GuardTypedText(le, owner, &typing);
    le->installEventFilter(this);
    QObject::connect(le, &QLineEdit::textEdited, le, [this] {
      LookAgain();
      FireNotify(C().OnChange, owner);
    });
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == box && e->type() == QEvent::Show) Realize();
    if (owner && watched == box->lineEdit() && !bypass &&
        (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
      char32_t retyped = 0;
      const bool swallowed =
          RunKeyHandlers({owner, nullptr, &typing, nullptr}, static_cast<QKeyEvent*>(e), retyped);
      NoteTypedKey(watched, static_cast<QKeyEvent*>(e), swallowed, retyped);
      if (retyped) Retype(watched, retyped, bypass);
      if (swallowed) return true;
      return false;
    }
    return ControlImpl::eventFilter(watched, e);
  }

  int ItemIndex() const {
    const int i = box->currentIndex();
    if (!Editable() || i < 0) return i;
    // Typing in the edit part leaves the chosen item only while the text still is that item.
    if (box->itemText(i) == box->currentText()) return i;
    return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  }

  void SetIndexSilently(int index) {
    {
      const QSignalBlocker block(box);
      const ProgramTextChange program(box->lineEdit());
      if (index < 0 || index >= box->count()) index = -1;
      box->setCurrentIndex(index);
      if (index < 0 && box->isEditable()) box->setEditText(QString());
    }
    LookAgain();
  }
};

}  // namespace

ComboBox::ComboBox(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<ComboImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 145, 21);
}

// The list as a caller of this interface finds it: editable ones with their edit.
static ComboImpl& CI(const ComboBox* c) {
  auto& ci = static_cast<ComboImpl&>(c->Impl());
  ci.Realize();
  return ci;
}

void ComboBox::SetStyle(TStyle s) {
  auto& unrealized = static_cast<ComboImpl&>(*impl_);
  if (s == unrealized.style) return;
  if (unrealized.editPending && s == TStyle::DropDownList) {
    // Still without an edit, it holds no typed text: it is pick-only as it is.
    unrealized.editPending = false;
    unrealized.style = s;
    return;
  }
  auto& ci = CI(this);
  const int index = ci.ItemIndex();
  const QString text = ci.box->currentText();
  const bool wasEditable = ci.Editable();
  const ProgramTextChange oldEdit(ci.box->lineEdit());
  ci.style = s;
  {
    const QSignalBlocker block(ci.box);
    ci.box->setEditable(ci.Editable());
    ci.box->setInsertPolicy(QComboBox::NoInsert);
  }
  ci.SetupEdit();
  static_cast<LazyPopupComboBox*>(ci.box)->SetSimple(s == TStyle::Simple);
  ci.ApplyColor();
  ci.SetIndexSilently(index);
  if (ci.Editable() && wasEditable != ci.Editable() && index < 0) {
    const QSignalBlocker block(ci.box);
    const ProgramTextChange program(ci.box->lineEdit());
    ci.box->setEditText(text);
  }
  ci.LookAgain();
}

ComboBox::TStyle ComboBox::Style() const { return static_cast<ComboImpl&>(*impl_).style; }

void ComboBox::ClearItems() {
  auto& ci = CI(this);
  const QSignalBlocker block(ci.box);
  const ProgramTextChange program(ci.box->lineEdit());
  ci.box->clear();
  ci.items.clear();
  if (ci.box->isEditable()) ci.box->setEditText(QString());
  ci.LookAgain();
}

void ComboBox::AddItem(const std::string& text) { AddItem(text, 0); }

void ComboBox::AddItem(const std::string& text, int data) {
  auto& ci = CI(this);
  const QSignalBlocker block(ci.box);
  const ProgramTextChange program(ci.box->lineEdit());
  const int index = ci.box->currentIndex();
  const QString typed = ci.box->currentText();
  ci.box->addItem(ToQ(text), data);
  ci.items.emplace_back(text, data);
  // Qt chooses the first item added to an empty box; the form library chooses nothing.
  if (ci.box->currentIndex() != index) ci.box->setCurrentIndex(index);
  if (ci.box->isEditable() && ci.box->currentText() != typed) ci.box->setEditText(typed);
  ci.LookAgain();
}

void ComboBox::SetItems(const std::vector<std::string>& items) {
  ClearItems();
  for (const std::string& s : items) AddItem(s);
}

void ComboBox::SetItems(const std::vector<std::pair<std::string, int>>& items, int index) {
  auto& ci = CI(this);
  {
    const QSignalBlocker block(ci.box);
    const ProgramTextChange program(ci.box->lineEdit());
    ci.box->clear();
    for (const auto& [text, data] : items) ci.box->addItem(ToQ(text), data);
    ci.items = items;
  }
  // The text the cleared list had is gone, as ClearItems leaves it; the rule reads the end.
  ci.SetIndexSilently(index);
}

std::vector<std::string> ComboBox::Items() const {
  auto& ci = static_cast<ComboImpl&>(*impl_);
  std::vector<std::string> out;
  for (int i = 0; i < ci.box->count(); ++i) out.push_back(FromQ(ci.box->itemText(i)));
  return out;
}

int ComboBox::ItemData(int index) const {
  auto& ci = static_cast<ComboImpl&>(*impl_);
  if (index < 0 || index >= ci.box->count()) return 0;
  return ci.box->itemData(index).toInt();
}

int ComboBox::ItemCount() const { return static_cast<ComboImpl&>(*impl_).box->count(); }

std::string ComboBox::Item(int index) const {
  auto& ci = static_cast<ComboImpl&>(*impl_);
  if (index < 0 || index >= ci.box->count()) return std::string();
  return FromQ(ci.box->itemText(index));
}

void ComboBox::SetItem(int index, const std::string& text) {
  auto& ci = CI(this);
  if (index < 0 || index >= ci.box->count()) return;
  const QSignalBlocker block(ci.box);
  const ProgramTextChange program(ci.box->lineEdit());
  ci.box->setItemText(index, ToQ(text));
  ci.items[std::size_t(index)].first = text;
  ci.LookAgain();
}

bool ComboBox::HoldsItems(const std::vector<std::pair<std::string, int>>& items) const {
  return static_cast<ComboImpl&>(*impl_).items == items;
}

int ComboBox::ItemIndex() const { return CI(this).ItemIndex(); }

void ComboBox::SetItemIndex(int index) { CI(this).SetIndexSilently(index); }

std::string ComboBox::Text() const {
  auto& ci = CI(this);
  if (ci.Editable()) return FromQ(ci.box->currentText());
  const int i = ci.box->currentIndex();
  return i < 0 ? std::string() : FromQ(ci.box->itemText(i));
}

void ComboBox::SetText(const std::string& text) {
  auto& ci = CI(this);
  const QString t = ToQ(text);
  if (ci.Editable()) {
    // Refused when longer than the box takes, as an edit's text is.
    if (t.size() > ci.box->lineEdit()->maxLength()) return;
    {
      const QSignalBlocker block(ci.box);
      const ProgramTextChange program(ci.box->lineEdit());
      ci.box->setEditText(t);
    }
    ci.LookAgain();
    return;
  }
  ci.SetIndexSilently(ci.box->findText(t, Qt::MatchFixedString));
}

void ComboBox::SetDropDownCount(int n) {
  auto& ci = static_cast<ComboImpl&>(*impl_);
  ci.box->setMaxVisibleItems(std::max(1, n));
  // Fusion shows the whole list in one popup unless told otherwise.
  ci.box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
  ci.ApplyFont();
}

}  // namespace ui
