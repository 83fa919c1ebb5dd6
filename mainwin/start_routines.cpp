// Start, menu return and the settings file's first section.
#include "mainwin/start_routines.h"

#include "foundation/engine/state_registry.h"

#include <map>

#include "foundation/engine/unit_convert.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/settings_keys.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/water/water_frame.h"
#include "foundation/page_background.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/inifile.h"
#include "platform/textfile.h"
#include "platform/types.h"

#include <system_error>

namespace {

std::string& ProgramFolderOverride() {
  static std::string folder;
  return folder;
}

constexpr const char* kMainSection = "VORN2000";

// Only a hand-edited file can hold another value; every path built from the language code
// and the unit tables needs one in range.
std::uint16_t LanguageOrDefault(int value) { return IsValidLanguageNo(value) ? std::uint16_t(value) : 1; }

// The file as it is now, for reading all its keys at once.
ui::IniFile SettingsAsTheyAre() {
  return ui::IniFile::Snapshot(ui::ResolvePath(SettingsFileName()), ui::CodePageOfLanguage(LanguageNo));
}

}  // namespace

TSettingsFileState SettingsFileState = TSettingsFileState::NotRead;
VORN_STATE(SettingsFileState)

std::string ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  return ExtractDir(ui::Application::ExeName());
}

void OverrideProgramFolder(const std::string& folder) {
  std::string f = folder;
  if (!f.empty() && f.back() != '/' && f.back() != '\\') f += '/';
  ProgramFolderOverride() = f;
}

std::string SettingsFileName() { return AppDir + "VORN2000.ini"; }

std::uint16_t ReadLanguageNo() {
  ui::IniFile ini(ui::ResolvePath(SettingsFileName()));
  return LanguageOrDefault(ini.ReadInteger(kMainSection, "Language", 1));
}

std::uint16_t MenuButtonFontSize() {
  return std::uint16_t(MenuFontSize + (LanguageNo == 3 ? 2 : 0));
}

namespace {

template <class C>
C* MainControl(const char* name) {
  return VORNForm ? dynamic_cast<C*>(VORNForm->FindControl(name)) : nullptr;
}

template <class C>
C* DialogControl(ui::Form* form, const char* name) {
  return form ? dynamic_cast<C*>(form->FindControl(name)) : nullptr;
}

// Rewrites a typed value of quantity Q in the new unit system. Its change event fires as usual
// when the text changes.
void ConvertEdit(ui::Edit* edit, std::uint8_t Q, std::uint8_t from, std::uint8_t to) {
  if (edit) edit->SetText(ConvertUnitText(edit->Text(), Q, from, to));
}

void SetCaption(ui::Control* c, const std::string& text) {
  if (c) c->SetCaption(text);
}

void FillHelp(ui::Memo* memo) {
  if (memo) FillHaHelp(*memo);
}

// The Init routines of the screen's visible input panel, in button order.
void InitVisibleWaterPanels(TWaterSide S) {
  if (!VORNForm) return;
  ui::Panel* const* panels = S == TWaterSide::Chill ? VORNForm->ChillSubPanels() : VORNForm->HotSubPanels();
  for (int i = 0; i < CalcsPerScreen; ++i)
    if (panels[i]->Visible())
      WaterCalcEntries()[std::size_t(CalcOf(S, i))].Init();
}

void ApplyToWaterDialog(TWaterLocalDlg* dlg, std::uint8_t old, std::uint8_t u) {
  if (!dlg) return;
  dlg->TdbUnitLabel->SetCaption(UnitLabels[u][1]);
  dlg->TopUnitLabel->SetCaption(UnitLabels[u][1]);
  dlg->haUnitLabel->SetCaption(UnitLabels[u][3]);
  ConvertEdit(dlg->haEdit, 3, old, u);
}

// One step of the switch: an error in it (a picture that cannot be loaded) shows the error
// box and the switch goes on with the next step.
template <class Step>
void SwitchStep(Step step) {
  ui::Application::Guard(step);
}

}  // namespace

void LoadSettings() {
  const ui::IniFile ini = SettingsAsTheyAre();
  SettingsFileState =
      ini.ReadStatus() == ui::TReadStatus::Unreadable ? TSettingsFileState::Unreadable : TSettingsFileState::Read;
  LoadSettingSection(ini, "VORN2000");
  if (VORNForm) VORNForm->UnitSpdBtn->SetCaption(UnitSystemNames[UnitSystem]);
  LoadSettingSection(ini, "PARAMETERS");
  // The unit system just read is both the old and the new one: nothing is converted, but the
  // lists below are filled in that system before their item indexes are read.
  ApplyUnitSystem(UnitSystem);
  InitChillPanels();
  LoadSettingSection(ini, "CHILLED-WATER");
  InitHotPanels();
  LoadSettingSection(ini, "HOT-WATER");
  PrepareDuctInputs();
  LoadSettingSection(ini, "DUCT");
  PrepareStorageInputs();
  LoadSettingSection(ini, "STORAGE");
  PrepareOprtInputs();
  LoadSettingSection(ini, "OPERATING");
  FillRValueLists();
  LoadSettingSection(ini, "Rvalue");
}

namespace {

// Every section into the file, with the list-filling calls of the other screens before their
// sections, so that each list's item index is that of its current items.
bool WriteSettings(ui::IniFile& ini, std::vector<std::string>& unheld) {
  const std::map<std::string, void (*)()> before = {{"DUCT", PrepareDuctInputs},
                                                    {"STORAGE", PrepareStorageInputs},
                                                    {"OPERATING", PrepareOprtInputs},
                                                    {"Rvalue", FillRValueLists}};
  for (const char* section : SettingSections()) {
    if (const auto fill = before.find(section); fill != before.end()) fill->second();
    if (!SaveSettingSection(ini, section, &unheld)) return false;
  }
  return true;
}

}  // namespace

TSettingsSave SaveSettings() {
  using O = TSettingsSave::TOutcome;
  TSettingsSave result;
  if (SettingsFileState != TSettingsFileState::Read) {
    result.Outcome = SettingsFileState == TSettingsFileState::NotRead ? O::NotRead : O::Unreadable;
    return result;
  }
  try {
    // Every key into the lines held, then the file written once: a failure on the way
    // leaves the old file whole.
    ui::IniFile ini = ui::IniFile::Buffered(ui::ResolvePath(SettingsFileName()), ui::CodePageOfLanguage(LanguageNo));
    if (ini.ReadStatus() == ui::TReadStatus::Unreadable) {
      result.Outcome = O::Unreadable;
      return result;
    }
    if (WriteSettings(ini, result.UnheldTexts) && ini.UpdateFile()) result.Outcome = O::Saved;
  } catch (const ui::EFileError&) {
    // A list that could not be filled (a picture error on the way): the file stays as it was.
  } catch (const std::system_error&) {
  }
  return result;
}

void ApplyUnitSystem(std::uint8_t U) {
  const std::uint8_t old = U, u = UnitSystemForTables();
  if (VORNForm) VORNForm->UnitSpdBtn->SetCaption(UnitSystemNames[u]);
  if (ParamDlg) ConvertEdit(ParamDlg->WindEdit, 6, old, u);
  // The k-value dialog shows the unit system's scales and tables whether or not it is shown.
  if (kCalcDlg) SwitchStep([] { kCalcDlg->FormActivate(kCalcDlg); });
  SwitchStep([] {
    FillHelp(ChillLocalDlg ? ChillLocalDlg->haHelp : nullptr);
    FillHelp(HotLocalDlg ? HotLocalDlg->haHelp : nullptr);
    FillHelp(MainControl<ui::Memo>("StorhaHelp"));
    FillHelp(MainControl<ui::Memo>("DucthaHelp"));
    FillHelp(MainControl<ui::Memo>("OprtHaHelp"));
  });
  SwitchStep([&] { ApplyToWaterDialog(ChillLocalDlg, old, u); });
  SwitchStep([] { InitVisibleWaterPanels(TWaterSide::Chill); });
  SwitchStep([&] { ApplyToWaterDialog(HotLocalDlg, old, u); });
  SwitchStep([] { InitVisibleWaterPanels(TWaterSide::Hot); });
  SwitchStep([&] {
    ConvertEdit(MainControl<ui::Edit>("DucthaEdit"), 3, old, u);
    if (VORNForm && VORNForm->DuctPanel->Visible()) {
      PrepareDuctInputs();
      CalcDuct();
    }
  });
  SwitchStep([&] {
    ConvertEdit(MainControl<ui::Edit>("StorhaEdit"), 3, old, u);
    if (VORNForm && VORNForm->StoragePanel->Visible()) {
      PrepareStorageInputs();
      CalcStorage();
    }
  });
  SwitchStep([&] {
    ConvertEdit(MainControl<ui::Edit>("OprtHaEdit"), 3, old, u);
    if (VORNForm && VORNForm->OprtPanel->Visible()) {
      PrepareOprtInputs();
      CalcOprt();
    }
  });
  SwitchStep([&] {
    SetCaption(DialogControl<ui::Control>(RValueDlg, "TmeanUnitLbl"), UnitLabels[u][1]);
    SetCaption(DialogControl<ui::Control>(RValueDlg, "kUnitLbl"), UnitLabels[u][2]);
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
