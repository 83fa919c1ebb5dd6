// The appendix and conversion screens: the dew-point calculator, the page lengths and the
// picture, drag scrolling, tab changes and the two table grids.
#include "tests/mainwin/reading_support.h"

#include <unistd.h>

#include <algorithm>
#include <functional>

#include "foundation/img_draw.h"
#include "foundation/page_background.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/conversion_screen.h"
#include "mainwin/screens/product_screen.h"

namespace reading_test {
namespace {

TEST_F(ReadingScreens, CalculatorAnswersAsTheUserTypes) {
  struct Case {
    const char* name;
    TUnitSystem unit;
    const char *tdb, *tdp, *rh;
    const char *rhAnswer, *tdpAnswer;
  };
  const Case cases[] = {
      {"the same temperature twice", 2, "25", "25", "", "100%", "N/A"},
      {"a dew point above the dry bulb", 2, "25", "30", "", "N/A", "N/A"},
      {"only the dry bulb", 2, "25", "", "", "N/A", "N/A"},
      {"no dry bulb", 2, "", "20", "60", "N/A", "N/A"},
      // ASHRAE: air at 25 °C and 60 % has its dew point at 16.7 °C.
      {"dew point from RH", 2, "25", "", "60", "N/A", "16.7°C"},
      {"both answers at once", 2, "25", "16.7", "60", "60%", "16.7°C"},
      {"inch-pound", 1, "77", "62.1", "60", "60%", "62.1°F"},
      {"kilocalorie system", 3, "25", "", "60", "N/A", "16.7°C"},
  };
  OpenAppendixScreen();
  for (const Case& c : cases) {
    UnitSystem = c.unit;
    SetAppendixUnitLabels();
    Type(*F().APDXApTdbEdit, c.tdb);
    Type(*F().APDXApTdpEdit, c.tdp);
    Type(*F().APDXApRHUntEdit, c.rh);
    EXPECT_EQ(F().APDXApRHAnsLabel->Caption(), c.rhAnswer) << c.name;
    EXPECT_EQ(F().APDXApTdpAnsLabel->Caption(), c.tdpAnswer) << c.name;
  }
  // Letters never reach the edits: the number-key filter swallows them.
  Type(*F().APDXApTdbEdit, "2x5");
  EXPECT_EQ(F().APDXApTdbEdit->Caption(), "25");
  ui::Application::ProcessMessages();
  ui::test::WidgetOf(F())->grab().save(QString::fromStdString((OutputDir() / "appendix-screen.png").string()));
  for (std::uint16_t L : {3, 5}) {
    const EditionScope edition(L);
    SetAppendixUnitLabels();
    CalcAppendixDewPoint();
    ShowAppendixPanel();
    ui::Application::ProcessMessages();
    ui::test::WidgetOf(F())->grab().save(
        QString::fromStdString((OutputDir() / ("appendix-screen-" + LanguageCodes[L] + ".png")).string()));
  }
}

TEST_F(ReadingScreens, UnitLabelsAndAnswersFollowTheUnitSystem) {
  OpenAppendixScreen();
  Type(*F().APDXApTdbEdit, "25");
  Type(*F().APDXApTdpEdit, "");
  Type(*F().APDXApRHUntEdit, "60");
  UnitSystem = 1;
  SetAppendixUnitLabels();
  CalcAppendixDewPoint();
  EXPECT_EQ(F().APDXApTdbUntLabel->Caption(), UnitLabels[1][Qty::Temperature]);
  EXPECT_EQ(F().APDXApTdpUntLabel->Caption(), UnitLabels[1][Qty::Temperature]);
  // 25 read as °F is below freezing: the dew point is read from the ice part of the table.
  EXPECT_EQ(F().APDXApTdpAnsLabel->Caption().substr(F().APDXApTdpAnsLabel->Caption().size() -
                                                    UnitLabels[1][Qty::Temperature].size()),
            UnitLabels[1][Qty::Temperature]);
  EXPECT_EQ(F().APDXApRHUntLabel2->Caption(), "%");
}

TEST_F(ReadingScreens, AppendixPagesEndWithTheirTextAndPageSixWithTheChart) {
  OpenAppendixScreen();
  // In tab order, as a user steps through them: the chart's page follows a shorter page.
  for (int tab = 0; tab < 10; ++tab) {
    F().APDXTabControl->SetTabIndex(tab);
    ShowAppendixPanel();
    const int lines = SectionLines("apd.qul", "@APDX" + std::to_string(tab + 1));
    ASSERT_GT(lines, 2) << tab;
    const int text = 20 + 25 * lines;
    const int expected = tab == 5 ? text + 530 : text;
    EXPECT_EQ(ScrolledHeight(*F().APDXScrollBox), std::max(expected, F().APDXScrollBox->ClientHeight()))
        << "page " << tab + 1;
    if (tab == 5) {
      // The chart stands just below the text, whole: the bottom of its frame runs 450 pixels
      // below its top, past where the page before ended.
      const ui::TColor frame = F().APDXImage->PixelAt(300, text + 450);
      EXPECT_LT(frame & 0xFF, 0x60u) << std::hex << frame;
    }
  }
  F().APDXTabControl->SetTabIndex(0);
  EXPECT_FALSE(VORNWaitDlg->Visible());
}

// A page drawn without its chart: the one error of the missing file, the text and the page's
// length all the same, and the wait box closed; a page without its text file: no error, the
// rule and the tables.
TEST_F(ReadingScreens, MissingChartOrTextsShowTheRestOfThePage) {
  const std::string savedDir = AppDir;
  const std::filesystem::path dir = OutputDir() / ("no-chart-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "EN");
  std::filesystem::copy_file(std::filesystem::path(savedDir) / "EN" / "EN-apd.qul", dir / "EN" / "EN-apd.qul");
  AppDir = dir.string() + "/";
  OpenAppendixScreen();
  F().APDXTabControl->SetTabIndex(5);
  ShowAppendixPanel();
  AppDir = savedDir;
  ASSERT_EQ(errors_.size(), 1u);
  errors_.clear();
  EXPECT_FALSE(VORNWaitDlg->Visible());
  const int text = 20 + 25 * SectionLines("apd.qul", "@APDX6");
  EXPECT_EQ(ScrolledHeight(*F().APDXScrollBox), text + 530);
  bool title = false;
  for (int x = 20; x < 200 && !title; ++x) title = F().APDXImage->PixelAt(x, 30) != ui::clWhite;
  EXPECT_TRUE(title);
  F().APDXTabControl->SetTabIndex(0);

  // Without the conversion page texts the rule and the tables are drawn all the same.
  AppDir = dir.string() + "/";
  F().CONVTabControl->SetTabIndex(TemperatureTablePage);
  OpenConversionScreen();
  AppDir = savedDir;
  EXPECT_TRUE(errors_.empty());
  EXPECT_EQ(F().CONVImage->PixelAt(15, 20 + 30), ui::clBlack);
  EXPECT_EQ(F().CONVImage->PixelAt(F().CONVImage->Width() - 80, 60), ui::clBlue);
  // The page still reaches the foot of the second table, 660 + 41 rows below the first.
  EXPECT_EQ(ScrolledHeight(*F().CONVScrollBox), 20 + 660 + 41 * 20 + 20);
  EXPECT_EQ(F().CONVImage->PixelAt(16, 20 + 660 + 41 * 20 - 1), ui::clBlack);
  EXPECT_FALSE(VORNWaitDlg->Visible());
  F().CONVTabControl->SetTabIndex(0);
  std::filesystem::remove_all(dir);
}

void SendMove(QWidget* W, QPoint P) {
  QMouseEvent move(QEvent::MouseMove, P, W->mapToGlobal(P), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(W, &move);
}

TEST_F(ReadingScreens, DraggingUpScrollsDownByTheSameAmountUntilTheRelease) {
  struct Screen {
    const char* name;
    void (*open)();
    ui::TabControl* tabs;
    ui::ScrollBox* box;
    ui::Image* image;
    int tab;
  };
  const Screen screens[] = {
      {"appendix", OpenAppendixScreen, F().APDXTabControl, F().APDXScrollBox, F().APDXImage, 5},
      {"conversion", OpenConversionScreen, F().CONVTabControl, F().CONVScrollBox, F().CONVImage, 14},
  };
  for (const Screen& s : screens) {
    s.tabs->SetTabIndex(s.tab);
    s.open();
    ASSERT_EQ(s.box->VertPosition(), 0) << s.name;
    QWidget* w = ui::test::WidgetOf(*s.image);
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_TRUE(ImageDragging) << s.name;
    // The page moved with the scroll: the mouse 100 pixels higher on the screen is at image
    // row 300 again, and a second event there changes nothing.
    SendMove(w, QPoint(200, 200));
    EXPECT_EQ(s.box->VertPosition(), 100) << s.name;
    SendMove(w, QPoint(200, 300));
    EXPECT_EQ(s.box->VertPosition(), 100) << s.name;
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_FALSE(ImageDragging) << s.name;
    SendMove(w, QPoint(200, 100));
    EXPECT_EQ(s.box->VertPosition(), 100) << s.name;
    // Another tab shows its page from the top.
    TabBarOf(*s.tabs)->setCurrentIndex(s.tab - 1);
    EXPECT_EQ(s.box->VertPosition(), 0) << s.name;
    s.tabs->SetTabIndex(0);
  }
}

TEST_F(ReadingScreens, TableGridsStandAtTheirPlaces) {
  struct Table {
    int tab;
    const char* section;
    int firstTop, secondTop;  // below the page's text
    int groupW, groups, rows1, rows2;
  };
  const Table tables[] = {{11, "@CONV12", 20, 500, 72, 1, 21, 21}, {14, "@CONV15", 0, 660, 24, 3, 30, 40}};
  OpenConversionScreen();
  ui::Image& img = *F().CONVImage;
  for (const Table& t : tables) {
    F().CONVTabControl->SetTabIndex(t.tab);
    ShowConversionPanel();
    SetImageFontDefCharset(img, FontNames[5], ScreenFontSize(), ui::clBlack, 0);
    const int w = img.Canvas().TextWidth("O");
    const int y = 20 + 30 * SectionLines("cnv.qul", t.section);
    for (int top : {y + t.firstTop, y + t.secondTop}) {
      const int right = 15 + t.groups * t.groupW * w;
      EXPECT_EQ(img.PixelAt(15, top + 30), ui::clBlack) << t.section << " left frame";
      EXPECT_EQ(img.PixelAt(right, top + 30), ui::clBlack) << t.section << " right frame";
      EXPECT_EQ(img.PixelAt(15 + 8 * w, top + 50), ui::clBlack) << t.section << " first column line";
      // Just left of a column line, where the right-aligned cells leave their margin.
      const int x = 15 + 8 * w - 2;
      EXPECT_EQ(img.PixelAt(x, top + 10), ui::clSilver) << t.section << " header";
      const ui::TColor stripes[] = {ui::clWhite, ui::clYellow, ui::clSilver, ui::clAqua, ui::clWhite};
      for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(img.PixelAt(x, top + 20 * row + 10), stripes[row - 1]) << t.section << " row " << row;
    }
    const int rows2 = t.rows2;
    EXPECT_EQ(img.PixelAt(20, y + t.secondTop + 20 * (rows2 + 1) + 5), ui::clWhite) << t.section << " below";
    EXPECT_EQ(img.PixelAt(16, y + t.secondTop + 20 * (rows2 + 1) - 1), ui::clBlack) << t.section << " bottom";
    // The page ends 20 pixels below its last table line.
    const int extra = SectionLines("cnv.qul", std::string(t.section) + "-1");
    EXPECT_EQ(ScrolledHeight(*F().CONVScrollBox), y + 20 * extra + 20) << t.section;
  }
  F().CONVTabControl->SetTabIndex(0);
  EXPECT_FALSE(VORNWaitDlg->Visible());
}

// On the product, appendix and conversion screens and in the parameters dialog, a click on a
// tab takes the focus from the main bar's button that had it, and the arrow keys then move
// from tab to tab, each showing its page.
TEST_F(ReadingScreens, ClickedTabsFollowTheArrowKeys) {
  QTabBar* paramTabs = ui::test::WidgetOf(*ParamDlg->ParamPageControl)->findChild<QTabBar*>();
  const struct {
    const char* name;
    std::function<void()> open;
    QTabBar* bar;
    std::function<int()> shown;
  } places[] = {
      {"product", OpenProductScreen, TabBarOf(*F().PRODTabControl), [] { return F().PRODTabControl->TabIndex(); }},
      {"appendix", OpenAppendixScreen, TabBarOf(*F().APDXTabControl), [] { return F().APDXTabControl->TabIndex(); }},
      {"conversion", OpenConversionScreen, TabBarOf(*F().CONVTabControl),
       [] { return F().CONVTabControl->TabIndex(); }},
      {"parameters",
       [] {
         ParamDlg->Show();
         ParamDlg->FormActivate(ParamDlg);
       },
       paramTabs, [] { return ParamDlg->ParamPageControl->ActivePageIndex(); }},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.name);
    p.open();
    F().RetMainBitBtn->SetFocus();
    ui::Application::ProcessMessages();
    QTest::mouseClick(p.bar, Qt::LeftButton, {}, p.bar->tabRect(1).center());
    ui::Application::ProcessMessages();
    ASSERT_EQ(p.shown(), 1);
    EXPECT_EQ(QApplication::focusWidget(), p.bar);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    ui::Application::ProcessMessages();
    EXPECT_EQ(p.shown(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    ui::Application::ProcessMessages();
    EXPECT_EQ(p.shown(), 1);
    EXPECT_EQ(QApplication::focusWidget(), p.bar) << "the focus stays on the tabs";
  }
  ParamDlg->Hide();
  ReturnToMainMenu();
}

}  // namespace
}  // namespace reading_test
