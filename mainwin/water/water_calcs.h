#pragma once
// What the sixteen water calculations do, by kind: each kind's routines take the calculation's
// description, so that one implementation serves every calculation of its kind.
//
// How a calculation plugs into the frame (water_frame.cpp):
//  1. Its identity (TWorkCalc, vorn_var.h; water_calc_ids.h) and its entry of WaterCalcDescs()
//     (water_inputs.cpp) name its side, kind, title, input panel, ready flag, speed button and
//     the form members of its panel's controls. The speed button, the input panel and the ready
//     flag are found through it; its position is the button order of the companion dialog.
//  2. Its kind names the routines that serve it (TWaterKindRoutines, below), each taking the
//     description: Create makes the panel (TVORNForm::CreateWaterPanels), and the OnChange of
//     every input is TVORNForm::WaterWhenDataChange, which runs the kind's Change for the
//     calculation whose panel holds the input.
//  3. Init: SavePanelReady (water_inputs.h), the captions, FillTableList / CopyListItems
//     (water_lists.h), RestorePanelReady.
//  4. Change: WaterCalcChange (water_record.h) with the first refusal of its inputs
//     (water_checks.h): CommonInputsRefusal, then the panel's own (ChosenRefusal, RangeRefusal,
//     PositiveRefusal, the stored cells' ChosenPipeRefusal and StoredRowsRefusal) and the
//     parameters it reads (ParamRefusal, EnergyPriceParamRefusal). Nothing while not ready, the
//     bare background with the refusal's line for refused inputs, else the calculation.
//  5. The calculation: read the inputs (ReadLocalInputs, ChosenRow, ListRowRange) into the value
//     record of its step (foundation/engine/water_steps.h), call the step and scale what it
//     returns (water_curve41.h: ScaleTemperatureCurve, or MakeCurveScale and ScaleCurve41; a
//     graph over pipe sizes, column_graph.h: ScaleScreenColumns); what cannot be computed is refused
//     (RefuseWaterCalc) before a work array is touched. Then copy the work arrays,
//     RecordWaterCalc, and draw: BeginGraphPage, HeaderText, XAxisTitle (water_graph_page.h),
//     DrawCurveAxes, DrawReferenceLine, DrawCurve41 (or DrawColumnGrid).
//  6. Read-out: return unless WaterArraysHold(calc); then for each plotted point
//     TReadOut::Measure (water_readout.h; or MeasureCurve41) with the point's image pixel and a
//     function composing its label, called only for a point nearer than the best so far.
// The calculations of one kind share one implementation driven by their descriptions: see
// water_tsuf.cpp.
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_readout.h"
#include "platform/controls.h"

class TVORNForm;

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
