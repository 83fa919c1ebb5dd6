// The screen graph page and the preview page by their pixels, and the graph-layout helpers.
#include <gtest/gtest.h>

#include "foundation/img_draw.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "tests/foundation/state_support.h"

namespace {

using statetest::TestImage;

struct TGraphArea {
  std::int32_t left, top, width, height;
};

void SetGraphArea(const TGraphArea& a) {
  GraphLeft = a.left;
  GraphTop = a.top;
  GraphWidth = a.width;
  GraphHeight = a.height;
  GraphRight = a.left + a.width;
  GraphBottom = a.top + a.height;
}

class Backgrounds : public ::testing::Test {
 protected:
  void SetUp() override {
    statetest::SetMainWindowLogosLoaded(true);
    LanguageNo = 1;
    saved_ = {GraphLeft, GraphTop, GraphWidth, GraphHeight};
  }
  void TearDown() override {
    SetGraphArea(saved_);
    LanguageNo = 1;
  }
  // Top-left corners of the tiles: a tile-coloured pixel whose left and upper neighbours are not.
  static std::vector<std::pair<int, int>> TileCorners(ui::Image& img, ui::TColor tile) {
    std::vector<std::pair<int, int>> corners;
    for (int y = 0; y < img.Height(); ++y)
      for (int x = 0; x < img.Width(); ++x)
        if (img.PixelAt(x, y) == tile && (x == 0 || img.PixelAt(x - 1, y) != tile) &&
            (y == 0 || img.PixelAt(x, y - 1) != tile))
          corners.push_back({x, y});
    return corners;
  }
  TGraphArea saved_{};
};

// The graph area of a 1024-pixel screen: width 819, so tiles 164 x 33, margin 25, odd rows
// shifted by 205, a step of 410 across and 66 down; the large logo k = 40.
TEST_F(Backgrounds, ScreenGraphPage) {
  SetGraphArea({102, 5, 819, 585});
  ui::Image& img = TestImage(1000, 640);
  DrawScreenBackground(img);
  img.SaveToPng(statetest::OutputDir() + "/screen-background.png");

  // Frame 2 px black, silver shadow 4 px under and right of it.
  EXPECT_EQ(img.PixelAt(500, 5), ui::clBlack);
  EXPECT_EQ(img.PixelAt(102, 300), ui::clBlack);
  EXPECT_EQ(img.PixelAt(500, 591), ui::clSilver);
  EXPECT_EQ(img.PixelAt(923, 300), ui::clSilver);
  EXPECT_EQ(img.PixelAt(50, 50), ui::clWhite);
  EXPECT_EQ(img.PixelAt(980, 620), ui::clWhite);

  std::vector<std::pair<int, int>> expected;
  for (int row = 0, y = 30; y < 590; ++row, y += 66)
    for (int x = 127 + (row % 2 ? 205 : 0); x < 921; x += 410)
      if (x + 164 < 921 && y + 33 < 590) expected.push_back({x, y});
  ASSERT_EQ(expected.size(), 16u);  // eight rows of two; the ninth would end below the frame
  const auto corners = TileCorners(img, statetest::TileColour);
  for (const auto& e : expected) {
    EXPECT_NE(std::find(corners.begin(), corners.end(), e), corners.end()) << e.first << "," << e.second;
    EXPECT_EQ(img.PixelAt(e.first + 163, e.second + 32), statetest::TileColour);
    EXPECT_NE(img.PixelAt(e.first + 164, e.second + 10), statetest::TileColour);
  }
  EXPECT_EQ(img.PixelAt(127 + 10, 558 + 10), ui::clWhite);  // row 8 is not drawn
  // Large logo (861, 250)-(901, 570), over the tiles.
  EXPECT_EQ(img.PixelAt(861, 250), statetest::LogoColour);
  EXPECT_EQ(img.PixelAt(900, 569), statetest::LogoColour);
  EXPECT_NE(img.PixelAt(860, 400), statetest::LogoColour);
  EXPECT_NE(img.PixelAt(901, 400), statetest::LogoColour);
  EXPECT_NE(img.PixelAt(880, 570), statetest::LogoColour);
  // Left for the graph: silver pen 4 px, clear brush.
  EXPECT_EQ(img.Canvas().PenColor(), ui::clSilver);
  EXPECT_EQ(img.Canvas().PenWidth(), 4);
  EXPECT_EQ(img.Canvas().BrushStyle(), ui::TBrushStyle::Clear);
}

// 14 rows from y = 23 every 60; even rows at x = 23 and 398, odd rows one tile at 211.
TEST_F(Backgrounds, PreviewPage) {
  ui::Image& img = TestImage(620, 860);
  DrawPreviewBackground(img);
  img.SaveToPng(statetest::OutputDir() + "/preview-background.png");
  EXPECT_EQ(img.PixelAt(300, 5), ui::clBlack);
  EXPECT_EQ(img.PixelAt(300, 847), ui::clSilver);
  EXPECT_EQ(img.PixelAt(607, 400), ui::clSilver);

  const auto corners = TileCorners(img, statetest::TileColour);
  std::size_t drawn = 0;
  for (int row = 0; row < 14; ++row) {
    const int y = 23 + 60 * row;
    const std::vector<int> xs = row % 2 ? std::vector<int>{211} : std::vector<int>{23, 398};
    for (int x : xs) {
      EXPECT_NE(std::find(corners.begin(), corners.end(), std::make_pair(x, y)), corners.end())
          << x << "," << y;
      ++drawn;
    }
  }
  EXPECT_EQ(drawn, 21u);
  EXPECT_EQ(img.PixelAt(586 + 5, 83 + 5), ui::clWhite);  // the odd row's second tile would cross the frame
  // The preview logo (350, 41)-(560, 71).
  EXPECT_EQ(img.PixelAt(350, 41), statetest::PreviewLogoColour);
  EXPECT_EQ(img.PixelAt(559, 70), statetest::PreviewLogoColour);
  EXPECT_NE(img.PixelAt(560, 60), statetest::PreviewLogoColour);
  EXPECT_NE(img.PixelAt(400, 71), statetest::PreviewLogoColour);
  EXPECT_NE(img.PixelAt(349, 50), statetest::PreviewLogoColour);
}

TEST_F(Backgrounds, SecondBrandUsesItsOwnLogos) {
  LanguageNo = 6;
  ui::Image& img = TestImage(620, 860);
  DrawPreviewBackground(img);
  EXPECT_EQ(img.PixelAt(30, 30), statetest::Tile2Colour);
  EXPECT_EQ(img.PixelAt(400, 50), statetest::PreviewLogo2Colour);
  SetGraphArea({102, 5, 819, 585});
  ui::Image& screen = TestImage(1000, 640);
  DrawScreenBackground(screen);
  EXPECT_EQ(screen.PixelAt(880, 400), statetest::Logo2Colour);
  EXPECT_EQ(screen.PixelAt(130, 33), statetest::Tile2Colour);
}

TEST_F(Backgrounds, MissingLogosLeaveThePageAndFrame) {
  statetest::SetMainWindowLogosLoaded(false);
  ui::Image& img = TestImage(620, 860);
  DrawPreviewBackground(img);
  EXPECT_EQ(img.PixelAt(30, 30), ui::clWhite);
  EXPECT_EQ(img.PixelAt(400, 50), ui::clWhite);
  EXPECT_EQ(img.PixelAt(300, 5), ui::clBlack);
}

// A graph area without size must not hang the tiling.
TEST_F(Backgrounds, ZeroSizedGraphAreaDrawsNoTiles) {
  SetGraphArea({5, 5, 0, 0});
  ui::Image& img = TestImage(50, 50);
  DrawScreenBackground(img);
  EXPECT_EQ(img.PixelAt(30, 30), ui::clWhite);
}

TEST(GraphLayout, ScreenFontSizeSteps) {
  const struct {
    int width;
    std::uint16_t size;
  } cases[] = {{640, 10}, {800, 10}, {801, 12}, {1024, 12}, {1025, 14}, {2000, 14}, {2001, 10}};
  for (const auto& c : cases) EXPECT_EQ(ScreenFontSizeForWidth(c.width), c.size) << c.width;
  EXPECT_EQ(ScreenFontSize(), 12);  // the test screen is 1024 wide
}

TEST(GraphLayout, ScreenTextLayout) {
  const std::uint16_t savedFont = FontSize;
  const std::int32_t savedLeft = GraphLeft, savedTop = GraphTop, savedWidth = GraphWidth;
  GraphLeft = 102, GraphTop = 5, GraphWidth = 819;
  std::int32_t x1, x2, y, step;
  FontSize = 10;
  GetScreenTextLayout(x1, x2, y, step);
  EXPECT_EQ(x1, 122);
  EXPECT_EQ(x2, 102 + 410);  // Round(409.5) = 410
  EXPECT_EQ(y, 45);
  EXPECT_EQ(step, 18);
  FontSize = 8;
  GraphWidth = 645;
  GetScreenTextLayout(x1, x2, y, step);
  EXPECT_EQ(x2, 102 + 322);  // Round(322.5) = 322
  EXPECT_EQ(step, 14);       // Round(14.4)
  FontSize = savedFont, GraphLeft = savedLeft, GraphTop = savedTop, GraphWidth = savedWidth;
}

class HaHelpForm : public ui::Form {
 public:
  HaHelpForm() : ui::Form("HaHelpTestForm") { memo = new ui::Memo(this, "haHelp"); }
  ui::Memo* memo;
};

TEST(GraphLayout, FillHaHelpByUnitSystem) {
  statetest::EnsureMainWindowLogos();
  static HaHelpForm* form = nullptr;
  if (!form) ui::Application::CreateForm(form);
  for (int i = 44; i <= 47; ++i) MessageTexts[i] = "M" + std::to_string(i);
  const TUnitSystem saved = UnitSystem;
  const struct {
    int unitSystem;
    std::vector<std::string> lines;
  } cases[] = {
      {1, {"M44", "(Btu/hr.sqft.°F)", "M45  1.0-1.4", "M46  1.4-1.6", "M47  2.0-17.0"}},
      {2, {"M44", "(W/m².°C)", "M45  6.0-8.0", "M46  8.0-9.0", "M47  12.0-96.0"}},
      {3, {"M44", "(kCal/hr.m².°C)", "M45  5.0-6.8", "M46  6.8-7.7", "M47  10.0-80.0"}},
      {0, {"M44", "(Btu/hr.sqft.°F)", "M45  1.0-1.4", "M46  1.4-1.6", "M47  2.0-17.0"}},  // invalid: as 1
  };
  for (const auto& c : cases) {
    UnitSystem = static_cast<TUnitSystem>(c.unitSystem);
    form->memo->SetLines({"old"});
    FillHaHelp(*form->memo);
    EXPECT_EQ(form->memo->Lines(), c.lines) << c.unitSystem;
  }
  UnitSystem = saved;
  ResetBuiltinTexts();
}

}  // namespace
