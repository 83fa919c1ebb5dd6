// The heat gain or loss and its yearly cost against the thickness, driven as a user drives
// them: the 41 values against the engine and the pricing, the picture's markers, the read-out,
// a price of 0 and a gas price that cannot be computed.
#include "tests/mainwin/water_drive.h"

using namespace watercalc_test;

namespace {

using F = TVORNForm;

struct EnergyCase {
  const char* name;
  TWaterCalc calc;
  bool cost;
  const char *tdb, *top;
  ui::ComboBox* F::*pipe;
  ui::ComboBox* F::*k;
  ui::Edit* F::*th;
};
void PrintTo(const EnergyCase& C, std::ostream* Os) { *Os << C.name; }

const EnergyCase Cases[] = {
    {"ChillEInsTh", TWaterCalc::ChillEInsTh, false, "30", "7", &F::ChillEInsThPpSzComboBox, &F::ChillEInsThkComboBox,
     &F::ChillEInsThThEdit},
    {"ChillECsInsTh", TWaterCalc::ChillECsInsTh, true, "30", "7", &F::ChillECsInsThPpSzComboBox,
     &F::ChillECsInsThkComboBox, &F::ChillECsInsThThEdit},
    {"HotElos", TWaterCalc::HotElos, false, "20", "80", &F::HotElosPpSzComboBox, &F::HotEloskComboBox,
     &F::HotElosThEdit},
    {"HotElosCst", TWaterCalc::HotElosCst, true, "20", "80", &F::HotElosCstPpSzComboBox, &F::HotElosCstkComboBox,
     &F::HotElosCstThEdit},
};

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

// The heat flow per metre through thickness T, from the engine alone.
long double EngineValue(const EnergyCase& c, long double T, long double OD, long double k) {
  const long double Tdb = StrToNum(c.tdb), Top = StrToNum(c.top);
  const long double r1 = OD / 2, r2 = r1 + T, Rterm = -RadialTerm(0, r2, r1);
  const long double h = CalcSurfaceCoef(8, OD, CalcSurfaceTemp(Rterm, CalcSurfaceCoef(8, OD, Top, Tdb), Tdb, k, Top), Tdb);
  const long double Q = CalcHeatFlow(Rterm, h, Tdb, k, Top, CalcOuterArea(r2, 1));
  const long double q = IsChill(c.calc) ? Q * 1.2L * 0.284L : -Q;
  // 0.1 per kWh, 8760 hours a year, per metre.
  return c.cost ? 0.1L * 8760 * q / 1000 : q;
}

TEST_P(HeatFlow, DrivenByTheUserMatchesTheEngineAndIsDrawn) {
  const EnergyCase& c = GetParam();
  Drive(c);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  TVORNForm& f = *VORNForm;
  ui::Image& img = ImageOf(c.calc);
  SaveScreen(img, std::string("watercalc-") + c.name);
  const int row = ChosenRow(*(f.*c.pipe));
  const long double OD = StrToNum(PipeSizeTable[1][2][row][2]), k = StrToNum((f.*c.k)->Text());

  long double t = 0, largest = 0;
  for (int i = 0; i <= 40; ++i) {
    ASSERT_EQ(CurveX[i], t) << "point " << i;
    const long double expected = EngineValue(c, t, OD, k);
    ASSERT_NEAR(CurveEnergy[i], expected, 1e-12L * std::fabs(expected)) << "point " << i;
    ASSERT_GT(CurveEnergy[i], 0) << "gain and loss are both positive, point " << i;
    if (i > 0) {
      ASSERT_LT(CurveEnergy[i], CurveEnergy[i - 1]) << "more insulation, less heat, point " << i;
    }
    largest = std::max(largest, CurveEnergy[i]);
    t += 50.0L / 40;
  }
  // The bare pipe: the film alone, at the water temperature.
  const long double bare = (StrToNum(c.tdb) - StrToNum(c.top)) * CalcOuterArea(OD / 2, 1) * 8;
  EnergyCase heat = c;
  heat.cost = false;
  const long double bareExpected = IsChill(c.calc) ? bare * 1.2L * 0.284L : -bare;
  EXPECT_NEAR(EngineValue(heat, 0, OD, k), bareExpected, 1e-9L * std::fabs(bare));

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

  const std::string unit = c.cost ? water_panel::CostUnitText() : UnitLabels[2][9];
  EXPECT_EQ(ReadOutAt(c.calc, fr.L + CurveXPix[10], fr.B - CurveEnergyY[10]),
            FmtNum(0, 0, CurveX[10]) + " " + UnitLabels[2][4] + "=" + FmtNum(0, 1, CurveEnergy[10]) + " " + unit);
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
  EXPECT_NEAR(CurveEnergy[0], EngineValue(c, 0, StrToNum(PipeSizeTable[1][2][ChosenRow(*(f.*c.pipe))][2]),
                                          StrToNum((f.*c.k)->Text())) * 0.05L / 0.1L,
              1e-9L * CurveEnergy[0])
      << "0.5 per unit of 10 kWh";
}

// The pricing of one point: 10 W/m at 0.1 per kWh for 8760 hours.
TEST(YearlyEnergyCost, PerMetreAndPerFoot) {
  const TUnitSystem saved = UnitSystem;
  UnitSystem = 2;
  EXPECT_NEAR(water_panel::YearlyEnergyCost(10, 0.1L, 8760), 8.76L, 1e-12L);
  UnitSystem = 1;
  const long double q = ConvertUnit(9, 2, 1, 10);  // 10 W/m in Btu/hr.ft
  EXPECT_NEAR(water_panel::YearlyEnergyCost(q, 0.1L, 8760), 2.670048L, 1e-9L);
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
