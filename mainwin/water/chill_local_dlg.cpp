/*
 * Builds the chilled-water companion dialog and answers its events by redrawing the chilled-water
 * screen. A changed input only refreshes, while a click on a calculation button hides the input
 * panels before refreshing.
 */
#include "mainwin/water/chill_local_dlg.h"

#include "mainwin/main_menu.h"
#include "mainwin/water/water_frame.h"

TChillLocalDlg::TChillLocalDlg() : TWaterLocalDlg("ChillLocalDlg", TWaterSide::Chill) {
  static const char* const names[CalcsPerScreen] = {
      "CH_kConstSpdBtn", "CH_RHConstSpdBtn", "CH_TsurfSpdBtn",    "CH_TlenSpdBtn",
      "CH_TtimeSpdBtn",  "CH_EInsThSpdBtn",  "CH_ECsInsThSpdBtn", "CH_OvallCstSpdBtn"};
  CreateCalcButtons(names);
  ui::SpeedButton** members[CalcsPerScreen] = {&CH_kConstSpdBtn, &CH_RHConstSpdBtn, &CH_TsurfSpdBtn,
                                               &CH_TlenSpdBtn,   &CH_TtimeSpdBtn,   &CH_EInsThSpdBtn,
                                               &CH_ECsInsThSpdBtn, &CH_OvallCstSpdBtn};
  // CalcSpdBtns is indexed by button position, so names and members must keep one order.
  for (int i = 0; i < CalcsPerScreen; ++i) *members[i] = CalcSpdBtns[i];
}

void TChillLocalDlg::CHLocalEditChange(ui::Control* Sender) {
  (void)Sender;
  RefreshChillScreen();
}

void TChillLocalDlg::CH_CalcSpdBtnClick(ui::Control* Sender) {
  (void)Sender;
  HideChillSubPanels();
  RefreshChillScreen();
}
