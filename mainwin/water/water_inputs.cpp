#include "mainwin/water/water_inputs.h"

#include "mainwin/vorn_form.h"
#include "foundation/message_slots.h"

namespace {

using C = TWaterCalc;
using S = TWaterSide;
using K = TWaterKind;
using V = TFamilyVar;

constexpr std::array<TWaterCalcDesc, WaterCalcCount> kDescs = {{
    {.Id = C::ChillkConst,
     .Side = S::Chill,
     .Kind = K::Family,
     .Title = Msg::ChillMinThickTitle,
     .Prefix = "ChillkConst",
     .PpSzFr = &TVORNForm::ChillkConstPpSzFrComboBox,
     .PpSzTo = &TVORNForm::ChillkConstPpSzToComboBox,
     .K = &TVORNForm::ChillkConstkComboBox,
     .SlotFr = &TVORNForm::ChillkConstRHFrComboBox,
     .SlotTo = &TVORNForm::ChillkConstRHToComboBox,
     .PpSzLabel = &TVORNForm::ChillkConstPpSzLabel1,
     .PpSzToLabel = &TVORNForm::ChillkConstPpSzLabel2,
     .kLabel = &TVORNForm::ChillkConstkLabel,
     .kUnitLabel = &TVORNForm::ChillkConstkUnitLabel,
     .SlotLabel = &TVORNForm::ChillkConstRHLabel1,
     .SlotToLabel = &TVORNForm::ChillkConstRHLabel2},
    {.Id = C::ChillRHConst,
     .Side = S::Chill,
     .Kind = K::Family,
     .Title = Msg::ChillMinThickTitle,
     .Prefix = "ChillRHConst",
     .PpSzFr = &TVORNForm::ChillRHConstPpSzFrComboBox,
     .PpSzTo = &TVORNForm::ChillRHConstPpSzToComboBox,
     .Second = &TVORNForm::ChillRHConstRHComboBox,
     .SlotFr = &TVORNForm::ChillRHConstkFrComboBox,
     .SlotTo = &TVORNForm::ChillRHConstkToComboBox,
     .PpSzLabel = &TVORNForm::ChillRHConstPpSzLabel1,
     .PpSzToLabel = &TVORNForm::ChillRHConstPpSzLabel2,
     .SecondLabel = &TVORNForm::ChillRHConstRHLabel,
     .SlotLabel = &TVORNForm::ChillRHConstkLabel1,
     .SlotToLabel = &TVORNForm::ChillRHConstkLabel2},
    {.Id = C::ChillTsuf,
     .Side = S::Chill,
     .Kind = K::Tsuf,
     .Title = Msg::ChillTsufTitle,
     .Prefix = "ChillTsuf",
     .PpSz = &TVORNForm::ChillTsufPpSzComboBox,
     .K = &TVORNForm::ChillTsufkComboBox,
     .Second = &TVORNForm::ChillTsufRHComboBox,
     .Th = &TVORNForm::ChillTsufThEdit,
     .PpSzLabel = &TVORNForm::ChillTsufPpSzLabel,
     .kLabel = &TVORNForm::ChillTsufkLabel,
     .kUnitLabel = &TVORNForm::ChillTsufkUnitLabel,
     .SecondLabel = &TVORNForm::ChillTsufRHLabel,
     .ThLabel = &TVORNForm::ChillTsufThLabel,
     .ThUnitLabel = &TVORNForm::ChillTsufThUnitLabel},
    {.Id = C::ChillTln,
     .Side = S::Chill,
     .Kind = K::Tln,
     .Title = Msg::ChillTlnTitle,
     .Prefix = "ChillTln",
     .PpSz = &TVORNForm::ChillTlnPpSzComboBox,
     .K = &TVORNForm::ChillTlnkComboBox,
     .Th = &TVORNForm::ChillTlnThEdit,
     .Len = &TVORNForm::ChillTlnLenEdit,
     .Flow = &TVORNForm::ChillTlnFlowEdit,
     .PpSzLabel = &TVORNForm::ChillTlnPpSzLabel,
     .kLabel = &TVORNForm::ChillTlnkLabel,
     .kUnitLabel = &TVORNForm::ChillTlnkUnitLabel,
     .ThLabel = &TVORNForm::ChillTlnThLabel,
     .ThUnitLabel = &TVORNForm::ChillTlnThUnitLabel,
     .LenLabel = &TVORNForm::ChillTlnLenLabel,
     .LenUnitLabel = &TVORNForm::ChillTlnLenUnitLabel,
     .FlowLabel = &TVORNForm::ChillTlnFlowLabel,
     .FlowUnitLabel = &TVORNForm::ChillTlnFlowUnitLabel},
    {.Id = C::ChillTtime,
     .Side = S::Chill,
     .Kind = K::Ttime,
     .Title = Msg::ChillTtimeTitle,
     .Prefix = "ChillTtime",
     .PpSz = &TVORNForm::ChillTtimePpSzComboBox,
     .K = &TVORNForm::ChillTtimekComboBox,
     .Th = &TVORNForm::ChillTtimeThEdit,
     .Hours = &TVORNForm::ChillTtimehrTrackBar,
     .PpSzLabel = &TVORNForm::ChillTtimePpSzLabel,
     .kLabel = &TVORNForm::ChillTtimekLabel,
     .kUnitLabel = &TVORNForm::ChillTtimekUnitLabel,
     .ThLabel = &TVORNForm::ChillTtimeThLabel,
     .ThUnitLabel = &TVORNForm::ChillTtimeThUnitLabel,
     .TimeLabel = &TVORNForm::ChillTtimeTimeLabel},
    {.Id = C::ChillEInsTh,
     .Side = S::Chill,
     .Kind = K::HeatFlow,
     .Title = Msg::ChillEInsThTitle,
     .Prefix = "ChillEInsTh",
     .PpSz = &TVORNForm::ChillEInsThPpSzComboBox,
     .K = &TVORNForm::ChillEInsThkComboBox,
     .Th = &TVORNForm::ChillEInsThThEdit,
     .PpSzLabel = &TVORNForm::ChillEInsThPpSzLabel,
     .kLabel = &TVORNForm::ChillEInsThkLabel,
     .kUnitLabel = &TVORNForm::ChillEInsThkUnitLabel,
     .ThLabel = &TVORNForm::ChillEInsThThLabel,
     .ThUnitLabel = &TVORNForm::ChillEInsThThUnitLabel},
    {.Id = C::ChillECsInsTh,
     .Side = S::Chill,
     .Kind = K::HeatFlowCost,
     .Title = Msg::ChillECsInsThTitle,
     .Prefix = "ChillECsInsTh",
     .PpSz = &TVORNForm::ChillECsInsThPpSzComboBox,
     .K = &TVORNForm::ChillECsInsThkComboBox,
     .Th = &TVORNForm::ChillECsInsThThEdit,
     .PpSzLabel = &TVORNForm::ChillECsInsThPpSzLabel,
     .kLabel = &TVORNForm::ChillECsInsThkLabel,
     .kUnitLabel = &TVORNForm::ChillECsInsThkUnitLabel,
     .ThLabel = &TVORNForm::ChillECsInsThThLabel,
     .ThUnitLabel = &TVORNForm::ChillECsInsThThUnitLabel},
    {.Id = C::ChillOvallCst,
     .Side = S::Chill,
     .Kind = K::OverallCost,
     .Title = Msg::ChillOvallCstTitle,
     .Prefix = "ChillOvallCst",
     .PpSz = &TVORNForm::ChillOvallCstPpSzComboBox,
     .K = &TVORNForm::ChillOvallCstkComboBox,
     .Th = &TVORNForm::ChillOvallCstThEdit,
     .Intr = &TVORNForm::ChillOvallCstIntrEdit,
     .Yr = &TVORNForm::ChillOvallCstYrEdit,
     .PpSzLabel = &TVORNForm::ChillOvallCstPpSzLabel,
     .kLabel = &TVORNForm::ChillOvallCstkLabel,
     .kUnitLabel = &TVORNForm::ChillOvallCstkUnitLabel,
     .ThLabel = &TVORNForm::ChillOvallCstThLabel,
     .ThUnitLabel = &TVORNForm::ChillOvallCstThUnitLabel,
     .IntrLabel = &TVORNForm::ChillOvallCstIntrLabel,
     .IntrUnitLabel = &TVORNForm::ChillOvallCstIntrUnitLabel,
     .YrLabel = &TVORNForm::ChillOvallCstYrLabel},

    {.Id = C::HotkConst,
     .Side = S::Hot,
     .Kind = K::Family,
     .Title = Msg::HotMinThickTitle,
     .Prefix = "HotkConst",
     .PpSzFr = &TVORNForm::HotkConstPpSzFrComboBox,
     .PpSzTo = &TVORNForm::HotkConstPpSzToComboBox,
     .K = &TVORNForm::HotkConstkComboBox,
     .SlotFr = &TVORNForm::HotkConstTsufFrComboBox,
     .SlotTo = &TVORNForm::HotkConstTsufToComboBox,
     .PpSzLabel = &TVORNForm::HotkConstPpSzLabel1,
     .PpSzToLabel = &TVORNForm::HotkConstPpSzLabel2,
     .kLabel = &TVORNForm::HotkConstkLabel,
     .kUnitLabel = &TVORNForm::HotkConstkUnitLabel,
     .SlotLabel = &TVORNForm::HotkConstTsufLabel1,
     .SlotToLabel = &TVORNForm::HotkConstTsufLabel2},
    {.Id = C::HotTConst,
     .Side = S::Hot,
     .Kind = K::Family,
     .Title = Msg::HotMinThickTitle,
     .Prefix = "HotTConst",
     .PpSzFr = &TVORNForm::HotTConstPpSzFrComboBox,
     .PpSzTo = &TVORNForm::HotTConstPpSzToComboBox,
     .Second = &TVORNForm::HotTConstTsufComboBox,
     .SlotFr = &TVORNForm::HotTConstkFrComboBox,
     .SlotTo = &TVORNForm::HotTConstkToComboBox,
     .PpSzLabel = &TVORNForm::HotTConstPpSzLabel1,
     .PpSzToLabel = &TVORNForm::HotTConstPpSzLabel2,
     .SecondLabel = &TVORNForm::HotTConstTsufLabel,
     .SlotLabel = &TVORNForm::HotTConstkLabel1,
     .SlotToLabel = &TVORNForm::HotTConstkLabel2},
    {.Id = C::HotTsuf,
     .Side = S::Hot,
     .Kind = K::Tsuf,
     .Title = Msg::HotTsufTitle,
     .Prefix = "HotTsuf",
     .PpSz = &TVORNForm::HotTsufPpSzComboBox,
     .K = &TVORNForm::HotTsufkComboBox,
     .Second = &TVORNForm::HotTsufTsufComboBox,
     .Th = &TVORNForm::HotTsufThEdit,
     .PpSzLabel = &TVORNForm::HotTsufPpSzLabel,
     .kLabel = &TVORNForm::HotTsufkLabel,
     .kUnitLabel = &TVORNForm::HotTsufkUnitLabel,
     .SecondLabel = &TVORNForm::HotTsufTsufLabel,
     .ThLabel = &TVORNForm::HotTsufThLabel,
     .ThUnitLabel = &TVORNForm::HotTsufThUnitLabel},
    {.Id = C::HotTln,
     .Side = S::Hot,
     .Kind = K::Tln,
     .Title = Msg::HotTlnTitle,
     .Prefix = "HotTln",
     .PpSz = &TVORNForm::HotTlnPpSzComboBox,
     .K = &TVORNForm::HotTlnkComboBox,
     .Th = &TVORNForm::HotTlnThEdit,
     .Len = &TVORNForm::HotTlnLenEdit,
     .Flow = &TVORNForm::HotTlnFlowEdit,
     .PpSzLabel = &TVORNForm::HotTlnPpSzLabel,
     .kLabel = &TVORNForm::HotTlnkLabel,
     .kUnitLabel = &TVORNForm::HotTlnkUnitLabel,
     .ThLabel = &TVORNForm::HotTlnThLabel,
     .ThUnitLabel = &TVORNForm::HotTlnThUnitLabel,
     .LenLabel = &TVORNForm::HotTlnLenLabel,
     .LenUnitLabel = &TVORNForm::HotTlnLenUnitLabel,
     .FlowLabel = &TVORNForm::HotTlnFlowLabel,
     .FlowUnitLabel = &TVORNForm::HotTlnFlowUnitLabel},
    {.Id = C::HotTtime,
     .Side = S::Hot,
     .Kind = K::Ttime,
     .Title = Msg::HotTtimeTitle,
     .Prefix = "HotTtime",
     .PpSz = &TVORNForm::HotTtimePpSzComboBox,
     .K = &TVORNForm::HotTtimekComboBox,
     .Th = &TVORNForm::HotTtimeThEdit,
     .Hours = &TVORNForm::HotTtimehrTrackBar,
     .PpSzLabel = &TVORNForm::HotTtimePpSzLabel,
     .kLabel = &TVORNForm::HotTtimekLabel,
     .kUnitLabel = &TVORNForm::HotTtimekUnitLabel,
     .ThLabel = &TVORNForm::HotTtimeThLabel,
     .ThUnitLabel = &TVORNForm::HotTtimeThUnitLabel,
     .TimeLabel = &TVORNForm::HotTtimeTimeLabel},
    {.Id = C::HotElos,
     .Side = S::Hot,
     .Kind = K::HeatFlow,
     .Title = Msg::HotElosTitle,
     .Prefix = "HotElos",
     .PpSz = &TVORNForm::HotElosPpSzComboBox,
     .K = &TVORNForm::HotEloskComboBox,
     .Th = &TVORNForm::HotElosThEdit,
     .PpSzLabel = &TVORNForm::HotElosPpSzLabel,
     .kLabel = &TVORNForm::HotEloskLabel,
     .kUnitLabel = &TVORNForm::HotEloskUnitLabel,
     .ThLabel = &TVORNForm::HotElosThLabel,
     .ThUnitLabel = &TVORNForm::HotElosThUnitLabel},
    {.Id = C::HotElosCst,
     .Side = S::Hot,
     .Kind = K::HeatFlowCost,
     .Title = Msg::HotElosCstTitle,
     .Prefix = "HotElosCst",
     .PpSz = &TVORNForm::HotElosCstPpSzComboBox,
     .K = &TVORNForm::HotElosCstkComboBox,
     .Th = &TVORNForm::HotElosCstThEdit,
     .PpSzLabel = &TVORNForm::HotElosCstPpSzLabel,
     .kLabel = &TVORNForm::HotElosCstkLabel,
     .kUnitLabel = &TVORNForm::HotElosCstkUnitLabel,
     .ThLabel = &TVORNForm::HotElosCstThLabel,
     .ThUnitLabel = &TVORNForm::HotElosCstThUnitLabel},
    {.Id = C::HotOvallCst,
     .Side = S::Hot,
     .Kind = K::OverallCost,
     .Title = Msg::HotOvallCstTitle,
     .Prefix = "HotOvallCst",
     .PpSz = &TVORNForm::HotOvallCstPpSzComboBox,
     .K = &TVORNForm::HotOvallCstkComboBox,
     .Th = &TVORNForm::HotOvallCstThEdit,
     .Intr = &TVORNForm::HotOvallCstIntrEdit,
     .Yr = &TVORNForm::HotOvallCstYrEdit,
     .PpSzLabel = &TVORNForm::HotOvallCstPpSzLabel,
     .kLabel = &TVORNForm::HotOvallCstkLabel,
     .kUnitLabel = &TVORNForm::HotOvallCstkUnitLabel,
     .ThLabel = &TVORNForm::HotOvallCstThLabel,
     .ThUnitLabel = &TVORNForm::HotOvallCstThUnitLabel,
     .IntrLabel = &TVORNForm::HotOvallCstIntrLabel,
     .IntrUnitLabel = &TVORNForm::HotOvallCstIntrUnitLabel,
     .YrLabel = &TVORNForm::HotOvallCstYrLabel},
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
