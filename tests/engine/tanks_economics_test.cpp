#include <cmath>

#include "engine_fixture.h"

class TanksEconomics : public EngineTest {};

TEST_F(TanksEconomics, TankShapes) {
  const double Pi = M_PI;
  EXPECT_EQ(BoxArea(1, 2, 3), 22.0L);
  EXPECT_EQ(BoxVolume(1, 2, 3), 6.0L);
  EXPECT_NEAR(static_cast<double>(CylinderArea(2, 3)), 8 * Pi, 1e-14);
  EXPECT_NEAR(static_cast<double>(CylinderVolume(2, 3)), 3 * Pi, 1e-14);
  EXPECT_NEAR(static_cast<double>(SphereArea(2)), 4 * Pi, 1e-14);
  EXPECT_NEAR(static_cast<double>(SphereVolume(2)), 4 * Pi / 3, 1e-14);
}

// A well-mixed tank cools as m cp dT/dt = -U A (T - Ta), so over the time t
// ln((Tstart - Ta)/(Tend - Ta)) = U A t / (m cp); with 1/U = 1/h + x/k the
// thickness that just keeps the band is x = k (A t / (m cp L) - 1/h).
TEST_F(TanksEconomics, TankThicknessFollowsTheLumpedCoolingLaw) {
  const double L = std::log((5.0 - 30.0) / (12.0 - 30.0));
  UnitSystem = 2;  // m in kg, cp J/kg.K, t in s, thickness m -> mm
  const double Si = 1000.0 * 0.035 * (20.0 * 48.0 * 3600.0 / (1000.0 * 4.0 * 4186.0 * L) - 1.0 / 8.0);
  EXPECT_NEAR(static_cast<double>(CalcTankThickness(20, 4, 30, 5, 12, 0.035L, 8, 48)), Si, 1e-9);
  UnitSystem = 3;  // kCal per kg.°C, t in hours
  const double Kc = 1000.0 * 0.0301 * (20.0 * 48.0 / (1000.0 * 4.0 * 1.0 * L) - 1.0 / 6.88);
  EXPECT_NEAR(static_cast<double>(CalcTankThickness(20, 4, 30, 5, 12, 0.0301L, 6.88L, 48)), Kc, 1e-9);
  UnitSystem = 1;  // lb, Btu/lb.°F, hours, k per inch gives inches
  const double Le = std::log((41.0 - 86.0) / (53.6 - 86.0));
  const double Eng = 0.24 * (215.0 * 48.0 / (62.26 * 141.0 * Le) - 1.0 / 1.4);
  EXPECT_NEAR(static_cast<double>(CalcTankThickness(215, 141, 86, 41, 53.6L, 0.24L, 1.4L, 48)), Eng, 1e-9);
  // A bare tank that already keeps the band for so short a time.
  UnitSystem = 2;
  EXPECT_LT(CalcTankThickness(20, 4, 30, 5, 12, 0.035L, 8, 0.5L), 0.0L);
}

TEST_F(TanksEconomics, TankThicknessWithoutAValue) {
  UnitSystem = 2;
  EXPECT_EQ(CalcTankThickness(20, 0, 30, 5, 12, 0.035L, 8, 48), InvalidResult) << "no volume";
  EXPECT_EQ(CalcTankThickness(20, 4, 30, 5, 30, 0.035L, 8, 48), InvalidResult) << "Tend at Ta";
  EXPECT_EQ(CalcTankThickness(20, 4, 30, 5, 5, 0.035L, 8, 48), InvalidResult) << "no band";
  EXPECT_EQ(CalcTankThickness(20, 4, 30, 5, 35, 0.035L, 8, 48), InvalidResult) << "end beyond the air";
  EXPECT_EQ(CalcTankThickness(20, 4, 30, 5, 12, 0.035L, 0, 48), InvalidResult) << "h 0";
  UnitSystem = 4;
  EXPECT_EQ(CalcTankThickness(20, 4, 30, 5, 12, 0.035L, 8, 48), 0.0L);
}

TEST_F(TanksEconomics, ConductivityAtMeanTemperature) {
  UnitSystem = 2;
  EXPECT_NEAR(static_cast<double>(CalcKAtMeanTemp(24.0L)), 0.03804, 1e-15);
  UnitSystem = 1;
  EXPECT_NEAR(static_cast<double>(CalcKAtMeanTemp(75.2L)), 0.03804 / 0.144, 1e-15);
  EXPECT_NEAR(static_cast<double>(CalcKAtMeanTemp(75.2L)), 0.264167, 1e-6);
  UnitSystem = 3;
  EXPECT_NEAR(static_cast<double>(CalcKAtMeanTemp(24.0L)), 0.03804 * 0.124 / 0.144, 1e-15);
  UnitSystem = 0;
  EXPECT_EQ(CalcKAtMeanTemp(24.0L), InvalidResult);
}

TEST_F(TanksEconomics, HoursAndPricesAreReadAtEveryCall) {
  Params.EconDpY = "250";
  Params.EconHpD = "8";
  EXPECT_EQ(OperatingHoursPerYear(), 2000.0L);
  Params.EconHpD = "24";
  EXPECT_EQ(OperatingHoursPerYear(), 6000.0L);

  Params.SrcElecCost = "3.5";
  Params.SrcGasCost = "0.5";
  Params.SrcGas = "10";
  Params.SrcOilCost = "12";
  Params.SrcOil = "10.5";
  Params.SrcOthCost = "1,200.5";
  const struct {
    std::uint16_t Source;
    long double Price;
  } Cases[] = {{1, 3.5L}, {2, 0.05L}, {3, 12.0L / 10.5L}, {4, 1200.5L}, {0, 0.0L}, {5, 0.0L}};
  for (const auto& C : Cases) {
    EnergySource = C.Source;
    EXPECT_NEAR(static_cast<double>(EnergyUnitCost()), static_cast<double>(C.Price), 1e-15)
        << "source " << C.Source;
  }
  // An empty or zero energy content has no price per kWh.
  for (const char* Content : {"", "0", "abc"}) {
    Params.SrcGas = Content;
    Params.SrcOil = Content;
    EnergySource = 2;
    EXPECT_EQ(EnergyUnitCost(), InvalidResult) << "gas content [" << Content << "]";
    EnergySource = 3;
    EXPECT_EQ(EnergyUnitCost(), InvalidResult) << "oil content [" << Content << "]";
  }
  SetParamSource(nullptr);
  EXPECT_EQ(OperatingHoursPerYear(), 0.0L);
  EnergySource = 1;
  EXPECT_EQ(EnergyUnitCost(), 0.0L);
  EnergySource = 2;
  EXPECT_EQ(EnergyUnitCost(), InvalidResult);
}

// A parameter text that is no number is refused, never read as 0: the price and the hours
// that take it have no value (an empty price is no free energy).
TEST_F(TanksEconomics, RefusedParameterTextsGiveNoValue) {
  Params.EconDpY = "200";
  Params.EconHpD = "8";
  EnergySource = 1;
  for (const char* text : {"3,5", "", "-", "12abc", "1.250.5", "7.5."}) {
    Params.SrcElecCost = text;
    EXPECT_EQ(ParamValue(&TParamSource::SrcElecCostEdit), InvalidResult) << "[" << text << "]";
    EXPECT_EQ(EnergyUnitCost(), InvalidResult) << "[" << text << "]";
    Params.SrcElecCost = "3.0";
    Params.EconHpD = text;
    EXPECT_EQ(OperatingHoursPerYear(), InvalidResult) << "[" << text << "]";
    Params.EconHpD = "8";
  }
  Params.SrcElecCost = "1,250.5";
  EXPECT_EQ(ParamValue(&TParamSource::SrcElecCostEdit), 1250.5L);
  EXPECT_EQ(OperatingHoursPerYear(), 1600.0L);
}

// Capital recovery factor, i (1+i)^n / ((1+i)^n - 1): the standard
// compound-interest tables give 0.12950 for 5 % over 10 years.
TEST_F(TanksEconomics, AnnualCapitalCostIsTheCapitalRecoveryPayment) {
  EXPECT_NEAR(static_cast<double>(AnnualCapitalCost(1000, 10, 5)), 129.50, 0.005);
  for (double Rate : {1.0, 5.0, 8.5, 15.0})
    for (double Years : {1.0, 7.5, 20.0, 40.0}) {
      const double I = Rate / 100.0;
      const double Crf = I * std::pow(1.0 + I, Years) / (std::pow(1.0 + I, Years) - 1.0);
      EXPECT_NEAR(static_cast<double>(AnnualCapitalCost(2500, Years, Rate)), 2500.0 * Crf, 1e-9)
          << Rate << " % over " << Years << " years";
    }
  EXPECT_EQ(AnnualCapitalCost(1000, 0, 5), 0.0L);
  EXPECT_EQ(AnnualCapitalCost(1000, -3, 5), 0.0L);
  // No interest: the price spread evenly, the limit of the formula.
  EXPECT_EQ(AnnualCapitalCost(1000, 10, 0), 100.0L);
  EXPECT_NEAR(static_cast<double>(AnnualCapitalCost(1000, 10, 1e-9L)), 100.0, 1e-4);
}
