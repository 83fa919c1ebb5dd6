/*
 * Puts lines, boxes, text, pictures and tables on the printer's canvas from millimetre positions
 * and wraps a caller's page routine in a complete print job. Drawing lengths pass through
 * MmToDots, so PrinterDPI has to hold the printer's resolution before the first pen is set or line
 * drawn. RunPrintJob keeps that order: resolution, page set-up, BeginPrnDoc, page routine, end of
 * the document. Font, brush and pen belong to one shared canvas and carry over from call to call,
 * so text is measured and placed in whichever font was set last.
 */
#include "foundation/prn_draw.h"

#include <cmath>
#include <exception>
#include <utility>

#include "base/state_registry.h"
#include "foundation/draw_common.h"
#include "foundation/engine/numtext.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"

using draw_detail::AlignShift;

namespace {

// The page defaults wait for the job's canvas when the orientation is set before it begins.
bool PageDefaultsPending = false;

ui::Printer& ThePrinter() { return ui::Printer::Instance(); }

// The job title and the orientation stay with the printer from one job to the next.
using TPrinterJob = std::pair<std::string, ui::TPrinterOrientation>;
std::any SavePrinterJob() { return TPrinterJob(ThePrinter().Title(), ThePrinter().Orientation()); }
// Accepts only what SavePrinterJob packed: any_cast to a reference throws std::bad_any_cast for
// any other type, so both have to go on using TPrinterJob.
void RestorePrinterJob(const std::any& Copy) {
  const TPrinterJob& Job = std::any_cast<const TPrinterJob&>(Copy);
  ThePrinter().SetTitle(Job.first);
  ThePrinter().SetOrientation(Job.second);
}

void ApplyPageDefaults() {
  SetPrnFont("AngsanaUPC", 12, ui::clBlack, 0);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Solid);
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.5L);
  PageDefaultsPending = false;
}

void SetPage(ui::TPrinterOrientation Orientation, long double Width, long double Height) {
  ui::Printer& P = ThePrinter();
  P.SetOrientation(Orientation);
  PrintPageWidth = Width;
  PrintPageHeight = Height;
  P.SetLogicalPageMM(static_cast<double>(Width), static_cast<double>(Height));
  if (P.Printing())
    ApplyPageDefaults();
  else
    PageDefaultsPending = true;
}

}  // namespace
VORN_STATE(PageDefaultsPending)
VORN_STATE_ENTRY("the printer's job title and orientation", SavePrinterJob, RestorePrinterJob)

void DetectPrinterDpi() {
  const int Dpi = ThePrinter().Resolution();
  // The bounds are those of std::uint16_t without zero. A larger value would be cut by the cast,
  // and with zero DotsToMm would divide by zero and every finite length would come out of MmToDots
  // as 0 dots.
  if (Dpi >= 1 && Dpi <= 65535) PrinterDPI = static_cast<std::uint16_t>(Dpi);
}

std::int32_t MmToDots(long double Mm) {
  const long double Dots = PrinterDPI * Mm / 25.4L;
  // Tested first because a NaN fails both comparisons below and would go on into Round.
  if (std::isnan(Dots)) return MaxPrintDots;
  if (Dots > MaxPrintDots) return MaxPrintDots;
  if (Dots < -MaxPrintDots) return -MaxPrintDots;
  return Round(Dots);
}

// Undoes MmToDots except for its rounding: at 600 dpi 0.5 mm is 11.81, so 12 dots, and 12 dots
// come back as 0.508 mm.
long double DotsToMm(std::int32_t Dots) { return Dots * 25.4L / PrinterDPI; }

ui::Canvas& PrnCanvas() { return ThePrinter().Canvas(); }

long double PrnTextWidth(const std::string& S) { return DotsToMm(PrnCanvas().TextWidth(S)); }
long double PrnTextHeight(const std::string& S) { return DotsToMm(PrnCanvas().TextHeight(S)); }
long double PrnTextInkTop(const std::string& S) { return DotsToMm(PrnCanvas().TextInkTop(S)); }

void SetPrnFont(const std::string& Name, std::uint16_t Size, ui::TColor Colour,
                ui::TFontStyles Style) {
  ui::Canvas& C = PrnCanvas();
  C.SetFontName(Name);
  C.SetFontSize(Size);
  C.SetFontColor(Colour);
  C.SetFontStyle(Style);
}

void SetPrnFontDefCharset(const std::string& Name, std::uint16_t Size, ui::TColor Colour,
                          ui::TFontStyles Style) {
  SetPrnFont(Name, Size, Colour, Style);
  PrnCanvas().SetFontCharset(DefaultCharset);
}

void SetPrnBrush(ui::TColor Colour, ui::TBrushStyle Style) {
  ui::Canvas& C = PrnCanvas();
  C.SetBrushColor(Colour);
  C.SetBrushStyle(Style);
}

void SetPrnPen(ui::TColor Colour, ui::TPenStyle Style, long double WidthMM) {
  ui::Canvas& C = PrnCanvas();
  C.SetPenColor(Colour);
  C.SetPenStyle(Style);
  C.SetPenWidth(MmToDots(WidthMM));
}

void SetPagePortrait() { SetPage(ui::TPrinterOrientation::Portrait, 200.0L, 280.0L); }
void SetPageLandscape() { SetPage(ui::TPrinterOrientation::Landscape, 280.0L, 200.0L); }

// Each end is rounded from its own position, not from a length, so lines and boxes given the same
// millimetre value meet on the same dot and rounding errors do not add up along a row.
void PrnLine(long double X1, long double Y1, long double X2, long double Y2) {
  ui::Canvas& C = PrnCanvas();
  C.MoveTo(MmToDots(X1), MmToDots(Y1));
  C.LineTo(MmToDots(X2), MmToDots(Y2));
}

void PrnRect(long double X1, long double Y1, long double X2, long double Y2) {
  PrnCanvas().Rectangle(MmToDots(X1), MmToDots(Y1), MmToDots(X2), MmToDots(Y2));
}

void PrnCircle(long double X, long double Y, long double R) {
  // Corners as wide and high as the whole box turn the rounded rectangle into a circle. D is
  // rounded apart from the sides and can differ from them by a dot: at 600 dpi R = 1 gives D = 47,
  // while the box is 47 dots wide at X = 10 and 48 at X = 9.99.
  const std::int32_t D = MmToDots(2.0L * R);
  PrnCanvas().RoundRect(MmToDots(X - R), MmToDots(Y - R), MmToDots(X + R), MmToDots(Y + R), D, D);
}

void PrnText(TTextAlign HAlign, TTextAlign VAlign, const std::string& Text, long double X,
             long double Y) {
  ui::Canvas& C = PrnCanvas();
  // The text is measured in dots and shifted in dots, so the anchor point is the only value
  // rounded from millimetres.
  const int Xd = MmToDots(X) - AlignShift(HAlign, C.TextWidth(Text));
  const int Yd = MmToDots(Y) - AlignShift(VAlign, C.TextHeight(Text));
  C.TextOut(Xd, Yd, Text);
}

void PrnPicture(const ui::Picture& Graphic, long double X1, long double Y1, long double X2,
                long double Y2) {
  PrnCanvas().StretchDraw(MmToDots(X1), MmToDots(Y1), MmToDots(X2), MmToDots(Y2), Graphic);
}

void PrnVLine(long double X, long double Y1, long double Y2) { PrnLine(X, Y1, X, Y2); }
void PrnHLine(long double X1, long double X2, long double Y) { PrnLine(X1, Y, X2, Y); }

namespace {

// The surface PaintTable and PaintGrid draw through on paper. It has no call that reads the pen or
// brush back, so a caller has to set its own again after a table or grid.
struct TPrnSurface {
  void SetPen(ui::TColor Colour, long double Width) {
    SetPrnPen(Colour, ui::TPenStyle::Solid, Width);
  }
  void SetSolidBrush(ui::TColor Colour) { SetPrnBrush(Colour, ui::TBrushStyle::Solid); }
  void Rect(long double X1, long double Y1, long double X2, long double Y2) {
    PrnRect(X1, Y1, X2, Y2);
  }
  void VLine(long double X, long double Y1, long double Y2) { PrnVLine(X, Y1, Y2); }
  void HLine(long double X1, long double X2, long double Y) { PrnHLine(X1, X2, Y); }
};

// Both the thinnest line the printer draws.
constexpr long double TableStripePenMM = 0.01L;
// At 600 dpi both widths reach the pen as 0 dots, since 0.01 mm is 0.24 of a dot; only from about
// 1270 dpi does the table's width round up to 1.
constexpr long double GridStripePenMM = 0.0L;

}  // namespace

void PrnTable(const TPrnTable& Table) {
  TPrnSurface S;
  draw_detail::PaintTable<TPrnSurface, long double, long double>(S, Table, PrintCellColors, 0.0L,
                                                                TableStripePenMM);
}

void PrnGrid(const TPrnGrid& Grid) {
  TPrnSurface S;
  // Takes CellColors where PrnTable takes PrintCellColors. The two hold the same colours at
  // present, so changing one alone makes tables and grids differ on paper.
  draw_detail::PaintGrid<TPrnSurface, long double, long double>(S, Grid, CellColors, 0.0L,
                                                               GridStripePenMM);
}

bool BeginPrnDoc() {
  if (!ThePrinter().BeginDoc()) return false;
  // Applied on every start, after BeginDoc, so a page routine begins with a known font, brush and
  // pen whatever was set before.
  ApplyPageDefaults();
  return true;
}

namespace {

// Why the job could not start, in the edition's words.
std::string PrintStartFaultText(const ui::TPrintStartFailure& F) {
  using K = ui::TPrintStartFault;
  // Without a default label a compiler can warn when TPrintStartFault gains a value; until that
  // value has a case it ends in the general text below.
  switch (F.Fault) {
    case K::NoPaperArea: return ProgramText(Msg::PrintNoPaperArea);
    case K::FolderMissing: return ProgramText(Msg::PrintFolderMissing, F.Folder);
    case K::FolderIsFile: return ProgramText(Msg::PrintFolderIsFile, F.Folder);
    case K::FolderDenied: return ProgramText(Msg::PrintFolderDenied, F.Folder);
    case K::FolderReadOnly: return ProgramText(Msg::PrintFolderReadOnly, F.Folder);
    case K::FolderFull: return ProgramText(Msg::PrintFolderFull, F.Folder);
    case K::FolderFault: return ProgramText(Msg::PrintFolderFault, F.Folder, F.SystemText);
    case K::None:
    case K::PrinterRefused: break;
  }
  return ProgramText(Msg::PrintPrinterRefused);
}

}  // namespace

std::string PrintNotStartedText(const std::string& Title, const ui::TPrintStartFailure& Failure) {
  return ProgramText(Msg::PrintNotStarted, Title, PrintStartFaultText(Failure));
}

bool RunPrintJob(ui::PrintDialog& Dialog, const std::string& Title, TPageOrientation Orientation,
                 const std::function<void()>& PageRoutine) {
  // Titled before the dialog runs: it names the PDF file it offers after the job.
  ThePrinter().SetTitle(Title);
  // A cancelled dialog returns false just as a failed job does, only without an error box.
  if (!Dialog.Execute()) return false;
  return RunPrintJob(Title, Orientation, PageRoutine);
}

bool RunPrintJob(const std::string& Title, TPageOrientation Orientation,
                 const std::function<void()>& PageRoutine) {
  ui::Printer& P = ThePrinter();
  // Has to come before BeginPrnDoc, which turns the default 0.5 mm pen into dots: 12 at 600 dpi,
  // but 6 at 300.
  DetectPrinterDpi();
  if (Orientation == TPageOrientation::Portrait)
    SetPagePortrait();
  else
    SetPageLandscape();
  // Callers that come without a dialog have their title set nowhere else.
  P.SetTitle(Title);
  if (!BeginPrnDoc()) {
    ui::Application::ShowException(PrintNotStartedText(Title, P.LastStartFailure()));
    return false;
  }
  // Cleared only once PageRoutine has returned, so an exception of any type leaves it true. An
  // empty PageRoutine counts as well, as calling it throws std::bad_function_call.
  bool Failed = true;
  std::string Failure = ProgramText(Msg::PageNotPrinted);
  try {
    PageRoutine();
    Failed = false;
  } catch (const std::exception& E) {
    // An exception without text, or one not derived from std::exception, keeps the general message
    // set above.
    if (*E.what()) Failure = E.what();
  } catch (...) {
  }
  if (Failed) {
    P.Abort();
    ui::Application::ShowException(Failure);
    return false;
  }
  if (!P.EndDoc()) {
    ui::Application::ShowException(ProgramText(Msg::PrintNotWhole, Title));
    return false;
  }
  return true;
}
