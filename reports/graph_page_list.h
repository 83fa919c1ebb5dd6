#pragma once
// The printed graph pages of the water calculations, one design per kind; each prints the page
// of calculation D and is called by its screen's entry (graph_pages.h) after the page
// background.
#include "mainwin/water/water_inputs.h"

void PrintFamilyPage(const TWaterCalcDesc& D);
// The surface-temperature, line-temperature, heat-flow and heat-flow cost pages.
void PrintCurvePage(const TWaterCalcDesc& D);
void PrintCostPage(const TWaterCalcDesc& D);
// The header lines of D's graph under the page title, and the title under its x axis.
void PrintGraphHeader(const TWaterCalcDesc& D);
