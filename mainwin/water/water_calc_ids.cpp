/*
 * Finds one water screen's panel, image and companion dialog; the first two are null while there
 * is no main window.
 */
#include "mainwin/water/water_calc_ids.h"

#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"

TWaterScreenForms ScreenForms(TWaterSide S) {
  if (S == TWaterSide::Chill)
    return {VORNForm ? VORNForm->ChillPanel : nullptr, VORNForm ? VORNForm->ChillImage : nullptr, ChillLocalDlg};
  return {VORNForm ? VORNForm->HotPanel : nullptr, VORNForm ? VORNForm->HotImage : nullptr, HotLocalDlg};
}
