/*
 * Builds the hot-water companion dialog and answers its events by redrawing the hot-water screen.
 * A changed input only refreshes, while a click on a calculation button hides the input panels
 * before refreshing.
 */
#include "mainwin/water/hot_local_dlg.h"

#include "mainwin/main_menu.h"
#include "mainwin/water/water_frame.h"

THotLocalDlg::THotLocalDlg() : TWaterLocalDlg("HotLocalDlg", TWaterSide::Hot) {
  static const char* const names[CalcsPerScreen] = {
      "HOT_kConstSpdBtn", "HOT_TConstSpdBtn", "HOT_TsufSpdBtn",    "HOT_TlnSpdBtn",
      "HOT_TtimeSpdBtn",  "HOT_ElosSpdBtn",   "HOT_ElosCstSpdBtn", "HOT_OvallCstSpdBtn"};
  CreateCalcButtons(names);
  ui::SpeedButton** members[CalcsPerScreen] = {&HOT_kConstSpdBtn, &HOT_TConstSpdBtn, &HOT_TsufSpdBtn,
                                               &HOT_TlnSpdBtn,    &HOT_TtimeSpdBtn,  &HOT_ElosSpdBtn,
                                               &HOT_ElosCstSpdBtn, &HOT_OvallCstSpdBtn};
  // CalcSpdBtns is indexed by button position, so names and members must keep one order.
  for (int i = 0; i < CalcsPerScreen; ++i) *members[i] = CalcSpdBtns[i];
}

void THotLocalDlg::HOTlocalEditChange(ui::Control* Sender) {
  (void)Sender;
  RefreshHotScreen();
}

void THotLocalDlg::HOT_CalcSpdBtnClick(ui::Control* Sender) {
  (void)Sender;
  HideHotSubPanels();
  RefreshHotScreen();
}
