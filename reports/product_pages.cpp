#include "reports/product_pages.h"

#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"

void ShowProductPage() {
  if (VORNForm) VORNForm->PRODPanel->SetVisible(true);
}

void PrintProductPage(int Tab) { (void)Tab; }
