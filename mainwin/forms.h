#pragma once
// The forms of the main window and its dialogs, created once at start by the program's body
// (with the preview window of the result pages, the seventh) and kept until the end; each
// pointer goes back to null when its form is destroyed.
class TVORNForm;
class TParamDlg;
class TChillLocalDlg;
class TkCalcDlg;
class TInsCostDlg;
class THotLocalDlg;
class TInsuSzDlg;
class TRValueDlg;
class TVORNWaitDlg;

extern TVORNForm* VORNForm;
extern TParamDlg* ParamDlg;
extern TChillLocalDlg* ChillLocalDlg;
extern TkCalcDlg* kCalcDlg;
extern TInsCostDlg* InsCostDlg;
extern THotLocalDlg* HotLocalDlg;
extern TInsuSzDlg* InsuSzDlg;
extern TRValueDlg* RValueDlg;
extern TVORNWaitDlg* VORNWaitDlg;
