// The pipe-size family calculations of both screens: one implementation, four descriptions.
#include "mainwin/water/water_family.h"

#include <algorithm>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/engine/water_steps.h"
#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/column_graph.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_header.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_local_dlg.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/water/water_readout.h"
#include "mainwin/water/water_record.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The panels.

using water_panel::NewLabel;

// Input I of calculation D's panel, a list that runs D's change handler.
ui::ComboBox* NewList(TVORNForm& Form, ui::Panel* P, const TWaterCalcDesc& D, TWaterInput I, int X, int Y, int W,
                      bool Editable) {
  return water_panel::NewList(P, WaterInputName(D.Id, I), X, Y, W, Editable, water_panel::ChangeHandler(Form),
                              22);
}

// The layout follows from which variable forms the curves. Each control made here is stored in the
// form through the member pointers of D, which is how InitFamilyPanel, FamilyInputsRefusal and
// CalcFamily reach it later; a list left unassigned here would be missing for all of them.
void CreateFamilyPanel(TVORNForm& Form, const TWaterCalcDesc& D, ui::Panel* P) {
  const std::string pre = D.Prefix;
  const std::string slot = ListName(SlotVar(D)), fixed = ListName(FixedVar(D));
  // The single fixed value is bound to the K input when it is a conductivity and to the Second
  // input otherwise, so its change is reported under the right input name.
  const TWaterInput fixedList = FixedVar(D) == TFamilyVar::K ? TWaterInput::K : TWaterInput::Second;
  Form.*D.PpSzLabel = NewLabel(P, pre + "PpSzLabel1", 2, 4);
  Form.*D.In<TWaterInput::PpSzFr>() = NewList(Form, P, D, TWaterInput::PpSzFr, 175, 2, 55, false);
  Form.*D.PpSzToLabel = NewLabel(P, pre + "PpSzLabel2", 234, 4);
  Form.*D.In<TWaterInput::PpSzTo>() = NewList(Form, P, D, TWaterInput::PpSzTo, 255, D.PpSzToTop, 55, false);
  // A conductivity range takes the right half of the lower row, any other range its left half.
  const bool kRange = SlotVar(D) == TFamilyVar::K;
  // The "to" label follows from these numbers: a conductivity range puts it at 320 + 70 + 3 = 393,
  // just before its list at 412; any other range at 175 + 55 + 3 = 233, before the list at 255.
  const int frX = kRange ? 320 : 175, toX = kRange ? 412 : 255, w = kRange ? 70 : 55;
  Form.*D.SlotLabel = NewLabel(P, pre + slot + "Label1", kRange ? 320 : 2, kRange ? 4 : 28);
  Form.*D.In<TWaterInput::SlotFr>() = NewList(Form, P, D, TWaterInput::SlotFr, frX, 26, w, false);
  Form.*D.SlotToLabel = NewLabel(P, pre + slot + "Label2", frX + w + 3, 28);
  Form.*D.In<TWaterInput::SlotTo>() = NewList(Form, P, D, TWaterInput::SlotTo, toX, 26, w, false);
  Form.*FixedLabel(D) = NewLabel(P, pre + fixed + "Label", kRange ? 2 : 320, kRange ? 28 : 4);
  // This is the one editable list of the panel. Its text may therefore be no item at all, which is
  // why it is read and checked as text, while the ranges are read as item indexes.
  Form.*FixedList(D) = NewList(Form, P, D, fixedList, kRange ? 175 : 320, 26, kRange ? 55 : 70, true);
  if (D.kUnitLabel) Form.*D.kUnitLabel = NewLabel(P, pre + "kUnitLabel", 392, 28);
}

// Refills the lists and captions for the current unit system. Between SavePanelReady and
// RestorePanelReady the calculation is not ready, so a change reported while the lists are half
// filled ends in WaterCalcChange without computing. The test for the form stands before the save,
// so the two calls stay paired on each path.
void InitFamilyPanel(const TWaterCalcDesc& D) {
  if (!VORNForm) return;
  SavePanelReady(D.Id);
  const TWaterSide S = D.Side;
  (VORNForm->*D.PpSzLabel)
      ->SetCaption(MessageTexts[Msg::PipeSize] + (D.PpSzUnitBlank ? " (" : "(") + PipeSizeUnit() + ")");
  FillTableList(ControlOf(D.In<TWaterInput::PpSzFr>()), PipeNameCells());
  // The copy carries the table rows along with the texts. Both ends of a range must hold the same
  // items, because ListRowRange takes two indexes but looks up the rows in the "from" list only.
  CopyListItems(ControlOf(D.In<TWaterInput::PpSzTo>()), ControlOf(D.In<TWaterInput::PpSzFr>()));
  FillTableList(ControlOf(D.In<TWaterInput::SlotFr>()), CellsOf(SlotVar(D), S));
  CopyListItems(ControlOf(D.In<TWaterInput::SlotTo>()), ControlOf(D.In<TWaterInput::SlotFr>()));
  // A conductivity typed by the user survives the refill in FillKList; FillTableList would drop a
  // text that is no item.
  if (FixedVar(D) == TFamilyVar::K) FillKList(ControlOf(FixedList(D)), CellsOf(FixedVar(D), S));
  else FillTableList(ControlOf(FixedList(D)), CellsOf(FixedVar(D), S));
  if (D.kUnitLabel) (VORNForm->*D.kUnitLabel)->SetCaption(Unit(Qty::Conductivity));
  const std::string tsufCaption = MessageTexts[Msg::HotTsufInput] + "," + Unit(Qty::Temperature);
  if (SlotVar(D) == TFamilyVar::Tsuf) (VORNForm->*D.SlotLabel)->SetCaption(tsufCaption);
  if (FixedVar(D) == TFamilyVar::Tsuf) (VORNForm->*FixedLabel(D))->SetCaption(tsufCaption);
  RestorePanelReady(D.Id);
}

// ---------------------------------------------------------------------------------------------
// The calculation.

Msg::TSlot InputNameOf(TFamilyVar V) {
  // Tsuf leaves the switch for the shared return below, so the function returns a name on each
  // path.
  switch (V) {
    case TFamilyVar::RH: return Msg::InputRH;
    case TFamilyVar::K: return Msg::Inputk;
    case TFamilyVar::Tsuf: break;
  }
  return Msg::InputTsuf;
}

// The first refusal found wins, and with it the one input that turns red. The two range checks
// must come before the stored rows: an unchosen or reversed range gives ListRowRange no rows, so
// StoredRowsRefusal would have nothing to refuse and let it pass.
TRefusal FamilyInputsRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = CommonInputsRefusal(D.Side, false)) return r;
  if (TRefusal r = RangeRefusal(ControlOf(D.In<TWaterInput::PpSzFr>()), ControlOf(D.In<TWaterInput::PpSzTo>()), Msg::InputPipeSize)) return r;
  if (TRefusal r = RangeRefusal(ControlOf(D.In<TWaterInput::SlotFr>()), ControlOf(D.In<TWaterInput::SlotTo>()), InputNameOf(SlotVar(D)))) return r;
  // Only the outside diameter is checked, since that is the one pipe dimension ReadFamilyInputs
  // hands to the engine.
  if (TRefusal r = StoredRowsRefusal(ControlOf(D.In<TWaterInput::PpSzFr>()), ControlOf(D.In<TWaterInput::PpSzTo>()),
                                     [](int Row) { return PipeDiameterRefusal(Row, false); }))
    return r;
  const TWaterSide side = D.Side;
  const TFamilyVar slots = SlotVar(D);
  if (TRefusal r = StoredRowsRefusal(ControlOf(D.In<TWaterInput::SlotFr>()), ControlOf(D.In<TWaterInput::SlotTo>()),
                                     [side, slots](int Slot) { return FamilyCellRefusal(slots, side, Slot); }))
    return r;
  return PositiveRefusal(ControlOf(FixedList(D)), InputNameOf(FixedVar(D)));
}

// One calculation's results, kept local until they are known to be drawable. Family, X and Y are
// indexed by table row (slot 1 to 10, pipe 1 to 40), not by position in Slots or Pipes; entries
// outside the chosen ranges are not results.
struct TFamilyRun {
  std::vector<int> Slots, Pipes;  // table rows, in list order
  TCurveFamily Family{};
  TArray1<std::int32_t, 1, 40> X{};
  TArray2<std::int32_t, 1, 10, 1, 40> Y{};
  TColumnScale Scale;
};

// The step's inputs: the Tdb, Top and ha of the companion dialog, the value of each slot in
// the curves' range and the outside diameter of each pipe row in the sizes' range.
water_steps::TFamilyInputs ReadFamilyInputs(const TWaterCalcDesc& D, const TLocalInputs& In, const TFamilyRun& Run) {
  water_steps::TFamilyInputs f;
  f.Chill = IsChill(D);
  f.Air = {In.Tdb, In.Top, In.ha};
  f.SlotIsK = SlotVar(D) == TFamilyVar::K;
  // Read from the text, not from the chosen item, so that a typed value counts too.
  f.Fixed = StrToNum(ControlOf(FixedList(D)).Text());
  const TCellList cells = CellsOf(SlotVar(D), D.Side);
  // Rows count from 1 and cells from 0: slot row 3 reads cells[2]. The row goes along with the
  // value because the rows need not be consecutive; an empty table cell is left out of the list.
  for (int s : Run.Slots) f.Slots.emplace_back(s, StrToNum(cells[std::size_t(s - 1)]));
  for (int c : Run.Pipes) f.Pipes.emplace_back(c, water_panel::PipeOD(c));
  return f;
}

// Pixel positions: the first size on the plot's left edge, the last on its right edge (one
// size alone in the middle); thickness up from 0 to the axis top. A point the engine could
// not compute sits on the top edge, where it is marked as not available.
bool ScaleFamily(TFamilyRun& Run, int W, int H) {
  // Stores the value in v in either case and tells by its result whether it may take part in the
  // scale.
  const auto point = [&Run](int s, int c, long double& v) { return IsPlottable(v = Run.Family[s][c]); };
  return ScaleScreenColumns(Run.Slots, Run.Pipes, W, H, point, H, Run.X, Run.Y, Run.Scale);
}

void DrawFamilyAxes(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TFamilyRun& Run) {
  // From 12 sizes on, the names are spread over two lines so that neighbours don't run into each
  // other.
  const int lastY = DrawColumnGrid(Img, P, PipeNameCells(), Run.Pipes, Run.X, Run.Pipes.size() >= 12,
                                   Run.Scale.Top, Run.Scale.Step, Run.Scale.Factor, UnitSystem == 1 ? 2 : 1);
  // lastY is the height of the topmost tick, so the unit stands two font sizes above that tick's
  // label.
  DrawImageText(Img, 2, 1, P.L - FontSize, P.B - lastY - 2 * FontSize, "(" + Unit(Qty::Thickness) + ")");
  DrawGraphFrame(Img, P);
  SetImageFont(Img, LegendTitleFace(SlotVar(D), GraphTextFontSlot), FontSize, ui::clBlue, 0);
  DrawImageText(Img, 0, 0, P.R + Round(GraphWidth / 30.0L), P.T, LegendTitle(SlotVar(D)));
  // The legend title may have needed another face; the legend entries drawn next use the graph's
  // own font again.
  SetImageFont(Img, FontNames[GraphTextFontSlot], FontSize, ui::clBlue, 0);
}

// Draws each curve's lines first, then its legend entry, then its dots, so that the dots cover the
// line ends. The slots are taken in reverse, which leaves the first one on top where curves meet.
void DrawFamilyCurves(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TFamilyRun& Run) {
  const TCellList cells = CellsOf(SlotVar(D), D.Side);
  // With a GraphWidth of 800 the legend rows are 31 pixels apart, the legend starts 27 pixels
  // right of the frame and its tick is 20 pixels long.
  const int d = Round(GraphWidth / 26.0L), Lx = P.R + Round(GraphWidth / 30.0L), tick = Round(GraphWidth / 40.0L);
  const int r = FontSize / 2;
  for (auto it = Run.Slots.rbegin(); it != Run.Slots.rend(); ++it) {
    const int s = *it;
    const auto plotted = [&](int c) { return IsPlottable(Run.Family[s][c]); };
    const auto px = [&](int c) { return P.L + Run.X[c]; };
    const auto py = [&](int c) { return P.B - Run.Y[s][c]; };
    SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
    SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
    for (std::size_t i = 1; i < Run.Pipes.size(); ++i) {
      const int a = Run.Pipes[i - 1], b = Run.Pipes[i];
      // A segment needs both of its ends; next to a size without a result the curve has a gap.
      if (plotted(a) && plotted(b)) DrawImageLine(Img, px(a), py(a), px(b), py(b), ui::clBlack);
    }
    // The legend place and the dot colour depend on the table row, not on the position in the
    // chosen range, so a slot keeps both when the range changes. Slot 3 with d = 31 stands 93
    // pixels from the top or bottom edge.
    const int Ly = LegendDown(D) ? P.T + s * d : P.B - s * d;
    const int last = Run.Pipes.back();
    // Without a result for the last size there is no point to lead from, but the legend entry is
    // still drawn.
    if (plotted(last)) DrawImageLine(Img, px(last), py(last), Lx, Ly, ui::clBlack);
    DrawImageLine(Img, Lx, Ly, Lx + tick, Ly, ui::clBlack);
    SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
    DrawImageText(Img, 0, 1, Lx + tick + FontSize, Ly, cells[std::size_t(s - 1)] + LegendUnit(SlotVar(D)));
    for (int c : Run.Pipes) {
      // A computed point is a filled dot with a black rim; one without a result is a white dot
      // with a rim in the curve's colour.
      if (plotted(c)) {
        SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 1);
        SetImageBrush(Img, ColorOfIndex(s), ui::TBrushStyle::Solid);
      } else {
        SetImagePen(Img, ColorOfIndex(s), ui::TPenStyle::Solid, 1);
        SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Solid);
      }
      DrawImageDot(Img, px(c), py(c), r);
    }
  }
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
}

// Computes and scales into a local run, and only then publishes, records and draws. A refusal on
// the way leaves the shared arrays as they were, and RefuseWaterCalc clears the record so that
// nobody reads them as this calculation's.
void CalcFamily(const TWaterCalcDesc& D) {
  const TWaterScreenForms f = ScreenForms(D.Side);
  if (!f.Image) return;
  TFamilyRun run;
  run.Slots = ListRowRange(ControlOf(D.In<TWaterInput::SlotFr>()), ControlOf(D.In<TWaterInput::SlotTo>()));
  run.Pipes = ListRowRange(ControlOf(D.In<TWaterInput::PpSzFr>()), ControlOf(D.In<TWaterInput::PpSzTo>()));
  const TLocalInputs in = ReadLocalInputs(D.Side);
  if (!run.Slots.empty() && !run.Pipes.empty()) run.Family = water_steps::FamilyStep(ReadFamilyInputs(D, in, run));
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  // The order of the tests matters: ScaleFamily runs only when both ranges have rows, and
  // FamilyStep above was skipped on the same condition.
  if (run.Slots.empty() || run.Pipes.empty() || !ScaleFamily(run, R - L, B - T)) {
    RefuseWaterCalc(D.Id);
    return;
  }

  // The arrays are filled before RecordWaterCalc, because the record states that they match the
  // inputs as they stand, and ReadOutFamily relies on that.
  CurveFamily = run.Family;
  CurveFamilyX = run.X;
  CurveFamilyY = run.Y;
  RecordWaterCalc(D.Id);

  ui::Image& img = *f.Image;
  const TGraphPage P = BeginGraphPage(img, 1, MessageTexts[D.Title]);
  DrawGraphHeader(img, P, D, in);
  DrawFamilyAxes(img, P, D, run);
  DrawFamilyCurves(img, P, D, run);
}

// The refusal is worked out before WaterCalcChange looks at the ready flag, so the input checks
// run for a panel that is not ready too, and their result is then dropped.
void FamilyChange(const TWaterCalcDesc& D) {
  WaterCalcChange(D.Id, FamilyInputsRefusal(D), [&D] { CalcFamily(D); });
}

// Rebuilds the pixel positions the curves were drawn at: the same frame mode and the same row
// ranges as CalcFamily. That holds only while the inputs are unchanged, hence the WaterArraysHold
// test. At equal distances the earlier slot stays, which is also the one drawn on top.
void ReadOutFamily(const TWaterCalcDesc& D, TReadOut& RO) {
  if (!VORNForm || !WaterArraysHold(D.Id)) return;
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  const std::vector<int> slots = ListRowRange(ControlOf(D.In<TWaterInput::SlotFr>()), ControlOf(D.In<TWaterInput::SlotTo>()));
  const std::vector<int> pipes = ListRowRange(ControlOf(D.In<TWaterInput::PpSzFr>()), ControlOf(D.In<TWaterInput::PpSzTo>()));
  for (int s : slots)
    for (int c : pipes)
      RO.Measure(L + CurveFamilyX[c], B - CurveFamilyY[s][c], [&] {
        // Runs only for a point nearer than those measured before. A point without a result can be
        // hit as well, and then reads as not available.
        const long double t = CurveFamily[s][c];
        return IsPlottable(t) ? " " + UnitDecimals(t, 2, 1) + " " + Unit(Qty::Thickness)
                              : std::string(NotAvailableText);
      });
}

}  // namespace

const TWaterKindRoutines FamilyRoutines = {CreateFamilyPanel, InitFamilyPanel, FamilyChange, ReadOutFamily};

// RH cells depend on neither side nor unit system, and Tsuf cells not on the side, so S matters
// for K alone. A slot outside 1 to 10 gives an empty text, that is, no refusal.
std::string FamilyCellRefusal(TFamilyVar V, TWaterSide S, int Slot) {
  switch (V) {
    case TFamilyVar::RH: return RHCellRefusal(Slot);
    case TFamilyVar::K: return KCellRefusal(S, Slot);
    default: return TsufCellRefusal(Slot);
  }
}

// Empty cells stay in the result, so that position i is table row i + 1; the lookups by s - 1 in
// this file depend on it.
TCellList CellsOf(TFamilyVar V, TWaterSide S) {
  switch (V) {
    case TFamilyVar::RH: return RHCells();
    case TFamilyVar::K: return S == TWaterSide::Chill ? KChillCells() : KHotCells();
    default: return TsufCells();
  }
}

// A conductivity gets no unit in the legend, only its number.
std::string LegendUnit(TFamilyVar V) {
  switch (V) {
    case TFamilyVar::RH: return Unit(Qty::RelHumidity);
    case TFamilyVar::Tsuf: return Unit(Qty::Temperature);
    default: return "";
  }
}

// The page chosen here must be the one whose caption LegendTitle returns; otherwise the face is
// picked for a different text than the one drawn.
std::string LegendTitleFace(TFamilyVar V, int Slot) {
  const char* page = V == TFamilyVar::RH ? "RHSheet" : V == TFamilyVar::K ? "kSheet" : "TsufSheet";
  return DrawnTextFace(CaptionTextOf("ParamDlg", page), Slot);
}

std::string LegendTitle(TFamilyVar V) {
  switch (V) {
    case TFamilyVar::RH: return ParamText(&TParamSource::RHSheet);
    case TFamilyVar::K: return ParamText(&TParamSource::kSheet);
    default: return ParamText(&TParamSource::TsufSheet);
  }
}
