// The dispatch of the water calculations' routines by kind.
#include "mainwin/water/water_calcs.h"

#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_readout.h"

const TWaterKindRoutines& KindRoutines(TWaterKind K) {
  switch (K) {
    case TWaterKind::Family: return FamilyRoutines;
    case TWaterKind::Tsuf: return TsufRoutines;
    case TWaterKind::Tln:
    case TWaterKind::Ttime: return TlineRoutines;
    case TWaterKind::HeatFlow:
    case TWaterKind::HeatFlowCost: return EnergyRoutines;
    // Leaves the switch for the final return, so a value outside the enumerators also gets the
    // cost routines and the function always returns a valid reference.
    case TWaterKind::OverallCost: break;
  }
  return CostRoutines;
}

void InitWaterPanel(TWaterCalcIndex C) {
  const TWaterCalcDesc& d = WaterCalcDesc(C);
  KindRoutines(d.Kind).Init(d);
}

void WaterCalcDataChange(TWaterCalcIndex C) {
  const TWaterCalcDesc& d = WaterCalcDesc(C);
  KindRoutines(d.Kind).Change(d);
}

void ReadOutWaterCalc(TWaterCalcIndex C, TReadOut& RO) {
  const TWaterCalcDesc& d = WaterCalcDesc(C);
  KindRoutines(d.Kind).ReadOut(d, RO);
}

// Climbs from Control through its parents and compares each with the panels of all descriptions,
// so the nearest enclosing input panel wins. A null Control, or no main window yet, gives null.
const TWaterCalcDesc* WaterCalcOfControl(const ui::Control* Control) {
  if (!VORNForm) return nullptr;
  for (const ui::Control* c = Control; c; c = c->Parent())
    for (const TWaterCalcDesc& d : WaterCalcDescs())
      if (c == VORNForm->*d.Panel) return &d;
  return nullptr;
}
