// The screen primitives, checked by the pixels they leave on an image.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

// DrawRichText against the same characters placed by hand from the rules: each character on
// the base line of the full-size text, smaller ones 4 points down, raised or lowered by a
// third of the text height.
class RichText : public ::testing::Test {
 protected:
  struct TPiece {
    std::string ch;
    int sizeDelta;   // points from the base size
    int offsetSign;  // -1 raised, +1 lowered
    bool shadow = false;
  };
  void ExpectSameAsPieces(const std::string& rich, const std::vector<TPiece>& pieces) {
    ui::Image& got = TestImage(300, 80);
    ui::Image& want = TestImage(300, 80);
    for (ui::Image* img : {&got, &want}) {
      ClearImage(*img, ui::clWhite);
      SetImageFont(*img, "Arial", 20, ui::clNavy, 0);
    }
    DrawRichText(got, 10, 10, rich);
    ui::Canvas& c = want.Canvas();
    const int h = c.TextHeight(rich);
    int x = 10;
    c.SetBrushStyle(ui::TBrushStyle::Clear);
    for (const TPiece& p : pieces) {
      c.SetFontSize(20 + p.sizeDelta);
      const int y = 10 + h - c.TextHeight(p.ch) + p.offsetSign * (h / 3);
      if (p.shadow) {
        c.SetFontColor(ui::clGray);
        c.TextOut(x + 2, y + 2, p.ch);
      }
      c.SetFontColor(ui::clNavy);
      c.TextOut(x, y, p.ch);
      x += c.TextWidth(p.ch);
    }
    int differing = 0;
    for (int y = 0; y < 80; ++y)
      for (int xx = 0; xx < 300; ++xx) differing += got.PixelAt(xx, y) != want.PixelAt(xx, y);
    EXPECT_EQ(differing, 0) << rich;
    EXPECT_EQ(got.Canvas().FontSize(), 20);
    EXPECT_EQ(got.Canvas().FontColor(), ui::clNavy);
    EXPECT_EQ(got.Canvas().BrushStyle(), ui::TBrushStyle::Clear);
  }
};

TEST_F(RichText, RaisedSuperscriptAndBackToBase) {
  ExpectSameAsPieces("m\\U2\\Ux", {{"m", 0, 0}, {"2", -4, -1}, {"x", 0, 0}});
}

TEST_F(RichText, LoweredSubscriptAndBackToBase) {
  ExpectSameAsPieces("H\\D2\\DO", {{"H", 0, 0}, {"2", -4, 1}, {"O", 0, 0}});
}

TEST_F(RichText, BiggerSmallerAndLowerCaseCodes) {
  ExpectSameAsPieces("a\\bB\\bc\\sd\\Se", {{"a", 0, 0}, {"B", 4, 0}, {"c", 0, 0}, {"d", -4, 0}, {"e", 0, 0}});
}

// S after U restores the size but keeps the raise until the next U or D.
TEST_F(RichText, SmallerAfterRaiseKeepsTheOffset) {
  ExpectSameAsPieces("a\\Ub\\Sc\\Dd", {{"a", 0, 0}, {"b", -4, -1}, {"c", 0, -1}, {"d", -4, 1}});
}

TEST_F(RichText, ShadowToggles) {
  ExpectSameAsPieces("a\\Gbc\\Gd", {{"a", 0, 0}, {"b", 0, 0, true}, {"c", 0, 0, true}, {"d", 0, 0}});
}

TEST_F(RichText, UnknownCodesAndBackslashesDrawNothing) {
  ExpectSameAsPieces("a\\xb\\\\c\\", {{"a", 0, 0}, {"b", 0, 0}, {"c", 0, 0}});
}

TEST_F(RichText, StepsThroughWholeCharacters) {
  ExpectSameAsPieces("温\\U2\\U度°", {{"温", 0, 0}, {"2", -4, -1}, {"度", 0, 0}, {"°", 0, 0}});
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
