// The R-value screen's result tables. The R-value screen has no calculation yet, so its
// request draws the page background alone, as for a screen with no mode chosen.
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "reports/preview_dlg.h"
#include "reports/table_medium.h"
#include "reports/table_pages.h"

void DrawRValueTablePreview() {
  if (!PreviewDlg) return;
  TScreenMedium M(*PreviewDlg->PvwImage, [](int H) { PreviewDlg->SizePage(H); });
  M.BeginPage(true, 0);
}

void PrintRValueTable() {
  TPaperMedium M;
  M.BeginPage(true, 0);
}
