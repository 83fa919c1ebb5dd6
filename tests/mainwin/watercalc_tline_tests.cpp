// The water temperature along a flowing line and in a standing line, driven as a user drives
// them: the curve against values worked out by hand and against the exponential approach to
// the room temperature, the picture's markers and reference lines, the read-out, the track-bar
// hint and the refused inputs.
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_lists.h"
#include "tests/mainwin/water_drive.h"

using namespace watercalc_test;

namespace {

struct TlineCase {
  const char* name;
  TWaterCalc calc;
  bool byTime;
  const char *tdb, *top;
  ui::ComboBox* TVORNForm::*pipe;
  ui::ComboBox* TVORNForm::*k;
  ui::Edit* TVORNForm::*th;
  ui::Edit* TVORNForm::*len;
  ui::Edit* TVORNForm::*flow;
  ui::TrackBar* TVORNForm::*hours;
  long double quarter, half, whole;  // the water temperature at a quarter, half, all of the x range
  const char* halfText;               // the read-out's temperature at half of it
};
void PrintTo(const TlineCase& C, std::ostream* Os) { *Os << C.name; }

// SI; DN50 (outside 60.3, inside 52.48 mm), 25 mm of the fourth conductivity (0.035 chilled,
// 0.040 hot), ha 8 typed, room 30 °C. With r1 30.15, r2 55.15 mm and R = r2 ln(r2 / r1) =
// 33.30 mm, D = 0.001 R ha + k is 0.3014 (chilled) and 0.3064 (hot).
// Flowing, 0.5 cu.m./hr. (m = 0.1389 kg/s, cp 4186) over A = 2 pi r2 L / 1000 sq.m.:
// T = Top + (Tdb - Top) (1 - exp(-A k ha / (m cp D))), at 500, 1000 and 2000 m.
// Standing: Y = 7200000 r2 H k ha / (ri² 1000 x 4186 D) with ri 26.24 mm, T = Tdb + (Top - Tdb)
// / exp(Y), after 3, 6 and 12 hours.
const TlineCase Cases[] = {
    {"ChillTln", TWaterCalc::ChillTln, false, "30", "7", &TVORNForm::ChillTlnPpSzComboBox,
     &TVORNForm::ChillTlnkComboBox, &TVORNForm::ChillTlnThEdit, &TVORNForm::ChillTlnLenEdit,
     &TVORNForm::ChillTlnFlowEdit, nullptr, 12.56L, 16.78L, 22.40L, "16.8"},
    {"HotTln", TWaterCalc::HotTln, false, "30", "80", &TVORNForm::HotTlnPpSzComboBox, &TVORNForm::HotTlnkComboBox,
     &TVORNForm::HotTlnThEdit, &TVORNForm::HotTlnLenEdit, &TVORNForm::HotTlnFlowEdit, nullptr, 66.63L, 56.83L, 44.40L, "56.8"},
    {"ChillTtime", TWaterCalc::ChillTtime, true, "30", "7", &TVORNForm::ChillTtimePpSzComboBox,
     &TVORNForm::ChillTtimekComboBox, &TVORNForm::ChillTtimeThEdit, nullptr, nullptr, &TVORNForm::ChillTtimehrTrackBar,
     14.33L, 19.33L, 25.05L, "19.3"},
    {"HotTtime", TWaterCalc::HotTtime, true, "30", "80", &TVORNForm::HotTtimePpSzComboBox,
     &TVORNForm::HotTtimekComboBox, &TVORNForm::HotTtimeThEdit, nullptr, nullptr, &TVORNForm::HotTtimehrTrackBar,
     62.47L, 51.09L, 38.90L, "51.1"},
};

// Half the last decimal of a temperature on the table page (1 decimal).
constexpr long double ShownDegree = 0.05L;

class WaterTemperature : public WaterScreens, public ::testing::WithParamInterface<TlineCase> {
 protected:
  // 25 mm, 2000 m at 0.5 cu.m./hr. or 12 hours.
  void Drive(const TlineCase& c) {
    TDriveInputs in = UsualInputs(c.calc);
    in.Tdb = c.tdb;
    in.Top = c.top;
    in.Thickness = "25";
    watercalc_test::Drive(c.calc, in);
  }
};

TEST_P(WaterTemperature, DrivenByTheUserGivesTheWorkedValuesAndIsDrawn) {
  const TlineCase& c = GetParam();
  Drive(c);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  TVORNForm& f = *VORNForm;
  ui::Image& img = ImageOf(c.calc);
  SaveScreen(img, std::string("watercalc-") + c.name);

  const long double Tdb = StrToNum(c.tdb), Top = StrToNum(c.top);
  EXPECT_EQ((f.*c.pipe)->Text(), "DN50");
  EXPECT_EQ((f.*c.k)->Text(), IsChill(c.calc) ? "0.035" : "0.040");
  EXPECT_EQ(CurveX[0], 0);
  EXPECT_EQ(CurveTemp[0], Top) << "the curve starts at the water temperature";
  const long double step = c.byTime ? 12.0L / 40 : 2000.0L / 40;
  long double x = 0, rate = 0;
  for (int i = 1; i <= 40; ++i) {
    x += step;
    ASSERT_EQ(CurveX[i], x) << "point " << i;
    // Every point starts from Top: the distance to the room air shrinks exponentially with
    // length or time, never passing it.
    const long double fraction = (CurveTemp[i] - Tdb) / (Top - Tdb);
    ASSERT_GT(fraction, 0) << "point " << i;
    ASSERT_LT(fraction, 1) << "point " << i;
    if (i == 1) rate = std::log(fraction) / x;
    EXPECT_NEAR(std::log(fraction) / x, rate, 1e-9L * std::fabs(rate)) << "point " << i;
  }
  EXPECT_NEAR(CurveTemp[10], c.quarter, ShownDegree);
  EXPECT_NEAR(CurveTemp[20], c.half, ShownDegree);
  EXPECT_NEAR(CurveTemp[40], c.whole, ShownDegree);

  const Frame fr = PlotFrame();
  EXPECT_EQ(CurveXPix[0], 0);
  EXPECT_EQ(CurveXPix[40], fr.R - fr.L) << "the x axis ends at the typed length or time";
  for (int i = 0; i <= 40; ++i)
    EXPECT_EQ(img.PixelAt(fr.L + CurveXPix[i], fr.B - CurveTempY[i]), ui::clAqua) << "marker " << i;
  EXPECT_GE(BlackMidpoints(img, CurveXPix, CurveTempY), 36);
  // The y axis of the worked example: 30 and 7 (or 80) °C widened to ticks of 5 (or 10).
  long double yMin = 0, yMax = 0;
  TemperatureRange(Tdb, Top, yMin, yMax);
  TCurveScale s;
  ASSERT_TRUE(MakeCurveScale(40 * step, yMin, yMax, fr.R - fr.L, fr.B - fr.T, s));
  if (IsChill(c.calc)) {
    EXPECT_EQ(s.YMin, 5);
    EXPECT_EQ(s.YMax, 35);
    EXPECT_EQ(s.YStep, 5);
  }
  EXPECT_EQ(img.PixelAt(fr.R - 3, fr.B - YOffset(s, Tdb)), ui::clRed) << "room temperature line";
  EXPECT_EQ(img.PixelAt(fr.R - 3, fr.B - YOffset(s, Top)), ui::clRed) << "water temperature line";

  // Half of 12 hours or of 2000 m.
  const std::string xText = c.byTime ? "6.00 hr" : "1000.0 " + UnitLabels[2][Qty::PipeLength];
  EXPECT_EQ(ReadOutAt(c.calc, fr.L + CurveXPix[20], fr.B - CurveTempY[20] + 6),
            xText + "=" + c.halfText + UnitLabels[2][Qty::Temperature]);
  if (c.byTime) { EXPECT_EQ((f.*c.hours)->Hint(), "12" + UnitLabels[2][Qty::Time]); }
}

// Refused inputs show the bare background; the work arrays keep their values, which no page
// shows.
TEST_P(WaterTemperature, InvalidInputShowsTheBareBackground) {
  const TlineCase& c = GetParam();
  Drive(c);
  TVORNForm& f = *VORNForm;
  ui::Image& img = ImageOf(c.calc);
  struct Entry {
    const char* name;
    ui::Control* control;
    const char* text;
  };
  std::vector<Entry> entries = {{"thickness 0", f.*c.th, "0"}, {"k 0", f.*c.k, "0"}};
  if (!c.byTime) {
    entries.push_back({"length 0", f.*c.len, "0"});
    entries.push_back({"flow empty", f.*c.flow, ""});
  }
  for (const Entry& e : entries) {
    const std::string before = LineEditOf(*e.control)->text().toStdString();
    TCurve41 temps{};
    TypeWithLastKey(*e.control, e.text, [&] { temps = CurveTemp; });
    EXPECT_TRUE(ShowsRefusal(img)) << e.name;
    EXPECT_EQ(CurveTemp, temps) << e.name;
    Type(*e.control, before);
  }
  // Equal temperatures: refused, the hint of the time bar still follows it.
  Type(*DialogOf(c.calc).TopEdit, c.tdb);
  if (c.byTime) {
    (f.*c.hours)->SetPosition(48);
    EXPECT_EQ((f.*c.hours)->Hint(), "48" + UnitLabels[2][Qty::Time]);
  } else {
    Type(*(f.*c.len), "3000");
  }
  EXPECT_TRUE(ShowsRefusal(img)) << "Tdb = Top";
  // Both below zero and close: 1.15 x the warmer lies below the colder, no y range to scale.
  const bool chill = IsChill(c.calc);
  Type(*DialogOf(c.calc).TopEdit, chill ? "-110" : "-100");
  Type(*DialogOf(c.calc).TdbEdit, chill ? "-100" : "-110");
  EXPECT_TRUE(ShowsRefusal(img)) << "inverted y range";
}

INSTANTIATE_TEST_SUITE_P(Calcs, WaterTemperature, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A pipe row whose inside diameter is empty: a standing line holds no water, so the time curve
// is refused: the bare background.
TEST_F(WaterScreens, StandingTimeWithoutInsideDiameterIsRefused) {
  TVORNForm& f = *VORNForm;
  OpenChillScreen();
  TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
  ChillLocalDlg->CH_TtimeSpdBtn->Click();
  Choose(*f.ChillTtimePpSzComboBox, 8);
  Choose(*f.ChillTtimekComboBox, 3);
  Type(*f.ChillTtimeThEdit, "25");
  f.ChillTtimehrTrackBar->SetPosition(5);
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTtime);
  const int row = ChosenRow(*f.ChillTtimePpSzComboBox);
  const std::string saved = PipeSizeTable[1][2][row][3];
  PipeSizeTable[1][2][row][3] = "";
  const TCurve41 temps = CurveTemp;
  f.ChillTtimehrTrackBar->SetPosition(6);
  EXPECT_TRUE(ShowsRefusal(*f.ChillImage));
  EXPECT_EQ(CurveTemp, temps);
  PipeSizeTable[1][2][row][3] = saved;
}

// Hot water in inch-pound units, 70 and 140 °F: the y axis 63 .. 154 widens to 60 .. 160; the
// read-out gives the length with 1 decimal and its unit.
TEST_F(WaterScreens, HotLineInInchPoundUnits) {
  TVORNForm& f = *VORNForm;
  UnitSystem = 1;
  OpenHotScreen();
  TypeLocalInputs(*HotLocalDlg, "70", "140", "1.4");
  HotLocalDlg->HOT_TlnSpdBtn->Click();
  Choose(*f.HotTlnPpSzComboBox, 8);
  Choose(*f.HotTlnkComboBox, 3);
  Type(*f.HotTlnThEdit, "1");
  Type(*f.HotTlnLenEdit, "500");
  Type(*f.HotTlnFlowEdit, "2");
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::HotTln);
  SaveScreen(*f.HotImage, "watercalc-HotTln-inch-pound");
  const Frame fr = PlotFrame();
  EXPECT_EQ(f.HotTlnLenUnitLabel->Caption(), UnitLabels[1][Qty::PipeLength]);
  EXPECT_EQ(CurveTempY[0], Round((140 - 60) * static_cast<long double>(fr.B - fr.T) / 100));
  EXPECT_LT(CurveTemp[40], 140);
  EXPECT_GT(CurveTemp[40], 70);
  EXPECT_EQ(ReadOutAt(TWaterCalc::HotTln, fr.L + CurveXPix[8], fr.B - CurveTempY[8]),
            FmtNum(0, 1, CurveX[8]) + " " + UnitLabels[1][Qty::PipeLength] + "=" + FmtNum(0, 1, CurveTemp[8]) +
                UnitLabels[1][Qty::Temperature]);
  UnitSystem = 2;
}

// The 48-hour axis ticks every 5 hours and ends at 48; one hour ticks every 0.1.
TEST(WaterTemperatureAxis, StandingTimeTicks) {
  TCurveScale s;
  ASSERT_TRUE(MakeCurveScale(48, 5, 35, 564, 406, s));
  EXPECT_EQ(s.XStep, 5);
  EXPECT_EQ(s.Xmax, 48);
  ASSERT_TRUE(MakeCurveScale(1, 5, 35, 564, 406, s));
  EXPECT_NEAR(s.XStep, 0.1L, 1e-15L);
}

}  // namespace
