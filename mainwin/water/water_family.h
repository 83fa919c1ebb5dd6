#pragma once
// What the four pipe-size family calculations (the minimum insulation thickness over a range of
// pipe sizes, one curve per entry of a range of a parameter list) share with their pages; the
// calculations themselves are FamilyRoutines (water_calcs.h).
#include <string>

#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_lists.h"

// The items of list V of side S's parameter tables.
TCellList CellsOf(TFamilyVar V, TWaterSide S);
// The refusal of slot Slot's number of that list (water_graph.h); empty when taken.
std::string FamilyCellRefusal(TFamilyVar V, TWaterSide S, int Slot);
// The legend's unit after each slot value, and its title (the parameters dialog's tab caption).
std::string LegendUnit(TFamilyVar V);
std::string LegendTitle(TFamilyVar V);
// The face of the legend title drawn in FontNames slot Slot: the edition's, or the English
// edition's where the message file ends before the parameters dialog's page that names it.
std::string LegendTitleFace(TFamilyVar V, int Slot);
