// The screen primitives, checked by the pixels they leave on an image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/img_draw.h"
#include "foundation/vorn_var.h"
#include "platform/textfile.h"
#include "tests/foundation/state_support.h"
#include "tests/support/gui_support.h"

namespace {

using statetest::TestImage;

struct TBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right, bottom exclusive
  bool Empty() const { return right < 0; }
};

// The box of every pixel of colour c (or, with invert, of every pixel not c).
TBox BoxOf(ui::Image& img, ui::TColor c, bool invert = false, int x0 = 0, int y0 = 0, int x1 = -1,
           int y1 = -1) {
  if (x1 < 0) x1 = img.Width();
  if (y1 < 0) y1 = img.Height();
  TBox b;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if ((img.PixelAt(x, y) == c) != invert) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x + 1);
        b.bottom = std::max(b.bottom, y + 1);
      }
  return b;
}

TEST(ScreenPrimitives, ColorOfIndexGivesTheSixteenStandardColours) {
  const struct {
    int index;
    int r, g, b;
  } cases[] = {{0, 0, 0, 0},       {1, 128, 0, 0},     {2, 0, 128, 0},     {3, 128, 128, 0},
               {4, 0, 0, 128},     {5, 128, 0, 128},   {6, 0, 128, 128},   {7, 192, 192, 192},
               {8, 128, 128, 128}, {9, 255, 0, 0},     {10, 0, 255, 0},    {11, 255, 255, 0},
               {12, 0, 0, 255},    {13, 255, 0, 255},  {14, 0, 255, 255},  {15, 255, 255, 255},
               {16, 0, 0, 0},      {1000, 0, 0, 0},    {-1, 0, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(ColorOfIndex(c.index), ui::RGBColor(c.r, c.g, c.b)) << c.index;
}

TEST(ScreenPrimitives, ClearImageFillsEveryPixel) {
  ui::Image& img = TestImage(37, 23);
  ClearImage(img, ui::clTeal);
  EXPECT_TRUE(BoxOf(img, ui::clTeal, true).Empty());
  EXPECT_EQ(img.Canvas().PenWidth(), 1);
}

// The text cell is filled with a solid brush, so its box is exactly where the text went.
TEST(ScreenPrimitives, DrawImageTextAlignsByTheCodes) {
  ui::Image& img = TestImage(300, 120);
  const std::string text = "Align Wg";
  const struct {
    TTextAlign h, v;
    int dxHalves, dyHalves;  // shift in half widths / heights
  } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {1, 0, 1, 0}, {0, 2, 0, 2}, {7, 9, 0, 0}};
  for (const auto& c : cases) {
    ClearImage(img, ui::clWhite);
    SetImageFont(img, "Arial", 10, ui::clBlack, 0);
    SetImageBrush(img, ui::clYellow, ui::TBrushStyle::Solid);
    const int w = img.Canvas().TextWidth(text), h = img.Canvas().TextHeight(text);
    DrawImageText(img, c.h, c.v, 150, 60, text);
    const TBox b = BoxOf(img, ui::clWhite, true);
    const int dx = c.dxHalves == 1 ? w / 2 : c.dxHalves == 2 ? w : 0;
    const int dy = c.dyHalves == 1 ? h / 2 : c.dyHalves == 2 ? h : 0;
    EXPECT_EQ(b.left, 150 - dx) << c.h << "," << c.v;
    EXPECT_EQ(b.top, 60 - dy) << c.h << "," << c.v;
    EXPECT_EQ(b.right - b.left, w);
    EXPECT_EQ(b.bottom - b.top, h);
  }
}

TEST(ScreenPrimitives, CentringAnOddWidthMovesLeftByTheTruncatedHalf) {
  ui::Image& img = TestImage(300, 60);
  ClearImage(img, ui::clWhite);
  SetImageFont(img, "Arial", 10, ui::clBlack, 0);
  SetImageBrush(img, ui::clYellow, ui::TBrushStyle::Solid);
  // Find a text of odd width so the halving shows.
  std::string text = "i";
  while (img.Canvas().TextWidth(text) % 2 == 0) text += "i";
  const int w = img.Canvas().TextWidth(text);
  DrawImageText(img, 1, 0, 100, 10, text);
  EXPECT_EQ(BoxOf(img, ui::clWhite, true).left, 100 - (w - 1) / 2);
}

TEST(ScreenPrimitives, LineExcludesItsEndPointAndRectFillsInside) {
  ui::Image& img = TestImage(60, 40);
  ClearImage(img, ui::clWhite);
  SetImagePen(img, ui::clBlack, ui::TPenStyle::Solid, 1);
  DrawImageLine(img, 5, 5, 15, 5, ui::clRed);
  const TBox line = BoxOf(img, ui::clRed);
  EXPECT_EQ(line.left, 5);
  EXPECT_EQ(line.right, 15);
  EXPECT_EQ(line.top, 5);
  SetImageBrush(img, ui::clLime, ui::TBrushStyle::Solid);
  DrawImageRect(img, 20, 10, 40, 30, ui::clBlue);
  const TBox frame = BoxOf(img, ui::clBlue);
  EXPECT_EQ(frame.left, 20);
  EXPECT_EQ(frame.top, 10);
  EXPECT_EQ(frame.right, 40);
  EXPECT_EQ(frame.bottom, 30);
  EXPECT_EQ(img.PixelAt(30, 20), ui::clLime);
}

TEST(ScreenPrimitives, DotIsACircleOfRadiusR) {
  ui::Image& img = TestImage(60, 60);
  ClearImage(img, ui::clWhite);
  SetImagePen(img, ui::clRed, ui::TPenStyle::Solid, 1);
  SetImageBrush(img, ui::clRed, ui::TBrushStyle::Solid);
  DrawImageDot(img, 30, 30, 10);
  const TBox b = BoxOf(img, ui::clWhite, true);
  EXPECT_NEAR(b.left, 20, 1);
  EXPECT_NEAR(b.right, 40, 1);
  EXPECT_NEAR(b.top, 20, 1);
  EXPECT_NEAR(b.bottom, 40, 1);
  EXPECT_EQ(img.PixelAt(30, 30), ui::clRed);
  EXPECT_EQ(img.PixelAt(21, 21), ui::clWhite);  // the corner of the square stays out
}

// A table of Rd = 7 rows in 3 colours: stripes white, yellow, silver, white ...; frame and
// separators where the layout puts them; no line between data rows.
TEST(ScreenPrimitives, DrawImageTableStripesAndLines) {
  ui::Image& img = TestImage(400, 300);
  ClearImage(img, ui::clFuchsia);
  const TImageTable t{.X0 = 10, .Y0 = 20, .W1 = 60, .W2 = 40, .Wd = 50, .Nd = 4, .Rt = 1, .Rh = 2,
                      .Rd = 7, .RowH = 20, .LineColour = ui::clBlack, .BgColour = ui::clAqua,
                      .NColours = 3, .FramePenWidth = 1, .InnerPenWidth = 1};
  DrawImageTable(img, t);
  const int XR = 10 + 60 + 40 + 4 * 50, Yt = 20 + 20, Yh = 20 + 3 * 20, YB = Yh + 7 * 20;
  const ui::TColor stripes[] = {ui::clWhite, ui::clYellow, ui::clSilver};
  for (int i = 1; i <= 7; ++i) {
    const int y = Yh + (i - 1) * 20 + 10;
    EXPECT_EQ(img.PixelAt(200, y), stripes[(i - 1) % 3]) << "row " << i;
    // No separator between data rows: the row's first line is stripe-coloured.
    EXPECT_EQ(img.PixelAt(200, Yh + (i - 1) * 20 + 1), stripes[(i - 1) % 3]) << "row " << i;
  }
  EXPECT_EQ(img.PixelAt(30, 30), ui::clAqua);  // band
  // Frame.
  EXPECT_EQ(img.PixelAt(100, 20), ui::clBlack);
  EXPECT_EQ(img.PixelAt(100, Yh), ui::clBlack);
  EXPECT_EQ(img.PixelAt(100, YB), ui::clBlack);
  EXPECT_EQ(img.PixelAt(10, 100), ui::clBlack);
  EXPECT_EQ(img.PixelAt(XR, 100), ui::clBlack);
  // Title line only over the data columns; label separators over the full height.
  EXPECT_EQ(img.PixelAt(30, Yt), ui::clAqua);
  EXPECT_EQ(img.PixelAt(200, Yt), ui::clBlack);
  EXPECT_EQ(img.PixelAt(70, 25), ui::clBlack);
  EXPECT_EQ(img.PixelAt(110, 25), ui::clBlack);
  // Data column separators from the title line down.
  EXPECT_EQ(img.PixelAt(160, 25), ui::clAqua);
  EXPECT_EQ(img.PixelAt(160, 50), ui::clBlack);
  EXPECT_EQ(img.PixelAt(260, 150), ui::clBlack);
  EXPECT_EQ(img.PixelAt(200, YB + 3), ui::clFuchsia);  // nothing below
  EXPECT_EQ(img.Canvas().BrushColor(), ui::clWhite);    // last stripe (row 7)
}

TEST(ScreenPrimitives, DrawImageGridGroupsAndSubColumns) {
  ui::Image& img = TestImage(400, 200);
  ClearImage(img, ui::clFuchsia);
  const TImageGrid g{.X0 = 5, .Y0 = 5, .GroupW = 90, .SubW = 30, .NGroups = 3, .NSub = 3, .Rh = 1,
                     .Rd = 4, .RowH = 20, .LineColour = ui::clBlack, .BgColour = ui::clSilver,
                     .NColours = 5, .FramePenWidth = 1, .InnerPenWidth = 1};
  DrawImageGrid(img, g);
  const ui::TColor stripes[] = {ui::clWhite, ui::clYellow, ui::clSilver, ui::clAqua};
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(img.PixelAt(20, 25 + (i - 1) * 20 + 10), stripes[i - 1]) << i;
  for (int x : {5, 95, 185, 275}) EXPECT_EQ(img.PixelAt(x, 60), ui::clBlack) << x;
  for (int x : {35, 65, 125, 155, 215, 245}) {
    EXPECT_EQ(img.PixelAt(x, 10), ui::clBlack) << x;  // through the header rows too
    EXPECT_EQ(img.PixelAt(x, 100), ui::clBlack) << x;
  }
  EXPECT_EQ(img.PixelAt(50, 5), ui::clBlack);
  EXPECT_EQ(img.PixelAt(50, 25), ui::clBlack);
  EXPECT_EQ(img.PixelAt(50, 105), ui::clBlack);
  EXPECT_EQ(img.PixelAt(50, 45), ui::clYellow);  // no line between data rows
}

// DrawRichText by what it draws: navy text on white at 20 points (27 pixels), its characters
// found as the runs of inked columns. Every character stands on the bottom line of the
// full-size text, so the baseline of a smaller one lies up to 2 pixels lower (its descent is
// smaller); a raised or lowered character moves by a third of the text's height; a smaller
// one is 16 points (21 pixels), a bigger one 24 (32).
class RichText : public ::testing::Test {
 protected:
  static constexpr double Smaller = 21.0 / 27.0, Bigger = 32.0 / 27.0;

  // The image of Text drawn at (10, 10).
  static ui::Image& Drawn(const std::string& Text) {
    ui::Image& img = TestImage(300, 80);
    ClearImage(img, ui::clWhite);
    SetImageFont(img, "Arial", 20, ui::clNavy, 0);
    DrawRichText(img, 10, 10, Text);
    return img;
  }
  static bool Navy(ui::TColor c) { return ui::BlueOf(c) - ui::RedOf(c) > 20; }
  static bool Grey(ui::TColor c) {
    return std::abs(ui::BlueOf(c) - ui::RedOf(c)) < 8 && std::abs(ui::GreenOf(c) - ui::RedOf(c)) < 8 &&
           ui::RedOf(c) < 240;
  }
  // The box of each run of columns that hold a pixel of the kind.
  static std::vector<TBox> Characters(ui::Image& Img, bool (*Kind)(ui::TColor)) {
    std::vector<TBox> boxes;
    bool inRun = false;
    for (int x = 0; x < Img.Width(); ++x) {
      TBox column;
      for (int y = 0; y < Img.Height(); ++y)
        if (Kind(Img.PixelAt(x, y))) {
          column.top = std::min(column.top, y);
          column.bottom = std::max(column.bottom, y + 1);
        }
      if (column.bottom < 0) {
        inRun = false;
        continue;
      }
      if (!inRun) boxes.push_back({x, column.top, x + 1, column.bottom});
      TBox& b = boxes.back();
      b.right = x + 1, b.top = std::min(b.top, column.top), b.bottom = std::max(b.bottom, column.bottom);
      inRun = true;
    }
    return boxes;
  }
  // The one character of Text drawn alone at the base size.
  static TBox Plain(const std::string& Ch) {
    const std::vector<TBox> b = Characters(Drawn(Ch), Navy);
    EXPECT_EQ(b.size(), 1u) << Ch;
    return b.empty() ? TBox{} : b.front();
  }
  static int Height(const TBox& B) { return B.bottom - B.top; }
  // A smaller character's bottom, from Base's moved by Offset: on or up to 2 pixels below.
  static void ExpectSmallerAt(const TBox& Small, const TBox& Base, int Offset, const char* What) {
    EXPECT_GE(Small.bottom, Base.bottom + Offset) << What;
    EXPECT_LE(Small.bottom, Base.bottom + Offset + 2) << What;
  }
  static int Third(const std::string& Text) {
    ui::Image& img = TestImage(10, 10);
    SetImageFont(img, "Arial", 20, ui::clNavy, 0);
    return img.Canvas().TextHeight(Text) / 3;
  }
  // Boxes of Text, as many as Count, each to the right of the one before.
  static std::vector<TBox> CharactersOf(const std::string& Text, std::size_t Count) {
    ui::Image& img = Drawn(Text);
    std::vector<TBox> b = Characters(img, Navy);
    EXPECT_EQ(b.size(), Count) << Text;
    b.resize(Count);
    EXPECT_EQ(img.Canvas().FontSize(), 20) << "the base size again";
    EXPECT_EQ(img.Canvas().FontColor(), ui::clNavy);
    EXPECT_EQ(img.Canvas().BrushStyle(), ui::TBrushStyle::Clear);
    return b;
  }
};

TEST_F(RichText, RaisedSuperscriptAndBackToBase) {
  const std::string text = "m\\U2\\Ux";
  const std::vector<TBox> b = CharactersOf(text, 3);
  const TBox two = Plain("2"), x = Plain("x");
  EXPECT_NEAR(Height(b[1]), Height(two) * Smaller, 1.5) << "the 2 four points smaller";
  ExpectSmallerAt(b[1], b[0], -Third(text), "raised by a third of the height");
  EXPECT_EQ(Height(b[2]), Height(x)) << "the x at the base size";
  EXPECT_EQ(b[2].bottom, b[0].bottom) << "on the base line again";
}

TEST_F(RichText, LoweredSubscriptAndBackToBase) {
  const std::string text = "H\\D2\\DO";
  const std::vector<TBox> b = CharactersOf(text, 3);
  EXPECT_NEAR(Height(b[1]), Height(Plain("2")) * Smaller, 1.5);
  ExpectSmallerAt(b[1], b[0], Third(text), "lowered by a third of the height");
  EXPECT_EQ(Height(b[2]), Height(Plain("O")));
  EXPECT_NEAR(b[2].bottom, b[0].bottom, 1) << "the O on the base line";
}

TEST_F(RichText, BiggerSmallerAndLowerCaseCodes) {
  const std::vector<TBox> b = CharactersOf("a\\bB\\bc\\sd\\Se", 5);
  EXPECT_NEAR(Height(b[1]), Height(Plain("B")) * Bigger, 1.5) << "B four points bigger";
  EXPECT_EQ(Height(b[2]), Height(Plain("c")));
  EXPECT_NEAR(Height(b[3]), Height(Plain("d")) * Smaller, 1.5) << "d four points smaller";
  EXPECT_EQ(Height(b[4]), Height(Plain("e")));
  ExpectSmallerAt(b[3], b[0], 0, "d on the base line");
  for (int i : {1, 2, 4}) EXPECT_NEAR(b[i].bottom, b[0].bottom, 1) << "character " << i << " on the base line";
}

// S after U restores the size but keeps the raise until the next U or D.
TEST_F(RichText, SmallerAfterRaiseKeepsTheOffset) {
  const std::string text = "a\\Ub\\Sc\\Dd";
  const std::vector<TBox> b = CharactersOf(text, 4);
  const int third = Third(text);
  ExpectSmallerAt(b[1], b[0], -third, "b raised");
  EXPECT_EQ(Height(b[2]), Height(Plain("c"))) << "c at the base size";
  EXPECT_EQ(b[2].bottom, b[0].bottom - third) << "and still raised";
  EXPECT_NEAR(Height(b[3]), Height(Plain("d")) * Smaller, 1.5);
  ExpectSmallerAt(b[3], b[0], third, "d lowered");
}

// The grey copy stands 2 pixels right and down behind b and c only.
TEST_F(RichText, ShadowToggles) {
  ui::Image& img = Drawn("a\\Gbc\\Gd");
  const std::vector<TBox> text = Characters(img, Navy), grey = Characters(img, Grey);
  ASSERT_EQ(text.size(), 4u);
  ASSERT_FALSE(grey.empty());
  const TBox& c = text[2];
  EXPECT_GE(grey.front().left, text[1].left) << "nothing behind the a";
  EXPECT_EQ(grey.back().right, c.right + 2);
  EXPECT_EQ(grey.back().bottom, std::max(text[1].bottom, c.bottom) + 2);
  EXPECT_LE(grey.back().right, text[3].left) << "nothing behind the d";
}

// Codes unknown and backslashes draw nothing: the picture of the letters alone.
TEST_F(RichText, UnknownCodesAndBackslashesDrawNothing) {
  ui::Image &coded = Drawn("a\\xb\\\\c\\"), &plain = Drawn("abc");
  int differing = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 300; ++x) differing += coded.PixelAt(x, y) != plain.PixelAt(x, y);
  EXPECT_EQ(differing, 0);
}

// Characters of several bytes are drawn whole, as the plain text draws them, codes between them
// or not; the raised 2 among them stands above them.
TEST_F(RichText, StepsThroughWholeCharacters) {
  ui::Image &coded = Drawn("温\\U\\U度°"), &rich = Drawn("温度°");
  ui::Image& plain = TestImage(300, 80);
  ClearImage(plain, ui::clWhite);
  SetImageFont(plain, "Arial", 20, ui::clNavy, 0);
  SetImageBrush(plain, ui::clWhite, ui::TBrushStyle::Clear);
  DrawImageText(plain, 0, 0, 10, 10, "温度°");
  int differing = 0, fromPlain = 0;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 300; ++x) {
      differing += coded.PixelAt(x, y) != rich.PixelAt(x, y);
      fromPlain += rich.PixelAt(x, y) != plain.PixelAt(x, y);
    }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(fromPlain, 0);
  const TBox whole = BoxOf(rich, ui::clWhite, true), raised = BoxOf(Drawn("温\\U2\\U度°"), ui::clWhite, true);
  EXPECT_EQ(raised.bottom, whole.bottom) << "the two characters on the base line";
  EXPECT_GT(raised.right, whole.right) << "the 2 between them";
}

TEST(ScreenPrimitives, RichTextOfAnEmptyTextDrawsNothing) {
  ui::Image& img = TestImage(50, 50);
  ClearImage(img, ui::clWhite);
  SetImageBrush(img, ui::clWhite, ui::TBrushStyle::Solid);
  DrawRichText(img, 5, 5, "");
  EXPECT_TRUE(BoxOf(img, ui::clWhite, true).Empty());
  EXPECT_EQ(img.Canvas().BrushStyle(), ui::TBrushStyle::Solid);
}

TEST(ScreenPrimitives, PictureIsStretchedIntoTheRectangle) {
  ui::Image& img = TestImage(100, 100);
  ClearImage(img, ui::clWhite);
  DrawImagePicture(img, 10, 20, 70, 50, statetest::SolidPicture(7, 3, ui::clRed));
  const TBox b = BoxOf(img, ui::clRed);
  EXPECT_EQ(b.left, 10);
  EXPECT_EQ(b.top, 20);
  EXPECT_EQ(b.right, 70);
  EXPECT_EQ(b.bottom, 50);
}

// A picture that does not load is named once, however often it is asked for, and the page
// goes on without it: the picture object holds none (not the one it held before, which would
// stand in the missing one's place).
TEST(ScreenPrimitives, LoadPictureFileNamesAFailureOnceAndLeavesNoPicture) {
  testsupport::BoxLog boxes;
  ui::Picture p;
  LoadPictureFile(p, statetest::WriteSolidBmp("load-ok", 8, 6, ui::clBlue));
  EXPECT_EQ(p.Width(), 8);
  const std::string missing = statetest::OutputDir() + "/missing.bmp", unknown = statetest::OutputDir() + "/unknown.xyz";
  std::ofstream(unknown) << "x";
  for (int i = 0; i < 3; ++i) {
    LoadPictureFile(p, missing);
    EXPECT_TRUE(p.Empty());
    LoadPictureFile(p, unknown);
    EXPECT_TRUE(p.Empty());
  }
  ASSERT_EQ(boxes.errors.size(), 2u);
  EXPECT_EQ(boxes.errors[0], ui::FileReportText(ui::TFileReport::PictureMissing, missing));
  EXPECT_EQ(boxes.errors[1], ui::FileReportText(ui::TFileReport::PictureDamaged, unknown));
}

}  // namespace
