// The canvas rules, checked by the pixels they draw on a 96-dpi image.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <random>
#include <sstream>

#include "platform/canvas.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/gfx_canvas.h"
#include "tests/platform/graphics_support.h"

using namespace ui;
using gfxtest::Pixel;

namespace {

struct Surface {
  explicit Surface(int w = 120, int h = 80) : image(gfxtest::WhiteImage(w, h)), canvas(MakeCanvas(&image, 96)) {}
  const QImage& Done() {
    EndCanvasPainting(*canvas);
    return image;
  }
  QImage image;
  std::unique_ptr<Canvas> canvas;
};

// Rows [y0, y1] of column x (or columns of row y) as a string of '#' (colour) and '.' (other).
std::string Row(const QImage& img, int y, int x0, int x1, TColor c) {
  std::string s;
  for (int x = x0; x <= x1; ++x) s += Pixel(img, x, y) == c ? '#' : '.';
  return s;
}
std::string Column(const QImage& img, int x, int y0, int y1, TColor c) {
  std::string s;
  for (int y = y0; y <= y1; ++y) s += Pixel(img, x, y) == c ? '#' : '.';
  return s;
}

}  // namespace

TEST(Canvas, LineLeavesOutItsEndPointAndMovesThePen) {
  for (int width : {0, 1}) {
    Surface s;
    Canvas& c = *s.canvas;
    c.SetPenColor(clBlack);
    c.SetPenWidth(width);
    c.MoveTo(10, 5);
    c.LineTo(15, 5);   // horizontal: 10..14
    c.LineTo(15, 9);   // vertical from the pen position: 5..8
    const QImage& img = s.Done();
    SCOPED_TRACE("pen width " + std::to_string(width));
    EXPECT_EQ(Row(img, 5, 9, 16, clBlack), ".######.");  // (15, 5) is the start of the second line
    EXPECT_EQ(Column(img, 15, 4, 10, clBlack), ".####..");
    EXPECT_EQ(Row(img, 6, 9, 16, clBlack), "......#.");
  }
}

TEST(Canvas, RectangleCoversUpToButNotIncludingItsRightAndBottomEdge) {
  Surface s;
  Canvas& c = *s.canvas;
  c.SetPenColor(clBlue);
  c.SetBrushColor(clRed);
  c.Rectangle(10, 10, 20, 15);
  c.SetBrushColor(clLime);
  c.FillRect(30, 10, 33, 12);  // brush only
  c.SetPenStyle(TPenStyle::Clear);
  c.SetBrushColor(clYellow);
  c.Rectangle(40, 10, 44, 13);
  const QImage& img = s.Done();
  EXPECT_EQ(Row(img, 10, 9, 20, clBlue), ".##########.");
  EXPECT_EQ(Row(img, 14, 9, 20, clBlue), ".##########.");
  EXPECT_EQ(Row(img, 12, 9, 20, clBlue), ".#........#.");
  EXPECT_EQ(Row(img, 12, 9, 20, clRed), "..########..");
  EXPECT_EQ(Column(img, 15, 9, 15, clBlue), ".#...#.");
  EXPECT_EQ(Row(img, 11, 29, 33, clLime), ".###.");
  EXPECT_EQ(Column(img, 31, 9, 12, clLime), ".##.");
  EXPECT_EQ(Row(img, 12, 39, 44, clYellow), ".####.");
  EXPECT_EQ(Column(img, 41, 9, 13, clYellow), ".###.");
}

TEST(Canvas, DottedPenIsThreeOnThreeOff) {
  for (int width : {0, 1}) {
    Surface s;
    Canvas& c = *s.canvas;
    c.SetPenStyle(TPenStyle::Dot);
    c.SetPenWidth(width);
    c.SetPenColor(clBlack);
    c.MoveTo(0, 3);
    c.LineTo(24, 3);
    c.MoveTo(3, 10);
    c.LineTo(3, 28);
    const QImage& img = s.Done();
    SCOPED_TRACE("pen width " + std::to_string(width));
    EXPECT_EQ(Row(img, 3, 0, 24, clBlack), "###...###...###...###....");
    EXPECT_EQ(Column(img, 3, 10, 27, clBlack), "###...###...###...");
  }
  // A wide pen is never dotted.
  Surface s;
  s.canvas->SetPenStyle(TPenStyle::Dot);
  s.canvas->SetPenWidth(3);
  s.canvas->MoveTo(5, 20);
  s.canvas->LineTo(40, 20);
  EXPECT_EQ(Row(s.Done(), 20, 8, 36, clBlack), std::string(29, '#'));
}

TEST(Canvas, RoundRectWithFullCornersIsACircle) {
  Surface s;
  Canvas& c = *s.canvas;
  c.SetPenColor(clBlack);
  c.SetBrushColor(clRed);
  c.RoundRect(10, 10, 20, 20, 10, 10);  // a marker of radius 5 on (15, 15)
  const QImage& img = s.Done();
  EXPECT_EQ(Pixel(img, 15, 15), clRed);
  EXPECT_EQ(Pixel(img, 10, 10), clWhite);
  EXPECT_EQ(Pixel(img, 19, 19), clWhite);
  EXPECT_EQ(Pixel(img, 20, 15), clWhite);
  // Symmetric about its centre.
  for (int y = 10; y < 20; ++y) {
    const std::string row = Row(img, y, 10, 19, clWhite);
    EXPECT_EQ(row, std::string(row.rbegin(), row.rend())) << "row " << y;
    EXPECT_EQ(row, Row(img, 29 - y, 10, 19, clWhite)) << "row " << y;
  }
}

TEST(Canvas, TextIsPlacedByItsTopLeftCornerAndFillsItsCellWithASolidBrush) {
  Surface s;
  Canvas& c = *s.canvas;
  c.SetFontName("Arial");
  c.SetFontSize(10);
  c.SetFontColor(clBlack);
  c.SetBrushColor(clYellow);
  const int w = c.TextWidth("H"), h = c.TextHeight("H");
  c.TextOut(20, 30, "H");
  EXPECT_EQ(c.PenColor(), clBlack);
  const QImage& img = s.Done();
  const int ascent = QFontMetrics(MakeQFont("Arial", 13, 0)).ascent();
  EXPECT_EQ(h, 15);
  EXPECT_EQ(ascent, 12);
  // The cell: exactly (20, 30) .. (20 + w - 1, 30 + h - 1), yellow where there is no ink.
  EXPECT_EQ(Pixel(img, 20, 30), clYellow);
  EXPECT_EQ(Pixel(img, 20 + w - 1, 30 + h - 1), clYellow);
  EXPECT_EQ(Pixel(img, 19, 30), clWhite);
  EXPECT_EQ(Pixel(img, 20, 29), clWhite);
  EXPECT_EQ(Pixel(img, 20 + w, 30 + h - 1), clWhite);
  EXPECT_EQ(Pixel(img, 20, 30 + h), clWhite);
  // The letter stands on the baseline: its lowest ink row is the last row above it.
  int lowest = -1, highest = -1;
  for (int y = 30; y < 30 + h; ++y)
    for (int x = 20; x < 20 + w; ++x) {
      const QColor q = img.pixelColor(x, y);
      if (q.red() < 100 && q.green() < 100) {
        if (highest < 0) highest = y;
        lowest = y;
      }
    }
  EXPECT_EQ(lowest, 30 + ascent - 1);
  EXPECT_EQ(highest, 30 + 2);  // hinted cap height of 13 px Liberation Sans: 10 px
}

TEST(Canvas, ColourOnAClearBrushMakesItSolid) {
  Surface s;
  Canvas& c = *s.canvas;
  c.SetBrushStyle(TBrushStyle::Clear);
  c.TextOut(5, 5, "x");  // clear: no cell
  c.SetBrushColor(clAqua);
  EXPECT_EQ(c.BrushStyle(), TBrushStyle::Solid);
  c.TextOut(5, 40, "x");
  const QImage& img = s.Done();
  EXPECT_EQ(Pixel(img, 5, 5), clWhite);
  EXPECT_EQ(Pixel(img, 5, 40), clAqua);
}

TEST(Canvas, PointSizesBecomeWholePixelsAtTheDevicesDpi) {
  struct Case {
    int points, dpi, pixels;
  } cases[] = {{8, 96, 11}, {10, 96, 13}, {12, 96, 16}, {9, 96, 12}, {10, 600, 83}, {12, 600, 100}, {20, 600, 167}};
  for (const Case& k : cases) {
    QImage img = gfxtest::WhiteImage(4, 4);
    auto c = MakeCanvas(&img, k.dpi);
    c->SetFontSize(k.points);
    EXPECT_EQ(c->FontHeight(), k.pixels) << k.points << " pt at " << k.dpi << " dpi";
    EXPECT_EQ(c->FontSize(), k.points);
    EXPECT_EQ(c->Dpi(), k.dpi);
  }
  EXPECT_EQ(MulDiv(3, 1, 2), 2);   // halves away from zero
  EXPECT_EQ(MulDiv(-3, 1, 2), -2);
  EXPECT_EQ(MulDiv(5, 1, 4), 1);
}

TEST(Canvas, WindowsFacesMapToTheirSubstitutes) {
  struct Case {
    const char* face;
    const char* family;
  } cases[] = {{"Arial", "Liberation Sans"},        {"MS Sans Serif", "Liberation Sans Narrow"},
               {"Tahoma", "Loma"},                  {"Times New Roman", "Liberation Serif"},
               {"Courier New", "Liberation Mono"},  {"Courier", "Liberation Mono"},
               {"Terminal", "Liberation Mono"},     {"AngsanaUPC", "Kinnari"},
               {"SimSun", "WenQuanYi Zen Hei"},     {"MS Gothic", "IPAGothic"},
               {"MS UI Gothic", "IPAPGothic"},      {"MS Mincho", "IPAGothic"},
               {"No Such Face 2001", "Liberation Sans"}};
  for (const Case& k : cases) EXPECT_EQ(QFontInfo(MakeQFont(k.face, 13, 0)).family().toStdString(), k.family) << k.face;
  // Every face draws at the size asked for: none needs a scale.
  EXPECT_EQ(MakeQFont("AngsanaUPC", 16, 0).pixelSize(), 16);
  EXPECT_EQ(MakeQFont("Tahoma", 16, 0).pixelSize(), 16);
  EXPECT_EQ(MakeQFont("Arial", 16, fsBold).pixelSize(), 16);
  EXPECT_TRUE(QFontInfo(MakeQFont("Arial", 16, fsBold)).bold());
}

TEST(Canvas, TextMetricsAreWholePixelsAndAdditive) {
  QImage img = gfxtest::WhiteImage(4, 4);
  auto c = MakeCanvas(&img, 96);
  struct Case {
    const char* face;
    int height, ascent;
  } cases[] = {{"Arial", 15, 12}, {"Courier New", 15, 11}, {"AngsanaUPC", 23, 17}, {"Tahoma", 21, 15}, {"SimSun", 17, -1}};
  for (const Case& k : cases) {
    c->SetFontName(k.face);
    c->SetFontSize(10);
    EXPECT_EQ(c->TextHeight("Hg"), k.height) << k.face;
    if (k.ascent >= 0) {
      EXPECT_EQ(QFontMetrics(MakeQFont(k.face, 13, 0)).ascent(), k.ascent) << k.face;
    }
  }
  c->SetFontName("Arial");
  c->SetFontSize(10);
  const std::string text = "Heat loss 12.5 W/m";
  int sum = 0;
  for (char ch : text) sum += c->TextWidth(std::string(1, ch));
  EXPECT_EQ(c->TextWidth(text), sum);
  EXPECT_EQ(c->TextWidth("AV"), c->TextWidth("A") + c->TextWidth("V"));  // no kerning
  c->SetFontName("");  // an empty name leaves the face
  EXPECT_EQ(c->FontName(), "Arial");
  // Chinese and Thai characters draw with real glyphs through the fallback faces.
  c->SetFontName("Arial");
  EXPECT_EQ(c->TextWidth("保温"), 2 * c->TextWidth("保"));
  EXPECT_GT(c->TextWidth("保"), c->TextWidth("i"));
}

TEST(Canvas, SetFontHeightSetsPixels) {
  QImage img = gfxtest::WhiteImage(4, 4);
  auto c = MakeCanvas(&img, 96);
  c->SetFontHeight(-16);
  EXPECT_EQ(c->FontHeight(), 16);
  EXPECT_EQ(c->FontSize(), 12);
}

TEST(Canvas, KeepsItsStateWhenThePainterClosesAndReopens) {
  QImage a = gfxtest::WhiteImage(30, 30);
  auto c = MakeCanvas(&a, 96);
  c->SetPenColor(clRed);
  c->MoveTo(2, 2);
  c->LineTo(10, 2);
  EndCanvasPainting(*c);
  EXPECT_EQ(Pixel(a, 5, 2), clRed);
  QImage b = gfxtest::WhiteImage(40, 20);
  RebindCanvas(*c, &b);
  EXPECT_EQ(c->Width(), 40);
  c->LineTo(10, 12);  // from the kept pen position, in the kept colour
  EndCanvasPainting(*c);
  EXPECT_EQ(Pixel(b, 10, 5), clRed);
  EXPECT_EQ(Pixel(b, 10, 12), clWhite);
}

namespace {

// The lines as Qt's stroker draws them with the canvas's pen: the pixels the canvas's own
// span drawing of horizontal and vertical thin lines, and its copies of wide lines, must
// reproduce.
void StrokedLine(QImage& Img, QPoint A, QPoint B, TColor Colour, int Width, bool Dotted) {
  QPainter p(&Img);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(ToQColor(Colour));
  pen.setWidth(Width);
  pen.setCapStyle(Width <= 1 ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Width <= 1 ? Qt::MiterJoin : Qt::RoundJoin);
  if (Dotted) pen.setDashPattern({3, 3});
  p.setPen(pen);
  p.drawLine(A, B);
}

}  // namespace

// Thousands of random lines on a screen-sized image: horizontal and vertical ones of every
// length from none to the whole image, either way round, on and beyond its edges, with a few
// slanted ones between, each drawn by the canvas and by the stroker.
TEST(Canvas, ThinLinesAreThePixelsTheStrokerGives) {
  const int W = 1920, H = 1080;
  std::mt19937 random(2001);
  const auto coordinate = [&](int n) {
    switch (random() % 6) {
      case 0: return 0;
      case 1: return n - 1;
      case 2: return int(random() % 9) - 4 + (random() % 2 ? 0 : n - 1);  // about the edges
      default: return int(random() % unsigned(n));
    }
  };
  for (int round = 0; round < 40; ++round) {
    QImage drawn = gfxtest::WhiteImage(W, H), stroked = gfxtest::WhiteImage(W, H);
    auto c = MakeCanvas(&drawn, 96);
    std::ostringstream lines;
    for (int i = 0; i < 60; ++i) {
      const int width = int(random() % 2);
      const bool dotted = random() % 2;
      const TColor colour = RGBColor(int(random() % 256), int(random() % 256), int(random() % 256));
      QPoint a(coordinate(W), coordinate(H)), b = a;
      switch (random() % 5) {
        case 0: b.setX(coordinate(W)); break;
        case 1: b.setY(coordinate(H)); break;
        case 2: b.setX(a.x() + int(random() % 13) - 6); break;  // short, and of no length
        case 3: b.setY(a.y() + int(random() % 13) - 6); break;
        default: b = QPoint(coordinate(W), coordinate(H)); break;
      }
      c->SetPenStyle(dotted ? TPenStyle::Dot : TPenStyle::Solid);
      c->SetPenWidth(width);
      c->SetPenColor(colour);
      c->MoveTo(a.x(), a.y());
      c->LineTo(b.x(), b.y());
      StrokedLine(stroked, a, b, colour, width, dotted);
      lines << "(" << a.x() << ", " << a.y() << ")-(" << b.x() << ", " << b.y() << ") width " << width
            << (dotted ? " dotted; " : " solid; ");
    }
    EndCanvasPainting(*c);
    ASSERT_TRUE(drawn == stroked) << "round " << round << ": " << lines.str();
  }
}

// Wide lines of every slope, from none to a few hundred pixels long, drawn over and over at
// random places on a screen-sized image (the canvas copies the pixels of a line it drew before),
// and close to and across its edges (where Qt clips them), each drawn by the canvas and by the
// stroker.
TEST(Canvas, WideLinesAreThePixelsTheStrokerGives) {
  const int W = 1920, H = 1080;
  std::mt19937 random(26);
  // A few runs and rises, so that most lines are drawn again elsewhere.
  const auto delta = [&](int most) {
    switch (random() % 4) {
      case 0: return int(random() % 7) - 3;
      case 1: return int(random() % 17) * (most / 16) - most / 2;
      default: return int(random() % unsigned(most + 1)) - most / 2;
    }
  };
  for (int round = 0; round < 40; ++round) {
    QImage drawn = gfxtest::WhiteImage(W, H), stroked = gfxtest::WhiteImage(W, H);
    auto c = MakeCanvas(&drawn, 96);
    std::ostringstream lines;
    for (int i = 0; i < 80; ++i) {
      const int width = 2 + int(random() % 4) / 3 + (random() % 8 == 0 ? 1 + int(random() % 6) : 0);
      const TColor colour = RGBColor(int(random() % 256), int(random() % 256), int(random() % 256));
      const int most = random() % 3 ? 120 : 800;
      QPoint a(int(random() % W), int(random() % H));
      if (random() % 6 == 0) a = QPoint(random() % 2 ? int(random() % 8) : W - 1 - int(random() % 8), a.y());
      if (random() % 6 == 0) a = QPoint(a.x(), random() % 2 ? int(random() % 8) : H - 1 - int(random() % 8));
      const QPoint b = a + QPoint(delta(most), delta(most));
      c->SetPenStyle(TPenStyle::Solid);
      c->SetPenWidth(width);
      c->SetPenColor(colour);
      c->MoveTo(a.x(), a.y());
      c->LineTo(b.x(), b.y());
      StrokedLine(stroked, a, b, colour, width, false);
      lines << "(" << a.x() << ", " << a.y() << ")-(" << b.x() << ", " << b.y() << ") width " << width << "; ";
    }
    EndCanvasPainting(*c);
    ASSERT_TRUE(drawn == stroked) << "round " << round << ": " << lines.str();
  }
}

// Texts written again and again (the canvas copies the pixels of a text it wrote before on the
// same ground) at random places over grounds of one colour, of stripes and of other texts, in
// the editions' faces, with and without a solid brush, and close to and across the image's
// edges, each written by the canvas and by Qt itself.
TEST(Canvas, TextsAreThePixelsQtWrites) {
  const int W = 400, H = 300;
  std::mt19937 random(13);
  const char* texts[] = {"Wg|j(", "0.035", "保温厚度", "ความหนาฉนวน ปั้ม", "Ýq ffi"};
  const char* faces[] = {"Arial", "MS Sans Serif", "AngsanaUPC", "SimSun"};
  for (int round = 0; round < 30; ++round) {
    QImage drawn = gfxtest::WhiteImage(W, H);
    {
      QPainter stripes(&drawn);
      for (int y = 0; y < H; y += 7 + round % 5) stripes.fillRect(0, y, W, 1 + round % 3, QColor(0, 128, 255));
      if (round % 2) stripes.fillRect(0, 0, W, H, QColor(255, 255, 192));
    }
    QImage written = drawn;
    auto c = MakeCanvas(&drawn, 96);
    std::ostringstream what;
    for (int i = 0; i < 120; ++i) {
      const char* text = texts[random() % 5];
      const std::string face = faces[random() % 4];
      const int size = 8 + int(random() % 3) * 2;
      const unsigned style = random() % 3 ? 0u : unsigned(fsBold);
      const TColor colour = random() % 2 ? clBlack : RGBColor(int(random() % 256), 0, 128);
      const bool solid = random() % 4 == 0;
      // A handful of places, so that most texts fall again on a ground they were written on.
      const int x = random() % 8 == 0 ? int(random() % 40) - 20 + (random() % 2 ? W - 20 : 0) : int(random() % 6) * 61;
      const int y = random() % 8 == 0 ? int(random() % 30) - 15 + (random() % 2 ? H - 15 : 0) : int(random() % 9) * 31;
      c->SetFontName(face);
      c->SetFontSize(size);
      c->SetFontStyle(style);
      c->SetFontColor(colour);
      c->SetBrushColor(clAqua);
      c->SetBrushStyle(solid ? TBrushStyle::Solid : TBrushStyle::Clear);
      c->TextOut(x, y, text);
      QPainter p(&written);
      const QFont font = MakeQFont(face, MulDiv(size, 96, 72), style);
      const QFontMetrics fm(font);
      if (solid) p.fillRect(QRect(x, y, TextAdvance(face, MulDiv(size, 96, 72), style, text), fm.height()), ToQColor(clAqua));
      p.setRenderHint(QPainter::TextAntialiasing, true);
      p.setFont(font);
      p.setPen(ToQColor(colour));
      p.drawText(QPoint(x, y + fm.ascent()), QString::fromUtf8(text));
      what << text << " in " << face << " " << size << " at (" << x << ", " << y << "); ";
    }
    EndCanvasPainting(*c);
    ASSERT_TRUE(drawn == written) << "round " << round << ": " << what.str();
  }
}

// What a drawing reports as touched holds every pixel it changed: lines of every width, frames,
// dots, fills, texts in the editions' faces (Latin, Chinese, Thai) and stretched pictures.
TEST(Canvas, TouchedAreaHoldsEveryPixelDrawn) {
  const int W = 400, H = 300;
  std::mt19937 random(7);
  QImage tile = gfxtest::WhiteImage(16, 8);
  tile.fill(Qt::red);
  const Picture picture = PictureFromImage(tile);
  const char* texts[] = {"Wg|j(", "保温厚度", "ความหนาฉนวน ปั้ม", "Ýq ffi"};
  const char* faces[] = {"Arial", "MS Sans Serif", "Times New Roman", "AngsanaUPC", "SimSun"};
  for (int round = 0; round < 200; ++round) {
    QImage img = gfxtest::WhiteImage(W, H);
    auto c = MakeCanvas(&img, 96);
    c->Impl().TrackTouched(true);
    const int x = int(random() % (W + 40)) - 20, y = int(random() % (H + 40)) - 20;
    const int x2 = x + int(random() % 120) - 60, y2 = y + int(random() % 120) - 60;
    c->SetPenWidth(int(random() % 5));
    c->SetPenStyle(random() % 3 ? TPenStyle::Solid : TPenStyle::Dot);
    c->SetBrushStyle(random() % 2 ? TBrushStyle::Solid : TBrushStyle::Clear);
    c->SetBrushColor(clAqua);
    c->SetFontName(faces[random() % 5]);
    c->SetFontSize(8 + int(random() % 20));
    c->SetFontStyle(random() % 2 ? fsItalic | fsBold : 0);
    c->MoveTo(x, y);
    std::string what;
    switch (round % 6) {
      case 0: c->LineTo(x2, y2); what = "line"; break;
      case 1: c->Rectangle(x, y, x2, y2); what = "rectangle"; break;
      case 2: c->RoundRect(x, y, x + 12, y + 12, 12, 12); what = "dot"; break;
      case 3: c->FillRect(x, y, x2, y2); what = "fill"; break;
      case 4: what = texts[random() % 4]; c->TextOut(x, y, what); break;
      default: c->StretchDraw(x, y, x2, y2, picture); what = "picture"; break;
    }
    EndCanvasPainting(*c);
    const QRegion touched = c->Impl().TakeTouched();
    for (int py = 0; py < H; ++py)
      for (int px = 0; px < W; ++px) {
        if (Pixel(img, px, py) == clWhite) continue;
        ASSERT_TRUE(touched.contains(QPoint(px, py)))
            << what << " in " << c->FontName() << " at (" << x << ", " << y << ") changed (" << px << ", " << py
            << ") outside what it reported";
      }
    EXPECT_TRUE(c->Impl().TakeTouched().isEmpty()) << "taken once";
  }
}
