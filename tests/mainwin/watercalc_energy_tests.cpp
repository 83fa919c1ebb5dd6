// The heat gain or loss and its yearly cost against the thickness, driven as a user drives
// them: the values against ones worked out by hand, the picture's markers, the read-out, a
// price of 0 and a gas price that cannot be computed.
#include "foundation/engine/water_steps.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_panel.h"
#include "tests/mainwin/water_drive.h"

using namespace watercalc_test;

namespace {

struct EnergyCase {
  const char* name;
  TWaterCalc calc;
  bool cost;
  const char *tdb, *top;
  ui::ComboBox* TVORNForm::*pipe;
  ui::ComboBox* TVORNForm::*k;
  ui::Edit* TVORNForm::*th;
  long double bare, at25, at50;  // the value without insulation, under 25 and 50 mm
  const char* at12_5;             // the read-out's value under 12.5 mm
};
void PrintTo(const EnergyCase& C, std::ostream* Os) { *Os << C.name; }

// SI; DN50 (r1 30.15 mm), k 0.035 chilled and 0.040 hot, ha 8, 0 to 50 mm. Per metre,
// Q = (Tdb - Top) A k ha / (0.001 R ha + k) with A = 2 pi r2 / 1000 and R = r2 ln(r2 / r1):
// the bare pipe (A 0.18944 sq.m., R 0) passes (Tdb - Top) A ha, 34.86 W chilled and 90.93 W
// hot; under 25 mm (r2 55.15, R 33.30) 7.40 and 21.71 W; under 50 mm (r2 80.15, R 78.37)
// 4.90 and 14.50 W; under 12.5 mm (r2 42.65, R 14.79) 11.25 and 32.49 W. The chiller takes
// Q x 1.2 kW/TR x 0.284; a year of 8760 hours at 0.1 per kWh costs 0.876 per watt.
const EnergyCase Cases[] = {
    {"ChillEInsTh", TWaterCalc::ChillEInsTh, false, "30", "7", &TVORNForm::ChillEInsThPpSzComboBox,
     &TVORNForm::ChillEInsThkComboBox, &TVORNForm::ChillEInsThThEdit, 11.88L, 2.52L, 1.67L, "3.8"},
    {"ChillECsInsTh", TWaterCalc::ChillECsInsTh, true, "30", "7", &TVORNForm::ChillECsInsThPpSzComboBox,
     &TVORNForm::ChillECsInsThkComboBox, &TVORNForm::ChillECsInsThThEdit, 10.41L, 2.21L, 1.46L, "3.4"},
    {"HotElos", TWaterCalc::HotElos, false, "20", "80", &TVORNForm::HotElosPpSzComboBox, &TVORNForm::HotEloskComboBox,
     &TVORNForm::HotElosThEdit, 90.93L, 21.71L, 14.50L, "32.5"},
    {"HotElosCst", TWaterCalc::HotElosCst, true, "20", "80", &TVORNForm::HotElosCstPpSzComboBox,
     &TVORNForm::HotElosCstkComboBox, &TVORNForm::HotElosCstThEdit, 79.65L, 19.02L, 12.70L, "28.5"},
};

// Half the last decimal of a heat flow or a cost on the table page (1 decimal).
constexpr long double Shown = 0.05L;

class HeatFlow : public WaterScreens, public ::testing::WithParamInterface<EnergyCase> {
 protected:
  void Drive(const EnergyCase& c) {
    TDriveInputs in = UsualInputs(c.calc);
    in.Tdb = c.tdb;
    in.Top = c.top;
    watercalc_test::Drive(c.calc, in);
  }
  EconomicInputs economics_;
};

TEST_P(HeatFlow, DrivenByTheUserGivesTheWorkedValuesAndIsDrawn) {
  const EnergyCase& c = GetParam();
  Drive(c);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  TVORNForm& f = *VORNForm;
  ui::Image& img = ImageOf(c.calc);
  SaveScreen(img, std::string("watercalc-") + c.name);
  EXPECT_EQ((f.*c.pipe)->Text(), "DN50");
  EXPECT_EQ((f.*c.k)->Text(), IsChill(c.calc) ? "0.035" : "0.040");

  long double t = 0, largest = 0;
  for (int i = 0; i <= 40; ++i) {
    ASSERT_EQ(CurveX[i], t) << "point " << i;
    ASSERT_GT(CurveEnergy[i], 0) << "gain and loss are both positive, point " << i;
    if (i > 0) {
      ASSERT_LT(CurveEnergy[i], CurveEnergy[i - 1]) << "more insulation, less heat, point " << i;
    }
    largest = std::max(largest, CurveEnergy[i]);
    t += 50.0L / 40;
  }
  EXPECT_NEAR(CurveEnergy[0], c.bare, Shown) << "the bare pipe: the film alone";
  EXPECT_NEAR(CurveEnergy[20], c.at25, Shown);
  EXPECT_NEAR(CurveEnergy[40], c.at50, Shown);

  const Frame fr = PlotFrame();
  EXPECT_EQ(CurveXPix[40], fr.R - fr.L);
  TCurveScale s;
  ASSERT_TRUE(water_panel::MakeEnergyScale(50, 1.1L * largest, fr.R - fr.L, fr.B - fr.T, s));
  EXPECT_EQ(s.YMin, 0) << "the energy axis starts at 0";
  EXPECT_GE(s.YMax, 1.1L * largest);
  for (int i = 0; i <= 40; ++i) {
    EXPECT_EQ(CurveEnergyY[i], Round(CurveEnergy[i] * s.YScale)) << "point " << i;
    EXPECT_EQ(img.PixelAt(fr.L + CurveXPix[i], fr.B - CurveEnergyY[i]), ui::clAqua) << "marker " << i;
  }
  EXPECT_GE(BlackMidpoints(img, CurveXPix, CurveEnergyY), 36);

  const std::string unit = c.cost ? water_panel::CostUnitText() : UnitLabels[2][Qty::HeatPerLength];
  // 12.5 mm shows as 13 (half away from zero).
  EXPECT_EQ(ReadOutAt(c.calc, fr.L + CurveXPix[10], fr.B - CurveEnergyY[10]),
            "13 " + UnitLabels[2][Qty::Thickness] + "=" + c.at12_5 + " " + unit);
}

// A price of 0: every cost is 0, the axis still scales (0 .. one small tick) and the curve lies
// on the bottom edge. A gas price per unit with 0 kWh per unit cannot be computed: the
// calculation is refused: the bare background shows.
class PricedHeatFlow : public HeatFlow {};

TEST_P(PricedHeatFlow, NoPriceAndAnUnknownPrice) {
  const EnergyCase& c = GetParam();
  Drive(c);
  TVORNForm& f = *VORNForm;
  ui::Image& img = ImageOf(c.calc);
  economics_.Texts().SrcElecCost = "0";
  Type(*(f.*c.th), "40");
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  const Frame fr = PlotFrame();
  for (int i = 0; i <= 40; ++i) {
    ASSERT_EQ(CurveEnergy[i], 0) << "point " << i;
    ASSERT_EQ(CurveEnergyY[i], 0) << "point " << i;
  }
  EXPECT_EQ(img.PixelAt(fr.L + CurveXPix[20], fr.B), ui::clAqua);

  EnergySource = 2;
  economics_.Texts().SrcGasCost = "0.5";
  economics_.Texts().SrcGas = "0";
  const TCurve41 before = CurveEnergy;
  Type(*(f.*c.th), "30");
  EXPECT_TRUE(ShowsRefusal(img));
  EXPECT_EQ(CurveEnergy, before);
  economics_.Texts().SrcGas = "10";
  Type(*(f.*c.th), "35");
  EXPECT_NEAR(CurveEnergy[0], c.bare / 2, Shown) << "0.5 per unit of 10 kWh: half the electricity's 0.1";
}

// The pricing of one point: 10 W/m at 0.1 per kWh for 8760 hours.
TEST(YearlyEnergyCost, PerMetreAndPerFoot) {
  const TUnitSystem saved = UnitSystem;
  UnitSystem = 2;
  EXPECT_NEAR(water_steps::YearlyEnergyCost(10, 0.1L, 8760), 8.76L, 1e-12L);
  UnitSystem = 1;
  const long double q = ConvertUnit(Qty::HeatPerLength, 2, 1, 10);  // 10 W/m in Btu/hr.ft
  EXPECT_NEAR(water_steps::YearlyEnergyCost(q, 0.1L, 8760), 2.670048L, 1e-9L);
  UnitSystem = saved;
}

INSTANTIATE_TEST_SUITE_P(Calcs, HeatFlow, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Calcs, PricedHeatFlow, ::testing::Values(Cases[1], Cases[3]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A pipe row whose outside diameter reads as 0: no radius to insulate, so each thickness
// calculation is refused: the bare background (no division by zero, no NaN pixel).
TEST_F(WaterScreens, PipeWithoutOutsideDiameterIsRefused) {
  TVORNForm& f = *VORNForm;
  EconomicInputs economics;
  struct Calc {
    const char* name;
    TWaterCalc calc;
    ui::SpeedButton* button;
    ui::ComboBox *pipe, *k;
    std::vector<std::pair<ui::Edit*, const char*>> edits;  // the last one is typed into again
  };
  const Calc calcs[] = {
      {"ChillTln", TWaterCalc::ChillTln, ChillLocalDlg->CH_TlenSpdBtn, f.ChillTlnPpSzComboBox, f.ChillTlnkComboBox,
       {{f.ChillTlnLenEdit, "100"}, {f.ChillTlnFlowEdit, "1"}, {f.ChillTlnThEdit, "25"}}},
      {"ChillEInsTh", TWaterCalc::ChillEInsTh, ChillLocalDlg->CH_EInsThSpdBtn, f.ChillEInsThPpSzComboBox, f.ChillEInsThkComboBox,
       {{f.ChillEInsThThEdit, "50"}}},
      {"ChillOvallCst", TWaterCalc::ChillOvallCst, ChillLocalDlg->CH_OvallCstSpdBtn, f.ChillOvallCstPpSzComboBox, f.ChillOvallCstkComboBox,
       {{f.ChillOvallCstIntrEdit, "8"}, {f.ChillOvallCstYrEdit, "3"}, {f.ChillOvallCstThEdit, "100"}}},
  };
  OpenChillScreen();
  TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
  for (const Calc& c : calcs) {
    c.button->Click();
    Choose(*c.pipe, 8);
    Choose(*c.k, 3);
    for (const auto& [edit, text] : c.edits) Type(*edit, text);
    ASSERT_EQ(WorkRecord.Calc, c.calc) << c.name;
    const int row = ChosenRow(*c.pipe);
    const std::string saved = PipeSizeTable[1][2][row][2];
    PipeSizeTable[1][2][row][2] = "0";
    const TCurve41 x = CurveX;
    Type(*c.edits.back().first, std::string(c.edits.back().second) + "1");
    EXPECT_TRUE(ShowsRefusal(*f.ChillImage)) << c.name;
    EXPECT_EQ(CurveX, x) << c.name;
    PipeSizeTable[1][2][row][2] = saved;
  }
}

}  // namespace
