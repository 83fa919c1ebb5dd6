#pragma once
// What the tests need to reach beneath a control: its widget, to send it real input with
// QTest; and the texts a canvas writes. Only the tests and benchmarks link it (test_hooks.cpp,
// library vorn_test_hooks).
#include <functional>
#include <string>
#include <vector>

class QFont;
class QPrinter;
class QWidget;

namespace ui {
class Control;
class Form;
class Printer;
class Timer;

// Drawing copies pixels it drew before where it can (DrawingCopies); off, every pixel is drawn
// anew, to compare the two.
void SetDrawingCopies(bool on);

namespace test {
// The Qt printer beneath the printer object, to give it a paper as the print dialog would.
QPrinter* QtPrinterOf(Printer& P);
// The widget that shows the control (the one a user types into or clicks).
QWidget* WidgetOf(const Control& C);
// A timer without waiting: the milliseconds until its next tick (-1 when it is stopped), and
// its tick now, as the clock would give it (nothing when stopped; the interval starts again).
int RemainingMs(Timer& T);
bool Tick(Timer& T);
// The forms run from the program folder Folder (what AppDir becomes, with or without its
// trailing separator) as if the program file lay there; empty: from the running file's folder.
void SetProgramFolder(const std::string& Folder);
// The forms whose modal showing (ShowModal) runs now.
std::vector<Form*> ModalForms();
// Whether the program has been told to end; a test that ends it gives the next test a
// running application again.
bool Terminated();
void UndoTerminate();
// The error box of an escaped exception and the message box divert to a sink while one is
// set; an empty sink shows them again.
void SetErrorSink(std::function<void(const std::string&)> Sink);
void SetMessageSink(std::function<void(const std::string&)> Sink);
// The sinks now set.
std::function<void(const std::string&)> ErrorSink();
std::function<void(const std::string&)> MessageSink();

// A text a canvas wrote: on which canvas, its cell's top-left corner in the canvas's pixels
// (dots on paper), and its font as the canvas drew it.
struct TDrawnText {
  const void* Canvas = nullptr;
  int X = 0, Y = 0;
  std::string Text;
  std::string FontName;
  int FontPixels = 0;
  unsigned FontStyle = 0;
};
// While a log is set, every canvas adds each text it writes to it; nullptr stops the logging.
void SetTextLog(std::vector<TDrawnText>* Log);
QFont FontOf(const TDrawnText& T);
// While a log is set, the path of every file the program opens to read (texts, data files,
// settings, pictures) is added to it as opened; nullptr stops the logging.
void SetFileReadLog(std::vector<std::string>* Log);
// Off: a file written is renamed into place without waiting for the disc, as on a scratch
// folder in memory, where there is nothing to wait for.
void SetWritesSynced(bool On);
}  // namespace test
}  // namespace ui
