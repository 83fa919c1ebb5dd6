#pragma once
// The result-table pages of the preview window: the chilled-water or hot-water calculation
// shown on its screen, and the R-value screen's tables. The Draw routines draw on the preview's
// page image, asking SizePage for the height a longer page needs; the Print routines draw the
// same page in millimetres inside the running print job; all read the work arrays and controls
// that the screens left.
#include <functional>

namespace ui {
class Image;
}

void DrawChillHotTablePreview(ui::Image& PageImage, const std::function<void(int Height)>& SizePage);
void PrintChillHotTable();
void DrawRValueTablePreview(ui::Image& PageImage, const std::function<void(int Height)>& SizePage);
void PrintRValueTable();
