// The sixteen chilled-water and hot-water result-table pages: the page choice, the title and
// header lines, and the three table bodies (minimum thickness per pipe size, the 40 points of a
// curve, the overall cost per standard thickness). One description of each page is drawn on
// the preview image and on paper; only the geometry of the medium differs.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_family.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_record.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_header.h"
#include "mainwin/water/water_panel.h"
#include "reports/table_medium.h"
#include "reports/table_pages.h"
#include "reports/table_water.h"

namespace {

using ComboOf = ui::ComboBox* TVORNForm::*;

enum class TBody { Family, Curve, Cost };
enum class TXKind { Thickness, Length, Time };
enum class TYKind { Temperature, HeatFlow, Cost };

struct TLine {
  THeaderItem Left = THeaderItem::None, Right = THeaderItem::None;
};

// The layout of a calculation's page; what it reads comes from the calculation's description.
struct TPageDesc {
  TWaterCalc Calc;
  TBody Body;
  std::array<TLine, 5> Lines;
  int LineCount;
  // Curve pages: what the two columns of a block show and the x decimals per unit system.
  TXKind X = TXKind::Thickness;
  TYKind Y = TYKind::Temperature;
  std::array<int, 3> XDecimals = {1, 1, 1};
};

constexpr TLine Temps{THeaderItem::RoomTemp, THeaderItem::LineTemp};
constexpr TLine Coef{THeaderItem::SurfCoef, THeaderItem::None};

TPageDesc FamilyPage(TWaterCalc C, TLine Line2, TLine Line3) {
  return {.Calc = C, .Body = TBody::Family, .Lines = {Temps, Line2, Line3, Coef, {}}, .LineCount = 4};
}

TPageDesc CurvePage(TWaterCalc C, TBody Body, TLine Line1, TLine Line3, TLine Line4, TLine Line5, TXKind X,
                    TYKind Y, std::array<int, 3> XDec) {
  return {.Calc = C, .Body = Body, .Lines = {Line1, Temps, Line3, Line4, Line5}, .LineCount = 5, .X = X, .Y = Y,
          .XDecimals = XDec};
}

// The page of a calculation, one design per kind. The chilled-water surface-temperature page
// also names the RH and the dew point; a family's description says whether its third line
// names the pipe-size axis.
TPageDesc PageOf(const TWaterCalcDesc& C) {
  using H = THeaderItem;
  const bool chill = C.Side == TWaterSide::Chill;
  const TLine Pipe{H::PipeSizeTable, H::None}, OnlyK{H::None, H::FixedK}, ThK{H::FixedThick, H::FixedK};
  switch (C.Kind) {
    case TWaterKind::Family: {
      const TLine fixed = FixedVar(C) == TFamilyVar::K    ? OnlyK
                          : FixedVar(C) == TFamilyVar::RH ? TLine{H::FixedRH, H::KName}
                                                          : TLine{H::FixedTsuf, H::KName};
      const TLine third = C.TableNamesSizeAxis ? TLine{H::SizeAxis, H::ThickCaption} : TLine{H::ThickCaption, H::None};
      return FamilyPage(C.Id, fixed, third);
    }
    case TWaterKind::Tsuf:
      return CurvePage(C.Id, TBody::Curve, Pipe, chill ? TLine{H::FixedRH, H::FixedK} : OnlyK,
                       {H::ThickAxis, H::TempAxis}, chill ? TLine{H::SurfCoef, H::DewPoint} : Coef,
                       TXKind::Thickness, TYKind::Temperature, {2, 1, 1});
    case TWaterKind::Tln:
      return CurvePage(C.Id, TBody::Curve, {H::PipeSizeTable, H::Flow}, ThK, {H::LenAxis, H::TempAxis}, Coef,
                       TXKind::Length, TYKind::Temperature, {1, 1, 1});
    case TWaterKind::Ttime:
      return CurvePage(C.Id, TBody::Curve, Pipe, ThK, {H::TimeAxis, H::TempAxis}, Coef, TXKind::Time,
                       TYKind::Temperature, {2, 2, 2});
    case TWaterKind::HeatFlow:
    case TWaterKind::HeatFlowCost:
    case TWaterKind::OverallCost: {
      // Over the thickness: the heat flow, its yearly cost, or the overall costs in a table of
      // their own.
      const bool overall = C.Kind == TWaterKind::OverallCost, cost = C.Kind != TWaterKind::HeatFlow;
      const THeaderItem yAxis = overall ? H::None : cost ? H::CostAxis : H::HeatFlowAxis;
      return CurvePage(C.Id, overall ? TBody::Cost : TBody::Curve, Pipe, OnlyK, {H::ThickAxis, yAxis}, Coef,
                       TXKind::Thickness, cost ? TYKind::Cost : TYKind::HeatFlow, {1, 0, 0});
    }
  }
  return {};
}

// The sixteen pages in button order.
const TWaterCalcArray<TPageDesc>& Pages() {
  static const TWaterCalcArray<TPageDesc> pages = [] {
    TWaterCalcArray<TPageDesc> p{};
    for (const TWaterCalcDesc& c : WaterCalcDescs()) p[c.Id] = PageOf(c);
    return p;
  }();
  return pages;
}

const TWaterCalcDesc& DescOf(const TPageDesc& D) { return WaterCalcDesc(D.Calc); }

// The graph's title, but one of its own for the overall-cost table of either screen.
Msg::TSlot TitleOf(const TPageDesc& D) { return D.Body == TBody::Cost ? Msg::OverallCostTableTitle : DescOf(D).Title; }

// ---------------------------------------------------------------------------------------------
// Texts.


// Where a header line's left text L, in the current font, ends with the gap of four blanks
// that keeps a right text from reading as one text with it (with two, both read as one).
long double LeftTextEnd(TTableMedium& M, const std::string& L) {
  return L.empty() ? M.Geo.LeftX : M.Geo.LeftX + M.TextWidth(L) + M.TextWidth("    ");
}
// Where the right text R, in the current font, starts: in the right column, moved right past a
// long left text ending at LeftEnd, or left to end inside the page while the gap allows.
long double RightTextX(TTableMedium& M, long double LeftEnd, const std::string& R) {
  const TFrameGeometry& G = M.Geo;
  long double x = std::max(G.RightX, LeftEnd);
  const long double w = M.TextWidth(R);
  if (x + w > G.PageRight) x = std::max(LeftEnd, G.PageRight - w);
  return x;
}

// Title (with the page's place in a table of several printed pages) and header lines; returns
// the text line of the table's first row.
long double DrawPageHead(TTableMedium& M, const TPageDesc& D, const std::string& TitleSuffix = {}) {
  const TFrameGeometry& G = M.Geo;
  const TLocalInputs In = ReadLocalInputs(SideOf(D.Calc));
  long double Y = G.TitleY;
  M.TitleFont();
  M.Text(0, 2, G.LeftX, Y, MessageTexts[TitleOf(D)] + TitleSuffix);
  for (int i = 0; i < D.LineCount; ++i) {
    Y += G.Step;
    const THeaderItem left = D.Lines[i].Left, right = D.Lines[i].Right;
    const std::string L = HeaderItemText(left, DescOf(D), In), R = HeaderItemText(right, DescOf(D), In);
    M.BodyFontIn(HeaderItemFace(left, DescOf(D), G.BodyFont));
    if (!L.empty()) M.Text(0, 2, G.LeftX, Y, L);
    const long double leftEnd = LeftTextEnd(M, L);
    M.BodyFontIn(HeaderItemFace(right, DescOf(D), G.BodyFont));
    if (!R.empty()) M.Text(0, 2, RightTextX(M, leftEnd, R), Y, R);
  }
  M.BodyFont();
  return Y + 2 * G.Step;
}

// Headings of the columns of one heading band: each broken into the lines its column holds
// (at most MaxHeadingLines: what a text of no reasonable length leaves over stays on the last),
// the band as many rows high as the tallest heading; a shorter heading stands on its lowest
// rows. Width: the column's width.
constexpr std::size_t MaxHeadingLines = 4;
struct THeadingBand {
  std::vector<std::vector<std::string>> Lines;  // per column
  std::size_t Rows = 1;
};
THeadingBand FitHeadings(TTableMedium& M, const std::vector<std::string>& Heads, long double Width) {
  THeadingBand b;
  for (const std::string& h : Heads) {
    b.Lines.push_back(FitLines(M, h, Width - 2 * M.Geo.CellPad, MaxHeadingLines));
    b.Rows = std::max(b.Rows, b.Lines.back().size());
  }
  return b;
}
// Draws column C's heading centred on X, the band's first text line at Y; Middle: each line
// midway between its row's lines (BandText).
void DrawHeading(TTableMedium& M, const THeadingBand& B, std::size_t C, long double X, long double Y,
                 bool Middle = false) {
  const std::vector<std::string>& lines = B.Lines[C];
  const std::size_t skip = B.Rows - lines.size();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const long double y = Y + (skip + k) * M.Geo.Step;
    Middle ? M.BandText(1, X, y, lines[k]) : M.RowText(1, X, y, lines[k]);
  }
}

long double TableTop(const TTableMedium& M, long double FirstLine) { return FirstLine - M.Geo.Step + M.Geo.RowEdge; }

// ---------------------------------------------------------------------------------------------
// Family pages: pipe sizes down, the ten list slots across.

struct TFamilyGeometry {
  long double Left, LabelW, DataW, LabelRight, LabelCentre, CaptionCentre;
};
// [screen, paper][wide labels, narrow labels]
constexpr TFamilyGeometry FamilyGeo[2][2] = {
    {{45, 64, 42, 105, 75, 285}, {45, 58, 48, 99, 75, 285}},
    {{25, 22, 14, 45, 35, 105}, {25, 18, 14, 41, 35, 105}}};

// The line of refused inputs in place of the cells, on the text line Y of a row, centred on X:
// in the body font over a white cell that covers the grid's lines.
void DrawRefusalCell(TTableMedium& M, TWaterCalc C, long double X, long double Y) {
  const std::string refused = RefusalLine(C);
  if (refused.empty()) return;
  M.BodyFont();
  M.WhiteBrush();
  M.RowText(1, X, Y, refused);
  M.ClearBrush();
}

// The heading over the slot columns: the list the family ranges over.
std::string FamilyCaption(TFamilyVar Slots) {
  switch (Slots) {
    case TFamilyVar::RH: return QuantityNames[Qty::RelHumidity] + Parenthesized(Unit(Qty::RelHumidity));
    case TFamilyVar::Tsuf: return MessageTexts[Msg::HotTsufTitle] + Parenthesized(Unit(Qty::Temperature));
    case TFamilyVar::K: break;
  }
  return QuantityNames[Qty::Conductivity] + " " + Unit(Qty::Conductivity);
}

std::vector<int> RangeOf(ComboOf From, ComboOf To, int Last) {
  std::vector<int> rows;
  if (!VORNForm || !(VORNForm->*From) || !(VORNForm->*To)) return rows;
  for (int r : ListRowRange(*(VORNForm->*From), *(VORNForm->*To)))
    if (r >= 1 && r <= Last) rows.push_back(r);
  return rows;
}

// How many table rows fit under the heading band of a table with Bands heading rows on one
// printed page; the screen page grows instead.
std::size_t RowsPerPage(const TTableMedium& M, long double Top, int Bands, std::size_t Rows) {
  if (!M.Paged()) return std::max<std::size_t>(Rows, 1);
  const long double room = (M.PageBottom() - Top) / M.Geo.Step - Bands;
  const long double n = std::floor(room + 1e-9L);
  return n < 1 ? 1 : static_cast<std::size_t>(n);
}

void DrawFamilyPage(TTableMedium& M, const TPageDesc& D) {
  const TWaterCalcDesc& calc = DescOf(D);
  // A conductivity range has the narrow labels of the constant-RH and constant-T layout.
  const TFamilyGeometry& G = FamilyGeo[M.Paged() ? 1 : 0][SlotVar(calc) == TFamilyVar::K ? 1 : 0];
  const long double S = M.Geo.Step;
  const std::vector<int> slots = RangeOf(calc.In<TWaterInput::SlotFr>(), calc.In<TWaterInput::SlotTo>(), 10);
  const std::vector<int> pipes = RangeOf(calc.In<TWaterInput::PpSzFr>(), calc.In<TWaterInput::PpSzTo>(), 40);
  // Values only from this page's own run, for the inputs the header shows.
  const bool trusted = WaterArraysHold(D.Calc);
  const TCellList heads = CellsOf(SlotVar(calc), calc.Side), names = PipeNameCells();
  const int dec = UnitSystem == 1 ? 2 : 1;

  // The first line and the rows per page are the same on every page of the table.
  const long double firstLine = M.Geo.TitleY + (D.LineCount + 2) * S;
  const long double top = TableTop(M, firstLine);
  const std::size_t perPage = RowsPerPage(M, top, 2, pipes.size());
  const std::size_t pages = M.Paged() ? std::max<std::size_t>(1, (pipes.size() + perPage - 1) / perPage) : 1;
  std::size_t done = 0, page = 0;
  bool first = true;
  do {
    const std::size_t n = std::min(perPage, pipes.size() - done);
    // A refused page's line needs a row even where the range gives none.
    M.BeginPage(first, top + (2 + std::max<std::size_t>(n, trusted ? 0 : 1)) * S);
    long double Y = DrawPageHead(M, D, PagePlace(++page, pages));
    M.Table({.X0 = G.Left, .Y0 = top, .W1 = G.LabelW, .W2 = 0, .Wd = G.DataW, .Nd = 10, .Rt = 1, .Rh = 1,
             .Rd = static_cast<std::uint16_t>(n)});
    M.Pen(M.Geo.TextPen);
    M.ClearBrush();
    M.RowText(1, G.LabelCentre, Y, MessageTexts[Msg::DiameterSymbol]);
    M.RowText(1, G.CaptionCentre, Y, FamilyCaption(SlotVar(calc)));
    Y += S;
    // The unit the row names are given in, as the screens' pipe-size headings say it.
    M.RowText(1, G.LabelCentre, Y, Parenthesized(PipeSizeUnit()));
    // A slot the file gives a refused number has none to show.
    for (int c : slots)
      if (c <= int(heads.size()) && FamilyCellRefusal(SlotVar(calc), calc.Side, c).empty())
        M.RowText(2, G.LabelRight + G.DataW * c, Y, heads[c - 1]);
    M.ClearBrush();
    const long double rowsFrom = Y;
    for (std::size_t i = 0; i < n; ++i) {
      Y += S;
      const int p = pipes[done + i];
      M.RowText(2, G.LabelRight, Y, names[p - 1]);
      if (!trusted) continue;
      for (int c : slots) M.RowText(2, G.LabelRight + G.DataW * c, Y, CellText(CurveFamily[c][p], dec));
    }
    // In place of the cells; without a row (a pipe range that runs backwards), on the line
    // below the headings.
    if (!trusted)
      DrawRefusalCell(M, D.Calc, G.LabelRight + 5 * G.DataW,
                      rowsFrom + static_cast<long double>(n > 0 ? (n + 1) / 2 : 1) * S);
    done += n;
    first = false;
  } while (done < pipes.size());
}

// ---------------------------------------------------------------------------------------------
// Curve pages: points 1 to 40 in four blocks of ten, x and y side by side.

struct TBlockGeometry {
  long double Left, GroupW, SubW, Inset;
};
constexpr TBlockGeometry CurveGeo[2] = {{45, 120, 60, 2}, {25, 30, 15, 2}};

std::string XHeading(TXKind X) {
  switch (X) {
    case TXKind::Thickness: return MessageTexts[Msg::ThicknessSymbol] + Parenthesized(Unit(Qty::Thickness));
    case TXKind::Length: return MessageTexts[Msg::LengthSymbol] + Parenthesized(Unit(Qty::PipeLength));
    case TXKind::Time: return MessageTexts[Msg::TimeSymbol] + Parenthesized(Unit(Qty::Time));
  }
  return {};
}
std::string YHeading(TYKind Y) {
  switch (Y) {
    case TYKind::Temperature: return MessageTexts[Msg::TemperatureSymbol] + Parenthesized(Unit(Qty::Temperature));
    case TYKind::HeatFlow: return MessageTexts[Msg::EnergySymbol];
    case TYKind::Cost: return MessageTexts[Msg::CostSymbol];
  }
  return {};
}

// The x value of a point: with the page's decimals for the unit system, or with more where
// the step between the points needs them, so that no two rows read the same.
std::string XCell(long double V, int Decimals, long double Step) {
  if (!std::isfinite(V) || V == InvalidResult) return "N/A";
  return TickLabel(V, Decimals, Step);
}

// The decimals of a temperature column: one, or as many as the mean step between its rows
// needs, as the x column's step gives its own (a rise of 0.13 K over the 40 rows steps by
// 0.003 K: three), so that rows that differ read differently; at most four.
int TemperatureDecimals(const TCurve41& Y) {
  constexpr int Least = 1;
  constexpr long double Finest = 0.0001L;
  long double lo = 0, hi = 0;
  bool any = false;
  for (int p = 1; p <= 40; ++p) {
    if (!std::isfinite(Y[p]) || Y[p] == InvalidResult) continue;
    lo = any ? std::min(lo, Y[p]) : Y[p];
    hi = any ? std::max(hi, Y[p]) : Y[p];
    any = true;
  }
  const long double step = (hi - lo) / 39;
  if (!(step > 0) || !std::isfinite(step)) return Least;
  // The step's leading decimal place: 0.0033 steps by 0.001.
  const long double place = std::max(Finest, std::pow(10.0L, std::floor(std::log10(step))));
  return std::max(Least, StepDecimals(place));
}

void DrawCurvePage(TTableMedium& M, const TPageDesc& D) {
  const TBlockGeometry& G = CurveGeo[M.Paged() ? 1 : 0];
  const long double S = M.Geo.Step;
  const long double firstLine = M.Geo.TitleY + (D.LineCount + 2) * S;
  const long double top = TableTop(M, firstLine);
  M.BodyFont();
  const THeadingBand band = FitHeadings(M, {XHeading(D.X), YHeading(D.Y)}, G.SubW);
  const auto rows = static_cast<std::uint16_t>(band.Rows);
  M.BeginPage(true, top + (rows + 10) * S);
  long double Y = DrawPageHead(M, D);
  M.Grid({.X0 = G.Left, .Y0 = top, .GroupW = G.GroupW, .SubW = G.SubW, .NGroups = 4, .NSub = 2, .Rh = rows, .Rd = 10});
  M.Pen(M.Geo.TextPen);
  M.ClearBrush();
  for (int b = 0; b < 4; ++b) {
    const long double x = G.Left + b * G.GroupW;
    DrawHeading(M, band, 0, x + G.SubW / 2, Y);
    DrawHeading(M, band, 1, x + G.SubW * 1.5L, Y);
  }
  Y += (rows - 1) * S;
  M.ClearBrush();
  if (!WaterArraysHold(D.Calc)) {
    DrawRefusalCell(M, D.Calc, G.Left + 2 * G.GroupW, Y + 5 * S);
    return;
  }
  const TCurve41& YArr = D.Y == TYKind::Temperature ? CurveTemp : CurveEnergy;
  const int xdec = D.XDecimals[UnitSystemForTables() - 1];
  const long double step = CurveX[40] / 40;
  const int ydec = D.Y == TYKind::Temperature ? TemperatureDecimals(YArr) : 1;
  for (int p = 1; p <= 40; ++p) {
    const int b = (p - 1) / 10, r = (p - 1) % 10;
    const long double x = G.Left + b * G.GroupW, y = Y + (r + 1) * S;
    M.RowText(2, x + G.SubW - G.Inset, y, XCell(CurveX[p], xdec, step));
    M.RowText(2, x + 2 * G.SubW - G.Inset, y, CellText(YArr[p], ydec));
  }
}

// ---------------------------------------------------------------------------------------------
// Overall-cost pages: no insulation, then the 15 standard thicknesses.

struct TCostGeometry {
  long double Left, ColW, Inset;
};
constexpr TCostGeometry CostGeo[2] = {{45, 120, 20}, {45, 30, 2}};

void DrawCostPage(TTableMedium& M, const TPageDesc& D) {
  const TCostGeometry& G = CostGeo[M.Paged() ? 1 : 0];
  const long double S = M.Geo.Step;
  const long double firstLine = M.Geo.TitleY + (D.LineCount + 2) * S;
  const long double top = TableTop(M, firstLine);
  const bool chill = SideOf(D.Calc) == TWaterSide::Chill;
  // Two bands of headings: the quantity, then the money unit under the three costs.
  M.BodyFont();
  const std::string money = "(" + water_panel::CostUnitText() + ")";
  const THeadingBand heads = FitHeadings(
      M,
      {MessageTexts[Msg::ThicknessSymbol] + Parenthesized(Unit(Qty::Thickness)), MessageTexts[Msg::InsCostLegend],
       MessageTexts[chill ? Msg::ChillECsInsThTitle : Msg::HotElosCstTitle], MessageTexts[Msg::TotalCostLegend]},
      G.ColW);
  const THeadingBand units = FitHeadings(M, {{}, money, money, money}, G.ColW);
  const std::size_t bands = heads.Rows + units.Rows;
  M.BeginPage(true, top + (bands + 16) * S);
  long double Y = DrawPageHead(M, D);
  M.Grid({.X0 = G.Left, .Y0 = top, .GroupW = 4 * G.ColW, .SubW = G.ColW, .NGroups = 1, .NSub = 4,
          .Rh = static_cast<std::uint16_t>(bands), .Rd = 16});
  M.Pen(M.Geo.TextPen);
  M.ClearBrush();
  auto centre = [&](int Col) { return G.Left + G.ColW * Col + G.ColW / 2; };
  auto right = [&](int Col) { return G.Left + G.ColW * (Col + 1) - G.Inset; };
  // The quantities' headings fill the band's top row where one breaks into as many lines as
  // the band has: they stand midway in their rows.
  for (int c = 0; c < 4; ++c) DrawHeading(M, heads, std::size_t(c), centre(c), Y, true);
  Y += heads.Rows * S;
  for (int c = 1; c < 4; ++c) DrawHeading(M, units, std::size_t(c), centre(c), Y, true);
  Y += (units.Rows - 1) * S;
  M.ClearBrush();
  // Costs only from this page's own run, for the inputs the header shows; the energy cost
  // without insulation is point 0 of the same run's energy curve.
  const bool costs = WaterArraysHold(D.Calc);
  Y += S;
  M.RowText(2, right(0), Y, "0");
  if (costs) {
    M.RowText(2, right(1), Y, "0.0");
    M.RowText(2, right(2), Y, CellText(CurveEnergy[0], 1));
    M.RowText(2, right(3), Y, CellText(CurveEnergy[0], 1));
  }
  const long double rowsFrom = Y;
  for (int i = 1; i <= 15; ++i) {
    Y += S;
    M.RowText(2, right(0), Y, InsThicknessNames[i]);
    if (!costs) continue;
    M.RowText(2, right(1), Y, CellText(AnnualInsCost[i], 1));
    M.RowText(2, right(2), Y, CellText(AnnualEnergyCost[i], 1));
    M.RowText(2, right(3), Y, CellText(AnnualTotalCost[i], 1));
  }
  if (!costs) DrawRefusalCell(M, D.Calc, G.Left + 2.5L * G.ColW, rowsFrom + 8 * S);
}

void DrawPage(TTableMedium& M, const TPageDesc& D) {
  switch (D.Body) {
    case TBody::Family: DrawFamilyPage(M, D); break;
    case TBody::Curve: DrawCurvePage(M, D); break;
    case TBody::Cost: DrawCostPage(M, D); break;
  }
}

}  // namespace

TWaterCalc ShownWaterCalc() {
  if (!VORNForm) return TWaterCalc::None;
  // Only the dialog of the visible screen is consulted.
  if (VORNForm->ChillPanel && VORNForm->ChillPanel->Visible() && ChillLocalDlg) {
    const TWaterCalc c = ChillLocalDlg->DownCalc();
    if (c != TWaterCalc::None) return c;
  }
  if (VORNForm->HotPanel && VORNForm->HotPanel->Visible() && HotLocalDlg) return HotLocalDlg->DownCalc();
  return TWaterCalc::None;
}

void DrawWaterTablePage(TTableMedium& M, TWaterCalc C) {
  if (C == TWaterCalc::None) {
    M.BeginPage(true, 0);
    return;
  }
  DrawPage(M, Pages()[C]);
}

void DrawChillHotTablePreview(ui::Image& PageImage, const std::function<void(int Height)>& SizePage) {
  TScreenMedium M(PageImage, SizePage);
  DrawWaterTablePage(M, ShownWaterCalc());
}

void PrintChillHotTable() {
  TPaperMedium M;
  DrawWaterTablePage(M, ShownWaterCalc());
}
