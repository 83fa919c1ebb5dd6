#include "mainwin/forms.h"

TVORNForm* VORNForm = nullptr;
TParamDlg* ParamDlg = nullptr;
TChillLocalDlg* ChillLocalDlg = nullptr;
TkCalcDlg* kCalcDlg = nullptr;
TInsCostDlg* InsCostDlg = nullptr;
THotLocalDlg* HotLocalDlg = nullptr;
TInsuSzDlg* InsuSzDlg = nullptr;
TRValueDlg* RValueDlg = nullptr;
TVORNWaitDlg* VORNWaitDlg = nullptr;
