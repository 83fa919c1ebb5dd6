#pragma once
// The record of what the work arrays hold (WorkRecord, vorn_var.h) for the water calculations,
// and what follows when a calculation refuses its inputs.
#include <functional>
#include <string>
#include <vector>

#include "foundation/vorn_var.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_checks.h"
#include "platform/controls.h"

// Every text and choice calculation C reads, in a fixed order: the companion dialog's three
// edits, the inputs of its panel (lists by text and item, edits, the hours bar) in the order of
// TWaterInput, then the choices and factors of the parameters dialog.
std::vector<std::string> WaterInputTexts(TWaterCalc C);
// The work arrays now hold C's results for the inputs its controls show.
void RecordWaterCalc(TWaterCalc C);
// True while the work arrays hold C's results for the inputs its controls show now.
bool WaterArraysHold(TWaterCalc C);
// C's inputs were refused: the record is cleared, the refusal kept (WorkRefusal), the refused
// input's text red, and C's screen shows the bare background with the refusal's line.
void RefuseWaterCalc(TWaterCalc C, const TRefusal& Why = NoResultRefusal());
// The end of every change handler: nothing while C is not ready (its lists are being
// refilled); refused inputs as RefuseWaterCalc; else C's Calc routine, which refuses by itself
// what it cannot compute.
void WaterCalcChange(TWaterCalc C, const TRefusal& Why, const std::function<void()>& Calc);

// The colour of every input's text, the edits and lists of the screens and their dialogs.
inline constexpr ui::TColor InputTextColour = ui::clBlue;
// Among a calculation's inputs the one Why refuses shows its text red, every other one's in
// InputTextColour (all of them where Why names none, or one still to be typed).
void MarkRefusedInput(const std::vector<ui::Control*>& Inputs, const TRefusal& Why);
// Every input calculation C reads: the companion dialog's three edits, then its panel's.
std::vector<ui::Control*> WaterInputControls(TWaterCalc C);
// The refusal's line on a screen image that shows the bare background, centred over the plot
// frame on the title's line (clear of the companion dialogs), smaller where the edition's
// words would not fit the frame's width: red, or for an input still to be typed in the blue
// of the graph's header texts.
void DrawRefusalLine(ui::Image& Img, const TWorkRefusal& Why);
