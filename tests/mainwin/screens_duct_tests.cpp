// The duct and operating-tank screens: the flat-wall thickness against condensation, the
// tank's heat gain, the answer formats, the refill that fires nothing and the missing picture.
#include <cmath>
#include <filesystem>

#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/screen_inputs.h"
#include "platform/textfile.h"
#include "screens_support.h"

using namespace screens_test;

namespace {

// Answer formats and their limits in the three unit systems, for both kinds of overflow text.
TEST(ThicknessAnswer, FormatsAndLimitsByUnitSystem) {
  const long double inf = INFINITY;
  const struct {
    int unit;
    long double t;
    const char* duct;
    const char* storage;
  } cases[] = {
      {1, -2, "0.00", "0.00"},      {1, 0, "0.00", "0.00"},       {1, 1.234L, "1.23", "1.23"},
      {1, 99.99L, "99.99", "99.99"}, {1, 100, "N/A", "> 100"},     {1, 250, "N/A", "> 100"},
      {2, -0.1L, "0", "0"},         {2, 31.5L, "32", "32"},       {2, 999.4L, "999", "999"},
      {2, 1000, "N/A", "> 1000"},   {3, 0.4L, "0", "0"},          {3, 1000, "N/A", "> 1000"},
      {2, InvalidResult, "N/A", "N/A"}, {1, inf, "N/A", "N/A"},   {2, NAN, "N/A", "N/A"},
  };
  const std::uint8_t saved = UnitSystem;
  for (const auto& c : cases) {
    UnitSystem = std::uint8_t(c.unit);
    EXPECT_EQ(screen_inputs::ThicknessAnswer(c.t, "N/A", "N/A"), c.duct) << "unit " << c.unit << " t " << double(c.t);
    EXPECT_EQ(screen_inputs::ThicknessAnswer(c.t, "> 100", "> 1000"), c.storage)
        << "unit " << c.unit << " t " << double(c.t);
  }
  UnitSystem = saved;
}

class DuctScreens : public Screens {
 protected:
  void TypeDuct(const std::string& Tdb, const std::string& Top, const std::string& RH, const std::string& k,
                const std::string& ha) {
    TVORNForm& f = *VORNForm;
    Type(*f.DuctTdbEdit, Tdb);
    Type(*f.DuctTopEdit, Top);
    ChooseText(*f.DuctRHComboBox, RH);
    ChooseText(*f.DuctkComboBox, k);
    Type(*f.DucthaEdit, ha);
  }
  void TypeOprt(const std::string& Tdb, const std::string& Top, const std::string& RH, const std::string& k,
                const std::string& ha) {
    TVORNForm& f = *VORNForm;
    Type(*f.OprtTdbEdit, Tdb);
    Type(*f.OprtTopEdit, Top);
    ChooseText(*f.OprtRHComboBox, RH);
    ChooseText(*f.OprtKComboBox, k);
    Type(*f.OprtHaEdit, ha);
  }
};

// SI, air 30 °C at 85 %, inside 7 °C, k 0.035, ha 8: the dew point is about 27.2 °C and the
// wall k (Tdp - Ti) / (ha (Ta - Tdp)), about 31.5 mm.
TEST_F(DuctScreens, DuctThicknessAgainstTheFlatWallFormula) {
  OpenDuctScreen();
  TVORNForm& f = *VORNForm;
  ASSERT_TRUE(f.DuctPanel->Visible());
  EXPECT_TRUE(f.BgdImage->Visible());
  EXPECT_TRUE(f.MainBarPanel->Visible());
  TypeDuct("30", "7", "85", "0.035", "8");
  const long double Tdp = CalcDewPoint(30, 85);
  EXPECT_NEAR(double(Tdp), 27.2, 0.1);
  const long double t = 1000 * 0.035L * (Tdp - 7) / (8 * (30 - Tdp));
  EXPECT_NEAR(double(t), 31.5, 0.6);
  EXPECT_EQ(f.DuctAnsLabel->Caption(), FmtNum(0, 0, t));
  EXPECT_EQ(f.DuctAnsUntLabel->Caption(), UnitLabels[2][Qty::Thickness]);
  EXPECT_EQ(f.DuctTdbUntLabel->Caption(), UnitLabels[2][Qty::Temperature]);
  EXPECT_EQ(f.DucthaUntLabel->Caption(), UnitLabels[2][Qty::SurfaceCoef]);
  EXPECT_EQ(f.DuctkUntLabel->Caption(), UnitLabels[2][Qty::Conductivity]);
  EXPECT_FALSE(f.DucthaHelp->Lines().empty());

  // Inch-pound: 2 decimals; the same numbers read as °F, Btu units.
  UnitSystem = 1;
  PrepareDuctInputs();
  CalcDuct();
  EXPECT_EQ(f.DuctAnsUntLabel->Caption(), UnitLabels[1][Qty::Thickness]);
  EXPECT_NE(f.DuctAnsLabel->Caption().find('.'), std::string::npos) << f.DuctAnsLabel->Caption();
  SaveControl(f, "duct-screen");
}

TEST_F(DuctScreens, InsideAtTheDewPointNeedsNoInsulationAndNoCoefficientIsRefused) {
  OpenDuctScreen();
  TVORNForm& f = *VORNForm;
  TypeDuct("30", "7", "85", "0.035", "8");
  const std::string dewPoint = FmtNum(0, 2, CalcDewPoint(30, 85) + 0.005L);
  Type(*f.DuctTopEdit, dewPoint);
  EXPECT_EQ(f.DuctAnsLabel->Caption(), "0") << "inside at " << dewPoint;
  Type(*f.DuctTopEdit, "7");
  // A typed coefficient of 0 is refused: the line says why, red, in the answer's place. None
  // is still to be typed: the answer reads "N/A" and the line beside it names ha, in black.
  const struct {
    const char *ha, *line, *answer;
    ui::TColor colour;
  } cases[] = {{"", "still to be typed: ha", "N/A", ui::clBlack},
               {"0", "ha must not be below 0.05674 W/m².°C", "", ui::clRed}};
  for (const auto& c : cases) {
    Type(*f.DucthaEdit, c.ha);
    const bool refused = c.colour == ui::clRed;
    EXPECT_EQ(f.DuctAnsLabel->Caption(), c.answer) << "ha '" << c.ha << "'";
    EXPECT_EQ(f.DuctAnsLabel->Visible(), !refused);
    EXPECT_EQ(RefusalShown(*f.DuctRefusalLabel), c.line);
    EXPECT_EQ(f.DuctRefusalLabel->Font().color, c.colour);
    EXPECT_EQ(f.DucthaEdit->Font().color, refused ? ui::clRed : ui::clBlue);
    if (!refused) {
      EXPECT_NE(f.DuctAnsLabel->Font().color, ui::clRed) << "no answer yet, no alarm";
      EXPECT_GE(f.DuctRefusalLabel->Left(), f.DuctAnsUntLabel->Left() + f.DuctAnsUntLabel->Width())
          << "beside the answer and its unit";
    }
  }
  UnitSystem = 1;
  CalcDuct();
  EXPECT_EQ(RefusalShown(*f.DuctRefusalLabel), "ha must not be below 0.01 Btu/hr.sqft.°F");
  Type(*f.DucthaEdit, "8");
  EXPECT_TRUE(f.DuctAnsLabel->Visible());
  EXPECT_EQ(RefusalShown(*f.DuctRefusalLabel), "");
  EXPECT_EQ(f.DucthaEdit->Font().color, ui::clBlue);
}

// A decimal comma (pasted past the key filter, or from a settings file) is no number: the duct
// and the tank give no answer rather than one for 75 or 5 degrees.
TEST_F(DuctScreens, ADecimalCommaGivesNoAnswer) {
  OpenDuctScreen();
  TVORNForm& f = *VORNForm;
  TypeDuct("30", "7", "85", "0.035", "8");
  ASSERT_NE(f.DuctAnsLabel->Caption(), "N/A");
  f.DuctTopEdit->SetText("7,5");
  EXPECT_EQ(f.DuctAnsLabel->Caption(), "");
  EXPECT_EQ(RefusalShown(*f.DuctRefusalLabel), "Top is not a number");
  OpenOprtScreen();
  TypeOprt("30", "7", "85", "0.035", "8");
  ASSERT_NE(f.OprtAnsEnLabel->Caption(), "N/A");
  f.OprtHaEdit->SetText("1,25");
  EXPECT_EQ(f.OprtAnsThLabel->Caption(), "");
  EXPECT_EQ(f.OprtAnsEnLabel->Caption(), "");
  EXPECT_FALSE(f.OprtAnsEnLabel->Visible());
  EXPECT_EQ(RefusalShown(*f.OprtRefusalLabel), "ha is not a number");
}

// A list refill fires nothing: one choice runs the calculation once and does not recurse.
TEST_F(DuctScreens, ARefillRunsTheCalculationOnce) {
  OpenDuctScreen();
  TVORNForm& f = *VORNForm;
  TypeDuct("30", "7", "85", "0.035", "8");
  int runs = 0;
  ui::ComboBox* lists[] = {f.DuctRHComboBox, f.DuctkComboBox};
  std::vector<ui::TNotifyEvent> saved;
  for (ui::ComboBox* b : lists) {
    saved.push_back(b->OnChange);
    b->OnChange = [&runs, own = b->OnChange](ui::Control* s) {
      ++runs;
      own(s);
    };
  }
  ChooseText(*f.DuctRHComboBox, "80");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(f.DuctRHComboBox->Text(), "80") << "the refill keeps the choice";
  PrepareDuctInputs();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(f.DuctRHComboBox->Text(), "80");
  for (std::size_t i = 0; i < 2; ++i) lists[i]->OnChange = saved[i];
}

// The heat gain through the wall the tank needs; with the inside above the dew point the wall
// is 0 and the gain is ha (Tdb - Top) per square metre.
TEST_F(DuctScreens, OperatingTankThicknessAndHeatGain) {
  OpenOprtScreen();
  TVORNForm& f = *VORNForm;
  ASSERT_TRUE(f.OprtPanel->Visible());
  TypeOprt("30", "28", "85", "0.035", "8");
  EXPECT_EQ(f.OprtAnsThLabel->Caption(), "0");
  EXPECT_EQ(f.OprtAnsEnLabel->Caption(), "16.0");
  EXPECT_EQ(f.OprtAnsEnUntLabel->Caption(), UnitLabels[2][Qty::HeatPerArea]);

  Type(*f.OprtTopEdit, "7");
  const long double Tdp = CalcDewPoint(30, 85);
  const long double t = 1000 * 0.035L * (Tdp - 7) / (8 * (30 - Tdp));
  EXPECT_EQ(f.OprtAnsThLabel->Caption(), FmtNum(0, 0, t));
  // Through that wall the surface sits at the dew point: q = ha (Tdb - Tdp).
  EXPECT_NEAR(StrToNum(f.OprtAnsEnLabel->Caption()), double(8 * (30 - Tdp)), 0.06);

  SaveControl(f, "oprt-screen");
  Type(*f.OprtHaEdit, "");
  EXPECT_EQ(f.OprtAnsThLabel->Caption(), "N/A");
  EXPECT_EQ(f.OprtAnsEnLabel->Caption(), "N/A");
  EXPECT_TRUE(f.OprtAnsEnLabel->Visible());
  EXPECT_EQ(RefusalShown(*f.OprtRefusalLabel), "still to be typed: ha");
  SaveControl(f, "oprt-screen-to-be-typed");
  Type(*f.OprtHaEdit, "0");
  EXPECT_EQ(f.OprtAnsThLabel->Caption(), "");
  EXPECT_FALSE(f.OprtAnsEnLabel->Visible());
  EXPECT_EQ(f.OprtRefusalLabel->Font().color, ui::clRed);
  SaveControl(f, "oprt-screen-refused");
}

// Choosing the coefficient method in the parameters dialog recomputes the open duct or tank
// screen: the answer shown is the one of the method in force, and Cancel brings back the
// typed coefficient's answer.
TEST_F(DuctScreens, TheCoefficientMethodRecomputesTheOpenSheet) {
  TVORNForm& f = *VORNForm;
  ASSERT_NE(ParamDlg, nullptr);
  TParamDlg& d = *ParamDlg;
  const struct {
    void (*open)();
    ui::Label* answer;
  } screens[] = {{OpenDuctScreen, f.DuctAnsLabel}, {OpenOprtScreen, f.OprtAnsEnLabel}};
  for (const auto& s : screens) {
    s.open();
    if (s.answer == f.DuctAnsLabel)
      TypeDuct("30", "7", "85", "0.035", "8");
    else
      TypeOprt("30", "7", "85", "0.035", "8");
    const std::string typed = s.answer->Caption();
    ASSERT_NE(typed, "N/A");
    d.Show();
    d.FormActivate(&d);
    ui::Application::ProcessMessages();
    d.HaComboBox->SetItemIndex(1);
    d.HaComboBox->OnChange(d.HaComboBox);
    ASSERT_EQ(CoefMethod, 2);
    const std::string computed = s.answer->Caption();
    EXPECT_NE(computed, typed) << "the answer of the computed coefficient, not of ha 8";
    CalcDuct();
    CalcOprt();
    EXPECT_EQ(s.answer->Caption(), computed) << "nothing left to recompute";
    d.CancelBitBtn->Click();
    EXPECT_EQ(CoefMethod, 1);
    EXPECT_EQ(s.answer->Caption(), typed);
  }
}

TEST_F(DuctScreens, HiddenScreenKeepsItsAnswerAndNumberKeysOnly) {
  OpenDuctScreen();
  TVORNForm& f = *VORNForm;
  TypeDuct("30", "7", "85", "0.035", "8");
  const std::string shown = f.DuctAnsLabel->Caption();
  ReturnToMainMenu();
  EXPECT_FALSE(f.DuctPanel->Visible());
  f.DuctTopEdit->SetText("20");
  EXPECT_EQ(f.DuctAnsLabel->Caption(), shown) << "nothing is computed while the screen is hidden";
  OpenDuctScreen();
  EXPECT_NE(f.DuctAnsLabel->Caption(), shown) << "opening recomputes";
  Type(*f.DuctTdbEdit, "3a0x");
  EXPECT_EQ(f.DuctTdbEdit->Text(), "30");
  f.DuctRetBitBtn->Click();
  EXPECT_FALSE(f.DuctPanel->Visible());
  EXPECT_TRUE(f.BtnImage->Visible());
}

TEST_F(DuctScreens, MissingPictureShowsNoPictureAndTheScreenWorks) {
  const std::string saved = AppDir;
  const std::filesystem::path empty = OutputDir() / ("no-pictures-" + std::to_string(getpid()));
  std::filesystem::create_directories(empty);
  AppDir = empty.string() + "/";
  {
    testsupport::BoxLog boxes;
    OpenDuctScreen();
    ASSERT_EQ(boxes.errors.size(), 1u) << "the missing picture is named";
    EXPECT_EQ(boxes.errors[0], ui::FileReportText(ui::TFileReport::PictureMissing, AppDir + "QULgraph/Duct.jpg"));
  }
  AppDir = saved;
  std::filesystem::remove_all(empty);
  TVORNForm& f = *VORNForm;
  EXPECT_TRUE(f.DuctImage->Picture().Empty());
  TypeDuct("30", "7", "85", "0.035", "8");
  EXPECT_EQ(f.DuctAnsLabel->Caption(), "32");
  ReturnToMainMenu();
  OpenDuctScreen();
  EXPECT_FALSE(f.DuctImage->Picture().Empty()) << "the program's own picture";
}

}  // namespace
