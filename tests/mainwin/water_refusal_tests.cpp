// Which refused input a water calculation names when several are refused at once: the one it
// reads first. Each kind reads its inputs in its own order (the companion dialog's first,
// then the panel's); two inputs broken together, the earlier of them is named, its text alone
// is red (none is, where it is an empty one, still to be typed), and the line is the one that
// input gives when it is refused alone.
#include <ostream>
#include <string>
#include <vector>

#include "mainwin/water/water_calcs.h"
#include "tests/mainwin/water_drive.h"

using namespace watercalc_test;

namespace {

// One input broken as a user (or a hand-edited settings file) can break it.
enum class TBad {
  TdbGone,         // Tdb cleared
  TopGone,         // Top cleared
  TdbWrongSide,    // Tdb not above Top (chilled), not below it (hot)
  HaZero,          // the typed coefficient 0
  PipeUnchosen,    // no pipe size chosen
  PipeFromAfterTo, // a family's pipe range backwards
  SlotFromAfterTo, // a family's curve range backwards
  FixedZero,       // a family's fixed value 0
  SecondZero,      // the RH or limit temperature 0
  KZero,
  LenZero,
  ThZero,
  FlowZero,
  IntrZero,
  YrZero,
};

// The order in which each kind reads its inputs.
std::vector<TBad> ReadingOrder(TWaterKind K) {
  using B = TBad;
  switch (K) {
    case TWaterKind::Family:
      // A family does not compare the two temperatures.
      return {B::TdbGone, B::TopGone, B::HaZero, B::PipeFromAfterTo, B::SlotFromAfterTo, B::FixedZero};
    case TWaterKind::Tsuf:
      return {B::TdbGone, B::TopGone, B::TdbWrongSide, B::HaZero, B::PipeUnchosen, B::SecondZero, B::KZero, B::ThZero};
    case TWaterKind::Tln:
      return {B::TdbGone, B::TopGone, B::TdbWrongSide, B::HaZero, B::PipeUnchosen,
              B::LenZero, B::KZero,   B::ThZero,       B::FlowZero};
    case TWaterKind::Ttime:
    case TWaterKind::HeatFlow:
    case TWaterKind::HeatFlowCost:
      return {B::TdbGone, B::TopGone, B::TdbWrongSide, B::HaZero, B::PipeUnchosen, B::KZero, B::ThZero};
    case TWaterKind::OverallCost:
      return {B::TdbGone, B::TopGone, B::TdbWrongSide, B::HaZero, B::PipeUnchosen,
              B::KZero,   B::ThZero,  B::IntrZero,     B::YrZero};
  }
  return {};
}

// A cleared input is still to be typed: it is named, never red.
bool StillToBeTyped(TBad B) { return B == TBad::TdbGone || B == TBad::TopGone; }

// Whether two inputs can be broken together: the wrong side needs both temperatures.
bool Together(TBad A, TBad B) {
  const auto temperature = [](TBad X) { return X == TBad::TdbGone || X == TBad::TopGone; };
  return !((A == TBad::TdbWrongSide && temperature(B)) || (B == TBad::TdbWrongSide && temperature(A)));
}

// Breaks input Bad of calculation C; the control that must be named.
ui::Control* Break(TWaterCalc C, TBad Bad) {
  const TWaterCalcDesc& d = WaterCalcDesc(C);
  TWaterLocalDlg& dlg = DialogOf(C);
  const auto text = [](ui::Control& Input, const char* Text) {
    Input.SetCaption(Text);
    return &Input;
  };
  const auto afterTo = [](ui::ComboBox& From, ui::ComboBox& To) {
    From.SetItemIndex(To.ItemIndex() + 1);
    return &From;
  };
  switch (Bad) {
    case TBad::TdbGone: return text(*dlg.TdbEdit, "");
    case TBad::TopGone: return text(*dlg.TopEdit, "");
    case TBad::TdbWrongSide: return text(*dlg.TdbEdit, IsChill(C) ? "5" : "90");  // Top 7, 80
    case TBad::HaZero: return text(*dlg.haEdit, "0");
    case TBad::PipeUnchosen:
      ControlOf(d.In<TWaterInput::PpSz>()).SetItemIndex(-1);
      return &ControlOf(d.In<TWaterInput::PpSz>());
    case TBad::PipeFromAfterTo:
      return afterTo(ControlOf(d.In<TWaterInput::PpSzFr>()), ControlOf(d.In<TWaterInput::PpSzTo>()));
    case TBad::SlotFromAfterTo:
      return afterTo(ControlOf(d.In<TWaterInput::SlotFr>()), ControlOf(d.In<TWaterInput::SlotTo>()));
    case TBad::FixedZero: return text(ControlOf(FixedList(d)), "0");
    case TBad::SecondZero: return text(ControlOf(d.In<TWaterInput::Second>()), "0");
    case TBad::KZero: return text(ControlOf(d.In<TWaterInput::K>()), "0");
    case TBad::LenZero: return text(ControlOf(d.In<TWaterInput::Len>()), "0");
    case TBad::ThZero: return text(ControlOf(d.In<TWaterInput::Th>()), "0");
    case TBad::FlowZero: return text(ControlOf(d.In<TWaterInput::Flow>()), "0");
    case TBad::IntrZero: return text(ControlOf(d.In<TWaterInput::Intr>()), "0");
    case TBad::YrZero: return text(ControlOf(d.In<TWaterInput::Yr>()), "0");
  }
  return nullptr;
}

// The inputs of C as the driver left them, to be put back after each break.
struct TInputState {
  ui::Control* Input;
  std::string Text;
  int Index;
};
std::vector<TInputState> InputsOf(TWaterCalc C) {
  std::vector<TInputState> s;
  for (ui::Control* c : WaterInputControls(C)) {
    if (!c) continue;
    const auto* box = dynamic_cast<const ui::ComboBox*>(c);
    s.push_back({c, c->Caption(), box ? box->ItemIndex() : -1});
  }
  return s;
}
void PutBack(TWaterCalc C, const std::vector<TInputState>& S) {
  for (const TInputState& i : S) {
    auto* box = dynamic_cast<ui::ComboBox*>(i.Input);
    if (box && i.Index >= 0) box->SetItemIndex(i.Index);
    else if (!dynamic_cast<ui::TrackBar*>(i.Input)) i.Input->SetCaption(i.Text);
  }
  WaterCalcDataChange(C);
}

// The input named red, and the line: after the breaks, the handler runs as at any change.
struct TNamed {
  const ui::Control* Red = nullptr;
  int RedCount = 0;
  std::string Line;
};
TNamed Refusal(TWaterCalc C) {
  WaterCalcDataChange(C);
  TNamed n;
  n.Line = RefusalLine(C);
  for (ui::Control* c : WaterInputControls(C))
    if (c && c->Font().color == ui::clRed) n.Red = c, ++n.RedCount;
  return n;
}

struct TCalcCase {
  TWaterCalc Calc;
};
void PrintTo(const TCalcCase& C, std::ostream* Os) { *Os << WaterCalcDesc(C.Calc).Prefix; }

class RefusalOrder : public WaterScreens, public ::testing::WithParamInterface<TCalcCase> {};

TEST_P(RefusalOrder, TheInputReadFirstIsNamed) {
  const TWaterCalc c = GetParam().Calc;
  EconomicInputs econ;
  CoefMethod = 1;
  Drive(c);
  const std::vector<TInputState> good = InputsOf(c);
  const std::vector<TBad> order = ReadingOrder(WaterCalcDesc(c).Kind);
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::size_t j = i + 1;
    while (j < order.size() && !Together(order[i], order[j])) ++j;
    if (j == order.size()) continue;
    SCOPED_TRACE("inputs " + std::to_string(i) + " and " + std::to_string(j) + " of the reading order");
    // Each alone: its own line.
    const ui::Control* named = Break(c, order[i]);
    const ui::Control* first = StillToBeTyped(order[i]) ? nullptr : named;
    const TNamed alone = Refusal(c);
    PutBack(c, good);
    ASSERT_EQ(WorkRecord.Calc, c) << "computed again";
    Break(c, order[j]);
    const std::string later = Refusal(c).Line;
    PutBack(c, good);
    ASSERT_EQ(alone.Red, first);
    ASSERT_NE(alone.Line, later) << "each input has its own line";
    if (StillToBeTyped(order[i])) {
      ASSERT_EQ(alone.Line, "still to be typed: " + std::string(order[i] == TBad::TdbGone ? "Tdb" : "Top"));
    }
    // Both: the earlier one, the later one first broken as well as last.
    for (bool laterFirst : {false, true}) {
      if (laterFirst) Break(c, order[j]);
      Break(c, order[i]);
      if (!laterFirst) Break(c, order[j]);
      const TNamed both = Refusal(c);
      EXPECT_EQ(WorkRecord.Calc, TWaterCalc::None);
      EXPECT_EQ(both.Red, first) << (both.Red ? both.Red->Name() : "none") << " red, not "
                                 << (first ? first->Name() : "none");
      EXPECT_EQ(both.RedCount, first ? 1 : 0);
      EXPECT_EQ(both.Line, alone.Line);
      PutBack(c, good);
    }
  }
  ASSERT_EQ(WorkRecord.Calc, c);
}

std::vector<TCalcCase> AllCalcs() {
  std::vector<TCalcCase> all;
  for (const TWaterCalcDesc& d : WaterCalcDescs()) all.push_back({d.Id});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Calculations, RefusalOrder, ::testing::ValuesIn(AllCalcs()),
                         [](const auto& I) { return std::string(WaterCalcDesc(I.param.Calc).Prefix); });

}  // namespace
