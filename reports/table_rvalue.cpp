// The R-value screen's result tables: the R value of every sheet and tube wall by nominal
// thickness (constant k), or the wall every R value of the list needs (constant R). One
// description of the page on the preview image and on paper. Columns beyond what the page
// width holds, and tube rows beyond a printed page, continue in further sections: on screen
// the page grows downwards, on paper each section is a page of its own.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/engine/numtext.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_graph_page.h"
#include "reports/table_medium.h"
#include "reports/table_pages.h"
#include "reports/table_rvalue.h"

namespace {

struct TFont {
  std::uint16_t Slot, Size;
};
struct TRGeometry {
  long double X0, W, C;
  long double PageRight;  // the right edge the data columns must stay inside
  TFont Title, Conductivity, Headings, Texts;
};
const TRGeometry RScreen{45, 140, 55, PreviewPageRight, {18, TableFontSize + 1}, {19, TableFontSize},
                         {18, TableFontSize + 1}, {19, TableFontSize}};
const TRGeometry RPaper{25, 40, 18, 200, {18, 12}, {20, 10}, {18, 10}, {19, 10}};

struct TRPage {
  bool KMode;
  Msg::TSlot Title;
};


std::string ConductivityLine() {
  std::string m;
  if (RValueDlg && RValueDlg->TmeanRdoBtn->Checked())
    m = MessageTexts[Msg::RMeanTempPrefix] + " " + RValueDlg->TmeanEdit->Text() + Unit(Qty::Temperature);
  return QuantityNames[Qty::Conductivity] + " " + FmtNum(0, 4, GetRValueK()) + " " + Unit(Qty::Conductivity) + " " + m;
}

struct TRSection {
  std::vector<int> Cols, Tubes;
};

// The text lines of a sheet table and a tube table with Tubes tube rows below the text line
// Above, line step H.
struct TRTablesLayout {
  long double SheetHeading, SheetTop, SheetNames, SheetValues;
  long double TubeHeading, TubeTop, TubeTitles, TubeNames;  // tube t (from 0) at TubeNames + (t + 1) H
  long double Bottom;  // the tube table's lower edge; with no tube rows, the top of the first
};
TRTablesLayout RTablesLayout(long double Above, long double H, std::size_t Tubes) {
  TRTablesLayout L;
  L.SheetHeading = Above + 2 * H;
  L.SheetNames = L.SheetHeading + H;
  L.SheetTop = L.SheetNames - H + 2;
  L.SheetValues = L.SheetNames + H;
  L.TubeHeading = L.SheetValues + 2 * H;
  L.TubeTitles = L.TubeHeading + H;
  L.TubeTop = L.TubeTitles - H + 2;
  L.TubeNames = L.TubeTitles + H;
  L.Bottom = L.TubeTop + (2 + static_cast<long double>(Tubes)) * H;
  return L;
}

// A mode's page from its title's line on: the conductivity line under the title, then the
// tables of each column group one under another. On paper each page holds one group; on screen
// End is where the next mode's page starts. The one layout that draws a page, sizes a grown
// screen page and counts the tube rows a printed page holds.
struct TRPageLayout {
  long double Title, Conductivity;
  std::vector<TRTablesLayout> Groups;
  long double End;
};
TRPageLayout RPageLayout(long double Title, long double H, std::size_t Groups, std::size_t Tubes) {
  TRPageLayout L{Title, Title + H, {}, 0};
  long double above = L.Conductivity;
  for (std::size_t g = 0; g < Groups; ++g) {
    L.Groups.push_back(RTablesLayout(above, H, Tubes));
    above = L.Groups.back().Bottom + H;
  }
  L.End = above + 2 * H;
  return L;
}

// One sheet table and one tube table over the given columns and tubes, at the given lines.
void DrawRTables(TTableMedium& M, const TRGeometry& G, const TRPage& P, const TRSection& S,
                 const TRTablesLayout& L, bool Values) {
  const long double H = M.Geo.Step, d = M.Paged() ? 3 : FontSize;
  const TUnitSystem u = UnitSystemForTables();
  const int n = int(S.Cols.size()), m = int(S.Tubes.size());
  const int dec = P.KMode ? (u == 1 ? 2 : 4) : (u == 1 ? 2 : 1);
  auto colEnd = [&](int k) { return G.X0 + G.W + k * G.C - d; };
  auto header = [&](int c) { return P.KMode ? InsSheetTable[u][1][c] : RValueTable[u][1][c]; };
  const std::string colTitle = P.KMode ? MessageTexts[Msg::TubeSizeWord1] + " " + MessageTexts[Msg::TubeSizeWord2]
                                       : MessageTexts[Msg::RValueHead];

  M.Font(G.Headings.Slot, G.Headings.Size);
  M.Text(0, 2, G.X0, L.SheetHeading,
         P.KMode ? MessageTexts[Msg::SheetRTableHead] + Parenthesized(Unit(Qty::Resistance))
                 : MessageTexts[Msg::SheetThicknessTableHead] + Parenthesized(Unit(Qty::Thickness)));
  M.Table({.X0 = G.X0, .Y0 = L.SheetTop, .W1 = G.W, .W2 = 0, .Wd = G.C, .Nd = std::uint16_t(n), .Rt = 0, .Rh = 1, .Rd = 1});
  M.Font(G.Texts.Slot, G.Texts.Size);
  M.Pen(M.Geo.TextPen);
  M.ClearBrush();
  M.RowText(0, G.X0 + d, L.SheetNames, colTitle);
  for (int k = 1; k <= n; ++k) M.RowText(2, colEnd(k), L.SheetNames, header(S.Cols[k - 1]));
  M.RowText(
      0, G.X0 + d, L.SheetValues,
      P.KMode ? MessageTexts[Msg::RValueHead] : MessageTexts[Msg::TubeSizeWord2] + Parenthesized(Unit(Qty::Thickness)));
  if (Values)
    for (int k = 1; k <= n; ++k) M.RowText(2, colEnd(k), L.SheetValues, CellText(SheetRValues[S.Cols[k - 1]], dec));
  const std::string refused = Values ? std::string() : RefusalLine(P.KMode ? TWorkCalc::RValueByThickness
                                                                           : TWorkCalc::ThicknessByRValue);
  if (!refused.empty()) {
    // In place of the values, over a white cell that covers the lines of the columns.
    M.WhiteBrush();
    M.RowText(1, G.X0 + G.W + n * G.C / 2, L.SheetValues, refused);
    M.ClearBrush();
  }

  M.Font(G.Headings.Slot, G.Headings.Size);
  M.Text(0, 2, G.X0, L.TubeHeading,
         P.KMode ? MessageTexts[Msg::TubeRTableHead] + Parenthesized(Unit(Qty::Resistance))
                 : MessageTexts[Msg::TubeThicknessTableHead] + Parenthesized(Unit(Qty::Thickness)));
  M.Table({.X0 = G.X0, .Y0 = L.TubeTop, .W1 = G.W, .W2 = 0, .Wd = G.C, .Nd = std::uint16_t(n), .Rt = 1, .Rh = 1,
           .Rd = std::uint16_t(m)});
  M.Font(G.Texts.Slot, G.Texts.Size);
  M.Pen(M.Geo.TextPen);
  M.ClearBrush();
  M.RowText(0, G.X0 + d, L.TubeTitles, MessageTexts[Msg::InsulationHead]);
  const long double centre = M.Paged() ? G.X0 + G.W + n * G.C / 2 : G.X0 + G.W + std::round(n * G.C / 2);
  if (n > 0) M.RowText(1, centre, L.TubeTitles, colTitle);
  M.RowText(0, G.X0 + d, L.TubeNames, MessageTexts[Msg::TubeSizeHead]);
  for (int k = 1; k <= n; ++k) M.RowText(2, colEnd(k), L.TubeNames, header(S.Cols[k - 1]));
  for (int t = 0; t < m; ++t) {
    const int j = S.Tubes[t];
    const long double y = L.TubeNames + (t + 1) * H;
    M.RowText(2, G.X0 + G.W - d, y, InsTubeIDTable[u][1][j]);
    if (!Values) continue;
    for (int k = 1; k <= n; ++k) M.RowText(2, colEnd(k), y, CellText(TubeRValues[S.Cols[k - 1]][j], dec));
  }
}

std::vector<int> RangeRows(ui::ComboBox* From, ui::ComboBox* To, int Last) {
  std::vector<int> rows;
  if (!From || !To) return rows;
  for (int r : ListRowRange(*From, *To))
    if (r >= 1 && r <= Last) rows.push_back(r);
  return rows;
}

// How many data columns end inside the page.
std::size_t ColumnsPerWidth(const TRGeometry& G) {
  return static_cast<std::size_t>(std::max<long double>(1, std::floor((G.PageRight - G.X0 - G.W) / G.C)));
}

template <class T>
std::vector<std::vector<T>> Chunks(const std::vector<T>& V, std::size_t N) {
  std::vector<std::vector<T>> out;
  for (std::size_t i = 0; i < V.size(); i += N) out.emplace_back(V.begin() + i, V.begin() + std::min(V.size(), i + N));
  if (out.empty()) out.emplace_back();
  return out;
}

std::vector<int> ShownColumns(const TRPage& P) {
  const TVORNForm& f = *VORNForm;
  return P.KMode ? RangeRows(f.RValueNomThFrCbBox, f.RValueNomThToCbBox, 12)
                 : RangeRows(f.RValueRValueFrCbBox, f.RValueRValueToCbBox, 10);
}
std::vector<int> ShownTubes() { return RangeRows(VORNForm->RValueNomIDFrCbBox, VORNForm->RValueNomIDToCbBox, 40); }

// The medium's geometry, its label column and data columns widened where a text of the page
// needs more than their standard width (a long label of an edition, a wide face).
TRGeometry FitRGeometry(TTableMedium& M, const TRPage& P) {
  TRGeometry G = M.Paged() ? RPaper : RScreen;
  const long double d = M.Paged() ? 3 : FontSize;
  const TUnitSystem u = UnitSystemForTables();
  const int dec = P.KMode ? (u == 1 ? 2 : 4) : (u == 1 ? 2 : 1);
  const std::vector<int> cols = ShownColumns(P), tubes = ShownTubes();
  const bool values = RValueArraysHold(P.KMode);
  M.Font(G.Texts.Slot, G.Texts.Size);
  long double label = 0, cell = 0;
  for (const std::string& t : {P.KMode ? MessageTexts[Msg::TubeSizeWord1] + " " + MessageTexts[Msg::TubeSizeWord2]
                                       : MessageTexts[Msg::RValueHead],
                               P.KMode ? MessageTexts[Msg::RValueHead]
                                       : MessageTexts[Msg::TubeSizeWord2] + Parenthesized(Unit(Qty::Thickness)),
                               MessageTexts[Msg::InsulationHead], MessageTexts[Msg::TubeSizeHead]})
    label = std::max(label, M.TextWidth(t));
  for (int j : tubes) label = std::max(label, M.TextWidth(InsTubeIDTable[u][1][j]));
  for (int c : cols) {
    cell = std::max(cell, M.TextWidth(P.KMode ? InsSheetTable[u][1][c] : RValueTable[u][1][c]));
    if (!values) continue;
    cell = std::max(cell, M.TextWidth(CellText(SheetRValues[c], dec)));
    for (int j : tubes) cell = std::max(cell, M.TextWidth(CellText(TubeRValues[c][j], dec)));
  }
  G.W = std::max(G.W, label + 2 * d);
  G.C = std::max(G.C, cell + 2 * d);
  return G;
}

void DrawRHead(TTableMedium& M, const TRGeometry& G, const TRPage& P, const TRPageLayout& L,
               const std::string& TitleSuffix = {}) {
  M.Font(G.Title.Slot, G.Title.Size);
  M.Text(0, 2, G.X0, L.Title, MessageTexts[P.Title] + TitleSuffix);
  // The line begins with the quantity name of k: in the English edition's face where the
  // message file ends before it, as the graphs' k line.
  M.FaceFont(DrawnTextFace(QuantityNameText(Qty::Conductivity), G.Conductivity.Slot), G.Conductivity.Size);
  M.Text(0, 2, G.X0, L.Conductivity, ConductivityLine());
}

// The page of one mode from line Y on; returns where a following page would start.
long double DrawRPage(TTableMedium& M, const TRPage& P, long double Y, bool& First) {
  const TRGeometry G = FitRGeometry(M, P);
  const std::vector<int> cols = ShownColumns(P), tubes = ShownTubes();
  // Values only from this mode's own run, for the inputs the page shows.
  const bool values = RValueArraysHold(P.KMode);
  const auto colGroups = Chunks(cols, ColumnsPerWidth(G));
  const long double H = M.Geo.Step;
  if (!M.Paged()) {
    // One grown page: the column groups one under another.
    const TRPageLayout L = RPageLayout(Y, H, colGroups.size(), tubes.size());
    DrawRHead(M, G, P, L);
    for (std::size_t g = 0; g < colGroups.size(); ++g) DrawRTables(M, G, P, {colGroups[g], tubes}, L.Groups[g], values);
    return L.End;
  }
  // As many tube rows as end above the page's bottom edge, at least one.
  const long double firstRowTop = RPageLayout(M.Geo.TitleY, H, 1, 0).Groups[0].Bottom;
  const std::size_t perPage = std::max<long double>(1, std::floor((M.PageBottom() - firstRowTop) / H + 1e-9L));
  const auto tubeGroups = Chunks(tubes, perPage);
  const std::size_t pages = colGroups.size() * tubeGroups.size();
  std::size_t page = 0;
  for (const auto& c : colGroups)
    for (const auto& t : tubeGroups) {
      if (!First) M.BeginPage(false, 0);
      First = false;
      const TRPageLayout L = RPageLayout(M.Geo.TitleY, H, 1, t.size());
      DrawRHead(M, G, P, L, PagePlace(++page, pages));
      DrawRTables(M, G, P, {c, t}, L.Groups[0], values);
    }
  return M.Geo.TitleY;
}

// The lowest edge a screen page of the shown modes reaches.
long double ScreenBottom(TTableMedium& M, const std::vector<TRPage>& Pages) {
  long double y = ScreenFrame.TitleY;
  for (const TRPage& P : Pages) {
    const std::size_t groups = Chunks(ShownColumns(P), ColumnsPerWidth(FitRGeometry(M, P))).size();
    y = RPageLayout(y, ScreenFrame.Step, groups, ShownTubes().size()).End;
  }
  return y;
}

std::vector<TRPage> ShownRPages() {
  std::vector<TRPage> pages;
  if (!VORNForm || !RValueDlg || !VORNForm->RValuePanel->Visible()) return pages;
  if (RValueDlg->kConstSpdBtn->Down()) pages.push_back({true, Msg::RByThicknessTitle});
  if (RValueDlg->RConstSpdBtn->Down()) pages.push_back({false, Msg::ThicknessByRTitle});
  return pages;
}

}  // namespace

void DrawRValueTablePage(TTableMedium& M) {
  const std::vector<TRPage> pages = ShownRPages();
  M.BeginPage(true, pages.empty() || M.Paged() ? 0 : ScreenBottom(M, pages));
  long double Y = M.Geo.TitleY;
  bool first = true;
  for (const TRPage& P : pages) Y = DrawRPage(M, P, Y, first);
}

void DrawRValueTablePreview(ui::Image& PageImage, const std::function<void(int Height)>& SizePage) {
  TScreenMedium M(PageImage, SizePage);
  DrawRValueTablePage(M);
}

void PrintRValueTable() {
  TPaperMedium M;
  DrawRValueTablePage(M);
}
