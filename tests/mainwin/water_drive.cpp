#include "tests/mainwin/water_drive.h"

namespace watercalc_test {

namespace {

using F = TVORNForm;

struct TFamilyControls {
  ui::ComboBox *F::*PpSzFr, *F::*PpSzTo, *F::*SlotFr, *F::*SlotTo, *F::*Fixed;
  const char* FixedText;
};

const TFamilyControls* FamilyControls(TWaterCalc C) {
  static const TFamilyControls chillK{&F::ChillkConstPpSzFrComboBox, &F::ChillkConstPpSzToComboBox,
                                      &F::ChillkConstRHFrComboBox, &F::ChillkConstRHToComboBox,
                                      &F::ChillkConstkComboBox, "0.035"};
  static const TFamilyControls chillRH{&F::ChillRHConstPpSzFrComboBox, &F::ChillRHConstPpSzToComboBox,
                                       &F::ChillRHConstkFrComboBox, &F::ChillRHConstkToComboBox,
                                       &F::ChillRHConstRHComboBox, "80"};
  static const TFamilyControls hotK{&F::HotkConstPpSzFrComboBox, &F::HotkConstPpSzToComboBox,
                                    &F::HotkConstTsufFrComboBox, &F::HotkConstTsufToComboBox,
                                    &F::HotkConstkComboBox, "0.040"};
  static const TFamilyControls hotT{&F::HotTConstPpSzFrComboBox, &F::HotTConstPpSzToComboBox,
                                    &F::HotTConstkFrComboBox, &F::HotTConstkToComboBox,
                                    &F::HotTConstTsufComboBox, "45"};
  switch (C) {
    case TWaterCalc::ChillkConst: return &chillK;
    case TWaterCalc::ChillRHConst: return &chillRH;
    case TWaterCalc::HotkConst: return &hotK;
    case TWaterCalc::HotTConst: return &hotT;
    default: return nullptr;
  }
}

// The single-curve panels: pipe size, conductivity, thickness and what else each has.
struct TCurveControls {
  ui::ComboBox *F::*PpSz, *F::*K;
  ui::Edit* F::*Th;
  ui::ComboBox* F::*Second = nullptr;
  ui::Edit *F::*Len = nullptr, *F::*Flow = nullptr;
  ui::TrackBar* F::*Hours = nullptr;
  ui::Edit *F::*Intr = nullptr, *F::*Yr = nullptr;
};

TCurveControls CurveControls(TWaterCalc C) {
  switch (C) {
    case TWaterCalc::ChillTsuf:
      return {&F::ChillTsufPpSzComboBox, &F::ChillTsufkComboBox, &F::ChillTsufThEdit, &F::ChillTsufRHComboBox};
    case TWaterCalc::HotTsuf:
      return {&F::HotTsufPpSzComboBox, &F::HotTsufkComboBox, &F::HotTsufThEdit, &F::HotTsufTsufComboBox};
    case TWaterCalc::ChillTln:
      return {&F::ChillTlnPpSzComboBox, &F::ChillTlnkComboBox, &F::ChillTlnThEdit, nullptr, &F::ChillTlnLenEdit,
              &F::ChillTlnFlowEdit};
    case TWaterCalc::HotTln:
      return {&F::HotTlnPpSzComboBox, &F::HotTlnkComboBox, &F::HotTlnThEdit, nullptr, &F::HotTlnLenEdit,
              &F::HotTlnFlowEdit};
    case TWaterCalc::ChillTtime:
      return {&F::ChillTtimePpSzComboBox, &F::ChillTtimekComboBox, &F::ChillTtimeThEdit, nullptr, nullptr, nullptr,
              &F::ChillTtimehrTrackBar};
    case TWaterCalc::HotTtime:
      return {&F::HotTtimePpSzComboBox, &F::HotTtimekComboBox, &F::HotTtimeThEdit, nullptr, nullptr, nullptr,
              &F::HotTtimehrTrackBar};
    case TWaterCalc::ChillEInsTh:
      return {&F::ChillEInsThPpSzComboBox, &F::ChillEInsThkComboBox, &F::ChillEInsThThEdit};
    case TWaterCalc::ChillECsInsTh:
      return {&F::ChillECsInsThPpSzComboBox, &F::ChillECsInsThkComboBox, &F::ChillECsInsThThEdit};
    case TWaterCalc::HotElos: return {&F::HotElosPpSzComboBox, &F::HotEloskComboBox, &F::HotElosThEdit};
    case TWaterCalc::HotElosCst: return {&F::HotElosCstPpSzComboBox, &F::HotElosCstkComboBox, &F::HotElosCstThEdit};
    case TWaterCalc::ChillOvallCst:
      return {&F::ChillOvallCstPpSzComboBox, &F::ChillOvallCstkComboBox, &F::ChillOvallCstThEdit, nullptr, nullptr,
              nullptr, nullptr, &F::ChillOvallCstIntrEdit, &F::ChillOvallCstYrEdit};
    default:
      return {&F::HotOvallCstPpSzComboBox, &F::HotOvallCstkComboBox, &F::HotOvallCstThEdit, nullptr, nullptr,
              nullptr, nullptr, &F::HotOvallCstIntrEdit, &F::HotOvallCstYrEdit};
  }
}

}  // namespace

void ChooseFamilyRanges(TWaterCalc C, int PipeFrom, int PipeTo, int SlotFrom, int SlotTo) {
  const TFamilyControls& c = *FamilyControls(C);
  TVORNForm& f = *VORNForm;
  // To before From where the range moves down, so that each choice is a valid range.
  Choose(*(f.*c.PpSzTo), (f.*c.PpSzTo)->ItemCount() - 1);
  Choose(*(f.*c.PpSzFr), PipeFrom);
  Choose(*(f.*c.PpSzTo), PipeTo);
  Choose(*(f.*c.SlotTo), 0);
  Choose(*(f.*c.SlotFr), 0);
  Choose(*(f.*c.SlotTo), SlotTo);
  Choose(*(f.*c.SlotFr), SlotFrom);
}

void SetXMax(TWaterCalc C, const std::string& Value) {
  const TCurveControls c = CurveControls(C);
  TVORNForm& f = *VORNForm;
  if (c.Hours)
    (f.*c.Hours)->SetPosition(std::stoi(Value));
  else
    Type(*(f.*(c.Len ? c.Len : c.Th)), Value);
}

TDriveInputs UsualInputs(TWaterCalc C) {
  TDriveInputs in;
  in.Tdb = IsChill(C) ? "30" : "20";
  in.Top = IsChill(C) ? "7" : "80";
  in.Second = IsChill(C) ? "70" : "45";
  const TCurveControls c = CurveControls(C);
  in.Thickness = c.Intr ? "100" : "50";
  return in;
}

void Drive(TWaterCalc C) { Drive(C, UsualInputs(C)); }

void Drive(TWaterCalc C, const TDriveInputs& In) {
  TWaterLocalDlg& dlg = DialogOf(C);
  OpenScreenOf(C);
  Type(*dlg.TdbEdit, In.Tdb);
  Type(*dlg.TopEdit, In.Top);
  Type(*dlg.haEdit, In.Ha);
  // A click on the button that is down would raise it.
  if (!dlg.CalcSpdBtns[ButtonIndexOf(C)]->Down()) dlg.CalcSpdBtns[ButtonIndexOf(C)]->Click();
  ASSERT_TRUE(ReadyFlag(C));
  TVORNForm& f = *VORNForm;
  if (const TFamilyControls* fc = FamilyControls(C)) {
    Type(*(f.*fc->Fixed), fc->FixedText);
    ChooseFamilyRanges(C, 4, 17, 2, 5);  // rows 5..18, slots 3..6
    ASSERT_EQ(WorkRecord.Calc, C);
    return;
  }
  const TCurveControls c = CurveControls(C);
  Choose(*(f.*c.PpSz), In.PipeItem);
  Choose(*(f.*c.K), In.KItem);
  if (c.Second) Type(*(f.*c.Second), In.Second);
  if (c.Len) {
    Type(*(f.*c.Flow), In.Flow);
    Type(*(f.*c.Len), In.Length);
  }
  if (c.Intr) {
    Type(*(f.*c.Intr), In.Interest);
    Type(*(f.*c.Yr), In.Years);
  }
  if (c.Hours) (f.*c.Hours)->SetPosition(In.Hours);
  Type(*(f.*c.Th), In.Thickness);
  ASSERT_EQ(WorkRecord.Calc, C);
}

}  // namespace watercalc_test
