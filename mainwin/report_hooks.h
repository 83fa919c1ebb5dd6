#pragma once
// What the main window asks of the result pages, which stand above it: the preview window of
// the result tables, the printed graph page of each graph screen and the product pages. The
// program's body sets the hooks at start, before the forms are made; a hook that is not set
// does nothing.
namespace ui {
class Form;
}

struct TReportHooks {
  // The preview window of the result tables (null while there is none), shown modally once a
  // report request flag is set.
  ui::Form* (*TablePreview)() = nullptr;
  // The graph pages of the chilled-water, hot-water and R-value screens, inside a landscape
  // print job that the caller has set up.
  void (*PrintChillGraph)() = nullptr;
  void (*PrintHotGraph)() = nullptr;
  void (*PrintRValueGraph)() = nullptr;
  // The product page of the product screen's tab, drawn on its page image; printed inside a
  // portrait print job that the caller has set up.
  void (*ShowProductPage)() = nullptr;
  void (*PrintProductPage)(int Tab) = nullptr;
};

void SetReportHooks(const TReportHooks& Hooks);
const TReportHooks& ReportHooks();
