#pragma once
// The sixteen calculations of both water screens in one table, and the water-temperature,
// heat-flow and overall-cost calculations.
#include <array>
#include <functional>
#include <string>

#include "mainwin/water/water_graph.h"
#include "mainwin/water/water_inputs.h"

// The calculations' rows, in button order (water_calcs.cpp). Every calculation has all three
// (checked when the table is compiled).
struct TWaterCalcEntry {
  void (*Init)();
  void (TVORNForm::*Change)(ui::Control*);
  void (*ReadOut)(TReadOut&);
};
const std::array<TWaterCalcEntry, WaterCalcCount>& WaterCalcEntries();

// Water temperature along a flowing line and in a standing line (water_tline.cpp).
void InitChillTlnPanel();
void InitChillTtimePanel();
void InitHotTlnPanel();
void InitHotTtimePanel();
void CalcChillTln();
void CalcChillTtime();
void CalcHotTln();
void CalcHotTtime();
void ReadOutChillTln(TReadOut& RO);
void ReadOutChillTtime(TReadOut& RO);
void ReadOutHotTln(TReadOut& RO);
void ReadOutHotTtime(TReadOut& RO);

// Heat gain or loss per length and its yearly cost, against the thickness (water_energy.cpp).
void InitChillEInsThPanel();
void InitChillECsInsThPanel();
void InitHotElosPanel();
void InitHotElosCstPanel();
void CalcChillEInsTh();
void CalcChillECsInsTh();
void CalcHotElos();
void CalcHotElosCst();
void ReadOutChillEInsTh(TReadOut& RO);
void ReadOutChillECsInsTh(TReadOut& RO);
void ReadOutHotElos(TReadOut& RO);
void ReadOutHotElosCst(TReadOut& RO);

// Yearly energy, insulation and total cost at the standard thicknesses and the economic
// thickness (water_cost.cpp). CurveFamily[s][1] holds the thickness marked for slot s of the
// RH list (chilled) or the surface-temperature list (hot); InvalidResult where the slot is
// empty or no thickness reaches its target: no mark.
void InitChillOvallCstPanel();
void InitHotOvallCstPanel();
void CalcChillOvallCst();
void CalcHotOvallCst();
void ReadOutChillOvallCst(TReadOut& RO);
void ReadOutHotOvallCst(TReadOut& RO);
