// The sixteen calculations of the chilled-water and hot-water screens in button order: each
// row names the calculation's Init routine, its change handler and its read-out, none empty.
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_family.h"
#include "mainwin/water/water_graph.h"
#include "mainwin/water/water_tsuf.h"

namespace {

// A row is built from the routines themselves (a reference to a routine cannot be empty),
// and the table takes exactly one row per calculation.
constexpr TWaterCalcEntry Row(void (&init)(), void (TVORNForm::*change)(ui::Control*),
                              void (&readOut)(TReadOut&)) {
  return {init, change, readOut};
}

template <class... Rows>
constexpr std::array<TWaterCalcEntry, sizeof...(Rows)> Table(Rows... rows) {
  return {{rows...}};
}

constexpr auto kEntries = Table(
    Row(InitChillkConstPanel, &TVORNForm::ChillkConstWhenDataChange, ReadOutChillkConst),
    Row(InitChillRHConstPanel, &TVORNForm::ChillRHConstWhenDataChange, ReadOutChillRHConst),
    Row(InitChillTsufPanel, &TVORNForm::ChillTsufWhenDataChange, ReadOutChillTsuf),
    Row(InitChillTlnPanel, &TVORNForm::ChillTlnWhenDataChange, ReadOutChillTln),
    Row(InitChillTtimePanel, &TVORNForm::ChillTtimeWhenDataChange, ReadOutChillTtime),
    Row(InitChillEInsThPanel, &TVORNForm::ChillEInsThWhenDataChange, ReadOutChillEInsTh),
    Row(InitChillECsInsThPanel, &TVORNForm::ChillECsInsThWhenDataChange, ReadOutChillECsInsTh),
    Row(InitChillOvallCstPanel, &TVORNForm::ChillOvallCstWhenDataChange, ReadOutChillOvallCst),
    Row(InitHotkConstPanel, &TVORNForm::HotkConstWhenDataChange, ReadOutHotkConst),
    Row(InitHotTConstPanel, &TVORNForm::HotTConstWhenDataChange, ReadOutHotTConst),
    Row(InitHotTsufPanel, &TVORNForm::HotTsufWhenDataChange, ReadOutHotTsuf),
    Row(InitHotTlnPanel, &TVORNForm::HotTlnWhenDataChange, ReadOutHotTln),
    Row(InitHotTtimePanel, &TVORNForm::HotTtimeWhenDataChange, ReadOutHotTtime),
    Row(InitHotElosPanel, &TVORNForm::HotElosWhenDataChange, ReadOutHotElos),
    Row(InitHotElosCstPanel, &TVORNForm::HotElosCstWhenDataChange, ReadOutHotElosCst),
    Row(InitHotOvallCstPanel, &TVORNForm::HotOvallCstWhenDataChange, ReadOutHotOvallCst));
static_assert(kEntries.size() == WaterCalcCount, "one row per calculation");

}  // namespace

const std::array<TWaterCalcEntry, WaterCalcCount>& WaterCalcEntries() { return kEntries; }
