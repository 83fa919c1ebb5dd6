// The family and surface-temperature calculations driven as a user drives them: the button
// pressed in the companion dialog, the temperatures and the coefficient typed, the lists
// chosen, a value typed into an editable list. The work arrays are checked against the engine
// and the screen image by the pixels of its curves and markers.
#include <cmath>

#include "foundation/engine/engine.h"
#include "mainwin/water/water_graph.h"
#include "tests/mainwin/water_drive.h"
#include "water_support.h"

using namespace water_test;

namespace {

using F = TVORNForm;

struct FamilyCase {
  const char* name;
  TWaterCalc calc;
  ui::ComboBox* F::*pipeFrom;
  ui::ComboBox* F::*pipeTo;
  ui::ComboBox* F::*slotFrom;
  ui::ComboBox* F::*slotTo;
  ui::ComboBox* F::*fixed;
  const char *tdb, *top, *fixedText;
  int slotFromItem, slotToItem;
};

// SI. Chilled: room 30 °C, water 7 °C; hot: room 30 °C, water 80 °C; ha 8 W/m².°C typed.
const FamilyCase FamilyCases[] = {
    {"ChillkConst", TWaterCalc::ChillkConst, &F::ChillkConstPpSzFrComboBox, &F::ChillkConstPpSzToComboBox,
     &F::ChillkConstRHFrComboBox, &F::ChillkConstRHToComboBox, &F::ChillkConstkComboBox, "30", "7", "0.035", 2, 5},
    {"ChillRHConst", TWaterCalc::ChillRHConst, &F::ChillRHConstPpSzFrComboBox, &F::ChillRHConstPpSzToComboBox,
     &F::ChillRHConstkFrComboBox, &F::ChillRHConstkToComboBox, &F::ChillRHConstRHComboBox, "30", "7", "80", 0, 3},
    {"HotkConst", TWaterCalc::HotkConst, &F::HotkConstPpSzFrComboBox, &F::HotkConstPpSzToComboBox,
     &F::HotkConstTsufFrComboBox, &F::HotkConstTsufToComboBox, &F::HotkConstkComboBox, "30", "80", "0.040", 0, 4},
    {"HotTConst", TWaterCalc::HotTConst, &F::HotTConstPpSzFrComboBox, &F::HotTConstPpSzToComboBox,
     &F::HotTConstkFrComboBox, &F::HotTConstkToComboBox, &F::HotTConstTsufComboBox, "30", "80", "45", 1, 6},
};

void PrintTo(const FamilyCase& C, std::ostream* Os) { *Os << C.name; }

TWaterLocalDlg& DialogOf(TWaterCalc C) {
  if (SideOf(C) == TWaterSide::Chill) return *ChillLocalDlg;
  return *HotLocalDlg;
}

ui::Image& ImageOf(TWaterCalc C) { return SideOf(C) == TWaterSide::Chill ? *VORNForm->ChillImage : *VORNForm->HotImage; }

void OpenScreenOf(TWaterCalc C) {
  if (SideOf(C) == TWaterSide::Chill)
    OpenChillScreen();
  else
    OpenHotScreen();
}

// The thickness the engine gives for one point of the family, computed here on its own.
long double EngineThickness(const FamilyCase& c, long double Tdb, long double Top, long double ha, int slot, int row) {
  const long double OD = StrToNum(PipeSizeTable[1][2][row][2]);
  const long double fixed = StrToNum(c.fixedText);
  long double k = fixed, Ts = 0;
  switch (c.calc) {
    case TWaterCalc::ChillkConst: Ts = CalcDewPoint(Tdb, StrToNum(RHTable[slot])); break;
    case TWaterCalc::ChillRHConst:
      k = StrToNum(KChillTable[2][slot]);
      Ts = CalcDewPoint(Tdb, fixed);
      break;
    case TWaterCalc::HotkConst: Ts = StrToNum(TsufTable[2][slot]); break;
    default:
      k = StrToNum(KHotTable[2][slot]);
      Ts = fixed;
  }
  return SideOf(c.calc) == TWaterSide::Chill ? CalcMinThicknessCold(Tdb, Ts, Top, k, OD / 2, ha)
                                             : CalcMinThicknessHot(Tdb, Ts, Top, k, OD / 2, ha);
}

// Colour C within one pixel of (X, Y): a 2-pixel line passes a rounded midpoint that close.
bool Near(ui::Image& Img, int X, int Y, ui::TColor C) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Img.PixelAt(X + dx, Y + dy) == C) return true;
  return false;
}

class FamilyCalculation : public WaterScreens, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(FamilyCalculation, DrivenByTheUserMatchesTheEngineAndIsDrawn) {
  const FamilyCase& c = GetParam();
  TWaterLocalDlg& dlg = DialogOf(c.calc);
  OpenScreenOf(c.calc);
  TypeLocalInputs(dlg, c.tdb, c.top, "8");
  dlg.CalcSpdBtns[ButtonIndexOf(c.calc)]->Click();
  ASSERT_TRUE(ReadyFlag(c.calc));
  TVORNForm& f = *VORNForm;
  Choose(*(f.*c.pipeFrom), 4);  // DN15 .. DN100 (rows 4 to 18)
  Choose(*(f.*c.pipeTo), 17);
  Choose(*(f.*c.slotFrom), c.slotFromItem);
  Choose(*(f.*c.slotTo), c.slotToItem);
  Type(*(f.*c.fixed), c.fixedText);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  SaveScreen(ImageOf(c.calc), std::string("family-") + c.name);

  const long double Tdb = StrToNum(c.tdb), Top = StrToNum(c.top);
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  const int firstSlot = c.slotFromItem + 1, lastSlot = c.slotToItem + 1;
  for (int s = 1; s <= 10; ++s)
    for (int row = 1; row <= 40; ++row) {
      const bool inRange = s >= firstSlot && s <= lastSlot && row >= 5 && row <= 18;
      const long double expected = inRange ? EngineThickness(c, Tdb, Top, 8, s, row) : 0;
      ASSERT_EQ(CurveFamily[s][row], expected) << "slot " << s << " row " << row;
    }
  EXPECT_EQ(CurveFamilyX[5], 0) << "the first size on the left edge";
  EXPECT_EQ(CurveFamilyX[18], R - L) << "the last on the right edge";
  // The first slot's curve is drawn last: its markers show its colour, the segments between
  // them are black (or another curve's marker where they cross).
  ui::Image& img = ImageOf(c.calc);
  for (int row = 5; row <= 18; ++row) {
    const int x = L + CurveFamilyX[row], y = B - CurveFamilyY[firstSlot][row];
    EXPECT_EQ(img.PixelAt(x, y), ColorOfIndex(firstSlot)) << "marker of row " << row;
    ASSERT_GT(CurveFamily[firstSlot][row], 0);
    ASSERT_LE(y, B);
    ASSERT_GE(y, T);
  }
  int blackMidpoints = 0;
  for (int row = 5; row < 18; ++row) {
    const int x = L + (CurveFamilyX[row] + CurveFamilyX[row + 1]) / 2;
    const int y = B - (CurveFamilyY[firstSlot][row] + CurveFamilyY[firstSlot][row + 1]) / 2;
    if (Near(img, x, y, ui::clBlack)) ++blackMidpoints;
  }
  EXPECT_GE(blackMidpoints, 12);
}

INSTANTIATE_TEST_SUITE_P(Calcs, FamilyCalculation, ::testing::ValuesIn(FamilyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Everything a family needs chosen on the chilled side, one humidity slot, three sizes.
class ChilledFamily : public WaterScreens {
 protected:
  void SetUp() override {
    WaterScreens::SetUp();
    OpenChillScreen();
    TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
    ChillLocalDlg->CH_kConstSpdBtn->Click();
    TVORNForm& f = *VORNForm;
    Choose(*f.ChillkConstPpSzFrComboBox, 6);
    Choose(*f.ChillkConstPpSzToComboBox, 8);
    Choose(*f.ChillkConstRHFrComboBox, 4);
    Choose(*f.ChillkConstRHToComboBox, 4);
    Choose(*f.ChillkConstkComboBox, 3);  // 0.035: a typed value would go with the next refresh
    ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillkConst);
    GetPlotFrame(1, L, T, R, B);
  }
  std::int32_t L = 0, T = 0, R = 0, B = 0;
};

TEST_F(ChilledFamily, ReadOutAtSixPixelsNotSeven) {
  TVORNForm& f = *VORNForm;
  const int px = L + CurveFamilyX[8], py = B - CurveFamilyY[5][8];
  f.ChillImage->OnMouseMove(f.ChillImage, 0, px + 6, py);
  ASSERT_TRUE(f.ChillPtShape->Visible());
  EXPECT_TRUE(f.ChillPtLabel->Visible());
  EXPECT_EQ(f.ChillPtLabel->Caption(), " " + FmtNum(0, 1, CurveFamily[5][8]) + " " + UnitLabels[2][4]);
  const int x = px + f.ChillImage->Left(), y = py + f.ChillImage->Top();
  EXPECT_EQ(f.ChillPtShape->Left() + f.ChillPtShape->Width() / 2, x) << "the marker is centred on the point";
  EXPECT_EQ(f.ChillPtShape->Top() + f.ChillPtShape->Height() / 2, y);
  EXPECT_LT(f.ChillPtLabel->Top() + f.ChillPtLabel->Height(), y) << "the label stands above the point";
  f.ChillImage->OnMouseMove(f.ChillImage, 0, px + 7, py);
  EXPECT_FALSE(f.ChillPtShape->Visible());
  EXPECT_FALSE(f.ChillPtLabel->Visible());
}

// Each refused keystroke or choice shows the bare background and records nothing; the work
// arrays keep their values, which no page shows.
TEST_F(ChilledFamily, InvalidInputShowsTheBareBackground) {
  TVORNForm& f = *VORNForm;
  struct {
    const char* name;
    ui::Control* edit;  // typed into; nullptr: the pipe-size From list chosen after To
    const char *bad, *good;
  } cases[] = {
      {"Tdb cleared", ChillLocalDlg->TdbEdit, "", "30"},
      {"Top cleared", ChillLocalDlg->TopEdit, "", "7"},
      {"ha 0", ChillLocalDlg->haEdit, "0", "8"},
      {"From after To", nullptr, "", ""},
      {"k typed 0", f.ChillkConstkComboBox, "0", "0.035"},
      {"k not a number", f.ChillkConstkComboBox, "k", "0.035"},
      {"k cleared", f.ChillkConstkComboBox, "", "0.035"},
      {"k with a decimal comma", f.ChillkConstkComboBox, "0,035", "0.035"},  // not 35
  };
  for (auto& c : cases) {
    TCurveFamily family = CurveFamily;
    if (c.edit)
      TypeWithLastKey(*c.edit, c.bad, [&] { family = CurveFamily; });
    else
      Choose(*f.ChillkConstPpSzFrComboBox, 9);
    EXPECT_EQ(CurveFamily, family) << c.name;
    EXPECT_TRUE(ShowsRefusal(*f.ChillImage)) << c.name;
    if (c.edit)
      Type(*c.edit, c.good);
    else
      Choose(*f.ChillkConstPpSzFrComboBox, 6);
    EXPECT_EQ(WorkRecord.Calc, TWaterCalc::ChillkConst) << c.name << ": computed again";
  }
}

// Unlike the 41-point calculations, a family computes with Tdb equal to Top: the bare pipe is
// then above the dew point and needs no insulation.
TEST_F(ChilledFamily, TheFamilyStillComputesWithTdbEqualToTop) {
  Type(*ChillLocalDlg->TopEdit, "30");
  for (int row = 7; row <= 9; ++row) EXPECT_EQ(CurveFamily[5][row], 0) << row;
}

// The engine's "no thickness reaches the target" (a dew point at the room temperature, RH
// 100) is no thickness of 0: the point sits on the top edge as not available.
TEST_F(ChilledFamily, UnreachableTargetIsMarkedNotAvailable) {
  TVORNForm& f = *VORNForm;
  const TValueText saved = RHTable[5];
  RHTable[5] = "100";
  RefreshChillScreen();
  SaveScreen(*f.ChillImage, "family-not-available");
  EXPECT_EQ(CurveFamily[5][8], InvalidResult);
  EXPECT_EQ(CurveFamilyY[5][8], B - T) << "on the top edge";
  f.ChillImage->OnMouseMove(f.ChillImage, 0, L + CurveFamilyX[8], T);
  EXPECT_TRUE(f.ChillPtLabel->Visible());
  EXPECT_EQ(f.ChillPtLabel->Caption(), NotAvailableText);
  EXPECT_EQ(f.ChillImage->PixelAt(L + CurveFamilyX[8], T), ui::clWhite) << "a hollow marker";
  RHTable[5] = saved;
}

// An item stands for the table row it names, with an empty row before it.
TEST_F(ChilledFamily, ItemAfterAnEmptyRowComputesItsOwnRow) {
  TVORNForm& f = *VORNForm;
  const auto saved = RHTable;
  RHTable[2] = "";  // the list now reads 50, 60, 65 ...: item 1 is row 3
  RefreshChillScreen();
  Choose(*f.ChillkConstRHToComboBox, 1);
  Choose(*f.ChillkConstRHFrComboBox, 1);
  EXPECT_EQ(CurveFamily[2][8], 0);
  EXPECT_EQ(CurveFamily[3][8], EngineThickness(FamilyCases[0], 30, 7, 8, 3, 8)) << "RH 60, row 3";
  RHTable = saved;
}

TEST_F(ChilledFamily, OneSizeIsDrawnInTheMiddle) {
  TVORNForm& f = *VORNForm;
  Choose(*f.ChillkConstPpSzToComboBox, 6);
  EXPECT_EQ(CurveFamilyX[7], (R - L) / 2);
  EXPECT_GT(CurveFamily[5][7], 0);
  EXPECT_EQ(f.ChillImage->PixelAt(L + CurveFamilyX[7], B - CurveFamilyY[5][7]), ColorOfIndex(5));
}

// ---------------------------------------------------------------------------------------------

struct TsufCase {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top, *second;
};

class SurfaceTemperature : public WaterScreens, public ::testing::WithParamInterface<TsufCase> {
 protected:
  struct Panel {
    ui::ComboBox *pipe, *second, *k;
    ui::Edit* th;
  };
  static Panel PanelOf(TWaterCalc C) {
    TVORNForm& f = *VORNForm;
    if (C == TWaterCalc::ChillTsuf) return {f.ChillTsufPpSzComboBox, f.ChillTsufRHComboBox, f.ChillTsufkComboBox, f.ChillTsufThEdit};
    return {f.HotTsufPpSzComboBox, f.HotTsufTsufComboBox, f.HotTsufkComboBox, f.HotTsufThEdit};
  }
  // DN50 (outside diameter 60.3 mm), the third conductivity (0.035 chilled, 0.040 hot), 25 mm.
  void Drive(const TsufCase& c) {
    watercalc_test::TDriveInputs in = watercalc_test::UsualInputs(c.calc);
    in.Tdb = c.tdb;
    in.Top = c.top;
    in.Second = c.second;
    in.Thickness = "25";
    watercalc_test::Drive(c.calc, in);
  }
};

void PrintTo(const TsufCase& C, std::ostream* Os) { *Os << C.name; }

const TsufCase TsufCases[] = {
    {"ChillTsuf", TWaterCalc::ChillTsuf, "30", "5", "70"},
    {"HotTsuf", TWaterCalc::HotTsuf, "30", "80", "45"},
};

TEST_P(SurfaceTemperature, DrivenByTheUserMatchesTheEngineAndIsDrawn) {
  const TsufCase& c = GetParam();
  Drive(c);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  ui::Image& img = ImageOf(c.calc);
  SaveScreen(img, std::string("tsuf-") + c.name);
  const bool chill = c.calc == TWaterCalc::ChillTsuf;
  const long double Tdb = StrToNum(c.tdb), Top = StrToNum(c.top), k = StrToNum(PanelOf(c.calc).k->Text());
  const long double OD = 60.3L, r1 = OD / 2;
  EXPECT_EQ(k, chill ? 0.035L : 0.040L);
  if (chill) {
    EXPECT_EQ(DewPointTemp, CalcDewPoint(Tdb, 70));
  }
  EXPECT_EQ(CurveX[0], 0);
  EXPECT_EQ(CurveTemp[0], Top) << "the bare pipe is at the water temperature";
  long double x = 0;
  for (int i = 1; i <= 40; ++i) {
    x += 25.0L / 40;
    const long double Rterm = -RadialTerm(0, r1 + x, r1);
    ASSERT_EQ(CurveX[i], x);
    ASSERT_EQ(CurveTemp[i], CalcSurfaceTemp(Rterm, 8, Tdb, k, Top)) << "point " << i;
  }
  EXPECT_EQ(CurveXPix[40], CurveXPix[0] + 564) << "the x axis ends at the typed maximum";
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(2, L, T, R, B);
  for (int i = 0; i <= 40; ++i)
    EXPECT_EQ(img.PixelAt(L + CurveXPix[i], B - CurveTempY[i]), ui::clAqua) << "marker " << i;
  int black = 0;
  for (int i = 0; i < 40; ++i) {
    const int mx = L + (CurveXPix[i] + CurveXPix[i + 1]) / 2, my = B - (CurveTempY[i] + CurveTempY[i + 1]) / 2;
    if (Near(img, mx, my, ui::clBlack)) ++black;
  }
  EXPECT_GE(black, 38) << "the segments between the markers";
  // The red reference lines: room and water temperature (and dew point or limit) cross the plot.
  long double yMin = 0, yMax = 0;
  TemperatureRange(Tdb, Top, yMin, yMax);
  TCurveScale s;
  ASSERT_TRUE(MakeCurveScale(25, yMin, yMax, R - L, B - T, s));
  EXPECT_EQ(img.PixelAt((L + R) / 2 + 3, B - YOffset(s, Top)), ui::clRed);
  EXPECT_EQ(img.PixelAt(R - 3, B - YOffset(s, Tdb)), ui::clRed);

  // The read-out on point 20.
  ui::Shape* shape = chill ? VORNForm->ChillPtShape : VORNForm->HotPtShape;
  ui::Label* label = chill ? VORNForm->ChillPtLabel : VORNForm->HotPtLabel;
  img.OnMouseMove(&img, 0, L + CurveXPix[20], B - CurveTempY[20]);
  EXPECT_TRUE(shape->Visible());
  EXPECT_EQ(label->Caption(),
            FmtNum(0, 0, CurveX[20]) + " " + UnitLabels[2][4] + "=" + FmtNum(0, 0, CurveTemp[20]) + UnitLabels[2][1]);
}

TEST_P(SurfaceTemperature, EqualTemperaturesAndAnInvertedRangeAreRefused) {
  const TsufCase& c = GetParam();
  Drive(c);
  ui::Image& img = ImageOf(c.calc);
  TWaterLocalDlg& dlg = DialogOf(c.calc);
  TCurve41 temps{};
  struct {
    const char* name;
    const char *top, *tdb;  // Top typed first, then Tdb, whose last keystroke is watched
  } cases[] = {{"Tdb = Top", "30", "30"},
               // Hot side: 1.15 x the warmer (-100) lies below the colder (-110): no y range.
               {"inverted range", "-100", "-110"},
               {"wrong side of the room air", c.tdb, c.top}};
  for (const auto& k : cases) {
    Type(*dlg.TopEdit, k.top);
    TypeWithLastKey(*dlg.TdbEdit, k.tdb, [&] { temps = CurveTemp; });
    EXPECT_TRUE(ShowsRefusal(img)) << k.name;
    EXPECT_EQ(CurveTemp, temps) << k.name;
    Type(*dlg.TdbEdit, c.tdb);
    Type(*dlg.TopEdit, c.top);
  }
}

INSTANTIATE_TEST_SUITE_P(Calcs, SurfaceTemperature, ::testing::ValuesIn(TsufCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A unit switch on another screen: the first redraw reads the lists of the new unit system.
TEST_F(WaterScreens, RefreshRefillsTheListsBeforeComputing) {
  TVORNForm& f = *VORNForm;
  OpenChillScreen();
  TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
  ChillLocalDlg->CH_kConstSpdBtn->Click();
  Choose(*f.ChillkConstPpSzFrComboBox, 6);
  Choose(*f.ChillkConstPpSzToComboBox, 8);
  Choose(*f.ChillkConstRHFrComboBox, 4);
  Choose(*f.ChillkConstRHToComboBox, 4);
  Choose(*f.ChillkConstkComboBox, 3);
  ReturnToMainMenu();
  // Switched elsewhere, and the settings reader sets the edits: nothing is drawn meanwhile.
  UnitSystem = 1;
  ChillLocalDlg->TdbEdit->SetText("86");
  ChillLocalDlg->TopEdit->SetText("45");
  ChillLocalDlg->haEdit->SetText("1.4");
  OpenChillScreen();
  EXPECT_EQ(f.ChillkConstkComboBox->Text(), KChillTable[1][4]);
  EXPECT_EQ(CurveFamily[5][8], CalcMinThicknessCold(86, CalcDewPoint(86, 70), 45, StrToNum(KChillTable[1][4]),
                                                    StrToNum(PipeSizeTable[1][1][8][2]) / 2, 1.4L));
  UnitSystem = 2;
}

}  // namespace
