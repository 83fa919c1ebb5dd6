// The settings file's keys, one row each, and the reading and writing of one section.
#include "mainwin/settings_keys.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "base/state_registry.h"
#include "foundation/vorn_var.h"
#include "mainwin/number_fields.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_inputs.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/textfile.h"

namespace {

using K = TSettingKind;

TSettingKey Byte(const char* sec, const char* key, int def, int lo, int hi, std::uint8_t* v) {
  TSettingKey k{sec, key, K::Variable};
  k.Default = def, k.Min = lo, k.Max = hi, k.Byte = v;
  return k;
}
TSettingKey Word(const char* sec, const char* key, int def, int lo, int hi, std::uint16_t* v) {
  TSettingKey k{sec, key, K::Variable};
  k.Default = def, k.Min = lo, k.Max = hi, k.Word = v;
  return k;
}
TSettingKey Text(const char* sec, const char* key, const char* form, const char* control, const char* def) {
  TSettingKey k{sec, key, K::Text, form, control};
  k.DefaultText = def;
  return k;
}
TSettingKey Index(const char* sec, const char* key, const char* form, const char* control, int def) {
  TSettingKey k{sec, key, K::ItemIndex, form, control};
  k.Default = def;
  return k;
}
// A typed value keeps the list's own key readable by older files and programs: the index
// is -1 then, and the text stands beside it.
TSettingKey EditableK(const char* sec, const char* key, const char* form, const char* control) {
  TSettingKey k = Index(sec, key, form, control, 0);
  k.TypedKey = std::string(key) + "_Typed";
  return k;
}
TSettingKey Position(const char* sec, const char* key, const char* form, const char* control, int def) {
  TSettingKey k{sec, key, K::Position, form, control};
  k.Default = def;
  return k;
}
TSettingKey Radio(const char* sec, const char* key, const char* form, const char* first, int firstValue,
                  const char* second, int secondValue) {
  TSettingKey k{sec, key, K::RadioPair, form, first, second};
  k.Default = firstValue, k.SecondValue = secondValue;
  return k;
}

constexpr const char* Main = "VORNForm";
constexpr const char* Param = "ParamDlg";
constexpr const char* ChillDlg = "ChillLocalDlg";
constexpr const char* HotDlg = "HotLocalDlg";
constexpr const char* RDlg = "RValueDlg";

// The currency's default is the byte 0xDF, the baht sign of the Thai code page.
const char* const CurrencyDefault = "\xDF";

// The chilled-water and hot-water sections: the companion dialog's three inputs, then the
// eight panels' inputs, keys of both screens side by side; each names the input of a chilled-
// water calculation, and the hot-water section the same input of the calculation on the same
// button.
struct TWaterRow {
  const char *ChillKey, *HotKey;
  TWaterCalc Calc;
  TWaterInput Input;
  // A missing key's value as the file would hold it: a text, the hours, or an item index (the
  // upper list of a range starts on its fifth item).
  const char* Default;
};

using C = TWaterCalc;
using I = TWaterInput;
constexpr TWaterRow WaterRows[] = {
    {"k_Const_PpSzFrom", "k_Const_PpSzFrom", C::ChillkConst, I::PpSzFr, "0"},
    {"k_Const_PpSzTo", "k_Const_PpSzTo", C::ChillkConst, I::PpSzTo, "4"},
    {"k_Const_RHFrom", "k_Const_TsufFrom", C::ChillkConst, I::SlotFr, "0"},
    {"k_Const_RHTo", "k_Const_TsufTo", C::ChillkConst, I::SlotTo, "4"},
    {"k_Const_k", "k_Const_k", C::ChillkConst, I::K, "0"},
    {"RH_Const_PpSzFrom", "T_Const_PpSzFrom", C::ChillRHConst, I::PpSzFr, "0"},
    {"RH_Const_PpSzTo", "T_Const_PpSzTo", C::ChillRHConst, I::PpSzTo, "4"},
    {"RH_Const_kFrom", "T_Const_kFrom", C::ChillRHConst, I::SlotFr, "0"},
    {"RH_Const_kTo", "T_Const_kTo", C::ChillRHConst, I::SlotTo, "4"},
    {"RH_Const_RH", "T_Const_Tsuf", C::ChillRHConst, I::Second, "0"},
    {"Tsurface_PpSz", "Tsurface_PpSz", C::ChillTsuf, I::PpSz, "0"},
    {"Tsurface_RH", "Tsurface_Tsuf", C::ChillTsuf, I::Second, "0"},
    {"Tsurface_k", "Tsurface_k", C::ChillTsuf, I::K, "0"},
    {"Tsurface_Thc", "Tsurface_Thc", C::ChillTsuf, I::Th, "2.0"},
    {"Tlen_PpSz", "Tlen_PpSz", C::ChillTln, I::PpSz, "0"},
    {"Tlen_Length", "Tlen_Length", C::ChillTln, I::Len, "500.0"},
    {"Tlen_k", "Tlen_k", C::ChillTln, I::K, "0"},
    {"Tlen_Thc", "Tlen_Thc", C::ChillTln, I::Th, "2.0"},
    {"Tlen_Flow", "Tlen_Flow", C::ChillTln, I::Flow, "0.5"},
    {"Ttime_PpSz", "Ttime_PpSz", C::ChillTtime, I::PpSz, "0"},
    {"TtimeHr", "TtimeHr", C::ChillTtime, I::Hours, "12"},
    {"Ttime_k", "Ttime_k", C::ChillTtime, I::K, "0"},
    {"Ttime_Thc", "Ttime_Thc", C::ChillTtime, I::Th, "2.0"},
    {"EInsTh_PpSz", "Elos_PpSz", C::ChillEInsTh, I::PpSz, "0"},
    {"EInsTh_k", "Elos_k", C::ChillEInsTh, I::K, "0"},
    {"EInsTh_Thc", "Elos_Thc", C::ChillEInsTh, I::Th, "2.0"},
    {"ECsInsTh_PpSz", "ElosCst_PpSz", C::ChillECsInsTh, I::PpSz, "0"},
    {"ECsInsTh_k", "ElosCst_k", C::ChillECsInsTh, I::K, "0"},
    {"ECsInsTh_Thc", "ElosCst_Thc", C::ChillECsInsTh, I::Th, "2.0"},
    {"OvallCst_PpSz", "OvallCst_PpSz", C::ChillOvallCst, I::PpSz, "0"},
    {"OvallCst_k", "OvallCst_k", C::ChillOvallCst, I::K, "0"},
    {"OvallCst_Thc", "OvallCst_Thc", C::ChillOvallCst, I::Th, "2.0"},
    {"OvallCst_Interest", "OvallCst_Interest", C::ChillOvallCst, I::Intr, "8.0"},
    {"OvallCst_Depre_Yr", "OvallCst_Depre_Yr", C::ChillOvallCst, I::Yr, "3"},
};

// An edit keeps its text, the hours bar its position, an editable conductivity list its item
// index with a typed value beside it, any other list its item index.
TSettingKey WaterKey(const char* Section, const char* Key, const char* Control, const TWaterRow& R) {
  switch (R.Input) {
    case I::Th:
    case I::Len:
    case I::Flow:
    case I::Intr:
    case I::Yr: return Text(Section, Key, Main, Control, R.Default);
    case I::Hours: return Position(Section, Key, Main, Control, std::atoi(R.Default));
    case I::K: return EditableK(Section, Key, Main, Control);
    default: return Index(Section, Key, Main, Control, std::atoi(R.Default));
  }
}

void AddWaterSection(std::vector<TSettingKey>& t, bool chill) {
  const char* s = chill ? "CHILLED-WATER" : "HOT-WATER";
  const char* dlg = chill ? ChillDlg : HotDlg;
  t.push_back(Text(s, "Tdb", dlg, "TdbEdit", "25.0"));
  t.push_back(Text(s, "Top", dlg, "TopEdit", chill ? "10.0" : "75.0"));
  t.push_back(Text(s, "Hair", dlg, "haEdit", "9.0"));
  for (const TWaterRow& r : WaterRows) {
    const TWaterCalc calc = chill ? r.Calc : CalcOf(TWaterSide::Hot, ButtonIndexOf(r.Calc));
    t.push_back(WaterKey(s, chill ? r.ChillKey : r.HotKey, WaterInputName(calc, r.Input).c_str(), r));
  }
}

// The duct and the operating tank keep the same five inputs, each screen under its own
// control names.
struct TAirControls {
  const char *Tdb, *Top, *RH, *ha, *k;
};

void AddAirSection(std::vector<TSettingKey>& t, const char* s, const TAirControls& c) {
  t.push_back(Text(s, "Tdb", Main, c.Tdb, "25.0"));
  t.push_back(Text(s, "Top", Main, c.Top, "10.0"));
  t.push_back(Index(s, "%RH", Main, c.RH, 0));
  t.push_back(Text(s, "Hair", Main, c.ha, "9.0"));
  t.push_back(Index(s, "k", Main, c.k, 0));
}

std::vector<TSettingKey> BuildTable() {
  std::vector<TSettingKey> t;
  t.push_back(Byte("VORN2000", "Units", 1, 1, 3, &UnitSystem));
  t.push_back(Word("VORN2000", "Language", 1, 1, 6, &LanguageNo));

  const char* p = "PARAMETERS";
  t.push_back(Byte(p, "PipeSizes", 2, 1, 2, &PipeType));
  t.push_back(Word(p, "FactorBy", 1, 1, 2, &CoefMethod));
  t.push_back(Word(p, "Shape", 0, 0, 6, &SurfaceShape));
  t.push_back(Text(p, "WINDspd", Param, "WindEdit", "0.0"));
  // 0 names no emittance: a missing key means no jacket.
  t.push_back(Word(p, "Emission", 1, 1, 3, &EmittanceChoice));
  t.push_back(Text(p, "Em-NoJacket", Param, "EmNoJacketEdit", "0.95"));
  t.push_back(Text(p, "Em-Jacket", Param, "EmJacketEdit", "0.05"));
  t.push_back(Text(p, "Em-Customize", Param, "EmCusEdit", "0.85"));
  t.push_back(Text(p, "currency", Param, "EconUnComboBox", CurrencyDefault));
  t.push_back(Text(p, "DayofYear", Param, "EconDpYEdit", "200"));
  t.push_back(Text(p, "HourofDay", Param, "EconHpDEdit", "8"));
  t.push_back(Word(p, "Source", 1, 1, 4, &EnergySource));
  t.push_back(Text(p, "Elec-Cost", Param, "SrcElecCostEdit", "3.0"));
  t.push_back(Text(p, "Gas-Cost", Param, "SrcGasCostEdit", "11.0"));
  t.push_back(Text(p, "Gas-Energy", Param, "SrcGasEdit", "6.0"));
  t.push_back(Text(p, "Oil-Cost", Param, "SrcOilCostEdit", "10.0"));
  t.push_back(Text(p, "Oil-Energy", Param, "SrcOilEdit", "7.0"));
  t.push_back(Text(p, "Other-Cost", Param, "SrcOthCostEdit", "2.0"));
  t.push_back(Text(p, "kWTR", Param, "kWTREdit", "1.50"));

  AddWaterSection(t, true);
  AddWaterSection(t, false);

  AddAirSection(t, "DUCT", {"DuctTdbEdit", "DuctTopEdit", "DuctRHComboBox", "DucthaEdit", "DuctkComboBox"});

  const char* s = "STORAGE";
  t.push_back(Radio(s, "k_CHILL", Main, "ChillRadio", 1, "HotRadio", 0));
  t.push_back(Text(s, "Tdb", Main, "StorTdbEdit", "25.0"));
  t.push_back(Text(s, "Tst", Main, "StorTstEdit", "10.0"));
  t.push_back(Text(s, "Hair", Main, "StorhaEdit", "9.0"));
  t.push_back(Text(s, "Tend", Main, "StorTendEdit", "15.0"));
  t.push_back(Index(s, "k", Main, "StorKComboBox", 0));
  t.push_back(Text(s, "Time-hr", Main, "StorTimeEdit", "12.0"));
  t.push_back(Text(s, "Percent", Main, "StorPercEdit", "80"));
  // The tank's shape and sizes, after the section's first eight keys: a file without them
  // leaves the shape unchosen (the screen opens on the square tank) and the sizes empty.
  t.push_back(Index(s, "Shape", Main, "StorageComboBox", -1));
  t.push_back(Text(s, "Sq-Width", Main, "StorSqWidEdit", ""));
  t.push_back(Text(s, "Sq-Height", Main, "StorSqHghEdit", ""));
  t.push_back(Text(s, "Sq-Length", Main, "StorSqLenEdit", ""));
  t.push_back(Text(s, "Cyl-Diameter", Main, "StorCylDiaEdit", ""));
  t.push_back(Text(s, "Cyl-Length", Main, "StorCylLenEdit", ""));
  t.push_back(Text(s, "Sph-Diameter", Main, "StorSphDiaEdit", ""));

  AddAirSection(t, "OPERATING", {"OprtTdbEdit", "OprtTopEdit", "OprtRHComboBox", "OprtHaEdit", "OprtKComboBox"});

  const char* r = "Rvalue";
  t.push_back(Radio(r, "Select", RDlg, "TmeanRdoBtn", 0, "kRdoBtn", 1));
  t.push_back(Text(r, "Tmean", RDlg, "TmeanEdit", "75.0"));
  t.push_back(Text(r, "k", RDlg, "kEdit", "0.2500"));
  t.push_back(Index(r, "IDFrom", Main, "RValueNomIDFrCbBox", 0));
  t.push_back(Index(r, "IDTo", Main, "RValueNomIDToCbBox", 4));
  t.push_back(Index(r, "ThFrom", Main, "RValueNomThFrCbBox", 0));
  t.push_back(Index(r, "ThTo", Main, "RValueNomThToCbBox", 4));
  t.push_back(Index(r, "RvalueFrom", Main, "RValueRValueFrCbBox", 0));
  t.push_back(Index(r, "RvalueTo", Main, "RValueRValueToCbBox", 4));
  return t;
}

ui::Control* FindSettingControl(const char* form, const char* name) {
  if (!form || !name) return nullptr;
  ui::Form* f = ui::Application::FindForm(form);
  return f ? f->FindControl(name) : nullptr;
}

template <class C>
C* ControlOf(const TSettingKey& k) {
  return dynamic_cast<C*>(FindSettingControl(k.Form, k.Control));
}

// Where the edition's code page has no baht sign, the byte reads as another letter or as no
// character at all: the same currency is then written out.
std::string DefaultText(const TSettingKey& k) {
  if (k.DefaultText != CurrencyDefault) return k.DefaultText;
  const std::string sign = ui::DecodeText(CurrencyDefault, ui::CodePageOfLanguage(LanguageNo));
  return sign == "\u0E3F" ? sign : "THB";
}

void SetVariable(const TSettingKey& k, int v) {
  // An enumeration's neighbour means no more than its default does.
  if (v < k.Min || v > k.Max) v = k.Default;
  if (k.Word) *k.Word = std::uint16_t(v);
  else *k.Byte = std::uint8_t(v);
}

}  // namespace

namespace {
// The keys whose text a control did not take (longer than it holds), by section and key, with
// what the control showed instead: while it still shows that, the key keeps the file's text.
std::map<std::pair<std::string, std::string>, std::string> UntakenTexts;
}  // namespace
VORN_STATE(UntakenTexts)

namespace {

// A key's text into its control, noting one the control does not take.
void LoadText(const ui::IniFile& ini, const char* section, const std::string& key, ui::Control& c,
              const std::string& fallback) {
  const std::string text = UnquotedSettingText(ini.ReadString(section, key, QuotedSettingText(fallback)));
  c.SetCaption(text);
  if (c.Caption() != text) UntakenTexts[{section, key}] = c.Caption();
  else UntakenTexts.erase({section, key});
}

// Whether the control still shows what it showed in place of the key's text it did not take.
bool ShowsUntaken(const char* section, const std::string& key, const ui::Control& c) {
  const auto it = UntakenTexts.find({section, key});
  return it != UntakenTexts.end() && it->second == c.Caption();
}

void LoadKey(const ui::IniFile& ini, const TSettingKey& k) {
  switch (k.Kind) {
    case K::Variable:
      SetVariable(k, ini.ReadInteger(k.Section, k.Key, k.Default));
      break;
    case K::Text:
      if (auto* c = FindSettingControl(k.Form, k.Control)) {
        LoadText(ini, k.Section, k.Key, *c, DefaultText(k));
        if (const TNumberField* field = NumberFieldOf(k.Form, k.Control)) TakeLoadedValue(*field);
      }
      break;
    case K::ItemIndex:
      if (auto* box = ControlOf<ui::ComboBox>(k)) {
        const int v = ini.ReadInteger(k.Section, k.Key, k.Default);
        box->SetItemIndex(v >= 0 && v < box->ItemCount() ? v : -1);
        if (!k.TypedKey.empty() && box->ItemIndex() < 0) LoadText(ini, k.Section, k.TypedKey, *box, "");
      }
      break;
    case K::Position:
      if (auto* bar = ControlOf<ui::TrackBar>(k)) {
        const int v = ini.ReadInteger(k.Section, k.Key, k.Default);
        bar->SetPosition(v < bar->Min() ? bar->Min() : v > bar->Max() ? bar->Max() : v);
      }
      break;
    case K::RadioPair: {
      auto* first = ControlOf<ui::RadioButton>(k);
      auto* second = dynamic_cast<ui::RadioButton*>(FindSettingControl(k.Form, k.Second));
      if (!first || !second) break;
      if (ini.ReadInteger(k.Section, k.Key, k.Default) == k.Default) first->SetChecked(true);
      else second->SetChecked(true);
      break;
    }
  }
}

// A text into its key when the file's code page can hold it; otherwise the key keeps what it
// has and the text is noted.
bool SaveText(ui::IniFile& ini, const char* section, const std::string& key, const std::string& text,
              std::vector<std::string>* unheld) {
  const std::string stored = QuotedSettingText(text);
  if (ini.Holds(section, key, stored)) return ini.WriteString(section, key, stored);
  if (unheld) unheld->push_back(text);
  return true;
}

// A number its field refuses is never stored: its key keeps what the file has. An empty text
// is no number to refuse, and is stored.
bool RefusedNumber(const ui::Control& c) { return !c.Caption().empty() && ui::FieldRefusal(c); }

bool SaveIndex(ui::IniFile& ini, const TSettingKey& k, const ui::ComboBox& box, std::vector<std::string>* unheld) {
  if (!k.TypedKey.empty() && box.ItemIndex() < 0 && RefusedNumber(box)) return true;
  if (!k.TypedKey.empty() && box.ItemIndex() < 0 && ShowsUntaken(k.Section, k.TypedKey, box)) return true;
  if (!ini.WriteInteger(k.Section, k.Key, box.ItemIndex())) return false;
  if (k.TypedKey.empty()) return true;
  const std::string typed = box.ItemIndex() < 0 ? box.Text() : std::string();
  if (typed.empty()) return ini.DeleteKey(k.Section, k.TypedKey);
  return SaveText(ini, k.Section, k.TypedKey, typed, unheld);
}

// False when the key could not be written; a key whose control does not exist is left alone.
bool SaveKey(ui::IniFile& ini, const TSettingKey& k, std::vector<std::string>* unheld) {
  switch (k.Kind) {
    case K::Variable:
      return ini.WriteInteger(k.Section, k.Key, k.Word ? *k.Word : *k.Byte);
    case K::Text:
      if (auto* c = FindSettingControl(k.Form, k.Control)) {
        if (RefusedNumber(*c)) {
          // A field that the unit button converts keeps its last value taken, in the unit
          // system written with it: the file's text may be of another system, and older than
          // what the user typed since.
          const TNumberField* field = NumberFieldOf(k.Form, k.Control);
          const std::optional<std::string> taken = field ? LastTakenIn(*field, UnitSystem) : std::nullopt;
          return taken ? SaveText(ini, k.Section, k.Key, *taken, unheld) : true;
        }
        if (ShowsUntaken(k.Section, k.Key, *c)) return true;
        return SaveText(ini, k.Section, k.Key, c->Caption(), unheld);
      }
      return true;
    case K::ItemIndex:
      if (auto* box = ControlOf<ui::ComboBox>(k)) return SaveIndex(ini, k, *box, unheld);
      return true;
    case K::Position:
      if (auto* bar = ControlOf<ui::TrackBar>(k)) return ini.WriteInteger(k.Section, k.Key, bar->Position());
      return true;
    case K::RadioPair:
      if (auto* first = ControlOf<ui::RadioButton>(k))
        return ini.WriteInteger(k.Section, k.Key, first->Checked() ? k.Default : k.SecondValue);
      return true;
  }
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsQuote(char c) { return c == '"' || c == '\''; }
bool Enclosed(const std::string& s) { return s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front(); }

}  // namespace

const std::vector<const char*>& SettingSections() {
  static const std::vector<const char*> sections = {"VORN2000", "PARAMETERS", "CHILLED-WATER", "HOT-WATER",
                                                    "DUCT",     "STORAGE",    "OPERATING",     "Rvalue"};
  return sections;
}

const std::vector<TSettingKey>& SettingKeys() {
  static const std::vector<TSettingKey> keys = BuildTable();
  return keys;
}

void LoadSettingSection(const ui::IniFile& Ini, const std::string& Section) {
  for (const TSettingKey& k : SettingKeys())
    if (Section == k.Section) LoadKey(Ini, k);
}

bool SaveSettingSection(ui::IniFile& Ini, const std::string& Section, std::vector<std::string>* Unheld) {
  for (const TSettingKey& k : SettingKeys())
    if (Section == k.Section && !SaveKey(Ini, k, Unheld)) return false;
  return true;
}

void SetDesignTimeSettings(ui::Form& F) {
  for (const TSettingKey& k : SettingKeys()) {
    if (k.Kind != K::Text || F.Name() != k.Form) continue;
    ui::Control* c = F.FindControl(k.Control);
    if (auto* edit = dynamic_cast<ui::Edit*>(c)) {
      // As a form's stored values are: no handler runs while the form is being made.
      const ui::TNotifyEvent handler = std::move(edit->OnChange);
      edit->OnChange = nullptr;
      edit->SetText(DefaultText(k));
      edit->OnChange = handler;
    } else if (c) {
      c->SetCaption(DefaultText(k));
    }
  }
}

void RefuseUnstorableKey(char32_t& Key) {
  if (Key < 0x80 || Key > 0x10FFFF) return;
  std::string utf8;
  if (Key < 0x800) {
    utf8 = {char(0xC0 | (Key >> 6)), char(0x80 | (Key & 0x3F))};
  } else if (Key < 0x10000) {
    utf8 = {char(0xE0 | (Key >> 12)), char(0x80 | ((Key >> 6) & 0x3F)), char(0x80 | (Key & 0x3F))};
  } else {
    utf8 = {char(0xF0 | (Key >> 18)), char(0x80 | ((Key >> 12) & 0x3F)), char(0x80 | ((Key >> 6) & 0x3F)),
            char(0x80 | (Key & 0x3F))};
  }
  if (!ui::HoldsText(utf8, ui::CodePageOfLanguage(LanguageNo))) Key = 0;
}

std::string QuotedSettingText(const std::string& Text) {
  if (Text.empty()) return Text;
  if (IsBlank(Text.front()) || IsBlank(Text.back()) || Enclosed(Text)) return "\"" + Text + "\"";
  return Text;
}

std::string UnquotedSettingText(const std::string& Stored) {
  return Enclosed(Stored) ? Stored.substr(1, Stored.size() - 2) : Stored;
}
