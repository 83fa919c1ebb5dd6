// The unit button on every field it converts (the wind speed of the parameters dialog and the
// five surface coefficients), started in each unit system and pressed through the cycle, in
// the English, German and Thai editions: the largest and the least value of the field's range
// are converted and stay taken, however narrow the field and wide the edition's face; a text
// the field refuses stays as typed, red, with its reason, is not computed with and is not kept
// in VORN2000.ini. Each press is checked by what the field shows, what its calculation reads
// and what the settings file holds after a quit.
#include <gtest/gtest.h>

#include <QColor>
#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/number_fields.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/settings_file.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_calc_ids.h"
#include "platform/application.h"
#include "platform/forms.h"
#include "platform/inifile.h"
#include "tests/mainwin/dialogs_support.h"
#include "tests/support/input.h"

namespace {

using namespace dialogs_test;

enum class TReader { Params, ChillTsuf, HotTsuf, Duct, Storage, Oprt };

// The fields the unit button converts, and what reads each.
struct TConverted {
  const char *Form, *Control;
  bool Wind;  // else a surface coefficient
  const char *Section, *Key;
  TReader Reader;
};
const TConverted kConverted[] = {
    {"ParamDlg", "WindEdit", true, "PARAMETERS", "WINDspd", TReader::Params},
    {"ChillLocalDlg", "haEdit", false, "CHILLED-WATER", "Hair", TReader::ChillTsuf},
    {"HotLocalDlg", "haEdit", false, "HOT-WATER", "Hair", TReader::HotTsuf},
    {"VORNForm", "DucthaEdit", false, "DUCT", "Hair", TReader::Duct},
    {"VORNForm", "StorhaEdit", false, "STORAGE", "Hair", TReader::Storage},
    {"VORNForm", "OprtHaEdit", false, "OPERATING", "Hair", TReader::Oprt},
};

// The ranges of the two converted quantities (inch-pound, SI, kCal), and what the conversion
// writes of their ends, by hand: 175 Btu/hr.sqft.°F x 5.674 = 992.95 W/m².°C, x 4.875 = 853.125
// kCal/hr.m².°C, and back 175.0; the least 0.01 is 0.05674 and 0.04875, written with 0.0001 added
// and three decimals 0.057 and 0.049, which give 0.057 / 5.674 + 0.0001 and 0.049 / 4.875 +
// 0.0001, 0.010 both: 0.01. 180 mile/hr x 1.609 = 289.62 km/hr; 0 is 0.0 everywhere.
struct TRangeOfField {
  std::array<const char*, 3> Least, Largest;
  std::array<const char*, 3> LeastWritten, LargestWritten;
  std::array<const char*, 3> BelowLeast, AboveLargest;  // just outside, refused
};
const TRangeOfField kHa{{"0.01", "0.05674", "0.04875"}, {"175", "992.95", "853.125"},
                        {"0.01", "0.057", "0.049"},     {"175.0", "992.95", "853.125"},
                        {"0.009", "0.0567", "0.0487"},  {"175.001", "992.951", "853.126"}};
const TRangeOfField kWind{{"0", "0", "0"},          {"180", "289.62", "289.62"},
                          {"0.0", "0.0", "0.0"},    {"180.0", "289.62", "289.62"},
                          {"-0.001", "-0.001", "-0.001"}, {"180.001", "289.621", "289.621"}};

// Texts a field refuses where they are typed, by the system they are typed in, besides those
// just outside its range: one the next system of the cycle would take (above inch-pound's
// largest coefficient and wind, below SI's and kCal's least coefficient), and for the wind in
// SI and kCal one above every range.
const std::array<const char*, 3> kHaRefusedHere{"200", "0.05", "0.02"};
const std::array<const char*, 3> kWindRefusedHere{"200", "300", "300"};
// 31 digits: no number the conversion writes is that wide.
const char* const kOverLong = "1234567890123456789012345678901";

struct TEditionAndUnits {
  int Language;
  TUnitSystem Units;
};
std::string CaseName(const ::testing::TestParamInfo<TEditionAndUnits>& I) {
  static const char* const editions[] = {"", "English", "German", "Chinese", "Japanese", "Thai"};
  static const char* const units[] = {"", "InchPound", "SI", "kCal"};
  return std::string(editions[I.param.Language]) + "From" + units[I.param.Units];
}

class UnitSwitchFields : public ProgramTest, public ::testing::WithParamInterface<TEditionAndUnits> {
 protected:
  void SetUp() override {
    const TEditionAndUnits p = GetParam();
    // Every screen computes with its coefficient: the water screens' surface temperature, the
    // duct and operating tank as shipped, the storage a sphere of 2 (m or ft) full of water.
    folder_.WriteSettings("[VORN2000]\r\nUnits=" + std::to_string(p.Units) + "\r\nLanguage=" +
                          std::to_string(p.Language) +
                          "\r\n[PARAMETERS]\r\nWINDspd=3.5\r\n"
                          "[CHILLED-WATER]\r\nTdb=30\r\nTop=7\r\nHair=5.5\r\n"
                          "[HOT-WATER]\r\nTdb=20\r\nTop=80\r\nHair=5.5\r\n"
                          "[DUCT]\r\nHair=5.5\r\n[OPERATING]\r\nHair=5.5\r\n"
                          "[STORAGE]\r\nHair=5.5\r\nPercent=100\r\nShape=2\r\nSph-Diameter=2\r\n");
    StartProgram();
    VORNForm->StartImageClick(VORNForm->StartImage);
    ASSERT_EQ(UnitSystem, p.Units);
    TVORNForm& f = *VORNForm;
    ChooseTsuf(*ChillLocalDlg, ChillLocalDlg->CH_TsurfSpdBtn, *f.ChillTsufPpSzComboBox, *f.ChillTsufRHComboBox,
               *f.ChillTsufkComboBox, *f.ChillTsufThEdit);
    ChooseTsuf(*HotLocalDlg, HotLocalDlg->HOT_TsufSpdBtn, *f.HotTsufPpSzComboBox, *f.HotTsufTsufComboBox,
               *f.HotTsufkComboBox, *f.HotTsufThEdit);
    ReturnToMainMenu();
  }
  void TearDown() override { ReturnToMainMenu(); }

  static void ChooseTsuf(TWaterLocalDlg& Dlg, ui::SpeedButton* Button, ui::ComboBox& Pipe, ui::ComboBox& Second,
                         ui::ComboBox& K, ui::Edit& Th) {
    if (&Dlg == ChillLocalDlg) OpenChillScreen();
    else OpenHotScreen();
    if (!Button->Down()) Button->Click();
    testsupport::Choose(Pipe, 8);
    testsupport::Choose(Second, 3);
    testsupport::Choose(K, 3);
    testsupport::Type(Th, "25");
  }

  static ui::Edit& EditOf(const TConverted& C) {
    ui::Form* form = ui::Application::FindForm(C.Form);
    EXPECT_NE(form, nullptr) << C.Form;
    auto* edit = form ? dynamic_cast<ui::Edit*>(form->FindControl(C.Control)) : nullptr;
    EXPECT_NE(edit, nullptr) << C.Form << "." << C.Control;
    return *edit;
  }

  // The screen that reads the field open (the main bar with the unit button shows on every
  // screen: the wind speed is typed into the parameters dialog over the duct screen).
  static void Open(const TConverted& C) {
    ReturnToMainMenu();
    switch (C.Reader) {
      case TReader::ChillTsuf: OpenChillScreen(); break;
      case TReader::HotTsuf: OpenHotScreen(); break;
      case TReader::Params:
      case TReader::Duct: OpenDuctScreen(); break;
      case TReader::Storage: OpenStorageScreen(); break;
      case TReader::Oprt: OpenOprtScreen(); break;
    }
  }

  static void TypeInto(const TConverted& C, const std::string& Text) {
    ui::Edit& e = EditOf(C);
    if (C.Reader == TReader::Params) ParamDlg->SetVisible(true);
    testsupport::Type(e, Text);
    ui::Application::ProcessMessages();
    if (C.Reader == TReader::Params) ParamDlg->SetVisible(false);
  }

  static void PressUnitButton() {
    testsupport::ClickOn(*VORNForm->UnitSpdBtn);
    ui::Application::ProcessMessages();
  }

  static bool ShownRed(ui::Edit& E) {
    return testsupport::LineEditOf(E)->palette().color(QPalette::Text) == QColor(255, 0, 0);
  }

  // Why the field's calculation refused to compute; empty when it computed with the field's
  // text as it shows now.
  static std::string CalculationRefusal(const TConverted& C) {
    TVORNForm& f = *VORNForm;
    const auto answer = [](ui::Label* Refusal, ui::Label* Answer) -> std::string {
      if (Refusal->Visible()) return Refusal->Caption();
      return Answer->Caption().empty() ? "no answer shown" : "";
    };
    switch (C.Reader) {
      case TReader::Params: {
        const long double v = ParamValue(&TParamSource::WindEdit);
        if (v == InvalidResult) return "read as no number";
        return v == StrToNum(EditOf(C).Text()) ? "" : "read as " + FmtNum(0, 6, v);
      }
      case TReader::ChillTsuf:
      case TReader::HotTsuf: {
        const TWaterCalc calc = C.Reader == TReader::ChillTsuf ? TWaterCalc::ChillTsuf : TWaterCalc::HotTsuf;
        if (!RefusalLine(calc).empty()) return RefusalLine(calc);
        const std::vector<std::string>& in = WorkRecord.Inputs;
        if (WorkRecord.Calc != calc || WorkRecord.UnitSystem != UnitSystem) return "not computed";
        return std::find(in.begin(), in.end(), EditOf(C).Text()) != in.end() ? "" : "computed with another ha";
      }
      case TReader::Duct: return answer(f.DuctRefusalLabel, f.DuctAnsLabel);
      case TReader::Storage: return answer(f.StorRefusalLabel, f.StorAnsLabel02);
      case TReader::Oprt: return answer(f.OprtRefusalLabel, f.OprtAnsThLabel);
    }
    return "no reader";
  }

  std::string Stored(const TConverted& C) const {
    return ui::IniFile(folder_.Settings().string()).ReadString(C.Section, C.Key, "\x01none");
  }

  // A value of the field's range typed in the system the test starts in, then three presses:
  // after each the conversion's text, taken and computed with; kept at quit.
  void WalkTaken(const TConverted& C, const std::string& Typed, const std::array<const char*, 3>& Written) {
    ui::Edit& e = EditOf(C);
    TypeInto(C, Typed);
    ASSERT_EQ(e.Text(), Typed);
    EXPECT_EQ(ui::FieldRefusal(e).Line, "") << "in range where it is typed";
    for (int press = 1; press <= 3; ++press) {
      PressUnitButton();
      SCOPED_TRACE("press " + std::to_string(press) + ", unit system " + std::to_string(UnitSystem));
      EXPECT_EQ(e.Text(), Written[UnitSystem - 1]);
      EXPECT_EQ(ui::FieldRefusal(e).Line, "") << "never refused for what the conversion wrote";
      EXPECT_FALSE(ShownRed(e));
      EXPECT_EQ(CalculationRefusal(C), "");
    }
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(Stored(C), Written[UnitSystem - 1]);
  }

  // A text the field refuses where it is typed, then three presses: after each it shows as
  // typed, red, with the reason it was refused for, and nothing computes with it; the
  // settings file keeps what it had at quit.
  void WalkRefused(const TConverted& C, const std::string& Typed) {
    ui::Edit& e = EditOf(C);
    const std::string before = Stored(C);
    TypeInto(C, Typed);
    ASSERT_EQ(e.Text(), Typed);
    const std::string reason = ui::FieldRefusal(e).Line;
    ASSERT_NE(reason, "") << "refused where it is typed";
    EXPECT_TRUE(ShownRed(e));
    for (int press = 1; press <= 3; ++press) {
      PressUnitButton();
      SCOPED_TRACE("press " + std::to_string(press) + ", unit system " + std::to_string(UnitSystem));
      EXPECT_EQ(e.Text(), Typed) << "kept as typed";
      EXPECT_EQ(ui::FieldRefusal(e).Line, reason);
      EXPECT_TRUE(ShownRed(e));
      const std::string calc = CalculationRefusal(C);
      if (C.Reader == TReader::Params)
        EXPECT_EQ(calc, "read as no number");
      else
        EXPECT_EQ(calc, reason) << "the calculation names the field and its rule";
    }
    ASSERT_TRUE(SaveSettings());
    EXPECT_EQ(Stored(C), before) << "nothing refused is kept";
  }
};

// The fields the program converts are those of the table, no more and no fewer.
TEST_P(UnitSwitchFields, TheConvertedFieldsAreTheWindSpeedAndTheFiveCoefficients) {
  int converted = 0;
  for (const TNumberField& f : NumberFields())
    if (ConvertedQuantity(f.Kind) != 0) {
      ++converted;
      EXPECT_TRUE(std::any_of(std::begin(kConverted), std::end(kConverted), [&](const TConverted& c) {
        return f.Form == std::string(c.Form) && f.Control == std::string(c.Control);
      })) << f.Form << "." << f.Control;
    }
  EXPECT_EQ(converted, int(std::size(kConverted)));
  for (const TConverted& c : kConverted) {
    const TNumberField* f = NumberFieldOf(c.Form, c.Control);
    ASSERT_NE(f, nullptr) << c.Form << "." << c.Control;
    EXPECT_EQ(ConvertedQuantity(f->Kind), c.Wind ? Qty::WindSpeed : Qty::SurfaceCoef) << c.Control;
  }
}

TEST_P(UnitSwitchFields, EndsOfTheRangeStayTakenThroughTheCycle) {
  const TUnitSystem u = GetParam().Units;
  for (const TConverted& c : kConverted) {
    SCOPED_TRACE(std::string(c.Form) + "." + c.Control);
    const TRangeOfField& r = c.Wind ? kWind : kHa;
    Open(c);
    WalkTaken(c, r.Largest[u - 1], r.LargestWritten);
    WalkTaken(c, r.Least[u - 1], r.LeastWritten);
  }
}

TEST_P(UnitSwitchFields, RefusedTextsStayAsTypedThroughTheCycle) {
  const TUnitSystem u = GetParam().Units;
  // The German edition's decimal comma enters a point: a second point is no number there.
  const std::string notANumber = LanguageNo == 2 ? "1.2.5" : "9,5";
  for (const TConverted& c : kConverted) {
    SCOPED_TRACE(std::string(c.Form) + "." + c.Control);
    Open(c);
    const TRangeOfField& r = c.Wind ? kWind : kHa;
    for (const std::string& text : {notANumber, std::string((c.Wind ? kWindRefusedHere : kHaRefusedHere)[u - 1]),
                                    std::string(r.BelowLeast[u - 1]), std::string(r.AboveLargest[u - 1]),
                                    std::string(kOverLong)}) {
      SCOPED_TRACE("typed " + text);
      WalkRefused(c, text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, UnitSwitchFields,
                         ::testing::Values(TEditionAndUnits{1, 1}, TEditionAndUnits{1, 2}, TEditionAndUnits{1, 3},
                                           TEditionAndUnits{2, 1}, TEditionAndUnits{2, 2}, TEditionAndUnits{2, 3},
                                           TEditionAndUnits{5, 1}, TEditionAndUnits{5, 2}, TEditionAndUnits{5, 3}),
                         CaseName);

// The reason a kept text is refused for names the system it was typed in, in that system's
// units, while the program shows another: inch-pound's largest coefficient in SI.
class UnitSwitchReason : public ProgramTest {};

TEST_F(UnitSwitchReason, AKeptTextIsJudgedInTheSystemItWasTypedIn) {
  folder_.WriteSettings("[VORN2000]\r\nUnits=1\r\nLanguage=1\r\n");
  StartProgram();
  VORNForm->StartImageClick(VORNForm->StartImage);
  OpenDuctScreen();
  testsupport::Type(*VORNForm->DucthaEdit, "200");
  testsupport::ClickOn(*VORNForm->UnitSpdBtn);
  ASSERT_EQ(UnitSystem, 2);
  EXPECT_EQ(ui::FieldRefusal(*VORNForm->DucthaEdit).Line, "ha must not be above 175 Btu/hr.sqft.°F");
  // Typed again in SI, the same number is one of SI: 200 W/m².°C is in range.
  testsupport::Type(*VORNForm->DucthaEdit, "200");
  EXPECT_EQ(ui::FieldRefusal(*VORNForm->DucthaEdit).Line, "");
}

}  // namespace
