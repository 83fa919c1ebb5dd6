#pragma once
// Inside the layer only: what the application object needs of the forms.
#include <QWidget>

namespace ui {

class Form;

// Follows the focus between windows so that a form's activation fires only for a switch
// between our own forms (installed once, by the application's initialisation).
void InstallFormTracking();
bool ApplicationTerminated();
QWidget* FormWidget(Form* f);

}  // namespace ui
