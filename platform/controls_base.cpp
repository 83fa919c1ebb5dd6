// The control base and the plain controls: panel, bevel, shape, label, static text, timer.
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/control_paint.h"
#include "platform/qt/timer_impl.h"

namespace ui {

// ---------------------------------------------------------------------------------------------
// Helpers

int PointsToPixels96(int points) {
  // Rounds to the nearest pixel, halves away from zero: 8 points give 768, plus 36 is 804, and 804
  // / 72 is 11. Integer division truncates towards zero, so a negative size is rounded as its
  // positive mirror. The product is taken in long long so that a large point size cannot overflow.
  const long long num = (long long)points * 96;
  return int(num >= 0 ? (num + 36) / 72 : -((-num + 36) / 72));
}

namespace {
// A non-zero height wins over the point size and its sign is dropped, so -13 means 13 pixels.
// Height 0 falls back to the points. The result is at least 1, so that measuring and drawing have
// a usable pixel size.
int ControlFontPixels(const TFontSpec& font) {
  return std::max(1, font.height != 0 ? std::abs(font.height) : PointsToPixels96(font.size));
}
}  // namespace

QFont ControlQFont(const TFontSpec& font) { return MakeQFont(font.name, ControlFontPixels(font), font.style); }


int ControlTextAdvance(const TFontSpec& font, const std::string& text) {
  return TextAdvance(font.name, ControlFontPixels(font), font.style, text);
}

int ControlTextHeight(const TFontSpec& font) { return QFontMetrics(ControlQFont(font)).height(); }

Qt::Alignment ToQtAlignment(TAlignment a) {
  switch (a) {
    case TAlignment::RightJustify: return Qt::AlignRight;
    case TAlignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// Each pass draws one ring a pixel wide and shrinks the local copy of the rectangle by a pixel on
// each side. It stops early once a side is down to 1 or less: a 10 x 4 box with width 5 gets two
// rings, 10 x 4 and 8 x 2. The bottom and right lines go last, so their colour takes the two
// corners they share with the top and left lines.
void DrawFrame3D(QPainter& p, QRect r, TColor topLeft, TColor bottomRight, int width) {
  for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
    const int x1 = r.left(), y1 = r.top(), x2 = r.left() + r.width() - 1, y2 = r.top() + r.height() - 1;
    p.setPen(ToQColor(topLeft));
    p.drawLine(x1, y1, x2, y1);
    p.drawLine(x1, y1, x1, y2);
    p.setPen(ToQColor(bottomRight));
    p.drawLine(x1, y2, x2, y2);
    p.drawLine(x2, y1, x2, y2);
    r.adjust(1, 1, -1, -1);
  }
}

TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
  TShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ssShift;
  if (mods & Qt::AltModifier) s |= ssAlt;
  if (mods & Qt::ControlModifier) s |= ssCtrl;
  if (buttons & Qt::LeftButton) s |= ssLeft;
  if (buttons & Qt::RightButton) s |= ssRight;
  if (buttons & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

namespace {

// Buttons other than right and middle, such as the side buttons of a mouse, are reported as Left.
TMouseButton MouseButtonFromQt(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return TMouseButton::Right;
    case Qt::MiddleButton: return TMouseButton::Middle;
    default: return TMouseButton::Left;
  }
}

// A press or a release, with the button that changed and the buttons still held; false when
// the handler destroyed the control.
bool FireMouseButton(Control* o, TMouseEvent Control::*Handler, const QMouseEvent& me, QPoint p) {
  const TMouseButton b = MouseButtonFromQt(me.button());
  const TShiftState s = ShiftFromQt(me.modifiers(), me.buttons());
  // The handler is copied out first: it may assign another handler to the control or delete it,
  // and the function object being run must outlive both.
  const TMouseEvent handler = o->*Handler;
  return RunHandler(o->Impl(), [&] { handler(o, b, s, p.x(), p.y()); });
}

}  // namespace

// Letters give their upper-case code whatever the shift state, and the ranges rely on Qt numbering
// these keys consecutively: F5 gives 112 + 4 = 116. Keys outside the ranges are looked up in the
// table, and 0 means there is no mapping.
int VirtualKeyFromQt(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  struct Pair { int qt; int vk; };
  // Qt reports Shift+Tab as a key of its own, Backtab, and tells the main Return from the keypad
  // Enter. Both pairs are folded into one code here.
  static const Pair table[] = {
      {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
      {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT},
      {Qt::Key_Down, VK_DOWN}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Space, 32},
      {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36},
      {Qt::Key_Insert, 45}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
      {Qt::Key_Minus, 189}, {Qt::Key_Period, 190}, {Qt::Key_Comma, 188}, {Qt::Key_Plus, 187},
  };
  for (const Pair& p : table)
    if (p.qt == k) return p.vk;
  return 0;
}

// The key is looked at before the text, so the editing keys give the same result whatever text the
// platform attaches to them. A result of 0 means that the key types nothing.
char32_t TypedCharacter(const QString& text, int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
  }
  if (text.isEmpty()) return 0;
  // UCS-4 joins surrogate pairs, so a character outside the basic plane comes back whole. Only the
  // first code point is used if the text holds more.
  const QList<uint> codes = text.toUcs4();
  if (codes.isEmpty()) return 0;
  const char32_t c = char32_t(codes.front());
  // Key combinations with Ctrl can carry control characters as their text, Ctrl+A for instance
  // gives 1. They do not count as typed characters.
  if (c < 32 || c == 127) return 0;
  return c;
}

QWidget* ParentWidgetOf(Control* parent) { return parent ? parent->Impl().ClientWidget() : nullptr; }

// Returns false when the handler destroyed the control; the caller must then touch neither the
// control nor its impl. While the handler runs, the raised count tells the destructor to put off
// deleting the widget. It is a count and not a flag because handlers can nest, for example when
// one changes something that fires another.
bool RunHandler(ControlImpl& impl, const std::function<void()>& handler) {
  QPointer<QObject> alive(&impl);
  ++impl.handling;
  Application::Guard(handler);
  // The count lives in the impl, so it may be lowered only once the impl is known to be alive.
  if (!alive) return false;
  --impl.handling;
  return true;
}

// True means that the caller may go on, which includes the case of no handler at all. Without a
// sender there is no control whose life could be watched, so the result is true there too.
bool FireNotify(const TNotifyEvent& e, Control* sender) {
  if (!e) return true;
  const TNotifyEvent handler = e;
  if (!sender) {
    Application::Guard([&] { handler(sender); });
    return true;
  }
  return RunHandler(sender->Impl(), [&] { handler(sender); });
}

// ---------------------------------------------------------------------------------------------
// ControlImpl

ControlImpl::ControlImpl(QWidget* w, StackLayer l) : widget(w), layer(l) {}

ControlImpl::~ControlImpl() {
  QPointer<QWidget> w = widget;
  // Cleared before the widget goes, so that nothing called from here on finds it through the impl.
  widget = nullptr;
  if (w && handling > 0) {
    // Destroyed from one of its own handlers, inside an event Qt is delivering to the widget.
    w->removeEventFilter(this);
    w->hide();
    // Without a parent the widget is no longer deleted along with the parent's widget, which could
    // happen before Qt has finished the event. The event loop deletes it later.
    w->setParent(nullptr);
    w->deleteLater();
    return;
  }
  delete w.data();
}

// The order matters. The owner comes first because the calls below read it, and the control joins
// its parent's children before it is stacked among them. Font and colour come last, since they may
// be inherited through the parent. A control without a parent is neither registered nor shown
// here.
void ControlImpl::Attach(Control* o) {
  owner = o;
  widget->installEventFilter(this);
  // Without tracking, Qt sends move events only while a button is held, and OnMouseMove would miss
  // plain hovering.
  widget->setMouseTracking(true);
  if (Control* parent = owner->Parent()) {
    parent->Impl().AddChild(owner);
    if (Form* f = owner->OwnerForm()) f->RegisterControl(owner);
    Restack();
    // Qt leaves a child widget hidden when it is created after its parent was shown, so it has to
    // be shown explicitly.
    widget->show();
  }
  ApplyFont();
  ApplyColor();
}

QRect ControlImpl::AlignRect() const { return ClientWidget()->rect(); }

// Climbs to the nearest control with a font of its own, or to the topmost one, and takes that font
// whole; single attributes are not merged. The reference points into that control's impl, so
// callers that want to change the font copy it first.
const TFontSpec& ControlImpl::EffectiveFont() const {
  if (fontSet || !owner || !owner->Parent()) return font;
  return owner->Parent()->Impl().EffectiveFont();
}

TColor ControlImpl::EffectiveColor() const { return colorSet ? color : DefaultColor(); }

void ControlImpl::ApplyFont() {
  const TFontSpec& f = EffectiveFont();
  widget->setFont(ControlQFont(f));
  QPalette pal = widget->palette();
  const QColor c = ToQColor(f.color);
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::Text, c);
  pal.setColor(QPalette::ButtonText, c);
  widget->setPalette(pal);
  widget->update();
}

// A child widget in Qt does not paint its background unless auto-fill is on. Impls that must let
// the parent show through override this method and so never turn it on.
void ControlImpl::ApplyColor() {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Window, ToQColor(EffectiveColor()));
  widget->setPalette(pal);
  widget->setAutoFillBackground(true);
  widget->update();
}

void ControlImpl::FontChangedFromParent() {
  // A control with its own font ends the walk: everything below it inherits from it or from
  // something nearer, so the parent's change cannot reach them.
  if (fontSet) return;
  ApplyFont();
  for (Control* c : children) c->Impl().FontChangedFromParent();
}

void ControlImpl::SetFontFrom(const TFontSpec& f) {
  font = f;
  fontSet = true;
  ApplyFont();
  for (Control* c : children) c->Impl().FontChangedFromParent();
}

// The wish is kept apart from Qt's own visibility, which is also false while a parent is hidden.
// Realign() goes by this flag, so a layout made before the form is shown already counts the
// control. Hiding an aligned control gives its space back to its siblings.
void ControlImpl::SetVisibleFlag(bool v) {
  visibleFlag = v;
  widget->setVisible(v);
  if (owner && owner->Parent() && align != TAlign::None) owner->Parent()->Impl().Realign();
}

void ControlImpl::AddChild(Control* c) { children.push_back(c); }

void ControlImpl::RemoveChild(Control* c) {
  children.erase(std::remove(children.begin(), children.end(), c), children.end());
}

// The child list runs from back to front within each layer, because new controls and
// BringToFront() both append to it. The first windowed sibling is therefore the lowest one, and
// going just under it lands above the graphic controls. With an image and a panel present, a new
// label goes between them.
void ControlImpl::Restack() {
  Control* parent = owner->Parent();
  if (!parent) return;
  if (layer == StackLayer::Windowed) {
    widget->raise();
    return;
  }
  // A graphic control goes over the other graphic controls, under every windowed one.
  for (Control* c : parent->Impl().children) {
    if (c != owner && c->Impl().layer == StackLayer::Windowed) {
      widget->stackUnder(c->Impl().widget);
      return;
    }
  }
  widget->raise();
}

// Hands out the area kind by kind, and within a kind in child order; each control cuts its share
// off the edges that remain. In an area of 300 x 200, a top control 30 high, a bottom one 20 high
// and a left one 50 wide leave the client control 250 x 150 at (50, 30).
void ControlImpl::Realign() {
  // Resizing a child leads back here through its SizeChanged(). The flag stops that inner call,
  // which would otherwise start a second layout in the middle of this one.
  if (realigning_) return;
  realigning_ = true;
  const QRect area = AlignRect();
  int left = area.left(), top = area.top();
  int right = area.left() + area.width(), bottom = area.top() + area.height();
  static const TAlign order[] = {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right, TAlign::Client};
  for (TAlign kind : order) {
    for (Control* c : children) {
      ControlImpl& ci = c->Impl();
      if (ci.align != kind || !ci.visibleFlag) continue;
      // The margins belong to the control's share of the area: it takes its size plus them.
      const QMargins& m = ci.alignMargins;
      // The margins are added here and taken off again below, so repeated layouts do not change
      // the size: a left control 50 wide with margins of 5 uses up 60 and stays 50.
      const int w = ci.widget->width() + m.left() + m.right(), h = ci.widget->height() + m.top() + m.bottom();
      const int spanW = std::max(0, right - left), spanH = std::max(0, bottom - top);
      QRect g;
      switch (kind) {
        case TAlign::Top: g = QRect(left, top, spanW, h); top += h; break;
        case TAlign::Bottom: g = QRect(left, bottom - h, spanW, h); bottom -= h; break;
        case TAlign::Left: g = QRect(left, top, w, spanH); left += w; break;
        case TAlign::Right: g = QRect(right - w, top, w, spanH); right -= w; break;
        // A client control takes what is left without using it up, so several of them lie on top
        // of each other.
        default: g = QRect(left, top, spanW, spanH); break;
      }
      g = g.marginsRemoved(m);
      // Margins wider than the remaining space would make the size negative: 4 pixels less 5 on
      // either side is -6, which becomes 0.
      g.setSize(g.size().expandedTo(QSize(0, 0)));
      if (ci.widget->geometry() != g) {
        ci.widget->setGeometry(g);
        ci.SizeChanged();
      }
    }
  }
  realigning_ = false;
}

// The control's own children are laid out first, then the subclass reacts, then the parent lays
// out again, because the size of an aligned control decides where its siblings go.
void ControlImpl::SizeChanged() {
  Realign();
  Resized();
  if (owner && owner->Parent() && align != TAlign::None) owner->Parent()->Impl().Realign();
}

bool ControlImpl::eventFilter(QObject* watched, QEvent* event) {
  // The owner is null before Attach() and once ~Control() has finished with the impl; events
  // arriving then pass through untouched. Returning true from this filter keeps the event from the
  // widget itself.
  if (watched != widget || !owner) return false;
  switch (event->type()) {
    // Covers sizes that Qt changes by itself, such as a window dragged by its edge. Qt holds
    // resize events back while a widget is hidden, so SetBounds() calls SizeChanged() directly and
    // does not wait for this one.
    case QEvent::Resize:
      Realign();
      Resized();
      return false;
    // A handler may destroy the control: then the event goes no further (its widget lives
    // on until the event is done) and nothing of this object is touched again.
    case QEvent::MouseButtonPress: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() == Qt::LeftButton) pressedInside_ = true;
      if (owner->OnMouseDown &&
          !FireMouseButton(owner, &Control::OnMouseDown, *me, MapMouse(me->position().toPoint())))
        return true;
      return consumeMouse;
    }
    case QEvent::MouseButtonRelease: {
      auto* me = static_cast<QMouseEvent*>(event);
      // A click needs the left button both pressed and released inside the widget; dragging out
      // before letting go cancels it. The test uses the widget's own coordinates, while handlers
      // receive the ones from MapMouse().
      const bool click = me->button() == Qt::LeftButton && pressedInside_ &&
                         widget->rect().contains(me->position().toPoint());
      // Reset before any handler runs, because the object may be gone afterwards.
      if (me->button() == Qt::LeftButton) pressedInside_ = false;
      Control* o = owner;
      // OnClick comes before OnMouseUp. If it destroys the control, OnMouseUp is not fired.
      if (click && !clickFromWidget && !FireNotify(o->OnClick, o)) return true;
      if (o->OnMouseUp && !FireMouseButton(o, &Control::OnMouseUp, *me, MapMouse(me->position().toPoint())))
        return true;
      return consumeMouse;
    }
    // Qt sends this event in place of the second press, so pressedInside_ stays false. The release
    // that follows fires OnMouseUp but no second OnClick.
    case QEvent::MouseButtonDblClick: {
      Control* o = owner;
      if (!FireNotify(o->OnDblClick, o)) return true;
      return consumeMouse;
    }
    case QEvent::MouseMove: {
      auto* me = static_cast<QMouseEvent*>(event);
      if (owner->OnMouseMove) {
        const QPoint p = MapMouse(me->position().toPoint());
        const TShiftState s = ShiftFromQt(me->modifiers(), me->buttons());
        Control* o = owner;
        const TMouseMoveEvent handler = o->OnMouseMove;
        if (!RunHandler(*this, [&] { handler(o, s, p.x(), p.y()); })) return true;
      }
      return consumeMouse;
    }
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Control

Control::Control(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<ControlImpl>(new QWidget(ParentWidgetOf(parent)), StackLayer::Windowed)) {
  Attach();
}

// Only stores its arguments. A constructor that passes its own impl must call Attach() in its
// body, or the control stays without event filter, stacking, font and colour.
Control::Control(Control* parent, const std::string& name, std::unique_ptr<ControlImpl> impl)
    : impl_(std::move(impl)), name_(name), parent_(parent) {}

void Control::Attach() { impl_->Attach(this); }

Control::~Control() {
  // Set before the children go, so that they do not take themselves off the list one by one. They
  // are deleted from a copy of it, newest first.
  impl_->destroying = true;
  std::vector<Control*> kids = impl_->children;
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) delete *it;
  impl_->children.clear();
  if (parent_) {
    if (!parent_->impl_->destroying) parent_->impl_->RemoveChild(this);
    if (Form* f = OwnerForm()) f->UnregisterControl(this);
  }
  if (impl_->widget) impl_->widget->removeEventFilter(impl_.get());
  // The impl outlives this body, as members are destroyed after it. With no owner, anything that
  // still reaches it finds no control to call.
  impl_->owner = nullptr;
}

// The topmost parent decides: the result is null when it is not a form, and a form without a
// parent returns itself.
Form* Control::OwnerForm() const {
  const Control* c = this;
  while (c->parent_) c = c->parent_;
  return c->impl_->isForm ? static_cast<Form*>(const_cast<Control*>(c)) : nullptr;
}

// For a form the position is that of the outer frame, title bar included, which is what
// SetBounds() sets; width and height leave the frame out.
int Control::Left() const { return impl_->isForm ? impl_->widget->frameGeometry().x() : impl_->widget->x(); }
int Control::Top() const { return impl_->isForm ? impl_->widget->frameGeometry().y() : impl_->widget->y(); }
int Control::Width() const { return impl_->widget->width(); }
int Control::Height() const { return impl_->widget->height(); }
void Control::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void Control::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void Control::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void Control::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

void Control::SetBounds(int left, int top, int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  QWidget* w = impl_->widget;
  // On a window, setGeometry() would place the area inside the frame. Using resize() and move()
  // positions the frame instead, so that Left() and Top() read back the values set here.
  if (impl_->isForm) {
    w->resize(width, height);
    w->move(left, top);
  } else {
    w->setGeometry(left, top, width, height);
  }
  impl_->SizeChanged();
}

int Control::ClientWidth() const { return impl_->ClientWidget()->width(); }
int Control::ClientHeight() const { return impl_->ClientWidget()->height(); }

void Control::SetAlign(TAlign align) {
  impl_->align = align;
  // Runs for None as well: the control keeps its present bounds, but the space it held goes to its
  // aligned siblings.
  if (parent_) parent_->impl_->Realign();
}
TAlign Control::Align() const { return impl_->align; }

void Control::SetAlignMargins(int left, int top, int right, int bottom) {
  impl_->alignMargins = QMargins(std::max(0, left), std::max(0, top), std::max(0, right), std::max(0, bottom));
  if (parent_ && impl_->align != TAlign::None) parent_->impl_->Realign();
}

bool Control::Visible() const { return impl_->visibleFlag; }
void Control::SetVisible(bool v) { impl_->SetVisibleFlag(v); }
bool Control::Enabled() const { return impl_->enabledFlag; }
void Control::SetEnabled(bool v) {
  impl_->enabledFlag = v;
  impl_->widget->setEnabled(v);
}

std::string Control::Caption() const { return impl_->caption; }
void Control::SetCaption(const std::string& text) {
  impl_->caption = text;
  impl_->ApplyCaption();
}

std::string Control::Hint() const { return impl_->hint; }
void Control::SetHint(const std::string& text) {
  impl_->hint = text;
  // The text is kept even while hints are off, so SetShowHint(true) can bring it up later.
  impl_->widget->setToolTip(impl_->showHint ? ToQ(text) : QString());
}
void Control::SetShowHint(bool v) {
  impl_->showHint = v;
  impl_->widget->setToolTip(v ? ToQ(impl_->hint) : QString());
}

const TFontSpec& Control::Font() const { return impl_->EffectiveFont(); }
TTextExtent Control::TextExtent(const std::string& text) const {
  if (text.empty()) return {};
  const TFontSpec& font = impl_->EffectiveFont();
  const auto [top, bottom] = TextInkRows(font.name, ControlFontPixels(font), font.style, text);
  return {ControlTextAdvance(font, text), top, bottom};
}
void Control::SetFont(const TFontSpec& font) { impl_->SetFontFrom(font); }
void Control::SetFontName(const std::string& name) {
  if (name.empty()) return;
  // Starts from the font in effect, which may be inherited, and stores the result as the control's
  // own. Changing one attribute therefore fixes the others too: a label that only had its colour
  // set no longer follows its parent's font name or size. The setters below work the same way.
  TFontSpec f = Font();
  f.name = name;
  impl_->SetFontFrom(f);
}
void Control::SetFontSize(int points) {
  TFontSpec f = Font();
  f.size = points;
  // A non-zero height would win over the points, so it has to be cleared for the new size to
  // count.
  f.height = 0;
  impl_->SetFontFrom(f);
}
void Control::SetFontHeight(int pixels) {
  TFontSpec f = Font();
  f.height = pixels;
  impl_->SetFontFrom(f);
}
void Control::SetFontColor(TColor color) {
  TFontSpec f = Font();
  f.color = color;
  impl_->SetFontFrom(f);
}
void Control::SetFontStyle(TFontStyles style) {
  TFontSpec f = Font();
  f.style = style;
  impl_->SetFontFrom(f);
}
void Control::SetFontCharset(int) {}

TColor Control::Color() const { return impl_->EffectiveColor(); }
void Control::SetColor(TColor color) {
  impl_->color = color;
  impl_->colorSet = true;
  impl_->ApplyColor();
  // Children without a colour may draw with this one, as labels do through DefaultColor(), so they
  // need refreshing too.
  for (Control* c : impl_->children)
    if (!c->impl_->colorSet) c->impl_->ApplyColor();
}

void Control::SetCursor(TCursor cursor) {
  switch (cursor) {
    case TCursor::HandPoint: impl_->widget->setCursor(Qt::PointingHandCursor); break;
    case TCursor::Cross: impl_->widget->setCursor(Qt::CrossCursor); break;
    case TCursor::HourGlass: impl_->widget->setCursor(Qt::WaitCursor); break;
    default: impl_->widget->unsetCursor(); break;
  }
}

// Moving to the end of the list keeps its back-to-front order true for later stacking. A graphic
// control still stays below the windowed ones. The list also orders controls of equal alignment:
// of two top-aligned panels, the one brought forward goes below the other at the next Realign().
void Control::BringToFront() {
  if (impl_->isForm) {
    impl_->widget->raise();
    return;
  }
  if (!parent_) return;
  auto& kids = parent_->impl_->children;
  kids.erase(std::remove(kids.begin(), kids.end(), this), kids.end());
  kids.push_back(this);
  impl_->Restack();
}

void Control::SetFocus() { impl_->widget->setFocus(Qt::OtherFocusReason); }
void Control::Repaint() { impl_->widget->repaint(); }

// ---------------------------------------------------------------------------------------------
// Panel

namespace {

constexpr TColor kHighlight = clWhite;
constexpr TColor kShadow = clGray;

class PanelImpl : public ControlImpl {
 public:
  explicit PanelImpl(QWidget* parent) : ControlImpl(new PaintWidget(parent), StackLayer::Windowed) {
    // The callback holds a bare pointer to this impl and is called when the widget paints, so it
    // is valid only as long as the impl exists.
    static_cast<PaintWidget*>(widget)->paint = [this](QPainter& p) { Paint(p); };
  }
  int bevelWidth = 1;
  bool bevelOuter = true;
  bool bevelLowered = false;
  TAlignment alignment = TAlignment::Center;

  QRect AlignRect() const override {
    // Aligned children stay inside the bevel, as they would otherwise cover it: a 100 x 50 panel
    // with a bevel of 2 offers 96 x 46 at (2, 2).
    const int inset = bevelOuter ? bevelWidth : 0;
    return widget->rect().adjusted(inset, inset, -inset, -inset);
  }
  void ApplyCaption() override { widget->update(); }
  void Paint(QPainter& p) {
    p.fillRect(widget->rect(), ToQColor(EffectiveColor()));
    if (bevelOuter)
      DrawFrame3D(p, widget->rect(), bevelLowered ? kShadow : kHighlight, bevelLowered ? kHighlight : kShadow,
                  bevelWidth);
    if (caption.empty()) return;
    const TFontSpec& f = EffectiveFont();
    p.setFont(ControlQFont(f));
    p.setPen(ToQColor(f.color));
    const int inset = bevelOuter ? bevelWidth : 0;
    p.drawText(widget->rect().adjusted(inset + 1, inset, -inset - 1, -inset),
               int(ToQtAlignment(alignment) | Qt::AlignVCenter | Qt::TextSingleLine), ToQ(caption));
  }
};

}  // namespace

Panel::Panel(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<PanelImpl>(ParentWidgetOf(parent))) {
  Attach();
}

void Panel::SetBevelWidth(int w) {
  auto& pi = static_cast<PanelImpl&>(*impl_);
  pi.bevelWidth = std::max(0, w);
  // The bevel takes part in AlignRect(), so a new width moves the aligned children as well as the
  // edge.
  pi.Realign();
  pi.widget->update();
}
void Panel::SetBevelOuter(bool raised) {
  auto& pi = static_cast<PanelImpl&>(*impl_);
  pi.bevelOuter = raised;
  pi.Realign();
  pi.widget->update();
}
void Panel::SetBevelOuter(TBevelCut cut) {
  // The other overload sets whether there is a bevel and lays the children out again. The
  // direction is set afterwards and needs only a repaint, as it does not change the inset.
  SetBevelOuter(cut != TBevelCut::None);
  static_cast<PanelImpl&>(*impl_).bevelLowered = cut == TBevelCut::Lowered;
  impl_->widget->update();
}
void Panel::SetAlignment(TAlignment a) {
  static_cast<PanelImpl&>(*impl_).alignment = a;
  impl_->widget->update();
}

// ---------------------------------------------------------------------------------------------
// Bevel and shape: drawn on the parent, never filling their background.

namespace {

class GraphicImpl : public ControlImpl {
 public:
  explicit GraphicImpl(QWidget* parent) : ControlImpl(new PaintWidget(parent), StackLayer::Graphic) {
    static_cast<PaintWidget*>(widget)->paint = [this](QPainter& p) { Paint(p); };
  }
  // Skips the background fill of the base class, so whatever the parent paints stays visible
  // around the drawing.
  void ApplyColor() override { widget->update(); }
  virtual void Paint(QPainter& p) = 0;
};

class BevelImpl : public GraphicImpl {
 public:
  using GraphicImpl::GraphicImpl;
  // Dark at the top left and light at the bottom right makes the frame look sunken. The inside is
  // left unpainted.
  void Paint(QPainter& p) override { DrawFrame3D(p, widget->rect(), kShadow, kHighlight, 1); }
};

class ShapeImpl : public GraphicImpl {
 public:
  using GraphicImpl::GraphicImpl;
  Shape::TShapeType type = Shape::TShapeType::Rectangle;
  TColor brush = clWhite, pen = clBlack;
  int penWidth = 1;
  void Paint(QPainter& p) override {
    const int w = widget->width(), h = widget->height();
    if (w < 1 || h < 1) return;
    QRect r(0, 0, w, h);
    // A circle takes the largest centred square: in a 65 x 41 control the side is 41 and the
    // square starts at x = (65 - 41) / 2 = 12.
    if (type == Shape::TShapeType::Circle) {
      const int s = std::min(w, h);
      r = QRect((w - s) / 2, (h - s) / 2, s, s);
    }
    // Curves are smoothed; a rectangle is not, which keeps its straight edges sharp.
    p.setRenderHint(QPainter::Antialiasing, type != Shape::TShapeType::Rectangle);
    p.setBrush(ToQColor(brush));
    QPen qp(ToQColor(pen));
    qp.setWidth(penWidth);
    p.setPen(qp);
    // The outline lies inside the control, as the Windows shape draws it.
    const qreal half = penWidth / 2.0;
    // Qt centres the pen on the path, so the path moves in by half the pen width: 1.5 on each side
    // for a pen of 3.
    const QRectF inner = QRectF(r).adjusted(half, half, -half, -half);
    switch (type) {
      // With a one-pixel pen Qt draws a rectangle's right and bottom edges one pixel beyond its
      // size, so a width of 64 covers the 65 columns from 0 to 64.
      case Shape::TShapeType::Rectangle: p.drawRect(r.adjusted(0, 0, -1, -1)); break;
      case Shape::TShapeType::RoundRect: {
        const qreal rad = std::min(r.width(), r.height()) / 4.0;
        p.drawRoundedRect(inner, rad, rad);
        break;
      }
      default: p.drawEllipse(inner); break;
    }
  }
};

}  // namespace

Bevel::Bevel(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<BevelImpl>(ParentWidgetOf(parent))) {
  Attach();
}

Shape::Shape(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<ShapeImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 65, 65);
}
void Shape::SetShapeType(TShapeType t) {
  static_cast<ShapeImpl&>(*impl_).type = t;
  impl_->widget->update();
}
void Shape::SetBrushColor(TColor c) {
  static_cast<ShapeImpl&>(*impl_).brush = c;
  impl_->widget->update();
}
void Shape::SetPenColor(TColor c) {
  static_cast<ShapeImpl&>(*impl_).pen = c;
  impl_->widget->update();
}
void Shape::SetPenWidth(int w) {
  // Qt takes a width of 0 as a hairline and not as no outline, so the smallest width is 1.
  static_cast<ShapeImpl&>(*impl_).penWidth = std::max(1, w);
  impl_->widget->update();
}

// ---------------------------------------------------------------------------------------------
// Label

namespace {

class LabelImpl : public ControlImpl {
 public:
  explicit LabelImpl(QWidget* parent, StackLayer layer = StackLayer::Graphic)
      : ControlImpl(new PaintWidget(parent), layer) {
    static_cast<PaintWidget*>(widget)->paint = [this](QPainter& p) { Paint(p); };
  }
  bool autoSize = true;
  bool transparent = false;
  bool wordWrap = false;
  StaticText::TBorderStyle border = StaticText::TBorderStyle::None;
  TAlignment alignment = TAlignment::LeftJustify;
  TTextLayout layout = TTextLayout::Top;

  int Frame() const { return border == StaticText::TBorderStyle::None ? 0 : 1; }

  // Not transparent and no colour of its own: the parent's colour, as the form library's
  // labels take it.
  TColor DefaultColor() const override {
    if (owner && owner->Parent()) return owner->Parent()->Color();
    return clBtnFace;
  }
  // As the label paints its own background, or none when transparent, Qt's automatic fill must
  // stay off.
  void ApplyColor() override { widget->update(); }
  void ApplyFont() override {
    // The inherited or new font is applied first, then the box is fitted to it. This also runs
    // from Attach(), which gives a new label its first size.
    ControlImpl::ApplyFont();
    AdjustSize();
  }
  void ApplyCaption() override {
    AdjustSize();
    widget->update();
  }
  // Measuring and painting both use these flags. If they differed, the box would not fit the text
  // drawn in it.
  int Flags() const {
    return int(ToQtAlignment(alignment) | (layout == TTextLayout::Center ? Qt::AlignVCenter : Qt::AlignTop) |
               (wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine));
  }
  // Without wrapping, both sides follow the text. With wrapping, the present width is kept and
  // only the height follows the lines it gives.
  void AdjustSize() {
    if (!autoSize || !owner) return;
    const TFontSpec& font = EffectiveFont();
    const QFontMetrics fm(ControlQFont(font));
    // An empty caption keeps the height of a line, as the form library sizes it.
    const QString text = caption.empty() ? QStringLiteral(" ") : ToQ(caption);
    int w = widget->width(), h;
    const auto boxHeight = [&](int width) {
      return TextBoxHeight(font.name, ControlFontPixels(font), font.style, width, Flags(), text);
    };
    if (wordWrap) {
      h = boxHeight(std::max(1, w));
    } else {
      w = ControlTextAdvance(font, caption.empty() ? std::string(" ") : caption) + 2 * Frame();
      // As tall as the line stands when drawn: the faces it takes (a script's own face
      // included) may set it lower than the font's own height.
      h = std::max(fm.height(), boxHeight(100000)) + 2 * Frame();
    }
    int left = widget->x();
    // Keeps the right edge in place: a label at x = 100 that shrinks from 80 to 50 moves to x =
    // 130, and its edge stays at 180.
    if (alignment == TAlignment::RightJustify && !wordWrap) left += widget->width() - w;
    // Setting the bounds lays out the parent again if the label is aligned, so it is done only
    // when something really changed.
    if (w != widget->width() || h != widget->height() || left != widget->x())
      owner->SetBounds(left, widget->y(), w, h);
  }
  void Paint(QPainter& p) {
    if (!transparent) p.fillRect(widget->rect(), ToQColor(EffectiveColor()));
    if (border == StaticText::TBorderStyle::Single) {
      p.setPen(ToQColor(clBlack));
      p.drawRect(widget->rect().adjusted(0, 0, -1, -1));
    } else if (border == StaticText::TBorderStyle::Sunken) {
      DrawFrame3D(p, widget->rect(), kShadow, kHighlight, 1);
    }
    if (caption.empty()) return;
    const TFontSpec& f = EffectiveFont();
    p.setFont(ControlQFont(f));
    p.setPen(ToQColor(f.color));
    const int m = Frame();
    p.drawText(widget->rect().adjusted(m, m, -m, -m), Flags(), ToQ(caption));
  }
};

}  // namespace

Label::Label(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<LabelImpl>(ParentWidgetOf(parent))) {
  Attach();
  static_cast<LabelImpl&>(*impl_).AdjustSize();
}
void Label::SetAutoSize(bool v) {
  auto& li = static_cast<LabelImpl&>(*impl_);
  // Switching this off keeps the size the label has now; switching it on fits the label at once.
  li.autoSize = v;
  li.AdjustSize();
}
void Label::SetAlignment(TAlignment a) {
  static_cast<LabelImpl&>(*impl_).alignment = a;
  impl_->widget->update();
}
void Label::SetLayout(TTextLayout l) {
  static_cast<LabelImpl&>(*impl_).layout = l;
  impl_->widget->update();
}
TTextLayout Label::Layout() const { return static_cast<const LabelImpl&>(*impl_).layout; }
void Label::SetTransparent(bool v) {
  static_cast<LabelImpl&>(*impl_).transparent = v;
  impl_->widget->update();
}
void Label::SetWordWrap(bool v) {
  auto& li = static_cast<LabelImpl&>(*impl_);
  li.wordWrap = v;
  // The text wraps at the width the label has at this moment, which without wrapping was the width
  // of the whole line. With auto-size on, only the height is fitted here.
  li.AdjustSize();
  li.widget->update();
}

bool Label::WordWrap() const { return static_cast<const LabelImpl&>(*impl_).wordWrap; }

StaticText::StaticText(Control* parent, const std::string& name) : Label(parent, name) {
  // A static text is a window of its own: it lies over pictures like a panel.
  impl_->layer = StackLayer::Windowed;
  // The Label constructor has already stacked it as a graphic control, below the windowed ones.
  // Stacking it again under the new layer raises it to the top.
  impl_->Restack();
}

void StaticText::SetBorderStyle(TBorderStyle b) {
  auto& li = static_cast<LabelImpl&>(*impl_);
  li.border = b;
  // A border adds one pixel on each side, so an unwrapped, auto-sized text grows or shrinks by 2
  // in both directions.
  li.AdjustSize();
  li.widget->update();
}

// ---------------------------------------------------------------------------------------------
// Timer

Timer::Timer(Form* owner, const std::string& name) : name_(name), impl_(std::make_unique<TimerImpl>()) {
  impl_->owner = owner;
  impl_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
    // The handler is looked up on each tick, so it can be assigned or changed after the timer has
    // started.
    if (OnTimer) Application::Guard([this] { OnTimer(this); });
  });
  if (owner) owner->RegisterTimer(this);
  SetEnabled(true);
}

Timer::~Timer() {
  // Stopped before it leaves the form, so no further tick can reach an object that is being
  // destroyed.
  impl_->timer.stop();
  if (impl_->owner) impl_->owner->UnregisterTimer(this);
}

// Stopping first means that a repeated call starts a full interval anew. An interval of 0 or less
// keeps the timer silent while Enabled() still says true, and ticking resumes once SetInterval()
// gives it a positive value.
void Timer::SetEnabled(bool v) {
  impl_->enabled = v;
  impl_->timer.stop();
  if (v && impl_->interval > 0) impl_->timer.start(impl_->interval);
}
bool Timer::Enabled() const { return impl_->enabled; }
void Timer::SetInterval(int ms) {
  impl_->interval = ms;
  SetEnabled(impl_->enabled);
}
int Timer::Interval() const { return impl_->interval; }

}  // namespace ui
