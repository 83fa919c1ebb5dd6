#pragma once
// The ten forms of the program, created once at start in this order and kept until the end.
class TVORNForm;
class TParamDlg;
class TChillLocalDlg;
class TkCalcDlg;
class TInsCostDlg;
class THotLocalDlg;
class TPreviewDlg;
class TInsuSzDlg;
class TRValueDlg;
class TVORNWaitDlg;

extern TVORNForm* VORNForm;
extern TParamDlg* ParamDlg;
extern TChillLocalDlg* ChillLocalDlg;
extern TkCalcDlg* kCalcDlg;
extern TInsCostDlg* InsCostDlg;
extern THotLocalDlg* HotLocalDlg;
extern TPreviewDlg* PreviewDlg;
extern TInsuSzDlg* InsuSzDlg;
extern TRValueDlg* RValueDlg;
extern TVORNWaitDlg* VORNWaitDlg;

// The program body's creation of the ten forms; each form's creation handler runs inside
// its creation, so a handler sees only the forms before it.
void CreateProgramForms();
