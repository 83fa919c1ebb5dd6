#include "mainwin/screens/product_screen.h"

#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/vorn_form.h"

void TProductScreen::CreateProductScreen(TVORNForm& Form) { (void)Form; }

void OpenProductScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  VORNForm->PRODPanel->SetVisible(true);
}
