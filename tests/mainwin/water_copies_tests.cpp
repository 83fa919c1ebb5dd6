// A graph screen draws what stays the same between keystrokes once and copies it from there
// (the graph page with its frame and logos, the markers). A picture drawn with the copies is,
// pixel for pixel, the picture drawn anew: for each kind of graph, in every unit system, after
// the brand's logos change, on the R-value screen in both modes, and at every screen size
// (the cases run again on a 1920 x 1080 screen). The window shows each new picture whole,
// though only what changed is copied back and painted again.
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <functional>
#include <sstream>
#include <string>

#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "platform/test_hooks.h"
#include "tests/mainwin/water_drive.h"
#include "tests/support/input.h"

using namespace watercalc_test;

namespace {

using testsupport::Grab;

// Where two pictures first differ, for the failure message; empty when they are the same.
std::string FirstDifference(const QImage& A, const QImage& B) {
  if (A.size() != B.size()) return "the sizes differ";
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x)
      if (A.pixel(x, y) != B.pixel(x, y)) {
        std::ostringstream out;
        out << "pixel (" << x << ", " << y << ") is " << std::hex << A.pixel(x, y) << " copied, " << B.pixel(x, y)
            << " drawn anew";
        return out.str();
      }
  return "";
}

// The image after Redraw with the copies (made by a first redraw if they were not there yet,
// then used by a second), against the image after Redraw without them.
std::string CopiedAgainstFresh(ui::Image& Img, const std::function<void()>& Redraw) {
  ui::SetDrawingCopies(true);
  Redraw();
  Redraw();
  const QImage copied = Grab(Img);
  ui::SetDrawingCopies(false);
  Redraw();
  const QImage fresh = Grab(Img);
  ui::SetDrawingCopies(true);
  return FirstDifference(copied, fresh);
}

// A keystroke that changes nothing: the calculation's change handler with its inputs as they are.
void RedrawCalc(TWaterCalc C) {
  WaterCalcDataChange(C);
  ui::Application::ProcessMessages();
}

struct CopyCase {
  TWaterCalc Calc;
  const char* Name;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.Name; }

class GraphCopies : public WaterScreens {
 protected:
  void TearDown() override {
    ui::SetDrawingCopies(true);
    LanguageNo = 1;
    WaterScreens::TearDown();
  }
};

class GraphCopiesOf : public GraphCopies, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(GraphCopiesOf, AreWhatDrawingAnewGivesInEachUnitSystem) {
  const TWaterCalc c = GetParam().Calc;
  EconomicInputs economics;
  for (std::uint8_t u = 1; u <= 3; ++u) {
    UnitSystem = u;
    Drive(c);
    ASSERT_TRUE(WaterArraysHold(c)) << "unit system " << int(u);
    EXPECT_EQ(CopiedAgainstFresh(ImageOf(c), [c] { RedrawCalc(c); }), "") << "unit system " << int(u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Calculations, GraphCopiesOf,
    ::testing::Values(CopyCase{TWaterCalc::ChillkConst, "ChillkConst"}, CopyCase{TWaterCalc::ChillRHConst, "ChillRHConst"},
                      CopyCase{TWaterCalc::ChillTsuf, "ChillTsuf"}, CopyCase{TWaterCalc::ChillTln, "ChillTln"},
                      CopyCase{TWaterCalc::ChillTtime, "ChillTtime"}, CopyCase{TWaterCalc::ChillEInsTh, "ChillEInsTh"},
                      CopyCase{TWaterCalc::ChillECsInsTh, "ChillECsInsTh"},
                      CopyCase{TWaterCalc::ChillOvallCst, "ChillOvallCst"}, CopyCase{TWaterCalc::HotkConst, "HotkConst"},
                      CopyCase{TWaterCalc::HotTConst, "HotTConst"}, CopyCase{TWaterCalc::HotTsuf, "HotTsuf"},
                      CopyCase{TWaterCalc::HotTln, "HotTln"}, CopyCase{TWaterCalc::HotTtime, "HotTtime"},
                      CopyCase{TWaterCalc::HotElos, "HotElos"}, CopyCase{TWaterCalc::HotElosCst, "HotElosCst"},
                      CopyCase{TWaterCalc::HotOvallCst, "HotOvallCst"}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.Name); });

// What the window shows of an image: the pixels its paintings left in the window's backing
// store, which only the areas reported as changed reach.
QImage OnScreen(ui::Image& Img) {
  ui::Application::ProcessMessages();
  QWidget* w = ui::test::WidgetOf(Img);
  QWidget* top = w->window();
  const QPoint at = w->mapTo(top, QPoint(0, 0));
  return top->screen()->grabWindow(top->winId(), at.x(), at.y(), w->width(), w->height()).toImage().convertToFormat(
      QImage::Format_RGB32);
}

// Keystrokes that move the curves, the labels and the axes: after each, the window shows
// the new picture whole, with nothing of the one before it left over.
TEST_P(GraphCopiesOf, ReachTheScreenWholeAtEachKeystroke) {
  const TWaterCalc c = GetParam().Calc;
  EconomicInputs economics;
  UnitSystem = 2;
  Drive(c);
  ASSERT_TRUE(WaterArraysHold(c));
  ui::Image& img = ImageOf(c);
  TWaterLocalDlg& dlg = DialogOf(c);
  for (const char* top : {IsChill(c) ? "12" : "60", IsChill(c) ? "2" : "95"}) {
    Type(*dlg.TopEdit, top);
    EXPECT_EQ(FirstDifference(OnScreen(img), Grab(img)), "") << "water at " << top;
  }
  Type(*dlg.TdbEdit, IsChill(c) ? "" : "1");  // refused: the bare page
  EXPECT_EQ(FirstDifference(OnScreen(img), Grab(img)), "") << "refused";
  Type(*dlg.TdbEdit, IsChill(c) ? "35" : "25");
  EXPECT_EQ(FirstDifference(OnScreen(img), Grab(img)), "") << "room air back";
}

// The page copied in the first brand's logos is not shown in the second brand's.
TEST_F(GraphCopies, FollowTheBrandsLogos) {
  Drive(TWaterCalc::ChillTsuf);
  const auto redraw = [] { RedrawCalc(TWaterCalc::ChillTsuf); };
  redraw();
  LanguageNo = 6;
  EXPECT_EQ(CopiedAgainstFresh(ImageOf(TWaterCalc::ChillTsuf), redraw), "");
  const QImage second = Grab(ImageOf(TWaterCalc::ChillTsuf));
  LanguageNo = 1;
  redraw();
  EXPECT_NE(Grab(ImageOf(TWaterCalc::ChillTsuf)), second) << "the brands' logos look different";
}

// Left for the menu, a graph screen lets go of its picture and of the page the graph screens
// share, and draws both again when it opens: the same pixels, in the bitmap and on the screen,
// whichever graph screen was open in between.
TEST_F(GraphCopies, AreDrawnTheSameAgainAfterTheMenu) {
  EconomicInputs economics;
  UnitSystem = 2;
  const struct {
    TWaterCalc calc, between;
  } cases[] = {{TWaterCalc::ChillkConst, TWaterCalc::HotTsuf},
               {TWaterCalc::HotElosCst, TWaterCalc::ChillTln}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(int(k.calc)) + " with " + std::to_string(int(k.between)) + " between");
    Drive(k.calc);
    ASSERT_TRUE(WaterArraysHold(k.calc));
    ui::Image& img = ImageOf(k.calc);
    const QImage before = Grab(img);
    ReturnToMainMenu();
    Drive(k.between);
    ReturnToMainMenu();
    (IsChill(k.calc) ? OpenChillScreen : OpenHotScreen)();
    ASSERT_TRUE(WaterArraysHold(k.calc));
    EXPECT_EQ(FirstDifference(Grab(img), before), "") << "in the bitmap";
    EXPECT_EQ(FirstDifference(OnScreen(img), before), "") << "on the screen";
    ReturnToMainMenu();
  }
}

TEST_F(GraphCopies, OnTheRValueScreenAreDrawnTheSameAgainAfterTheMenu) {
  UnitSystem = 2;
  ReturnToMainMenu();
  RValueDlg->kConstSpdBtn->SetDown(false);
  RValueDlg->RConstSpdBtn->SetDown(false);
  OpenRValueScreen();
  RValueDlg->kLblClick(RValueDlg->kLbl);
  Type(*RValueDlg->kEdit, "0.035");
  RValueDlg->kConstSpdBtn->Click();
  TVORNForm& f = *VORNForm;
  for (auto [fr, to] : {std::pair{f.RValueNomIDFrCbBox, f.RValueNomIDToCbBox},
                        std::pair{f.RValueNomThFrCbBox, f.RValueNomThToCbBox}}) {
    Choose(*to, to->ItemCount() - 1);
    Choose(*fr, 0);
  }
  ASSERT_FALSE(RValueCurveRows().empty());
  ui::Image& img = *f.RValueImage;
  const QImage before = Grab(img);
  ReturnToMainMenu();
  Drive(TWaterCalc::ChillkConst);
  ReturnToMainMenu();
  OpenRValueScreen();
  EXPECT_EQ(FirstDifference(Grab(img), before), "") << "in the bitmap";
  EXPECT_EQ(FirstDifference(OnScreen(img), before), "") << "on the screen";
  RValueDlg->kConstSpdBtn->SetDown(false);
  ReturnToMainMenu();
}

// Both modes of the R-value screen over every tube and wall, in every unit system.
TEST_F(GraphCopies, OnTheRValueScreen) {
  for (ui::SpeedButton* mode : {RValueDlg->kConstSpdBtn, RValueDlg->RConstSpdBtn})
    for (std::uint8_t u = 1; u <= 3; ++u) {
      UnitSystem = u;
      ReturnToMainMenu();
      RValueDlg->kConstSpdBtn->SetDown(false);
      RValueDlg->RConstSpdBtn->SetDown(false);
      OpenRValueScreen();
      RValueDlg->kLblClick(RValueDlg->kLbl);
      Type(*RValueDlg->kEdit, u == 1 ? "0.25" : "0.035");
      mode->Click();
      TVORNForm& f = *VORNForm;
      for (auto [fr, to] : {std::pair{f.RValueNomIDFrCbBox, f.RValueNomIDToCbBox},
                            std::pair{f.RValueNomThFrCbBox, f.RValueNomThToCbBox},
                            std::pair{f.RValueRValueFrCbBox, f.RValueRValueToCbBox}}) {
        Choose(*to, to->ItemCount() - 1);
        Choose(*fr, 0);
      }
      ASSERT_FALSE(RValueCurveRows().empty());
      EXPECT_EQ(CopiedAgainstFresh(*f.RValueImage, [] { RefreshRValueScreen(); ui::Application::ProcessMessages(); }), "")
          << (mode == RValueDlg->kConstSpdBtn ? "R by thickness" : "thickness by R") << ", unit system " << int(u);
      RValueDlg->kConstSpdBtn->SetDown(false);
      RValueDlg->RConstSpdBtn->SetDown(false);
      RValueDlg->TmeanRdoBtn->SetChecked(true);
    }
}

}  // namespace
