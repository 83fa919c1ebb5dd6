// Buttons and the track bar: speed button, bit button, radio button, track bar.
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

#include "platform/forms.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/control_buttons.h"
#include "platform/qt/control_paint.h"

namespace ui {

// ------------------------------------------------------------------------------------------
// Speed button: the down state is ours; Qt's checked state only shows it.

namespace {

// Drawn as the form library draws its speed buttons: raised when up, sunken on a lighter
// face when down, so the button of a group that is down is plain to see.
class SpeedButtonWidget : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect();
    // A checked button and one the mouse is holding both look sunken, but only the checked one
    // gets the lighter face below.
    const bool sunken = isChecked() || isDown();
    const bool hot = underMouse() && isEnabled();
    const QColor face = palette().color(QPalette::Button);
    p.fillRect(r, isChecked() ? face.lighter(112) : face);
    // A flat (auto-raise) button shows its frame only while it is sunken or the mouse is over it
    // and it is enabled. Swapping the two colours turns the raised edge into a sunken one.
    if (sunken || !autoRaise() || hot) DrawFrame3D(p, r, sunken ? clGray : clWhite, sunken ? clWhite : clGray, 1);
    const int shift = sunken ? 1 : 0;
    // The shift moves the content one pixel right and down without resizing it: at 23 by 22 the
    // content is 19 by 18, starting at 2,2 when up and at 3,3 when sunken.
    QRect content = r.adjusted(2 + shift, 2 + shift, -2 + shift, -2 + shift);
    const QIcon ic = icon();
    if (!ic.isNull()) {
      const QSize is = iconSize();
      const bool alone = text().isEmpty();
      const int ix = alone ? content.left() + (content.width() - is.width()) / 2 : content.left() + 2;
      const int iy = content.top() + (content.height() - is.height()) / 2;
      p.drawPixmap(ix, iy, ic.pixmap(is, isEnabled() ? QIcon::Normal : QIcon::Disabled));
      // The caption is centred in what remains to the right of the icon, not in the whole button.
      if (!alone) content.setLeft(ix + is.width() + 2);
    }
    if (!text().isEmpty()) {
      p.setFont(font());
      p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
      p.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    }
  }
};

}  // namespace

SpeedButtonImpl::SpeedButtonImpl(QWidget* parent) : ControlImpl(new SpeedButtonWidget(parent), StackLayer::Graphic) {
  consumeMouse = false;
  clickFromWidget = true;
  button = static_cast<QToolButton*>(widget);
  // Qt toggles the checked state of a checkable button on a click, before clicked is emitted.
  // Click therefore ends in ShowDown, which puts the widget back in step with down.
  button->setCheckable(true);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void SpeedButtonImpl::Attach(Control* o) {
  ControlImpl::Attach(o);
  QObject::connect(button, &QToolButton::clicked, button, [this] { static_cast<SpeedButton*>(owner)->Click(); });
}

void SpeedButtonImpl::ShowDown() {
  const QSignalBlocker block(button);
  button->setChecked(down);
}

void SpeedButtonImpl::ApplyCaption() {
  button->setText(ToQ(caption));
  UpdateStyle();
}

// Depends on both the icon and the caption, so it has to run again after either changes;
// ApplyCaption covers the caption.
void SpeedButtonImpl::UpdateStyle() {
  const bool icon = !button->icon().isNull();
  button->setToolButtonStyle(!icon ? Qt::ToolButtonTextOnly
                             : caption.empty() ? Qt::ToolButtonIconOnly
                                               : Qt::ToolButtonTextBesideIcon);
}

// The other buttons of the group, without this one. A group is the speed buttons of one parent
// with the same non-zero index, so equal indexes under different parents do not affect each other.
std::vector<SpeedButton*> SpeedButtonImpl::Group() const {
  std::vector<SpeedButton*> out;
  if (groupIndex == 0 || !owner->Parent()) return out;
  for (Control* c : owner->Parent()->Impl().children)
    if (auto* sb = dynamic_cast<SpeedButton*>(c); sb && sb != owner && SB(sb).groupIndex == groupIndex)
      out.push_back(sb);
  return out;
}

SpeedButtonImpl& SB(const SpeedButton* b) { return static_cast<SpeedButtonImpl&>(b->Impl()); }

SpeedButton::SpeedButton(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<SpeedButtonImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 23, 22);
}

void SpeedButton::SetGroupIndex(int g) {
  SB(this).groupIndex = g;
  // Leaving the group releases the button by writing down directly: SetDown(false) would refuse
  // this while allowAllUp is false.
  if (g == 0) {
    SB(this).down = false;
    SB(this).ShowDown();
  }
}
int SpeedButton::GroupIndex() const { return SB(this).groupIndex; }

void SpeedButton::SetAllowAllUp(bool v) {
  // The whole group shares the setting, as the form library keeps it.
  SB(this).allowAllUp = v;
  // Group leaves this button out, hence the separate write above. Only the buttons that are in the
  // group at the time of the call are reached, so the group index has to be set first.
  for (SpeedButton* b : SB(this).Group()) SB(b).allowAllUp = v;
}

bool SpeedButton::Down() const { return SB(this).down; }

void SpeedButton::SetDown(bool v) {
  SpeedButtonImpl& s = SB(this);
  // Outside a group a button cannot stay down, so a request for down is treated as one for up.
  if (s.groupIndex == 0) v = false;
  if (v == s.down) return;
  if (!v && !s.allowAllUp) return;  // one button of the group stays down
  s.down = v;
  s.ShowDown();
  if (v)
    for (SpeedButton* b : s.Group())
      if (SB(b).down) {
        // Written directly, as SetDown(false) on the other button would be refused without
        // allowAllUp. With A down, B.SetDown(true) first marks B down and then releases A here;
        // neither step fires OnClick.
        SB(b).down = false;
        SB(b).ShowDown();
      }
}

void SpeedButton::SetFlat(bool v) { SB(this).button->setAutoRaise(v); }

void SpeedButton::Click() {
  SpeedButtonImpl& s = SB(this);
  if (s.groupIndex != 0) {
    if (!s.down) SetDown(true);
    else if (s.allowAllUp) SetDown(false);
  }
  // Needed even when down did not change: a click on an ungrouped button, or on the down button of
  // a group without allowAllUp, has just toggled Qt's checked state, and this undoes it. OnClick
  // still fires.
  s.ShowDown();
  FireNotify(OnClick, this);
}

// ------------------------------------------------------------------------------------------
// Bit button

namespace {

// Enter presses the focused button, as Space does, in every window (Qt does so only for the
// default buttons of its own dialogs).
class BitBtnWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // Auto-repeats are left to the base class, so holding Enter runs click() here only once.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
      click();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

class BitBtnImpl : public ControlImpl {
 public:
  explicit BitBtnImpl(QWidget* parent) : ControlImpl(new BitBtnWidget(parent), StackLayer::Windowed) {
    consumeMouse = false;
    clickFromWidget = true;
    button = static_cast<QPushButton*>(widget);
    // Qt makes push buttons inside a QDialog auto-default; with that off, the dialog does not turn
    // the focused button into its default button.
    button->setAutoDefault(false);
  }
  QPushButton* button;
  BitBtn::TKind kind = BitBtn::TKind::Custom;
  TModalResult modalResult = TModalResult::None;
  void Attach(Control* o) override {
    ControlImpl::Attach(o);
    QObject::connect(button, &QPushButton::clicked, button, [this] { static_cast<BitBtn*>(owner)->Click(); });
  }
  void ApplyCaption() override { button->setText(ToQ(caption)); }
};

BitBtnImpl& BB(const BitBtn* b) { return static_cast<BitBtnImpl&>(b->Impl()); }

}  // namespace

BitBtn::BitBtn(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<BitBtnImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 75, 25);
}

void BitBtn::SetKind(TKind k) {
  BitBtnImpl& b = BB(this);
  b.kind = k;
  struct KindInfo { TKind kind; const char* caption; TModalResult result; };
  static const KindInfo kinds[] = {{TKind::OK, "OK", TModalResult::OK},
                                   {TKind::Cancel, "Cancel", TModalResult::Cancel},
                                   {TKind::Close, "Close", TModalResult::None}};
  for (const KindInfo& info : kinds) {
    // Custom matches no row, so it leaves the caption and the modal result as they were.
    if (info.kind != k) continue;
    b.modalResult = info.result;
    // Only an empty caption is filled in: a button captioned "Apply" that is made OK keeps "Apply"
    // and still gets the OK result.
    if (b.caption.empty()) SetCaption(info.caption);
  }
}

// Call this after SetKind when both are used, since SetKind overwrites the result for OK, Cancel
// and Close.
void BitBtn::SetModalResult(TModalResult r) { BB(this).modalResult = r; }

void BitBtn::Click() {
  BitBtnImpl& b = BB(this);
  Form* f = OwnerForm();
  // The modal result is set before the handler, which may take it back to keep the dialog
  // open; the modal show ends after the handler has run.
  if (f && b.modalResult != TModalResult::None) f->SetModalResult(b.modalResult);
  // Read before the handler runs, because b may be gone afterwards; f is used again only if
  // FireNotify reports that the button survived.
  const bool closes = b.kind == TKind::Close;
  if (!FireNotify(OnClick, this)) return;  // the handler destroyed the button (and maybe its form)
  if (f && closes) f->Close();
}

// Clicks the first usable Cancel button in the form's control order and tells whether there was
// one. The kind decides, so a Custom button whose modal result is Cancel is not found.
bool ClickCancelButton(Form* f) {
  for (Control* c : f->Controls()) {
    auto* b = dynamic_cast<BitBtn*>(c);
    // isVisible is also false when a parent of the widget is hidden, so a button on a hidden panel
    // is passed over.
    if (!b || BB(b).kind != BitBtn::TKind::Cancel || !b->Enabled() || !BB(b).widget->isVisible()) continue;
    b->Click();
    // Leaves the loop at once: the handler may have destroyed controls, or the form whose list is
    // being walked.
    return true;
  }
  return false;
}

// ------------------------------------------------------------------------------------------
// Radio button: a click checks it, never unchecks it; the siblings are ours to uncheck.

namespace {

class RadioWidget : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  // Qt calls this before it emits clicked. If it checked the button, as the base class does,
  // SetChecked(true) would find nothing to change and return before unchecking the siblings and
  // firing OnClick.
  void nextCheckState() override {}
};

class RadioImpl : public ControlImpl {
 public:
  explicit RadioImpl(QWidget* parent) : ControlImpl(new RadioWidget(parent), StackLayer::Windowed) {
    consumeMouse = false;
    clickFromWidget = true;
    radio = static_cast<QRadioButton*>(widget);
    // With auto-exclusive on, Qt would uncheck siblings by itself and refuse to uncheck the
    // checked button of a set, so ShowChecked(false) could have no effect.
    radio->setAutoExclusive(false);
  }
  QRadioButton* radio;
  void Attach(Control* o) override {
    ControlImpl::Attach(o);
    QObject::connect(radio, &QRadioButton::clicked, radio, [this] { static_cast<RadioButton*>(owner)->SetChecked(true); });
  }
  void ApplyCaption() override { radio->setText(ToQ(caption)); }
  void ShowChecked(bool v) {
    const QSignalBlocker block(radio);
    radio->setChecked(v);
  }
};

RadioImpl& RI(const RadioButton* r) { return static_cast<RadioImpl&>(r->Impl()); }

}  // namespace

RadioButton::RadioButton(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<RadioImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 113, 17);
}

bool RadioButton::Checked() const { return RI(this).radio->isChecked(); }

// Checking fires OnClick whether it comes from a click or from code; unchecking is silent, and so
// is checking a button that is already checked. The siblings are cleared before the event, so a
// handler sees just this button checked among those of its parent.
void RadioButton::SetChecked(bool v) {
  if (v == Checked()) return;
  RI(this).ShowChecked(v);
  if (!v) return;
  if (Parent())
    for (Control* c : Parent()->Impl().children)
      if (auto* rb = dynamic_cast<RadioButton*>(c); rb && rb != this) RI(rb).ShowChecked(false);
  FireNotify(OnClick, this);
}

// ------------------------------------------------------------------------------------------
// Track bar

namespace {

class TrackImpl : public ControlImpl {
 public:
  explicit TrackImpl(QWidget* parent) : ControlImpl(new QSlider(Qt::Horizontal, parent), StackLayer::Windowed) {
    consumeMouse = false;
    slider = static_cast<QSlider*>(widget);
    slider->setRange(0, 10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setPageStep(2);
  }
  QSlider* slider;
  void Attach(Control* o) override {
    ControlImpl::Attach(o);
    // Answers moves made by the user. SetRange and SetPosition block this signal, and SetPosition
    // fires OnChange itself.
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [this](int) { FireNotify(static_cast<TrackBar*>(owner)->OnChange, owner); });
  }
};

TrackImpl& TI(const TrackBar* t) { return static_cast<TrackImpl&>(t->Impl()); }

}  // namespace

TrackBar::TrackBar(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<TrackImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 150, 45);
}

void TrackBar::SetRange(int min, int max) {
  QSlider* s = TI(this).slider;
  // A position outside the new range is pulled in without OnChange: at 8 in 0 to 10, SetRange(0,
  // 5) quietly leaves 5.
  const QSignalBlocker block(s);
  // A maximum below the minimum is raised to it, so SetRange(5, 3) gives 5 to 5. This also keeps
  // the bounds in order for the clamp in SetPosition.
  s->setRange(min, std::max(min, max));
}
int TrackBar::Min() const { return TI(this).slider->minimum(); }
int TrackBar::Max() const { return TI(this).slider->maximum(); }
int TrackBar::Position() const { return TI(this).slider->value(); }

void TrackBar::SetPosition(int pos) {
  QSlider* s = TI(this).slider;
  // Clamped before the comparison, so that setting 15 in a range of 0 to 10 does nothing when the
  // bar already stands at 10.
  pos = std::clamp(pos, s->minimum(), s->maximum());
  if (pos == s->value()) return;
  {
    // Without the block, the valueChanged connection would fire OnChange as well, and the handler
    // would run twice for one change.
    const QSignalBlocker block(s);
    s->setValue(pos);
  }
  FireNotify(OnChange, this);
}

void TrackBar::SetVertical(bool v) { TI(this).slider->setOrientation(v ? Qt::Vertical : Qt::Horizontal); }

void TrackBar::SetTickMarks(TTickMarks t) {
  // On a vertical slider Qt takes above as left and below as right, so TopLeft suits both
  // orientations.
  TI(this).slider->setTickPosition(t == TTickMarks::TopLeft ? QSlider::TicksAbove
                                   : t == TTickMarks::Both  ? QSlider::TicksBothSides
                                                            : QSlider::TicksBelow);
}

}  // namespace ui
