#pragma once
// The result-table pages of the preview window: the chilled-water or hot-water calculation
// shown on its screen, and the R-value screen's tables. The Draw routines draw on the preview
// image, the Print routines the same page in millimetres inside the running print job; all
// read the work arrays and controls that the screens left.
void DrawChillHotTablePreview();
void PrintChillHotTable();
void DrawRValueTablePreview();
void PrintRValueTable();
