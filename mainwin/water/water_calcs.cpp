// The sixteen calculations of the chilled-water and hot-water screens in button order: each
// row names the calculation's Init routine, its change handler and its read-out, none empty.
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_family.h"
#include "mainwin/water/water_graph.h"
#include "mainwin/water/water_tsuf.h"

namespace {

constexpr std::array<TWaterCalcEntry, WaterCalcCount> kEntries = {{
      {InitChillkConstPanel, &TVORNForm::ChillkConstWhenDataChange, ReadOutChillkConst},
      {InitChillRHConstPanel, &TVORNForm::ChillRHConstWhenDataChange, ReadOutChillRHConst},
      {InitChillTsufPanel, &TVORNForm::ChillTsufWhenDataChange, ReadOutChillTsuf},
      {InitChillTlnPanel, &TVORNForm::ChillTlnWhenDataChange, ReadOutChillTln},
      {InitChillTtimePanel, &TVORNForm::ChillTtimeWhenDataChange, ReadOutChillTtime},
      {InitChillEInsThPanel, &TVORNForm::ChillEInsThWhenDataChange, ReadOutChillEInsTh},
      {InitChillECsInsThPanel, &TVORNForm::ChillECsInsThWhenDataChange, ReadOutChillECsInsTh},
      {InitChillOvallCstPanel, &TVORNForm::ChillOvallCstWhenDataChange, ReadOutChillOvallCst},
      {InitHotkConstPanel, &TVORNForm::HotkConstWhenDataChange, ReadOutHotkConst},
      {InitHotTConstPanel, &TVORNForm::HotTConstWhenDataChange, ReadOutHotTConst},
      {InitHotTsufPanel, &TVORNForm::HotTsufWhenDataChange, ReadOutHotTsuf},
      {InitHotTlnPanel, &TVORNForm::HotTlnWhenDataChange, ReadOutHotTln},
      {InitHotTtimePanel, &TVORNForm::HotTtimeWhenDataChange, ReadOutHotTtime},
      {InitHotElosPanel, &TVORNForm::HotElosWhenDataChange, ReadOutHotElos},
      {InitHotElosCstPanel, &TVORNForm::HotElosCstWhenDataChange, ReadOutHotElosCst},
      {InitHotOvallCstPanel, &TVORNForm::HotOvallCstWhenDataChange, ReadOutHotOvallCst},
}};

constexpr bool EveryRowFilled() {
  for (const TWaterCalcEntry& e : kEntries)
    if (!e.Init || !e.Change || !e.ReadOut) return false;
  return true;
}
static_assert(EveryRowFilled(), "every calculation names its three routines");

}  // namespace

const std::array<TWaterCalcEntry, WaterCalcCount>& WaterCalcEntries() { return kEntries; }
