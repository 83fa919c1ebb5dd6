// The overall cost of both screens: the yearly energy cost over the typed thickness range, the
// yearly energy, insulation and total costs at the fifteen standard thicknesses, the economic
// thickness, and marks at the least thickness that meets each slot of the RH list (chilled
// water: the surface stays above the dew point) or of the surface-temperature list (hot).
#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
#include "foundation/engine/water_steps.h"
#include "foundation/img_draw.h"
#include "foundation/ins_cost_file.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/number_fields.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_header.h"
#include "mainwin/water/water_labels.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/water/water_readout.h"
#include "mainwin/water/water_record.h"

using namespace water_panel;

namespace {

// Where the interest group's divider stands by design.
constexpr int InterestGroupLeft = 520;

void CreateCostPanel(TVORNForm& Form, const TWaterCalcDesc& D, ui::Panel* P) {
  const std::string pre = D.Prefix;
  const ui::TNotifyEvent handler = ChangeHandler(Form);
  CreateSizeKThicknessInputs(Form, D, P);
  const int x = InterestGroupLeft;
  NewDivider(P, pre + "Bevel2", x, 0, 6, 50);
  Form.*D.IntrLabel = NewLabel(P, pre + "IntrLabel", x + 8, 4, 100, 16);
  Form.*D.In<TWaterInput::Intr>() = NewNumberEdit(P, WaterInputName(D.Id, TWaterInput::Intr), x + 120, 2, 41, handler);
  Form.*D.IntrUnitLabel = NewUnitLabel(P, pre + "IntrUnitLabel", x + 164, 4, 16, 16);
  (Form.*D.IntrUnitLabel)->SetCaption("%");
  Form.*D.YrLabel = NewLabel(P, pre + "YrLabel", x + 8, 28, 100, 16);
  Form.*D.In<TWaterInput::Yr>() = NewNumberEdit(P, WaterInputName(D.Id, TWaterInput::Yr), x + 120, 26, 41, handler);
}

// The interest group (its divider and everything right of it) stands where the conductivity
// unit before it leaves room: further right in an edition whose widest unit of the three unit
// systems would reach the divider.
void PlaceInterestGroup(const TWaterCalcDesc& D) {
  const ui::Label& unit = ControlOf(D.kUnitLabel);
  int widest = 0;
  for (int u = 1; u <= 3; ++u) widest = std::max(widest, unit.TextExtent(UnitLabels[u][Qty::Conductivity]).Advance);
  const int left = std::max(InterestGroupLeft, unit.Left() + widest + 4);
  ui::Panel* P = VORNForm->*D.Panel;
  const std::vector<ui::Control*>& all = P->OwnerForm()->Controls();
  const auto divider = std::find_if(all.begin(), all.end(), [&](const ui::Control* c) {
    return c->Parent() == P && dynamic_cast<const ui::Bevel*>(c) && c->Left() >= InterestGroupLeft;
  });
  if (divider == all.end()) return;
  const int from = (*divider)->Left(), by = left - from;
  if (by == 0) return;
  for (ui::Control* c : all)
    if (c->Parent() == P && c->Left() >= from) c->SetLeft(c->Left() + by);
}

void InitCostPanel(const TWaterCalcDesc& D) {
  InitSizeKThicknessPanel(D);
  if (VORNForm) PlaceInterestGroup(D);
}

// The insulation costs of the chosen pipe row, and the humidities (chilled) or surface
// temperatures (hot) the thickness marks stand for, as the dialogs that show them refuse them.
TRefusal StoredCostRefusal(const TWaterCalcDesc& D) {
  ui::ComboBox& pipes = ControlOf(D.In<TWaterInput::PpSz>());
  const int row = ChosenRow(pipes);
  const int pipeType = PipeTableIndex();
  for (int t = 1; t <= 15; ++t)
    if (std::string line = StoredNumberRefusal("InsCostDlg", pipeType == 2 ? "CpStringGrid" : "IPSStringGrid", row, t,
                                               InsCostCellText(pipeType, row, t));
        !line.empty())
      return {&pipes, line};
  const bool chill = IsChill(D);
  for (int s = 1; s <= 10; ++s) {
    const std::string& slot = chill ? RHTable[s] : TsufTable[UnitSystemForTables()][s];
    if (slot.empty()) continue;
    if (std::string line = chill ? RHCellRefusal(s) : TsufCellRefusal(s); !line.empty()) return {nullptr, line};
  }
  return {};
}

TRefusal CostInputsRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = SizeKThicknessRefusal(D)) return r;
  if (TRefusal r = StoredCostRefusal(D)) return r;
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

// A label drawn after every line and dot: a mark's on its own white, so that no other mark's
// line or tick crosses it, where nothing else lies beneath it; a series label clear, placed
// where nothing runs through it.
struct TPlacedLabel {
  int X, Y;  // left, vertical centre
  std::string Text;
  bool Opaque = false;
};

TLabelBox BoxOf(ui::Image& Img, const TPlacedLabel& L) {
  const int w = Img.Canvas().TextWidth(L.Text), h = Img.Canvas().TextHeight(L.Text);
  using LD = long double;
  return {LD(L.X), LD(L.Y - h / 2), LD(L.X + w), LD(L.Y - h / 2 + h)};
}

// A line of pen width Pen as an obstacle to the labels, whole pixels round it.
void AddLine(TGraphObstacles& O, int X1, int Y1, int X2, int Y2, int Pen, bool Hard = true, int Series = 0) {
  O.Line(X1, Y1, X2, Y2, Pen / 2.0L + 0.5L, Hard, Series);
}

// Where the labels keep two pixels clear of the frame's 3-pixel line.
TLabelBox LabelRoom(const TGraphPage& P) {
  using LD = long double;
  return {LD(P.L + 4), LD(P.T + 4), LD(P.R - 3), LD(P.B - 3)};
}

// A thickness mark: its line, its tick (at the height its label found room) and its label,
// unless the label is left out.
struct TMark {
  int X, TickY, TickEnd;
  TPlacedLabel Label;
  bool Drawn = true;
};

// The thickness marks with their labels placed clear of every curve, dot and text already in
// Obstacles; their lines and ticks, and what each label covers, join the obstacles.
std::vector<TMark> PlaceMarks(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TCostRun& Run,
                              TGraphObstacles& Obstacles) {
  const int rowHeight = (P.B - P.T) / 12, tick = (P.R - P.L) / 30;
  const bool chill = IsChill(D);
  std::vector<TMark> marks;
  for (int s = 1; s <= 10; ++s) {
    const long double th = Run.Marks[s];
    if (!IsPlottable(th) || !(th < Run.Scale.Xmax)) continue;
    const int x = P.L + XOffset(Run.Scale, th);
    AddLine(Obstacles, x, P.T, x, P.B, 1, false);
    const std::string& slot = chill ? RHTable[s] : TsufTable[UnitSystemForTables()][s];
    marks.push_back({x, P.T + s * rowHeight, 0, {0, 0, (slot + Unit(chill ? Qty::RelHumidity : Qty::Temperature)).substr(0, 30), true}});
  }
  TMarkLabelRows rows;
  for (TMark& m : marks) {
    TMarkLabelRequest r;
    r.MarkX = m.X, r.RowY = m.TickY;
    r.Tick = tick;
    r.Gap = FontSize;
    r.Width = Img.Canvas().TextWidth(m.Label.Text), r.Height = Img.Canvas().TextHeight(m.Label.Text);
    r.Margin = 1;
    r.Inside = LabelRoom(P);
    rows.Next(r);
    const TMarkLabelPlace place = PlaceMarkLabel(Obstacles, r);
    m.Drawn = place.Drawn;
    if (!m.Drawn) continue;
    m.TickY = int(std::lround(place.Y));
    m.TickEnd = int(std::lround(place.TickEnd));
    m.Label.X = int(std::lround(place.Box.X1));
    m.Label.Y = m.TickY;
    m.Label.Opaque = place.Clear;
    AddLine(Obstacles, m.X, m.TickY, m.TickEnd, m.TickY, 1, false);
    const TLabelBox box = BoxOf(Img, m.Label);
    Obstacles.Box({std::min(box.X1, place.Reach.X1), box.Y1, std::max(box.X2, place.Reach.X2), box.Y2});
    rows.Placed(m.X, box.Y2);
  }
  return marks;
}

void DrawMarks(ui::Image& Img, const TGraphPage& P, const std::vector<TMark>& Marks) {
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  SetImagePen(Img, ui::clBlue, ui::TPenStyle::Solid, 1);
  for (const TMark& m : Marks) {
    DrawImageLine(Img, m.X, P.T, m.X, P.B, ui::clBlue);
    if (m.Drawn) DrawImageLine(Img, m.X, m.TickY, m.TickEnd, m.TickY, ui::clBlue);
  }
}

// A cost series as it is drawn: the segment to each point inside the frame from a point
// before it whose cost is known, the last point so reached (where the label belongs), the dots.
struct TSeriesPicture {
  std::vector<std::pair<TCostPoint, TCostPoint>> Segments;
  std::vector<TCostPoint> Dots;
  TCostPoint Anchor{};
  bool Anchored = false;
};

TSeriesPicture SeriesPicture(const TGraphPage& P, const TCostRun& Run, const TArray1<std::int32_t, 1, 15>& Y) {
  TSeriesPicture s;
  const auto known = [&](int j) { return Run.ThX[j] < NoPointPixel && Y[j] < NoPointPixel; };
  s.Anchor = PointOf(P, Run.ThX[1], Y[1]);
  s.Anchored = known(1);
  for (int j = 2; j <= 15; ++j) {
    const TCostPoint a = PointOf(P, Run.ThX[j - 1], Y[j - 1]), b = PointOf(P, Run.ThX[j], Y[j]);
    if (!b.Inside) continue;
    if (known(j - 1)) s.Segments.emplace_back(a, b);
    s.Anchor = b;
    s.Anchored = true;
  }
  for (int j = 1; j <= 15; ++j)
    if (const TCostPoint p = PointOf(P, Run.ThX[j], Y[j]); p.Inside) s.Dots.push_back(p);
  return s;
}

void AddSeries(TGraphObstacles& O, const TSeriesPicture& S, int DotRadius, int Series) {
  for (const auto& [a, b] : S.Segments) AddLine(O, a.X, a.Y, b.X, b.Y, 2, true, Series);
  for (const TCostPoint& p : S.Dots) O.Dot(p.X, p.Y, DotRadius + 1.5L, Series);
}

void DrawSeries(ui::Image& Img, const TSeriesPicture& S, ui::TColor Pen, ui::TColor DotBrush) {
  SetImagePen(Img, Pen, ui::TPenStyle::Solid, 2);
  for (const auto& [a, b] : S.Segments) DrawImageLine(Img, a.X, a.Y, b.X, b.Y, Pen);
  SetImagePen(Img, Pen, ui::TPenStyle::Solid, 1);
  SetImageBrush(Img, DotBrush, ui::TBrushStyle::Solid);
  for (const TCostPoint& p : S.Dots) DrawImageDot(Img, p.X, p.Y, FontSize / 2);
}

// The series label beside its last point reached, clear of everything on the graph.
void PutSeriesLabel(ui::Image& Img, const TGraphPage& P, const TSeriesPicture& S, int Series,
                    const std::string& Label, TGraphObstacles& Obstacles, std::vector<TPlacedLabel>& Labels) {
  if (!S.Anchored) return;
  TLabelRequest r;
  r.Series = Series;
  r.AnchorX = S.Anchor.X, r.AnchorY = S.Anchor.Y;
  r.Width = Img.Canvas().TextWidth(Label), r.Height = Img.Canvas().TextHeight(Label);
  // Two blanks' width from the point, as the label's leading blanks would place it.
  r.Gap = Img.Canvas().TextWidth("  ");
  r.Margin = 1;
  r.Inside = LabelRoom(P);
  const TLabelBox b = PlaceSeriesLabel(Obstacles, r);
  const int h = int(r.Height);
  Labels.push_back({int(std::lround(b.X1)), int(std::lround(b.Y1)) + h / 2, Label});
  Obstacles.Box(BoxOf(Img, Labels.back()));
}

void DrawCostCurves(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TCostRun& Run) {
  // The note's place is fixed: the other labels keep clear of it.
  const std::string note = MessageTexts[Msg::EconomicThickness] + " " + Run.Optimum;
  const int noteX = (P.L + P.R) / 2, noteTop = P.T + FontSize;
  TGraphObstacles obstacles;
  obstacles.Box(BoxOf(Img, {noteX, noteTop + Img.Canvas().TextHeight(note) / 2, note}));
  // Every curve and dot before any label is placed, so that the labels keep clear of them all.
  const int radius = FontSize / 2;
  std::vector<TCostPoint> energyDots;
  for (int i = 1; i <= 40; ++i)
    if (Run.XPix[i - 1] < NoPointPixel && Run.XPix[i] < NoPointPixel)
      AddLine(obstacles, P.L + Run.XPix[i - 1], P.B - Run.EnergyY[i - 1], P.L + Run.XPix[i], P.B - Run.EnergyY[i], 2,
              true, EnergySeries);
  for (int j = 1; j <= 15; ++j)
    if (const TCostPoint p = PointOf(P, Run.ThX[j], Run.EnergyCostY[j]); p.Inside) {
      energyDots.push_back(p);
      obstacles.Dot(p.X, p.Y, radius + 1.5L, EnergySeries);
    }
  const TSeriesPicture ins = SeriesPicture(P, Run, Run.InsY), total = SeriesPicture(P, Run, Run.TotalY);
  AddSeries(obstacles, ins, radius, InsSeries);
  AddSeries(obstacles, total, radius, TotalSeries);
  const std::vector<TMark> marks = PlaceMarks(Img, P, D, Run, obstacles);
  std::vector<TPlacedLabel> labels;
  for (const TMark& m : marks)
    if (m.Drawn) labels.push_back(m.Label);

  DrawMarks(Img, P, marks);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
  for (int i = 1; i <= 40; ++i)
    if (Run.XPix[i - 1] < NoPointPixel && Run.XPix[i] < NoPointPixel)
      DrawImageLine(Img, P.L + Run.XPix[i - 1], P.B - Run.EnergyY[i - 1], P.L + Run.XPix[i], P.B - Run.EnergyY[i],
                    ui::clBlack);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 1);
  SetImageBrush(Img, ui::clAqua, ui::TBrushStyle::Solid);
  for (const TCostPoint& p : energyDots) DrawImageDot(Img, p.X, p.Y, radius);
  PutSeriesLabel(Img, P, ins, InsSeries, MessageTexts[Msg::InsCostLegend], obstacles, labels);
  PutSeriesLabel(Img, P, total, TotalSeries, MessageTexts[Msg::TotalCostLegend], obstacles, labels);
  DrawSeries(Img, ins, ui::clRed, ui::clYellow);
  DrawSeries(Img, total, ui::clBlack, ui::clWhite);
  for (const TPlacedLabel& l : labels) {
    SetImageBrush(Img, ui::clWhite, l.Opaque ? ui::TBrushStyle::Solid : ui::TBrushStyle::Clear);
    DrawImageText(Img, 0, 1, l.X, l.Y, l.Text);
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

const TWaterKindRoutines CostRoutines = {CreateCostPanel, InitCostPanel, CostChange, ReadOutCost};
