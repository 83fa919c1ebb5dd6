#pragma once
// Forms: the main window and the dialogs. A form is created once by the application, owns its
// controls, and can find any of them by name. Closing a dialog hides it.
#include <string>
#include <vector>

#include "platform/controls.h"

namespace ui {

enum class TBorderStyle { None, Dialog, Single, Sizeable };
enum class TFormStyle { Normal, StayOnTop };
enum class TWindowState { Normal, Maximized, Minimized };
enum class TPosition { Designed, ScreenCenter };
enum class TCloseAction { None, Hide, Free, Minimize };

// A component without a window (a print dialog ...) that its form owns and deletes.
class Component {
 public:
  virtual ~Component() = default;
};

class Form : public Control {
 public:
  explicit Form(const std::string& name);
  ~Form() override;

  // Runs inside the application's form creation, after the constructor built the controls.
  virtual void FormCreate(Control* Sender) { (void)Sender; }

  void SetBorderStyle(TBorderStyle s);
  // false: a title bar without close (or any other) button; a close request of the window
  // system then clicks the form's Cancel button, where it has one.
  void SetBorderIcons(bool shown);
  void SetFormStyle(TFormStyle s);
  // The layer sizes maximised and minimised windows itself (there may be no window manager).
  void SetWindowState(TWindowState s);
  TWindowState WindowState() const;
  void SetPosition(TPosition p);
  void SetClientSize(int width, int height);
  // The window's own icon (title bar, task bar); an empty picture gives the default.
  void SetIcon(const Picture& icon);

  void SetVisible(bool v) override;
  // Disables only the windows visible now; returns when a modal result is set or it is closed.
  TModalResult ShowModal();
  void SetModalResult(TModalResult r);
  TModalResult ModalResult() const;
  void Close();  // runs OnClose; a dialog is hidden
  bool IsActive() const;

  // Names are matched without regard to letter case, as the form library does.
  Control* FindControl(const std::string& name) const;
  Timer* FindTimer(const std::string& name) const;
  std::vector<Control*> Controls() const;  // every control of the form, in creation order

  // The first refusal among the form's number fields, read now, in their creation order;
  // with ReachableOnly only those the user can reach.
  TFieldRefusal FirstFieldRefusal(bool ReachableOnly = true) const;
  // A label of the form that shows the first refusal of its reachable number fields, and is
  // hidden while none refuses; it follows every change of their looks, and UpdateRefusalLine
  // brings it up to date after a change that hides or shows a field. A refusal shows red; a
  // field still to be typed is named in the label's own font colour.
  void SetRefusalLine(Label* L);
  void UpdateRefusalLine();

  // Shown, or focus back from another form of the program (not from another program, not
  // from a system dialog closing).
  TNotifyEvent OnActivate;
  TNotifyEvent OnShow;
  TNotifyEvent OnResize;
  std::function<void(Control* Sender, TCloseAction& Action)> OnClose;

  // Called by the layer; not for application code.
  void RegisterControl(Control* c);
  void RegisterTimer(Timer* t);
  void UnregisterControl(Control* c);
  void UnregisterTimer(Timer* t);
  void RegisterComponent(Component* c);
  void UnregisterComponent(Component* c);

 private:
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;  // owned: a timer still registered is deleted with its form
  std::vector<Component*> components_;  // owned, as the timers
  Label* refusalLine_ = nullptr;
  TColor refusalLineColour_ = clBlack;  // the line's own colour, for a field still to be typed
};

}  // namespace ui
