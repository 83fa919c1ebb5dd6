// The main window's layout on the display the test runs on (built once for 1024 x 768 and once
// for 1920 x 1080): the pictures in proportion, the menu buttons apart, the description's and
// the opening notice's first line whole, every graph above the screen's input panel. Wider
// displays lay out a 4:3 area of their height.
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include <initializer_list>
#include <string>

#include "foundation/engine/numtext.h"
#include "foundation/lang_texts.h"
#include "mainwin/main_menu.h"
#include "platform/test_hooks.h"
#include "water_support.h"

using namespace water_test;

namespace {

std::string SizeName() {
  return std::to_string(ui::Screen::Width()) + "x" + std::to_string(ui::Screen::Height());
}

QImage Grab(ui::Control& C) { return ui::test::WidgetOf(C)->grab().toImage(); }

void Save(const QImage& Img, const std::string& Name) {
  Img.save(QString::fromStdString((OutputDir() / (Name + "-" + SizeName() + ".png")).string()));
}

bool IsBlack(QColor C) { return C.red() < 16 && C.green() < 16 && C.blue() < 16; }

// Rows of Img whose pixel in column X differs from Background, as [first, last] runs.
std::vector<std::pair<int, int>> Runs(const QImage& Img, int X, const std::function<bool(QColor)>& Background) {
  std::vector<std::pair<int, int>> runs;
  bool in = false;
  for (int y = 0; y < Img.height(); ++y) {
    const bool drawn = !Background(Img.pixelColor(X, y));
    if (drawn && !in) runs.push_back({y, y});
    if (drawn) runs.back().second = y;
    in = drawn;
  }
  return runs;
}

class Layout : public WaterScreens {
 protected:
  void SetUp() override {
    WaterScreens::SetUp();
    if (VORNForm->SplashImage->Visible()) VORNForm->StartImageClick(VORNForm->StartImage);
    ReturnToMainMenu();
  }
};

TEST_F(Layout, TheWindowFillsTheDisplay) {
  EXPECT_EQ(VORNForm->Width(), ui::Screen::Width());
  EXPECT_EQ(VORNForm->Height(), ui::Screen::Height());
  const int area = std::min(ui::Screen::Width(), Round(4.0L * ui::Screen::Height() / 3));
  EXPECT_EQ(ui::Screen::LayoutWidth(), area);
  EXPECT_EQ(ui::Screen::LayoutLeft(), (ui::Screen::Width() - area) / 2);
}

// The splash and the menu picture keep their 4:3 proportions in the centred 4:3 area (the
// window's black beside them on a wider display); what lies on the splash lies on its picture.
TEST_F(Layout, PicturesKeepTheirProportionsInTheLayoutArea) {
  TVORNForm& f = *VORNForm;
  const int X0 = ui::Screen::LayoutLeft(), LW = ui::Screen::LayoutWidth(), H = ui::Screen::Height();
  const QRect area(X0, 0, LW, H);
  ReturnToMainMenu();
  Save(Grab(f), "menu-picture");
  EXPECT_EQ(ui::test::WidgetOf(*f.BgdImage)->geometry(), area) << "the menu picture";
  // The splash as it was before Start.
  for (ui::Control* c : std::initializer_list<ui::Control*>{f.SplashImage, f.TitleLabel, f.StartLabel, f.StartImage})
    c->SetVisible(true);
  f.TitleLabel->SetCaption("Title");
  Save(Grab(f), "splash");
  EXPECT_EQ(ui::test::WidgetOf(*f.SplashImage)->geometry(), area) << "the splash picture";
  for (ui::Control* c : std::initializer_list<ui::Control*>{f.TitleLabel, f.StartLabel, f.StartImage}) {
    const QRect r = ui::test::WidgetOf(*c)->geometry();
    EXPECT_TRUE(area.contains(r)) << c->Name() << " at " << r.x() << ", " << r.y() << " " << r.width() << " x " << r.height();
  }
  ReturnToMainMenu();
  // On a screen with the main bar the picture keeps the area's width, above the bar.
  OpenDuctScreen();
  EXPECT_EQ(ui::test::WidgetOf(*f.BgdImage)->geometry(), QRect(X0, 0, LW, H - f.MainBarPanel->Height()));
  ReturnToMainMenu();
}

// The splash title of every edition that shows one ends clear of the picture's right edge: its
// rightmost ink keeps a margin, and none of it is cut off at the label's edges.
TEST_F(Layout, SplashTitleClearOfTheRightEdge) {
  TVORNForm& f = *VORNForm;
  const int right = ui::Screen::LayoutLeft() + ui::Screen::LayoutWidth();
  const char* codes[] = {"", "EN", "EU", "CN", "JP", "THAI", "SIMBREX"};
  for (int edition = 2; edition <= 5; ++edition) {
    SCOPED_TRACE(codes[edition]);
    LanguageNo = std::uint16_t(edition);
    LoadMessageFile();
    // As the splash shows it before Start, laid out at start-up.
    for (ui::Control* c : std::initializer_list<ui::Control*>{f.SplashImage, f.TitleLabel}) c->SetVisible(true);
    ASSERT_FALSE(f.TitleLabel->Caption().empty());
    const QRect r = ui::test::WidgetOf(*f.TitleLabel)->geometry();
    // The title's lime ink on a grab of the label alone, and the same text drawn unclipped.
    const QImage label = Grab(*f.TitleLabel);
    int inkRight = -1;
    for (int y = 0; y < label.height(); ++y)
      for (int x = 0; x < label.width(); ++x) {
        const QColor c = label.pixelColor(x, y);
        if (c.green() > 200 && c.red() < 80 && c.blue() < 80) inkRight = std::max(inkRight, x);
      }
    Save(label, std::string("splash-title-") + codes[edition]);
    ASSERT_GE(inkRight, 0) << "the title shows";
    EXPECT_LE(r.x() + inkRight, right - 10) << "the title's ink ends " << right - 1 - (r.x() + inkRight)
                                            << " pixels from the picture's right edge";
    // The text's ink where the right-justified label draws it lies inside the label, sideways
    // and below (a mark above the face's ascent, as the dots over a capital, is the face's).
    const QFontMetrics fm(ui::test::WidgetOf(*f.TitleLabel)->font());
    const QString text = QString::fromStdString(f.TitleLabel->Caption());
    const QRect ink = fm.tightBoundingRect(text).translated(r.width() - fm.horizontalAdvance(text), fm.ascent());
    EXPECT_TRUE(ink.left() >= 0 && ink.right() < r.width() && ink.bottom() < r.height())
        << "the title's ink " << ink.x() << ", " << ink.y() << " " << ink.width() << " x " << ink.height()
        << " is cut by its label " << r.width() << " x " << r.height();
  }
  LanguageNo = 1;
  LoadMessageFile();
  ReturnToMainMenu();
}

// The opening notice in every edition: its first line begins clear of the top of its box.
TEST_F(Layout, OpeningNoticeClearOfItsBoxTop) {
  TVORNForm& f = *VORNForm;
  const char* codes[] = {"", "EN", "EU", "CN", "JP", "THAI", "SIMBREX"};
  for (int edition = 1; edition <= 6; ++edition) {
    SCOPED_TRACE(codes[edition]);
    LanguageNo = std::uint16_t(edition);
    LoadMessageFile();
    f.StartImageClick(f.StartImage);
    ui::Image& desc = *f.DescImage;
    Save(Grab(desc), std::string("important-") + codes[edition]);
    int top = -1;
    for (int y = 0; y < desc.BitmapHeight() && top < 0; ++y)
      for (int x = 0; x < desc.BitmapWidth(); ++x)
        if (desc.PixelAt(x, y) != ui::clYellow) {
          top = y;
          break;
        }
    EXPECT_GE(top, 4) << "the first line's ink begins " << top << " pixels below the box's top";
  }
  LanguageNo = 1;
  LoadMessageFile();
}

// Ten faces down the column, each as high as the layout makes a button, with black between.
TEST_F(Layout, MenuButtonsApart) {
  TVORNForm& f = *VORNForm;
  Save(Grab(f), "menu");
  const QImage column = Grab(*f.BtnImage);
  const auto runs = Runs(column, 2, IsBlack);
  ASSERT_EQ(runs.size(), 10u) << "separate button faces at x 2";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].first, int(i) * MenuItemPitch + MenuTop) << "button " << i;
    EXPECT_EQ(runs[i].second - runs[i].first + 1, MenuItemHeight) << "button " << i;
  }
  EXPECT_LE(9 * MenuItemPitch + MenuTop + MenuItemHeight, f.BtnImage->Height()) << "the last button inside its column";
  EXPECT_LE(f.BtnImage->Top() + f.BtnImage->Height(), ui::Screen::Height());
}

// The description drawn on a hover: the top row of the area is blank, the text starts below it.
TEST_F(Layout, FirstDescriptionLineWhole) {
  TVORNForm& f = *VORNForm;
  for (int item : {1, 2, 9}) {
    SCOPED_TRACE("item " + std::to_string(item));
    f.BtnImageMouseMove(f.BtnImage, 0, 40, 99);
    f.BtnImageMouseMove(f.BtnImage, 0, 40, item * MenuItemPitch + MenuTop + MenuItemHeight / 2);
    ASSERT_TRUE(ui::test::Tick(*f.MenuTimer));
    Save(Grab(f), "menu-item-" + std::to_string(item));
    // The description's own bitmap: a line drawn partly above it would leave its lower part in
    // the top row.
    ui::Image& desc = *f.DescImage;
    const bool transparent = desc.Transparent();
    desc.SetTransparent(false);
    int top = -1;
    for (int y = 0; y < desc.BitmapHeight() && top < 0; ++y)
      for (int x = 0; x < desc.BitmapWidth(); ++x)
        if (desc.PixelAt(x, y) != ui::clWhite) {
          top = y;
          break;
        }
    desc.SetTransparent(transparent);
    EXPECT_GT(top, 0) << "the first line's top is not cut";
    const TMenuDescription d = MenuDescription(std::uint16_t(item), ui::Screen::LayoutWidth());
    EXPECT_LT(top, d.FirstLineY + d.LineStep) << "and it belongs to one of the first two lines";
  }
}

// A graph with its x-axis title, drawn on each water screen: nothing of it lies behind the
// screen's input panel.
TEST_F(Layout, GraphAboveTheInputPanel) {
  TVORNForm& f = *VORNForm;
  OpenChillScreen();
  TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
  ChillLocalDlg->CH_TsurfSpdBtn->Click();
  Choose(*f.ChillTsufPpSzComboBox, 8);
  Choose(*f.ChillTsufRHComboBox, 4);
  Choose(*f.ChillTsufkComboBox, 3);
  Type(*f.ChillTsufThEdit, "25");
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
  ui::Application::ProcessMessages();
  Save(Grab(f), "chilled-surface-temperature");
  const QImage img = Grab(*f.ChillImage);
  const int panelTop = f.ChillHeadPanel->Top() - f.ChillImage->Top();
  int lowest = -1;
  for (int y = img.height() - 1; y >= 0 && lowest < 0; --y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) != QColor(Qt::white)) {
        lowest = y;
        break;
      }
  EXPECT_GT(lowest, GraphBottom - 40) << "the graph's bottom is drawn";
  EXPECT_LT(lowest, panelTop) << "and above the input panel at " << panelTop;
  EXPECT_GE(GraphLeft, 0);
  EXPECT_LE(GraphRight, ui::Screen::Width());
}

}  // namespace
