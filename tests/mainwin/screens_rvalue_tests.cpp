// The R-value screen and dialog: R by nominal thickness against r2 ln(r2/r1) / k, the wall by
// R value against the closed form with Lambert's W, the k of the mean temperature, the lists
// that stand for the rows they name, one-size and backward ranges, the read-out and the modes.
#include <cmath>

#include "mainwin/water/water_frame.h"
#include "screens_support.h"

using namespace screens_test;

namespace {

// W(x) for x > 0: w e^w = x, by Newton's method from log(1 + x).
long double LambertW(long double x) {
  long double w = std::log1p(x);
  for (int i = 0; i < 60; ++i) w -= (w * std::exp(w) - x) / (std::exp(w) * (w + 1));
  return w;
}

class RValueScreen : public Screens {
 protected:
  void SetUp() override {
    Screens::SetUp();
    savedSheet_ = InsSheetTable;
    savedTubes_ = InsTubeIDTable;
    savedThick_ = InsTubeThickTable;
    savedR_ = RValueTable;
    // SI sizes, mm: four tube rows with row 3 unnamed, three nominal walls, two R values.
    for (int u = 1; u <= 3; ++u) {
      InsSheetTable[u] = {};
      InsTubeIDTable[u] = {};
      InsTubeThickTable[u] = {};
      RValueTable[u] = {};
    }
    const char* tubes[4][2] = {{"15", "22"}, {"20", "28"}, {"", "30"}, {"25", "35"}};
    for (int j = 1; j <= 4; ++j)
      for (int c = 1; c <= 2; ++c) InsTubeIDTable[2][c][j] = tubes[j - 1][c - 1];
    const char* sheets[3] = {"9", "13", "19"};
    const char* walls[3] = {"9.5", "13", "19.5"};
    for (int i = 1; i <= 3; ++i) {
      InsSheetTable[2][1][i] = sheets[i - 1];
      InsSheetTable[2][2][i] = sheets[i - 1];
      for (int j = 1; j <= 4; ++j) InsTubeThickTable[2][i][j] = walls[i - 1];
    }
    RValueTable[2][1][1] = "R0.5";
    RValueTable[2][2][1] = "0.5";
    RValueTable[2][1][2] = "R1";
    RValueTable[2][2][2] = "1.0";
    OpenRValueScreen();
    TypedK("0.035");
  }
  void TearDown() override {
    ResetRValueDialog();
    InsSheetTable = savedSheet_;
    InsTubeIDTable = savedTubes_;
    InsTubeThickTable = savedThick_;
    RValueTable = savedR_;
    Screens::TearDown();
  }

  static void TypedK(const std::string& k) {
    RValueDlg->kLblClick(RValueDlg->kLbl);
    Type(*RValueDlg->kEdit, k);
  }
  static void Mode(ui::SpeedButton* Button) {
    if (!Button->Down()) Button->Click();
  }
  // Both ranges of the mode chosen from the first to the last item.
  static void ChooseAll(ui::ComboBox& Fr, ui::ComboBox& To) {
    Choose(Fr, 0);
    Choose(To, To.ItemCount() - 1);
  }

  TInsSheetTable savedSheet_;
  TInsTubeIDTable savedTubes_;
  TInsTubeThickTable savedThick_;
  TRValueTable savedR_;
};

TEST_F(RValueScreen, RByNominalThicknessAgainstTheLogFormula) {
  TVORNForm& f = *VORNForm;
  Mode(RValueDlg->kConstSpdBtn);
  EXPECT_TRUE(f.RValuekConstPanel->Visible());
  EXPECT_FALSE(f.RValueRConstPanel->Visible());
  ASSERT_EQ(f.RValueNomIDFrCbBox->ItemCount(), 3) << "the unnamed tube row is left out";
  ChooseAll(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox);
  ChooseAll(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox);
  EXPECT_EQ(RValueTubeRows(), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(RValueCurveRows(), (std::vector<int>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(double(RValueK), 0.035);
  const double ids[5] = {0, 22, 28, 30, 35}, walls[4] = {0, 9.5, 13, 19.5};
  for (int i = 1; i <= 3; ++i) {
    const double t = walls[i];
    EXPECT_NEAR(double(SheetRValues[i]), StrToNum(InsSheetTable[2][2][i]) / 0.035 / 1000, 1e-12);
    for (int j : {1, 2, 4}) {
      const double r1 = ids[j] / 2, r2 = r1 + t;
      EXPECT_NEAR(double(TubeRValues[i][j]), r2 * std::log(r2 / r1) / 0.035 / 1000, 1e-12) << i << "," << j;
    }
    EXPECT_EQ(TubeRValues[i][3], 0) << "the tube without a name";
  }
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  EXPECT_EQ(TubeRValueX[1], 0);
  EXPECT_EQ(TubeRValueX[4], R - L);
  // The curve rises with the wall: the thickest wall's point stands highest.
  EXPECT_GT(TubeRValueY[3][4], TubeRValueY[1][4]);
  SaveControl(f, "rvalue-r-mode");
  SaveControl(*RValueDlg, "rvalue-dialog");
}

// r2 ln(r2/r1) = X has r2 = X / W(X / r1).
TEST_F(RValueScreen, WallByRValueAgainstTheLambertWClosedForm) {
  TVORNForm& f = *VORNForm;
  Mode(RValueDlg->RConstSpdBtn);
  EXPECT_TRUE(f.RValueRConstPanel->Visible());
  ChooseAll(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox);
  ChooseAll(*f.RValueRValueFrCbBox, *f.RValueRValueToCbBox);
  const long double ids[5] = {0, 22, 28, 30, 35}, Rs[3] = {0, 0.5L, 1.0L};
  for (int i = 1; i <= 2; ++i) {
    const long double X = Rs[i] * 0.035L * 1000;
    EXPECT_NEAR(double(SheetRValues[i]), double(X), 1e-12);
    for (int j : {1, 2, 4}) {
      const long double r1 = ids[j] / 2, r2 = X / LambertW(X / r1);
      EXPECT_NEAR(double(TubeRValues[i][j]), double(r2 - r1), 0.002) << i << "," << j;
    }
  }
  for (int i = 3; i <= 12; ++i) EXPECT_EQ(TubeRValues[i][1], 0) << "row " << i;
  SaveControl(f, "rvalue-thickness-mode");
}

TEST_F(RValueScreen, KOfTheMeanTemperatureIsTheShownValueAndANonPositiveOneIsRefused) {
  TVORNForm& f = *VORNForm;
  RValueDlg->TmeanLblClick(RValueDlg->TmeanLbl);
  EXPECT_TRUE(RValueDlg->TmeanEdit->Visible());
  EXPECT_FALSE(RValueDlg->kEdit->Visible());
  Type(*RValueDlg->TmeanEdit, "24");
  // 0.0354 + 0.00011 x 24 = 0.03804, shown and used as 0.0380.
  EXPECT_EQ(RValueDlg->kValueTmeanLbl->Caption(), "0.0380");
  EXPECT_EQ(GetRValueK(), StrToNum("0.0380"));
  Mode(RValueDlg->kConstSpdBtn);
  ChooseAll(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox);
  ChooseAll(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox);
  EXPECT_EQ(RValueK, StrToNum("0.0380"));
  // Below about -322 °C the line gives k <= 0: refused, the bare background.
  RValueDlg->TmeanEdit->SetText("-400");
  EXPECT_LE(StrToNum(RValueDlg->kValueTmeanLbl->Caption()), 0);
  EXPECT_FALSE(RValueInputValid());
  EXPECT_EQ(RValueK, StrToNum("0.0380"));
  EXPECT_TRUE(ShowsRefusal(*f.RValueImage));
  Type(*RValueDlg->TmeanEdit, "");
  EXPECT_FALSE(RValueInputValid());

  // The k shown follows the unit system whenever the screen refreshes.
  Type(*RValueDlg->TmeanEdit, "75");
  UnitSystem = 1;
  RefreshRValueScreen();
  // 75 F is 23.889 C: 0.0354 + 0.00011 x 23.889 = 0.038028 W/m.C, / 0.144 Btu.in/hr.sqft.F
  EXPECT_EQ(RValueDlg->kValueTmeanLbl->Caption(), "0.2641");
}

TEST_F(RValueScreen, TypedKLimitsAndTheFirstSwitchCopiesTheMeanTemperatureK) {
  ResetRValueDialog();
  RValueDlg->kEdit->SetText("");
  Type(*RValueDlg->TmeanEdit, "24");
  RValueDlg->kLblClick(RValueDlg->kLbl);
  EXPECT_TRUE(RValueDlg->kEdit->Visible());
  EXPECT_FALSE(RValueDlg->TmeanEdit->Visible());
  EXPECT_EQ(RValueDlg->kEdit->Text(), "0.0380");
  const struct {
    int unit;
    const char* k;
    bool valid;
  } cases[] = {{2, "250", true}, {2, "250.1", false}, {3, "250", true}, {1, "40", true},
               {1, "40.5", false}, {2, "0", false},   {2, "", false},   {2, "-1", false}};
  for (const auto& c : cases) {
    UnitSystem = std::uint8_t(c.unit);
    RValueDlg->kEdit->SetText(c.k);
    EXPECT_EQ(RValueInputValid(), c.valid) << "unit " << c.unit << " k '" << c.k << "'";
  }
  UnitSystem = 2;
  Type(*RValueDlg->kEdit, "12a");
  EXPECT_EQ(RValueDlg->kEdit->Text(), "12");
}

// One tube is one column in the middle; a backward tube range is refused with its reason and
// gives no read-out point.
TEST_F(RValueScreen, OneSizeAndBackwardTubeRanges) {
  TVORNForm& f = *VORNForm;
  Mode(RValueDlg->kConstSpdBtn);
  ChooseAll(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox);
  Choose(*f.RValueNomIDFrCbBox, 1);
  Choose(*f.RValueNomIDToCbBox, 1);
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  EXPECT_EQ(TubeRValueX[2], (R - L) / 2);
  EXPECT_GT(TubeRValueY[3][2], 0);
  SaveControl(f, "rvalue-one-tube");
  const int x = L + TubeRValueX[2], y = B - TubeRValueY[3][2];
  EXPECT_EQ(f.RValueImage->PixelAt(x, y), ColorOfIndex(3)) << "the dot of the thickest wall";
  Choose(*f.RValueNomIDFrCbBox, 2);
  EXPECT_EQ(f.RValueImage->PixelAt(x, y), ui::clWhite) << "no curve";
  EXPECT_EQ(RefusalLine(TWorkCalc::RValueByThickness), "the tube size: From must not be after To");
  SaveControl(f, "rvalue-backward-tubes");
  f.RValueImageMouseMove(f.RValueImage, 0, L, B);
  EXPECT_FALSE(f.RValuePtShape->Visible());
}

// A list change redraws the graph while the mouse is off the image: the read-out goes with the
// old picture.
TEST_F(RValueScreen, ReadOutGoesWithTheOldPicture) {
  TVORNForm& f = *VORNForm;
  Mode(RValueDlg->kConstSpdBtn);
  ChooseAll(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox);
  ChooseAll(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox);
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  f.RValueImageMouseMove(f.RValueImage, 0, L + TubeRValueX[4], B - TubeRValueY[3][4]);
  ASSERT_TRUE(f.RValuePtShape->Visible());
  Choose(*f.RValueNomIDFrCbBox, 2);
  EXPECT_FALSE(f.RValuePtShape->Visible());
  EXPECT_FALSE(f.RValuePtLabel->Visible());
}

// A refused input leaves nothing of the last graph: the bare background without a read-out, in
// both modes, until an accepted input draws again.
TEST_F(RValueScreen, RefusedInputShowsTheBareBackgroundWithoutReadOut) {
  TVORNForm& f = *VORNForm;
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  for (bool rMode : {true, false}) {
    SCOPED_TRACE(rMode ? "R by nominal thickness" : "thickness by R value");
    Mode(rMode ? RValueDlg->kConstSpdBtn : RValueDlg->RConstSpdBtn);
    ChooseAll(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox);
    if (rMode)
      ChooseAll(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox);
    else
      ChooseAll(*f.RValueRValueFrCbBox, *f.RValueRValueToCbBox);
    ASSERT_EQ(WorkRecord.Calc, rMode ? TWorkCalc::RValueByThickness : TWorkCalc::ThicknessByRValue);
    const struct {
      const char* name;
      const char *bad, *good;
    } cases[] = {{"k 0", "0", "0.035"},
                 {"k above the limit", "300", "0.035"},
                 {"k with a decimal comma", "0,035", "0.035"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      f.RValueImageMouseMove(f.RValueImage, 0, L + TubeRValueX[4], B - TubeRValueY[2][4]);
      ASSERT_TRUE(f.RValuePtShape->Visible());
      RValueDlg->kEdit->SetText(c.bad);
      EXPECT_FALSE(f.RValuePtShape->Visible());
      EXPECT_FALSE(f.RValuePtLabel->Visible());
      EXPECT_TRUE(ShowsRefusal(*f.RValueImage));
      f.RValueImageMouseMove(f.RValueImage, 0, L + TubeRValueX[4], B - TubeRValueY[2][4]);
      EXPECT_FALSE(f.RValuePtShape->Visible()) << "no read-out of the last run's points";
      RValueDlg->kEdit->SetText(c.good);
    }
  }
}

TEST_F(RValueScreen, ReadOutAtItsLimits) {
  TVORNForm& f = *VORNForm;
  Mode(RValueDlg->kConstSpdBtn);
  ChooseAll(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox);
  ChooseAll(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox);
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  const int x = L + TubeRValueX[4], y = B - TubeRValueY[3][4];
  // The 35 mm tube under the 19.5 mm wall: 37 ln(37 / 17.5) / 0.035 / 1000 = 0.79150.
  const std::string expected = " 0.7915 " + UnitLabels[2][Qty::Resistance];
  for (const auto& [dx, dy, shown] : std::vector<std::tuple<int, int, bool>>{
           {0, 0, true}, {6, 0, true}, {4, 4, true}, {7, 0, false}, {5, 5, false}, {0, -40, false}}) {
    f.RValueImageMouseMove(f.RValueImage, 0, x + dx, y + dy);
    EXPECT_EQ(f.RValuePtShape->Visible(), shown) << dx << "," << dy;
    EXPECT_EQ(f.RValuePtLabel->Visible(), shown) << dx << "," << dy;
    if (!shown) continue;
    EXPECT_EQ(f.RValuePtLabel->Caption(), expected);
    EXPECT_EQ(f.RValuePtShape->Left() + 6, x + f.RValueImage->Left());
    EXPECT_EQ(f.RValuePtShape->Top() + 6, y + f.RValueImage->Top());
  }
  // The thickness mode writes its own unit and decimals.
  RValueDlg->RConstSpdBtn->Click();
  ChooseAll(*f.RValueRValueFrCbBox, *f.RValueRValueToCbBox);
  f.RValueImageMouseMove(f.RValueImage, 0, L + TubeRValueX[1], B - TubeRValueY[2][1]);
  // R 1.0 on the 22 mm tube: r2 ln(r2 / 11) = 35 at r2 32.3997, a wall of 21.3997 mm.
  EXPECT_EQ(f.RValuePtLabel->Caption(), " 21.4 " + UnitLabels[2][Qty::Thickness]);
}

// Refilling the lists fires nothing; one choice draws once; the modes swap the input panels and
// with both buttons up only the background stays.
TEST_F(RValueScreen, RefillFiresNothingAndTheModesSwapTheirPanels) {
  TVORNForm& f = *VORNForm;
  Mode(RValueDlg->kConstSpdBtn);
  ChooseAll(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox);
  ChooseAll(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox);
  int runs = 0;
  ui::ComboBox* lists[] = {f.RValueNomIDFrCbBox, f.RValueNomIDToCbBox, f.RValueNomThFrCbBox,
                           f.RValueNomThToCbBox, f.RValueRValueFrCbBox, f.RValueRValueToCbBox};
  std::vector<ui::TNotifyEvent> saved;
  for (ui::ComboBox* b : lists) {
    saved.push_back(b->OnChange);
    b->OnChange = [&runs, own = b->OnChange](ui::Control* s) {
      ++runs;
      own(s);
    };
  }
  FillRValueLists();
  SetupGraphArea();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(f.RValueNomThToCbBox->ItemIndex(), 2) << "the refill keeps the choice";
  Choose(*f.RValueNomThFrCbBox, 1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(RValueCurveRows(), (std::vector<int>{2, 3}));
  for (std::size_t i = 0; i < 6; ++i) lists[i]->OnChange = saved[i];

  RValueDlg->RConstSpdBtn->Click();
  EXPECT_FALSE(f.RValuekConstPanel->Visible());
  EXPECT_TRUE(f.RValueRConstPanel->Visible());
  RValueDlg->RConstSpdBtn->Click();
  EXPECT_FALSE(RValueDlg->RConstSpdBtn->Down());
  EXPECT_FALSE(f.RValueRConstPanel->Visible());
  Snapshot(*f.RValueImage);
  DrawScreenBackground(*f.RValueImage);
  EXPECT_TRUE(Unchanged(*f.RValueImage)) << "both modes up: the background alone";

  RValueDlg->CloseBitBtn->Click();
  EXPECT_FALSE(RValueDlg->Visible());
  f.RValueMenuBitBtn->Click();
  EXPECT_TRUE(RValueDlg->Visible());
  ReturnToMainMenu();
  EXPECT_FALSE(RValueDlg->Visible());
  EXPECT_FALSE(f.RValuePanel->Visible());
}

}  // namespace
