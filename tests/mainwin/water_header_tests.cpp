// The header lines of a water graph, as the screens and the printed pages place them: which
// input each line reads, in which row and column, in SI and inch-pound units, with the
// surface coefficient typed or computed by the ASTM C680 method.
#include <algorithm>
#include <iterator>
#include <tuple>

#include "mainwin/water/water_header.h"
#include "tests/mainwin/water_drive.h"

using namespace watercalc_test;

namespace {

using TLines = std::vector<std::tuple<int, bool, std::string>>;

struct HeaderCase {
  const char* name;
  TWaterCalc calc;
  std::uint8_t unit;  // 1 inch-pound, 2 SI
  std::uint8_t coef;  // 2: the ASTM method computes the coefficient
  const char *tdb, *top, *ha;
  const char* thickness;
  TLines lines;
};
void PrintTo(const HeaderCase& C, std::ostream* Os) { *Os << C.name; }

constexpr bool L = false, R = true;

// The companion dialog's temperatures and ha as typed; the driver's usual panel inputs: the
// third conductivity, DN50 or 2", the RH list of the chilled side and 45 on the hot side's
// surface-temperature list, 0.5 of flow, electricity at 0.1 for 24 hours a day all year. The
// coefficient keeps its caption whichever method computes it.
const HeaderCase Cases[] = {
    {"FamilySI", TWaterCalc::ChillkConst, 2, 1, "30", "7", "8", "",
     {{1, L, "Room Temp. Tdb = 30°C"},
      {1, R, "Operating Temp. Top = 7°C"},
      {2, R, "k,Thermal Conductivity 0.035 W/m.°C"},
      {3, R, "ha,Convection Coefficient of Air 8 W/m².°C"}}},
    // Over the conductivity list: k's name and unit only, the fixed surface temperature left.
    {"FamilyInchPoundAstm", TWaterCalc::HotTConst, 1, 2, "68", "176", "1.4", "",
     {{1, L, "Room Temp. Tdb = 68°F"},
      {1, R, "Operating Temp. Top = 176°F"},
      {2, L, "Surface Temperature 45°F"},
      {2, R, "k,Thermal Conductivity Btu.in/hr.sqft.°F"},
      {3, R, "ha,Convection Coefficient of Air By ASTM C680"}}},
    {"LineTempSI", TWaterCalc::ChillTln, 2, 1, "30", "7", "8", "25",
     {{1, L, "Nominal Pipe Size DN50(mm.)"},
      {1, R, "Flow Rate = 0.5 cu.m./hr."},
      {2, L, "Room Temp. Tdb = 30°C"},
      {2, R, "Operating Temp. Top = 7°C"},
      {3, L, "Insulation Thickness 25mm."},
      {3, R, "k,Thermal Conductivity 0.035 W/m.°C"},
      {4, R, "ha,Convection Coefficient of Air 8 W/m².°C"}}},
    {"LineTempInchPoundAstm", TWaterCalc::HotTln, 1, 2, "68", "176", "1.4", "1",
     {{1, L, "Nominal Pipe Size 2\"(in.)"},
      {1, R, "Flow Rate = 0.5 GPM"},
      {2, L, "Room Temp. Tdb = 68°F"},
      {2, R, "Operating Temp. Top = 176°F"},
      {3, L, "Insulation Thickness 1in."},
      {3, R, "k,Thermal Conductivity 0.277 Btu.in/hr.sqft.°F"},
      {4, R, "ha,Convection Coefficient of Air By ASTM C680"}}},
    {"OverallCostSIAstm", TWaterCalc::ChillOvallCst, 2, 2, "30", "7", "8", "100",
     {{1, L, "Nominal Pipe Size DN50(mm.)"},
      {1, R, "Energy price 0.100 THB/kWhr"},
      {2, L, "Room Temp. Tdb = 30°C"},
      {2, R, "Operating Temp. Top = 7°C"},
      {3, L, "Operating time 24 hr/day x 365 days/year"},
      {3, R, "k,Thermal Conductivity 0.035 W/m.°C"},
      {4, R, "ha,Convection Coefficient of Air By ASTM C680"}}},
    {"OverallCostInchPound", TWaterCalc::HotOvallCst, 1, 1, "68", "176", "1.4", "4",
     {{1, L, "Nominal Pipe Size 2\"(in.)"},
      {1, R, "Energy price 0.100 THB/kWhr"},
      {2, L, "Room Temp. Tdb = 68°F"},
      {2, R, "Operating Temp. Top = 176°F"},
      {3, L, "Operating time 24 hr/day x 365 days/year"},
      {3, R, "k,Thermal Conductivity 0.277 Btu.in/hr.sqft.°F"},
      {4, R, "ha,Convection Coefficient of Air 1.4 Btu/hr.sqft.°F"}}},
    {"FamilyHotSI", TWaterCalc::HotkConst, 2, 1, "20", "80", "8", "",
     {{1, L, "Room Temp. Tdb = 20°C"},
      {1, R, "Operating Temp. Top = 80°C"},
      {2, R, "k,Thermal Conductivity 0.040 W/m.°C"},
      {3, R, "ha,Convection Coefficient of Air 8 W/m².°C"}}},
    // Over the conductivity list: the fixed RH on the left, k's name and unit on the right.
    {"FamilyFixedRHInchPound", TWaterCalc::ChillRHConst, 1, 1, "86", "45", "1.4", "",
     {{1, L, "Room Temp. Tdb = 86°F"},
      {1, R, "Operating Temp. Top = 45°F"},
      {2, L, "RH,Relative Humidity 80%"},
      {2, R, "k,Thermal Conductivity Btu.in/hr.sqft.°F"},
      {3, R, "ha,Convection Coefficient of Air 1.4 Btu/hr.sqft.°F"}}},
    {"SurfaceTempSI", TWaterCalc::ChillTsuf, 2, 1, "30", "7", "8", "25",
     {{1, L, "Nominal Pipe Size DN50(mm.)"},
      {2, L, "Room Temp. Tdb = 30°C"},
      {2, R, "Operating Temp. Top = 7°C"},
      {3, L, "RH,Relative Humidity 70%"},
      {3, R, "k,Thermal Conductivity 0.035 W/m.°C"},
      {4, R, "ha,Convection Coefficient of Air 8 W/m².°C"}}},
    // The hot side names no limit temperature in its header.
    {"SurfaceTempHotInchPoundAstm", TWaterCalc::HotTsuf, 1, 2, "68", "176", "1.4", "2",
     {{1, L, "Nominal Pipe Size 2\"(in.)"},
      {2, L, "Room Temp. Tdb = 68°F"},
      {2, R, "Operating Temp. Top = 176°F"},
      {3, R, "k,Thermal Conductivity 0.277 Btu.in/hr.sqft.°F"},
      {4, R, "ha,Convection Coefficient of Air By ASTM C680"}}},
    {"StandingTimeInchPound", TWaterCalc::ChillTtime, 1, 1, "86", "45", "1.4", "1.5",
     {{1, L, "Nominal Pipe Size 2\"(in.)"},
      {2, L, "Room Temp. Tdb = 86°F"},
      {2, R, "Operating Temp. Top = 45°F"},
      {3, L, "Insulation Thickness 1.5in."},
      {3, R, "k,Thermal Conductivity 0.243 Btu.in/hr.sqft.°F"},
      {4, R, "ha,Convection Coefficient of Air 1.4 Btu/hr.sqft.°F"}}},
    {"StandingTimeHotSIAstm", TWaterCalc::HotTtime, 2, 2, "20", "80", "8", "25",
     {{1, L, "Nominal Pipe Size DN50(mm.)"},
      {2, L, "Room Temp. Tdb = 20°C"},
      {2, R, "Operating Temp. Top = 80°C"},
      {3, L, "Insulation Thickness 25mm."},
      {3, R, "k,Thermal Conductivity 0.040 W/m.°C"},
      {4, R, "ha,Convection Coefficient of Air By ASTM C680"}}},
    {"HeatGainSI", TWaterCalc::ChillEInsTh, 2, 1, "30", "7", "8", "50",
     {{1, L, "Nominal Pipe Size DN50(mm.)"},
      {2, L, "Room Temp. Tdb = 30°C"},
      {2, R, "Operating Temp. Top = 7°C"},
      {3, R, "k,Thermal Conductivity 0.035 W/m.°C"},
      {4, R, "ha,Convection Coefficient of Air 8 W/m².°C"}}},
    {"HeatLossInchPound", TWaterCalc::HotElos, 1, 1, "68", "176", "1.4", "2",
     {{1, L, "Nominal Pipe Size 2\"(in.)"},
      {2, L, "Room Temp. Tdb = 68°F"},
      {2, R, "Operating Temp. Top = 176°F"},
      {3, R, "k,Thermal Conductivity 0.277 Btu.in/hr.sqft.°F"},
      {4, R, "ha,Convection Coefficient of Air 1.4 Btu/hr.sqft.°F"}}},
    // The yearly cost has no price and no hours line.
    {"HeatGainCostInchPoundAstm", TWaterCalc::ChillECsInsTh, 1, 2, "86", "45", "1.4", "2",
     {{1, L, "Nominal Pipe Size 2\"(in.)"},
      {2, L, "Room Temp. Tdb = 86°F"},
      {2, R, "Operating Temp. Top = 45°F"},
      {3, R, "k,Thermal Conductivity 0.243 Btu.in/hr.sqft.°F"},
      {4, R, "ha,Convection Coefficient of Air By ASTM C680"}}},
    {"HeatLossCostSI", TWaterCalc::HotElosCst, 2, 1, "20", "80", "8", "50",
     {{1, L, "Nominal Pipe Size DN50(mm.)"},
      {2, L, "Room Temp. Tdb = 20°C"},
      {2, R, "Operating Temp. Top = 80°C"},
      {3, R, "k,Thermal Conductivity 0.040 W/m.°C"},
      {4, R, "ha,Convection Coefficient of Air 8 W/m².°C"}}},
};

class HeaderLines : public WaterScreens, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderLines, EachInputOnItsRowAndColumn) {
  const HeaderCase& c = GetParam();
  EconomicInputs econ;
  UnitSystem = c.unit;
  CoefMethod = c.coef;
  TDriveInputs in = UsualInputs(c.calc);
  in.Tdb = c.tdb;
  in.Top = c.top;
  in.Ha = c.ha;
  if (*c.thickness) in.Thickness = c.thickness;
  Drive(c.calc, in);
  TLines got;
  for (const THeaderLine& l : GraphHeaderLines(WaterCalcDesc(c.calc), ReadLocalInputs(SideOf(c.calc))))
    got.emplace_back(l.Row, l.Right, l.Text);
  EXPECT_EQ(got, c.lines);
}

// Every calculation of both screens has its row above.
TEST(HeaderLineCases, CoverEveryCalculation) {
  for (const TWaterCalcDesc& d : WaterCalcDescs())
    EXPECT_TRUE(std::any_of(std::begin(Cases), std::end(Cases), [&d](const HeaderCase& c) { return c.calc == d.Id; }))
        << d.Prefix;
}

INSTANTIATE_TEST_SUITE_P(Calculations, HeaderLines, ::testing::ValuesIn(Cases),
                         [](const auto& I) { return std::string(I.param.name); });

}  // namespace
