// The duct and operating-tank screens: one implementation for both, driven by a description
// of each screen's controls. A flat cold wall in humid room air: the thickness that keeps its
// surface at the dew point, and for the tank the heat gain through that thickness.
#include "mainwin/screens/duct_screen.h"

#include <cmath>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/screen_inputs.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_graph.h"

using namespace screen_inputs;

namespace {

using F = TVORNForm;

struct TDuctDesc {
  const char* Prefix;
  ui::Panel* F::*Panel;
  ui::Panel* F::*Text;
  // The five inputs: air, inside temperature, RH, ha, k.
  ui::Label* F::*Labels[5];
  const char* LabelNames[5];
  ui::Edit* F::*Tdb;
  ui::Edit* F::*Top;
  ui::ComboBox* F::*RH;
  ui::Edit* F::*Ha;
  ui::ComboBox* F::*K;
  const char* EditNames[5];
  ui::Label* F::*Units[5];
  const char* UnitNames[5];
  ui::Label* F::*C680;
  ui::Label* F::*AnsCaption;  // beside the thickness (duct) or above it (tank)
  ui::Label* F::*Ans;
  ui::Label* F::*AnsUnit;
  const char* AnsNames[3];
  ui::Memo* F::*Help;
  ui::BitBtn* F::*Ret;
  ui::BitBtn* F::*Print;
  const char* JobTitle;
  void (TDuctScreens::*Handler)(ui::Control*);
  void (TDuctScreens::*PrintHandler)(ui::Control*);
};

const TDuctDesc Duct{"Duct",
                     &F::DuctPanel,
                     &F::DuctText,
                     {&F::DuctLabel1, &F::DuctLabel2, &F::DuctLabel3, &F::DuctLabel4, &F::DuctLabel5},
                     {"DuctLabel1", "DuctLabel2", "DuctLabel3", "DuctLabel4", "DuctLabel5"},
                     &F::DuctTdbEdit,
                     &F::DuctTopEdit,
                     &F::DuctRHComboBox,
                     &F::DucthaEdit,
                     &F::DuctkComboBox,
                     {"DuctTdbEdit", "DuctTopEdit", "DuctRHComboBox", "DucthaEdit", "DuctkComboBox"},
                     {&F::DuctTdbUntLabel, &F::DuctTopUntLabel, &F::DuctRHUntLabel, &F::DucthaUntLabel,
                      &F::DuctkUntLabel},
                     {"DuctTdbUntLabel", "DuctTopUntLabel", "DuctRHUntLabel", "DucthaUntLabel", "DuctkUntLabel"},
                     &F::DuctC680Label,
                     &F::DuctAnsTLabel,
                     &F::DuctAnsLabel,
                     &F::DuctAnsUntLabel,
                     {"DuctAnsTLabel", "DuctAnsLabel", "DuctAnsUntLabel"},
                     &F::DucthaHelp,
                     &F::DuctRetBitBtn,
                     &F::DuctPrintBitBtn,
                     "VORN2000-Duct",
                     &TDuctScreens::DuctWhenDataChange,
                     &TDuctScreens::DuctPrintBitBtnClick};

const TDuctDesc Oprt{"Oprt",
                     &F::OprtPanel,
                     &F::OprtText,
                     {&F::OprtLabel1, &F::OprtLabel4, &F::OprtLabel8, &F::OprtLabel6, &F::OprtLabel10},
                     {"OprtLabel1", "OprtLabel4", "OprtLabel8", "OprtLabel6", "OprtLabel10"},
                     &F::OprtTdbEdit,
                     &F::OprtTopEdit,
                     &F::OprtRHComboBox,
                     &F::OprtHaEdit,
                     &F::OprtKComboBox,
                     {"OprtTdbEdit", "OprtTopEdit", "OprtRHComboBox", "OprtHaEdit", "OprtKComboBox"},
                     {&F::OprtTdbUntLabel, &F::OprtTopUntLabel, &F::OprtRHUntLabel, &F::OprtHaUntLabel,
                      &F::OprtKUntLabel},
                     {"OprtTdbUntLabel", "OprtTopUntLabel", "OprtRHUntLabel", "OprtHaUntLabel", "OprtKUntLabel"},
                     &F::OprtC680Label,
                     &F::OprtAnsTLabel,
                     &F::OprtAnsThLabel,
                     &F::OprtAnsThUntLabel,
                     {"OprtAnsTLabel", "OprtAnsThLabel", "OprtAnsThUntLabel"},
                     &F::OprtHaHelp,
                     &F::OprtRetBitBtn,
                     &F::OprtPrintBitBtn,
                     "VORN2000-Operating",
                     &TDuctScreens::OprtWhenDataChange,
                     &TDuctScreens::OprtPrintBitBtnClick};

bool IsOprt(const TDuctDesc& D) { return &D == &Oprt; }

template <class C>
C& Ctl(C* F::*M) {
  return *(VORNForm->*M);
}

constexpr int kRowTop = 40;
// The tank's taller panel spreads its rows wider.
int RowStep(const TDuctDesc& D) { return IsOprt(D) ? 40 : 32; }

void CreateDuctScreen(TVORNForm& Form, const TDuctDesc& D) {
  ui::Panel* P = Form.*D.Panel;
  const ui::TNotifyEvent handler = [&Form, h = D.Handler](ui::Control* s) { (Form.*h)(s); };
  Form.*D.Text = NewTitleStrip(P, std::string(D.Prefix) + "Text", ui::clTeal);
  const int step = RowStep(D);
  for (int r = 0; r < 5; ++r) {
    const int y = kRowTop + r * step;
    Form.*D.Labels[r] = NewCaption(P, D.LabelNames[r], kCaptionLeft, y + 3);
    Form.*D.Units[r] = NewUnit(P, D.UnitNames[r], kUnitLeft, y + 3);
  }
  Form.*D.Tdb = NewNumber(P, D.EditNames[0], kRowTop, handler);
  Form.*D.Top = NewNumber(P, D.EditNames[1], kRowTop + step, handler);
  Form.*D.RH = NewPickList(P, D.EditNames[2], kRowTop + 2 * step, handler);
  Form.*D.Ha = NewNumber(P, D.EditNames[3], kRowTop + 3 * step, handler);
  Form.*D.K = NewPickList(P, D.EditNames[4], kRowTop + 4 * step, handler);
  (Form.*D.Units[2])->SetCaption("%");
  Form.*D.C680 = NewC680Notice(P, std::string(D.Prefix) + "C680Label", kRowTop + 3 * step);

  // The answer's caption on its own line, the answers below it.
  const int ansY = kRowTop + 5 * step + 6;
  Form.*D.AnsCaption = NewCaption(P, D.AnsNames[0], kCaptionLeft, ansY);
  (Form.*D.AnsCaption)->SetFontStyle(ui::fsBold);
  Form.*D.Ans = NewAnswer(P, D.AnsNames[1], ansY + 24, handler);
  Form.*D.AnsUnit = NewUnit(P, D.AnsNames[2], kUnitLeft, ansY + 28);
  int helpTop = ansY + 24 + step;
  if (IsOprt(D)) {
    Form.OprtAnsHLabel = NewCaption(P, "OprtAnsHLabel", kCaptionLeft, helpTop + 4);
    Form.OprtAnsEnLabel = NewAnswer(P, "OprtAnsEnLabel", helpTop, handler);
    Form.OprtAnsEnUntLabel = NewUnit(P, "OprtAnsEnUntLabel", kUnitLeft, helpTop + 4);
    helpTop += step;
  }
  Form.*D.Help = NewHelpMemo(P, std::string(D.Prefix) + (IsOprt(D) ? "HaHelp" : "haHelp"), helpTop);
  const int bottom = helpTop + kHelpHeight;
  Form.*D.Ret = NewScreenButton(P, std::string(D.Prefix) + "RetBitBtn", kPictureLeft, bottom - 2 * kButtonStep + 4);
  Form.*D.Print = NewScreenButton(P, std::string(D.Prefix) + "PrintBitBtn", kPictureLeft, bottom - kButtonHeight);
  (Form.*D.Ret)->OnClick = [&Form](ui::Control* s) { Form.RetBitBtnClick(s); };
  (Form.*D.Print)->OnClick = [&Form, h = D.PrintHandler](ui::Control* s) { (Form.*h)(s); };
}

void PrepareInputs(const TDuctDesc& D) {
  if (!VORNForm) return;
  Ctl(D.Units[0]).SetCaption(Unit(1));
  Ctl(D.Units[1]).SetCaption(Unit(1));
  Ctl(D.Units[3]).SetCaption(Unit(3));
  Ctl(D.Units[4]).SetCaption(Unit(2));
  Ctl(D.AnsUnit).SetCaption(Unit(4));
  if (IsOprt(D)) VORNForm->OprtAnsEnUntLabel->SetCaption(Unit(11));
  FillTableList(Ctl(D.RH), RHCells());
  FillTableList(Ctl(D.K), KChillCells());
}

struct TDuctAnswer {
  std::string Thickness, HeatGain;
};

TDuctAnswer Compute(const TDuctDesc& D) {
  TDuctAnswer a{NotAvailable, IsOprt(D) ? NotAvailable : ""};
  for (const std::string& text : {Ctl(D.Tdb).Text(), Ctl(D.Top).Text(), Ctl(D.RH).Text(), Ctl(D.Ha).Text(),
                                  Ctl(D.K).Text()})
    if (!NumTextAccepted(text)) return a;  // a number no input may hold
  const long double Tdb = StrToNum(Ctl(D.Tdb).Text()), Top = StrToNum(Ctl(D.Top).Text());
  const long double RH = StrToNum(Ctl(D.RH).Text()), ha = StrToNum(Ctl(D.Ha).Text());
  const long double k = StrToNum(Ctl(D.K).Text());
  const long double Tdp = CalcDewPoint(Tdb, RH);
  long double t = InvalidResult, h = InvalidResult;
  if (IsPlottable(Tdp)) {
    h = CalcSurfaceCoef(ha, 99999, Tdp, Tdb);
    t = CalcMinThicknessFlat(Tdb, Top, Tdp, k, h);
  } else if (RH <= 0) {
    // Dry air has no dew point: nothing condenses, the bare wall will do.
    h = CalcSurfaceCoef(ha, 99999, Top, Tdb);
    t = 0;
  }
  a.Thickness = ThicknessAnswer(t, "N/A", "N/A");
  if (IsOprt(D)) {
    const long double q = IsPlottable(t) ? CalcHeatFlow(t, h, Tdb, k, Top, 1.0L) : InvalidResult;
    a.HeatGain = IsPlottable(q) ? FmtNum(0, 1, q) : NotAvailable;
  }
  return a;
}

void Calc(const TDuctDesc& D) {
  if (!VORNForm || !Ctl(D.Panel).Visible()) return;
  const TDuctAnswer a = Compute(D);
  Ctl(D.Ans).SetCaption(a.Thickness);
  if (IsOprt(D)) VORNForm->OprtAnsEnLabel->SetCaption(a.HeatGain);
}

void ShowPanel(const TDuctDesc& D) {
  if (!VORNForm) return;
  Ctl(D.Panel).SetVisible(true);
  VORNForm->BgdImage->SetVisible(true);
  Ctl(D.Panel).BringToFront();
  FillHaHelp(Ctl(D.Help));
  LabelScreenButtons(Ctl(D.Ret), Ctl(D.Print));
  PrepareInputs(D);
  Calc(D);
}

void PrintSheet(const TDuctDesc& D) {
  const TUnitSystem u = UnitSystemForTables();
  PrintPortraitBackground();
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.25L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnFont(FontNames[18], 16, ui::clBlue, 0);
  PrnText(0, 2, Ctl(D.Text).Caption(), kSheetX, 40);
  SetPrnFont(FontNames[20], 14, ui::clBlue, 0);
  const std::string texts[5] = {Ctl(D.Tdb).Text(), Ctl(D.Top).Text(), Ctl(D.RH).Text(), Ctl(D.Ha).Text(),
                                Ctl(D.K).Text()};
  const std::string units[5] = {UnitLabels[u][1], UnitLabels[u][1], "%", " " + UnitLabels[u][3],
                                " " + UnitLabels[u][2]};
  for (int r = 0; r < 5; ++r)
    PrnText(0, 2, Ctl(D.Labels[r]).Caption() + " " + texts[r] + units[r], kSheetX, 60 + 10 * r);
  SetPrnFont(FontNames[20], 16, ui::clBlue, ui::fsBold);
  // The tank's panel has no caption of this wording beside its thickness: the storage
  // screen's answer caption stands in.
  const std::string caption = IsOprt(D) ? VORNForm->StorAnsLabel01->Caption() : Ctl(D.AnsCaption).Caption();
  PrnText(0, 2, caption + " " + Ctl(D.Ans).Caption() + " " + UnitLabels[u][4], kSheetX, 120);
  if (IsOprt(D)) {
    const TVORNForm& f = *VORNForm;
    PrnText(0, 2, f.OprtAnsHLabel->Caption() + " " + f.OprtAnsEnLabel->Caption() + " " + f.OprtAnsEnUntLabel->Caption(),
            kSheetX, 130);
  }
}

void PrintClick(const TDuctDesc& D) {
  if (!VORNForm) return;
  RunPrintJob(*VORNForm->PrintDialog, D.JobTitle, TPageOrientation::Portrait, [&D] { PrintSheet(D); });
}

}  // namespace

void TDuctScreens::CreateDuctScreens(TVORNForm& Form) {
  CreateDuctScreen(Form, Duct);
  DuctImage = new ui::Image(Form.DuctPanel, "DuctImage");
  DuctImage->SetBounds(kPictureLeft, kRowTop, kButtonWidth, 134);
  DuctImage->SetStretch(true);
  CreateDuctScreen(Form, Oprt);
}

void TDuctScreens::DuctWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  PrepareDuctInputs();
  CalcDuct();
}

void TDuctScreens::OprtWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  PrepareOprtInputs();
  CalcOprt();
}

void TDuctScreens::DuctPrintBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  PrintClick(Duct);
}

void TDuctScreens::OprtPrintBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  PrintClick(Oprt);
}

void ShowDuctPanel() { ShowPanel(Duct); }
void ShowOprtPanel() { ShowPanel(Oprt); }
void PrepareDuctInputs() { PrepareInputs(Duct); }
void PrepareOprtInputs() { PrepareInputs(Oprt); }
void CalcDuct() { Calc(Duct); }
void CalcOprt() { Calc(Oprt); }
void PrintDuctData() { PrintSheet(Duct); }
void PrintOprtData() { PrintSheet(Oprt); }

void OpenDuctScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  LoadScreenPicture(*VORNForm->DuctImage, AppDir + "QULgraph\\" + "Duct.jpg");
  ShowDuctPanel();
}

void OpenOprtScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  ShowOprtPanel();
}
