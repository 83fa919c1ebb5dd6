#pragma once
// What the tests need to reach beneath a control: its widget, to send it real input with
// QTest. Application code never uses this.
class QPrinter;
class QWidget;

namespace ui {
class Control;
class Printer;
class Timer;
namespace test {
// The Qt printer beneath the printer object, to give it a paper as the print dialog would.
QPrinter* QtPrinterOf(Printer& P);
// The widget that shows the control (the one a user types into or clicks).
QWidget* WidgetOf(const Control& C);
// A timer without waiting: the milliseconds until its next tick (-1 when it is stopped), and
// its tick now, as the clock would give it (nothing when stopped; the interval starts again).
int RemainingMs(Timer& T);
bool Tick(Timer& T);
// Whether the program has been told to end; a test that ends it gives the next test a
// running application again.
bool Terminated();
void UndoTerminate();
}  // namespace test
}  // namespace ui
