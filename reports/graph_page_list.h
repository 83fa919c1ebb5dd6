#pragma once
// The page routines of the printed graph pages, one per calculation; each is called by its
// screen's entry (graph_pages.h) after the page background.
#include "mainwin/water/water_graph.h"

void PrintChillkConstPage();
void PrintChillRHConstPage();
void PrintHotkConstPage();
void PrintHotTConstPage();

void PrintChillTsufPage();
void PrintChillTlnPage();
void PrintChillTtimePage();
void PrintHotTsufPage();
void PrintHotTlnPage();
void PrintHotTtimePage();

void PrintChillEInsThPage();
void PrintChillECsInsThPage();
void PrintHotElosPage();
void PrintHotElosCstPage();

void PrintChillOvallCstPage();
void PrintHotOvallCstPage();
