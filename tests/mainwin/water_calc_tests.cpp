// The family and surface-temperature calculations driven as a user drives them: the button
// pressed in the companion dialog, the temperatures and the coefficient typed, the lists
// chosen, a value typed into an editable list. The work arrays are checked against values
// worked out by hand from the shipped tables, within the decimals the pages show, and the
// screen image by the pixels of its curves and markers.
//
// The minimum thickness t on a pipe of outside radius r1 brings the surface to Ts: with
// X = 1000 k (Ts - Top) / (ha (Tdb - Ts)) mm, the outer radius r2 solves r2 ln(r2 / r1) = X.
// The dew points come from the saturation table: 30 °C = 86 °F, 0.615572 psia; at RH 60, 70,
// 75, 80 % the vapour presses 0.369343, 0.430900, 0.461679, 0.492458 psia, saturated at
// 70.5 (21.39 °C), 75.07 (23.93 °C), 77.14 (25.08 °C) and 79.10 °F (26.17 °C).
#include <cmath>
#include <utility>

#include "foundation/engine/engine.h"
#include "mainwin/main_menu.h"
#include "mainwin/unit_switch.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_record.h"
#include "mainwin/water/water_readout.h"
#include "tests/mainwin/water_drive.h"
#include "water_support.h"

using namespace water_test;

namespace {

// A thickness worked out by hand: curve slot, pipe-size row, millimetres.
struct HandThickness {
  int slot, row;
  long double mm;
};

struct FamilyCase {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top, *fixedText;
  int slotFromItem, slotToItem;
  HandThickness hand[3];
  // The y axis's top: 1.1 x the largest thickness (that of the last size), moved up to the
  // next whole step of the 1-2-5 series.
  long double axisTop;
};

// SI, pipe sizes DN20 (26.7 mm, row 5) to DN300 (323.9 mm, row 18). Chilled: room 30 °C, water
// 7 °C; hot: room 30 °C, water 80 °C; ha 8 W/m².°C typed.
const FamilyCase FamilyCases[] = {
    // k 0.035, RH 60 to 75 % (slots 3 to 6). RH 60, DN20: X = 35 x 14.39 / (8 x 8.61) = 7.305,
    // r2 19.44; RH 70, DN50 (60.3): X = 12.19, r2 40.69; RH 75, DN300: X = 16.07, r2 177.32.
    {"ChillkConst", TWaterCalc::ChillkConst, "30", "7", "0.035", 2, 5,
     {{3, 5, 6.09L}, {5, 9, 10.54L}, {6, 18, 15.37L}},
     18},  // 16.90 in steps of 2
    // RH 80 %, k 0.020 to 0.035 (slots 1 to 4). k 0.020, DN20: X = 20 x 19.17 / (8 x 3.83) =
    // 12.50, r2 23.00; k 0.035, DN300: X = 21.88, r2 182.57.
    {"ChillRHConst", TWaterCalc::ChillRHConst, "30", "7", "80", 0, 3,
     {{1, 5, 9.64L}, {4, 18, 20.62L}},
     25},  // 22.68 in steps of 5
    // k 0.040, surface 40 to 46 °C (slots 1 to 5). 40 °C, DN20: X = 40 x 40 / (8 x 10) = 20,
    // r2 27.57; DN300: r2 180.88; 46 °C, DN300: X = 40 x 34 / (8 x 16) = 10.625, r2 172.25.
    {"HotkConst", TWaterCalc::HotkConst, "30", "80", "0.040", 0, 4,
     {{1, 5, 14.22L}, {1, 18, 18.93L}, {5, 18, 10.30L}},
     25},  // 20.83 in steps of 5
    // surface 45 °C, k 0.028 to 0.055 (slots 2 to 7). k 0.028, DN20: X = 28 x 35 / (8 x 15) =
    // 8.167, r2 20.06; k 0.055, DN300: X = 16.04, r2 177.29.
    {"HotTConst", TWaterCalc::HotTConst, "30", "80", "45", 1, 6,
     {{2, 5, 6.71L}, {7, 18, 15.34L}},
     18},  // 16.87 in steps of 2
};

// Half the last decimal that the table pages show: 1 decimal of a millimetre or a degree
// Celsius, 2 of an inch.
constexpr long double ShownMm = 0.05L, ShownInch = 0.005L, ShownDegree = 0.05L;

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

// Colour C within one pixel of (X, Y): a 2-pixel line passes a rounded midpoint that close.
bool Near(ui::Image& Img, int X, int Y, ui::TColor C) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Img.PixelAt(X + dx, Y + dy) == C) return true;
  return false;
}

class FamilyCalculation : public WaterScreens, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(FamilyCalculation, DrivenByTheUserGivesTheWorkedValuesAndIsDrawn) {
  const FamilyCase& c = GetParam();
  TWaterLocalDlg& dlg = DialogOf(c.calc);
  OpenScreenOf(c.calc);
  TypeLocalInputs(dlg, c.tdb, c.top, "8");
  dlg.CalcSpdBtns[ButtonIndexOf(c.calc)]->Click();
  ASSERT_TRUE(ReadyFlag(c.calc));
  const TWaterCalcDesc& d = WaterCalcDesc(c.calc);
  Choose(ControlOf(d.In<TWaterInput::PpSzFr>()), 4);  // DN15 .. DN100 (rows 4 to 18)
  Choose(ControlOf(d.In<TWaterInput::PpSzTo>()), 17);
  Choose(ControlOf(d.In<TWaterInput::SlotFr>()), c.slotFromItem);
  Choose(ControlOf(d.In<TWaterInput::SlotTo>()), c.slotToItem);
  Type(ControlOf(FixedList(d)), c.fixedText);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  SaveScreen(ImageOf(c.calc), std::string("family-") + c.name);

  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  const int firstSlot = c.slotFromItem + 1, lastSlot = c.slotToItem + 1;
  for (const HandThickness& h : c.hand) {
    if (h.slot == 0) continue;  // fewer than three hand-worked points
    EXPECT_NEAR(CurveFamily[h.slot][h.row], h.mm, ShownMm) << "slot " << h.slot << " row " << h.row;
  }
  // Only the chosen slots and sizes are computed; a larger pipe needs more insulation.
  for (int s = 1; s <= 10; ++s)
    for (int row = 1; row <= 40; ++row) {
      const bool inRange = s >= firstSlot && s <= lastSlot && row >= 5 && row <= 18;
      if (!inRange) {
        ASSERT_EQ(CurveFamily[s][row], 0) << "slot " << s << " row " << row;
      } else {
        ASSERT_GT(CurveFamily[s][row], 0) << "slot " << s << " row " << row;
        if (row > 5) {
          ASSERT_GT(CurveFamily[s][row], CurveFamily[s][row - 1]) << "slot " << s << " row " << row;
        }
      }
    }
  EXPECT_EQ(CurveFamilyX[5], 0) << "the first size on the left edge";
  EXPECT_EQ(CurveFamilyX[18], R - L) << "the last on the right edge";
  // The first slot's curve is drawn last: its markers show its colour where the scale puts
  // them (the sizes evenly from the left edge to the right, the thickness from 0 at the bottom
  // to the axis top, truncated), the segments between them are black (or another curve's
  // marker where they cross).
  ui::Image& img = ImageOf(c.calc);
  const auto at = [&](int Row) {
    return std::pair<int, int>{L + int(std::nearbyint((Row - 5) * (R - L) / 13.0L)),
                               B - int(std::trunc(CurveFamily[firstSlot][Row] * (B - T) / c.axisTop))};
  };
  for (int row = 5; row <= 18; ++row) {
    const auto [x, y] = at(row);
    EXPECT_EQ(img.PixelAt(x, y), ColorOfIndex(firstSlot)) << "marker of row " << row;
    ASSERT_GT(CurveFamily[firstSlot][row], 0);
    ASSERT_LE(y, B);
    ASSERT_GE(y, T);
  }
  int blackMidpoints = 0;
  for (int row = 5; row < 18; ++row) {
    const auto [x1, y1] = at(row);
    const auto [x2, y2] = at(row + 1);
    if (Near(img, (x1 + x2) / 2, (y1 + y2) / 2, ui::clBlack)) ++blackMidpoints;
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

// The read-out of RH 70 % on DN50 (slot 5, row 9): 10.54 mm worked by hand above, the last
// size on the right edge, on an axis to 12 (1.1 x 10.54 in steps of 2).
TEST_F(ChilledFamily, ReadOutAtSixPixelsNotSeven) {
  TVORNForm& f = *VORNForm;
  const int px = R, py = B - int(std::trunc(CurveFamily[5][9] * (B - T) / 12));
  f.ChillImage->OnMouseMove(f.ChillImage, 0, px + 6, py);
  ASSERT_TRUE(f.ChillPtShape->Visible());
  EXPECT_TRUE(f.ChillPtLabel->Visible());
  EXPECT_EQ(f.ChillPtLabel->Caption(), " 10.5 " + UnitLabels[2][Qty::Thickness]);
  const int x = px + f.ChillImage->Left(), y = py + f.ChillImage->Top();
  EXPECT_EQ(f.ChillPtShape->Left() + f.ChillPtShape->Width() / 2, x) << "the marker is centred on the point";
  EXPECT_EQ(f.ChillPtShape->Top() + f.ChillPtShape->Height() / 2, y);
  EXPECT_LT(f.ChillPtLabel->Top() + f.ChillPtLabel->Height(), y) << "the label stands above the point";
  f.ChillImage->OnMouseMove(f.ChillImage, 0, px + 7, py);
  EXPECT_FALSE(f.ChillPtShape->Visible());
  EXPECT_FALSE(f.ChillPtLabel->Visible());
}

// Each refused keystroke or choice shows the bare background with the line that names the
// refused input and its rule, that input's text red, and records nothing; the work arrays
// keep their values, which no page shows. A field left empty (cleared, or only a letter the
// key filter swallows) is still to be typed: the same bare background, the line names it in
// the line's ordinary colour and no input turns red. The next accepted input turns the text
// black again.
TEST_F(ChilledFamily, InvalidInputShowsTheBareBackground) {
  TVORNForm& f = *VORNForm;
  struct {
    const char* name;
    ui::Control* edit;  // typed into; nullptr: the pipe-size From list chosen after To
    const char *bad, *good;
    const char* line;  // what the screen says
    bool refused;      // false: still to be typed, nothing red
  } cases[] = {
      {"Tdb cleared", ChillLocalDlg->TdbEdit, "", "30", "still to be typed: Tdb", false},
      {"Top cleared", ChillLocalDlg->TopEdit, "", "7", "still to be typed: Top", false},
      {"ha 0", ChillLocalDlg->haEdit, "0", "8", "ha must not be below 0.05674 W/m².°C", true},
      {"From after To", nullptr, "", "", "the pipe size: From must not be after To", true},
      {"k typed 0", f.ChillkConstkComboBox, "0", "0.035", "k must be above 0", true},
      {"k a lone minus", f.ChillkConstkComboBox, "-", "0.035", "k is not a number", true},
      {"k a letter", f.ChillkConstkComboBox, "k", "0.035", "still to be typed: k", false},
      {"k cleared", f.ChillkConstkComboBox, "", "0.035", "still to be typed: k", false},
      {"k with a decimal comma", f.ChillkConstkComboBox, "0,035", "0.035", "k is not a number", true},  // not 35
  };
  for (auto& c : cases) {
    TCurveFamily family = CurveFamily;
    if (c.edit)
      TypeWithLastKey(*c.edit, c.bad, [&] { family = CurveFamily; });
    else
      Choose(*f.ChillkConstPpSzFrComboBox, 9);
    EXPECT_EQ(CurveFamily, family) << c.name;
    EXPECT_TRUE(ShowsRefusal(*f.ChillImage)) << c.name;
    EXPECT_EQ(WorkRefusal.Line, c.line) << c.name;
    EXPECT_EQ(WorkRefusal.ToBeTyped, !c.refused) << c.name;
    EXPECT_EQ(RefusalLine(TWaterCalc::ChillkConst), c.line) << c.name;
    ui::Control* red = c.edit ? c.edit : f.ChillkConstPpSzFrComboBox;
    for (ui::Control* in : WaterInputControls(TWaterCalc::ChillkConst)) {
      if (!in) continue;
      EXPECT_EQ(in->Font().color, c.refused && in == red ? ui::clRed : ui::clBlue) << c.name << ": " << in->Name();
    }
    // What the display draws it with (a pick-only list has no edit part).
    const QWidget* shown = LineEditOf(*red) ? LineEditOf(*red) : ui::test::WidgetOf(*red);
    if (c.refused)
      EXPECT_EQ(shown->palette().color(QPalette::Text), QColor(Qt::red)) << c.name << ": drawn red";
    else
      EXPECT_NE(shown->palette().color(QPalette::Text), QColor(Qt::red)) << c.name << ": not drawn red";
    if (c.edit)
      Type(*c.edit, c.good);
    else
      Choose(*f.ChillkConstPpSzFrComboBox, 6);
    EXPECT_EQ(WorkRecord.Calc, TWaterCalc::ChillkConst) << c.name << ": computed again";
    EXPECT_EQ(red->Font().color, ui::clBlue) << c.name << ": as designed again";
    EXPECT_EQ(RefusalLine(TWaterCalc::ChillkConst), "") << c.name;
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
  const int middle = L + int(std::nearbyint((R - L) / 2.0L));  // the second of three sizes
  f.ChillImage->OnMouseMove(f.ChillImage, 0, middle, T);
  EXPECT_TRUE(f.ChillPtLabel->Visible());
  EXPECT_EQ(f.ChillPtLabel->Caption(), NotAvailableText);
  EXPECT_EQ(f.ChillImage->PixelAt(middle, T), ui::clWhite) << "a hollow marker";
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
  // RH 60 % (row 3), DN40 (48.3 mm): X = 7.305 as above, r2 30.65.
  EXPECT_NEAR(CurveFamily[3][8], 6.50L, ShownMm) << "RH 60, row 3";
  RHTable = saved;
}

// DN32 alone (42.2 mm, RH 70 %: X 12.19, r2 31.19, 10.09 mm) on an axis to 12.
TEST_F(ChilledFamily, OneSizeIsDrawnInTheMiddle) {
  TVORNForm& f = *VORNForm;
  Choose(*f.ChillkConstPpSzToComboBox, 6);
  EXPECT_EQ(CurveFamilyX[7], (R - L) / 2);
  EXPECT_NEAR(CurveFamily[5][7], 10.09L, ShownMm);
  EXPECT_EQ(f.ChillImage->PixelAt(L + (R - L) / 2, B - int(std::trunc(CurveFamily[5][7] * (B - T) / 12))),
            ColorOfIndex(5));
}

// ---------------------------------------------------------------------------------------------

struct TsufCase {
  const char* name;
  TWaterCalc calc;
  const char *tdb, *top, *second;
  long double at5, at12_5, at25;  // surface temperatures under 5, 12.5 and 25 mm, °C
  // The y axis: from 0.05 x the warmer below the colder to 1.1 x the warmer, both moved out
  // to whole steps of the 1-2-5 series from the range's middle cut to the decade below.
  long double yMin, yMax;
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

// Ts = (R ha Tdb + k Top) / (R ha + k) with R = r2 ln(r2 / r1) / 1000 m, r1 30.15 mm: R is
// 5.393, 14.793 and 33.304 mm under 5, 12.5 and 25 mm. Chilled k 0.035, water 5 °C; hot
// k 0.040, water 80 °C; room 30 °C, ha 8.
const TsufCase TsufCases[] = {
    // 3.5 .. 33 in steps of 5 from 10: 0 .. 35.
    {"ChillTsuf", TWaterCalc::ChillTsuf, "30", "5", "70", 18.80L, 24.29L, 27.10L, 0, 35},
    // 26 .. 88 in steps of 10 from 50: 20 .. 90.
    {"HotTsuf", TWaterCalc::HotTsuf, "30", "80", "45", 54.05L, 42.63L, 36.53L, 20, 90},
};

TEST_P(SurfaceTemperature, DrivenByTheUserGivesTheWorkedValuesAndIsDrawn) {
  const TsufCase& c = GetParam();
  Drive(c);
  ASSERT_EQ(WorkRecord.Calc, c.calc);
  ui::Image& img = ImageOf(c.calc);
  SaveScreen(img, std::string("tsuf-") + c.name);
  const bool chill = c.calc == TWaterCalc::ChillTsuf;
  const long double Tdb = StrToNum(c.tdb), Top = StrToNum(c.top);
  EXPECT_EQ(PanelOf(c.calc).k->Text(), chill ? "0.035" : "0.040");
  if (chill) {
    EXPECT_NEAR(DewPointTemp, 23.93L, ShownDegree) << "30 °C at RH 70 %";
  }
  EXPECT_EQ(CurveX[0], 0);
  EXPECT_EQ(CurveTemp[0], Top) << "the bare pipe is at the water temperature";
  long double x = 0;
  for (int i = 1; i <= 40; ++i) {
    x += 25.0L / 40;
    ASSERT_EQ(CurveX[i], x);
    // From the water temperature towards the room's, never reaching it.
    ASSERT_TRUE(chill ? CurveTemp[i] > CurveTemp[i - 1] && CurveTemp[i] < Tdb
                      : CurveTemp[i] < CurveTemp[i - 1] && CurveTemp[i] > Tdb)
        << "point " << i;
  }
  EXPECT_NEAR(CurveTemp[8], c.at5, ShownDegree);
  EXPECT_NEAR(CurveTemp[20], c.at12_5, ShownDegree);
  EXPECT_NEAR(CurveTemp[40], c.at25, ShownDegree);
  EXPECT_EQ(CurveXPix[40], CurveXPix[0] + 564) << "the x axis ends at the typed maximum";
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(2, L, T, R, B);
  // Where the scale puts a thickness and a temperature.
  const auto px = [&](long double Mm) { return L + int(std::nearbyint(Mm * (R - L) / 25)); };
  const auto py = [&](long double Temp) {
    return B - int(std::nearbyint((Temp - c.yMin) * (B - T) / (c.yMax - c.yMin)));
  };
  for (int i = 0; i <= 40; ++i)
    EXPECT_EQ(img.PixelAt(px(CurveX[i]), py(CurveTemp[i])), ui::clAqua) << "marker " << i;
  int black = 0;
  for (int i = 0; i < 40; ++i) {
    const int mx = (px(CurveX[i]) + px(CurveX[i + 1])) / 2, my = (py(CurveTemp[i]) + py(CurveTemp[i + 1])) / 2;
    if (Near(img, mx, my, ui::clBlack)) ++black;
  }
  EXPECT_GE(black, 38) << "the segments between the markers";
  // The red reference lines: room and water temperature (and dew point or limit) cross the plot.
  EXPECT_EQ(img.PixelAt((L + R) / 2 + 3, py(Top)), ui::clRed);
  EXPECT_EQ(img.PixelAt(R - 3, py(Tdb)), ui::clRed);

  // The read-out on point 20: 12.5 mm of the 25, at the worked surface temperature.
  ui::Shape* shape = chill ? VORNForm->ChillPtShape : VORNForm->HotPtShape;
  ui::Label* label = chill ? VORNForm->ChillPtLabel : VORNForm->HotPtLabel;
  img.OnMouseMove(&img, 0, px(CurveX[20]), py(CurveTemp[20]));
  EXPECT_TRUE(shape->Visible());
  EXPECT_EQ(label->Caption(), "13 " + UnitLabels[2][Qty::Thickness] + "=" + (chill ? "24" : "43") +
                                  UnitLabels[2][Qty::Temperature]);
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
  EXPECT_EQ(f.ChillkConstkComboBox->Text(), "0.243");
  // RH 70 % at 86 °F: dew point 75.07 °F. k 0.243, 1-1/2" (outside 1.900 in.), ha 1.4:
  // X = 0.243 x 30.07 / (1.4 x 10.93) = 0.4774 in., r2 ln(r2 / 0.95) = X at r2 1.3522.
  EXPECT_NEAR(CurveFamily[5][8], 0.40L, ShownInch);
  UnitSystem = 2;
}

// Iron pipes to copper tubes, a shorter list: an upper size beyond its end takes the last
// copper size and the family is drawn; the heading names the unit of the copper names (inch
// sizes in every unit system), the iron sizes keep the thickness unit.
TEST_F(WaterScreens, AShorterPipeListTakesItsLastSizeAndItsHeadingNamesTheSizes) {
  TVORNForm& f = *VORNForm;
  ASSERT_EQ(UnitSystem, 2);
  PipeType = 1;
  OpenChillScreen();
  TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
  ChillLocalDlg->CH_kConstSpdBtn->Click();
  ui::ComboBox& to = *f.ChillkConstPpSzToComboBox;
  Choose(*f.ChillkConstPpSzFrComboBox, 0);
  Choose(to, to.ItemCount() - 1);
  Choose(*f.ChillkConstRHFrComboBox, 4);
  Choose(*f.ChillkConstRHToComboBox, 4);
  Choose(*f.ChillkConstkComboBox, 3);
  const int ironSizes = to.ItemCount();
  const auto headingUnit = [&f] {
    const std::string caption = f.ChillkConstPpSzLabel1->Caption();
    return caption.substr(caption.rfind('('));
  };
  EXPECT_EQ(headingUnit(), "(" + UnitLabels[2][Qty::Thickness] + ")");

  PipeType = 2;
  ApplyUnitSystem(UnitSystem);
  RefreshVisibleWaterScreen();
  ASSERT_GT(to.ItemCount(), 0);
  ASSERT_LT(to.ItemCount(), ironSizes);
  EXPECT_EQ(to.ItemIndex(), to.ItemCount() - 1);
  EXPECT_TRUE(WaterArraysHold(TWaterCalc::ChillkConst)) << "the family is drawn";
  EXPECT_EQ(headingUnit(), "(" + UnitLabels[1][Qty::Thickness] + ")");
  PipeType = 1;
  ApplyUnitSystem(UnitSystem);
}

// The family panels' pipe-size row: the caption names its unit after a blank, and both lists
// stand at top 2; the hot constant-temperature panel has no blank and its upper list at top 4.
TEST_F(WaterScreens, FamilyPanelsPipeSizeRow) {
  TVORNForm& f = *VORNForm;
  const struct {
    const char* name;
    ui::Label* TVORNForm::*caption;
    ui::ComboBox* TVORNForm::*to;
    const char* between;
    int toTop;
  } cases[] = {{"ChillkConst", &TVORNForm::ChillkConstPpSzLabel1, &TVORNForm::ChillkConstPpSzToComboBox, " (", 2},
               {"ChillRHConst", &TVORNForm::ChillRHConstPpSzLabel1, &TVORNForm::ChillRHConstPpSzToComboBox, " (", 2},
               {"HotkConst", &TVORNForm::HotkConstPpSzLabel1, &TVORNForm::HotkConstPpSzToComboBox, " (", 2},
               {"HotTConst", &TVORNForm::HotTConstPpSzLabel1, &TVORNForm::HotTConstPpSzToComboBox, "(", 4}};
  PipeType = 1;  // iron pipes, named in the thickness unit
  OpenChillScreen();
  OpenHotScreen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((f.*c.caption)->Caption(),
              MessageTexts[Msg::PipeSize] + c.between + UnitLabels[UnitSystem][Qty::Thickness] + ")");
    EXPECT_EQ((f.*c.to)->Top(), c.toTop);
  }
}

}  // namespace
