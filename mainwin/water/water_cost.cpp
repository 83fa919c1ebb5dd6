// The overall cost of both screens: the yearly energy cost over the typed thickness range, the
// yearly energy, insulation and total costs at the fifteen standard thicknesses, the economic
// thickness, and marks at the least thickness that meets each slot of the RH list (chilled
// water: the surface stays above the dew point) or of the surface-temperature list (hot).
#include <algorithm>
#include <vector>

#include "foundation/engine/engine.h"
#include "foundation/img_draw.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_header.h"
#include "mainwin/water/water_panel.h"

using namespace water_panel;

namespace {


void CreateCostPanel(TVORNForm& Form, const TWaterCalcDesc& D, ui::Panel* P) {
  const std::string pre = D.Prefix;
  const ui::TNotifyEvent handler = ChangeHandler(Form, D.Id);
  CreateSizeKThicknessInputs(Form, D, P);
  NewDivider(P, pre + "Bevel2", 520, 0, 6, 50);
  Form.*D.IntrLabel = NewLabel(P, pre + "IntrLabel", 528, 4, 100, 16);
  Form.*D.Intr = NewNumberEdit(P, WaterInputName(D.Id, TWaterInput::Intr), 640, 2, 41, handler);
  Form.*D.IntrUnitLabel = NewUnitLabel(P, pre + "IntrUnitLabel", 684, 4, 16, 16);
  (Form.*D.IntrUnitLabel)->SetCaption("%");
  Form.*D.YrLabel = NewLabel(P, pre + "YrLabel", 528, 28, 100, 16);
  Form.*D.Yr = NewNumberEdit(P, WaterInputName(D.Id, TWaterInput::Yr), 640, 26, 41, handler);
}

TRefusal CostInputsRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = SizeKThicknessRefusal(D)) return r;
  if (TRefusal r = PositiveRefusal(ControlOf(D.Intr), Msg::InputInterest)) return r;
  return PositiveRefusal(ControlOf(D.Yr), Msg::InputYears);
}

struct TCostRun {
  TCurve41 X{}, Energy{};
  TCurve41Pix XPix{}, EnergyY{};
  TArray1<long double, 1, 10> Marks{};
  TCostByThickness Ins{}, EnergyCost{}, Total{}, Thickness{};
  TArray1<std::int32_t, 1, 15> ThX{}, InsY{}, EnergyCostY{}, TotalY{};
  std::string Optimum;
  long double Price = 0;
  TCurveScale Scale;
};

// The least thickness that meets slot S of the mark list; InvalidResult for an empty slot or
// a target that no thickness reaches.
long double MarkThickness(bool Chill, int S, const TLocalInputs& In, long double OD, long double k,
                          long double r1) {
  const std::string& text = Chill ? RHTable[S] : TsufTable[UnitSystemForTables()][S];
  if (text.empty()) return InvalidResult;
  const long double target = Chill ? CalcDewPoint(In.Tdb, StrToNum(text)) : StrToNum(text);
  if (!IsPlottable(target)) return InvalidResult;
  const long double hs = CalcSurfaceCoef(In.ha, OD, target, In.Tdb);
  if (!IsPlottable(hs)) return InvalidResult;
  const long double th = Chill ? CalcMinThicknessCold(In.Tdb, target, In.Top, k, r1, hs)
                               : CalcMinThicknessHot(In.Tdb, target, In.Top, k, r1, hs);
  return IsPlottable(th) ? th : InvalidResult;
}

// The three yearly costs at the standard thicknesses and the first thickness with the lowest
// total. The total adds the two costs each rounded to 1 decimal, so that costs that differ
// only below that compare as equal; a tie keeps the thinner thickness.
void StandardThicknessCosts(const TWaterCalcDesc& D, const TLocalInputs& In, int Row, long double OD, long double k,
                            long double Factor, long double Hours, TCostRun& Run) {
  const bool chill = IsChill(D);
  const long double r1 = 0.5L * OD;
  const TInsCostTable& table = InsCostTableOfPipes();
  const long double years = StrToNum(ControlOf(D.Yr).Text()), rate = StrToNum(ControlOf(D.Intr).Text());
  long double minimum = 0;
  bool found = false;
  for (int j = 1; j <= 15; ++j) {
    Run.Ins[j] = AnnualCapitalCost(table[Row][j], years, rate);
    Run.Thickness[j] = ConvertUnit(Qty::Thickness, 2, UnitSystem, InsThicknessMM[j]);
    const long double q = LineHeatFlow(chill, In.ha, OD, r1, r1 + Run.Thickness[j], In.Tdb, k, In.Top, Factor);
    Run.EnergyCost[j] = YearlyEnergyCost(q, Run.Price, Hours);
    const bool known = IsPlottable(Run.EnergyCost[j]) && IsPlottable(Run.Ins[j]);
    Run.Total[j] = known ? RoundToDecimals(1, Run.EnergyCost[j]) + RoundToDecimals(1, Run.Ins[j]) : InvalidResult;
    if (known && (!found || Run.Total[j] < minimum)) {
      minimum = Run.Total[j];
      Run.Optimum = InsThicknessNames[j];
      found = true;
    }
  }
}

std::int32_t CostOffset(const TCurveScale& S, long double V) { return IsPlottable(V) ? YOffset(S, V) : NoPointPixel; }

// Everything computed before anything is drawn: false refuses the inputs before a work array is
// touched (a pipe row without a diameter or outside the cost table, an energy price that
// cannot be computed, such as gas or oil with an energy content of 0).
bool ComputeCost(const TWaterCalcDesc& D, const TLocalInputs& In, int PW, int PH, TCostRun& Run) {
  const bool chill = IsChill(D);
  Run.Price = EnergyUnitCost();
  const long double hours = OperatingHoursPerYear();
  if (!IsPlottable(Run.Price) || !IsPlottable(hours)) return false;
  const int row = ChosenRow(ControlOf(D.PpSz));
  const long double OD = PipeOD(row);
  if (row < 1 || row > 40 || !(OD > 0)) return false;
  const long double k = StrToNum(ControlOf(D.K).Text());
  const long double dx = StrToNum(ControlOf(D.Th).Text()) / 40;
  const long double factor = chill ? ChillerFactor() : 1;
  const long double r1 = 0.5L * OD;
  long double t = 0, top = 0;
  for (int i = 0; i <= 40; ++i) {
    Run.X[i] = t;
    const long double q = LineHeatFlow(chill, In.ha, OD, r1, r1 + t, In.Tdb, k, In.Top, factor);
    const long double v = YearlyEnergyCost(q, Run.Price, hours);
    Run.Energy[i] = v;
    if (IsPlottable(v)) top = std::max(top, v);
    t += dx;
  }
  for (int s = 1; s <= 10; ++s) Run.Marks[s] = MarkThickness(chill, s, In, OD, k, r1);
  StandardThicknessCosts(D, In, row, OD, k, factor, hours, Run);

  if (!MakeEnergyScale(40 * dx, 1.1L * top, PW, PH, Run.Scale)) return false;
  ScaleCurve41(Run.Scale, Run.X, Run.Energy, Run.XPix, Run.EnergyY);
  for (int j = 1; j <= 15; ++j) {
    Run.ThX[j] = IsPlottable(Run.Thickness[j]) ? XOffset(Run.Scale, Run.Thickness[j]) : NoPointPixel;
    Run.EnergyCostY[j] = CostOffset(Run.Scale, Run.EnergyCost[j]);
    Run.InsY[j] = CostOffset(Run.Scale, Run.Ins[j]);
    Run.TotalY[j] = CostOffset(Run.Scale, Run.Total[j]);
  }
  return true;
}

void StoreCostRun(const TCostRun& Run) {
  StoreCurve41(Run.X, Run.XPix, Run.Energy, Run.EnergyY, CurveEnergy, CurveEnergyY);
  CurveFamily = TCurveFamily{};
  for (int s = 1; s <= 10; ++s) CurveFamily[s][1] = Run.Marks[s];
  AnnualInsCost = Run.Ins;
  AnnualEnergyCost = Run.EnergyCost;
  AnnualTotalCost = Run.Total;
  OptimumThicknessName = Run.Optimum;
  CostThicknessX = Run.ThX;
  AnnualEnergyCostY = Run.EnergyCostY;
  AnnualInsCostY = Run.InsY;
  AnnualTotalCostY = Run.TotalY;
}

struct TCostPoint {
  int X, Y;
  bool Inside;
};

TCostPoint PointOf(const TGraphPage& P, std::int32_t XOff, std::int32_t YOff) {
  const bool known = XOff < NoPointPixel && YOff < NoPointPixel;
  const int x = P.L + XOff, y = P.B - YOff;
  return {x, y, known && x < P.R && y > P.T};
}

// A text's box on the graph, pixels, right and bottom excluded.
struct TTextBox {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool Meets(const TTextBox& O) const { return X1 < O.X2 && O.X1 < X2 && Y1 < O.Y2 && O.Y1 < Y2; }
};

// A label drawn after every line and dot; a mark's on its own white, so that no other mark
// line, curve or dot crosses it (a series label is left clear, its own dots showing through).
struct TPlacedLabel {
  int X, Y;  // left, vertical centre
  std::string Text;
  bool Opaque = false;
};

TTextBox BoxOf(ui::Image& Img, const TPlacedLabel& L) {
  const int w = Img.Canvas().TextWidth(L.Text), h = Img.Canvas().TextHeight(L.Text);
  return {L.X, L.Y - h / 2, L.X + w, L.Y - h / 2 + h};
}

// Starting Gap right of X, or ending Gap left of it where it would cross the frame's right edge.
int LabelLeft(ui::Image& Img, const TGraphPage& P, const std::string& Text, int X, int Gap) {
  const int w = Img.Canvas().TextWidth(Text);
  return X + Gap + w < P.R ? X + Gap : X - Gap - w;
}

void DrawMarks(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TCostRun& Run,
               std::vector<TPlacedLabel>& Labels) {
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  SetImagePen(Img, ui::clBlue, ui::TPenStyle::Solid, 1);
  const int rowHeight = (P.B - P.T) / 12, tick = (P.R - P.L) / 30;
  const bool chill = IsChill(D);
  for (int s = 1; s <= 10; ++s) {
    const long double th = Run.Marks[s];
    if (!IsPlottable(th) || !(th < Run.Scale.Xmax)) continue;
    const int x = P.L + XOffset(Run.Scale, th), ys = P.T + s * rowHeight;
    const std::string& slot = chill ? RHTable[s] : TsufTable[UnitSystemForTables()][s];
    const std::string label = (slot + Unit(chill ? Qty::RelHumidity : Qty::Temperature)).substr(0, 30);
    // Tick and label to the right of the mark, or to its left near the frame's right edge.
    const bool left = x + tick + FontSize + Img.Canvas().TextWidth(label) >= P.R;
    const int tickEnd = left ? x - tick : x + tick;
    DrawImageLine(Img, x, P.T, x, P.B, ui::clBlue);
    DrawImageLine(Img, x, ys, tickEnd, ys, ui::clBlue);
    Labels.push_back({LabelLeft(Img, P, label, tickEnd, FontSize), ys, label, true});
  }
}

// Where a series label goes: beside its anchor, moved up or down by whole text heights where
// it would meet a label already placed, and kept inside the frame (off its lines).
int FreeLabelY(ui::Image& Img, const TGraphPage& P, const TPlacedLabel& L, const std::vector<TPlacedLabel>& Taken) {
  const int h = Img.Canvas().TextHeight(L.Text), lo = P.T + h / 2 + 3, hi = P.B - (h - h / 2) - 3;
  if (lo >= hi) return L.Y;
  const int y0 = std::clamp(L.Y, lo, hi);
  auto free = [&](int y) {
    const TTextBox b = BoxOf(Img, {L.X, y, L.Text, L.Opaque});
    return std::none_of(Taken.begin(), Taken.end(), [&](const TPlacedLabel& t) { return b.Meets(BoxOf(Img, t)); });
  };
  for (int k = 0; k * h <= hi - lo; ++k)
    for (int y : {y0 + k * h, y0 - k * h})
      if (y >= lo && y <= hi && free(y)) return y;
  return y0;
}

// A cost series: the segment to each point inside the frame, its label placed at the last
// point reached, then its dots.
void DrawSeries(ui::Image& Img, const TGraphPage& P, const TCostRun& Run, const TArray1<std::int32_t, 1, 15>& Y,
                ui::TColor Pen, ui::TColor DotBrush, const std::string& Label, std::vector<TPlacedLabel>& Labels) {
  SetImagePen(Img, Pen, ui::TPenStyle::Solid, 2);
  const auto known = [&](int j) { return Run.ThX[j] < NoPointPixel && Y[j] < NoPointPixel; };
  TCostPoint anchor = PointOf(P, Run.ThX[1], Y[1]);
  bool anchored = known(1);
  for (int j = 2; j <= 15; ++j) {
    const TCostPoint a = PointOf(P, Run.ThX[j - 1], Y[j - 1]), b = PointOf(P, Run.ThX[j], Y[j]);
    if (!b.Inside) continue;
    if (known(j - 1)) DrawImageLine(Img, a.X, a.Y, b.X, b.Y, Pen);
    anchor = b;
    anchored = true;
  }
  if (anchored) {
    // Two blanks' width from the anchor, as the label's leading blanks would place it.
    TPlacedLabel l{LabelLeft(Img, P, Label, anchor.X, Img.Canvas().TextWidth("  ")), anchor.Y, Label};
    // Ending at its point, the label would lie along its own curve: it starts a line lower.
    if (l.X < anchor.X) l.Y += Img.Canvas().TextHeight(Label);
    l.Y = FreeLabelY(Img, P, l, Labels);
    Labels.push_back(l);
  }
  SetImagePen(Img, Pen, ui::TPenStyle::Solid, 1);
  SetImageBrush(Img, DotBrush, ui::TBrushStyle::Solid);
  for (int j = 1; j <= 15; ++j)
    if (const TCostPoint p = PointOf(P, Run.ThX[j], Y[j]); p.Inside) DrawImageDot(Img, p.X, p.Y, FontSize / 2);
}

void DrawCostCurves(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TCostRun& Run) {
  // The note's place is fixed: the other labels keep clear of it.
  const std::string note = MessageTexts[Msg::EconomicThickness] + " " + Run.Optimum;
  const int noteX = (P.L + P.R) / 2, noteTop = P.T + FontSize;
  std::vector<TPlacedLabel> labels{{noteX, noteTop + Img.Canvas().TextHeight(note) / 2, note}};
  DrawMarks(Img, P, D, Run, labels);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
  for (int i = 1; i <= 40; ++i)
    if (Run.XPix[i - 1] < NoPointPixel && Run.XPix[i] < NoPointPixel)
      DrawImageLine(Img, P.L + Run.XPix[i - 1], P.B - Run.EnergyY[i - 1], P.L + Run.XPix[i], P.B - Run.EnergyY[i],
                    ui::clBlack);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 1);
  SetImageBrush(Img, ui::clAqua, ui::TBrushStyle::Solid);
  for (int j = 1; j <= 15; ++j)
    if (const TCostPoint p = PointOf(P, Run.ThX[j], Run.EnergyCostY[j]); p.Inside) DrawImageDot(Img, p.X, p.Y, FontSize / 2);
  DrawSeries(Img, P, Run, Run.InsY, ui::clRed, ui::clYellow, MessageTexts[Msg::InsCostLegend], labels);
  DrawSeries(Img, P, Run, Run.TotalY, ui::clBlack, ui::clWhite, MessageTexts[Msg::TotalCostLegend], labels);
  for (std::size_t i = 1; i < labels.size(); ++i) {
    SetImageBrush(Img, ui::clWhite, labels[i].Opaque ? ui::TBrushStyle::Solid : ui::TBrushStyle::Clear);
    DrawImageText(Img, 0, 1, labels[i].X, labels[i].Y, labels[i].Text);
  }
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  DrawImageText(Img, 0, 0, noteX, noteTop, note);
}

void CalcCost(const TWaterCalcDesc& D) {
  TCostRun run;
  RunCurveCalc(D, {[&](const TLocalInputs& In, int PW, int PH) { return ComputeCost(D, In, PW, PH, run); },
                   [&] { StoreCostRun(run); },
                   [&](ui::Image& Img, const TGraphPage& P, const TLocalInputs&) {
                     DrawCurveAxes(Img, P, run.Scale, ThicknessDecimals(), 1, CostUnitText());
                     DrawCostCurves(Img, P, D, run);
                   }});
}

void CostChange(const TWaterCalcDesc& D) {
  WaterCalcChange(D.Id, CostInputsRefusal(D), [&D] { CalcCost(D); });
}

void ReadOutCost(const TWaterCalcDesc& D, TReadOut& RO) {
  if (!WaterArraysHold(D.Id)) return;
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(2, L, T, R, B);
  const std::string unit = CostUnitText();
  const TCostByThickness* costs[3] = {&AnnualEnergyCost, &AnnualInsCost, &AnnualTotalCost};
  const TArray1<std::int32_t, 1, 15>* ys[3] = {&AnnualEnergyCostY, &AnnualInsCostY, &AnnualTotalCostY};
  for (int series = 0; series < 3; ++series)
    for (int j = 1; j <= 15; ++j) {
      const std::int32_t x = CostThicknessX[j], y = (*ys[series])[j];
      if (x >= NoPointPixel || y >= NoPointPixel) continue;
      RO.Measure(L + x, B - y, [&] {
        const std::string t = UnitSystem == 1 ? FmtNum(0, 2, ConvertUnit(Qty::Thickness, 2, 1, InsThicknessMM[j]))
                                              : FmtNum(0, 0, InsThicknessMM[j]);
        return t + " " + Unit(Qty::Thickness) + "=" + FmtNum(0, 1, (*costs[series])[j]) + " " + unit;
      });
    }
}

const TWaterCalcDesc& ChillOvallCst = WaterCalcDesc(TWaterCalc::ChillOvallCst);
const TWaterCalcDesc& HotOvallCst = WaterCalcDesc(TWaterCalc::HotOvallCst);

}  // namespace

void TVORNForm::CreateCostPanels() {
  CreateCostPanel(*this, ChillOvallCst, ChillOvallCstPanel);
  CreateCostPanel(*this, HotOvallCst, HotOvallCstPanel);
}

void InitChillOvallCstPanel() { InitSizeKThicknessPanel(ChillOvallCst); }
void InitHotOvallCstPanel() { InitSizeKThicknessPanel(HotOvallCst); }

void CalcChillOvallCst() { CalcCost(ChillOvallCst); }
void CalcHotOvallCst() { CalcCost(HotOvallCst); }

void TVORNForm::ChillOvallCstWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  CostChange(ChillOvallCst);
}
void TVORNForm::HotOvallCstWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  CostChange(HotOvallCst);
}

void ReadOutChillOvallCst(TReadOut& RO) { ReadOutCost(ChillOvallCst, RO); }
void ReadOutHotOvallCst(TReadOut& RO) { ReadOutCost(HotOvallCst, RO); }
