/*
 * Replays a user's input on a water calculation's screen. Drive passes its inputs to Enter and
 * then checks that the calculation reached WorkRecord. Enter fills the dialog, presses the
 * calculation's button, then fills the panel. The calculation's descriptor decides which controls
 * are used: an input it lacks tests as null and is skipped.
 */
#include "tests/mainwin/water_drive.h"

namespace watercalc_test {

namespace {

// The value typed into a family's fixed list: a conductivity, an RH or a surface temperature.
const char* FixedText(TWaterCalc C) {
  switch (FixedVar(WaterCalcDesc(C))) {
    case TFamilyVar::K: return IsChill(C) ? "0.035" : "0.040";
    case TFamilyVar::RH: return "80";
    default: return "45";
  }
}

}  // namespace

void ChooseFamilyRanges(TWaterCalc C, int PipeFrom, int PipeTo, int SlotFrom, int SlotTo) {
  const TWaterCalcDesc& d = WaterCalcDesc(C);
  ui::ComboBox &pipeFr = ControlOf(d.In<TWaterInput::PpSzFr>()), &pipeTo = ControlOf(d.In<TWaterInput::PpSzTo>());
  ui::ComboBox &slotFr = ControlOf(d.In<TWaterInput::SlotFr>()), &slotTo = ControlOf(d.In<TWaterInput::SlotTo>());
  // To before From where the range moves down, so that each choice is a valid range.
  Choose(pipeTo, pipeTo.ItemCount() - 1);
  Choose(pipeFr, PipeFrom);
  Choose(pipeTo, PipeTo);
  Choose(slotTo, 0);
  Choose(slotFr, 0);
  // To rises before From: 2..5 is reached as 0..0, 0..5, 2..5.
  Choose(slotTo, SlotTo);
  Choose(slotFr, SlotFrom);
}

void SetXMax(TWaterCalc C, const std::string& Value) {
  const TWaterCalcDesc& d = WaterCalcDesc(C);
  // Length is tested before thickness because a page with a length has a thickness edit too.
  if (d.In<TWaterInput::Hours>())
    ControlOf(d.In<TWaterInput::Hours>()).SetPosition(std::stoi(Value));
  else
    Type(ControlOf(d.In<TWaterInput::Len>() ? d.In<TWaterInput::Len>() : d.In<TWaterInput::Th>()), Value);
}

TDriveInputs UsualInputs(TWaterCalc C) {
  TDriveInputs in;
  in.Tdb = IsChill(C) ? "30" : "20";
  in.Top = IsChill(C) ? "7" : "80";
  in.Second = IsChill(C) ? "70" : "45";
  in.Thickness = WaterCalcDesc(C).In<TWaterInput::Intr>() ? "100" : "50";
  return in;
}

void Drive(TWaterCalc C) { Drive(C, UsualInputs(C)); }

void Drive(TWaterCalc C, const TDriveInputs& In) {
  Enter(C, In);
  ASSERT_EQ(WorkRecord.Calc, C);
}

void Enter(TWaterCalc C, const TDriveInputs& In) {
  TWaterLocalDlg& dlg = DialogOf(C);
  OpenScreenOf(C);
  Type(*dlg.TdbEdit, In.Tdb);
  Type(*dlg.TopEdit, In.Top);
  Type(*dlg.haEdit, In.Ha);
  // A click on the button that is down would raise it.
  if (!dlg.CalcSpdBtns[ButtonIndexOf(C)]->Down()) dlg.CalcSpdBtns[ButtonIndexOf(C)]->Click();
  // A failed assertion leaves only Enter; Drive still runs its own check afterwards.
  ASSERT_TRUE(ReadyFlag(C));
  const TWaterCalcDesc& d = WaterCalcDesc(C);
  // A family takes only Tdb, Top and Ha from In; its pipe, conductivity and thickness entries are
  // ignored.
  if (d.Kind == TWaterKind::Family) {
    Type(ControlOf(FixedList(d)), FixedText(C));
    ChooseFamilyRanges(C, 4, 17, 2, 5);  // rows 5..18, slots 3..6
    return;
  }
  Choose(ControlOf(d.In<TWaterInput::PpSz>()), In.PipeItem);
  Choose(ControlOf(d.In<TWaterInput::K>()), In.KItem);
  if (d.In<TWaterInput::Second>()) Type(ControlOf(d.In<TWaterInput::Second>()), In.Second);
  if (d.In<TWaterInput::Len>()) {
    Type(ControlOf(d.In<TWaterInput::Flow>()), In.Flow);
    Type(ControlOf(d.In<TWaterInput::Len>()), In.Length);
  }
  if (d.In<TWaterInput::Intr>()) {
    Type(ControlOf(d.In<TWaterInput::Intr>()), In.Interest);
    Type(ControlOf(d.In<TWaterInput::Yr>()), In.Years);
  }
  if (d.In<TWaterInput::Hours>()) ControlOf(d.In<TWaterInput::Hours>()).SetPosition(In.Hours);
  Type(ControlOf(d.In<TWaterInput::Th>()), In.Thickness);
}

}  // namespace watercalc_test
