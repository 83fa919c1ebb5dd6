#pragma once
// The application object (forms, message loop, the standard error box), the screen object,
// and message boxes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms.h"

namespace ui {

class Application {
 public:
  static void Initialize(int& argc, char** argv);
  static bool Initialized();
  // Creates a form: constructor, then its FormCreate inside this call. The first is the main form.
  template <class T>
  static void CreateForm(T*& ref) {
    ref = new T();
    // The program-wide pointer goes back to null when the form is destroyed.
    AddForm(ref, [&ref] { ref = nullptr; });
    Guard([&] { ref->FormCreate(ref); });
  }
  static Form* MainForm();
  static Form* FindForm(const std::string& name);
  static const std::vector<Form*>& Forms();
  static void Run();        // the message loop, until Terminate
  static void Terminate();
  static void ProcessMessages();
  static std::string ExeName();  // full path of the program file
  // Memory that the program has freed goes back to the system. The heap keeps freed blocks
  // for the next large picture (see the start's heap set-up); a caller that has let go of
  // pictures no screen shows any longer gives that memory back.
  static void ReturnFreeMemory();

  // Every event handler runs through this: an exception that escapes shows the standard
  // error box and the program goes on.
  static void Guard(const std::function<void()>& handler);
  static void ShowException(const std::string& message);

  // Forms in creation order; a destroyed form leaves the list and clears its pointer.
  static void AddForm(Form* f, std::function<void()> clearRef = {});
  static void RemoveForm(Form* f);
};

namespace Screen {
int Width();   // the full display
int Height();
// The screens were laid out for 4:3 displays. On a wider display the figures derived from the
// display width come from a 4:3 area of the display's height, centred: LayoutWidth is
// min(Width, round(4 Height / 3)) and LayoutLeft the area's left edge. On a 4:3 display they
// are Width and 0.
int LayoutWidth();
int LayoutLeft();
void SetCursor(TCursor c);  // the application-wide cursor: one override slot
TCursor Cursor();
}  // namespace Screen

// A message box with an OK button.
void ShowMessage(const std::string& text);
// The caption of the OK button of the message box and of the error box, as the edition's
// dialogs have theirs; empty (at the start) gives the library's "OK".
void SetBoxButtonCaption(const std::string& caption);

}  // namespace ui
