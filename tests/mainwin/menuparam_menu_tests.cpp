// The picture menu: the hit test of the button bands, the highlight, the one-shot
// description timer, clicks that open the screens and the return; the main bar's buttons;
// the numeric key filter.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/img_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/dialog_keys.h"
#include "mainwin/main_menu.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/mainwin/menuparam_support.h"

using namespace menuparam;

namespace {

// Menu metrics of a 1024 x 768 display: button i spans y 46 i + 17 .. 46 i + 58.
class MenuBands : public ::testing::Test {
 protected:
  void SetUp() override {
    MenuTop = 17;
    MenuItemPitch = 46;
    MenuItemHeight = 41;
  }
};

TEST_F(MenuBands, HitTestExcludesBothBorders) {
  struct Case {
    int y;
    int item;
  } cases[] = {{0, 99},  {17, 99}, {18, 0},  {57, 0},  {58, 99},  {60, 99}, {63, 99}, {64, 1},
               {103, 1}, {104, 99}, {425, 8}, {426, 99}, {431, 99}, {432, 9}, {471, 9}, {472, 99}, {576, 99}, {-5, 99}};
  for (const Case& c : cases) EXPECT_EQ(MenuItemAt(c.y), c.item) << "y " << c.y;
}

TEST_F(MenuBands, OverlappingBandsGoToTheHigherItem) {
  MenuItemPitch = 10;
  MenuItemHeight = 25;
  EXPECT_EQ(MenuItemAt(40), 2) << "bands 0, 1 and 2 hold y 40";
  EXPECT_EQ(MenuItemAt(18), 0);
  EXPECT_EQ(MenuItemAt(28), 1) << "bands 0 and 1 hold y 28";
}

TEST(MenuDescriptions, SectionsAndLineSteps) {
  struct Case {
    int item;
    const char* section;
    int y, step;
  } cases[] = {{0, "@PROD", 20, 30},    {1, "@CHILLED", 20, 30},  {2, "@HOT", 20, 18},
               {3, "@DUCT", 20, 20},    {4, "@STORAGE", 20, 30},  {5, "@OPERATING", 20, 20},
               {6, "@RVALUE", 20, 30},  {7, "@APPENDIX", 20, 20}, {8, "@CONVERSION", 20, 20},
               {9, "@QUIT", 10, 20}};
  for (const Case& c : cases) {
    const TMenuDescription d = MenuDescription(std::uint16_t(c.item), 1024);
    ASSERT_NE(d.Section, nullptr) << c.item;
    EXPECT_STREQ(d.Section, c.section) << c.item;
    EXPECT_EQ(d.FirstLineY, c.y) << c.item;
    EXPECT_EQ(d.LineStep, c.step) << c.item;
  }
  EXPECT_EQ(MenuDescription(99, 1024).Section, nullptr);
  EXPECT_EQ(MenuDescription(2, 1280).LineStep, 13 + 10) << "s + Round(0.8 s) with s = 13";
}

// A comma is never dropped: the German edition takes it for the decimal point, the others
// keep it for the reading to judge.
TEST(NumKeyFilter, PassesDigitsSignPointCommaAndBackspaceOnly) {
  for (int language : {1, 2, 3, 5}) {
    LanguageNo = std::uint16_t(language);
    const std::u32string passes = U"0123456789-.\b";
    for (char32_t k : passes) {
      char32_t key = k;
      PassNumberKeysOnly(key);
      EXPECT_EQ(key, k) << int(k) << " in edition " << language;
    }
    char32_t comma = U',';
    PassNumberKeysOnly(comma);
    EXPECT_EQ(comma, language == 2 ? U'.' : U',') << "edition " << language;
    const std::u32string swallowed = U"aZ +e\r\t/\u00B0\u0E3F\uFF0C";
    for (char32_t k : swallowed) {
      char32_t key = k;
      PassNumberKeysOnly(key);
      EXPECT_EQ(key, 0u) << int(k) << " in edition " << language;
    }
  }
  LanguageNo = 1;
}

bool IsRed(QRgb c) { return qAlpha(c) > 128 && qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }
// White, or the white key colour that a transparent image leaves see-through.
bool IsWhite(QRgb c) { return qAlpha(c) < 128 || (qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) > 230); }

// What an image control shows, as its own pixels.
QImage Shown(ui::Image& img) {
  // One file per test process: the tests run side by side.
  const std::string file = (OutputDir() / ("shown-" + std::to_string(getpid()) + ".png")).string();
  img.SaveToPng(file);
  QImage shown = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_ARGB32);
  std::remove(file.c_str());
  return shown;
}

template <class Pred>
int Count(ui::Image& img, int x, int y, int w, int h, Pred pred) {
  const QImage shown = Shown(img);
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) n += shown.valid(i, j) && pred(shown.pixel(i, j)) ? 1 : 0;
  return n;
}

// The menu after Start, in the English edition.
class Menu : public ProgramTest {
 protected:
  void SetUp() override {
    StartProgram();
    TVORNForm& f = *VORNForm;
    if (f.SplashImage->Visible()) f.StartImageClick(f.StartImage);
    ReturnToMainMenu();
    f.MenuTimer->SetEnabled(false);
    HoverMenuItem = NoMenuItem;
  }
  TVORNForm& F() { return *VORNForm; }
  // The timer's one tick, given at once instead of waited for.
  void GiveTheTick() {
    EXPECT_TRUE(ui::test::Tick(*F().MenuTimer)) << "the timer was running";
    ui::Application::ProcessMessages();
  }
  int BandMiddle(int i) const { return i * MenuItemPitch + MenuTop + MenuItemHeight / 2; }
  void Hover(int y) { F().BtnImageMouseMove(F().BtnImage, 0, 40, y); }
  int RedInBand(int i) { return Count(*F().BtnImage, 0, i * MenuItemPitch + MenuTop, MenuItemWidth, MenuItemHeight, IsRed); }
  // A lime square in the description's top right corner, where no text goes.
  void SetImageMark() {
    ui::Image& d = *F().DescImage;
    SetImageBrush(d, ui::clLime, ui::TBrushStyle::Solid);
    d.Canvas().FillRect(d.Width() - 8, 1, d.Width() - 2, 7);
  }
  bool MarkStillThere() {
    ui::Image& d = *F().DescImage;
    const QRgb c = Shown(d).pixel(d.Width() - 5, 4);
    return qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60;
  }
  int WhiteInDescription() {
    ui::Image& d = *F().DescImage;
    return Count(d, 0, 0, d.Width(), d.Height(), IsWhite);
  }
};

TEST_F(Menu, HoverHighlightsAndTheTimerDrawsTheDescriptionOnce) {
  ASSERT_TRUE(F().BtnImage->Visible());
  const int area = F().DescImage->Width() * F().DescImage->Height();
  Hover(BandMiddle(3));
  EXPECT_EQ(HoverMenuItem, 3);
  EXPECT_GT(RedInBand(3), 10) << "the caption turns red";
  EXPECT_EQ(RedInBand(2), 0);
  EXPECT_TRUE(F().MenuTimer->Enabled());
  EXPECT_TRUE(F().DescImage->Transparent());
  GiveTheTick();
  EXPECT_FALSE(F().MenuTimer->Enabled()) << "one tick, then the timer stops";
  const int white = WhiteInDescription();
  EXPECT_LT(white, area) << "the duct description has text";
  EXPECT_GT(white, area / 2);

  // A mark on the description survives moves that do not change the item.
  SetImageMark();
  Hover(BandMiddle(3) + 5);
  EXPECT_FALSE(F().MenuTimer->Enabled()) << "a move within the band restarts nothing";
  Hover(3 * MenuItemPitch + MenuTop + MenuItemHeight + 2);  // the gap below
  EXPECT_EQ(HoverMenuItem, NoMenuItem);
  EXPECT_EQ(RedInBand(3), 0) << "the caption is white again";
  EXPECT_EQ(ui::test::RemainingMs(*F().MenuTimer), -1) << "no description is coming";
  ui::Application::ProcessMessages();
  EXPECT_TRUE(MarkStillThere()) << "the gap leaves the description as it was";
  F().BtnImageClick(F().BtnImage);
  EXPECT_TRUE(F().BtnImage->Visible()) << "a click in the gap opens nothing";

  // Moving on to another item draws its description once, after the last change.
  Hover(BandMiddle(4));
  Hover(BandMiddle(5));
  EXPECT_EQ(RedInBand(4), 0);
  EXPECT_GT(RedInBand(5), 10);
  GiveTheTick();
  EXPECT_FALSE(MarkStillThere());
  SavePng(Grab(F()), "menu-hover-operating.png");
}

// A caption turned red and back is the same picture as before: the face is drawn again under
// the white caption, so no pink fringe builds up with each hover.
TEST_F(Menu, CaptionAfterAHoverIsTheCaptionBefore) {
  const int top = 2 * MenuItemPitch + MenuTop;
  const QImage before = Shown(*F().BtnImage).copy(0, top, MenuItemWidth, MenuItemHeight);
  for (int i = 0; i < 3; ++i) {
    Hover(BandMiddle(2));
    ASSERT_GT(RedInBand(2), 10);
    Hover(BandMiddle(2) + MenuItemPitch);
  }
  const QImage after = Shown(*F().BtnImage).copy(0, top, MenuItemWidth, MenuItemHeight);
  int differing = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) differing += before.pixel(x, y) != after.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

TEST_F(Menu, QuitItemShowsItsPictureAlongTheBottom) {
  Boxes boxes;
  Hover(BandMiddle(9));
  GiveTheTick();
  EXPECT_TRUE(boxes.errors.empty()) << boxes.errors.front();
  ui::Image& d = *F().DescImage;
  const int w = int(std::lround(d.Width() / 1.2)), h = w / 10, Hd = d.Height();
  const int inPicture = w * h - Count(d, 5, Hd - h, w, h, IsWhite);
  EXPECT_GT(inPicture, w * h / 4) << "the quit picture is drawn into its strip";
  EXPECT_EQ(Count(d, 5 + w + 2, Hd - h, d.Width() - w - 8, h, IsWhite), (d.Width() - w - 8) * h)
      << "nothing right of it";
  SavePng(Grab(F()), "menu-hover-quit.png");
}

TEST_F(Menu, ClickOpensTheScreenWithTheMainBarAndReturnBringsTheMenuBack) {
  struct Case {
    int item;
    ui::Panel* TVORNForm::*panel;
  } cases[] = {{0, &TVORNForm::PRODPanel},   {1, &TVORNForm::ChillPanel},   {2, &TVORNForm::HotPanel},
               {3, &TVORNForm::DuctPanel},   {4, &TVORNForm::StoragePanel}, {5, &TVORNForm::OprtPanel},
               {6, &TVORNForm::RValuePanel}, {7, &TVORNForm::APDXPanel},    {8, &TVORNForm::CONVPanel}};
  for (const Case& c : cases) {
    Hover(BandMiddle(c.item));
    EXPECT_EQ(ui::Screen::Cursor(), ui::TCursor::HandPoint) << c.item;
    F().BtnImageClick(F().BtnImage);
    EXPECT_TRUE((F().*c.panel)->Visible()) << c.item;
    EXPECT_TRUE(F().MainBarPanel->Visible()) << c.item;
    EXPECT_FALSE(F().BtnImage->Visible()) << c.item;
    // The duct and tank screens stand over the menu's background picture.
    EXPECT_EQ(F().BgdImage->Visible(), c.item >= 3 && c.item <= 5) << c.item;
    EXPECT_EQ(ui::Screen::Cursor(), ui::TCursor::Default) << c.item;
    if (c.item == 3) SavePng(Grab(F()), "duct-screen-main-bar.png");
    F().RetMainBitBtn->Click();
    EXPECT_FALSE((F().*c.panel)->Visible()) << c.item;
    EXPECT_FALSE(F().MainBarPanel->Visible()) << c.item;
    EXPECT_TRUE(F().BtnImage->Visible()) << c.item;
    EXPECT_EQ(HoverMenuItem, c.item) << "the item stays chosen across the visit";
  }
}

TEST_F(Menu, UnitButtonCyclesTheUnitSystems) {
  UnitSystem = 1;
  for (int expected : {2, 3, 1, 2}) {
    F().UnitSpdBtnClick(F().UnitSpdBtn);
    EXPECT_EQ(UnitSystem, expected);
    EXPECT_EQ(F().UnitSpdBtn->Caption(), UnitSystemNames[expected]);
  }
  UnitSystem = 1;
}

TEST_F(Menu, ParametersButtonShowsTheDialogModally) {
  bool shownModally = false;
  QTimer::singleShot(0, [&] {
    shownModally = ParamDlg->Visible();
    ParamDlg->CancelBitBtn->Click();
  });
  F().ConfigBitBtn->Click();
  EXPECT_TRUE(shownModally);
  EXPECT_FALSE(ParamDlg->Visible());
}

TEST_F(Menu, CalculatorButtonSaysSoWhenNoCalculatorIsInstalled) {
  const char* old = std::getenv("PATH");
  const std::string saved = old ? old : "";
  setenv("PATH", "/nonexistent-vorn-bin", 1);
  Boxes boxes;
  F().CalcBitBtn->Click();
  setenv("PATH", saved.c_str(), 1);
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0], NoCalculatorMessage());
}

}  // namespace
