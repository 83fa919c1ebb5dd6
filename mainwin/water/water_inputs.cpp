#include "mainwin/water/water_inputs.h"

#include "mainwin/vorn_form.h"

namespace {

using F = TVORNForm;
using C = TWaterCalc;
using S = TWaterSide;
using K = TWaterKind;
using V = TFamilyVar;

constexpr std::array<TWaterCalcDesc, WaterCalcCount> kDescs = {{
    {.Id = C::ChillkConst, .Side = S::Chill, .Kind = K::Family, .Title = 1, .Prefix = "ChillkConst",
     .PpSzFr = &F::ChillkConstPpSzFrComboBox,
     .PpSzTo = &F::ChillkConstPpSzToComboBox,
     .K = &F::ChillkConstkComboBox,
     .SlotFr = &F::ChillkConstRHFrComboBox,
     .SlotTo = &F::ChillkConstRHToComboBox,
     .PpSzLabel = &F::ChillkConstPpSzLabel1,
     .PpSzToLabel = &F::ChillkConstPpSzLabel2,
     .kLabel = &F::ChillkConstkLabel,
     .kUnitLabel = &F::ChillkConstkUnitLabel,
     .SlotLabel = &F::ChillkConstRHLabel1,
     .SlotToLabel = &F::ChillkConstRHLabel2},
    {.Id = C::ChillRHConst, .Side = S::Chill, .Kind = K::Family, .Title = 1, .Prefix = "ChillRHConst",
     .PpSzFr = &F::ChillRHConstPpSzFrComboBox,
     .PpSzTo = &F::ChillRHConstPpSzToComboBox,
     .Second = &F::ChillRHConstRHComboBox,
     .SlotFr = &F::ChillRHConstkFrComboBox,
     .SlotTo = &F::ChillRHConstkToComboBox,
     .PpSzLabel = &F::ChillRHConstPpSzLabel1,
     .PpSzToLabel = &F::ChillRHConstPpSzLabel2,
     .SecondLabel = &F::ChillRHConstRHLabel,
     .SlotLabel = &F::ChillRHConstkLabel1,
     .SlotToLabel = &F::ChillRHConstkLabel2},
    {.Id = C::ChillTsuf, .Side = S::Chill, .Kind = K::Tsuf, .Title = 7, .Prefix = "ChillTsuf",
     .PpSz = &F::ChillTsufPpSzComboBox,
     .K = &F::ChillTsufkComboBox,
     .Second = &F::ChillTsufRHComboBox,
     .Th = &F::ChillTsufThEdit,
     .PpSzLabel = &F::ChillTsufPpSzLabel,
     .kLabel = &F::ChillTsufkLabel,
     .kUnitLabel = &F::ChillTsufkUnitLabel,
     .SecondLabel = &F::ChillTsufRHLabel,
     .ThLabel = &F::ChillTsufThLabel,
     .ThUnitLabel = &F::ChillTsufThUnitLabel},
    {.Id = C::ChillTln, .Side = S::Chill, .Kind = K::Tln, .Title = 11, .Prefix = "ChillTln",
     .PpSz = &F::ChillTlnPpSzComboBox,
     .K = &F::ChillTlnkComboBox,
     .Th = &F::ChillTlnThEdit,
     .Len = &F::ChillTlnLenEdit,
     .Flow = &F::ChillTlnFlowEdit,
     .PpSzLabel = &F::ChillTlnPpSzLabel,
     .kLabel = &F::ChillTlnkLabel,
     .kUnitLabel = &F::ChillTlnkUnitLabel,
     .ThLabel = &F::ChillTlnThLabel,
     .ThUnitLabel = &F::ChillTlnThUnitLabel,
     .LenLabel = &F::ChillTlnLenLabel,
     .LenUnitLabel = &F::ChillTlnLenUnitLabel,
     .FlowLabel = &F::ChillTlnFlowLabel,
     .FlowUnitLabel = &F::ChillTlnFlowUnitLabel},
    {.Id = C::ChillTtime, .Side = S::Chill, .Kind = K::Ttime, .Title = 16, .Prefix = "ChillTtime",
     .PpSz = &F::ChillTtimePpSzComboBox,
     .K = &F::ChillTtimekComboBox,
     .Th = &F::ChillTtimeThEdit,
     .Hours = &F::ChillTtimehrTrackBar,
     .PpSzLabel = &F::ChillTtimePpSzLabel,
     .kLabel = &F::ChillTtimekLabel,
     .kUnitLabel = &F::ChillTtimekUnitLabel,
     .ThLabel = &F::ChillTtimeThLabel,
     .ThUnitLabel = &F::ChillTtimeThUnitLabel,
     .TimeLabel = &F::ChillTtimeTimeLabel},
    {.Id = C::ChillEInsTh, .Side = S::Chill, .Kind = K::HeatFlow, .Title = 19, .Prefix = "ChillEInsTh",
     .PpSz = &F::ChillEInsThPpSzComboBox,
     .K = &F::ChillEInsThkComboBox,
     .Th = &F::ChillEInsThThEdit,
     .PpSzLabel = &F::ChillEInsThPpSzLabel,
     .kLabel = &F::ChillEInsThkLabel,
     .kUnitLabel = &F::ChillEInsThkUnitLabel,
     .ThLabel = &F::ChillEInsThThLabel,
     .ThUnitLabel = &F::ChillEInsThThUnitLabel},
    {.Id = C::ChillECsInsTh, .Side = S::Chill, .Kind = K::HeatFlowCost, .Title = 20, .Prefix = "ChillECsInsTh",
     .PpSz = &F::ChillECsInsThPpSzComboBox,
     .K = &F::ChillECsInsThkComboBox,
     .Th = &F::ChillECsInsThThEdit,
     .PpSzLabel = &F::ChillECsInsThPpSzLabel,
     .kLabel = &F::ChillECsInsThkLabel,
     .kUnitLabel = &F::ChillECsInsThkUnitLabel,
     .ThLabel = &F::ChillECsInsThThLabel,
     .ThUnitLabel = &F::ChillECsInsThThUnitLabel},
    {.Id = C::ChillOvallCst, .Side = S::Chill, .Kind = K::OverallCost, .Title = 34, .Prefix = "ChillOvallCst",
     .PpSz = &F::ChillOvallCstPpSzComboBox,
     .K = &F::ChillOvallCstkComboBox,
     .Th = &F::ChillOvallCstThEdit,
     .Intr = &F::ChillOvallCstIntrEdit,
     .Yr = &F::ChillOvallCstYrEdit,
     .PpSzLabel = &F::ChillOvallCstPpSzLabel,
     .kLabel = &F::ChillOvallCstkLabel,
     .kUnitLabel = &F::ChillOvallCstkUnitLabel,
     .ThLabel = &F::ChillOvallCstThLabel,
     .ThUnitLabel = &F::ChillOvallCstThUnitLabel,
     .IntrLabel = &F::ChillOvallCstIntrLabel,
     .IntrUnitLabel = &F::ChillOvallCstIntrUnitLabel,
     .YrLabel = &F::ChillOvallCstYrLabel},

    {.Id = C::HotkConst, .Side = S::Hot, .Kind = K::Family, .Title = 26, .Prefix = "HotkConst",
     .PpSzFr = &F::HotkConstPpSzFrComboBox,
     .PpSzTo = &F::HotkConstPpSzToComboBox,
     .K = &F::HotkConstkComboBox,
     .SlotFr = &F::HotkConstTsufFrComboBox,
     .SlotTo = &F::HotkConstTsufToComboBox,
     .PpSzLabel = &F::HotkConstPpSzLabel1,
     .PpSzToLabel = &F::HotkConstPpSzLabel2,
     .kLabel = &F::HotkConstkLabel,
     .kUnitLabel = &F::HotkConstkUnitLabel,
     .SlotLabel = &F::HotkConstTsufLabel1,
     .SlotToLabel = &F::HotkConstTsufLabel2},
    {.Id = C::HotTConst, .Side = S::Hot, .Kind = K::Family, .Title = 26, .Prefix = "HotTConst",
     .PpSzFr = &F::HotTConstPpSzFrComboBox,
     .PpSzTo = &F::HotTConstPpSzToComboBox,
     .Second = &F::HotTConstTsufComboBox,
     .SlotFr = &F::HotTConstkFrComboBox,
     .SlotTo = &F::HotTConstkToComboBox,
     .PpSzLabel = &F::HotTConstPpSzLabel1,
     .PpSzToLabel = &F::HotTConstPpSzLabel2,
     .SecondLabel = &F::HotTConstTsufLabel,
     .SlotLabel = &F::HotTConstkLabel1,
     .SlotToLabel = &F::HotTConstkLabel2},
    {.Id = C::HotTsuf, .Side = S::Hot, .Kind = K::Tsuf, .Title = 27, .Prefix = "HotTsuf",
     .PpSz = &F::HotTsufPpSzComboBox,
     .K = &F::HotTsufkComboBox,
     .Second = &F::HotTsufTsufComboBox,
     .Th = &F::HotTsufThEdit,
     .PpSzLabel = &F::HotTsufPpSzLabel,
     .kLabel = &F::HotTsufkLabel,
     .kUnitLabel = &F::HotTsufkUnitLabel,
     .SecondLabel = &F::HotTsufTsufLabel,
     .ThLabel = &F::HotTsufThLabel,
     .ThUnitLabel = &F::HotTsufThUnitLabel},
    {.Id = C::HotTln, .Side = S::Hot, .Kind = K::Tln, .Title = 28, .Prefix = "HotTln",
     .PpSz = &F::HotTlnPpSzComboBox,
     .K = &F::HotTlnkComboBox,
     .Th = &F::HotTlnThEdit,
     .Len = &F::HotTlnLenEdit,
     .Flow = &F::HotTlnFlowEdit,
     .PpSzLabel = &F::HotTlnPpSzLabel,
     .kLabel = &F::HotTlnkLabel,
     .kUnitLabel = &F::HotTlnkUnitLabel,
     .ThLabel = &F::HotTlnThLabel,
     .ThUnitLabel = &F::HotTlnThUnitLabel,
     .LenLabel = &F::HotTlnLenLabel,
     .LenUnitLabel = &F::HotTlnLenUnitLabel,
     .FlowLabel = &F::HotTlnFlowLabel,
     .FlowUnitLabel = &F::HotTlnFlowUnitLabel},
    {.Id = C::HotTtime, .Side = S::Hot, .Kind = K::Ttime, .Title = 29, .Prefix = "HotTtime",
     .PpSz = &F::HotTtimePpSzComboBox,
     .K = &F::HotTtimekComboBox,
     .Th = &F::HotTtimeThEdit,
     .Hours = &F::HotTtimehrTrackBar,
     .PpSzLabel = &F::HotTtimePpSzLabel,
     .kLabel = &F::HotTtimekLabel,
     .kUnitLabel = &F::HotTtimekUnitLabel,
     .ThLabel = &F::HotTtimeThLabel,
     .ThUnitLabel = &F::HotTtimeThUnitLabel,
     .TimeLabel = &F::HotTtimeTimeLabel},
    {.Id = C::HotElos, .Side = S::Hot, .Kind = K::HeatFlow, .Title = 30, .Prefix = "HotElos",
     .PpSz = &F::HotElosPpSzComboBox,
     .K = &F::HotEloskComboBox,
     .Th = &F::HotElosThEdit,
     .PpSzLabel = &F::HotElosPpSzLabel,
     .kLabel = &F::HotEloskLabel,
     .kUnitLabel = &F::HotEloskUnitLabel,
     .ThLabel = &F::HotElosThLabel,
     .ThUnitLabel = &F::HotElosThUnitLabel},
    {.Id = C::HotElosCst, .Side = S::Hot, .Kind = K::HeatFlowCost, .Title = 31, .Prefix = "HotElosCst",
     .PpSz = &F::HotElosCstPpSzComboBox,
     .K = &F::HotElosCstkComboBox,
     .Th = &F::HotElosCstThEdit,
     .PpSzLabel = &F::HotElosCstPpSzLabel,
     .kLabel = &F::HotElosCstkLabel,
     .kUnitLabel = &F::HotElosCstkUnitLabel,
     .ThLabel = &F::HotElosCstThLabel,
     .ThUnitLabel = &F::HotElosCstThUnitLabel},
    {.Id = C::HotOvallCst, .Side = S::Hot, .Kind = K::OverallCost, .Title = 42, .Prefix = "HotOvallCst",
     .PpSz = &F::HotOvallCstPpSzComboBox,
     .K = &F::HotOvallCstkComboBox,
     .Th = &F::HotOvallCstThEdit,
     .Intr = &F::HotOvallCstIntrEdit,
     .Yr = &F::HotOvallCstYrEdit,
     .PpSzLabel = &F::HotOvallCstPpSzLabel,
     .kLabel = &F::HotOvallCstkLabel,
     .kUnitLabel = &F::HotOvallCstkUnitLabel,
     .ThLabel = &F::HotOvallCstThLabel,
     .ThUnitLabel = &F::HotOvallCstThUnitLabel,
     .IntrLabel = &F::HotOvallCstIntrLabel,
     .IntrUnitLabel = &F::HotOvallCstIntrUnitLabel,
     .YrLabel = &F::HotOvallCstYrLabel},
}};

constexpr bool InButtonOrder() {
  for (int i = 0; i < WaterCalcCount; ++i)
    if (int(kDescs[std::size_t(i)].Id) != i || kDescs[std::size_t(i)].Side != SideOf(TWaterCalc(i))) return false;
  return true;
}
static_assert(InButtonOrder(), "entry i describes calculation i, on its own side");
static_assert(int(TWaterInput::Yr) + 1 == WaterInputCount, "every input counted");

// The part of the name after the prefix; empty where the panel has no such input.
std::string InputPart(const TWaterCalcDesc& D, TWaterInput I) {
  const std::string second = ListName(SideList(D.Side)), slot = ListName(SlotVar(D));
  switch (I) {
    case TWaterInput::PpSz: return D.PpSz ? "PpSzComboBox" : "";
    case TWaterInput::PpSzFr: return D.PpSzFr ? "PpSzFrComboBox" : "";
    case TWaterInput::PpSzTo: return D.PpSzTo ? "PpSzToComboBox" : "";
    case TWaterInput::K: return D.K ? "kComboBox" : "";
    case TWaterInput::Second: return D.Second ? second + "ComboBox" : "";
    case TWaterInput::SlotFr: return D.SlotFr ? slot + "FrComboBox" : "";
    case TWaterInput::SlotTo: return D.SlotTo ? slot + "ToComboBox" : "";
    case TWaterInput::Th: return D.Th ? "ThEdit" : "";
    case TWaterInput::Len: return D.Len ? "LenEdit" : "";
    case TWaterInput::Flow: return D.Flow ? "FlowEdit" : "";
    case TWaterInput::Hours: return D.Hours ? "hrTrackBar" : "";
    case TWaterInput::Intr: return D.Intr ? "IntrEdit" : "";
    case TWaterInput::Yr: return D.Yr ? "YrEdit" : "";
  }
  return "";
}

template <class Ctl>
ui::Control* On(Ctl* TVORNForm::*Member) {
  return Member ? VORNForm->*Member : nullptr;
}

}  // namespace

TFamilyVar SideList(TWaterSide Side) { return Side == S::Chill ? V::RH : V::Tsuf; }

const char* ListName(TFamilyVar Var) {
  switch (Var) {
    case V::RH: return "RH";
    case V::K: return "k";
    default: return "Tsuf";
  }
}

const std::array<TWaterCalcDesc, WaterCalcCount>& WaterCalcDescs() { return kDescs; }

const TWaterCalcDesc& WaterCalcDesc(TWaterCalc C) { return kDescs[std::size_t(C)]; }

TFamilyVar FixedVar(const TWaterCalcDesc& D) { return D.K ? V::K : SideList(D.Side); }
TFamilyVar SlotVar(const TWaterCalcDesc& D) { return D.K ? SideList(D.Side) : V::K; }
ui::ComboBox* TVORNForm::*FixedList(const TWaterCalcDesc& D) { return D.K ? D.K : D.Second; }
ui::Label* TVORNForm::*FixedLabel(const TWaterCalcDesc& D) { return D.K ? D.kLabel : D.SecondLabel; }
bool LegendDown(const TWaterCalcDesc& D) { return SlotVar(D) == V::Tsuf; }

const std::string& WaterInputName(TWaterCalc C, TWaterInput I) {
  static const auto names = [] {
    std::array<std::array<std::string, WaterInputCount>, WaterCalcCount> n;
    for (const TWaterCalcDesc& d : kDescs)
      for (int i = 0; i < WaterInputCount; ++i) {
        const std::string part = InputPart(d, TWaterInput(i));
        if (!part.empty()) n[std::size_t(d.Id)][std::size_t(i)] = d.Prefix + part;
      }
    return n;
  }();
  return names[std::size_t(C)][std::size_t(I)];
}

ui::Control* WaterInputControl(TWaterCalc C, TWaterInput I) {
  if (!VORNForm || int(C) < 0 || int(C) >= WaterCalcCount) return nullptr;
  const TWaterCalcDesc& d = WaterCalcDesc(C);
  switch (I) {
    case TWaterInput::PpSz: return On(d.PpSz);
    case TWaterInput::PpSzFr: return On(d.PpSzFr);
    case TWaterInput::PpSzTo: return On(d.PpSzTo);
    case TWaterInput::K: return On(d.K);
    case TWaterInput::Second: return On(d.Second);
    case TWaterInput::SlotFr: return On(d.SlotFr);
    case TWaterInput::SlotTo: return On(d.SlotTo);
    case TWaterInput::Th: return On(d.Th);
    case TWaterInput::Len: return On(d.Len);
    case TWaterInput::Flow: return On(d.Flow);
    case TWaterInput::Hours: return On(d.Hours);
    case TWaterInput::Intr: return On(d.Intr);
    case TWaterInput::Yr: return On(d.Yr);
  }
  return nullptr;
}
