#include "app/program_forms.h"

#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/dialogs/vorn_wait_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/named_controls.h"
#include "mainwin/report_hooks.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "platform/application.h"
#include "platform/textfile.h"
#include "reports/graph_pages.h"
#include "reports/preview_dlg.h"
#include "reports/product_pages.h"

namespace {

void ConnectReportPages() {
  TReportHooks hooks;
  hooks.TablePreview = []() -> ui::Form* { return PreviewDlg; };
  hooks.PrintChillGraph = &::PrintChillGraph;
  hooks.PrintHotGraph = &::PrintHotGraph;
  hooks.PrintRValueGraph = &::PrintRValueGraph;
  hooks.ShowProductPage = &::ShowProductPage;
  hooks.PrintProductPage = &::PrintProductPage;
  SetReportHooks(hooks);
}

}  // namespace

void CreateProgramForms() {
  ConnectReportPages();
  // What the forms find wrong with their files is said once the last form has read the
  // edition's texts, in its words.
  ui::HoldFileReports();
  ui::Application::CreateForm(VORNForm);
  ui::Application::CreateForm(ParamDlg);
  ui::Application::CreateForm(ChillLocalDlg);
  ui::Application::CreateForm(kCalcDlg);
  ui::Application::CreateForm(InsCostDlg);
  ui::Application::CreateForm(HotLocalDlg);
  ui::Application::CreateForm(PreviewDlg);
  ui::Application::CreateForm(InsuSzDlg);
  ui::Application::CreateForm(RValueDlg);
  ui::Application::CreateForm(VORNWaitDlg);
  ui::ReleaseFileReports();
  ReportMissingControls();
}
