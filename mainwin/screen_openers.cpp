// The screens' openers until each screen's own file takes its opener over: the common first
// steps, then the screen's panel.
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

namespace {

void OpenPanel(ui::Panel* TVORNForm::*panel) {
  if (!VORNForm) return;
  BeginScreenOpen();
  (VORNForm->*panel)->SetVisible(true);
}

}  // namespace

void OpenProductScreen() { OpenPanel(&TVORNForm::PRODPanel); }
void OpenDuctScreen() { OpenPanel(&TVORNForm::DuctPanel); }
void OpenStorageScreen() { OpenPanel(&TVORNForm::StoragePanel); }
void OpenOprtScreen() { OpenPanel(&TVORNForm::OprtPanel); }
void OpenRValueScreen() { OpenPanel(&TVORNForm::RValuePanel); }
void OpenAppendixScreen() { OpenPanel(&TVORNForm::APDXPanel); }
void OpenConversionScreen() { OpenPanel(&TVORNForm::CONVPanel); }
