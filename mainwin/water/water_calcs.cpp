// The sixteen calculations of the chilled-water and hot-water screens in button order: each
// row names the calculation's Init routine, its change handler and its read-out. A row left
// empty is a calculation that is not built yet: its button shows only the background.
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_family.h"
#include "mainwin/water/water_graph.h"
#include "mainwin/water/water_tsuf.h"

const std::array<TWaterCalcEntry, WaterCalcCount>& WaterCalcEntries() {
  static const std::array<TWaterCalcEntry, WaterCalcCount> entries = {{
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
  return entries;
}
