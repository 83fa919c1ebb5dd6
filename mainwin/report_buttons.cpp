// The TABLE and PRINT buttons of the chilled-water, hot-water and R-value screens: the table
// buttons open the preview window, the print buttons print the screen's graph page.
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/report_hooks.h"
#include "mainwin/vorn_form.h"
#include "platform/forms.h"

namespace {

void ShowPreview(bool& Flag) {
  ui::Form* preview = ReportHooks().TablePreview ? ReportHooks().TablePreview() : nullptr;
  if (!preview) return;
  Flag = true;
  preview->ShowModal();
}

void PrintGraphPage(ui::PrintDialog& Dialog, void (*Page)()) {
  if (!Page) return;
  RunPrintJob(Dialog, "VORN2000-GRAPH", TPageOrientation::Landscape, Page);
}

}  // namespace

void TVORNForm::ChillandHotTableBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  ShowPreview(PreviewChillHotTable);
}

void TVORNForm::RValueTblBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  ShowPreview(PreviewRValueTable);
}

void TVORNForm::ChillPrintBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  PrintGraphPage(*PrintDialog, ReportHooks().PrintChillGraph);
}

void TVORNForm::HotPrintBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  PrintGraphPage(*PrintDialog, ReportHooks().PrintHotGraph);
}

void TVORNForm::RValuePrtGrhBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  PrintGraphPage(*PrintDialog, ReportHooks().PrintRValueGraph);
}
