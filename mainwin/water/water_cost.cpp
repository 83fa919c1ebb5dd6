// The overall cost of both screens: the yearly energy cost over the typed thickness range, the
// yearly energy, insulation and total costs at the fifteen standard thicknesses, the economic
// thickness, and marks at the least thickness that meets each slot of the RH list (chilled
// water: the surface stays above the dew point) or of the surface-temperature list (hot).
#include <algorithm>
#include <vector>

#include "foundation/engine/engine.h"
#include "foundation/engine/water_steps.h"
#include "foundation/img_draw.h"
#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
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
  const ui::TNotifyEvent handler = ChangeHandler(Form);
  CreateSizeKThicknessInputs(Form, D, P);
  NewDivider(P, pre + "Bevel2", 520, 0, 6, 50);
  Form.*D.IntrLabel = NewLabel(P, pre + "IntrLabel", 528, 4, 100, 16);
  Form.*D.In<TWaterInput::Intr>() = NewNumberEdit(P, WaterInputName(D.Id, TWaterInput::Intr), 640, 2, 41, handler);
  Form.*D.IntrUnitLabel = NewUnitLabel(P, pre + "IntrUnitLabel", 684, 4, 16, 16);
  (Form.*D.IntrUnitLabel)->SetCaption("%");
  Form.*D.YrLabel = NewLabel(P, pre + "YrLabel", 528, 28, 100, 16);
  Form.*D.In<TWaterInput::Yr>() = NewNumberEdit(P, WaterInputName(D.Id, TWaterInput::Yr), 640, 26, 41, handler);
}

TRefusal CostInputsRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = SizeKThicknessRefusal(D)) return r;
  if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::Intr>()), Msg::InputInterest)) return r;
  if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::Yr>()), Msg::InputYears)) return r;
  // The parameters the costs read: the chiller's power per ton, the energy price, the hours.
  if (IsChill(D))
    if (TRefusal r = ParamRefusal(&TParamSource::kWTREdit)) return r;
  return EnergyPriceParamRefusal();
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

std::int32_t CostOffset(const TCurveScale& S, long double V) { return IsPlottable(V) ? YOffset(S, V) : NoPointPixel; }

// Everything computed before anything is drawn: false refuses the inputs before a work array is
// touched (a pipe row without a diameter or outside the cost table, an energy price that
// cannot be computed, such as gas or oil with an energy content of 0).
bool ComputeCost(const TWaterCalcDesc& D, const TLocalInputs& In, int PW, int PH, TCostRun& Run) {
  water_steps::TCostInputs in;
  water_steps::TEnergyInputs& e = in.Energy;
  e.Chill = IsChill(D);
  e.Air = {In.Tdb, In.Top, In.ha};
  e.Price = Run.Price = EnergyUnitCost();
  e.Hours = OperatingHoursPerYear();
  if (!IsPlottable(Run.Price) || !IsPlottable(e.Hours)) return false;
  const int row = ChosenRow(ControlOf(D.In<TWaterInput::PpSz>()));
  e.OD = PipeOD(row);
  if (row < 1 || row > 40 || !(e.OD > 0)) return false;
  e.k = StrToNum(ControlOf(D.In<TWaterInput::K>()).Text());
  e.Th = StrToNum(ControlOf(D.In<TWaterInput::Th>()).Text());
  e.Factor = e.Chill ? ChillerFactor() : 1;
  if (!IsPlottable(e.Factor)) return false;
  in.InsPrice = InsCostTableOfPipes()[row];
  in.Years = StrToNum(ControlOf(D.In<TWaterInput::Yr>()).Text());
  in.Rate = StrToNum(ControlOf(D.In<TWaterInput::Intr>()).Text());
  for (int s = 1; s <= 10; ++s) {
    const std::string& text = e.Chill ? RHTable[s] : TsufTable[UnitSystemForTables()][s];
    in.MarkSlots[s] = text.empty() ? InvalidResult : StrToNum(text);
  }
  water_steps::TCostResult out;
  if (!water_steps::CostStep(in, out)) return false;
  Run.X = out.Curve.X;
  Run.Energy = out.Curve.Energy;
  Run.Marks = out.Marks;
  Run.Thickness = out.Thickness;
  Run.Ins = out.Ins;
  Run.EnergyCost = out.EnergyCost;
  Run.Total = out.Total;
  if (out.Optimum > 0) Run.Optimum = InsThicknessNames[out.Optimum];

  if (!MakeEnergyScale(out.Curve.XMax, 1.1L * out.Curve.Largest, PW, PH, Run.Scale)) return false;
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

}  // namespace

const TWaterKindRoutines CostRoutines = {CreateCostPanel, InitSizeKThicknessPanel, CostChange, ReadOutCost};
