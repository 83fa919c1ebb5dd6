#include "mainwin/water/water_record.h"

#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/engine/param_source.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_local_dlg.h"
#include "mainwin/water/water_readout.h"

namespace {

// The choices and the factors of the parameters dialog that the engine reads.
void AppendParameterTexts(std::vector<std::string>& T) {
  for (int v : {int(PipeType), int(CoefMethod), int(SurfaceShape), int(EmittanceChoice), int(EnergySource)})
    T.push_back(std::to_string(v));
  for (TParamTextReader text : CalcParamTexts) T.push_back(ParamText(text));
}

}  // namespace

std::vector<std::string> WaterInputTexts(TWaterCalc C) {
  std::vector<std::string> t;
  if (!VORNForm || int(C) < 0 || int(C) >= WaterCalcCount) return t;
  const TWaterSide S = SideOf(C);
  if (const TWaterLocalDlg* dlg = ScreenForms(S).Dlg)
    t = {dlg->TdbEdit->Text(), dlg->TopEdit->Text(), dlg->haEdit->Text()};
  for (int i = 0; i < WaterInputCount; ++i) {
    const ui::Control* c = WaterInputControl(C, TWaterInput(i));
    if (const auto* e = dynamic_cast<const ui::Edit*>(c)) {
      t.push_back(e->Text());
    } else if (const auto* b = dynamic_cast<const ui::ComboBox*>(c)) {
      t.push_back(b->Text());
      t.push_back(std::to_string(b->ItemIndex()));
    } else if (const auto* k = dynamic_cast<const ui::TrackBar*>(c)) {
      t.push_back(std::to_string(k->Position()));
    }
  }
  AppendParameterTexts(t);
  return t;
}

void RecordWaterCalc(TWaterCalc C) {
  WorkRecord = {C, UnitSystem, WaterInputTexts(C)};
  WorkRefusal = {};
  MarkRefusedInput(WaterInputControls(C), {});
}

bool WaterArraysHold(TWaterCalc C) {
  // The calculation first: the texts are gathered only for the one the record names.
  return WorkRecord.Calc == C && WorkRecordHolds(C, WaterInputTexts(C));
}

void RefuseWaterCalc(TWaterCalc C, const TRefusal& Why) {
  WorkRecord = {};
  WorkRefusal = {C, Why ? Why.Line : ProgramText(Msg::RefusedNoResult), Why && Why.ToBeTyped};
  MarkRefusedInput(WaterInputControls(C), Why);
  if (ui::Image* img = ScreenForms(SideOf(C)).Image) {
    BeginScreenPicture(*img);
    DrawRefusalLine(*img, WorkRefusal);
  }
}

void WaterCalcChange(TWaterCalc C, const TRefusal& Why, const std::function<void()>& Calc) {
  if (!ReadyFlag(C)) return;
  if (!Why)
    Calc();
  else
    RefuseWaterCalc(C, Why);
}

void MarkRefusedInput(const std::vector<ui::Control*>& Inputs, const TRefusal& Why) {
  for (ui::Control* c : Inputs) {
    // Only a text turns red (not the time bar).
    if (!dynamic_cast<ui::Edit*>(c) && !dynamic_cast<ui::ComboBox*>(c)) continue;
    const ui::TColor colour = c == Why.RedInput() ? ui::clRed : InputTextColour;
    if (c->Font().color != colour) c->SetFontColor(colour);
  }
}

std::vector<ui::Control*> WaterInputControls(TWaterCalc C) {
  std::vector<ui::Control*> all;
  if (TWaterLocalDlg* dlg = ScreenForms(SideOf(C)).Dlg) all = {dlg->TdbEdit, dlg->TopEdit, dlg->haEdit};
  for (int i = 0; i < WaterInputCount; ++i) all.push_back(WaterInputControl(C, TWaterInput(i)));
  return all;
}

void DrawRefusalLine(ui::Image& Img, const TWorkRefusal& Why) {
  const std::string& Line = Why.Line;
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  std::int32_t X1 = 0, X2 = 0, Y = 0, S = 0;
  GetScreenTextLayout(X1, X2, Y, S);
  const ui::TColor colour = Why.ToBeTyped ? ui::clBlue : ui::clRed;
  // Long words of an edition get a smaller face, down to 6 points, rather than being cut.
  std::uint16_t size = std::uint16_t(FontSize + 2);
  SetImageFont(Img, FontNames[2], size, colour, 0);
  while (size > 6 && Img.Canvas().TextWidth(Line) > R - L - 2 * FontSize)
    SetImageFont(Img, FontNames[2], --size, colour, 0);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  // In the title's place, above the plot: the companion dialog and the R-value dialog stand
  // in the middle of the screen, over the plot's centre.
  DrawImageText(Img, 1, 2, (L + R) / 2, Y, Line);
}
