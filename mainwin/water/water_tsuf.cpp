// The surface-temperature calculations of both screens: one implementation, two descriptions.
#include "foundation/engine/engine.h"
#include "foundation/engine/water_steps.h"
#include "foundation/img_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_header.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/water/water_readout.h"
#include "mainwin/water/water_record.h"

namespace {

// Dereferences both the form and the member unchecked, so the form and its panel must exist before
// a call.
ui::Edit& EditOf(ui::Edit* TVORNForm::*M) { return *(VORNForm->*M); }
using water_panel::NewLabel;

// Each control goes into the form member that D names, which lets one routine build the panel of
// either screen. All the inputs share one change handler.
void CreateTsufPanel(TVORNForm& Form, const TWaterCalcDesc& D, ui::Panel* P) {
  const std::string pre = D.Prefix;
  const auto handler = water_panel::ChangeHandler(Form);
  const auto list = [&](TWaterInput input, int x, int y, int w, bool editable) {
    return water_panel::NewList(P, WaterInputName(D.Id, input), x, y, w, editable, handler, 22);
  };
  Form.*D.PpSzLabel = NewLabel(P, pre + "PpSzLabel", 2, 4);
  Form.*D.In<TWaterInput::PpSz>() = list(TWaterInput::PpSz, 175, 2, 55, false);
  // The label's name contains the name of the side's own list, so it differs between the two
  // screens.
  Form.*D.SecondLabel = NewLabel(P, pre + ListName(SideList(D.Side)) + "Label", 2, 28);
  Form.*D.In<TWaterInput::Second>() = list(TWaterInput::Second, 175, 26, 55, true);
  Form.*D.kLabel = NewLabel(P, pre + "kLabel", 236, 4);
  Form.*D.In<TWaterInput::K>() = list(TWaterInput::K, 380, 2, 70, true);
  Form.*D.kUnitLabel = NewLabel(P, pre + "kUnitLabel", 452, 4);
  Form.*D.ThLabel = NewLabel(P, pre + "ThLabel", 236, 28);
  Form.*D.In<TWaterInput::Th>() = water_panel::NewNumberEdit(P, WaterInputName(D.Id, TWaterInput::Th), 400, 26, 40, handler, 22);
  Form.*D.ThUnitLabel = NewLabel(P, pre + "ThUnitLabel", 448, 28);
}

void InitTsufPanel(const TWaterCalcDesc& D) {
  if (!VORNForm) return;
  // Refilling the lists can fire their change handlers. The panel counts as not ready until
  // RestorePanelReady, so WaterCalcChange ignores those calls instead of calculating from
  // half-filled inputs.
  SavePanelReady(D.Id);
  const bool chill = IsChill(D);
  (VORNForm->*D.PpSzLabel)->SetCaption(MessageTexts[Msg::PipeSize] + (chill ? " (" : "(") + PipeSizeUnit() + ")");
  FillTableList(ControlOf(D.In<TWaterInput::PpSz>()), PipeNameCells());
  FillTableList(ControlOf(D.In<TWaterInput::Second>()), chill ? RHCells() : TsufCells());
  // The hot side's second input is a surface temperature, so its caption follows the unit system.
  // On the chilled side it is a relative humidity, whose caption is left alone here.
  if (!chill) (VORNForm->*D.SecondLabel)->SetCaption(MessageTexts[Msg::HotTsufInput] + "," + Unit(Qty::Temperature));
  FillKList(ControlOf(D.In<TWaterInput::K>()), chill ? KChillCells() : KHotCells());
  (VORNForm->*D.kUnitLabel)->SetCaption(Unit(Qty::Conductivity));
  (VORNForm->*D.ThUnitLabel)->SetCaption(Unit(Qty::Thickness));
  RestorePanelReady(D.Id);
}

// Returns the first refusal found, or an empty one when all the inputs pass. That a pipe is chosen
// is checked before its row is looked at, and the numbers follow in the order of the panel.
TRefusal TsufInputsRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = CommonInputsRefusal(SideOf(D.Id), true)) return r;
  if (TRefusal r = ChosenRefusal(ControlOf(D.In<TWaterInput::PpSz>()), Msg::InputPipeSize)) return r;
  // False asks for no inside diameter: ComputeTsuf reads only the outside one.
  if (TRefusal r = ChosenPipeRefusal(ControlOf(D.In<TWaterInput::PpSz>()), false)) return r;
  if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::Second>()), IsChill(D) ? Msg::InputRH : Msg::InputTsuf)) return r;
  if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::K>()), Msg::Inputk)) return r;
  return PositiveRefusal(EditOf(D.In<TWaterInput::Th>()), Msg::InputThickness);
}

// One calculation's results, kept apart from the shared work arrays until everything has
// succeeded. A refused calculation therefore leaves those arrays as they were.
struct TTsufRun {
  TCurve41 X{}, Temp{};
  TCurve41Pix XPix{}, TempY{};
  TCurveScale Scale;
  long double Reference = 0;  // the dew point (chilled) or the limit surface temperature (hot)
};

// The curve, computed before anything is drawn: false refuses the inputs before a work array
// is touched (a pipe row without a diameter, a coefficient the engine cannot give,
// an empty y range).
bool ComputeTsuf(const TWaterCalcDesc& D, const TLocalInputs& In, int PW, int PH, TTsufRun& Run) {
  water_steps::TTsufInputs in;
  in.Chill = IsChill(D);
  in.Air = {In.Tdb, In.Top, In.ha};
  in.Second = StrToNum(ControlOf(D.In<TWaterInput::Second>()).Text());
  in.k = StrToNum(ControlOf(D.In<TWaterInput::K>()).Text());
  in.Th = StrToNum(EditOf(D.In<TWaterInput::Th>()).Text());
  const int n = ChosenRow(ControlOf(D.In<TWaterInput::PpSz>()));
  // Only rows 1 to 40 reach PipeOD; any other row refuses the calculation.
  if (n < 1 || n > 40) return false;
  in.OD = water_panel::PipeOD(n);
  water_steps::TTsufCurve curve;
  if (!water_steps::TsufStep(in, curve)) return false;
  Run.X = curve.X;
  Run.Temp = curve.Temp;
  Run.Reference = curve.Reference;
  // The air and water temperatures are passed along with the curve because DrawTsufCurves places
  // their reference lines on this same scale.
  return ScaleTemperatureCurve(curve.XMax, In.Tdb, In.Top, PW, PH, Run.X, Run.Temp, Run.Scale, Run.XPix, Run.TempY);
}

// Whether the line at OtherYOff would cross (or touch) a reference line's label drawn as
// DrawReferenceLine draws it.
bool LabelCrossedBy(ui::Image& Img, const TGraphPage& P, std::int32_t YOff, const std::string& Label, bool Above,
                    std::int32_t OtherYOff) {
  // Offsets count upwards from the plot's bottom P.B, while image pixels count downwards. With P.B
  // 400, YOff 100 and FontSize 10 the line lies at 300, and its label's bottom at 295 above the
  // line or 320 below it. These distances must stay the same as those in DrawReferenceLine.
  const int y = P.B - YOff, bottom = Above ? y - FontSize / 2 : y + 2 * FontSize;
  const int top = bottom - Img.Canvas().TextHeight(Label), other = P.B - OtherYOff;
  // One pixel of margin on either side counts as touching: a label from 279 to 295 is crossed by a
  // line anywhere from 278 to 296.
  return other >= top - 1 && other <= bottom + 1;
}

void DrawTsufCurves(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TLocalInputs& In,
                    const TTsufRun& Run) {
  const bool chill = IsChill(D);
  const TCurveScale& S = Run.Scale;
  // The room air above the curve on the chilled side, below it on the hot side; the water the
  // other way round; the dew point below the curve, the limit above it.
  DrawReferenceLine(Img, P, YOffset(S, In.Tdb), MessageTexts[Msg::RoomTemp] + TemperatureText(In.Tdb), chill);
  const std::string reference = (chill ? MessageTexts[Msg::DewPoint] : MessageTexts[Msg::HotTsufTitle]) +
                                TemperatureText(Run.Reference);
  // All three offsets are needed before the reference label is drawn, since its side depends on
  // where the other two lines run.
  const std::int32_t refY = YOffset(S, Run.Reference), topY = YOffset(S, In.Top), tdbY = YOffset(S, In.Tdb);
  // The reference label goes to the other side of its line where the Top line would cross it
  // and the room-temperature line leaves that side clear.
  const bool flip = LabelCrossedBy(Img, P, refY, reference, !chill, topY) &&
                    !LabelCrossedBy(Img, P, refY, reference, chill, tdbY);
  // Chilled, the label normally stands below the dew point line and a flip puts it above; hot, it
  // is the reverse. If both sides are crossed there is no flip.
  const bool above = flip ? chill : !chill;
  DrawReferenceLine(Img, P, refY, reference, above);
  DrawReferenceLine(Img, P, topY, MessageTexts[Msg::OperatingTemp] + TemperatureText(In.Top), !chill);
  DrawCurve41(Img, P, Run.XPix, Run.TempY);
}

// The three steps share run by reference: Compute fills it, Store copies it into the work arrays
// and Draw reads it for the picture. Store and Draw depend on a Compute that returned true.
void CalcTsuf(const TWaterCalcDesc& D) {
  TTsufRun run;
  water_panel::RunCurveCalc(
      D, {[&](const TLocalInputs& In, int PW, int PH) { return ComputeTsuf(D, In, PW, PH, run); },
          [&] {
            water_panel::StoreCurve41(run.X, run.XPix, run.Temp, run.TempY, CurveTemp, CurveTempY);
            // Only the chilled calculation has a dew point to store; the hot one leaves
            // DewPointTemp unchanged.
            if (IsChill(D)) DewPointTemp = run.Reference;
          },
          [&](ui::Image& Img, const TGraphPage& P, const TLocalInputs& In) {
            // The thickness axis gets one decimal in inch-pound units and none otherwise.
            DrawCurveAxes(Img, P, run.Scale, UnitSystem == 1 ? 1 : 0, 1, Unit(Qty::Temperature));
            DrawTsufCurves(Img, P, D, In, run);
          }});
}

void ReadOutTsuf(const TWaterCalcDesc& D, TReadOut& RO) {
  // The work arrays are shared between calculations, so they are read only while they hold this
  // one's results for the inputs now shown. Otherwise RO stays as it came.
  if (!WaterArraysHold(D.Id)) return;
  MeasureCurve41(RO, CurveXPix, CurveTempY, [](int i) {
    const bool eng = UnitSystem == 1;
    // Thickness gets two decimals and temperature one in inch-pound units, so 1.25 and 60.5 keep
    // their fractions; otherwise both are rounded to whole numbers.
    return FmtNum(0, eng ? 2 : 0, CurveX[i]) + " " + Unit(Qty::Thickness) + "=" + FmtNum(0, eng ? 1 : 0, CurveTemp[i]) +
           Unit(Qty::Temperature);
  });
}

void TsufChange(const TWaterCalcDesc& D) {
  // The refusal is worked out before WaterCalcChange looks at the ready flag, so the checks also
  // run while the lists are being refilled. CalcTsuf runs only when the panel is ready and nothing
  // was refused.
  WaterCalcChange(D.Id, TsufInputsRefusal(D), [&D] { CalcTsuf(D); });
}

}  // namespace

// The order is fixed by position: create, init, change, read-out.
const TWaterKindRoutines TsufRoutines = {CreateTsufPanel, InitTsufPanel, TsufChange, ReadOutTsuf};
