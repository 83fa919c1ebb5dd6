// The overall cost and the economic thickness, driven as a user drives them: the three yearly
// costs at the standard thicknesses against the engine and the capital recovery factor, the
// economic thickness on ties, below the first decimal and beyond the typed maximum, the marks
// of the RH and surface-temperature lists (none for an empty slot), and an energy price that
// cannot be computed.
#include "tests/mainwin/water_drive.h"

using namespace watercalc_test;

namespace {

using F = TVORNForm;

struct CostCase {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top;
  ui::ComboBox* F::*pipe;
  ui::ComboBox* F::*k;
  ui::Edit *F::*th, *F::*intr, *F::*yr;
};
void PrintTo(const CostCase& C, std::ostream* Os) { *Os << C.name; }

const CostCase Cases[] = {
    {"ChillOvallCst", TWaterCalc::ChillOvallCst, "30", "7", &F::ChillOvallCstPpSzComboBox, &F::ChillOvallCstkComboBox,
     &F::ChillOvallCstThEdit, &F::ChillOvallCstIntrEdit, &F::ChillOvallCstYrEdit},
    {"HotOvallCst", TWaterCalc::HotOvallCst, "20", "80", &F::HotOvallCstPpSzComboBox, &F::HotOvallCstkComboBox,
     &F::HotOvallCstThEdit, &F::HotOvallCstIntrEdit, &F::HotOvallCstYrEdit},
};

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

// The yearly energy cost per metre at thickness T (mm), from the engine alone.
long double EngineCost(const CostCase& c, long double T, long double OD, long double k) {
  const long double Tdb = StrToNum(c.tdb), Top = StrToNum(c.top);
  const long double r1 = OD / 2, r2 = r1 + T, Rterm = -RadialTerm(0, r2, r1);
  const long double h = CalcSurfaceCoef(8, OD, CalcSurfaceTemp(Rterm, CalcSurfaceCoef(8, OD, Top, Tdb), Tdb, k, Top), Tdb);
  const long double Q = CalcHeatFlow(Rterm, h, Tdb, k, Top, CalcOuterArea(r2, 1));
  const long double q = IsChill(c.calc) ? Q * 1.2L * 0.284L : -Q;
  return 0.1L * 8760 * q / 1000;
}

TEST_P(OverallCost, DrivenByTheUserMatchesTheEngineAndIsDrawn) {
  const CostCase& c = GetParam();
  Drive(c);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  TVORNForm& f = *VORNForm;
  ui::Image& img = ImageOf(c.calc);
  SaveScreen(img, std::string("watercalc-") + c.name);
  const int row = Row(c);
  const long double OD = StrToNum(PipeSizeTable[1][2][row][2]), k = StrToNum((f.*c.k)->Text());

  long double t = 0;
  for (int i = 0; i <= 40; ++i) {
    ASSERT_EQ(CurveX[i], t);
    const long double e = EngineCost(c, t, OD, k);
    ASSERT_NEAR(CurveEnergy[i], e, 1e-12L * e) << "point " << i;
    t += 100.0L / 40;
  }
  // Capital recovery over 3 years at 8 %.
  const long double crf = 0.08L * std::pow(1.08L, 3) / (std::pow(1.08L, 3) - 1);
  long double lowest = 0;
  int best = 0;
  for (int j = 1; j <= 15; ++j) {
    ASSERT_GT(InsCostIPS[row][j], 0) << "the sample cost table is full";
    EXPECT_NEAR(AnnualInsCost[j], InsCostIPS[row][j] * crf, 1e-12L * AnnualInsCost[j]) << "thickness " << j;
    const long double e = EngineCost(c, InsThicknessMM[j], OD, k);
    EXPECT_NEAR(AnnualEnergyCost[j], e, 1e-12L * e) << "thickness " << j;
    EXPECT_EQ(AnnualTotalCost[j], RoundToDecimals(1, AnnualEnergyCost[j]) + RoundToDecimals(1, AnnualInsCost[j]));
    if (best == 0 || AnnualTotalCost[j] < lowest) {
      lowest = AnnualTotalCost[j];
      best = j;
    }
  }
  EXPECT_EQ(OptimumThicknessName, InsThicknessNames[best]);

  // The marks: the least thickness for each slot of the list.
  const long double Tdb = StrToNum(c.tdb), Top = StrToNum(c.top);
  for (int s = 1; s <= 10; ++s) {
    const std::string& slot = IsChill(c.calc) ? RHTable[s] : TsufTable[2][s];
    if (slot.empty()) continue;
    const long double target = IsChill(c.calc) ? CalcDewPoint(Tdb, StrToNum(slot)) : StrToNum(slot);
    const long double hs = CalcSurfaceCoef(8, OD, target, Tdb);
    const long double th = IsChill(c.calc) ? CalcMinThicknessCold(Tdb, target, Top, k, OD / 2, hs)
                                           : CalcMinThicknessHot(Tdb, target, Top, k, OD / 2, hs);
    EXPECT_EQ(CurveFamily[s][1], th) << "slot " << s;
  }

  const Frame fr = PlotFrame();
  int inside = 0;
  for (int j = 1; j <= 15; ++j) {
    const int x = fr.L + CostThicknessX[j];
    if (x >= fr.R) continue;
    ++inside;
    if (fr.B - AnnualEnergyCostY[j] > fr.T) {
      EXPECT_EQ(img.PixelAt(x, fr.B - AnnualEnergyCostY[j]), ui::clAqua) << "energy cost " << j;
    }
  }
  EXPECT_GE(inside, 8) << "the standard thicknesses up to 100 mm";
  for (int i = 0; i <= 40; ++i)
    EXPECT_LE(CurveEnergyY[i], fr.B - fr.T) << "the energy curve sets the top of the axis";
  EXPECT_GE(BlackMidpoints(img, CurveXPix, CurveEnergyY), 30);

  // The read-out on the first insulation-cost point.
  EXPECT_EQ(ReadOutAt(c.calc, fr.L + CostThicknessX[1], fr.B - AnnualInsCostY[1]),
            FmtNum(0, 0, InsThicknessMM[1]) + " " + UnitLabels[2][4] + "=" + FmtNum(0, 1, AnnualInsCost[1]) + " " +
                water_panel::CostUnitText());
}

// With no energy price every total is the rounded insulation cost: equal totals keep the
// thinnest, totals equal after rounding to 1 decimal tie while the arrays keep the exact costs,
// and the cheapest thickness is named even where it lies beyond the typed maximum.
TEST_P(OverallCost, EconomicThicknessOnTiesAndBeyondTheMaximum) {
  const CostCase& c = GetParam();
  economics_.Texts().SrcElecCost = "0";
  Drive(c, "20");
  const int row = Row(c);
  const long double crf = AnnualCapitalCost(1, 3, 8);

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

INSTANTIATE_TEST_SUITE_P(Calcs, OverallCost, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
