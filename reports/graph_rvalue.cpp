// The printed graph pages of the R-value screen: the R value of each insulation tube against
// the tube size, one curve per nominal thickness, or the tube wall each R value of the list
// needs; a legend right of the frame. One design, two descriptions.
#include <algorithm>

#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/lang_captions.h"
#include "foundation/lang_texts.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/column_graph.h"
#include "reports/graph_frame.h"
#include "reports/graph_rvalue.h"

namespace {

struct TRValuePage {
  Msg::TSlot Title;
  ui::ComboBox* TVORNForm::*RowFr;
  ui::ComboBox* TVORNForm::*RowTo;
  int Rows;  // entries of the list of the curves
  int EngDecimals, OtherDecimals;
  bool RMode;  // R values of the nominal thicknesses, else thicknesses of the R values
  long double LegendStep;  // of the page width
};

const TRValuePage RValuePage{
    Msg::RByThicknessTitle, &TVORNForm::RValueNomThFrCbBox, &TVORNForm::RValueNomThToCbBox, 12, 1, 2, true, 0.028L};
const TRValuePage ThicknessPage{
    Msg::ThicknessByRTitle, &TVORNForm::RValueRValueFrCbBox, &TVORNForm::RValueRValueToCbBox, 10, 2, 1, false, 0.034L};

struct TRValueState {
  std::vector<int> Tubes, Rows;  // table rows, in list order
  TPrnAxis Y;
};

bool Plotted(int I, int J) { return IsPlottable(TubeRValues[I][J]); }

void PrintRValueHeader() {
  const TRValueDlg& d = *RValueDlg;
  std::string m;
  if (d.TmeanRdoBtn->Checked())
    m = MessageTexts[Msg::RMeanTempPrefix] + " " + d.TmeanEdit->Text() + Unit(Qty::Temperature);
  SetPrnHeaderFont(DrawnTextFace(QuantityNameText(Qty::Conductivity), PrnHeaderFontSlot));
  PrintHeaderLine(
      1, false,
      QuantityNames[Qty::Conductivity] + " " + FmtNum(0, 4, GetRValueK()) + " " + Unit(Qty::Conductivity) + " " + m);
  SetPrnHeaderFont(FontNames[PrnHeaderFontSlot]);
  PrintXAxisTitle(MessageTexts[Msg::TubeSizeAxisTitle]);
}

// The first tube on the frame's left edge, the last on its right edge, a single tube in the
// middle; heights in whole millimetres.
void ScaleRValuePage(TRValueState& St, long double W, long double H) {
  PrintTubeRValueY = TTubeRTable{};
  PrintTubeRValueX = {};
  TColumnScale sc;
  const auto point = [](int i, int j, long double& v) {
    v = TubeRValues[i][j];
    return Plotted(i, j);
  };
  St.Y = ColumnAxis(ScaleColumnGraph(St.Rows, St.Tubes, W, H, false, point, sc), sc);
  for (std::size_t k = 0; k < St.Tubes.size(); ++k) PrintTubeRValueX[St.Tubes[k]] = sc.X[k];
  if (!St.Y.Valid) return;
  for (int i : St.Rows)
    for (int j : St.Tubes)
      if (Plotted(i, j)) PrintTubeRValueY[i][j] = sc.Height(TubeRValues[i][j]);
}

void PrintRValueAxes(const TRValuePage& D, const TRValueState& St, const TPrnFrame& Fr) {
  BeginPrnAxes();
  const auto& names = InsTubeIDTable[UnitSystemForTables()];
  // From 11 intervals on, the labels alternate between two rows by the tube's row number.
  const bool twoRows = St.Tubes.size() >= 12;
  for (int j : St.Tubes) {
    const long double x = Fr.L + PrintTubeRValueX[j];
    PrnText(1, 0, names[1][j], x, Fr.B + (twoRows && j % 2 == 1 ? 9 : 3));
    PrnLine(x, Fr.T, x, Fr.B);
  }
  // Without ticks the unit stands where the top tick's would.
  long double lastY = Fr.Height();
  if (St.Y.Valid && !St.Rows.empty() && !St.Tubes.empty())
    ForEachTick(0, St.Y.Max, St.Y.Step, [&](long double v) {
      lastY = v * St.Y.Scale;
      PrnText(2, 1, TickLabel(v, UnitSystem == 1 ? D.EngDecimals : D.OtherDecimals, St.Y.Step), Fr.L - 3, Fr.B - lastY);
      PrnLine(Fr.L, Fr.B - lastY, Fr.R, Fr.B - lastY);
    });
  if (D.RMode)
    PrnText(0, 2, "(" + Unit(Qty::Resistance) + ")", 20, Fr.B - lastY - 3);
  else
    PrnText(2, 2, "(" + Unit(Qty::Thickness) + ")", Fr.L - 3, Fr.B - lastY - 3);
  PrintPlotFrame(Fr);
  SetPrnLabelFont();
  PrnText(0, 0,
          D.RMode ? MessageTexts[Msg::TubeSizeWord1] + " " + MessageTexts[Msg::TubeSizeWord2]
                  : MessageTexts[Msg::RValueHead],
          Fr.R + 0.03L * PrintPageWidth, Fr.T);
}

void PrintRValueCurves(const TRValuePage& D, const TRValueState& St, const TPrnFrame& Fr) {
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnLabelFont();
  const TUnitSystem u = UnitSystemForTables();
  const long double W = PrintPageWidth, lx = Fr.R + 0.03L * W;
  for (int i : St.Rows) {
    std::vector<TPrnPoint> points;
    for (int j : St.Tubes) points.push_back({Fr.L + PrintTubeRValueX[j], Fr.B - PrintTubeRValueY[i][j], Plotted(i, j)});
    SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
    SetPrnCurvePen();
    PrintChain(points);
    // The row's place in its list decides the legend height, not its place in the range.
    const long double ly = Fr.B - i * D.LegendStep * W;
    const auto end = std::find_if(points.rbegin(), points.rend(), [](const TPrnPoint& p) { return p.Drawn; });
    if (end != points.rend()) PrnLine(end->X, end->Y, lx, ly);
    PrnLine(lx, ly, Fr.R + 0.055L * W, ly);
    PrnText(0, 1, D.RMode ? InsSheetTable[u][1][i] : RValueTable[u][1][i], Fr.R + 0.055L * W + 3, ly);
    PrintMarkers(points, ColorOfIndex(i));
  }
}

void PrintRPage(const TRValuePage& D) {
  if (!VORNForm || !RValueDlg) return;
  PrintPageTitle(MessageTexts[D.Title]);
  PrintRValueHeader();
  TRValueState st;
  st.Tubes = RValueTubeRows();
  st.Rows = ListRowRange(*(VORNForm->*D.RowFr), *(VORNForm->*D.RowTo));
  std::erase_if(st.Tubes, [](int j) { return j < 1 || j > 40; });
  std::erase_if(st.Rows, [&D](int i) { return i < 1 || i > D.Rows; });
  // Curves only from this mode's own run, for the inputs the header shows.
  if (!RValueArraysHold(D.RMode)) st.Rows.clear();
  const TPrnFrame fr = PrnPlotFrame(1);
  ScaleRValuePage(st, fr.Width(), fr.Height());
  PrintRValueAxes(D, st, fr);
  PrintRValueCurves(D, st, fr);
}

}  // namespace

void PrintRValuePage() { PrintRPage(RValuePage); }
void PrintThicknessPage() { PrintRPage(ThicknessPage); }
