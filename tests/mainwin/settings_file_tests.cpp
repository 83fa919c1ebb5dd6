// The settings file: the defaults of a first start, a full round trip of every input, a
// hand-edited file, the order of the keys, saving safely and where nothing can be written.
#include <QLineEdit>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <map>
#include <set>
#include <sstream>

#include "foundation/engine/engine_types.h"
#include "foundation/engine/param_source.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/main_menu.h"
#include "mainwin/named_controls.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/settings_file.h"
#include "settings_support.h"
#include "tests/support/input.h"
#include "tests/support/tools.h"

namespace settings_test {
namespace {

using K = TSettingKind;

ui::Control* KeyControl(const TSettingKey& k) { return ControlOf(k.Form, k.Control); }

// The sections and keys of the settings file in file order, as every file saved so far names
// them: a key the program spells otherwise finds nothing in those files, and the value is lost.
struct TFileSection {
  const char* Name;
  std::vector<const char*> Keys;
};
const TFileSection FileFormat[] = {
    {"VORN2000", {"Units", "Language"}},
    {"PARAMETERS",
     {"PipeSizes", "FactorBy", "Shape", "WINDspd", "Emission", "Em-NoJacket", "Em-Jacket", "Em-Customize",
      "currency", "DayofYear", "HourofDay", "Source", "Elec-Cost", "Gas-Cost", "Gas-Energy", "Oil-Cost",
      "Oil-Energy", "Other-Cost", "kWTR"}},
    {"CHILLED-WATER",
     {"Tdb", "Top", "Hair", "k_Const_PpSzFrom", "k_Const_PpSzTo", "k_Const_RHFrom", "k_Const_RHTo", "k_Const_k",
      "RH_Const_PpSzFrom", "RH_Const_PpSzTo", "RH_Const_kFrom", "RH_Const_kTo", "RH_Const_RH", "Tsurface_PpSz",
      "Tsurface_RH", "Tsurface_k", "Tsurface_Thc", "Tlen_PpSz", "Tlen_Length", "Tlen_k", "Tlen_Thc", "Tlen_Flow",
      "Ttime_PpSz", "TtimeHr", "Ttime_k", "Ttime_Thc", "EInsTh_PpSz", "EInsTh_k", "EInsTh_Thc", "ECsInsTh_PpSz",
      "ECsInsTh_k", "ECsInsTh_Thc", "OvallCst_PpSz", "OvallCst_k", "OvallCst_Thc", "OvallCst_Interest",
      "OvallCst_Depre_Yr"}},
    {"HOT-WATER",
     {"Tdb", "Top", "Hair", "k_Const_PpSzFrom", "k_Const_PpSzTo", "k_Const_TsufFrom", "k_Const_TsufTo",
      "k_Const_k", "T_Const_PpSzFrom", "T_Const_PpSzTo", "T_Const_kFrom", "T_Const_kTo", "T_Const_Tsuf",
      "Tsurface_PpSz", "Tsurface_Tsuf", "Tsurface_k", "Tsurface_Thc", "Tlen_PpSz", "Tlen_Length", "Tlen_k",
      "Tlen_Thc", "Tlen_Flow", "Ttime_PpSz", "TtimeHr", "Ttime_k", "Ttime_Thc", "Elos_PpSz", "Elos_k", "Elos_Thc",
      "ElosCst_PpSz", "ElosCst_k", "ElosCst_Thc", "OvallCst_PpSz", "OvallCst_k", "OvallCst_Thc",
      "OvallCst_Interest", "OvallCst_Depre_Yr"}},
    {"DUCT", {"Tdb", "Top", "%RH", "Hair", "k"}},
    {"STORAGE", {"k_CHILL", "Tdb", "Tst", "Hair", "Tend", "k", "Time-hr", "Percent"}},
    {"OPERATING", {"Tdb", "Top", "%RH", "Hair", "k"}},
    {"Rvalue", {"Select", "Tmean", "k", "IDFrom", "IDTo", "ThFrom", "ThTo", "RvalueFrom", "RvalueTo"}},
};

// Keys this program writes beside those, each in its section: a conductivity typed into a
// list instead of chosen, the storage tank's shape and sizes. A key added to the file goes here, by its full name; the file's own
// keys above stay as every saved file spells them.
const std::set<std::string> AddedKeys = {
    "CHILLED-WATER/k_Const_k_Typed", "CHILLED-WATER/Tsurface_k_Typed", "CHILLED-WATER/Tlen_k_Typed",
    "CHILLED-WATER/Ttime_k_Typed",   "CHILLED-WATER/EInsTh_k_Typed",   "CHILLED-WATER/ECsInsTh_k_Typed",
    "CHILLED-WATER/OvallCst_k_Typed", "HOT-WATER/k_Const_k_Typed",     "HOT-WATER/Tsurface_k_Typed",
    "HOT-WATER/Tlen_k_Typed",        "HOT-WATER/Ttime_k_Typed",        "HOT-WATER/Elos_k_Typed",
    "HOT-WATER/ElosCst_k_Typed",     "HOT-WATER/OvallCst_k_Typed",
    "STORAGE/Shape",                 "STORAGE/Sq-Width",               "STORAGE/Sq-Height",
    "STORAGE/Sq-Length",             "STORAGE/Cyl-Diameter",           "STORAGE/Cyl-Length",
    "STORAGE/Sph-Diameter",
};

// Every key of the table is one of the file's, in the file's order, or an added one; none is
// left out. A key may stand only once.
TEST(SettingKeyTable, TheFilesSectionsAndKeysInFileOrder) {
  std::vector<std::string> filed, added;
  std::set<std::string> seen;
  for (const TSettingKey& k : SettingKeys()) {
    std::vector<std::string> keys = {std::string(k.Section) + "/" + k.Key};
    if (!k.TypedKey.empty()) keys.push_back(std::string(k.Section) + "/" + k.TypedKey);
    for (const std::string& key : keys) {
      EXPECT_TRUE(seen.insert(key).second) << "twice: " << key;
      (AddedKeys.count(key) ? added : filed).push_back(key);
    }
  }
  std::vector<std::string> expected, sections;
  for (const TFileSection& s : FileFormat) {
    sections.push_back(s.Name);
    for (const char* key : s.Keys) expected.push_back(std::string(s.Name) + "/" + key);
  }
  ASSERT_EQ(expected.size(), 122u);
  EXPECT_EQ(filed, expected);
  EXPECT_EQ(std::set<std::string>(added.begin(), added.end()), AddedKeys) << "every added key is written";
  EXPECT_EQ(std::vector<std::string>(SettingSections().begin(), SettingSections().end()), sections);
}

// Every control the table names exists under that name, of the kind its key reads: a name
// the forms spell otherwise would leave its input unsaved without a word.
TEST_F(SettingsRun, EveryNamedControlExists) {
  for (const TSettingKey& k : SettingKeys()) {
    if (k.Kind == K::Variable) continue;
    SCOPED_TRACE(std::string(k.Section) + "/" + k.Key);
    ui::Control* c = KeyControl(k);
    ASSERT_NE(c, nullptr) << "no " << k.Form << "." << k.Control;
    switch (k.Kind) {
      case K::Text: ASSERT_TRUE(dynamic_cast<ui::Edit*>(c) || dynamic_cast<ui::ComboBox*>(c)); break;
      case K::ItemIndex: ASSERT_NE(dynamic_cast<ui::ComboBox*>(c), nullptr); break;
      case K::Position: ASSERT_NE(dynamic_cast<ui::TrackBar*>(c), nullptr); break;
      case K::RadioPair:
        ASSERT_NE(dynamic_cast<ui::RadioButton*>(c), nullptr);
        ASSERT_NE(dynamic_cast<ui::RadioButton*>(ControlOf(k.Form, k.Second)), nullptr)
            << "no " << k.Form << "." << k.Second;
        break;
      case K::Variable: break;
    }
  }
}

// A name of a table that no form has is listed by the check the start runs, the form alone
// where the form itself is missing; the tables as shipped name none.
TEST_F(SettingsRun, TheStartListsEveryNameNoFormHas) {
  EXPECT_EQ(MissingControls({{"VORNForm", "DucthaEdit"}, {"VORNForm", "DucthaEdt"}, {"ParamDlg", ""},
                             {"ParamDialog", ""}, {"ParamDlg", "WindEdit"}, {"VORNForm", "DucthaEdt"}}),
            (std::vector<std::string>{"VORNForm.DucthaEdt", "ParamDialog"}));
  EXPECT_EQ(MissingControls(NamedControls()), std::vector<std::string>{});
  EXPECT_GT(NamedControls().size(), 400u);
  ReportMissingControls();
  EXPECT_TRUE(errors_.empty());
}

// No settings file: every input gets its default, so the first press of a calculation
// button draws a graph.
TEST_F(SettingsRun, FirstStartGivesEveryDefaultAndAGraph) {
  UnitSystem = 3;
  PipeType = 1;
  CoefMethod = 2;
  Start();
  EXPECT_EQ(UnitSystem, 1);
  EXPECT_EQ(LanguageNo, 1);
  EXPECT_EQ(PipeType, 2);
  EXPECT_EQ(CoefMethod, 1);
  EXPECT_EQ(SurfaceShape, 0);
  EXPECT_EQ(EnergySource, 1);
  EXPECT_EQ(VORNForm->UnitSpdBtn->Caption(), UnitSystemNames[1]);
  for (const TSettingKey& k : SettingKeys()) {
    ui::Control* c = k.Kind == K::Variable ? nullptr : KeyControl(k);
    if (!c) continue;
    SCOPED_TRACE(std::string(k.Section) + "/" + k.Key);
    const bool currency = std::string(k.Key) == "currency";
    switch (k.Kind) {
      case K::Text:
        EXPECT_EQ(c->Caption(), currency ? "THB" : k.DefaultText) << "the English code page has no baht sign";
        break;
      case K::ItemIndex: EXPECT_EQ(dynamic_cast<ui::ComboBox*>(c)->ItemIndex(), k.Default); break;
      case K::Position: EXPECT_EQ(dynamic_cast<ui::TrackBar*>(c)->Position(), 12); break;
      case K::RadioPair: EXPECT_TRUE(dynamic_cast<ui::RadioButton*>(c)->Checked()); break;
      case K::Variable: break;
    }
  }
  EXPECT_EQ(ChillLocalDlg->TopEdit->Text(), "10.0");
  EXPECT_EQ(HotLocalDlg->TopEdit->Text(), "75.0");

  struct {
    TWaterLocalDlg* dlg;
    void (*open)();
  } const screens[] = {{ChillLocalDlg, OpenChillScreen}, {HotLocalDlg, OpenHotScreen}};
  for (const auto& s : screens) {
    s.open();
    for (int i = 0; i < CalcsPerScreen; ++i) {
      ClickOn(*s.dlg->CalcSpdBtns[i]);
      EXPECT_EQ(WorkRecord.Calc, CalcOf(s.dlg->Side(), i)) << s.dlg->CalcSpdBtns[i]->Name();
    }
    ReturnToMainMenu();
  }
}

// A value of each kind that differs from its default: texts that the profile reader would
// trim or unquote among them (numbers with blanks around them in the number fields, which
// keep no text that is no number), a list without a selection, conductivities typed instead
// of chosen, the hours at their top.
struct Stored {
  std::string text;
  int value = 0;
};

std::map<std::string, Stored> SetEveryInput() {
  const char* texts[] = {" 7.5 h ", "\"quoted\"", "'q'", "a=b;c", "", "x\"", "\tTab", "12,5", "\xC3\x9F"};
  const char* numbers[] = {" 0.5 ", "0.5 ", " 0.75", "0.25"};
  std::map<std::string, Stored> set;
  int n = 0, m = 0;
  for (const TSettingKey& k : SettingKeys()) {
    const std::string id = std::string(k.Section) + "/" + k.Key;
    Stored s;
    if (k.Kind == K::Variable) {
      s.value = k.Max > k.Default ? k.Default + 1 : k.Default - 1;
      if (k.Word) *k.Word = std::uint16_t(s.value);
      else *k.Byte = std::uint8_t(s.value);
      set[id] = s;
      continue;
    }
    ui::Control* c = KeyControl(k);
    if (!c) continue;
    if (k.Kind == K::Text) {
      // The wind speed is rewritten in the unit system's form as the file is read.
      s.text = std::string(k.Control) == "WindEdit" ? "12.5"
               : ui::IsNumberField(*c)              ? numbers[m++ % std::size(numbers)]
                                                    : texts[n++ % std::size(texts)];
      c->SetCaption(s.text);
    } else if (k.Kind == K::ItemIndex) {
      auto* box = dynamic_cast<ui::ComboBox*>(c);
      s.value = id == "CHILLED-WATER/Tsurface_k" ? -1 : k.Default == 4 ? 2 : 1;
      EXPECT_LT(s.value, box->ItemCount()) << id;
      box->SetItemIndex(s.value);
      if (!k.TypedKey.empty() && s.value >= 0) {
        s.value = -1;
        s.text = "0.0" + std::to_string(31 + n++);
        box->SetText(s.text);
      }
    } else if (k.Kind == K::Position) {
      s.value = 48;
      dynamic_cast<ui::TrackBar*>(c)->SetPosition(48);
    } else {
      dynamic_cast<ui::RadioButton*>(ControlOf(k.Form, k.Second))->SetChecked(true);
    }
    set[id] = s;
  }
  return set;
}

void ClearEveryInput() {
  for (const TSettingKey& k : SettingKeys()) {
    if (k.Kind == K::Variable) {
      if (k.Word) *k.Word = std::uint16_t(k.Default);
      else *k.Byte = std::uint8_t(k.Default);
      continue;
    }
    ui::Control* c = KeyControl(k);
    if (!c) continue;
    if (k.Kind == K::Text) c->SetCaption("cleared");
    else if (k.Kind == K::ItemIndex) dynamic_cast<ui::ComboBox*>(c)->SetItemIndex(0);
    else if (k.Kind == K::Position) dynamic_cast<ui::TrackBar*>(c)->SetPosition(1);
    else dynamic_cast<ui::RadioButton*>(c)->SetChecked(true);
  }
}

TEST_F(SettingsRun, EveryInputSurvivesARestart) {
  const std::map<std::string, Stored> set = SetEveryInput();
  ASSERT_TRUE(SaveSettings());
  const std::string file = Folder().Read();
  for (const char* line : {"Em-NoJacket=\" 0.5 \"\r\n", "Em-Jacket=\"0.5 \"\r\n", "currency=\" 7.5 h \"\r\n",
                           "FactorBy=2\r\n", "Tsurface_k=-1\r\n", "TtimeHr=48\r\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
  ClearEveryInput();
  LoadSettings();
  int compared = 0;
  for (const TSettingKey& k : SettingKeys()) {
    const std::string id = std::string(k.Section) + "/" + k.Key;
    const auto it = set.find(id);
    if (it == set.end()) continue;
    SCOPED_TRACE(id);
    ++compared;
    if (k.Kind == K::Variable) {
      EXPECT_EQ(k.Word ? int(*k.Word) : int(*k.Byte), it->second.value);
      continue;
    }
    ui::Control* c = KeyControl(k);
    if (k.Kind == K::Text) EXPECT_EQ(c->Caption(), it->second.text);
    else if (k.Kind == K::ItemIndex) {
      EXPECT_EQ(dynamic_cast<ui::ComboBox*>(c)->ItemIndex(), it->second.value);
      EXPECT_EQ(dynamic_cast<ui::ComboBox*>(c)->Text(), it->second.value < 0 ? it->second.text : dynamic_cast<ui::ComboBox*>(c)->Item(it->second.value));
    }
    else if (k.Kind == K::Position) EXPECT_EQ(dynamic_cast<ui::TrackBar*>(c)->Position(), 48);
    else EXPECT_TRUE(dynamic_cast<ui::RadioButton*>(ControlOf(k.Form, k.Second))->Checked());
  }
  EXPECT_GE(compared, 95) << "the main window's water screens, the dialogs and the variables";
}

// The storage tank's shape and sizes come back after a restart, as keys after the section's
// first eight; a file without them leaves the shape unchosen (the screen opens on the square
// tank) and the sizes empty, as before.
TEST_F(SettingsRun, StorageShapeAndSizesSurviveARestart) {
  Start();
  TVORNForm& f = *VORNForm;
  f.StorageComboBox->SetItemIndex(1);
  f.StorCylDiaEdit->SetText("1.2");
  f.StorCylLenEdit->SetText("2.5");
  f.StorSqWidEdit->SetText("2");
  ASSERT_TRUE(SaveSettings());
  const std::string file = Folder().Read();
  const std::size_t storage = file.find("[STORAGE]\r\n");
  ASSERT_NE(storage, std::string::npos);
  const std::string keys[] = {"Percent=80", "Shape=1", "Sq-Width=2", "Sq-Height=", "Sq-Length=",
                              "Cyl-Diameter=1.2", "Cyl-Length=2.5", "Sph-Diameter=", "[OPERATING]"};
  std::size_t at = storage;
  for (const std::string& k : keys) {
    const std::size_t next = file.find("\r\n" + k + "\r\n", at);
    ASSERT_NE(next, std::string::npos) << k << " after the one before in\n" << file;
    at = next + 1;
  }
  f.StorageComboBox->SetItemIndex(0);
  for (ui::Edit* e : {f.StorCylDiaEdit, f.StorCylLenEdit, f.StorSqWidEdit}) e->SetText("");
  LoadSettings();
  EXPECT_EQ(f.StorageComboBox->ItemIndex(), 1);
  EXPECT_EQ(f.StorCylDiaEdit->Text(), "1.2");
  EXPECT_EQ(f.StorCylLenEdit->Text(), "2.5");
  EXPECT_EQ(f.StorSqWidEdit->Text(), "2");
  OpenStorageScreen();
  EXPECT_TRUE(f.StorCylPanel->Visible());
  EXPECT_FALSE(f.StorRefusalLabel->Visible()) << f.StorRefusalLabel->Caption();
  EXPECT_NE(f.StorAnsLabel02->Caption(), "N/A");
  ReturnToMainMenu();

  Folder().Write("[STORAGE]\r\nk_CHILL=1\r\nTdb=25.0\r\nTst=10.0\r\nHair=9.0\r\nTend=15.0\r\nk=0\r\n"
                         "Time-hr=12.0\r\nPercent=80\r\n");
  LoadSettings();
  EXPECT_EQ(f.StorageComboBox->ItemIndex(), -1);
  for (ui::Edit* e : {f.StorSqWidEdit, f.StorSqHghEdit, f.StorSqLenEdit, f.StorCylDiaEdit, f.StorCylLenEdit,
                      f.StorSphDiaEdit})
    EXPECT_EQ(e->Text(), "") << e->Name();
  OpenStorageScreen();
  EXPECT_EQ(f.StorageComboBox->ItemIndex(), 0);
  ReturnToMainMenu();
}

// The Thai edition's code page has the baht sign at the byte the currency defaults to.
TEST_F(SettingsRun, ThaiCurrencyDefaultIsTheBahtSign) {
  Folder().Write("[VORN2000]\r\nLanguage=5\r\n");
  LoadSettings();
  ASSERT_EQ(LanguageNo, 5);
  EXPECT_EQ(ParamDlg->EconUnComboBox->Text(), "\u0E3F");
  ASSERT_TRUE(SaveSettings());
  EXPECT_NE(Folder().Read().find("currency=\xDF\r\n"), std::string::npos);
  LanguageNo = 1;
}

// A file written by hand: values out of range, keys in lower case, a text with blanks and
// quotes, a missing section.
TEST_F(SettingsRun, AHandEditedFileLoadsWithinRange) {
  Folder().Write(
      "[VORN2000]\r\nUnits=7\r\nlanguage=0\r\n"
      "[parameters]\r\nshape=99\r\nPipeSizes=300\r\nEmission=-1\r\nSource=x\r\nFactorBy=2\r\n"
      "currency=  \"EUR \"  \r\n"
      "[CHILLED-WATER]\r\ntdb=\" 31 \"\r\nTOP=7\r\nTtimeHr=100\r\nk_Const_PpSzTo=999\r\n"
      "k_Const_k=-7\r\nRH_Const_RH=1.5\r\nTsurface_Thc=\"2.5\"\r\n"
      "[Chilled-Water]\r\nTdb=40\r\nHair=3\r\n");
  Start();
  EXPECT_EQ(UnitSystem, 1);
  EXPECT_EQ(LanguageNo, 1);
  EXPECT_EQ(SurfaceShape, 0);
  EXPECT_EQ(PipeType, 2);
  EXPECT_EQ(EmittanceChoice, 1);
  EXPECT_EQ(EnergySource, 1);
  EXPECT_EQ(CoefMethod, 2) << "the computed method is kept";
  EXPECT_TRUE(ChillLocalDlg->ASTMC680StaticText->Visible());
  EXPECT_EQ(ParamDlg->EconUnComboBox->Text(), "EUR ");
  EXPECT_EQ(ChillLocalDlg->TdbEdit->Text(), " 31 ");
  EXPECT_EQ(ChillLocalDlg->haEdit->Text(), "9.0") << "a second section of the same name is not read";
  EXPECT_EQ(ChillLocalDlg->TopEdit->Text(), "7");
  EXPECT_EQ(VORNForm->ChillTsufThEdit->Text(), "2.5");
  EXPECT_EQ(VORNForm->ChillTtimehrTrackBar->Position(), 48);
  EXPECT_EQ(VORNForm->ChillkConstPpSzToComboBox->ItemIndex(), -1) << "beyond the items: none chosen";
  EXPECT_EQ(VORNForm->ChillkConstkComboBox->ItemIndex(), -1);
  EXPECT_EQ(VORNForm->ChillRHConstRHComboBox->ItemIndex(), 0) << "not a whole number: the default";
  EXPECT_EQ(HotLocalDlg->TopEdit->Text(), "75.0") << "a missing section gives the defaults";
  EXPECT_EQ(VORNForm->HotTtimehrTrackBar->Position(), 12);

  // Inputs no calculation accepts (a typed coefficient below 0): every calculation of the
  // screen refuses, nothing fails.
  CoefMethod = 1;
  ChillLocalDlg->haEdit->SetText("-1");
  OpenChillScreen();
  for (ui::SpeedButton* b : ChillLocalDlg->CalcSpdBtns) {
    ClickOn(*b);
    EXPECT_EQ(WorkRecord.Calc, TWaterCalc::None) << b->Name();
  }
  ReturnToMainMenu();
  CoefMethod = 2;

  ASSERT_TRUE(SaveSettings());
  const std::string file = Folder().Read();
  for (const char* line : {"Units=1\r\n", "TtimeHr=48\r\n", "shape=0\r\n", "FactorBy=2\r\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
  EXPECT_NE(file.find("currency=  \"EUR \"  \r\n"), std::string::npos) << "an unchanged value keeps its line";
  EXPECT_NE(file.find("tdb=\" 31 \"\r\n"), std::string::npos) << "the key keeps its spelling and place";
}

// One key for two radio buttons: the first checked for its value, the second for any other;
// written back as the two values.
TEST_F(SettingsRun, RadioPairsReadAndWritten) {
  struct Pair {
    const char *section, *key, *form, *first, *second;
    int firstValue, secondValue;
  } const pairs[] = {{"STORAGE", "k_CHILL", "VORNForm", "ChillRadio", "HotRadio", 1, 0},
                     {"Rvalue", "Select", "RValueDlg", "TmeanRdoBtn", "kRdoBtn", 0, 1}};
  for (const Pair& p : pairs) {
    auto* first = dynamic_cast<ui::RadioButton*>(ControlOf(p.form, p.first));
    auto* second = dynamic_cast<ui::RadioButton*>(ControlOf(p.form, p.second));
    ASSERT_TRUE(first && second) << p.form << " has no " << p.first << " and " << p.second;
    for (int stored : {p.firstValue, p.secondValue, 2, 7, -1}) {
      SCOPED_TRACE(std::string(p.key) + "=" + std::to_string(stored));
      Folder().Write("[" + std::string(p.section) + "]\r\n" + p.key + "=" + std::to_string(stored) + "\r\n");
      LoadSettings();
      const bool firstChecked = stored == p.firstValue;
      EXPECT_EQ(first->Checked(), firstChecked);
      EXPECT_EQ(second->Checked(), !firstChecked);
      ASSERT_TRUE(SaveSettings());
      const std::string line = std::string(p.key) + "=" + std::to_string(firstChecked ? p.firstValue : p.secondValue);
      EXPECT_NE(Folder().Read().find(line + "\r\n"), std::string::npos) << line;
    }
  }
}

// A first save writes the keys in table order, and a later save replaces only the values: a
// comment and a foreign section stay as they were.
TEST_F(SettingsRun, KeysInTableOrderAndOtherLinesKept) {
  ASSERT_TRUE(SaveSettings());
  std::vector<std::string> written;
  {
    std::istringstream in(Folder().Read());
    std::string line, section;
    while (std::getline(in, line)) {
      ASSERT_FALSE(line.empty()) << "CR LF line ends";
      line.pop_back();
      if (line.front() == '[') section = line.substr(1, line.size() - 2);
      else written.push_back(section + "/" + line.substr(0, line.find('=')));
    }
  }
  std::vector<std::string> expected;
  for (const TSettingKey& k : SettingKeys())
    if (k.Kind == K::Variable || KeyControl(k)) expected.push_back(std::string(k.Section) + "/" + k.Key);
  EXPECT_EQ(written, expected);

  const std::string kept = "; my notes\r\n[Mine]\r\nA= b \r\n";
  Folder().Write(kept + Folder().Read());
  ChillLocalDlg->TdbEdit->SetText("28");
  ASSERT_TRUE(SaveSettings());
  const std::string after = Folder().Read();
  EXPECT_EQ(after.substr(0, kept.size()), kept);
  EXPECT_NE(after.find("[CHILLED-WATER]\r\nTdb=28\r\n"), std::string::npos);
  for (const auto& e : fs::directory_iterator(Folder().Path()))
    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << "no work file left: " << e.path();
}

// The program run from a folder that cannot be written (a disc): quitting shows nothing and
// ends the program; the parameters dialog's OK says which file it could not write and stays.
TEST_F(SettingsRun, AFolderThatCannotBeWritten) {
  const fs::path blocker = fs::path(Folder().Path()) / "not-a-folder";
  std::ofstream(blocker) << "x";
  AppDir = (blocker / "disc").string() + "/";
  EXPECT_FALSE(SaveSettings());
  ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_.back().find("VORN2000.ini"), std::string::npos) << messages_.back();
  EXPECT_NE(ParamDlg->ModalResult(), ui::TModalResult::OK);
  // The k-value picture is not in that folder either.
  messages_.clear();
  errors_.clear();

  // The minimised window's layout pass looks for the menu pictures there too: only those
  // errors may show.
  VORNForm->ExitLblClick(VORNForm);
  for (const std::string& e : errors_) EXPECT_EQ(e.rfind("The picture ", 0), 0u) << e;
  errors_.clear();
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(fs::exists(blocker.string() + "/disc"));
  AppDir = Folder().Path();
}

// The parameters dialog's Cancel reads nothing again: what was typed on the screens and a
// unit switch since the last save stay, whatever the file holds.
TEST_F(SettingsRun, CancelOfTheParametersKeepsTheScreensInputs) {
  Folder().Write("[VORN2000]\r\nUnits=2\r\n[PARAMETERS]\r\nWINDspd=4.0\r\n[HOT-WATER]\r\nTop=90\r\n");
  Start();
  VORNForm->UnitSpdBtnClick(VORNForm->UnitSpdBtn);
  const TUnitSystem switched = UnitSystem;
  ASSERT_NE(switched, 2);
  HotLocalDlg->TopEdit->SetText("60");
  const std::string wind = ParamDlg->WindEdit->Text();
  ParamDlg->Show();
  ParamDlg->WindEdit->SetText("9");
  ParamDlg->CancelBitBtnClick(ParamDlg->CancelBitBtn);
  ParamDlg->SetVisible(false);
  EXPECT_EQ(UnitSystem, switched);
  EXPECT_EQ(HotLocalDlg->TopEdit->Text(), "60");
  EXPECT_EQ(ParamDlg->WindEdit->Text(), wind) << "the dialog's own input as it was shown";
}

// A file that is there but cannot be read (a folder of that name) reads as none: Start shows
// the defaults and the screens work. It is never written over: the OK says so and the quit
// is silent, even when the file has become readable since.
TEST_F(SettingsRun, AFileThatCannotBeReadGivesTheDefaultsAndIsNeverReplaced) {
  fs::create_directory(Folder().Settings());
  Start();
  EXPECT_EQ(ChillLocalDlg->TdbEdit->Text(), "25.0");
  EXPECT_EQ(VORNForm->ChillkConstPpSzToComboBox->ItemIndex(), 4);
  OpenChillScreen();
  ClickOn(*ChillLocalDlg->CH_kConstSpdBtn);
  EXPECT_TRUE(WaterArraysHold(TWaterCalc::ChillkConst));
  ReturnToMainMenu();

  ParamDlg->SetModalResult(ui::TModalResult::None);
  ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("could not be read"), std::string::npos) << messages_[0];
  EXPECT_NE(messages_[0].find("VORN2000.ini"), std::string::npos) << messages_[0];
  EXPECT_NE(ParamDlg->ModalResult(), ui::TModalResult::OK);
  messages_.clear();
  EXPECT_TRUE(fs::is_directory(Folder().Settings()));

  fs::remove_all(Folder().Settings());
  const std::string meanwhile = "[VORN2000]\r\nUnits=3\r\n";
  Folder().Write(meanwhile);
  VORNForm->ExitLblClick(VORNForm);
  EXPECT_EQ(Folder().Read(), meanwhile) << "what the program did not read, it does not write over";
}

// A value longer than its field takes (32,767 characters) is refused as typing it is: the
// field keeps its default, and the key keeps the file's text, neither cut nor replaced by the
// default, until the user types another value (a typed conductivity's key as well).
TEST_F(SettingsRun, AValueLongerThanItsFieldIsRefusedAndKept) {
  const std::string tdb = "Tdb=" + std::string(40000, '1'), typedK = "Tsurface_k_Typed=" + std::string(40000, '2');
  Folder().Write("[CHILLED-WATER]\r\n" + tdb + "\r\nTsurface_k=-1\r\n" + typedK + "\r\n");
  Start();
  EXPECT_EQ(ChillLocalDlg->TdbEdit->Text(), "25.0");
  ASSERT_TRUE(SaveSettings());
  std::string saved = Folder().Read();
  EXPECT_NE(saved.find("\r\n" + tdb + "\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\n" + typedK + "\r\n"), std::string::npos);
  const std::size_t chilled = saved.find("[CHILLED-WATER]\r\n");
  ASSERT_NE(chilled, std::string::npos);
  EXPECT_EQ(saved.substr(chilled, saved.find("\r\n[", chilled) - chilled).find("\r\nTdb=25.0\r\n"), std::string::npos);

  ChillLocalDlg->TdbEdit->SetText("26");
  ASSERT_TRUE(SaveSettings());
  saved = Folder().Read();
  EXPECT_NE(saved.find("\r\nTdb=26\r\n"), std::string::npos);
  EXPECT_EQ(saved.find(std::string(100, '1')), std::string::npos);
  EXPECT_NE(saved.find("\r\n" + typedK + "\r\n"), std::string::npos);
}

// A number its field refuses is never written: its key keeps what the file had, and no
// calculation reads it (as 0 or otherwise) meanwhile.
TEST_F(SettingsRun, ARefusedNumberKeepsWhatTheFileHad) {
  Folder().Write("[PARAMETERS]\r\nElec-Cost=4.5\r\n[DUCT]\r\nTdb=30\r\n");
  Start();
  ASSERT_EQ(ParamDlg->SrcElecCostEdit->Text(), "4.5");
  ParamDlg->SrcElecCostEdit->SetText("3,5");     // a decimal comma in the English edition
  VORNForm->DuctTdbEdit->SetText("2000");        // beyond any room temperature
  ASSERT_TRUE(ui::FieldRefusal(*ParamDlg->SrcElecCostEdit));
  ASSERT_TRUE(ui::FieldRefusal(*VORNForm->DuctTdbEdit));
  EXPECT_EQ(ParamValue(&TParamSource::SrcElecCostEdit), InvalidResult);
  ASSERT_TRUE(SaveSettings());
  const std::string saved = Folder().Read();
  EXPECT_NE(saved.find("\r\nElec-Cost=4.5\r\n"), std::string::npos) << saved;
  const std::size_t duct = saved.find("[DUCT]\r\n");
  ASSERT_NE(duct, std::string::npos);
  EXPECT_EQ(saved.find("\r\nTdb=", duct), saved.find("\r\nTdb=30\r\n", duct)) << saved;
  EXPECT_EQ(saved.find("3,5"), std::string::npos);
  EXPECT_EQ(saved.find("=2000"), std::string::npos);
}

// A file without write permission stays as it is, for the administrator too: silent at the
// quit, reported by the OK, as a folder that cannot be written is.
TEST_F(SettingsRun, AReadOnlyFileIsNotReplaced) {
  const std::string file = "[VORN2000]\r\nUnits=2\r\n";
  Folder().Write(file);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(Folder().Settings(), readOnly);
  Start();
  ChillLocalDlg->TdbEdit->SetText("31");
  ParamDlg->SetModalResult(ui::TModalResult::None);
  ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("VORN2000.ini"), std::string::npos) << messages_[0];
  EXPECT_NE(ParamDlg->ModalResult(), ui::TModalResult::OK);
  messages_.clear();
  VORNForm->ExitLblClick(VORNForm);
  EXPECT_EQ(Folder().Read(), file);
  EXPECT_EQ(fs::status(Folder().Settings()).permissions(), readOnly);
}

// What the user made of the file stays: a link to a file elsewhere is written through, and
// the file keeps its permissions.
TEST_F(SettingsRun, ASavedFileKeepsItsLinkAndPermissions) {
  const fs::path real = Folder().Dir() / "mine" / "settings.ini";
  fs::create_directories(real.parent_path());
  std::ofstream(real, std::ios::binary) << "[VORN2000]\r\nUnits=2\r\n";
  const fs::perms mine = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(real, mine);
  fs::create_symlink("mine/settings.ini", Folder().Settings());
  LoadSettings();
  ChillLocalDlg->TdbEdit->SetText("31");
  ASSERT_TRUE(SaveSettings());
  EXPECT_TRUE(fs::is_symlink(Folder().Settings()));
  std::ifstream in(real, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(written.find("[CHILLED-WATER]\r\nTdb=31\r\n"), std::string::npos) << written;
  EXPECT_EQ(fs::status(real).permissions(), mine);
}

// One save writes the file once: one work file written and renamed over it, not one write
// of the whole file for each key.
TEST_F(SettingsRun, OneSaveWritesTheFileOnce) {
  ASSERT_TRUE(SaveSettings());
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, Folder().Dir().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO), 0);
  ChillLocalDlg->TdbEdit->SetText("31");
  ParamDlg->kWTREdit->SetText("1.2");
  ASSERT_TRUE(SaveSettings());
  int written = 0;
  std::vector<std::string> movedTo;
  alignas(inotify_event) char buffer[65536];
  for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
    for (char* p = buffer; p < buffer + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      if (e->mask & IN_CLOSE_WRITE) ++written;
      if (e->mask & IN_MOVED_TO) movedTo.push_back(e->len ? e->name : "");
      p += sizeof(inotify_event) + e->len;
    }
  close(watch);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(movedTo, std::vector<std::string>{"VORN2000.ini"});
}

// A file saved by an editor that marks UTF-8: the mark is not part of the first section's
// name, so its keys are read, and a save keeps the mark and adds no second section.
TEST_F(SettingsRun, AByteOrderMarkBeforeTheFirstSection) {
  Folder().Write("\xEF\xBB\xBF[VORN2000]\r\nUnits=3\r\nLanguage=1\r\n");
  LoadSettings();
  EXPECT_EQ(UnitSystem, 3);
  ASSERT_TRUE(SaveSettings());
  const std::string file = Folder().Read();
  const std::string start = "\xEF\xBB\xBF[VORN2000]\r\nUnits=3\r\n";
  EXPECT_EQ(file.substr(0, start.size()), start);
  EXPECT_EQ(file.find("[VORN2000]", 4), std::string::npos) << file;
}

// A value read and written back unchanged keeps its bytes, also bytes without a character in
// the code page. A text the edition's code page cannot hold is refused as it is typed; one
// that gets there otherwise (pasted) is reported by the OK, and the file keeps the earlier
// value, at the OK and at the quit alike.
TEST_F(SettingsRun, UnchangedBytesStayAndUnheldTextIsNeverSavedChanged) {
  const std::string odd = "[PARAMETERS]\r\ncurrency=\x5C\r\nDayofYear=2\x81" "0\x8D\r\n";
  Folder().Write("[VORN2000]\r\nLanguage=4\r\n" + odd);
  LoadSettings();
  ASSERT_EQ(LanguageNo, 4);
  ASSERT_TRUE(SaveSettings());
  EXPECT_NE(Folder().Read().find(odd), std::string::npos) << Folder().Read();

  // The yen sign and the pound sign have no bytes of their own in the Japanese code page.
  ui::ComboBox& currency = *ParamDlg->EconUnComboBox;
  Type(currency, "\xC2\xA5" "A\xC2\xA3");
  EXPECT_EQ(currency.Text(), "A");
  ParamDlg->SetModalResult(ui::TModalResult::None);
  // A paste is filtered as typing is; a text put there otherwise is named at OK.
  testsupport::Paste(currency, "A\xC2\xA3");
  EXPECT_EQ(currency.Text(), "A");
  currency.SetText("A\xC2\xA3");
  ASSERT_EQ(currency.Text(), "A\xC2\xA3");
  // The days the file gave are no number: the OK names that field first and saves nothing.
  ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], ui::FieldRefusal(*ParamDlg->EconDpYEdit).Line);
  EXPECT_NE(Folder().Read().find(odd), std::string::npos);
  messages_.clear();
  ParamDlg->EconDpYEdit->SetText("200");
  ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("\"A\xC2\xA3\""), std::string::npos) << messages_[0];
  EXPECT_NE(ParamDlg->ModalResult(), ui::TModalResult::OK);
  messages_.clear();
  EXPECT_NE(Folder().Read().find("currency=\x5C\r\n"), std::string::npos);
  VORNForm->ExitLblClick(VORNForm);
  errors_.clear();  // the minimised window's layout pass
  EXPECT_NE(Folder().Read().find("currency=\x5C\r\n"), std::string::npos);
  LanguageNo = 1;
}

// A paste into Tdb is taken as typing is: a line break never reaches the file, where it would
// open a section of its own that every chilled-water key after it fell into, nor a letter the
// screen would print. Quitting also clears the work file a save killed before its rename left.
TEST_F(SettingsRun, APasteCannotSplitTheFileAndASaveClearsLeftWorkFiles) {
  Start();
  ui::Edit& tdb = *ChillLocalDlg->TdbEdit;
  testsupport::Paste(tdb, "12abc");
  EXPECT_EQ(tdb.Text(), "12");
  testsupport::Paste(tdb, "12\n[x]");
  EXPECT_EQ(tdb.Text(), "12");
  const fs::path left = Folder().Settings().string() + "." + std::to_string(testsupport::EndedProcess()) + "-0.tmp~";
  std::ofstream(left) << std::string(1 << 20, 'x');
  VORNForm->ExitLblClick(VORNForm);
  errors_.clear();  // the minimised window's layout pass
  const std::string saved = Folder().Read();
  EXPECT_NE(saved.find("[CHILLED-WATER]\r\nTdb=12\r\n"), std::string::npos) << saved;
  EXPECT_EQ(saved.find("[x]"), std::string::npos) << saved;
  EXPECT_FALSE(fs::exists(left)) << "the work file of the killed save is gone";
}

// The German edition writes a decimal comma: typed or pasted into any number field it enters
// the point that the field shows and the file keeps. The other editions keep the comma, which
// the reading then takes as grouping thousands or refuses, but never drops.
TEST_F(SettingsRun, ACommaInANumberFieldIsTheGermanDecimalPoint) {
  Start();
  ui::Control* fields[] = {HotLocalDlg->TopEdit, ParamDlg->SrcElecCostEdit, VORNForm->APDXApRHUntEdit,
                           kCalcDlg->TmeanEdit, VORNForm->ChillTsufkComboBox};
  ASSERT_NE(VORNForm->ChillTsufkComboBox->Style(), ui::ComboBox::TStyle::DropDownList);
  for (int language : {2, 1}) {
    LanguageNo = std::uint16_t(language);
    const std::string typed = language == 2 ? "80.5" : "80,5";
    for (ui::Control* field : fields) {
      SCOPED_TRACE(field->Name() + " in edition " + std::to_string(language));
      Type(*field, "80,5");
      EXPECT_EQ(field->Caption(), typed);
      testsupport::Paste(*field, "1,250");
      EXPECT_EQ(field->Caption(), language == 2 ? "1.250" : "1,250");
    }
  }
  LanguageNo = 2;
  Type(*HotLocalDlg->TopEdit, "80,5");
  ASSERT_TRUE(SaveSettings());
  EXPECT_NE(Folder().Read().find("\r\nTop=80.5\r\n"), std::string::npos) << Folder().Read();
  LanguageNo = 1;
}

// A text that is not wholly one number is refused like any other, in each edition: the German
// comma key enters a point, so its "1,250,5" is "1.250.5", which is no 1.25. Grouped thousands
// typed in the English edition still read as one number; a settings file's text is read the same.
TEST_F(SettingsRun, ATextWithSomethingAfterItsNumberIsNoNumber) {
  Start();
  ui::Control& tmean = *kCalcDlg->TmeanEdit;
  ui::Control& k = *kCalcDlg->kValLabel;
  const struct {
    int language;
    const char *typed, *shown;
    bool refused;
  } cases[] = {
      {2, "1,250,5", "1.250.5", true}, {2, "7,5,", "7.5.", true}, {2, "7,5", "7.5", false},
      {1, "1.250.5", "1.250.5", true}, {1, "7.5.", "7.5.", true}, {1, "1,250.5", "1,250.5", false},
      {1, "1,200", "1,200", false},
  };
  // A refused text shows why in place of the k.
  const std::string refused = "the mean temperature is not a number";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in edition " + std::to_string(c.language));
    LanguageNo = std::uint16_t(c.language);
    Type(tmean, c.typed);
    EXPECT_EQ(tmean.Caption(), c.shown);
    EXPECT_EQ(bool(ui::FieldRefusal(tmean)), c.refused);
    if (c.refused) EXPECT_EQ(k.Caption(), refused);
    else EXPECT_EQ(k.Caption().rfind(MessageTexts[Msg::KValueReadout], 0), 0u) << k.Caption();
  }
  LanguageNo = 1;
  Type(tmean, "50");
  const std::string at50 = k.Caption();
  ASSERT_EQ(at50.rfind(MessageTexts[Msg::KValueReadout], 0), 0u) << at50;
  Type(tmean, "5,0");
  EXPECT_EQ(k.Caption(), refused) << "a decimal comma still groups nothing";
  tmean.SetCaption("12abc");  // letters never pass the key filter
  EXPECT_EQ(k.Caption(), refused);
}

// Cancel reads no file: the screen shown keeps the list choices made since the file was read,
// and its answer or graph is that of the choices shown.
TEST_F(SettingsRun, CancelOfTheParametersKeepsTheShownScreensChoices) {
  Folder().Write("[CHILLED-WATER]\r\nTsurface_PpSz=8\r\nTsurface_RH=3\r\nTsurface_k=2\r\n[DUCT]\r\n%RH=2\r\n"
                 "[OPERATING]\r\n%RH=2\r\n[STORAGE]\r\nk=1\r\n[Rvalue]\r\nSelect=1\r\nk=0.25\r\n");
  Start();
  TVORNForm& f = *VORNForm;
  const auto cancel = [] {
    ParamDlg->Show();
    ParamDlg->CancelBitBtnClick(ParamDlg->CancelBitBtn);
    ParamDlg->SetVisible(false);
  };
  const struct {
    const char* name;
    void (*open)();
    ui::ComboBox* list;
    int stored, other;
    ui::Label* answer;
  } sheets[] = {
      {"duct", OpenDuctScreen, f.DuctRHComboBox, 2, 7, f.DuctAnsLabel},
      {"operating tank", OpenOprtScreen, f.OprtRHComboBox, 2, 7, f.OprtAnsThLabel},
      {"storage tank", OpenStorageScreen, f.StorKComboBox, 1, 4, f.StorAnsLabel02},
  };
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.name);
    s.open();
    if (s.list == f.StorKComboBox)  // the tank's size is not among the settings
      for (ui::Edit* e : {f.StorSqWidEdit, f.StorSqHghEdit, f.StorSqLenEdit}) Type(*e, "2");
    ASSERT_EQ(s.list->ItemIndex(), s.stored);
    const std::string answer = s.answer->Caption();
    Choose(*s.list, s.other);
    const std::string chosen = s.answer->Caption();
    ASSERT_NE(chosen, answer) << "another choice, another answer";
    cancel();
    EXPECT_EQ(s.list->ItemIndex(), s.other);
    EXPECT_EQ(s.answer->Caption(), chosen);
    ReturnToMainMenu();
  }

  OpenChillScreen();
  ClickOn(*ChillLocalDlg->CH_TsurfSpdBtn);
  ASSERT_TRUE(WaterArraysHold(TWaterCalc::ChillTsuf));
  Choose(*f.ChillTsufPpSzComboBox, 12);
  cancel();
  EXPECT_EQ(f.ChillTsufPpSzComboBox->ItemIndex(), 12);
  EXPECT_TRUE(WaterArraysHold(TWaterCalc::ChillTsuf)) << "the graph is that of the size shown";
  ReturnToMainMenu();

  OpenRValueScreen();
  ClickOn(*RValueDlg->kConstSpdBtn);
  ASSERT_TRUE(RValueArraysHold(true));
  Choose(*f.RValueNomIDToCbBox, 2);
  cancel();
  EXPECT_EQ(f.RValueNomIDToCbBox->ItemIndex(), 2);
  EXPECT_TRUE(RValueArraysHold(true)) << "the graph is that of the tubes shown";
  RValueDlg->kConstSpdBtn->SetDown(false);
}

}  // namespace
}  // namespace settings_test
