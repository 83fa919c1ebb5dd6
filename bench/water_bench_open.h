#pragma once
// The water benchmarks reach their calculation as a user does: the companion dialog's room
// and operating temperatures typed (ha 8), the screen opened from the main menu and the
// calculation's button pressed.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mainwin/main_menu.h"
#include "mainwin/start_routines.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_local_dlg.h"

inline TWaterLocalDlg& DialogOf(TWaterCalc C) { return *ScreenForms(SideOf(C)).Dlg; }

inline void OpenWaterCalc(TWaterCalc C, const std::string& Tdb, const std::string& Top) {
  ReturnToMainMenu();
  TWaterLocalDlg& dlg = DialogOf(C);
  for (ui::SpeedButton* b : dlg.CalcSpdBtns) b->SetDown(false);
  dlg.TdbEdit->SetText(Tdb);
  dlg.TopEdit->SetText(Top);
  dlg.haEdit->SetText("8");
  if (SideOf(C) == TWaterSide::Chill)
    OpenChillScreen();
  else
    OpenHotScreen();
  dlg.CalcSpdBtns[ButtonIndexOf(C)]->Click();
}

// Input I of C's panel, named by its part in the calculation's description.
inline ui::ComboBox& WaterList(TWaterCalc C, TWaterInput I) {
  return *static_cast<ui::ComboBox*>(WaterInputControl(C, I));
}
inline ui::Edit& WaterEdit(TWaterCalc C, TWaterInput I) { return *static_cast<ui::Edit*>(WaterInputControl(C, I)); }

// An item index of a bench's list choice that stands for the list's last item, whatever the
// pipe table holds (iron pipe 26 sizes, copper 18).
inline constexpr int LastItem = -1;

// The lists of a family over every pipe size and the slot list's items 0 to SlotTo, with its
// fixed list at FixedItem: as large as a family gets.
using TBenchLists = std::vector<std::pair<TWaterInput, int>>;
inline TBenchLists WholeFamily(int SlotTo, TWaterInput Fixed, int FixedItem) {
  return {{TWaterInput::PpSzFr, 0},
          {TWaterInput::PpSzTo, LastItem},
          {TWaterInput::SlotFr, 0},
          {TWaterInput::SlotTo, SlotTo},
          {Fixed, FixedItem}};
}

inline void ChooseItems(TWaterCalc C, const TBenchLists& Lists) {
  for (const auto& [list, index] : Lists) {
    ui::ComboBox& box = WaterList(C, list);
    box.SetItemIndex(index == LastItem ? box.ItemCount() - 1 : index);
  }
}

// The pipe tables the family benchmarks run over: the program's default first.
struct TBenchPipes {
  std::uint8_t PipeType;
  const char* Name;
};
inline std::vector<TBenchPipes> BenchPipeTables() { return {{2, "copper18"}, {1, "iron26"}}; }
