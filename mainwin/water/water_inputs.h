#pragma once
// One description of each of the sixteen water calculations: its screen side, its kind, the
// title slot of its graph, its input panel, ready flag and speed button, and every control of
// its input panel, as pointers to the members of the main window that hold them. What it does
// follows from its kind (water_calcs.h). The panels are built from it; the screens, the result-table
// pages, the printed graph pages, the settings file and the record of the work arrays read
// the panel through it. Nothing else names a panel's inputs.
#include <array>
#include <string>
#include <type_traits>

#include "mainwin/forms.h"
#include "mainwin/water/water_calc_ids.h"
#include "foundation/message_slots.h"
#include "mainwin/number_fields.h"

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

// The kind of control an input is: the lists, the number edits and the hours bar.
template <TWaterInput I>
using TWaterInputControl = std::conditional_t<
    I == TWaterInput::Hours, ui::TrackBar,
    std::conditional_t<(I >= TWaterInput::Th && I <= TWaterInput::Flow) || I == TWaterInput::Intr ||
                           I == TWaterInput::Yr,
                       ui::Edit, ui::ComboBox>>;

// The form member that holds one input of a panel, of the input's own kind; empty where the
// panel has none.
struct TWaterInputMember {
  ui::ComboBox* TVORNForm::*List = nullptr;
  ui::Edit* TVORNForm::*Edit = nullptr;
  ui::TrackBar* TVORNForm::*Bar = nullptr;

  constexpr TWaterInputMember() = default;
  constexpr TWaterInputMember(ui::ComboBox* TVORNForm::*M) : List(M) {}
  constexpr TWaterInputMember(ui::Edit* TVORNForm::*M) : Edit(M) {}
  constexpr TWaterInputMember(ui::TrackBar* TVORNForm::*M) : Bar(M) {}
  constexpr explicit operator bool() const { return List || Edit || Bar; }
  // The control on the main window; null where there is none (or no main window).
  ui::Control* Control() const;
};
using TWaterInputs = std::array<TWaterInputMember, WaterInputCount>;

struct TWaterCalcDesc {
  TWaterCalc Id;
  TWaterSide Side;
  TWaterKind Kind;
  Msg::TSlot Title;    // the graph's title, on the screen and on paper
  const char* Prefix;  // every control of the panel is named Prefix + its part ("PpSzComboBox")
  ui::Panel* TVORNForm::*Panel;  // the input panel, named Prefix + "Panel"
  bool& Ready;                   // its ready flag (ChillkConstReady ...); no entry is without one
  const char* Button;            // its speed button in the companion dialog, by name and member
  ui::SpeedButton* TWaterLocalDlg::*ButtonMember;

  // The inputs by TWaterInput; D.In<TWaterInput::Th>() is the member of the thickness edit.
  TWaterInputs Inputs{};
  template <TWaterInput I>
  constexpr TWaterInputControl<I>* TVORNForm::*In() const {
    const TWaterInputMember& m = Inputs[std::size_t(I)];
    if constexpr (std::is_same_v<TWaterInputControl<I>, ui::TrackBar>) return m.Bar;
    else if constexpr (std::is_same_v<TWaterInputControl<I>, ui::Edit>) return m.Edit;
    else return m.List;
  }
  const TWaterInputMember& Input(TWaterInput I) const { return Inputs[std::size_t(I)]; }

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

  // Where a family departs from its kind's design (the hot side's constant-temperature family
  // does in all three): a blank between the pipe-size caption and its unit, the top of the upper
  // pipe-size list on its panel, and the pipe-size axis named on the third header line of its
  // table page, before the thickness caption.
  bool PpSzUnitBlank = true;
  int PpSzToTop = 2;
  bool TableNamesSizeAxis = true;
};

// The descriptions in button order: entry i describes TWaterCalc(i).
const TWaterCalcArray<TWaterCalcDesc>& WaterCalcDescs();
const TWaterCalcDesc& WaterCalcDesc(TWaterCalcIndex C);

// The program-wide ready flag of a calculation (ChillkConstReady ...), as its description names it.
bool& ReadyFlag(TWaterCalcIndex C);
// An Init routine keeps its flag in SavedChillReady / SavedHotReady while it refills its lists.
void SavePanelReady(TWaterCalc C);
void RestorePanelReady(TWaterCalc C);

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
const std::string& WaterInputName(TWaterCalcIndex C, TWaterInput I);
// Input I of C's panel on the main window; null where there is none (or no main window).
ui::Control* WaterInputControl(TWaterCalcIndex C, TWaterInput I);
// The number that input I of D's panel takes and the name its refusals give it (the number
// fields of the main window, number_fields.h); false for an input that only chooses (the
// pipe sizes, the ranges, the hours bar) and for one the panel does not have.
bool WaterNumberInput(const TWaterCalcDesc& D, TWaterInput I, TNumberKind& Kind, Msg::TSlot& Name);
