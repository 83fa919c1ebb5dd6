#pragma once
// One description of each of the sixteen water calculations: its screen side, its kind, the
// title slot of its graph and every control of its input panel, as pointers to the members of
// the main window that hold them. The panels are built from it; the screens, the result-table
// pages, the printed graph pages, the settings file and the record of the work arrays read
// the panel through it. Nothing else names a panel's inputs.
#include <array>
#include <string>

#include "mainwin/forms.h"
#include "mainwin/water/water_graph.h"
#include "foundation/message_slots.h"

// What a calculation computes; the screens and the pages of one kind share one design.
enum class TWaterKind {
  Family,        // the minimum thickness over a range of pipe sizes, one curve per list entry
  Tsuf,          // the surface temperature against the thickness
  Tln,           // the water temperature along the length of a flowing line
  Ttime,         // the water temperature over the standing time
  HeatFlow,      // the heat gain (as chiller power) or loss per length against the thickness
  HeatFlowCost,  // the yearly cost of that heat flow
  OverallCost,   // the yearly costs at the standard thicknesses and the economic thickness
};

// A list of the parameter tables that a family ranges over or holds fixed.
enum class TFamilyVar { RH, K, Tsuf };

// The inputs of a panel, in the order in which the record of the work arrays keeps them.
enum class TWaterInput { PpSz, PpSzFr, PpSzTo, K, Second, SlotFr, SlotTo, Th, Len, Flow, Hours, Intr, Yr };
inline constexpr int WaterInputCount = 13;

struct TWaterCalcDesc {
  TWaterCalc Id;
  TWaterSide Side;
  TWaterKind Kind;
  Msg::TSlot Title;    // the graph's title, on the screen and on paper
  const char* Prefix;  // every control of the panel is named Prefix + its part ("PpSzComboBox")

  // The inputs; null where the panel has none.
  ui::ComboBox* TVORNForm::*PpSz = nullptr;  // pipe size
  ui::ComboBox* TVORNForm::*PpSzFr = nullptr;
  ui::ComboBox* TVORNForm::*PpSzTo = nullptr;
  ui::ComboBox* TVORNForm::*K = nullptr;       // conductivity
  ui::ComboBox* TVORNForm::*Second = nullptr;  // RH (chilled) or surface temperature (hot)
  ui::ComboBox* TVORNForm::*SlotFr = nullptr;  // families: the range of the curves' list, one curve an entry
  ui::ComboBox* TVORNForm::*SlotTo = nullptr;
  ui::Edit* TVORNForm::*Th = nullptr;  // thickness
  ui::Edit* TVORNForm::*Len = nullptr;
  ui::Edit* TVORNForm::*Flow = nullptr;
  ui::TrackBar* TVORNForm::*Hours = nullptr;
  ui::Edit* TVORNForm::*Intr = nullptr;  // interest, % a year
  ui::Edit* TVORNForm::*Yr = nullptr;    // years of depreciation

  // Their captions and units; null where none. A family's range captions stand before its
  // From list (PpSzLabel, SlotLabel) and between From and To (PpSzToLabel, SlotToLabel).
  ui::Label* TVORNForm::*PpSzLabel = nullptr;
  ui::Label* TVORNForm::*PpSzToLabel = nullptr;
  ui::Label* TVORNForm::*kLabel = nullptr;
  ui::Label* TVORNForm::*kUnitLabel = nullptr;
  ui::Label* TVORNForm::*SecondLabel = nullptr;
  ui::Label* TVORNForm::*SlotLabel = nullptr;
  ui::Label* TVORNForm::*SlotToLabel = nullptr;
  ui::Label* TVORNForm::*ThLabel = nullptr;
  ui::Label* TVORNForm::*ThUnitLabel = nullptr;
  ui::Label* TVORNForm::*LenLabel = nullptr;
  ui::Label* TVORNForm::*LenUnitLabel = nullptr;
  ui::Label* TVORNForm::*FlowLabel = nullptr;
  ui::Label* TVORNForm::*FlowUnitLabel = nullptr;
  ui::Label* TVORNForm::*TimeLabel = nullptr;
  ui::Label* TVORNForm::*IntrLabel = nullptr;
  ui::Label* TVORNForm::*IntrUnitLabel = nullptr;
  ui::Label* TVORNForm::*YrLabel = nullptr;
};

// The descriptions in button order: entry i describes TWaterCalc(i).
const std::array<TWaterCalcDesc, WaterCalcCount>& WaterCalcDescs();
const TWaterCalcDesc& WaterCalcDesc(TWaterCalc C);

inline bool IsChill(const TWaterCalcDesc& D) { return D.Side == TWaterSide::Chill; }

// The list beside the pipe size: RH on the chilled side, the surface temperature on the hot.
TFamilyVar SideList(TWaterSide Side);
// A list's part of a control name: "RH", "k", "Tsuf".
const char* ListName(TFamilyVar Var);

// A family holds one list fixed, K or Second (the one its panel has), and draws one curve per
// entry of a range of the other.
TFamilyVar FixedVar(const TWaterCalcDesc& D);
TFamilyVar SlotVar(const TWaterCalcDesc& D);
ui::ComboBox* TVORNForm::*FixedList(const TWaterCalcDesc& D);
ui::Label* TVORNForm::*FixedLabel(const TWaterCalcDesc& D);
// The legend of a family stands in the order of its curves: stacked down from the plot's top
// where a higher slot needs less insulation (a higher surface temperature), else up from the
// bottom.
bool LegendDown(const TWaterCalcDesc& D);

// The name of input I of C's panel ("ChillTsufPpSzComboBox"), as the panel gives it to the
// control; empty where the panel has no such input. The text stays in place for the program's
// run.
const std::string& WaterInputName(TWaterCalc C, TWaterInput I);
// Input I of C's panel on the main window; null where there is none (or no main window).
ui::Control* WaterInputControl(TWaterCalc C, TWaterInput I);
