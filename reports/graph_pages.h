#pragma once
// The printed graph pages of the chilled-water, hot-water and R-value screens. Each is called
// inside a landscape print job that the caller has set up, and prints the page background and
// the page of the calculation whose button is down (only the background when none is).
void PrintChillGraph();
void PrintHotGraph();
void PrintRValueGraph();
