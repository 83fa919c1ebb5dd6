// What the screen graphs draw around their curves: tick labels that tell neighbouring ticks
// apart, and a read-out marker and label that belong to the picture they were placed on
// (whatever replaces that picture takes them away, also when the mouse has left the image).
#include <QImage>
#include <QWidget>

#include <vector>

#include "foundation/engine/numtext.h"

#include "mainwin/water/water_graph.h"
#include "platform/test_hooks.h"
#include "water_support.h"

using namespace water_test;

namespace {

// The screen panel as it shows on the display (image, marker and label together) at the
// centre of the marker, against the image alone there.
bool MarkerShowsAt(ui::Panel& Panel, ui::Image& Img, int X, int Y) {
  const QImage shown = ui::test::WidgetOf(Panel)->grab().toImage();
  // The marker's red ring lies 5 pixels from its centre.
  const QColor ring = shown.pixelColor(X + Img.Left() + 5, Y + Img.Top());
  const ui::TColor under = Img.PixelAt(X + 5, Y);
  return ring != QColor(ui::RedOf(under), ui::GreenOf(under), ui::BlueOf(under));
}

class ReadOutOnNewPicture : public WaterScreens {
 protected:
  void SetUp() override {
    WaterScreens::SetUp();
    TVORNForm& f = *VORNForm;
    OpenChillScreen();
    TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
    ChillLocalDlg->CH_TsurfSpdBtn->Click();
    Choose(*f.ChillTsufPpSzComboBox, 8);
    Choose(*f.ChillTsufRHComboBox, 4);
    Choose(*f.ChillTsufkComboBox, 3);
    Type(*f.ChillTsufThEdit, "25");
    ASSERT_EQ(PictureCalc(TWaterSide::Chill), TWaterCalc::ChillTsuf);
  }

  // The mouse on point 20 of the surface-temperature curve: marker and label shown.
  void PointAtTheCurve() {
    TVORNForm& f = *VORNForm;
    std::int32_t L = 0, T = 0, R = 0, B = 0;
    GetPlotFrame(2, L, T, R, B);
    x_ = L + CurveXPix[20];
    y_ = B - CurveTempY[20];
    f.ChillImage->OnMouseMove(f.ChillImage, 0, x_, y_);
    ui::Application::ProcessMessages();
    ASSERT_TRUE(f.ChillPtShape->Visible());
    ASSERT_TRUE(f.ChillPtLabel->Visible());
    ASSERT_TRUE(MarkerShowsAt(*f.ChillPanel, *f.ChillImage, x_, y_));
  }

  void ExpectNoReadOut(const char* After) {
    TVORNForm& f = *VORNForm;
    ui::Application::ProcessMessages();
    EXPECT_FALSE(f.ChillPtShape->Visible()) << After;
    EXPECT_FALSE(f.ChillPtLabel->Visible()) << After;
    EXPECT_FALSE(MarkerShowsAt(*f.ChillPanel, *f.ChillImage, x_, y_)) << After;
  }

  int x_ = 0, y_ = 0;
};

// The label under x tick V of the surface-temperature graph, as the pixels drawn there.
std::vector<ui::TColor> XTickLabelPixels(ui::Image& Img, long double V) {
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(2, L, T, R, B);
  const int x = L + Round(V * (R - L) / StrToNum(VORNForm->ChillTsufThEdit->Text()));
  std::vector<ui::TColor> pixels;
  for (int y = B + FontSize; y < B + FontSize + 16; ++y)
    for (int dx = -25; dx <= 25; ++dx) pixels.push_back(Img.PixelAt(x + dx, y));
  return pixels;
}

// SI thickness labels have no decimals; up to 3 mm the ticks fall every 0.5 mm and would read
// 0 1 1 2 2 3 3.
TEST_F(ReadOutOnNewPicture, NeighbouringTickLabelsDiffer) {
  Type(*VORNForm->ChillTsufThEdit, "3");
  ASSERT_EQ(PictureCalc(TWaterSide::Chill), TWaterCalc::ChillTsuf);
  SaveScreen(*VORNForm->ChillImage, "tick-labels-half-millimetre");
  for (int i = 1; i <= 6; ++i)
    EXPECT_NE(XTickLabelPixels(*VORNForm->ChillImage, 0.5L * (i - 1)), XTickLabelPixels(*VORNForm->ChillImage, 0.5L * i))
        << "ticks " << i - 1 << " and " << i;
}

TEST_F(ReadOutOnNewPicture, GoneWhenTheDialogChangesThePicture) {
  const struct {
    const char* name;
    void (*change)();
  } changes[] = {
      {"another calculation pressed", [] { ChillLocalDlg->CH_TlenSpdBtn->Click(); }},
      {"the calculation raised: bare background", [] { ChillLocalDlg->CH_TsurfSpdBtn->Click(); }},
      {"a new room temperature", [] { Type(*ChillLocalDlg->TdbEdit, "32"); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    if (!ChillLocalDlg->CH_TsurfSpdBtn->Down()) ChillLocalDlg->CH_TsurfSpdBtn->Click();
    ASSERT_EQ(PictureCalc(TWaterSide::Chill), TWaterCalc::ChillTsuf);
    PointAtTheCurve();
    c.change();
    ExpectNoReadOut(c.name);
  }
}

TEST_F(ReadOutOnNewPicture, GoneWhenThePanelRedraws) {
  PointAtTheCurve();
  Type(*VORNForm->ChillTsufThEdit, "20");
  ASSERT_EQ(PictureCalc(TWaterSide::Chill), TWaterCalc::ChillTsuf);
  ExpectNoReadOut("a new thickness");
}

}  // namespace
