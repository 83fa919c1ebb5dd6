// The PARAMETERS section of the settings file, key by key in file order.
#include "mainwin/settings_params.h"

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/param_dlg.h"

namespace {

constexpr const char* kSection = "PARAMETERS";

// One key: a choice variable with its range, or the text of one of the dialog's controls.
struct TParamKey {
  const char* Key;
  const char* Control;  // the dialog's edit or currency box; nullptr for a variable
  const char* DefaultText;
  int Default, Min, Max;
  std::uint16_t* Word;
  std::uint8_t* Byte;
};

TParamKey Byte(const char* key, int def, int lo, int hi, std::uint8_t* v) {
  return {key, nullptr, nullptr, def, lo, hi, nullptr, v};
}
TParamKey Word(const char* key, int def, int lo, int hi, std::uint16_t* v) {
  return {key, nullptr, nullptr, def, lo, hi, v, nullptr};
}
TParamKey Text(const char* key, const char* control, const char* def) {
  return {key, control, def, 0, 0, 0, nullptr, nullptr};
}

// The currency key's default is the byte 0xDF (the baht sign of the Thai code page),
// read in the code page of the edition as every other byte of the file is.
const char* const kDefaultCurrencyByte = "\xDF";

const std::vector<TParamKey>& ParamKeys() {
  static const std::vector<TParamKey> keys = {
      Byte("PipeSizes", 2, 1, 2, &PipeType),
      Word("FactorBy", 1, 1, 2, &CoefMethod),
      Word("Shape", 0, 0, 6, &SurfaceShape),
      Text("WINDspd", "WindEdit", "0.0"),
      // 0 names no emittance edit: a missing key means no jacket.
      Word("Emission", 1, 1, 3, &EmittanceChoice),
      Text("Em-NoJacket", "EmNoJacketEdit", "0.95"),
      Text("Em-Jacket", "EmJacketEdit", "0.05"),
      Text("Em-Customize", "EmCusEdit", "0.85"),
      Text("currency", "EconUnComboBox", kDefaultCurrencyByte),
      Text("DayofYear", "EconDpYEdit", "200"),
      Text("HourofDay", "EconHpDEdit", "8"),
      Word("Source", 1, 1, 4, &EnergySource),
      Text("Elec-Cost", "SrcElecCostEdit", "3.0"),
      Text("Gas-Cost", "SrcGasCostEdit", "11.0"),
      Text("Gas-Energy", "SrcGasEdit", "6.0"),
      Text("Oil-Cost", "SrcOilCostEdit", "10.0"),
      Text("Oil-Energy", "SrcOilEdit", "7.0"),
      Text("Other-Cost", "SrcOthCostEdit", "2.0"),
      Text("kWTR", "kWTREdit", "1.50"),
  };
  return keys;
}

std::string DefaultText(const TParamKey& k) {
  if (k.DefaultText == kDefaultCurrencyByte)
    return ui::DecodeText(kDefaultCurrencyByte, ui::CodePageOfLanguage(LanguageNo));
  return k.DefaultText;
}

ui::Control* DialogControl(const TParamKey& k) { return ParamDlg ? ParamDlg->FindControl(k.Control) : nullptr; }

int VariableValue(const TParamKey& k) { return k.Word ? *k.Word : *k.Byte; }

void SetVariable(const TParamKey& k, int v) {
  if (v < k.Min || v > k.Max) v = k.Default;
  if (k.Word) *k.Word = std::uint16_t(v);
  else *k.Byte = std::uint8_t(v);
}

}  // namespace

void LoadParamSettings(const ui::IniFile& ini) {
  for (const TParamKey& k : ParamKeys()) {
    if (!k.Control) {
      SetVariable(k, ini.ReadInteger(kSection, k.Key, k.Default));
    } else if (ui::Control* c = DialogControl(k)) {
      c->SetCaption(ini.ReadString(kSection, k.Key, DefaultText(k)));
    }
  }
}

bool SaveParamSettings(ui::IniFile& ini) {
  for (const TParamKey& k : ParamKeys()) {
    bool ok = true;
    if (!k.Control) {
      // The method is always stored as typed input: every start begins with the typed ha.
      const int v = k.Word == &CoefMethod ? 1 : VariableValue(k);
      ok = ini.WriteInteger(kSection, k.Key, v);
    } else if (ui::Control* c = DialogControl(k)) {
      ok = ini.WriteString(kSection, k.Key, c->Caption());
    }
    if (!ok) return false;
  }
  return true;
}
