#pragma once
// The four pipe-size family calculations: the minimum insulation thickness over a range of
// pipe sizes, one curve per entry of a range of a parameter list.
#include "mainwin/water/water_graph.h"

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
