// Printer drawing primitives: the millimetre twins of the screen primitives on the printer
// canvas, the page set-up of a print job and the print job itself. Coordinates are long double
// millimetres from the printable origin; each is turned into dots by MmToDots on its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/img_draw.h"
#include "platform/printer.h"

// Stores the printer's resolution in PrinterDPI (an invalid one keeps the previous value).
void DetectPrinterDpi();
// Round(PrinterDPI x Mm / 25.4), halves to the even neighbour. A huge or non-finite value
// (an invalid result plotted as a coordinate) is clamped to +-MaxPrintDots.
std::int32_t MmToDots(long double Mm);
inline constexpr std::int32_t MaxPrintDots = 100000;  // far outside any page, no overflow
long double DotsToMm(std::int32_t Dots);

void SetPrnFont(const std::string& Name, std::uint16_t Size, ui::TColor Colour,
                ui::TFontStyles Style);
void SetPrnFontDefCharset(const std::string& Name, std::uint16_t Size, ui::TColor Colour,
                          ui::TFontStyles Style);
void SetPrnBrush(ui::TColor Colour, ui::TBrushStyle Style);
void SetPrnPen(ui::TColor Colour, ui::TPenStyle Style, long double WidthMM);

// Orientation, logical page (200 x 280 or 280 x 200 mm, scaled down evenly on a smaller
// printable area) and the page defaults: font "AngsanaUPC" 12 pt black, brush white solid,
// pen black solid 0.5 mm. Called before the job begins; the defaults reach the canvas when
// it does (BeginPrnDoc), or at once inside a running job.
void SetPagePortrait();
void SetPageLandscape();

void PrnLine(long double X1, long double Y1, long double X2, long double Y2);
void PrnRect(long double X1, long double Y1, long double X2, long double Y2);
void PrnCircle(long double X, long double Y, long double R);
void PrnText(TTextAlign HAlign, TTextAlign VAlign, const std::string& Text, long double X,
             long double Y);
void PrnPicture(const ui::Picture& Graphic, long double X1, long double Y1, long double X2,
                long double Y2);

// Twin of TImageTable in millimetres (pen widths too). Use designated initializers.
struct TPrnTable {
  long double X0, Y0, W1, W2, Wd;
  std::uint16_t Nd, Rt, Rh, Rd;
  long double RowH;
  ui::TColor LineColour, BgColour;
  std::uint16_t NColours;  // stripe colours used, 1..5 of PrintCellColors
  long double FramePenWidth, InnerPenWidth;
};
void PrnTable(const TPrnTable& Table);

// Twin of TImageGrid in millimetres. Use designated initializers.
struct TPrnGrid {
  long double X0, Y0, GroupW, SubW;
  std::uint16_t NGroups, NSub, Rh, Rd;
  long double RowH;
  ui::TColor LineColour, BgColour;
  std::uint16_t NColours;  // of CellColors
  long double FramePenWidth, InnerPenWidth;
};
void PrnGrid(const TPrnGrid& Grid);

void PrnVLine(long double X, long double Y1, long double Y2);
void PrnHLine(long double X1, long double X2, long double Y);

// The printer canvas of the running job.
ui::Canvas& PrnCanvas();
// Width and height of a text in the printer's current font, mm.
long double PrnTextWidth(const std::string& S);
long double PrnTextHeight(const std::string& S);
// From the top of a text's height down to its ink's first row in the printer's font, mm.
long double PrnTextInkTop(const std::string& S);

enum class TPageOrientation { Portrait, Landscape };

// Begins the document and puts the pending page defaults on its canvas; false when the job
// cannot start.
bool BeginPrnDoc();

// One print job of one page, in the program's order: the job title (which the dialog's
// offered PDF file is named after), the caller's print dialog (nothing happens when it is
// cancelled), DetectPrinterDpi, the orientation, the job title, begin, PageRoutine, end. When
// the job cannot start, PageRoutine throws half-way, or the page cannot be written whole (a
// full disc), the job is aborted and the error shown in the standard error box, so the next
// job can print. True when the page was printed.
bool RunPrintJob(ui::PrintDialog& Dialog, const std::string& Title, TPageOrientation Orientation,
                 const std::function<void()>& PageRoutine);
// The same without a dialog (the caller has already shown it).
bool RunPrintJob(const std::string& Title, TPageOrientation Orientation,
                 const std::function<void()>& PageRoutine);
// The report of a job that could not start: its title and why (the folder and its fault).
std::string PrintNotStartedText(const std::string& Title, const ui::TPrintStartFailure& Failure);
