// The overall cost and the economic thickness, driven as a user drives them: the three yearly
// costs at the standard thicknesses and the marks of the RH and surface-temperature lists
// against values worked out by hand, the economic thickness on ties, below the first decimal
// and beyond the typed maximum, no mark for an empty slot, an energy price that cannot be
// computed, and a refused energy content of gas or oil named by every calculation that prices
// energy.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/settings_file.h"
#include "tests/mainwin/water_drive.h"
#include "tests/support/program_folder.h"

using namespace watercalc_test;

namespace {

struct CostCase {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top;
  ui::ComboBox* TVORNForm::*pipe;
  ui::ComboBox* TVORNForm::*k;
  ui::Edit *TVORNForm::*th, *TVORNForm::*intr, *TVORNForm::*yr;
  // Yearly energy cost per metre: bare, under 3, 25 and 100 mm.
  long double bare, at3, at25, at100;
  int optimum;           // the standard thickness of the lowest rounded total
  long double lowest;    // that total
  struct {
    int slot;
    long double mm;
  } marks[3];            // the least thickness of a slot of the RH or surface-temperature list
};
void PrintTo(const CostCase& C, std::ostream* Os) { *Os << C.name; }

// SI; DN50 (r1 30.15 mm), ha 8, 0.1 per kWh for 8760 hours: 0.876 a year per watt of heat
// flow, the chiller taking 1.2 kW/TR x 0.284 of it (as in the heat-flow tests). Insulation of
// the test's own at 0.6 per metre and millimetre, repaid over 3 years at 8 %: the capital
// recovery 0.08 x 1.08³ / (1.08³ - 1) = 0.388034 makes 0.6985 a year for 3 mm, 5.8205 for 25,
// 23.2820 for 100 mm.
// Chilled, room 30 °C, water 7 °C, k 0.035: heat flows of 34.86 W bare, 22.30 under 3 mm (r2
// 33.15, R 3.145), 7.40 under 25 and 3.38 under 100 mm (r2 130.15, R 190.34). Totals by
// thickness 7.4, 6.4, 6.1 (10 mm: 2.3 + 3.8), 6.3, 7.2 ...: 10 mm is the economic thickness.
// Marks at the dew points of RH 50 % (18.44 °C: X 4.333, r2 34.22), 70 % (23.93 °C: X 12.19,
// r2 40.69) and 95 % (29.11 °C: X 108.37, r2 94.69).
// Hot, room 20 °C, water 80 °C, k 0.040: 61.38 W under 3 mm, 21.71 under 25, 10.05 under 100;
// totals ... 24.8, 23.9, 23.7 (38 mm: 8.8 + 14.9), 23.9, 24.3 ...: 38 mm. Marks for surfaces of
// 40 °C (X = 40 x 40 / (8 x 20) = 10, r2 38.97), 45 (X 7, r2 36.52) and 60 °C (X 2.5, r2 32.56).
const CostCase Cases[] = {
    {"ChillOvallCst",
     TWaterCalc::ChillOvallCst,
     "30",
     "7",
     &TVORNForm::ChillOvallCstPpSzComboBox,
     &TVORNForm::ChillOvallCstkComboBox,
     &TVORNForm::ChillOvallCstThEdit,
     &TVORNForm::ChillOvallCstIntrEdit,
     &TVORNForm::ChillOvallCstYrEdit,
     10.41L,
     6.66L,
     2.21L,
     1.01L,
     3,
     6.1L,
     {{1, 4.07L}, {5, 10.54L}, {10, 64.54L}}},
    {"HotOvallCst",
     TWaterCalc::HotOvallCst,
     "20",
     "80",
     &TVORNForm::HotOvallCstPpSzComboBox,
     &TVORNForm::HotOvallCstkComboBox,
     &TVORNForm::HotOvallCstThEdit,
     &TVORNForm::HotOvallCstIntrEdit,
     &TVORNForm::HotOvallCstYrEdit,
     79.65L,
     53.77L,
     19.02L,
     8.80L,
     8,
     23.7L,
     {{1, 8.82L}, {4, 6.37L}, {10, 2.41L}}},
};

// Half the last decimal of a cost or a thickness on the table page (1 decimal).
constexpr long double Shown = 0.05L;
// The capital recovery over 3 years at 8 %.
const long double RecoveryFactor = 0.08L * 1.259712L / 0.259712L;

class OverallCost : public WaterScreens, public ::testing::WithParamInterface<CostCase> {
 protected:
  void SetUp() override {
    WaterScreens::SetUp();
    savedCosts_ = InsCostIPS;
    savedRH_ = RHTable;
    savedTsuf_ = TsufTable;
  }
  void TearDown() override {
    InsCostIPS = savedCosts_;
    RHTable = savedRH_;
    TsufTable = savedTsuf_;
    WaterScreens::TearDown();
  }
  // 8 % over 3 years, MaxThickness mm at the most.
  void Drive(const CostCase& c, const char* MaxThickness = "100") {
    TDriveInputs in = UsualInputs(c.calc);
    in.Tdb = c.tdb;
    in.Top = c.top;
    in.Thickness = MaxThickness;
    watercalc_test::Drive(c.calc, in);
  }
  int Row(const CostCase& c) { return ChosenRow(*(VORNForm->*c.pipe)); }
  // Recomputes as a keystroke in the thickness edit would.
  void Recompute(const CostCase& c, const char* MaxThickness) { Type(*(VORNForm->*c.th), MaxThickness); }

  EconomicInputs economics_;

 private:
  TInsCostTable savedCosts_;
  TArray1<TValueText, 1, 10> savedRH_;
  TArray2<TValueText, 1, 3, 1, 10> savedTsuf_;
};

TEST_P(OverallCost, DrivenByTheUserGivesTheWorkedValuesAndIsDrawn) {
  const CostCase& c = GetParam();
  const int row = 9;  // DN50, the usual pipe size
  for (int j = 1; j <= 15; ++j) InsCostIPS[row][j] = 0.6L * InsThicknessMM[j];
  Drive(c);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  TVORNForm& f = *VORNForm;
  ui::Image& img = ImageOf(c.calc);
  SaveScreen(img, std::string("watercalc-") + c.name);
  ASSERT_EQ(Row(c), row);
  EXPECT_EQ((f.*c.k)->Text(), IsChill(c.calc) ? "0.035" : "0.040");

  long double t = 0;
  for (int i = 0; i <= 40; ++i) {
    ASSERT_EQ(CurveX[i], t);
    if (i > 0) {
      ASSERT_LT(CurveEnergy[i], CurveEnergy[i - 1]) << "point " << i;
    }
    t += 100.0L / 40;
  }
  EXPECT_NEAR(CurveEnergy[0], c.bare, Shown);
  EXPECT_NEAR(CurveEnergy[10], c.at25, Shown);
  EXPECT_NEAR(CurveEnergy[40], c.at100, Shown);
  EXPECT_NEAR(AnnualEnergyCost[1], c.at3, Shown);
  EXPECT_NEAR(AnnualEnergyCost[6], c.at25, Shown);
  EXPECT_NEAR(AnnualEnergyCost[15], c.at100, Shown);
  for (int j = 1; j <= 15; ++j) {
    EXPECT_NEAR(AnnualInsCost[j], 0.6L * InsThicknessMM[j] * RecoveryFactor, 1e-9L) << "thickness " << j;
    EXPECT_EQ(AnnualTotalCost[j], RoundToDecimals(1, AnnualEnergyCost[j]) + RoundToDecimals(1, AnnualInsCost[j]));
  }
  EXPECT_NEAR(AnnualTotalCost[c.optimum], c.lowest, 1e-9L);
  EXPECT_EQ(OptimumThicknessName, InsThicknessNames[c.optimum]);
  for (const auto& m : c.marks) EXPECT_NEAR(CurveFamily[m.slot][1], m.mm, Shown) << "slot " << m.slot;

  const Frame fr = PlotFrame();
  int inside = 0, dots = 0;
  for (int j = 1; j <= 15; ++j) {
    const int x = fr.L + CostThicknessX[j];
    if (x >= fr.R) continue;
    ++inside;
    // The insulation and total dots are drawn later, over an energy dot they come near.
    const bool covered = std::abs(AnnualInsCostY[j] - AnnualEnergyCostY[j]) <= FontSize ||
                         std::abs(AnnualTotalCostY[j] - AnnualEnergyCostY[j]) <= FontSize;
    if (fr.B - AnnualEnergyCostY[j] > fr.T && !covered) {
      EXPECT_EQ(img.PixelAt(x, fr.B - AnnualEnergyCostY[j]), ui::clAqua) << "energy cost " << j;
      ++dots;
    }
  }
  EXPECT_GE(inside, 8) << "the standard thicknesses up to 100 mm";
  EXPECT_GE(dots, 3) << "energy dots clear of the other series";
  for (int i = 0; i <= 40; ++i)
    EXPECT_LE(CurveEnergyY[i], fr.B - fr.T) << "the energy curve sets the top of the axis";
  EXPECT_GE(BlackMidpoints(img, CurveXPix, CurveEnergyY), 30);

  // The read-out on the first insulation-cost point: 0.6985 a year for 3 mm.
  EXPECT_EQ(ReadOutAt(c.calc, fr.L + CostThicknessX[1], fr.B - AnnualInsCostY[1]),
            "3 " + UnitLabels[2][Qty::Thickness] + "=0.7 " + water_panel::CostUnitText());
}

// With no energy price every total is the rounded insulation cost: equal totals keep the
// thinnest, totals equal after rounding to 1 decimal tie while the arrays keep the exact costs,
// and the cheapest thickness is named even where it lies beyond the typed maximum.
TEST_P(OverallCost, EconomicThicknessOnTiesAndBeyondTheMaximum) {
  const CostCase& c = GetParam();
  economics_.Texts().SrcElecCost = "0";
  Drive(c, "20");
  const int row = Row(c);
  const long double crf = RecoveryFactor;

  for (int j = 1; j <= 15; ++j) InsCostIPS[row][j] = 100;
  Recompute(c, "21");
  EXPECT_EQ(OptimumThicknessName, InsThicknessNames[1]) << "all equal";

  InsCostIPS[row][6] = InsCostIPS[row][9] = 50;
  Recompute(c, "22");
  EXPECT_EQ(OptimumThicknessName, InsThicknessNames[6]) << "a tie keeps the thinner";

  InsCostIPS[row][4] = 10.04L / crf;
  InsCostIPS[row][3] = 10.01L / crf;
  Recompute(c, "23");
  EXPECT_EQ(OptimumThicknessName, InsThicknessNames[3]) << "equal after rounding";
  EXPECT_NEAR(AnnualInsCost[4], 10.04L, 1e-12L);
  EXPECT_NEAR(AnnualInsCost[3], 10.01L, 1e-12L);
  EXPECT_EQ(AnnualTotalCost[3], AnnualTotalCost[4]);

  InsCostIPS[row][15] = 1;
  Recompute(c, "24");
  EXPECT_EQ(OptimumThicknessName, InsThicknessNames[15]) << "beyond the typed maximum";
  const Frame fr = PlotFrame();
  EXPECT_GT(fr.L + CostThicknessX[15], fr.R) << "its dots lie outside the frame";
}

// An empty slot of the RH or surface-temperature list draws no mark; a filled one does.
TEST_P(OverallCost, EmptySlotDrawsNoMark) {
  const CostCase& c = GetParam();
  Drive(c);
  ui::Image& img = ImageOf(c.calc);
  const Frame fr = PlotFrame();
  const int rowHeight = (fr.B - fr.T) / 12, tick = (fr.R - fr.L) / 30;
  int slot = 0;
  for (int s = 1; s <= 10 && !slot; ++s)
    if (IsPlottable(CurveFamily[s][1]) && CurveFamily[s][1] > 5 && CurveFamily[s][1] < 95) slot = s;
  ASSERT_NE(slot, 0) << "a slot with a mark inside the frame";
  TCurveScale s;
  ASSERT_TRUE(water_panel::MakeEnergyScale(100, 1, fr.R - fr.L, fr.B - fr.T, s));
  const int x = fr.L + XOffset(s, CurveFamily[slot][1]) + tick / 2, y = fr.T + slot * rowHeight;
  EXPECT_EQ(img.PixelAt(x, y), ui::clBlue) << "the tick of slot " << slot;

  if (IsChill(c.calc))
    RHTable[slot] = "";
  else
    TsufTable[2][slot] = "";
  Recompute(c, "100");
  SaveScreen(img, std::string("watercalc-") + c.name + "-empty-slot");
  EXPECT_EQ(CurveFamily[slot][1], InvalidResult);
  EXPECT_NE(img.PixelAt(x, y), ui::clBlue) << "neither where it was nor on the left edge (thickness 0)";
  if (IsChill(c.calc)) {
    for (int px = fr.L + 1; px < fr.L + tick; ++px)
      EXPECT_NE(img.PixelAt(px, y), ui::clBlue) << "x " << px;
  }
}

// Gas at a price per unit that gives 0 kWh: no price per kWh, the calculation is refused at
// once: the bare background shows.
TEST_P(OverallCost, GasWithoutEnergyContentIsRefused) {
  const CostCase& c = GetParam();
  Drive(c);
  ui::Image& img = ImageOf(c.calc);
  EnergySource = 2;
  economics_.Texts().SrcGasCost = "0.5";
  economics_.Texts().SrcGas = "0";
  const TCostByThickness before = AnnualTotalCost;
  Recompute(c, "90");
  EXPECT_TRUE(ShowsRefusal(img));
  EXPECT_EQ(AnnualTotalCost, before);
}

// Inch-pound with the shipped inputs read as °F (room 25, water 10 chilled or 75 hot, ha 9, up
// to 50 in.): every mark lies within the first fiftieth of the axis, so that only their order
// tells the lines apart. On the screen and on the printed page, the labels drawn run down in
// the order of the slots, as the marks stand along the axis, and most of them are drawn.
TEST_P(OverallCost, LabelsOfCrowdedMarksKeepTheirOrder) {
  const CostCase& c = GetParam();
  const bool chill = IsChill(c.calc);
  UnitSystem = 1;
  TDriveInputs in = UsualInputs(c.calc);
  in.Tdb = "25";
  in.Top = chill ? "10" : "75";
  in.Ha = "9";
  in.Thickness = "50";
  watercalc_test::Drive(c.calc, in);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  std::vector<std::string> labels(11);
  int marks = 0;
  for (int s = 1; s <= 10; ++s) {
    if (!IsPlottable(CurveFamily[s][1])) continue;
    ++marks;
    EXPECT_LT(CurveFamily[s][1], 1.0L) << "slot " << s << " within the first inch";
    const std::string& slot = chill ? RHTable[s] : TsufTable[1][s];
    labels[std::size_t(s)] = slot + Unit(chill ? Qty::RelHumidity : Qty::Temperature);
  }
  ASSERT_GE(marks, 8);
  // The slot of each mark label drawn on the canvas (the screen image, or any other: the
  // page), top to bottom.
  auto slotsDownwards = [&](const std::vector<ui::test::TDrawnText>& Log, bool Screen) {
    std::vector<std::pair<int, int>> drawn;  // top, slot
    for (const ui::test::TDrawnText& t : Log)
      if ((t.Canvas == &ImageOf(c.calc).Canvas().Impl()) == Screen)
        for (int s = 1; s <= 10; ++s)
          if (!labels[std::size_t(s)].empty() && t.Text == labels[std::size_t(s)]) drawn.emplace_back(t.Y, s);
    std::sort(drawn.begin(), drawn.end());
    std::vector<int> order;
    for (const auto& d : drawn) order.push_back(d.second);
    return order;
  };
  auto check = [&](const std::vector<int>& Order, const char* Where) {
    EXPECT_TRUE(std::is_sorted(Order.begin(), Order.end()))
        << Where << ": " << ::testing::PrintToString(Order) << " from the top";
    EXPECT_GE(Order.size(), 5u) << Where;
  };
  std::vector<ui::test::TDrawnText> log;
  ui::test::SetTextLog(&log);
  chill ? RefreshChillScreen() : RefreshHotScreen();
  ui::test::SetTextLog(nullptr);
  SaveScreen(ImageOf(c.calc), std::string("watercalc-") + c.name + "-crowded-marks");
  check(slotsDownwards(log, true), "on the screen");
  log.clear();
  ui::test::SetTextLog(&log);
  TVORNForm& f = *VORNForm;
  chill ? f.ChillPrintBitBtnClick(f.ChillPrintBitBtn) : f.HotPrintBitBtnClick(f.HotPrintBitBtn);
  ui::test::SetTextLog(nullptr);
  check(slotsDownwards(log, false), "on paper");
  UnitSystem = 2;
}

INSTANTIATE_TEST_SUITE_P(Calcs, OverallCost, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Gas and oil are priced per unit of fuel and the kWh one unit gives. An energy content its
// field refuses (0, one beyond its range, or one a hand-edited settings file holds) leaves
// every calculation that prices energy without a result, on the line that names that content
// and its rule, as the dialog's field names it.
TEST_F(WaterScreens, ARefusedEnergyContentIsNamedByEveryCostCalculation) {
  const struct {
    const char* name;
    std::uint16_t source;  // 2 gas, 3 oil
    const char* key;       // of the settings file
    const char* text;
    bool fromSettings;
    const char* line;
  } cases[] = {
      {"gas 0", 2, "Gas-Energy", "0", false, "the energy per kg of gas must be above 0"},
      {"gas beyond", 2, "Gas-Energy", "1000.5", false, "the energy per kg of gas must not be above 1000"},
      {"gas in the settings", 2, "Gas-Energy", "5000", true, "the energy per kg of gas must not be above 1000"},
      {"oil 0", 3, "Oil-Energy", "0", false, "the energy per litre of oil must be above 0"},
      {"oil beyond", 3, "Oil-Energy", "1001", false, "the energy per litre of oil must not be above 1000"},
      {"oil in the settings", 3, "Oil-Energy", "0", true, "the energy per litre of oil must be above 0"},
  };
  const TWaterCalc costing[] = {TWaterCalc::ChillECsInsTh, TWaterCalc::HotElosCst, TWaterCalc::ChillOvallCst,
                                TWaterCalc::HotOvallCst};
  TParamDlg& p = *ParamDlg;
  testsupport::ProgramFolder folder("energy-content");
  const std::string appDir = AppDir;
  for (const auto& c : cases)
    for (TWaterCalc calc : costing) {
      SCOPED_TRACE(std::string(c.name) + ", " + WaterCalcDesc(calc).Prefix);
      // Electricity first: the calculation computes with the dialog's prices, days and hours.
      EnergySource = 1;
      p.SrcGasEdit->SetText("6.0");
      p.SrcOilEdit->SetText("7.0");
      Drive(calc);
      if (c.fromSettings) {
        folder.WriteSettings(std::string("[VORN2000]\r\nUnits=2\r\nLanguage=1\r\n[PARAMETERS]\r\nSource=") +
                             std::to_string(c.source) + "\r\n" + c.key + "=" + c.text + "\r\n");
        AppDir = folder.Path();
        LoadSettings();
        AppDir = appDir;
        ASSERT_EQ(EnergySource, c.source);
        Enter(calc, UsualInputs(calc));
      } else {
        EnergySource = c.source;
        (c.source == 2 ? p.SrcGasEdit : p.SrcOilEdit)->SetText(c.text);
        WaterCalcDataChange(calc);
      }
      EXPECT_EQ(RefusalLine(calc), c.line);
      EXPECT_TRUE(ShowsRefusal(ImageOf(calc)));
    }
  EnergySource = 1;
}

}  // namespace
