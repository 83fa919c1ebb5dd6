#pragma once
// The header lines of the water calculations: one vocabulary of what a header line says
// ("Tdb = ...", the line temperature, k, ha, pipe size, flow, thickness, the economic inputs and
// the table pages' column captions), and the lines of each calculation's graph. The screens,
// the printed graph pages and the result-table pages place the same lines, each in its own
// layout.
#include <string>
#include <vector>

#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_inputs.h"

enum class THeaderItem {
  None,
  RoomTemp,       // the room air, as typed
  LineTemp,       // the water, as typed
  SurfCoef,       // the surface coefficient, or the method that computes it
  FixedK,         // the conductivity with its chosen value
  KName,          // the conductivity's name and unit only (a family over the conductivity list)
  FixedRH,        // the chosen RH
  FixedTsuf,      // the chosen surface temperature
  PipeSize,       // the chosen pipe size, its unit close up
  PipeSizeTable,  // the same, its unit set off by a blank as in the table pages' captions
  Flow,
  FixedThick,     // the typed thickness
  EnergyPrice,    // the energy price per kWh of the parameters dialog
  OperatingTime,  // hours a day times days a year of the parameters dialog
  // The table pages' column captions: a symbol, the quantity and its unit.
  SizeAxis,
  ThickCaption,
  ThickAxis,
  TempAxis,
  LenAxis,
  TimeAxis,
  HeatFlowAxis,
  CostAxis,
  DewPoint,  // the dew point of the surface-temperature run the work arrays hold
};

// The text of item H for calculation D, with the companion dialog's inputs In read now; empty
// for None and for a dew point the work arrays do not hold.
std::string HeaderItemText(THeaderItem H, const TWaterCalcDesc& D, const TLocalInputs& In);
// The face item H is drawn in, its role's FontNames slot Slot: that of the edition whose words
// its first piece shows (a message, a list name or a caption the message file may not reach).
std::string HeaderItemFace(THeaderItem H, const TWaterCalcDesc& D, int Slot);

struct THeaderLine {
  int Row;  // 1 the line under the title
  bool Right;
  THeaderItem Item;
  std::string Text;
};
// The header lines of D's graph, in rows from the line under the title, left before right.
std::vector<THeaderLine> GraphHeaderLines(const TWaterCalcDesc& D, const TLocalInputs& In);
// The title under the x axis of D's graph.
std::string GraphXAxisTitle(const TWaterCalcDesc& D);

// D's header lines and x-axis title on a screen's graph page.
void DrawGraphHeader(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TLocalInputs& In);
