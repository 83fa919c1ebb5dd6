// The printer primitives and the print job, through the real printer path to PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <csignal>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>

#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/foundation/state_support.h"

namespace {

using statetest::TRaster;

// The printer's resolution and page size as the program keeps them, put back after each test.
class PrinterUnits : public ::testing::Test {
 protected:
  void TearDown() override {
    PrinterDPI = dpi_;
    PrintPageWidth = width_;
    PrintPageHeight = height_;
  }

 private:
  // Read when the fixture is constructed, before the test body can change the globals, so TearDown
  // has the earlier values to put back.
  const std::uint16_t dpi_ = PrinterDPI;
  const long double width_ = PrintPageWidth, height_ = PrintPageHeight;
};

// Dots are mm x dpi / 25.4. At 254 dpi one millimetre is exactly 10 dots, which makes real ties:
// 0.25 mm is 2.5 and gives 2, 0.75 mm is 7.5 and gives 8, 1.25 mm is 12.5 and gives 12.
TEST_F(PrinterUnits, MmToDotsRoundsHalvesToEven) {
  const struct {
    std::uint16_t dpi;
    long double mm;
    std::int32_t dots;
  } cases[] = {{600, 25.4L, 600},  {300, 0.5L, 6},     {600, 0.0L, 0},    {600, -25.4L, -600},
               {600, 0.01L, 0},    {600, 0.5L, 12},    {254, 0.25L, 2},   {254, 0.75L, 8},
               {254, 1.25L, 12},   {254, -0.25L, -2},  {600, 280.0L, 6614}};
  for (const auto& c : cases) {
    // MmToDots takes the resolution from this global, not from an argument, so it must be set
    // before each call.
    PrinterDPI = c.dpi;
    EXPECT_EQ(MmToDots(c.mm), c.dots) << c.mm << " mm at " << c.dpi;
  }
}

// A plotted invalid result or a steep axis must stay a coordinate far off the page.
TEST_F(PrinterUnits, MmToDotsClampsHugeAndNonFiniteValues) {
  PrinterDPI = 600;
  const long double inf = std::numeric_limits<long double>::infinity();
  // Converting a floating value that does not fit the integer type is undefined in C++, so the
  // bound has to apply before the conversion. NaN has no sign to follow and goes to the positive
  // bound. 4000 mm at 600 dpi is 94488.19 dots and still passes unclamped.
  const struct {
    long double mm;
    std::int32_t dots;
  } cases[] = {{InvalidResult, MaxPrintDots},        {InvalidResult * 1e30L, MaxPrintDots},
               {-InvalidResult * 1e30L, -MaxPrintDots}, {inf, MaxPrintDots},
               {-inf, -MaxPrintDots},                 {std::numeric_limits<long double>::quiet_NaN(), MaxPrintDots},
               {4000.0L, 94488}};
  for (const auto& c : cases) EXPECT_EQ(MmToDots(c.mm), c.dots) << static_cast<double>(c.mm);
  EXPECT_GT(MaxPrintDots, MmToDots(1000.0L));  // well outside any page
}

TEST_F(PrinterUnits, DotsToMmAndTheMeasuredResolution) {
  // Starts from a wrong value, so the 600 expected below can come only from the detection.
  PrinterDPI = 300;
  DetectPrinterDpi();
  EXPECT_EQ(PrinterDPI, 600);
  EXPECT_DOUBLE_EQ(static_cast<double>(DotsToMm(600)), 25.4);
  // The conversion keeps the sign: -300 dots at 600 dpi are half an inch to the left or upwards.
  EXPECT_DOUBLE_EQ(static_cast<double>(DotsToMm(-300)), -12.7);
}

TEST_F(PrinterUnits, GetPrnGraphAreaByLayout) {
  PrintPageWidth = 280.0L;
  PrintPageHeight = 200.0L;
  // Four different starting values, none of them a valid result, show whether the call writes to
  // its reference arguments.
  long double l = -1, t = -2, r = -3, b = -4;
  // On this 280 x 200 mm page the edges of layout 1 lie at 10% and 75% of the width and at 27% and
  // 80% of the height.
  GetPrnGraphArea(1, l, t, r, b);
  EXPECT_DOUBLE_EQ(double(l), 28.0);
  EXPECT_DOUBLE_EQ(double(t), 54.0);
  EXPECT_DOUBLE_EQ(double(r), 210.0);
  EXPECT_DOUBLE_EQ(double(b), 160.0);
  // Layout 2 lies at 15% and 85% of the width and at 35% and 85% of the height.
  GetPrnGraphArea(2, l, t, r, b);
  EXPECT_DOUBLE_EQ(double(l), 42.0);
  EXPECT_DOUBLE_EQ(double(t), 70.0);
  EXPECT_DOUBLE_EQ(double(r), 238.0);
  EXPECT_DOUBLE_EQ(double(b), 170.0);
  // Other layout numbers leave the arguments as they were: -1 - 2 - 3 - 4 = -10. A caller must
  // therefore not count on them being set.
  for (std::uint16_t layout : {0, 3, 99}) {
    l = -1, t = -2, r = -3, b = -4;
    GetPrnGraphArea(layout, l, t, r, b);
    EXPECT_EQ(l + t + r + b, -10.0L) << layout;
  }
}

// Runs page routines through RunPrintJob and examines the resulting PDF as metadata, words and
// pixels. Error messages go into a list instead of to the user, and SetUp restores the language
// and logos that single tests change.
class PrintedPage : public ::testing::Test {
 protected:
  // A function-local static, so the error sink can reach the list without capturing the fixture,
  // which is destroyed after each test while the sink stays set.
  static std::vector<std::string>& Errors() {
    static std::vector<std::string> errors;
    return errors;
  }
  void SetUp() override {
    statetest::EnsureMainWindowLogos();
    statetest::SetMainWindowLogosLoaded(true);
    LanguageNo = 1;
    Errors().clear();
    ui::test::SetErrorSink([](const std::string& m) { Errors().push_back(m); });
  }
  // Prints one job that is expected to succeed and returns the path of its PDF. It checks with
  // EXPECT because the ASSERT macros return without a value and cannot be used here. A test that
  // has provoked an error must clear Errors() first.
  std::string Print(const std::string& title, TPageOrientation o, const std::function<void()>& page) {
    ui::PrintDialog dialog(nullptr, "PrintDialog");
    EXPECT_TRUE(RunPrintJob(dialog, title, o, page));
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
    return ui::Printer::Instance().LastOutputFile();
  }
  // A 5 x 5 mm black square at the page origin: where the printable origin lies on paper.
  static void OriginMarker() {
    SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.0L);
    SetPrnBrush(ui::clBlack, ui::TBrushStyle::Solid);
    PrnRect(0, 0, 5, 5);
  }
  // Top-left pixel of the origin marker.
  static std::pair<int, int> FindOrigin(const TRaster& r) {
    // Rows form the outer loop, so the topmost black pixel wins, and the leftmost one within its
    // row.
    for (int y = 0; y < r.height; ++y)
      for (int x = 0; x < r.width; ++x)
        if (r.At(x, y) == ui::clBlack) return {x, y};
    return {-1, -1};
  }
  // Picks the value from a line such as "Pages:   1". The colon is part of the match, so one name
  // cannot match a longer one that begins with it. A missing line and a blank value both give an
  // empty string.
  static std::string Field(const std::string& info, const std::string& name) {
    std::istringstream in(info);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind(name + ":", 0) == 0) {
        const std::size_t v = line.find_first_not_of(' ', name.size() + 1);
        return v == std::string::npos ? "" : line.substr(v);
      }
    return "";
  }
  // Sizes are in points: A4 is 210 x 297 mm, or 595.28 x 841.89. The larger and smaller sides are
  // checked first, so that a wrong paper and a wrong orientation fail separately.
  static void ExpectPaper(const std::string& info, bool landscape) {
    // If the text cannot be parsed these stay 0 and the size checks fail.
    double w = 0, h = 0;
    std::sscanf(Field(info, "Page size").c_str(), "%lf x %lf", &w, &h);
    EXPECT_NEAR(std::max(w, h), 841.89, 1.0);  // A4
    EXPECT_NEAR(std::min(w, h), 595.28, 1.0);
    EXPECT_EQ(w > h, landscape) << info;
  }
};

// Compares channel by channel, the limit included, so a colour that is off by 24 in all three
// channels still matches. Filled areas are tested this way, while black lines are compared
// exactly.
bool Near(ui::TColor a, ui::TColor b, int tol = 24) {
  return std::abs(ui::RedOf(a) - ui::RedOf(b)) <= tol && std::abs(ui::GreenOf(a) - ui::GreenOf(b)) <= tol &&
         std::abs(ui::BlueOf(a) - ui::BlueOf(b)) <= tol;
}

TEST_F(PrintedPage, PortraitTextWhereTheMillimetresPutItAndAStripedTable) {
  const std::string pdf = Print("VORN2000-Table", TPageOrientation::Portrait, [] {
    // The page size is already set for the orientation when the page routine runs.
    EXPECT_EQ(PrintPageWidth, 200.0L);
    EXPECT_EQ(PrintPageHeight, 280.0L);
    OriginMarker();
    SetPrnFont("Arial", 12, ui::clBlack, 0);
    SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
    // The first two arguments choose which point of the text lies on the given position, across
    // and down: 0 is left or top, 1 the centre, 2 right or bottom.
    PrnText(0, 0, "TopLeft", 50, 100);
    PrnText(2, 2, "BottomRight", 150, 200);
    PrnText(1, 1, "Centred", 100, 60);
    // The label columns take 20 to 70 mm and the five data columns of 15 mm run from there to 145
    // mm. One title row and one heading row of 8 mm come before the data.
    PrnTable({.X0 = 20, .Y0 = 120, .W1 = 30, .W2 = 20, .Wd = 15, .Nd = 5, .Rt = 1, .Rh = 1, .Rd = 6,
              .RowH = 8, .LineColour = ui::clBlack, .BgColour = ui::clAqua, .NColours = 5,
              .FramePenWidth = 0.5L, .InnerPenWidth = 0.2L});
  });
  ASSERT_FALSE(pdf.empty());
  const std::string info = statetest::PdfInfo(pdf);
  EXPECT_EQ(Field(info, "Pages"), "1");
  EXPECT_EQ(Field(info, "Title"), "VORN2000-Table");
  ExpectPaper(info, false);

  const TRaster r = statetest::RenderPdfPage(pdf);
  ASSERT_FALSE(r.Empty());
  const auto [ox, oy] = FindOrigin(r);
  ASSERT_GE(ox, 0);
  // The raster has 10 pixels per millimetre. Positions in the PDF count from the paper's edge,
  // those of the drawing calls from the printable origin, so this offset links the two.
  const double mx = ox / 10.0, my = oy / 10.0;  // the printable origin on paper, mm
  // The marker's 5 mm are 50 pixels: 49 is just inside and 52 just outside, which confirms the
  // scale before other positions are measured.
  EXPECT_EQ(r.At(ox + 49, oy + 49), ui::clBlack);
  EXPECT_EQ(r.At(ox + 52, oy + 52), ui::clWhite);

  // Without these flags a word missing from the PDF would go unnoticed, because the loop checks
  // just the words it meets.
  bool seen[3] = {};
  for (const auto& w : statetest::PdfWords(pdf)) {
    if (w.text == "TopLeft") {
      seen[0] = true;
      EXPECT_NEAR(w.xMin, mx + 50, 0.5);
      EXPECT_NEAR(w.yMin, my + 100, 0.5);
    } else if (w.text == "BottomRight") {
      seen[1] = true;
      EXPECT_NEAR(w.xMax, mx + 150, 0.5);
      EXPECT_NEAR(w.yMax, my + 200, 0.5);
    } else if (w.text == "Centred") {
      seen[2] = true;
      EXPECT_NEAR((w.xMin + w.xMax) / 2, mx + 100, 0.5);
      EXPECT_NEAR((w.yMin + w.yMax) / 2, my + 60, 0.5);
    }
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);

  // The origin copied in: clang 14 cannot capture a structured binding.
  auto px = [&r, ox = ox, oy = oy](double xmm, double ymm) {
    // Takes millimetres from the printable origin, the units of the drawing calls, and rounds to
    // the nearest pixel.
    return r.At(ox + int(std::lround(xmm * 10)), oy + int(std::lround(ymm * 10)));
  };
  // Data rows start under the band at 120 + 2 x 8 = 136 mm.
  const ui::TColor stripes[] = {ui::clWhite, ui::clYellow, ui::clSilver, ui::clAqua, ui::clLime, ui::clWhite};
  // Samples the middle of each row in the first data column, which spans 70 to 85 mm; row 1 is
  // read at 140 mm. With five colours the sixth row starts again at white.
  for (int i = 1; i <= 6; ++i)
    EXPECT_TRUE(Near(px(77.5, 136 + 8 * (i - 1) + 4), stripes[i - 1])) << "row " << i;
  EXPECT_TRUE(Near(px(40, 124), ui::clAqua));          // band
  EXPECT_EQ(px(77.5, 120), ui::clBlack);               // top frame line
  EXPECT_EQ(px(20, 150), ui::clBlack);                 // left edge
  EXPECT_EQ(px(20 + 30 + 20 + 75, 150), ui::clBlack);  // right edge
  EXPECT_EQ(px(77.5, 184), ui::clBlack);               // bottom, 136 + 6 x 8
  // 128 mm is the lower edge of the title row, 120 + 8.
  EXPECT_EQ(px(77.5, 128), ui::clBlack);               // title line over the data columns
  EXPECT_TRUE(Near(px(30, 128), ui::clAqua));          // ... but not over the label columns
  EXPECT_EQ(px(85, 150), ui::clBlack);                 // data column separator
  EXPECT_TRUE(Near(px(85, 124), ui::clAqua));          // which starts at the title line
  // 144 mm is the border between data rows 1 and 2; yellow there means that row 2 begins at once.
  EXPECT_TRUE(Near(px(77.5, 144), ui::clYellow));      // no line between data rows
}

// The landscape graph page: 18 tiles (nine rows of two) at the brick positions, the large
// logo at (255, 90)-(270, 190).
TEST_F(PrintedPage, LandscapeGraphPageBackground) {
  const std::string pdf = Print("VORN2000-GRAPH", TPageOrientation::Landscape, [] {
    OriginMarker();
    PrintGraphPageBackground();
    // The graph is drawn after the background and takes over this pen and brush, so the state left
    // behind is checked as well as the picture.
    EXPECT_EQ(PrnCanvas().PenWidth(), MmToDots(0.4L));
    EXPECT_EQ(PrnCanvas().BrushStyle(), ui::TBrushStyle::Clear);
  });
  ASSERT_FALSE(pdf.empty());
  const std::string info = statetest::PdfInfo(pdf);
  EXPECT_EQ(Field(info, "Pages"), "1");
  EXPECT_EQ(Field(info, "Title"), "VORN2000-GRAPH");
  ExpectPaper(info, true);

  const TRaster r = statetest::RenderPdfPage(pdf);
  ASSERT_FALSE(r.Empty());
  const auto [ox, oy] = FindOrigin(r);
  ASSERT_GE(ox, 0);
  // Count tiles as connected areas of the tile colour.
  std::vector<char> seen(static_cast<std::size_t>(r.width) * r.height, 0);
  // Holds the top-left corner of each area's bounding box, in pixels from the printable origin.
  std::vector<std::pair<int, int>> corners;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      // Each unvisited tile-coloured pixel starts a flood fill that marks its whole area, so one
      // area gives one corner.
      if (seen[y * r.width + x] || !Near(r.At(x, y), statetest::TileColour)) continue;
      int minX = x, minY = y;
      std::vector<std::pair<int, int>> stack{{x, y}};
      seen[y * r.width + x] = 1;
      while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        minX = std::min(minX, cx);
        minY = std::min(minY, cy);
        // Pixels join along their sides, not diagonally, so two areas that touch at a corner count
        // as two.
        const int nb[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (auto& d : nb) {
          const int nx = cx + d[0], ny = cy + d[1];
          if (nx < 0 || ny < 0 || nx >= r.width || ny >= r.height) continue;
          char& s = seen[ny * r.width + nx];
          if (!s && Near(r.At(nx, ny), statetest::TileColour)) {
            // Marked when pushed, not when popped, so a pixel with several tile-coloured
            // neighbours enters the stack once.
            s = 1;
            stack.push_back({nx, ny});
          }
        }
      }
      corners.push_back({minX - ox, minY - oy});
    }
  // The logo, drawn last, cuts two odd-row tiles; their right-hand remnants start at 270 mm.
  std::size_t remnants = 0;
  // 270 mm is 2700 pixels, and a drift of 2 pixels is allowed. The parts left of the logo keep
  // their corner at 218.4 mm and still count as tiles.
  for (auto [cx, cy] : corners) remnants += std::abs(cx - 2700) <= 2;
  EXPECT_EQ(remnants, 2u);
  ASSERT_EQ(corners.size() - remnants, 18u);
  for (int row = 0; row < 9; ++row) {
    // Rows are 22.4 mm apart, from 8.4 mm down to 187.6 mm for row 8.
    const double y = 8.4 + 22.4 * row;
    // Tiles in a row are 140 mm apart, and odd rows are shifted by half of that, 70 mm.
    const double xs[2] = {row % 2 ? 78.4 : 8.4, row % 2 ? 218.4 : 148.4};
    for (double x : xs) {
      bool found = false;
      // Each expected place must have a corner within 2 pixels, in any order; with the count of 18
      // above, this leaves no room for a stray tile.
      for (auto [cx, cy] : corners) found |= std::abs(cx - x * 10) <= 2 && std::abs(cy - y * 10) <= 2;
      EXPECT_TRUE(found) << "tile at " << x << ", " << y;
    }
  }
  // The large logo.
  EXPECT_TRUE(Near(r.At(ox + 2625, oy + 1400), statetest::LogoColour));
  // This point and the next lie 0.3 mm inside opposite corners of the logo, so together they prove
  // its full extent.
  EXPECT_TRUE(Near(r.At(ox + 2553, oy + 903), statetest::LogoColour));
  EXPECT_TRUE(Near(r.At(ox + 2697, oy + 1897), statetest::LogoColour));
  // These three points lie 0.5 mm outside the left, right and bottom edges, so a logo drawn too
  // large fails.
  EXPECT_FALSE(Near(r.At(ox + 2545, oy + 1400), statetest::LogoColour));
  EXPECT_FALSE(Near(r.At(ox + 2705, oy + 1400), statetest::LogoColour));
  EXPECT_FALSE(Near(r.At(ox + 2625, oy + 1905), statetest::LogoColour));
}

TEST_F(PrintedPage, SecondBrandEditionPrintsItsOwnLogos) {
  LanguageNo = 6;
  const std::string pdf = Print("VORN2000-GRAPH", TPageOrientation::Landscape, [] { PrintGraphPageBackground(); });
  // Put back at once, since the global outlives the test and the fixture has no TearDown.
  LanguageNo = 1;
  const TRaster r = statetest::RenderPdfPage(pdf);
  ASSERT_FALSE(r.Empty());
  int tile = 0, tile2 = 0;
  for (int y = 0; y < r.height; y += 4)
    for (int x = 0; x < r.width; x += 4) {
      // The tolerance is 8 instead of 24, to keep the two tile colours apart.
      tile += Near(r.At(x, y), statetest::TileColour, 8);
      tile2 += Near(r.At(x, y), statetest::Tile2Colour, 8);
    }
  EXPECT_EQ(tile, 0);
  // With every fourth pixel read in both directions, a sample stands for 0.16 mm², so 1000 of them
  // are about 160 mm² of tile.
  EXPECT_GT(tile2, 1000);
}

TEST_F(PrintedPage, PageWithoutLogosDrawsNoTiles) {
  // The next test's SetUp loads the logos again.
  statetest::SetMainWindowLogosLoaded(false);
  const std::string pdf = Print("VORN2000-GRAPH", TPageOrientation::Landscape, [] { PrintGraphPageBackground(); });
  const TRaster r = statetest::RenderPdfPage(pdf);
  ASSERT_FALSE(r.Empty());
  // Counts anything that is not white, so the large logo must be absent too. No origin marker is
  // printed here, because it would count as ink.
  int ink = 0;
  for (int y = 0; y < r.height; y += 3)
    for (int x = 0; x < r.width; x += 3) ink += r.At(x, y) != ui::clWhite;
  EXPECT_EQ(ink, 0);
}

TEST_F(PrintedPage, OrientationResetsThePageDefaults) {
  Print("VORN2000-Duct", TPageOrientation::Portrait, [] {
    // Sets pen, brush and font to values unlike the defaults, so that each check after
    // SetPageLandscape proves a reset and not an untouched setting.
    SetPrnPen(ui::clRed, ui::TPenStyle::Dot, 2.0L);
    SetPrnBrush(ui::clBlue, ui::TBrushStyle::Clear);
    SetPrnFont("Courier New", 20, ui::clRed, ui::fsBold);
    // Changes the orientation inside a running portrait job; the page size must switch from 200 x
    // 280 to 280 x 200 mm at once.
    SetPageLandscape();
    ui::Canvas& c = PrnCanvas();
    EXPECT_EQ(PrintPageWidth, 280.0L);
    EXPECT_EQ(PrintPageHeight, 200.0L);
    EXPECT_EQ(c.PenWidth(), MmToDots(0.5L));
    EXPECT_EQ(c.PenColor(), ui::clBlack);
    EXPECT_EQ(c.PenStyle(), ui::TPenStyle::Solid);
    EXPECT_EQ(c.BrushColor(), ui::clWhite);
    EXPECT_EQ(c.BrushStyle(), ui::TBrushStyle::Solid);
    EXPECT_EQ(c.FontName(), "AngsanaUPC");
    EXPECT_EQ(c.FontSize(), 12);
    EXPECT_EQ(c.FontStyle(), 0u);
  });
}

// A page routine that fails half-way aborts its job and shows the error; the next job prints.
TEST_F(PrintedPage, FailedPageIsAbortedAndTheNextJobPrints) {
  ui::PrintDialog dialog(nullptr, "PrintDialog");
  // RunPrintJob must catch the exception itself and answer with false; one that escaped would end
  // the test here.
  EXPECT_FALSE(RunPrintJob(dialog, "VORN2000-Product", TPageOrientation::Portrait, [] {
    PrnText(0, 0, "half", 10, 10);
    throw std::runtime_error("picture missing");
  }));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("picture missing"), std::string::npos);
  // The printer is shared by all jobs, so an aborted one must not leave it in the printing state.
  EXPECT_FALSE(ui::Printer::Instance().Printing());
  // Print() expects an empty list, so the message already checked is removed.
  Errors().clear();
  const std::string pdf = Print("VORN2000-Storage", TPageOrientation::Portrait, [] { PrnText(0, 0, "whole", 10, 10); });
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(Field(statetest::PdfInfo(pdf), "Pages"), "1");
  bool found = false;
  for (const auto& w : statetest::PdfWords(pdf)) found |= w.text == "whole";
  EXPECT_TRUE(found);
}

// An environment variable set (or, with nullptr, removed) while the object lives.
class ScopedEnv {
 public:
  // Keeps the name as a bare pointer, so the text must outlive the object; the callers pass string
  // literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer from getenv. An empty
    // optional means the variable was not set, which differs from being set to an empty string.
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the old value a second time, possibly while the other object is still in
  // use.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// Accepts the next print dialog as a user would, once it shows; *offered takes the file the
// dialog offers. A dialog that never comes fails the test instead of waiting for ever.
void AcceptNextPrintDialog(std::string* offered) {
  // On the heap, because this function returns before the dialog shows. The timer then fires from
  // the modal dialog's own event loop and deletes itself when done.
  auto* timer = new QTimer;
  // Shared, because the lambda's call operator is const and cannot change a counter captured by
  // value.
  auto ticks = std::make_shared<int>(0);
  // The pointer is written after this function has returned, so the caller's string must live
  // until the print job is over.
  QObject::connect(timer, &QTimer::timeout, [timer, ticks, offered] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
      // 1000 ticks of 10 ms give the dialog about ten seconds to appear.
      if (++*ticks < 1000) return;
      ADD_FAILURE() << "no print dialog showed";
      // Closes whatever dialog is open instead, so that its modal loop ends and the failed test
      // can go on.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    } else {
      *offered = dialog->printer()->outputFileName().toStdString();
      dialog->accept();
    }
    timer->stop();
    // The timer is still emitting its signal here, so it is deleted later by the event loop and
    // not on the spot.
    timer->deleteLater();
  });
  timer->start(10);
}

// The print path as a user takes it: the print dialog shown and accepted, the page printed.
// On a machine without printers the dialog offers a PDF file named after the job it prints,
// never the one before.
TEST_F(PrintedPage, ThroughTheAcceptedDialogToTheOfferedPdf) {
  const std::string home = statetest::FreshDir("print-dialog-home");
  // Three settings shape the run: no PDF folder is preset, so the dialog is used; HOME leads to
  // the test's folder; and the print server is a socket in that empty folder, so no printer is
  // found.
  const ScopedEnv noFolder("VORN_PRINT_TO_PDF", nullptr), homeDir("HOME", home.c_str()),
      noPrintServer("CUPS_SERVER", (home + "no-print-server.sock").c_str());
  // The offer of a PDF file depends on there being no printer, so the test stops here if one is
  // found.
  ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty());
  // One dialog serves both jobs, so a file name kept from the first would show up in the second.
  ui::PrintDialog dialog(nullptr, "PrintDialog");
  const struct {
    const char* title;
    const char* word;
  } jobs[] = {{"VORN2000-GRAPH", "graph"}, {"VORN2000-Duct", "duct"}};
  for (const auto& job : jobs) {
    SCOPED_TRACE(job.title);
    std::string offered;
    // Must be armed before RunPrintJob, which does not return while the dialog is open.
    AcceptNextPrintDialog(&offered);
    const std::string word = job.word;
    EXPECT_TRUE(RunPrintJob(dialog, job.title, TPageOrientation::Portrait, [word] { PrnText(0, 0, word, 10, 10); }));
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors().front());
    // For the first job this is VORN2000-GRAPH-1.pdf in the test's home folder.
    const std::string expected = home + job.title + "-1.pdf";
    EXPECT_EQ(offered, expected);
    const std::string pdf = ui::Printer::Instance().LastOutputFile();
    EXPECT_EQ(pdf, expected);
    const std::string info = statetest::PdfInfo(pdf);
    EXPECT_EQ(Field(info, "Title"), job.title);
    EXPECT_EQ(Field(info, "Pages"), "1");
    bool found = false;
    for (const auto& w : statetest::PdfWords(pdf)) found |= w.text == job.word;
    EXPECT_TRUE(found) << "the page's text is in " << pdf;
  }
}

// A PDF that cannot be written whole (a full disc; here the file may grow to 4 KB only) is a
// print error, never a printed page, and leaves no half file; the next job prints.
TEST_F(PrintedPage, PdfNotWrittenWholeIsAPrintError) {
  const std::string folder = statetest::FreshDir("print-full-disc");
  // Sends the PDFs straight to this folder, so both jobs below run without anyone to accept a
  // dialog.
  const ScopedEnv toFolder("VORN_PRINT_TO_PDF", folder.c_str());
  ui::PrintDialog dialog(nullptr, "PrintDialog");
  // With the signal ignored, writing past the limit fails with an error code and does not end the
  // process.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool printed = RunPrintJob(dialog, "VORN2000-Storage", TPageOrientation::Portrait, [] {
    // Twenty lines, from 20 to 210 mm down the page, give the PDF enough content to pass 4096
    // bytes.
    for (int i = 0; i < 20; ++i) PrnText(0, 0, "A line of the sheet " + std::to_string(i), 20, 20 + 10 * i);
  });
  // Lifted before the checks, because the limit would also apply to the second job and to test
  // output sent to a file.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
  EXPECT_FALSE(printed);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("VORN2000-Storage"), std::string::npos) << Errors()[0];
  // Empty, so that a caller cannot take the path of an earlier PDF for the result of this job.
  EXPECT_EQ(ui::Printer::Instance().LastOutputFile(), "");
  EXPECT_FALSE(ui::Printer::Instance().Printing());
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "no half-written file is left";
  Errors().clear();
  const std::string pdf = Print("VORN2000-Storage", TPageOrientation::Portrait, [] { PrnText(0, 0, "whole", 10, 10); });
  EXPECT_EQ(Field(statetest::PdfInfo(pdf), "Pages"), "1");
}

// A paper whose margins leave no printable area (a custom size the dialog allows) takes no
// page: the job is refused with the print error instead of printing nothing as a success.
TEST_F(PrintedPage, PaperWithoutPrintableAreaIsRefused) {
  // The layout is changed on the Qt printer that all jobs share, which is why it has to be put
  // back.
  QPrinter* q = ui::test::QtPrinterOf(ui::Printer::Instance());
  // The paper goes back however the test ends.
  const std::unique_ptr<QPageLayout, std::function<void(QPageLayout*)>> saved(
      new QPageLayout(q->pageLayout()), [q](QPageLayout* l) {
        // Runs when the pointer goes out of scope, so an ASSERT that leaves the test early
        // restores the layout too.
        q->setPageLayout(*l);
        delete l;
      });
  // A sheet of 10 mm with margins of 5 mm on each side leaves 10 - 5 - 5 = 0 mm to print on.
  ASSERT_TRUE(q->setPageLayout(QPageLayout(QPageSize(QSizeF(10, 10), QPageSize::Millimeter), QPageLayout::Portrait,
                                           QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter, QMarginsF())));
  ui::PrintDialog dialog(nullptr, "PrintDialog");
  const bool printed = RunPrintJob(dialog, "VORN2000-Duct", TPageOrientation::Portrait, [] { PrnText(0, 0, "x", 10, 10); });
  // Restored here as well, since the deleter runs at the end of the test and the second job below
  // already needs the normal paper.
  q->setPageLayout(*saved);
  EXPECT_FALSE(printed);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("VORN2000-Duct"), std::string::npos) << Errors()[0];
  Errors().clear();
  // The same title and page now give a file, so the refusal came from the paper and left the
  // printer usable.
  EXPECT_FALSE(Print("VORN2000-Duct", TPageOrientation::Portrait, [] { PrnText(0, 0, "x", 10, 10); }).empty());
}

}  // namespace
