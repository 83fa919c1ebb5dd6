#pragma once
// The four pipe-size family calculations: the minimum insulation thickness over a range of
// pipe sizes, one curve per entry of a range of a parameter list.
#include <string>

#include "mainwin/water/water_graph.h"
#include "mainwin/water/water_inputs.h"

// The items of list V of side S's parameter tables.
TCellList CellsOf(TFamilyVar V, TWaterSide S);
// The legend's unit after each slot value, and its title (the parameters dialog's tab caption).
std::string LegendUnit(TFamilyVar V);
std::string LegendTitle(TFamilyVar V);

void InitChillkConstPanel();
void InitChillRHConstPanel();
void InitHotkConstPanel();
void InitHotTConstPanel();

void CalcChillkConst();
void CalcChillRHConst();
void CalcHotkConst();
void CalcHotTConst();

void ReadOutChillkConst(TReadOut& RO);
void ReadOutChillRHConst(TReadOut& RO);
void ReadOutHotkConst(TReadOut& RO);
void ReadOutHotTConst(TReadOut& RO);
