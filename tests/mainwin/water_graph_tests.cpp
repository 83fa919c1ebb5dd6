// What the screen graphs draw around their curves: tick labels that tell neighbouring ticks
// apart, and a read-out marker and label that belong to the picture they were placed on
// (whatever replaces that picture takes them away, also when the mouse has left the image).
#include <QImage>
#include <QWidget>

#include <vector>

#include "foundation/engine/numtext.h"

#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/start_routines.h"
#include "mainwin/water/water_calc_ids.h"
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
    ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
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
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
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
    ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
    PointAtTheCurve();
    c.change();
    ExpectNoReadOut(c.name);
  }
}

// A refused input leaves no picture of the last accepted run: the bare background without a
// read-out, whichever input it was; the next accepted input draws the graph again.
TEST_F(ReadOutOnNewPicture, RefusedInputShowsTheBareBackgroundWithoutReadOut) {
  TVORNForm& f = *VORNForm;
  const struct {
    const char* name;
    ui::Control* control;
    const char *bad, *good;
  } cases[] = {
      {"thickness cleared", f.ChillTsufThEdit, "", "25"},
      {"water above the room air", ChillLocalDlg->TopEdit, "70", "7"},  // 7, then a 0 typed
      // A comma after the decimal point groups no thousands.
      {"conductivity 0.035,", f.ChillTsufkComboBox, "0.035,", "0.035"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeWithLastKey(*c.control, c.bad, [&] { PointAtTheCurve(); });
    ExpectNoReadOut(c.name);
    EXPECT_TRUE(ShowsRefusal(*f.ChillImage));
    Type(*c.control, c.good);
    ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
  }
}

TEST_F(ReadOutOnNewPicture, GoneWhenThePanelRedraws) {
  PointAtTheCurve();
  Type(*VORNForm->ChillTsufThEdit, "20");
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
  ExpectNoReadOut("a new thickness");
}

}  // namespace

namespace {

QImage Grab(ui::Control& C) { return ui::test::WidgetOf(C)->grab().toImage(); }

bool Reddish(QColor C) { return C.red() > 200 && C.green() < 90 && C.blue() < 90; }

// How the frame's own controls look: the marker ring two pixels wide, the read-out label and
// the notice framed, the caption strip sunken, the hours track bar ticked above its bar.
TEST_F(ReadOutOnNewPicture, FrameControlsAsDesigned) {
  TVORNForm& f = *VORNForm;
  PointAtTheCurve();
  ui::Application::ProcessMessages();
  Grab(*f.ChillPanel).save(QString::fromStdString((OutputDir() / "frame-screen-with-readout.png").string()));

  const QImage marker = Grab(*f.ChillPtShape);
  marker.save(QString::fromStdString((OutputDir() / "frame-marker.png").string()));
  const int mid = marker.height() / 2;
  EXPECT_TRUE(Reddish(marker.pixelColor(0, mid)) && Reddish(marker.pixelColor(1, mid)))
      << "a ring of two pixels on the left";
  EXPECT_TRUE(Reddish(marker.pixelColor(marker.width() - 1, mid)) && Reddish(marker.pixelColor(marker.width() - 2, mid)));
  EXPECT_EQ(marker.pixelColor(marker.width() / 2, mid), QColor(Qt::white)) << "filled white";

  const QImage label = Grab(*f.ChillPtLabel);
  label.save(QString::fromStdString((OutputDir() / "frame-readout-label.png").string()));
  for (const auto& [x, y] : {std::pair{0, label.height() / 2}, {label.width() - 1, label.height() / 2},
                             {label.width() / 2, 0}, {label.width() / 2, label.height() - 1}})
    EXPECT_EQ(label.pixelColor(x, y), QColor(Qt::black)) << "border at " << x << "," << y;
  EXPECT_TRUE(Reddish(label.pixelColor(1, 1))) << "red inside the border";

  for (ui::Control* sunken : {static_cast<ui::Control*>(f.ChillText), static_cast<ui::Control*>(f.HotText)}) {
    const QImage strip = Grab(*sunken);
    EXPECT_EQ(strip.pixelColor(strip.width() / 2, 0), QColor(128, 128, 128)) << sunken->Name() << ": shadow on top";
    EXPECT_EQ(strip.pixelColor(strip.width() / 2, strip.height() - 1), QColor(Qt::white)) << sunken->Name();
  }

  const std::uint16_t method = CoefMethod;
  CoefMethod = 2;
  ShowCoefMethodInputs();
  ui::Application::ProcessMessages();
  const QImage notice = Grab(*ChillLocalDlg->ASTMC680StaticText);
  notice.save(QString::fromStdString((OutputDir() / "frame-c680-notice.png").string()));
  CoefMethod = method;
  ShowCoefMethodInputs();
  EXPECT_EQ(notice.size(), QSize(225, 24));
  EXPECT_EQ(notice.pixelColor(100, 0), QColor(128, 128, 128)) << "sunken: shadow on top";
  EXPECT_EQ(notice.pixelColor(0, 12), QColor(128, 128, 128)) << "and on the left";
  EXPECT_EQ(notice.pixelColor(100, 23), QColor(Qt::white)) << "light at the bottom";

  EXPECT_EQ(f.HotTConstPpSzToComboBox->Top(), 4);
  EXPECT_EQ(f.HotTConstPpSzFrComboBox->Top(), 2);
}

// The hours track bar carries a tick at every hour above its bar and none below it.
TEST_F(ReadOutOnNewPicture, HoursTicksAboveTheBar) {
  TVORNForm& f = *VORNForm;
  ChillLocalDlg->CH_TtimeSpdBtn->Click();
  ui::Application::ProcessMessages();
  const QImage bar = Grab(*f.ChillTtimehrTrackBar);
  bar.save(QString::fromStdString((OutputDir() / "frame-hours-bar.png").string()));
  const QColor back = bar.pixelColor(0, 0);
  // Rows with many short dark marks: the tick rows.
  auto marksIn = [&](int y0, int y1) {
    int marks = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < bar.width(); ++x)
        if (bar.pixelColor(x, y).lightness() + 60 < back.lightness()) ++marks;
    return marks;
  };
  const int h = bar.height(), above = marksIn(0, h / 4);
  EXPECT_GT(above, 40) << "ticks above";
  EXPECT_LT(marksIn(h - h / 4, h), above / 4) << "no ticks below (the handle's edge only)";
}

}  // namespace
