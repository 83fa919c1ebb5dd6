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

  // Every event handler runs through this: an exception that escapes shows the standard
  // error box (or goes to the error sink) and the program goes on.
  static void Guard(const std::function<void()>& handler);
  static void ShowException(const std::string& message);
  // With a sink set, the sink receives the message in place of the error box.
  static void SetErrorSink(std::function<void(const std::string&)> sink);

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

// A message box with an OK button; with a sink set, the sink receives the text instead.
void ShowMessage(const std::string& text);
void SetMessageSink(std::function<void(const std::string&)> sink);

}  // namespace ui
