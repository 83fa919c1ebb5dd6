#include "mainwin/forms.h"

#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "reports/preview_dlg.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/vorn_form.h"
#include "mainwin/dialogs/vorn_wait_dlg.h"
#include "platform/application.h"

TVORNForm* VORNForm = nullptr;
TParamDlg* ParamDlg = nullptr;
TChillLocalDlg* ChillLocalDlg = nullptr;
TkCalcDlg* kCalcDlg = nullptr;
TInsCostDlg* InsCostDlg = nullptr;
THotLocalDlg* HotLocalDlg = nullptr;
TPreviewDlg* PreviewDlg = nullptr;
TInsuSzDlg* InsuSzDlg = nullptr;
TRValueDlg* RValueDlg = nullptr;
TVORNWaitDlg* VORNWaitDlg = nullptr;

void CreateProgramForms() {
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
}
