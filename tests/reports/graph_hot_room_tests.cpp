// The chilled-water surface temperature in a room from 94 °C (above 200 °F) up, where the
// saturation table gives no dew point. With the coefficient typed the curve does not depend on
// the dew point: the screen draws it (the dew-point line far above the frame), the table page
// lists its points with no number for the dew point, and the printed page draws the same curve
// without a dew-point line. Values by hand, as the engine tests work them: the surface of an
// insulation of thickness x on a pipe of radius r1 in air Ta with water Ti,
// Ts = Ta - (Ta - Ti) (1 / (r2 h)) / (1 / (r2 h) + ln(r2 / r1) / k), r2 = r1 + x (inch-pound: both
// resistances per foot, 12 / (r2 h) and 12 ln(r2 / r1) / k).
#include "graph_support.h"
#include "foundation/message_slots.h"
#include "tests/reports/preview_support.h"

using namespace graph_test;

namespace {

class HotRoomPages : public GraphPages {};

struct THotRoom {
  const char* name;
  TUnitSystem unit;
  const char *tdb, *ha, *thickness;
  // Points 20 and 40: their thickness and surface temperature as the table writes them.
  const char *x20, *t20, *x40, *t40;
};
// DN50 (60.3 mm) or 2" (2.375 in.), water 7 °C or 45 °F, k 0.035 W/m.°C or 0.243 Btu.in/hr.sqft.°F:
// 94 °C gives 81.2671 and 88.0166 °C at 20 and 40 mm, 150 °C 129.0712 and 140.1652 °C, 210 °F
// 191.0328 and 201.3760 °F at 1 and 2 in.
const THotRoom kHotRooms[] = {
    {"SI 94", 2, "94", "8", "40", "20.0", "81.3", "40.0", "88.0"},
    {"SI 150", 2, "150", "8", "40", "20.0", "129.1", "40.0", "140.2"},
    {"inch-pound 210", 1, "210", "1.4", "2", "1.00", "191.0", "2.00", "201.4"},
};

TEST_F(HotRoomPages, ChilledSurfaceTemperatureDrawsWithoutADewPoint) {
  for (const THotRoom& c : kHotRooms) {
    SCOPED_TRACE(c.name);
    UnitSystem = c.unit;
    TDriveInputs in = UsualInputs(TWaterCalc::ChillTsuf);
    in.Tdb = c.tdb;
    in.Top = c.unit == 1 ? "45" : "7";
    in.Ha = c.ha;
    in.Thickness = c.thickness;
    ASSERT_NO_FATAL_FAILURE(Drive(TWaterCalc::ChillTsuf, in));
    EXPECT_EQ(RefusalLine(TWaterCalc::ChillTsuf), "");
    EXPECT_EQ(DewPointTemp, InvalidResult);

    // The screen: the whole curve with its markers.
    ui::Image& img = ImageOf(TWaterCalc::ChillTsuf);
    SaveScreen(img, std::string("hot-room-") + c.tdb);
    EXPECT_EQ(BlackMidpoints(img, CurveXPix, CurveTempY), 40);
    const Frame f = PlotFrame();
    for (int i = 0; i <= 40; i += 10)
      EXPECT_TRUE(Near(img, f.L + CurveXPix[i], f.B - CurveTempY[i], ui::clAqua)) << "marker " << i;

    // The table page: the curve's points, and no number where the dew point stands.
    const std::vector<TWordBox> table = preview_test::WordsOf(preview_test::PrintPage(TWaterCalc::ChillTsuf));
    for (const char* v : {c.x20, c.t20, c.x40, c.t40})
      EXPECT_NE(preview_test::FindWord(table, v), nullptr) << v;
    EXPECT_NE(preview_test::FindWord(table, "N/A"), nullptr) << "the dew point";
    for (const TWordBox& w : table) EXPECT_EQ(w.text.find("99999"), std::string::npos) << w.text;
    // On the preview the first row of values shows.
    bool values = false;
    preview_test::WithPreview(*VORNForm->ChillTableBitBtn, [&] {
      values = preview_test::AnyPixel(*PreviewDlg->PvwImage, 109, 256, 529, 275, ui::clBlue);
    });
    EXPECT_TRUE(values);

    // The printed graph: the same points, and no dew-point line on the page.
    const TPagePdf page = PrintPage(TWaterSide::Chill, std::string("hot-room-") + c.tdb);
    for (int i = 0; i <= 40; i += 10)
      EXPECT_TRUE(page.NearPoint(42 + double(PrintCurveX[i]), 170 - double(PrintCurveTempY[i]), ui::clAqua))
          << "point " << i;
    EXPECT_FALSE(page.Has(FirstWord(MessageTexts[Msg::DewPoint])));
    for (const TWordBox& w : page.Words) EXPECT_EQ(w.text.find("99999"), std::string::npos) << w.text;
  }
}

// ASTM C680 has no coefficient for a surface at a dew point that cannot be computed: no curve
// follows.
TEST_F(HotRoomPages, ComputedCoefficientGivesNoCurveWithoutADewPoint) {
  Drive(TWaterCalc::ChillTsuf);
  CoefMethod = 2;
  Type(*ChillLocalDlg->TdbEdit, "95");
  EXPECT_EQ(WorkRecord.Calc, TWaterCalc::None);
  EXPECT_EQ(RefusalLine(TWaterCalc::ChillTsuf), "no result follows from these inputs");
}

}  // namespace
