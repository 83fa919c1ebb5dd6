#pragma once
// What the tests need to reach beneath a control: its widget, to send it real input with
// QTest. Application code never uses this.
class QWidget;

namespace ui {
class Control;
namespace test {
// The widget that shows the control (the one a user types into or clicks).
QWidget* WidgetOf(const Control& C);
}  // namespace test
}  // namespace ui
