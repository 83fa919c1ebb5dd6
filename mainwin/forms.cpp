#include "mainwin/forms.h"

#include "mainwin/chill_local_dlg.h"
#include "mainwin/hot_local_dlg.h"
#include "mainwin/ins_cost_dlg.h"
#include "mainwin/insu_sz_dlg.h"
#include "mainwin/kcalc_dlg.h"
#include "mainwin/param_dlg.h"
#include "mainwin/preview_dlg.h"
#include "mainwin/rvalue_dlg.h"
#include "mainwin/vorn_form.h"
#include "mainwin/vorn_wait_dlg.h"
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
