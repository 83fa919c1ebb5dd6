#pragma once
// The sixteen chilled-water and hot-water calculations by name: their index, their screen side
// and speed button, and the forms of their screens.
#include <array>
#include <cstddef>
#include <stdexcept>

#include "foundation/vorn_var.h"
#include "platform/controls.h"

class TWaterLocalDlg;

// The sixteen calculations in the order of the companion dialogs' speed buttons: the first
// members of TWorkCalc (vorn_var.h), whose None stands for no calculation.
using TWaterCalc = TWorkCalc;
inline constexpr int WaterCalcCount = 16;
inline constexpr int CalcsPerScreen = 8;

// One of the sixteen water calculations, checked when it is made: a TWaterCalc that names none
// of them (None, the R-value entries) cannot become one (std::out_of_range; in a constant
// expression it does not compile). The tables of the sixteen take only this index.
class TWaterCalcIndex {
 public:
  constexpr TWaterCalcIndex(TWaterCalc C) : i_(Checked(C)) {}
  constexpr operator TWaterCalc() const { return TWaterCalc(i_); }
  constexpr std::size_t Index() const { return i_; }
  static constexpr bool IsWater(TWaterCalc C) { return int(C) >= 0 && int(C) < WaterCalcCount; }

 private:
  static constexpr std::size_t Checked(TWaterCalc C) {
    if (!IsWater(C)) throw std::out_of_range("not a water calculation");
    return std::size_t(C);
  }
  std::size_t i_;
};

// An array of one T per water calculation, in button order.
template <class T>
struct TWaterCalcArray {
  std::array<T, WaterCalcCount> Items{};
  constexpr T& operator[](TWaterCalcIndex C) { return Items[C.Index()]; }
  constexpr const T& operator[](TWaterCalcIndex C) const { return Items[C.Index()]; }
  constexpr auto begin() const { return Items.begin(); }
  constexpr auto end() const { return Items.end(); }
};

enum class TWaterSide { Chill, Hot };
inline constexpr TWaterSide SideOf(TWaterCalc C) { return int(C) < CalcsPerScreen ? TWaterSide::Chill : TWaterSide::Hot; }
inline constexpr int ButtonIndexOf(TWaterCalc C) { return int(C) % CalcsPerScreen; }
inline constexpr TWaterCalc CalcOf(TWaterSide S, int Button) {
  return TWaterCalc(Button + (S == TWaterSide::Hot ? CalcsPerScreen : 0));
}

// The forms of one screen.
struct TWaterScreenForms {
  ui::Panel* Panel;
  ui::Image* Image;
  TWaterLocalDlg* Dlg;
};
TWaterScreenForms ScreenForms(TWaterSide S);
