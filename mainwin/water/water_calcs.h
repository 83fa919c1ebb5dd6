#pragma once
// What the sixteen water calculations do, by kind: each kind's routines take the calculation's
// description, so that one implementation serves every calculation of its kind.
#include "mainwin/water/water_graph.h"
#include "mainwin/water/water_inputs.h"

struct TWaterKindRoutines {
  // Creates the panel's controls into the form members the description names.
  void (*Create)(TVORNForm& Form, const TWaterCalcDesc& D, ui::Panel* P);
  // Sets the captions and refills the lists for the current unit system, the ready flag held.
  void (*Init)(const TWaterCalcDesc& D);
  // The change handler's work: checks the inputs, then computes and draws (WaterCalcChange).
  void (*Change)(const TWaterCalcDesc& D);
  // The read-out under the mouse.
  void (*ReadOut)(const TWaterCalcDesc& D, TReadOut& RO);
};

// Each kind's routines, in the order in which the panels are created: the pipe-size families
// (water_family.cpp), the surface temperature (water_tsuf.cpp), the water temperature by length
// and by time (water_tline.cpp), the heat flow and its cost (water_energy.cpp) and the overall
// cost (water_cost.cpp; CurveFamily[s][1] holds the thickness marked for slot s of the RH list
// (chilled) or the surface-temperature list (hot), InvalidResult where the slot is empty or no
// thickness reaches its target: no mark).
extern const TWaterKindRoutines FamilyRoutines, TsufRoutines, TlineRoutines, EnergyRoutines, CostRoutines;
const TWaterKindRoutines& KindRoutines(TWaterKind K);

// The routines of calculation C, dispatched by its kind.
void InitWaterPanel(TWaterCalcIndex C);
void WaterCalcDataChange(TWaterCalcIndex C);
void ReadOutWaterCalc(TWaterCalcIndex C, TReadOut& RO);
// The calculation whose input panel holds Control (directly or further down); null for none.
const TWaterCalcDesc* WaterCalcOfControl(const ui::Control* Control);
