// Forms: window frames and states, showing, modal showing, closing, activation.
#include "platform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cctype>

#include "platform/application.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/control_buttons.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/forms_internal.h"

namespace ui {

namespace {

class FormImpl;

void WindowSystemClose(Form* f);

class FormWindow : public QWidget {
 public:
  explicit FormWindow(Form** owner) : QWidget(nullptr), owner_(owner) {}

 protected:
  // A close from the window system runs the form's own closing.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (Form* f = *owner_) WindowSystemClose(f);
  }

 private:
  Form** owner_;
};

class FormImpl : public ControlImpl {
 public:
  FormImpl() : ControlImpl(new FormWindow(&self), StackLayer::Windowed) {
    isForm = true;
    visibleFlag = false;
    ApplyFlags();
  }
  Form* self = nullptr;
  TBorderStyle borderStyle = TBorderStyle::Sizeable;
  bool borderIcons = true;
  TFormStyle formStyle = TFormStyle::Normal;
  TWindowState state = TWindowState::Normal;
  TPosition position = TPosition::Designed;
  TModalResult modalResult = TModalResult::None;
  QEventLoop* modalLoop = nullptr;
  QRect normalGeometry;
  QSize lastResize{-1, -1};

  void ApplyCaption() override { widget->setWindowTitle(ToQ(caption)); }

  void ApplyFlags() {
    Qt::WindowFlags flags;
    switch (borderStyle) {
      case TBorderStyle::None: flags = Qt::Window | Qt::FramelessWindowHint; break;
      case TBorderStyle::Dialog: flags = Qt::Dialog; break;
      default: flags = Qt::Window; break;
    }
    // A title bar and nothing on it: no close, minimise or maximise button.
    if (!borderIcons) flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (formStyle == TFormStyle::StayOnTop) flags |= Qt::WindowStaysOnTopHint;
    const bool shown = widget->isVisible();
    widget->setWindowFlags(flags);
    if (shown) widget->show();
  }

  static QRect ScreenGeometry() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
  }

  // No window manager may be there to do it: the layer sizes a maximised window itself.
  void PlaceForShow() {
    if (state == TWindowState::Maximized) {
      if (widget->geometry() != ScreenGeometry()) {
        widget->setGeometry(ScreenGeometry());
        SizeChanged();
      }
    } else if (position == TPosition::ScreenCenter) {
      const QRect s = ScreenGeometry();
      const QSize f = widget->frameGeometry().size();
      widget->move(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2);
    }
  }

  void FireResizeIfChanged() {
    if (!widget->isVisible() || widget->size() == lastResize) return;
    lastResize = widget->size();
    FireNotify(self->OnResize, self);
  }

  void Resized() override { FireResizeIfChanged(); }

  bool eventFilter(QObject* watched, QEvent* e) override {
    // An Escape no control of the form took.
    if (watched == widget && self && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && ClickCancelButton(self))
      return true;
    return ControlImpl::eventFilter(watched, e);
  }
};

FormImpl& FI(const Form* f) { return static_cast<FormImpl&>(f->Impl()); }

// A form without border icons offers no way to close it but its own buttons: a close that the
// window system still sends (a key of the window manager) works as its Cancel button.
void WindowSystemClose(Form* f) {
  if (!FI(f).borderIcons && ClickCancelButton(f)) return;
  f->Close();
}

// The offscreen platform has no stacking of windows and says so at every raise.
void RaiseWindow(QWidget* w) {
  static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
  if (canRaise) w->raise();
}

// Which of our forms had the focus last; activation fires only when that changes to
// another of our forms. Focus going to a window that is not a form (a system dialog, a
// message box, another program) leaves it as it is, so the return fires nothing.
struct Tracking {
  std::vector<Form*> live;
  std::vector<Form*> recent;  // most recently active first
  Form* active = nullptr;
  // The form the layer itself just activated: focus changes the window system reports for
  // other forms before this one's arrive are stale and ignored.
  Form* pending = nullptr;
  bool installed = false;
};

Tracking& T() {
  static Tracking t;
  return t;
}

void Forget(Form* f) {
  Tracking& t = T();
  t.live.erase(std::remove(t.live.begin(), t.live.end(), f), t.live.end());
  t.recent.erase(std::remove(t.recent.begin(), t.recent.end(), f), t.recent.end());
  if (t.active == f) t.active = nullptr;
  if (t.pending == f) t.pending = nullptr;
}

void MakeActive(Form* f) {
  Tracking& t = T();
  t.active = f;
  t.recent.erase(std::remove(t.recent.begin(), t.recent.end(), f), t.recent.end());
  t.recent.insert(t.recent.begin(), f);
  FireNotify(f->OnActivate, f);
}

// Activation by the layer (showing, a modal dialog closing): fires and asks for the focus.
void ActivateByLayer(Form* f) {
  T().pending = f;
  FI(f).widget->activateWindow();
  RaiseWindow(FI(f).widget);
  MakeActive(f);
}

Form* FormOfWindow(QWindow* w) {
  for (Form* f : T().live)
    if (FI(f).widget->windowHandle() == w) return f;
  return nullptr;
}

void OnFocusWindowChanged(QWindow* w) {
  Tracking& t = T();
  if (!w) return;
  Form* f = FormOfWindow(w);
  if (!f) return;
  if (t.pending) {
    if (f != t.pending) return;
    t.pending = nullptr;
  }
  if (f == t.active || !f->Visible()) return;
  MakeActive(f);
}

// After the active form is hidden, the most recently active form still shown takes over,
// as the window system hands the activation on.
void HandOnActivation(Form* hidden) {
  Tracking& t = T();
  if (t.active != hidden) return;
  t.active = nullptr;
  for (Form* f : t.recent) {
    if (f != hidden && f->Visible() && FI(f).widget->isVisible() && FI(f).widget->isEnabled()) {
      ActivateByLayer(f);
      return;
    }
  }
}

class InputWatcher : public QObject {
 public:
  // The user's own input ends the wait for a focus change the layer asked for.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress) T().pending = nullptr;
    return false;
  }
};

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
         });
}

}  // namespace

void InstallFormTracking() {
  Tracking& t = T();
  if (t.installed || !qApp) return;
  t.installed = true;
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, &OnFocusWindowChanged);
  qApp->installEventFilter(new InputWatcher);
}

QWidget* FormWidget(Form* f) { return FI(f).widget; }
bool InModalShow(const Form* f) { return FI(f).modalLoop != nullptr; }

Form::Form(const std::string& name) : Control(nullptr, name, std::make_unique<FormImpl>()) {
  Attach();
  FI(this).self = this;
  T().live.push_back(this);
}

Form::~Form() {
  FormImpl& fi = FI(this);
  if (fi.modalLoop) fi.modalLoop->quit();
  Forget(this);
  Application::RemoveForm(this);
  fi.destroying = true;
  refusalLine_ = nullptr;
  std::vector<Control*> kids = fi.children;
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) delete *it;
  fi.children.clear();
  std::vector<Timer*> timers = timers_;
  for (Timer* t : timers) delete t;
  timers_.clear();
  std::vector<Component*> components = components_;
  for (Component* c : components) delete c;
  components_.clear();
  controls_.clear();
  fi.self = nullptr;
}

void Form::SetBorderIcons(bool shown) {
  FI(this).borderIcons = shown;
  FI(this).ApplyFlags();
}

void Form::SetBorderStyle(TBorderStyle s) {
  FI(this).borderStyle = s;
  FI(this).ApplyFlags();
}

void Form::SetFormStyle(TFormStyle s) {
  FI(this).formStyle = s;
  FI(this).ApplyFlags();
}

void Form::SetWindowState(TWindowState s) {
  FormImpl& fi = FI(this);
  if (fi.state == s) return;
  const TWindowState old = fi.state;
  QWidget* w = fi.widget;
  if (old == TWindowState::Normal) fi.normalGeometry = w->geometry();
  fi.state = s;
  const bool shown = w->isVisible();
  if (s == TWindowState::Minimized) {
    if (shown) w->showMinimized();
  } else {
    if (old == TWindowState::Minimized && shown) w->showNormal();
    if (s == TWindowState::Maximized) {
      w->setGeometry(FormImpl::ScreenGeometry());
    } else if (fi.normalGeometry.isValid()) {
      w->setGeometry(fi.normalGeometry);
    }
    fi.SizeChanged();
  }
  // Minimising and restoring re-run the layout pass, as the window gets its new size.
  if (shown) {
    if (fi.widget->size() == fi.lastResize) FireNotify(OnResize, this);
    else fi.FireResizeIfChanged();
  }
}

TWindowState Form::WindowState() const { return FI(this).state; }
void Form::SetPosition(TPosition p) { FI(this).position = p; }

void Form::SetClientSize(int width, int height) {
  FI(this).widget->resize(std::max(0, width), std::max(0, height));
  FI(this).SizeChanged();
}

void Form::SetIcon(const Picture& icon) {
  FI(this).widget->setWindowIcon(icon.Empty() ? QIcon() : QIcon(QPixmap::fromImage(PictureToImage(icon))));
}

void Form::SetVisible(bool v) {
  FormImpl& fi = FI(this);
  QWidget* w = fi.widget;
  if (v) {
    if (fi.visibleFlag && w->isVisible()) {
      RaiseWindow(w);
      if (T().active != this) ActivateByLayer(this);
      return;
    }
    fi.visibleFlag = true;
    FireNotify(OnShow, this);
    fi.PlaceForShow();
    if (fi.state == TWindowState::Minimized) w->showMinimized();
    else w->show();
    fi.FireResizeIfChanged();
    ActivateByLayer(this);
  } else {
    const bool wasShown = fi.visibleFlag || w->isVisible();
    fi.visibleFlag = false;
    if (!wasShown) return;
    w->hide();
    if (fi.modalLoop) fi.modalLoop->quit();
    HandOnActivation(this);
  }
}

TModalResult Form::ShowModal() {
  FormImpl& fi = FI(this);
  if (fi.modalLoop) return TModalResult::None;
  fi.modalResult = TModalResult::None;
  // Only the windows shown now are blocked; a window opened from inside the dialog is not.
  std::vector<QPointer<QWidget>> blocked;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w == fi.widget || !w->isVisible() || !w->isEnabled()) continue;
    if (type != Qt::Window && type != Qt::Dialog) continue;
    w->setEnabled(false);
    blocked.push_back(w);
  }
  QEventLoop loop;
  fi.modalLoop = &loop;
  SetVisible(true);
  for (;;) {
    if (fi.modalResult == TModalResult::None && fi.visibleFlag && !ApplicationTerminated()) loop.exec();
    if (ApplicationTerminated()) {
      fi.modalResult = TModalResult::Cancel;
      break;
    }
    if (!fi.visibleFlag) {
      if (fi.modalResult == TModalResult::None) fi.modalResult = TModalResult::Cancel;
      break;
    }
    if (fi.modalResult == TModalResult::None) continue;
    // Ending a modal show is a close: OnClose may keep the dialog open.
    TCloseAction action = TCloseAction::Hide;
    if (OnClose) Application::Guard([&] { OnClose(this, action); });
    if (action != TCloseAction::None) break;
    fi.modalResult = TModalResult::None;
  }
  fi.modalLoop = nullptr;
  for (QPointer<QWidget>& w : blocked)
    if (w) w->setEnabled(true);
  const TModalResult result = fi.modalResult;
  SetVisible(false);
  return result;
}

void Form::SetModalResult(TModalResult r) {
  FormImpl& fi = FI(this);
  fi.modalResult = r;
  if (fi.modalLoop && r != TModalResult::None) fi.modalLoop->quit();
}

TModalResult Form::ModalResult() const { return FI(this).modalResult; }

void Form::Close() {
  FormImpl& fi = FI(this);
  if (fi.modalLoop) {
    SetModalResult(TModalResult::Cancel);
    return;
  }
  TCloseAction action = TCloseAction::Hide;
  if (OnClose) Application::Guard([&] { OnClose(this, action); });
  if (action == TCloseAction::None) return;
  if (Application::MainForm() == this) {
    Application::Terminate();
    return;
  }
  if (action == TCloseAction::Minimize) SetWindowState(TWindowState::Minimized);
  else SetVisible(false);
}

bool Form::IsActive() const { return T().active == this && Visible(); }

Control* Form::FindControl(const std::string& name) const {
  for (Control* c : controls_)
    if (SameName(c->Name(), name)) return c;
  return nullptr;
}

Timer* Form::FindTimer(const std::string& name) const {
  for (Timer* t : timers_)
    if (SameName(t->Name(), name)) return t;
  return nullptr;
}

std::vector<Control*> Form::Controls() const { return controls_; }

void Form::RegisterControl(Control* c) { controls_.push_back(c); }
void Form::RegisterTimer(Timer* t) { timers_.push_back(t); }
void Form::UnregisterControl(Control* c) {
  if (c == refusalLine_) refusalLine_ = nullptr;
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
}
void Form::UnregisterTimer(Timer* t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}
void Form::RegisterComponent(Component* c) { components_.push_back(c); }
void Form::UnregisterComponent(Component* c) { std::erase(components_, c); }

}  // namespace ui
