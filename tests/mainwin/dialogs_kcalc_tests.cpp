// The k-value calculator: its graph picture against the point's path and the axis labels,
// the point dragged to both ends with its read-outs, the two tables, the typed mean
// temperature, and the rebuild for another unit system while hidden.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <string>

#include "foundation/engine/tanks_economics.h"
#include "foundation/lang_captions.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/mainwin/dialogs_support.h"

namespace {

using namespace dialogs_test;

bool IsLineColour(QRgb c) { return qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 100; }
bool IsBackground(QRgb c) { return c == qRgb(18, 34, 70); }
bool IsWhitish(QRgb c) { return qRed(c) > 160 && qGreen(c) > 160 && qBlue(c) > 160; }

QImage GraphPicture() {
  QImage img(QString::fromStdString((BuiltProgramDir() / "QULgraph" / "kGrh.bmp").string()));
  return img.convertToFormat(QImage::Format_RGB32);
}

// The line's middle pixel lies exactly under the point's centre for every left edge the
// point can take; the grid lines lie on the label positions; outside the frame, where the
// labels go, there is nothing but background.
TEST(KGraphPicture, LineAndGridMatchThePointAndTheLabels) {
  const QImage img = GraphPicture();
  ASSERT_EQ(img.width(), 550);
  ASSERT_EQ(img.height(), 264);
  for (int left = 94; left <= 424; ++left) {
    const int x = left + KPointSize / 2 - KImageInset, y = KGraphLineY(left) + KPointSize / 2 - KImageInset;
    EXPECT_TRUE(IsLineColour(img.pixel(x, y))) << "point left " << left << " centre " << x << "," << y;
    EXPECT_FALSE(IsLineColour(img.pixel(x, y - 6))) << "the line is thin at " << x;
    EXPECT_FALSE(IsLineColour(img.pixel(x, y + 6))) << "the line is thin at " << x;
  }
  // Temperature grid lines on the label centres 72 + 60 i; empty between them.
  for (int i = 0; i <= 7; ++i) {
    EXPECT_FALSE(IsBackground(img.pixel(72 + 60 * i, 200))) << "vertical line " << i;
    if (i < 7) {
      EXPECT_TRUE(IsBackground(img.pixel(72 + 60 * i + 30, 220))) << "between lines " << i;
    }
  }
  // k grid lines through the middle of each label (bottom 232 - 24 i, 16 pixels high).
  for (int i = 0; i <= 8; ++i) {
    EXPECT_FALSE(IsBackground(img.pixel(80, 224 - 24 * i))) << "horizontal line " << i;
    if (i < 8) {
      EXPECT_TRUE(IsBackground(img.pixel(80, 224 - 24 * i - 12))) << "between lines " << i;
    }
  }
  for (int y = 0; y < 264; ++y)
    for (int x = 0; x < 66; ++x) ASSERT_TRUE(IsBackground(img.pixel(x, y))) << "label margin " << x << "," << y;
  for (int y = 230; y < 264; ++y)
    for (int x = 0; x < 550; ++x) ASSERT_TRUE(IsBackground(img.pixel(x, y))) << "label margin " << x << "," << y;
}

class KCalc : public ProgramTest {
 protected:
  void SetUp() override {
    StartProgram();
    UnitSystem = 1;
    d_ = kCalcDlg;
    ASSERT_NE(d_, nullptr);
    d_->TmeanEdit->SetText("");
    d_->Show();
    ui::Application::ProcessMessages();
  }
  void TearDown() override {
    d_->Hide();
    UnitSystem = 1;
  }

  QWidget* ShapeWidget() const { return ui::test::WidgetOf(*d_->PointShape); }
  void Mouse(QEvent::Type type, int x, int y) {
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(x, y), QPointF(ShapeWidget()->mapToGlobal(QPoint(x, y))), b, held, Qt::NoModifier);
    QApplication::sendEvent(ShapeWidget(), &e);
  }
  // Grabs the point 5 pixels right of its left edge and moves the mouse by dx.
  void Drag(int dx) {
    Mouse(QEvent::MouseButtonPress, 5, 8);
    EXPECT_TRUE(KPointDragging);
    // The position inside the point, as the window system reports it after each move.
    int done = 0;
    while (done != dx) {
      const int stepX = dx > done ? std::min(40, dx - done) : std::max(-40, dx - done);
      const int before = d_->PointShape->Left();
      Mouse(QEvent::MouseMove, 5 + stepX, 8 + 30);
      done += stepX;
      if (d_->PointShape->Left() == before) break;  // held at an end
    }
    Mouse(QEvent::MouseButtonRelease, 5, 8);
    EXPECT_FALSE(KPointDragging);
  }

  std::string TLabel(long double t, int u) { return FmtNum(0, 1, t) + " " + UnitLabels[u][Qty::Temperature]; }
  std::string KLabel(const char* k, int u) { return k + (" " + UnitLabels[u][Qty::Conductivity]); }

  TkCalcDlg* d_ = nullptr;
};

TEST_F(KCalc, ActivationPlacesThePointAtTheLeftEnd) {
  EXPECT_EQ(d_->ClientWidth(), 590);
  EXPECT_EQ(d_->ClientHeight(), 570);
  EXPECT_EQ(d_->PointShape->Left(), 94);
  EXPECT_EQ(d_->PointShape->Top(), 206);
  EXPECT_EQ(d_->MoveTLabel->Caption(), "");
  EXPECT_EQ(d_->MovekLabel->Caption(), "");
  EXPECT_EQ(d_->Head3StaticText->Caption(), MessageTexts[Msg::KAxisTitle] + " , " + UnitLabels[1][Qty::Conductivity]);
  EXPECT_EQ(d_->TmeanStaticText->Caption(),
            MessageTexts[Msg::MeanTempAxisTitle] + " (" + UnitLabels[1][Qty::Temperature] + ")");
  EXPECT_EQ(d_->TmeanULabel->Caption(), UnitLabels[1][Qty::Temperature]);
}

struct DragCase {
  const char* name;
  int unitSystem;
  int dx;  // mouse travel from the left end
  int left, top;
  long double t;  // the read-out temperature
  const char* k;  // its conductivity, worked by hand (see the tables' test)
};

void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class KPointDrag : public KCalc, public ::testing::WithParamInterface<DragCase> {};

TEST_P(KPointDrag, StopsAtTheEndsAndReadsOut) {
  const DragCase& c = GetParam();
  UnitSystem = c.unitSystem;
  d_->FormActivate(d_);
  Drag(c.dx);
  EXPECT_EQ(d_->PointShape->Left(), c.left);
  EXPECT_EQ(d_->PointShape->Top(), c.top) << "the point stays on the line; vertical motion is ignored";
  EXPECT_EQ(d_->MoveTLabel->Caption(), TLabel(c.t, c.unitSystem));
  EXPECT_EQ(d_->MovekLabel->Caption(), KLabel(c.k, c.unitSystem));
  EXPECT_EQ(d_->MoveTLabel->Left(), c.left + 20);
  EXPECT_EQ(d_->MoveTLabel->Top(), c.top + 10);
  EXPECT_EQ(d_->MovekLabel->Left(), c.left + 20);
  EXPECT_EQ(d_->MovekLabel->Top(), c.top - 10);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, KPointDrag,
    ::testing::Values(DragCase{"FarLeftEng", 1, -300, 94, 206, -60.0L, "0.2068"},
                      DragCase{"FarRightEng", 1, 900, 424, 43, 160.0L, "0.3002"},
                      DragCase{"MiddleEng", 1, 165, 259, KGraphLineY(259), 50.0L, "0.2535"},
                      DragCase{"FarLeftSI", 2, -50, 94, 206, -50.0L, "0.0299"},
                      DragCase{"FarRightSI", 2, 600, 424, 43, 60.0L, "0.0420"},
                      DragCase{"FarRightKCal", 3, 700, 424, 43, 60.0L, "0.0362"}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// The read-outs against values worked out by hand: k = 0.0354 + 0.00011 T in W/m.°C at T in
// °C, and the program's factor 1 Btu.in/hr.sqft.°F = 0.144 W/m.°C.
TEST_F(KCalc, ReadOutsAtTheEndsMatchTheConductivityLaw) {
  Drag(-300);
  EXPECT_NEAR(ReadNumText(d_->MovekLabel->Caption()), (0.0354 + 0.00011 * (-60 - 32) / 1.8) / 0.144, 0.00006);
  Drag(900);
  EXPECT_NEAR(ReadNumText(d_->MovekLabel->Caption()), (0.0354 + 0.00011 * (160 - 32) / 1.8) / 0.144, 0.00006);
  UnitSystem = 2;
  d_->FormActivate(d_);
  Drag(900);
  EXPECT_EQ(ReadNumText(d_->MovekLabel->Caption()), StrToNum("0.0420")) << "the number before the unit";
}

TEST_F(KCalc, MouseMovesWithoutAPressDoNothing) {
  Mouse(QEvent::MouseMove, 200, 8);
  EXPECT_EQ(d_->PointShape->Left(), 94);
  EXPECT_EQ(d_->MoveTLabel->Caption(), "");
}

// The conductivities worked by hand from k = 0.0354 + 0.00011 Tc W/m.C at Tc in C: in
// inch-pound units Tc = (T - 32) / 1.8 and k / 0.144 Btu.in/hr.sqft.F (-80 F is -62.2 C,
// 0.02856 W/m.C, 0.19830); in kilocalories k x 0.124 / 0.144 kCal/hr.m.C (-50 C: 0.0299 W/m.C,
// 0.025747).
struct TableCase {
  const char* name;
  int unitSystem;
  const char *first[6], *second[6];  // the temperatures as the heading row reads them
  const char *firstK[6], *secondK[6];
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class KTables : public KCalc, public ::testing::WithParamInterface<TableCase> {};

TEST_P(KTables, SixTemperaturesEachWithTheirK) {
  const TableCase& c = GetParam();
  UnitSystem = c.unitSystem;
  d_->FormActivate(d_);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(d_->kTbl1StrGrd->Cell(i, 0), c.first[i]) << i;
    EXPECT_EQ(d_->kTbl1StrGrd->Cell(i, 1), c.firstK[i]) << i;
    EXPECT_EQ(d_->kTbl2StrGrd->Cell(i, 0), c.second[i]) << i;
    EXPECT_EQ(d_->kTbl2StrGrd->Cell(i, 1), c.secondK[i]) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, KTables,
    ::testing::Values(TableCase{"Eng",
                                1,
                                {"-80.0°F", "-60.0°F", "-40.0°F", "-20.0°F", "0.0°F", "20.0°F"},
                                {"40.0°F", "60.0°F", "80.0°F", "100.0°F", "120.0°F", "140.0°F"},
                                {"0.1983", "0.2068", "0.2153", "0.2238", "0.2323", "0.2407"},
                                {"0.2492", "0.2577", "0.2662", "0.2747", "0.2832", "0.2917"}},
                      TableCase{"SI",
                                2,
                                {"-50.0°C", "-40.0°C", "-30.0°C", "-20.0°C", "-10.0°C", "0.0°C"},
                                {"10.0°C", "20.0°C", "30.0°C", "40.0°C", "50.0°C", "60.0°C"},
                                {"0.0299", "0.0310", "0.0321", "0.0332", "0.0343", "0.0354"},
                                {"0.0365", "0.0376", "0.0387", "0.0398", "0.0409", "0.0420"}},
                      TableCase{"KCal",
                                3,
                                {"-50.0°C", "-40.0°C", "-30.0°C", "-20.0°C", "-10.0°C", "0.0°C"},
                                {"10.0°C", "20.0°C", "30.0°C", "40.0°C", "50.0°C", "60.0°C"},
                                {"0.0257", "0.0267", "0.0276", "0.0286", "0.0295", "0.0305"},
                                {"0.0314", "0.0324", "0.0333", "0.0343", "0.0352", "0.0362"}}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(KCalc, FirstTableCellsAsTheyRead) {
  EXPECT_EQ(d_->kTbl1StrGrd->Cell(0, 0), "-80.0" + UnitLabels[1][Qty::Temperature]);
  EXPECT_EQ(d_->kTbl2StrGrd->Cell(5, 0), "140.0" + UnitLabels[1][Qty::Temperature]);
  UnitSystem = 2;
  d_->FormActivate(d_);
  EXPECT_EQ(d_->kTbl1StrGrd->Cell(0, 0), "-50.0" + UnitLabels[2][Qty::Temperature]);
  EXPECT_EQ(d_->kTbl1StrGrd->Cell(5, 1), "0.0354") << "k = 0.0354 W/m.°C at 0 °C";
}

// Typing goes through the key filter: letters are swallowed, digits and "-" reach the edit.
TEST_F(KCalc, TypedMeanTemperatureShowsItsK) {
  QWidget* edit = ui::test::WidgetOf(*d_->TmeanEdit);
  edit->setFocus();
  for (QChar ch : QString("-x5;")) {
    QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &release);
  }
  EXPECT_EQ(d_->TmeanEdit->Text(), "-5");
  // -5 F is -20.6 C: 0.03314 W/m.C, 0.2301 Btu.in/hr.sqft.F
  EXPECT_EQ(d_->kValLabel->Caption(), MessageTexts[Msg::KValueReadout] + " 0.2301");
  d_->TmeanEdit->SetText("");
  EXPECT_EQ(d_->kValLabel->Caption(), "");
  for (const char* text : {"abc", "1.250.5", "12abc"}) {
    d_->TmeanEdit->SetText("-5");
    d_->TmeanEdit->SetText(text);
    EXPECT_EQ(d_->kValLabel->Caption(), "") << "[" << text << "] is no number, not a mean temperature";
  }
  for (char32_t key : {U'a', U'\r', U' '}) {
    char32_t k = key;
    d_->NumKeyPress(d_->TmeanEdit, k);
    EXPECT_EQ(k, 0u) << int(key);
  }
  for (char32_t key : {U'0', U'9', U'-', U'.', U',', char32_t(8)}) {
    char32_t k = key;
    d_->NumKeyPress(d_->TmeanEdit, k);
    EXPECT_EQ(k, key) << int(key);
  }
}

// The unit switch calls the activation handler while the dialog is hidden: the next showing
// has the other system's labels, tables and axis numbers, and the point back at the left.
TEST_F(KCalc, RebuiltForAnotherUnitSystemWhileHidden) {
  Drag(200);
  d_->TmeanEdit->SetText("20");
  d_->CloseBitBtn->Click();
  EXPECT_FALSE(d_->Visible());
  const QImage engLabels = Grab(*d_->kCalcImage);
  UnitSystem = 2;
  d_->FormActivate(d_);
  EXPECT_EQ(d_->Head3StaticText->Caption(), MessageTexts[Msg::KAxisTitle] + " , " + UnitLabels[2][Qty::Conductivity]);
  EXPECT_EQ(d_->kTbl2StrGrd->Cell(0, 0), "10.0" + UnitLabels[2][Qty::Temperature]);
  EXPECT_EQ(d_->kValLabel->Caption(), MessageTexts[Msg::KValueReadout] + " 0.0376") << "20 C: 0.0354 + 0.0022";
  EXPECT_EQ(d_->PointShape->Left(), 94);
  EXPECT_EQ(d_->MoveTLabel->Caption(), "");
  const QImage siLabels = Grab(*d_->kCalcImage);
  // The temperature labels' row differs, the picture's inside is the picture.
  bool differs = false;
  for (int x = 0; x < 550 && !differs; ++x)
    for (int y = 238; y < 256 && !differs; ++y) differs = engLabels.pixel(x, y) != siLabels.pixel(x, y);
  EXPECT_TRUE(differs);
  const QImage picture = GraphPicture();
  EXPECT_EQ(siLabels.pixel(300, 100), picture.pixel(300, 100));
}

// After a drag, a reopen or a unit switch empties the travelling labels: where they stood the
// panel shows the picture again, with no bar of the labels' colour.
TEST_F(KCalc, EmptiedPointLabelsLeaveThePictureShowing) {
  for (const int unit : {1, 2}) {
    SCOPED_TRACE("unit system " + std::to_string(unit));
    Drag(200);
    const QRect was[] = {ui::test::WidgetOf(*d_->MoveTLabel)->geometry(),
                         ui::test::WidgetOf(*d_->MovekLabel)->geometry()};
    UnitSystem = unit;
    d_->FormActivate(d_);
    ui::Application::ProcessMessages();
    const QImage panel = Grab(*d_->kCalcPanel), image = Grab(*d_->kCalcImage);
    const QPoint at = ui::test::WidgetOf(*d_->kCalcImage)->pos();
    for (const QRect& r : was)
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          ASSERT_EQ(panel.pixel(x, y), image.pixel(x - at.x(), y - at.y())) << "at " << x << "," << y;
  }
}

// The dialog as the user sees it, with the point dragged to the middle.
TEST_F(KCalc, RendersTheGraphWithLabelsAndTables) {
  Drag(165);
  d_->TmeanEdit->SetText("75");
  const QImage shot = Grab(*d_, "kcalc_dialog.png");
  ASSERT_EQ(shot.width(), 590);
  ASSERT_EQ(shot.height(), 570);
  const QImage image = Grab(*d_->kCalcImage, "kcalc_image.png");
  // White axis numbers in the margins the picture leaves for them.
  int white = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 60; ++x) white += IsWhitish(image.pixel(x, y));
  EXPECT_GT(white, 100) << "k labels";
  white = 0;
  for (int y = 238; y < 256; ++y)
    for (int x = 50; x < 500; ++x) white += IsWhitish(image.pixel(x, y));
  EXPECT_GT(white, 150) << "temperature labels";
  // The lime point over the line.
  const QImage panel = Grab(*d_->kCalcPanel);
  const QRgb centre = panel.pixel(259 + 8, KGraphLineY(259) + 8);
  EXPECT_TRUE(qGreen(centre) > 200 && qRed(centre) < 90 && qBlue(centre) < 90);
}

// Every control the language loader captions or gives a font on the three data dialogs is
// there under the name the loader looks for.
TEST(DialogControls, TheLoaderFindsEveryControlItNames) {
  ProgramFolder folder;
  testsupport::ProgramRun run(folder.Path(), false);
  int checked = 0;
  for (const TControlRef& ref : LoaderControls()) {
    const std::string form = ref.Form;
    if (form != "kCalcDlg" && form != "InsuSzDlg" && form != "InsCostDlg") continue;
    ui::Form* f = ui::Application::FindForm(form);
    ASSERT_NE(f, nullptr) << form;
    if (*ref.Control) {
      EXPECT_NE(f->FindControl(ref.Control), nullptr) << form << "." << ref.Control;
    }
    ++checked;
  }
  EXPECT_GT(checked, 30);
}

}  // namespace
