// The duct and operating-tank screens: one implementation for both, driven by a description
// of each screen's controls. A flat cold wall in humid room air: the thickness that keeps its
// surface at the dew point, and for the tank the heat gain through that thickness.
#include "mainwin/screens/duct_screen.h"

#include "mainwin/caption_fit.h"

#include <array>
#include <cmath>
#include <string>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screen_open.h"
#include "mainwin/screens/screen_inputs.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_record.h"

using namespace screen_inputs;

namespace {

// A control of the main window and the name it is made with, both from the member's one
// spelling (VORN_BOTH), so that neither can drift from the other.
template <class C>
struct TNamed {
  C* TVORNForm::*Member;
  const char* Name;
};
// The duct screen's control of one role, then the operating tank's.
template <class C>
using TBoth = std::array<TNamed<C>, 2>;

template <class C, class DuctOwner, class OprtOwner>
constexpr TBoth<C> Both(C* DuctOwner::*Duct, const char* DuctName, C* OprtOwner::*Oprt, const char* OprtName) {
  return {{{Duct, DuctName}, {Oprt, OprtName}}};
}
#define VORN_BOTH(DUCT, OPRT) Both(&TVORNForm::DUCT, #DUCT, &TVORNForm::OPRT, #OPRT)

// The controls of both screens, role by role. The five inputs: air, inside temperature, RH,
// ha, k.
struct TDuctRoles {
  TBoth<ui::Panel> Panel, Text;
  TBoth<ui::Label> Labels[5];
  TBoth<ui::Edit> Tdb, Top, Ha;
  TBoth<ui::ComboBox> RH, K;
  TBoth<ui::Label> Units[5];
  TBoth<ui::Label> C680;
  TBoth<ui::Label> AnsCaption;  // beside the thickness (duct) or above it (tank)
  TBoth<ui::Label> Ans, AnsUnit;
  TBoth<ui::Label> Refusal;  // the line of a refused input, in the answers' place
  TBoth<ui::Memo> Help;
  TBoth<ui::BitBtn> Ret, Print;
};

constexpr TDuctRoles kRoles{
    .Panel = VORN_BOTH(DuctPanel, OprtPanel),
    .Text = VORN_BOTH(DuctText, OprtText),
    .Labels = {VORN_BOTH(DuctLabel1, OprtLabel1), VORN_BOTH(DuctLabel2, OprtLabel4), VORN_BOTH(DuctLabel3, OprtLabel8),
               VORN_BOTH(DuctLabel4, OprtLabel6), VORN_BOTH(DuctLabel5, OprtLabel10)},
    .Tdb = VORN_BOTH(DuctTdbEdit, OprtTdbEdit),
    .Top = VORN_BOTH(DuctTopEdit, OprtTopEdit),
    .Ha = VORN_BOTH(DucthaEdit, OprtHaEdit),
    .RH = VORN_BOTH(DuctRHComboBox, OprtRHComboBox),
    .K = VORN_BOTH(DuctkComboBox, OprtKComboBox),
    .Units = {VORN_BOTH(DuctTdbUntLabel, OprtTdbUntLabel), VORN_BOTH(DuctTopUntLabel, OprtTopUntLabel),
              VORN_BOTH(DuctRHUntLabel, OprtRHUntLabel), VORN_BOTH(DucthaUntLabel, OprtHaUntLabel),
              VORN_BOTH(DuctkUntLabel, OprtKUntLabel)},
    .C680 = VORN_BOTH(DuctC680Label, OprtC680Label),
    .AnsCaption = VORN_BOTH(DuctAnsTLabel, OprtAnsTLabel),
    .Ans = VORN_BOTH(DuctAnsLabel, OprtAnsThLabel),
    .AnsUnit = VORN_BOTH(DuctAnsUntLabel, OprtAnsThUntLabel),
    .Refusal = VORN_BOTH(DuctRefusalLabel, OprtRefusalLabel),
    .Help = VORN_BOTH(DucthaHelp, OprtHaHelp),
    .Ret = VORN_BOTH(DuctRetBitBtn, OprtRetBitBtn),
    .Print = VORN_BOTH(DuctPrintBitBtn, OprtPrintBitBtn),
};
#undef VORN_BOTH

struct TDuctDesc {
  int Screen;  // which of each role's pair
  const char* JobTitle;
  void (TDuctScreens::*Handler)(ui::Control*);
  void (TDuctScreens::*PrintHandler)(ui::Control*);
};

const TDuctDesc Duct{0, "VORN2000-Duct", &TDuctScreens::DuctWhenDataChange, &TDuctScreens::DuctPrintBitBtnClick};
const TDuctDesc Oprt{1, "VORN2000-Operating", &TDuctScreens::OprtWhenDataChange, &TDuctScreens::OprtPrintBitBtnClick};

bool IsOprt(const TDuctDesc& D) { return D.Screen == Oprt.Screen; }

// The control of D's screen in a role; the main window must exist.
template <class C>
C& Of(const TDuctDesc& D, const TBoth<C>& Role) {
  return ControlOf(Role[D.Screen].Member);
}

// The same on a main window being made.
template <class C>
C& Of(TVORNForm& Form, const TDuctDesc& D, const TBoth<C>& Role) {
  return *(Form.*Role[D.Screen].Member);
}

// Makes the control of D's screen in a role, with the name it carries, into its member.
template <class C, class Maker>
C* Make(TVORNForm& Form, const TDuctDesc& D, const TBoth<C>& Role, Maker&& New) {
  const TNamed<C>& n = Role[D.Screen];
  return Form.*n.Member = New(std::string(n.Name));
}

constexpr int kRowTop = 40;
// The tank's taller panel spreads its rows wider.
int RowStep(const TDuctDesc& D) { return IsOprt(D) ? 40 : 32; }

void CreateDuctScreen(TVORNForm& Form, const TDuctDesc& D) {
  const TDuctRoles& R = kRoles;
  ui::Panel* P = &Of(Form, D, R.Panel);
  const ui::TNotifyEvent handler = [&Form, h = D.Handler](ui::Control* s) { (Form.*h)(s); };
  Make(Form, D, R.Text, [P](const std::string& n) { return NewTitleStrip(P, n, ui::clTeal); });
  const int step = RowStep(D);
  for (int r = 0; r < 5; ++r) {
    const int y = kRowTop + r * step;
    Make(Form, D, R.Labels[r], [P, y](const std::string& n) { return NewCaption(P, n, kCaptionLeft, y + 3); });
    Make(Form, D, R.Units[r], [P, y](const std::string& n) { return NewUnit(P, n, kUnitLeft, y + 3); });
  }
  auto number = [&](const TBoth<ui::Edit>& Role, int Row) {
    Make(Form, D, Role, [&](const std::string& n) { return NewNumber(P, n, kRowTop + Row * step, handler); });
  };
  auto pickList = [&](const TBoth<ui::ComboBox>& Role, int Row) {
    Make(Form, D, Role, [&](const std::string& n) { return NewPickList(P, n, kRowTop + Row * step, handler); });
  };
  number(R.Tdb, 0);
  number(R.Top, 1);
  pickList(R.RH, 2);
  number(R.Ha, 3);
  pickList(R.K, 4);
  Of(Form, D, R.Units[2]).SetCaption("%");
  Make(Form, D, R.C680, [&](const std::string& n) { return NewC680Notice(P, n, kRowTop + 3 * step); });

  // The answer's caption on its own line, the answers below it.
  const int ansY = kRowTop + 5 * step + 6;
  Make(Form, D, R.AnsCaption, [&](const std::string& n) { return NewCaption(P, n, kCaptionLeft, ansY); });
  Of(Form, D, R.AnsCaption).SetFontStyle(ui::fsBold);
  Make(Form, D, R.Ans, [&](const std::string& n) { return NewAnswer(P, n, ansY + 24, handler); });
  Make(Form, D, R.AnsUnit, [&](const std::string& n) { return NewUnit(P, n, kUnitLeft, ansY + 28); });
  int helpTop = ansY + 24 + step;
  if (IsOprt(D)) {
    Form.OprtAnsHLabel = NewCaption(P, "OprtAnsHLabel", kCaptionLeft, helpTop + 4);
    Form.OprtAnsEnLabel = NewAnswer(P, "OprtAnsEnLabel", helpTop, handler);
    Form.OprtAnsEnUntLabel = NewUnit(P, "OprtAnsEnUntLabel", kUnitLeft, helpTop + 4);
    helpTop += step;
  }
  // Across the answer rows, from the captions' column to the picture column's right edge.
  Make(Form, D, R.Refusal, [&](const std::string& n) {
    return NewRefusalLine(P, n, kCaptionLeft, ansY + 24, kPictureLeft + kButtonWidth - kCaptionLeft,
                          helpTop - ansY - 24 - 4);
  });
  Make(Form, D, R.Help, [&](const std::string& n) { return NewHelpMemo(P, n, helpTop); });
  const int bottom = helpTop + kHelpHeight;
  Make(Form, D, R.Ret, [&](const std::string& n) {
    return NewScreenButton(P, n, kPictureLeft, bottom - 2 * kButtonStep + 4);
  });
  Make(Form, D, R.Print, [&](const std::string& n) { return NewScreenButton(P, n, kPictureLeft, bottom - kButtonHeight); });
  Of(Form, D, R.Ret).OnClick = [&Form](ui::Control* s) { Form.RetBitBtnClick(s); };
  Of(Form, D, R.Print).OnClick = [&Form, h = D.PrintHandler](ui::Control* s) { (Form.*h)(s); };
}

void PrepareInputs(const TDuctDesc& D) {
  if (!VORNForm) return;
  Of(D, kRoles.Units[0]).SetCaption(Unit(Qty::Temperature));
  Of(D, kRoles.Units[1]).SetCaption(Unit(Qty::Temperature));
  Of(D, kRoles.Units[3]).SetCaption(Unit(Qty::SurfaceCoef));
  Of(D, kRoles.Units[4]).SetCaption(Unit(Qty::Conductivity));
  Of(D, kRoles.AnsUnit).SetCaption(Unit(Qty::Thickness));
  if (IsOprt(D)) VORNForm->OprtAnsEnUntLabel->SetCaption(Unit(Qty::HeatPerArea));
  FillTableList(Of(D, kRoles.RH), RHCells());
  FillTableList(Of(D, kRoles.K), KChillCells());
}

struct TDuctAnswer {
  std::string Thickness, HeatGain;
  long double SurfaceCoef = InvalidResult;  // the coefficient the thickness was computed with
  TRefusal Refused;  // the first refused input, or one still to be typed: the line says which
};

std::vector<ui::Control*> Inputs(const TDuctDesc& D) {
  return {&Of(D, kRoles.Tdb), &Of(D, kRoles.Top), &Of(D, kRoles.RH), &Of(D, kRoles.Ha), &Of(D, kRoles.K)};
}

TDuctAnswer Compute(const TDuctDesc& D) {
  TDuctAnswer a;
  a.Thickness = NotAvailable;
  a.HeatGain = IsOprt(D) ? NotAvailable : "";
  a.Refused = ScreenInputsRefusal({{&Of(D, kRoles.Tdb), {}},
                                   {&Of(D, kRoles.Top), {}},
                                   {&Of(D, kRoles.RH), Msg::InputRH, false, RHCellRefusal},
                                   {&Of(D, kRoles.Ha), {}, true},
                                   {&Of(D, kRoles.K), Msg::Inputk, false,
                                    [](int Row) { return KCellRefusal(TWaterSide::Chill, Row); }}});
  if (a.Refused) {
    a.Thickness = WithheldAnswer(a.Refused);
    if (IsOprt(D)) a.HeatGain = a.Thickness;
    return a;
  }
  const long double Tdb = StrToNum(Of(D, kRoles.Tdb).Text()), Top = StrToNum(Of(D, kRoles.Top).Text());
  const long double RH = StrToNum(Of(D, kRoles.RH).Text()), ha = StrToNum(Of(D, kRoles.Ha).Text());
  const long double k = StrToNum(Of(D, kRoles.K).Text());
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
  if (!VORNForm || !Of(D, kRoles.Panel).Visible()) return;
  const TDuctAnswer a = Compute(D);
  Of(D, kRoles.Ans).SetCaption(a.Thickness);
  std::vector<ui::Label*> values = {&Of(D, kRoles.Ans)};
  std::vector<ui::Control*> with = {&Of(D, kRoles.AnsUnit)};
  if (IsOprt(D)) {
    TVORNForm& f = *VORNForm;
    f.OprtAnsEnLabel->SetCaption(a.HeatGain);
    values.push_back(f.OprtAnsEnLabel);
    with.insert(with.end(), {f.OprtAnsHLabel, f.OprtAnsEnUntLabel});
  }
  ShowAnswers(values, with, {Of(D, kRoles.Refusal), kCaptionLeft, &Of(D, kRoles.AnsUnit)}, a.Refused);
  MarkRefusedInput(Inputs(D), a.Refused);
}

void ShowPanel(const TDuctDesc& D) {
  if (!VORNForm) return;
  Of(D, kRoles.Panel).SetVisible(true);
  VORNForm->BgdImage->SetVisible(true);
  Of(D, kRoles.Panel).BringToFront();
  FillHaHelp(Of(D, kRoles.Help));
  LabelScreenButtons(Of(D, kRoles.Ret), Of(D, kRoles.Print));
  std::vector<ui::Label*> captions;
  for (const TBoth<ui::Label>& l : kRoles.Labels) captions.push_back(&Of(D, l));
  FitCaptionColumn(captions, kCaptionLeft, kEditLeft, kCaptionGap);
  PrepareInputs(D);
  Calc(D);
}

void PrintSheet(const TDuctDesc& D) {
  const TUnitSystem u = UnitSystemForTables();
  const TDuctAnswer a = Compute(D);
  PrintPortraitBackground();
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.25L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetSheetFont(Of(D, kRoles.Text), 18, 16);
  PrnText(0, 2, Of(D, kRoles.Text).Caption(), kSheetX, 40);
  const std::string texts[5] = {Of(D, kRoles.Tdb).Text(), Of(D, kRoles.Top).Text(), Of(D, kRoles.RH).Text(),
                                Of(D, kRoles.Ha).Text(), Of(D, kRoles.K).Text()};
  const std::string units[5] = {UnitLabels[u][Qty::Temperature], UnitLabels[u][Qty::Temperature], "%",
                                " " + UnitLabels[u][Qty::SurfaceCoef], " " + UnitLabels[u][Qty::Conductivity]};
  for (int r = 0; r < 5; ++r) {
    const ui::Label& label = Of(D, kRoles.Labels[r]);
    SetSheetFont(label, 20, 14);
    const std::string caption = label.Caption();
    const std::string line = r == 3 ? SheetSurfaceCoefText(caption, texts[r], a.SurfaceCoef)
                                    : caption + " " + texts[r] + units[r];
    PrnText(0, 2, line, kSheetX, 60 + 10 * r);
  }
  // The tank's panel has no caption of this wording beside its thickness: the storage
  // screen's answer caption stands in.
  const ui::Label& answerCaption = IsOprt(D) ? *VORNForm->StorAnsLabel01 : Of(D, kRoles.AnsCaption);
  const std::string caption = answerCaption.Caption();
  SetSheetFont(answerCaption, 20, 16, ui::fsBold);
  const auto setMessageFont = [] { SetPrnFont(FontNames[20], 16, ui::clBlue, ui::fsBold); };
  // A refused input's line stands in place of the answers, on a line of its own: one that names
  // a cell of a table is too long to follow the caption within the page. The line of an input
  // still to be typed follows the answers, which read "N/A".
  const TRefusal& why = a.Refused;
  if (why && !why.ToBeTyped) {
    PrnText(0, 2, caption, kSheetX, 120);
    setMessageFont();
    PrnText(0, 2, why.Line, kSheetX, 130);
    return;
  }
  long double y = 120;
  PrnText(0, 2, caption + " " + Of(D, kRoles.Ans).Caption() + " " + UnitLabels[u][Qty::Thickness], kSheetX, y);
  if (IsOprt(D)) {
    const TVORNForm& f = *VORNForm;
    y += 10;
    SetSheetFont(*f.OprtAnsHLabel, 20, 16, ui::fsBold);
    PrnText(0, 2, f.OprtAnsHLabel->Caption() + " " + f.OprtAnsEnLabel->Caption() + " " + f.OprtAnsEnUntLabel->Caption(),
            kSheetX, y);
  }
  setMessageFont();
  if (why) PrnText(0, 2, why.Line, kSheetX, y + 10);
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
  BeginScreenOpen(TScreenGround::MenuPicture);
  LoadScreenPicture(*VORNForm->DuctImage, AppDir + "QULgraph\\" + "Duct.jpg");
  ShowDuctPanel();
}

void OpenOprtScreen() {
  if (!VORNForm) return;
  BeginScreenOpen(TScreenGround::MenuPicture);
  ShowOprtPanel();
}
