// The unit-system switch: the unit button and the routine that brings every form to the
// current unit system.
#include "mainwin/unit_switch.h"

#include <stdexcept>

#include "foundation/engine/unit_convert.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/number_fields.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_frame.h"
#include "platform/application.h"

namespace {

// Rewrites a typed value in the new unit system, when its field takes it in the system it was
// typed in (from, or an earlier one where a refused text was kept through a switch). A refused
// text stays as typed, and its field goes on judging it there. Its change event fires as
// usual when the text changes.
void ConvertEdit(ui::Edit* edit, std::uint8_t from, std::uint8_t to) {
  if (!edit) return;
  const ui::Form* form = edit->OwnerForm();
  const TNumberField* field = form ? NumberFieldOf(form->Name(), edit->Name()) : nullptr;
  if (!field || ConvertedQuantity(field->Kind) == 0)
    throw std::logic_error(edit->Name() + " is no number field that the unit button converts");
  const std::string text = edit->Text();
  const TUnitSystem typedIn = TypedInSystem(*field, text, from);
  KeepTypedIn(*field, text, typedIn);
  if (ui::FieldRefusal(*edit)) return;
  ForgetTypedIn(*field);
  edit->SetText(ConvertUnitText(text, ConvertedQuantity(field->Kind), typedIn, to));
  // A text that the conversion leaves as it was is now one of the new system, and the
  // converted value the field's own.
  ui::FieldRefusal(*edit);
  TakeShownValue(*field);
}

void FillHelp(ui::Memo* memo) {
  if (memo) FillHaHelp(*memo);
}

// The Init routines of the screen's visible input panel, in button order. A shown screen is
// left to the refresh that follows every switch, which fills all of its panels anyway.
void InitVisibleWaterPanels(TWaterSide S) {
  if (!VORNForm) return;
  if (ui::Panel* screen = S == TWaterSide::Chill ? VORNForm->ChillPanel : VORNForm->HotPanel; screen->Visible()) return;
  ui::Panel* const* panels = S == TWaterSide::Chill ? VORNForm->ChillSubPanels() : VORNForm->HotSubPanels();
  for (int i = 0; i < CalcsPerScreen; ++i)
    if (panels[i]->Visible())
      InitWaterPanel(CalcOf(S, i));
}

void ApplyToWaterDialog(TWaterLocalDlg* dlg, std::uint8_t old, std::uint8_t u) {
  if (!dlg) return;
  dlg->TdbUnitLabel->SetCaption(UnitLabels[u][Qty::Temperature]);
  dlg->TopUnitLabel->SetCaption(UnitLabels[u][Qty::Temperature]);
  dlg->haUnitLabel->SetCaption(UnitLabels[u][Qty::SurfaceCoef]);
  ConvertEdit(dlg->haEdit, old, u);
}

// One step of the switch: an error in it (a picture that cannot be loaded) shows the error
// box and the switch goes on with the next step.
template <class Step>
void SwitchStep(Step step) {
  ui::Application::Guard(step);
}

}  // namespace

void TVORNForm::UnitSpdBtnClick(ui::Control* Sender) {
  (void)Sender;
  const std::uint8_t old = UnitSystem;
  UnitSystem = std::uint8_t(old >= 3 ? 1 : old + 1);
  {
    const TScreenRefreshHold once;
    ApplyUnitSystem(old);
  }
  RefreshChillScreen();
  RefreshHotScreen();
  RefreshRValueScreen();
}

void ApplyUnitSystem(std::uint8_t U) {
  const std::uint8_t old = U, u = UnitSystemForTables();
  // The limits of the number fields are those of the new system.
  ui::RecheckNumberFields();
  if (VORNForm) VORNForm->UnitSpdBtn->SetCaption(UnitSystemNames[u]);
  if (ParamDlg) ConvertEdit(ParamDlg->WindEdit, old, u);
  // The k-value dialog shows the unit system's scales and tables whether or not it is shown.
  if (kCalcDlg) SwitchStep([] { kCalcDlg->FormActivate(kCalcDlg); });
  SwitchStep([] {
    FillHelp(ChillLocalDlg ? ChillLocalDlg->haHelp : nullptr);
    FillHelp(HotLocalDlg ? HotLocalDlg->haHelp : nullptr);
    if (!VORNForm) return;
    FillHelp(VORNForm->StorhaHelp);
    FillHelp(VORNForm->DucthaHelp);
    FillHelp(VORNForm->OprtHaHelp);
  });
  SwitchStep([&] { ApplyToWaterDialog(ChillLocalDlg, old, u); });
  SwitchStep([] { InitVisibleWaterPanels(TWaterSide::Chill); });
  SwitchStep([&] { ApplyToWaterDialog(HotLocalDlg, old, u); });
  SwitchStep([] { InitVisibleWaterPanels(TWaterSide::Hot); });
  // The duct and tank screens: their ha converted, the shown one computed again.
  struct TScreenOfHa {
    ui::Edit* TVORNForm::*HaEdit;
    ui::Panel* TVORNForm::*Panel;
    void (*Prepare)();
    void (*Calc)();
  };
  const TScreenOfHa screens[] = {
      {&TVORNForm::DucthaEdit, &TVORNForm::DuctPanel, PrepareDuctInputs, CalcDuct},
      {&TVORNForm::StorhaEdit, &TVORNForm::StoragePanel, PrepareStorageInputs, CalcStorage},
      {&TVORNForm::OprtHaEdit, &TVORNForm::OprtPanel, PrepareOprtInputs, CalcOprt}};
  for (const TScreenOfHa& s : screens)
    SwitchStep([&] {
      if (!VORNForm) return;
      ConvertEdit(VORNForm->*s.HaEdit, old, u);
      if ((VORNForm->*s.Panel)->Visible()) {
        s.Prepare();
        s.Calc();
      }
    });
  SwitchStep([&] {
    if (RValueDlg) {
      RValueDlg->TmeanUnitLbl->SetCaption(UnitLabels[u][Qty::Temperature]);
      RValueDlg->kUnitLbl->SetCaption(UnitLabels[u][Qty::Conductivity]);
    }
    if (VORNForm && VORNForm->RValuePanel->Visible()) {
      ShowKAtTmean();
      RefreshRValueScreen();
    }
  });
  SwitchStep([] {
    if (VORNForm && VORNForm->APDXPanel->Visible()) {
      SetAppendixUnitLabels();
      CalcAppendixDewPoint();
    }
  });
}
