// The water temperature along a flowing line and in a standing line, on both screens: one
// implementation, four descriptions. Every point starts again from the water temperature over
// its whole length or time; the curve runs from Top towards the room temperature.
#include <algorithm>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/engine/water_steps.h"
#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/caption_fit.h"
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

using namespace water_panel;

namespace {


bool ByTime(const TWaterCalcDesc& D) { return D.Kind == TWaterKind::Ttime; }
// The designed top of the texts of the length and flow group.
constexpr int kFirstRowTop = 5;
void CreateTlinePanel(TVORNForm& Form, const TWaterCalcDesc& D, ui::Panel* P) {
  const std::string pre = D.Prefix;
  const ui::TNotifyEvent handler = ChangeHandler(Form);
  const auto name = [&D](TWaterInput Input) { return WaterInputName(D.Id, Input); };
  Form.*D.PpSzLabel = NewLabel(P, pre + "PpSzLabel", 2, 4, 150, 16);
  Form.*D.In<TWaterInput::PpSz>() = NewList(P, name(TWaterInput::PpSz), 175, 2, 55, false, handler);
  NewDivider(P, pre + "Bevel1", 228, 0, 6, 50);
  if (!ByTime(D)) {
    Form.*D.ThLabel = NewLabel(P, pre + "ThLabel", 2, 25, 125, 16);
    Form.*D.In<TWaterInput::Th>() = NewNumberEdit(P, name(TWaterInput::Th), 160, 26, 45, handler);
    Form.*D.ThUnitLabel = NewUnitLabel(P, pre + "ThUnitLabel", 208, 29, 18, 16);
    // The first row's texts stand as low against their edits as the second row's (edit top
    // + 3); LayOutLengthRow moves the edits clear of the captions the language gives.
    Form.*D.LenLabel = NewLabel(P, pre + "LenLabel", 236, kFirstRowTop, 75, 16);
    Form.*D.In<TWaterInput::Len>() = NewNumberEdit(P, name(TWaterInput::Len), 312, 2, 45, handler);
    Form.*D.LenUnitLabel = NewUnitLabel(P, pre + "LenUnitLabel", 360, kFirstRowTop, 27, 16);
    Form.*D.FlowLabel = NewLabel(P, pre + "FlowLabel", 396, kFirstRowTop, 64, 16);
    Form.*D.In<TWaterInput::Flow>() = NewNumberEdit(P, name(TWaterInput::Flow), 460, 2, 45, handler);
    Form.*D.FlowUnitLabel = NewUnitLabel(P, pre + "FlowUnitLabel", 508, kFirstRowTop, 90, 16);
    Form.*D.kLabel = NewLabel(P, pre + "kLabel", 236, 28, 139, 16);
    Form.*D.In<TWaterInput::K>() = NewList(P, name(TWaterInput::K), 380, 24, 70, true, handler);
    Form.*D.kUnitLabel = NewUnitLabel(P, pre + "kUnitLabel", 452, 28, 63, 16);
    return;
  }
  Form.*D.TimeLabel = NewLabel(P, pre + "TimeLabel", 2, 26, 35, 16);
  ui::TrackBar* hr = new ui::TrackBar(P, name(TWaterInput::Hours));
  hr->SetBounds(48, 24, 181, 29);
  hr->SetRange(1, 48);
  hr->SetTickMarks(ui::TrackBar::TTickMarks::TopLeft);
  hr->SetPosition(1);
  hr->SetShowHint(true);
  hr->OnChange = handler;
  Form.*D.In<TWaterInput::Hours>() = hr;
  Form.*D.kLabel = NewLabel(P, pre + "kLabel", 236, 3, 139, 16);
  Form.*D.In<TWaterInput::K>() = NewList(P, name(TWaterInput::K), 380, 2, 70, true, handler);
  Form.*D.kUnitLabel = NewUnitLabel(P, pre + "kUnitLabel", 452, 4, 63, 16);
  Form.*D.ThLabel = NewLabel(P, pre + "ThLabel", 236, 26, 125, 16);
  Form.*D.In<TWaterInput::Th>() = NewNumberEdit(P, name(TWaterInput::Th), 380, 26, 50, handler);
  Form.*D.ThUnitLabel = NewUnitLabel(P, pre + "ThUnitLabel", 432, 28, 72, 16);
}

// The length and flow group of the first row, left to right from their designed places, each
// edit a few pixels clear of its caption and each unit of its edit, the flow group clear of
// the length unit; its texts rise where a tall face (Thai) would put them on the k list below.
void LayOutLengthRow(const TWaterCalcDesc& D) {
  constexpr int kCaptionGap = 5, kUnitGap = 3, kGroupGap = 10;
  ui::Label& lenLabel = ControlOf(D.LenLabel);
  ui::Label& lenUnit = ControlOf(D.LenUnitLabel);
  ui::Label& flowLabel = ControlOf(D.FlowLabel);
  ui::Label& flowUnit = ControlOf(D.FlowUnitLabel);
  ui::Edit& len = ControlOf(D.In<TWaterInput::Len>());
  ui::Edit& flow = ControlOf(D.In<TWaterInput::Flow>());
  len.SetLeft(std::max(312, lenLabel.Left() + lenLabel.Width() + kCaptionGap));
  lenUnit.SetLeft(len.Left() + len.Width() + kUnitGap);
  flowLabel.SetLeft(std::max(396, lenUnit.Left() + lenUnit.Width() + kGroupGap));
  flow.SetLeft(std::max(460, flowLabel.Left() + flowLabel.Width() + kCaptionGap));
  flowUnit.SetLeft(flow.Left() + flow.Width() + kUnitGap);
  KeepRowAboveInputs({&lenLabel, &lenUnit, &flowLabel, &flowUnit}, kFirstRowTop, {&ControlOf(D.In<TWaterInput::K>())});
}

void InitTlinePanel(const TWaterCalcDesc& D) {
  if (!VORNForm) return;
  SavePanelReady(D.Id);
  FillSizeKThicknessInputs(D);
  if (!ByTime(D)) {
    ControlOf(D.LenUnitLabel).SetCaption(Unit(Qty::PipeLength));
    ControlOf(D.FlowUnitLabel).SetCaption(Unit(Qty::FlowRate));
    LayOutLengthRow(D);
  }
  RestorePanelReady(D.Id);
}

TRefusal TlineInputsRefusal(const TWaterCalcDesc& D) {
  if (TRefusal r = CommonInputsRefusal(SideOf(D.Id), true)) return r;
  if (TRefusal r = ChosenRefusal(ControlOf(D.In<TWaterInput::PpSz>()), Msg::InputPipeSize)) return r;
  // The water a length of pipe holds: by time its inside diameter as well.
  if (TRefusal r = ChosenPipeRefusal(ControlOf(D.In<TWaterInput::PpSz>()), ByTime(D))) return r;
  if (ByTime(D)) {
    if (ControlOf(D.In<TWaterInput::Hours>()).Position() < 1)
      return {&ControlOf(D.In<TWaterInput::Hours>()), ProgramText(Msg::RefusedNotAbove0, ProgramText(Msg::InputTime))};
  } else if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::Len>()), Msg::InputLength)) {
    return r;
  }
  if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::K>()), Msg::Inputk)) return r;
  if (TRefusal r = PositiveRefusal(ControlOf(D.In<TWaterInput::Th>()), Msg::InputThickness)) return r;
  if (ByTime(D)) return {};
  return PositiveRefusal(ControlOf(D.In<TWaterInput::Flow>()), Msg::InputFlowRate);
}

struct TTlineRun {
  TCurve41 X{}, Temp{};
  TCurve41Pix XPix{}, TempY{};
  TCurveScale Scale;
  long double XMax = 0;  // 40 steps, as the axis runs
};

// The curve, computed before anything is drawn: false refuses the inputs before a work array
// is touched (a pipe row without a diameter, a coefficient the engine cannot give, a y range
// that cannot be scaled).
bool ComputeTline(const TWaterCalcDesc& D, const TLocalInputs& In, int PW, int PH, TTlineRun& Run) {
  water_steps::TLineInputs in;
  in.Air = {In.Tdb, In.Top, In.ha};
  const int row = ChosenRow(ControlOf(D.In<TWaterInput::PpSz>()));
  in.OD = PipeOD(row);
  in.k = StrToNum(ControlOf(D.In<TWaterInput::K>()).Text());
  in.Th = StrToNum(ControlOf(D.In<TWaterInput::Th>()).Text());
  in.ByTime = ByTime(D);
  if (in.ByTime) {
    in.ID = PipeID(row);
    in.Hours = static_cast<long double>(ControlOf(D.In<TWaterInput::Hours>()).Position());
  } else {
    in.Length = StrToNum(ControlOf(D.In<TWaterInput::Len>()).Text());
    in.Flow = StrToNum(ControlOf(D.In<TWaterInput::Flow>()).Text());
  }
  water_steps::TLineCurve curve;
  if (!water_steps::LineStep(in, curve)) return false;
  Run.X = curve.X;
  Run.Temp = curve.Temp;
  Run.XMax = curve.XMax;
  return ScaleTemperatureCurve(Run.XMax, In.Tdb, In.Top, PW, PH, Run.X, Run.Temp, Run.Scale, Run.XPix, Run.TempY);
}

void DrawTlineCurves(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TLocalInputs& In,
                     const TTlineRun& Run) {
  // The warmer temperature's label above its line, the colder's below.
  const bool chill = IsChill(D);
  DrawReferenceLine(Img, P, YOffset(Run.Scale, In.Tdb), MessageTexts[Msg::RoomTemp] + TemperatureText(In.Tdb), chill);
  DrawReferenceLine(Img, P, YOffset(Run.Scale, In.Top), MessageTexts[Msg::OperatingTemp] + TemperatureText(In.Top),
                    !chill);
  DrawCurve41(Img, P, Run.XPix, Run.TempY);
}

void CalcTline(const TWaterCalcDesc& D) {
  TTlineRun run;
  RunCurveCalc(D, {[&](const TLocalInputs& In, int PW, int PH) { return ComputeTline(D, In, PW, PH, run); },
                   [&] { StoreCurve41(run.X, run.XPix, run.Temp, run.TempY, CurveTemp, CurveTempY); },
                   [&](ui::Image& Img, const TGraphPage& P, const TLocalInputs& In) {
                     DrawCurveAxes(Img, P, run.Scale, ByTime(D) ? 1 : 0, 1, Unit(Qty::Temperature));
                     DrawTlineCurves(Img, P, D, In, run);
                   }});
}

void TlineChange(const TWaterCalcDesc& D) {
  if (ByTime(D)) {
    // The hint follows the bar on every change, valid input or not.
    ui::TrackBar& hr = ControlOf(D.In<TWaterInput::Hours>());
    hr.SetHint(FmtNum(0, 0, hr.Position()) + Unit(Qty::Time));
  }
  WaterCalcChange(D.Id, TlineInputsRefusal(D), [&D] { CalcTline(D); });
}

void ReadOutTline(const TWaterCalcDesc& D, TReadOut& RO) {
  if (!WaterArraysHold(D.Id)) return;
  const bool byTime = ByTime(D);
  MeasureCurve41(RO, CurveXPix, CurveTempY, [byTime](int i) {
    const std::string x =
        byTime ? FmtNum(0, 2, CurveX[i]) + " hr" : FmtNum(0, 1, CurveX[i]) + " " + Unit(Qty::PipeLength);
    return x + "=" + FmtNum(0, 1, CurveTemp[i]) + Unit(Qty::Temperature);
  });
}

}  // namespace

const TWaterKindRoutines TlineRoutines = {CreateTlinePanel, InitTlinePanel, TlineChange, ReadOutTline};
