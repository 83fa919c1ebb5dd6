#pragma once
// The two printed pages of the R-value screen, one per mode; called by PrintRValueGraph after
// the page background.
void PrintRValuePage();
void PrintThicknessPage();
