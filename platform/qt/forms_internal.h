#pragma once
// Inside the layer only: what the application object needs of the forms.
#include <QWidget>
#include <functional>
#include <string>

namespace ui {

class Form;

// Follows the focus between windows so that a form's activation fires only for a switch
// between our own forms (installed once, by the application's initialisation).
void InstallFormTracking();
// Whether Terminate was called; set back, the application can run its loops again.
bool ApplicationTerminated();
void SetApplicationTerminated(bool Terminated);
QWidget* FormWidget(Form* f);
// Whether the form's modal showing (ShowModal) runs now.
bool InModalShow(const Form* f);
// Where the error box and the message box go instead while set (empty: they are shown).
extern std::function<void(const std::string&)> ErrorBoxSink, MessageBoxSink;
// The program file the application names (ExeName) in place of the running one; empty: the
// running one. Only the tests, which run the forms from their own files, set it.
extern std::string ProgramFilePath;

}  // namespace ui
