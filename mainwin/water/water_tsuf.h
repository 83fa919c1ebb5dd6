#pragma once
// The surface-temperature calculation of both screens: the outer surface temperature of the
// insulation against its thickness, from the bare pipe to a typed maximum.
#include "mainwin/water/water_graph.h"

void InitChillTsufPanel();
void InitHotTsufPanel();

void CalcChillTsuf();
void CalcHotTsuf();

void ReadOutChillTsuf(TReadOut& RO);
void ReadOutHotTsuf(TReadOut& RO);
