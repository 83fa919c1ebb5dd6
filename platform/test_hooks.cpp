// What the tests reach beneath the layer's objects. Built into a library of its own that only
// the tests and benchmarks link: the program carries none of it.
#include "platform/test_hooks.h"

#include <QCoreApplication>
#include <QTimer>

#include "base/state_registry.h"
#include "platform/application.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/forms_internal.h"
#include "platform/qt/gfx_files.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/timer_impl.h"

namespace ui {

void SetDrawingCopies(bool on) { drawingCopies = on; }

}  // namespace ui

namespace ui::test {

QPrinter* QtPrinterOf(Printer& P) { return &QtPrinterOfImpl(*P.impl_); }

QWidget* WidgetOf(const Control& C) {
  C.Impl().Realize();
  return C.Impl().widget;
}

int RemainingMs(Timer& T) { return T.Impl().timer.isActive() ? T.Impl().timer.remainingTime() : -1; }

bool Tick(Timer& T) {
  QTimer& q = T.Impl().timer;
  if (!q.isActive()) return false;
  q.start(q.interval());
  if (T.OnTimer) Application::Guard([&T] { T.OnTimer(&T); });
  return true;
}

void SetProgramFolder(const std::string& Folder) {
  if (Folder.empty()) {
    ProgramFilePath.clear();
    return;
  }
  const char last = Folder.back();
  ProgramFilePath = Folder + (last == '/' || last == '\\' ? "" : "/") + "VORN2001";
}

std::vector<Form*> ModalForms() {
  std::vector<Form*> modal;
  for (Form* f : Application::Forms())
    if (InModalShow(f)) modal.push_back(f);
  return modal;
}

bool Terminated() { return ApplicationTerminated(); }

void UndoTerminate() {
  if (!ApplicationTerminated()) return;
  SetApplicationTerminated(false);
  // QCoreApplication::exit outside exec() leaves every later event loop ending at once; the
  // application's own exec() clears that on its way in and out.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

void SetErrorSink(std::function<void(const std::string&)> Sink) { ErrorBoxSink = std::move(Sink); }
void SetMessageSink(std::function<void(const std::string&)> Sink) { MessageBoxSink = std::move(Sink); }
std::function<void(const std::string&)> ErrorSink() { return ErrorBoxSink; }
std::function<void(const std::string&)> MessageSink() { return MessageBoxSink; }

namespace {
std::vector<TDrawnText>* TextLog = nullptr;
}  // namespace
VORN_STATE(TextLog)
namespace {

void LogText(const void* Canvas, int X, int Y, const std::string& Text, const std::string& FontName, int FontPixels,
             unsigned FontStyle) {
  if (TextLog) TextLog->push_back({Canvas, X, Y, Text, FontName, FontPixels, FontStyle});
}
}  // namespace

void SetTextLog(std::vector<TDrawnText>* Log) {
  TextLog = Log;
  TextWriteObserver = Log ? &LogText : nullptr;
}

QFont FontOf(const TDrawnText& T) { return MakeQFont(T.FontName, T.FontPixels, T.FontStyle); }

namespace {
std::vector<std::string>* FileReadLog = nullptr;
void LogFileRead(const std::string& Path) {
  if (FileReadLog) FileReadLog->push_back(Path);
}
}  // namespace
VORN_STATE(FileReadLog)

void SetFileReadLog(std::vector<std::string>* Log) {
  FileReadLog = Log;
  FileReadObserver = Log ? &LogFileRead : nullptr;
}

void SetWritesSynced(bool On) { WritesReachTheDisc = On; }

}  // namespace ui::test
