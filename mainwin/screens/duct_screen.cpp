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

struct TDuctDesc {
  const char* Prefix;
  ui::Panel* TVORNForm::*Panel;
  ui::Panel* TVORNForm::*Text;
  // The five inputs: air, inside temperature, RH, ha, k.
  ui::Label* TVORNForm::*Labels[5];
  const char* LabelNames[5];
  ui::Edit* TVORNForm::*Tdb;
  ui::Edit* TVORNForm::*Top;
  ui::ComboBox* TVORNForm::*RH;
  ui::Edit* TVORNForm::*Ha;
  ui::ComboBox* TVORNForm::*K;
  const char* EditNames[5];
  ui::Label* TVORNForm::*Units[5];
  const char* UnitNames[5];
  ui::Label* TVORNForm::*C680;
  ui::Label* TVORNForm::*AnsCaption;  // beside the thickness (duct) or above it (tank)
  ui::Label* TVORNForm::*Ans;
  ui::Label* TVORNForm::*AnsUnit;
  const char* AnsNames[3];
  ui::Memo* TVORNForm::*Help;
  ui::BitBtn* TVORNForm::*Ret;
  ui::BitBtn* TVORNForm::*Print;
  const char* JobTitle;
  void (TDuctScreens::*Handler)(ui::Control*);
  void (TDuctScreens::*PrintHandler)(ui::Control*);
};

const TDuctDesc Duct{"Duct",
                     &TVORNForm::DuctPanel,
                     &TVORNForm::DuctText,
                     {&TVORNForm::DuctLabel1, &TVORNForm::DuctLabel2, &TVORNForm::DuctLabel3, &TVORNForm::DuctLabel4,
                      &TVORNForm::DuctLabel5},
                     {"DuctLabel1", "DuctLabel2", "DuctLabel3", "DuctLabel4", "DuctLabel5"},
                     &TVORNForm::DuctTdbEdit,
                     &TVORNForm::DuctTopEdit,
                     &TVORNForm::DuctRHComboBox,
                     &TVORNForm::DucthaEdit,
                     &TVORNForm::DuctkComboBox,
                     {"DuctTdbEdit", "DuctTopEdit", "DuctRHComboBox", "DucthaEdit", "DuctkComboBox"},
                     {&TVORNForm::DuctTdbUntLabel, &TVORNForm::DuctTopUntLabel, &TVORNForm::DuctRHUntLabel,
                      &TVORNForm::DucthaUntLabel, &TVORNForm::DuctkUntLabel},
                     {"DuctTdbUntLabel", "DuctTopUntLabel", "DuctRHUntLabel", "DucthaUntLabel", "DuctkUntLabel"},
                     &TVORNForm::DuctC680Label,
                     &TVORNForm::DuctAnsTLabel,
                     &TVORNForm::DuctAnsLabel,
                     &TVORNForm::DuctAnsUntLabel,
                     {"DuctAnsTLabel", "DuctAnsLabel", "DuctAnsUntLabel"},
                     &TVORNForm::DucthaHelp,
                     &TVORNForm::DuctRetBitBtn,
                     &TVORNForm::DuctPrintBitBtn,
                     "VORN2000-Duct",
                     &TDuctScreens::DuctWhenDataChange,
                     &TDuctScreens::DuctPrintBitBtnClick};

const TDuctDesc Oprt{"Oprt",
                     &TVORNForm::OprtPanel,
                     &TVORNForm::OprtText,
                     {&TVORNForm::OprtLabel1, &TVORNForm::OprtLabel4, &TVORNForm::OprtLabel8, &TVORNForm::OprtLabel6,
                      &TVORNForm::OprtLabel10},
                     {"OprtLabel1", "OprtLabel4", "OprtLabel8", "OprtLabel6", "OprtLabel10"},
                     &TVORNForm::OprtTdbEdit,
                     &TVORNForm::OprtTopEdit,
                     &TVORNForm::OprtRHComboBox,
                     &TVORNForm::OprtHaEdit,
                     &TVORNForm::OprtKComboBox,
                     {"OprtTdbEdit", "OprtTopEdit", "OprtRHComboBox", "OprtHaEdit", "OprtKComboBox"},
                     {&TVORNForm::OprtTdbUntLabel, &TVORNForm::OprtTopUntLabel, &TVORNForm::OprtRHUntLabel,
                      &TVORNForm::OprtHaUntLabel, &TVORNForm::OprtKUntLabel},
                     {"OprtTdbUntLabel", "OprtTopUntLabel", "OprtRHUntLabel", "OprtHaUntLabel", "OprtKUntLabel"},
                     &TVORNForm::OprtC680Label,
                     &TVORNForm::OprtAnsTLabel,
                     &TVORNForm::OprtAnsThLabel,
                     &TVORNForm::OprtAnsThUntLabel,
                     {"OprtAnsTLabel", "OprtAnsThLabel", "OprtAnsThUntLabel"},
                     &TVORNForm::OprtHaHelp,
                     &TVORNForm::OprtRetBitBtn,
                     &TVORNForm::OprtPrintBitBtn,
                     "VORN2000-Operating",
                     &TDuctScreens::OprtWhenDataChange,
                     &TDuctScreens::OprtPrintBitBtnClick};

bool IsOprt(const TDuctDesc& D) { return &D == &Oprt; }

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
  ControlOf(D.Units[0]).SetCaption(Unit(Qty::Temperature));
  ControlOf(D.Units[1]).SetCaption(Unit(Qty::Temperature));
  ControlOf(D.Units[3]).SetCaption(Unit(Qty::SurfaceCoef));
  ControlOf(D.Units[4]).SetCaption(Unit(Qty::Conductivity));
  ControlOf(D.AnsUnit).SetCaption(Unit(Qty::Thickness));
  if (IsOprt(D)) VORNForm->OprtAnsEnUntLabel->SetCaption(Unit(Qty::HeatPerArea));
  FillTableList(ControlOf(D.RH), RHCells());
  FillTableList(ControlOf(D.K), KChillCells());
}

struct TDuctAnswer {
  std::string Thickness, HeatGain;
  long double SurfaceCoef = InvalidResult;  // the coefficient the thickness was computed with
};

TDuctAnswer Compute(const TDuctDesc& D) {
  TDuctAnswer a{NotAvailable, IsOprt(D) ? NotAvailable : ""};
  for (const std::string& text : {ControlOf(D.Tdb).Text(), ControlOf(D.Top).Text(), ControlOf(D.RH).Text(),
                                  ControlOf(D.Ha).Text(), ControlOf(D.K).Text()})
    if (!NumTextAccepted(text)) return a;  // a number no input may hold
  const long double Tdb = StrToNum(ControlOf(D.Tdb).Text()), Top = StrToNum(ControlOf(D.Top).Text());
  const long double RH = StrToNum(ControlOf(D.RH).Text()), ha = StrToNum(ControlOf(D.Ha).Text());
  const long double k = StrToNum(ControlOf(D.K).Text());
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
  a.SurfaceCoef = h;
  return a;
}

void Calc(const TDuctDesc& D) {
  if (!VORNForm || !ControlOf(D.Panel).Visible()) return;
  const TDuctAnswer a = Compute(D);
  ControlOf(D.Ans).SetCaption(a.Thickness);
  if (IsOprt(D)) VORNForm->OprtAnsEnLabel->SetCaption(a.HeatGain);
}

void ShowPanel(const TDuctDesc& D) {
  if (!VORNForm) return;
  ControlOf(D.Panel).SetVisible(true);
  VORNForm->BgdImage->SetVisible(true);
  ControlOf(D.Panel).BringToFront();
  FillHaHelp(ControlOf(D.Help));
  LabelScreenButtons(ControlOf(D.Ret), ControlOf(D.Print));
  PrepareInputs(D);
  Calc(D);
}

void PrintSheet(const TDuctDesc& D) {
  const TUnitSystem u = UnitSystemForTables();
  PrintPortraitBackground();
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.25L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnFont(FontNames[18], 16, ui::clBlue, 0);
  PrnText(0, 2, ControlOf(D.Text).Caption(), kSheetX, 40);
  SetPrnFont(FontNames[20], 14, ui::clBlue, 0);
  const std::string texts[5] = {ControlOf(D.Tdb).Text(), ControlOf(D.Top).Text(), ControlOf(D.RH).Text(),
                                ControlOf(D.Ha).Text(), ControlOf(D.K).Text()};
  const std::string units[5] = {UnitLabels[u][Qty::Temperature], UnitLabels[u][Qty::Temperature], "%",
                                " " + UnitLabels[u][Qty::SurfaceCoef], " " + UnitLabels[u][Qty::Conductivity]};
  for (int r = 0; r < 5; ++r) {
    const std::string caption = ControlOf(D.Labels[r]).Caption();
    const std::string line = r == 3 ? SheetSurfaceCoefText(caption, texts[r], Compute(D).SurfaceCoef)
                                    : caption + " " + texts[r] + units[r];
    PrnText(0, 2, line, kSheetX, 60 + 10 * r);
  }
  SetPrnFont(FontNames[20], 16, ui::clBlue, ui::fsBold);
  // The tank's panel has no caption of this wording beside its thickness: the storage
  // screen's answer caption stands in.
  const std::string caption = IsOprt(D) ? VORNForm->StorAnsLabel01->Caption() : ControlOf(D.AnsCaption).Caption();
  PrnText(0, 2, caption + " " + ControlOf(D.Ans).Caption() + " " + UnitLabels[u][Qty::Thickness], kSheetX, 120);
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
