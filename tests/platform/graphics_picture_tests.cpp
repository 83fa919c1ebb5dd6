// Pictures of the three kinds load from files made here, draw on a canvas, and a missing or
// broken file raises the picture error.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <sys/stat.h>


#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/qt/canvas_qt.h"
#include "platform/wmf_writer.h"
#include "tests/platform/graphics_support.h"
#include "tests/support/jpeg_files.h"

using namespace ui;
using gfxtest::Pixel;

namespace {

// A JPEG of w x h, the left half red and the right half blue.
std::string MakeJpeg(int w, int h) {
  const auto halves = [w](int, std::vector<unsigned char>& row) {
    for (int x = 0; x < w; ++x) {
      row[size_t(x) * 3 + 0] = x < w / 2 ? 255 : 0;
      row[size_t(x) * 3 + 2] = x < w / 2 ? 0 : 255;
    }
  };
  return testsupport::EncodeJpeg(w, h, halves, false, 95);
}

// A 100 x 50 metafile: blue background, a red bar, a black frame line and a text.
WmfWriter MakeWmf(int unitsPerInch = 96) {
  WmfWriter w(100, 50, unitsPerInch);
  w.SetPen(clBlue, 0, TPenStyle::Clear);
  w.SetBrush(clBlue);
  w.Rectangle(0, 0, 100, 50);
  w.SetBrush(clRed);
  w.Polygon({{60, 10}, {90, 10}, {90, 40}, {60, 40}});
  w.SetPen(clBlack, 0);
  w.MoveTo(0, 45);
  w.LineTo(100, 45);
  w.SetFont("Arial", -12, 0, clWhite);
  w.TextOut(5, 5, "Pipe");
  return w;
}

bool NearlyEqual(TColor a, TColor b, int tol = 40) {
  return std::abs(RedOf(a) - RedOf(b)) <= tol && std::abs(GreenOf(a) - GreenOf(b)) <= tol &&
         std::abs(BlueOf(a) - BlueOf(b)) <= tol;
}

QImage Drawn(const Picture& p, int w, int h, bool stretch) {
  QImage img = gfxtest::WhiteImage(w, h);
  auto c = MakeCanvas(&img, 96);
  if (stretch)
    c->StretchDraw(0, 0, w, h, p);
  else
    c->Draw(0, 0, p);
  EndCanvasPainting(*c);
  return img;
}

}  // namespace

TEST(Picture, BitmapLoadsThroughAPathOfAnotherCaseWithBackslashes) {
  const std::string dir = gfxtest::ScratchDir("picture_bmp");
  QImage src = gfxtest::WhiteImage(4, 3);
  src.setPixelColor(0, 0, Qt::red);
  src.setPixelColor(3, 0, Qt::blue);
  src.setPixelColor(0, 2, QColor(0, 255, 0));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir + "/QULgraph")));
  ASSERT_TRUE(src.save(QString::fromStdString(dir + "/QULgraph/Btn.BMP"), "BMP"));
  Picture p;
  p.LoadFromFile(dir + "\\qulgraph\\btn.bmp");
  EXPECT_EQ(p.GetKind(), Picture::Kind::Bitmap);
  EXPECT_EQ(p.Width(), 4);
  EXPECT_EQ(p.Height(), 3);
  EXPECT_EQ(p.BottomLeftColor(), clLime);
  // Stretched 4 x 3 -> 8 x 6 repeats pixels; unscaled keeps them.
  const QImage big = Drawn(p, 8, 6, true);
  EXPECT_EQ(Pixel(big, 1, 1), clRed);
  EXPECT_EQ(Pixel(big, 7, 0), clBlue);
  EXPECT_EQ(Pixel(big, 2, 2), clWhite);
  const QImage same = Drawn(p, 8, 6, false);
  EXPECT_EQ(Pixel(same, 0, 0), clRed);
  EXPECT_EQ(Pixel(same, 1, 1), clWhite);
  EXPECT_EQ(Pixel(same, 3, 0), clBlue);
  EXPECT_EQ(Pixel(same, 4, 0), clWhite);
  // Copies share the picture; the round trip through an image keeps it.
  Picture copy = p;
  EXPECT_EQ(copy.Width(), 4);
  EXPECT_EQ(Pixel(PictureToImage(PictureFromImage(PictureToImage(copy))), 3, 0), clBlue);
}

TEST(Picture, JpegLoadsThroughLibjpeg) {
  const std::string dir = gfxtest::ScratchDir("picture_jpeg");
  gfxtest::WriteAll(dir + "/Splash.JPG", MakeJpeg(32, 16));
  Picture p;
  p.LoadFromFile(dir + "/splash.jpg");
  EXPECT_EQ(p.GetKind(), Picture::Kind::Jpeg);
  EXPECT_EQ(p.Width(), 32);
  EXPECT_EQ(p.Height(), 16);
  const QImage img = PictureToImage(p);
  EXPECT_TRUE(NearlyEqual(Pixel(img, 4, 8), clRed)) << std::hex << Pixel(img, 4, 8);
  EXPECT_TRUE(NearlyEqual(Pixel(img, 28, 8), clBlue)) << std::hex << Pixel(img, 28, 8);
}

TEST(Picture, MetafilePlaysAsVectorsScaledToItsTarget) {
  const std::string dir = gfxtest::ScratchDir("picture_wmf");
  ASSERT_TRUE(MakeWmf().SaveToFile(dir + "/Logo.wmf"));
  Picture p;
  p.LoadFromFile(dir + "/LOGO.WMF");
  EXPECT_EQ(p.GetKind(), Picture::Kind::Metafile);
  EXPECT_EQ(p.Width(), 100);
  EXPECT_EQ(p.Height(), 50);
  for (int scale : {1, 3}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    const QImage img = Drawn(p, 100 * scale, 50 * scale, true);
    EXPECT_EQ(Pixel(img, 30 * scale, 30 * scale), clBlue);
    EXPECT_EQ(Pixel(img, 75 * scale, 25 * scale), clRed);
    EXPECT_EQ(Pixel(img, 55 * scale, 25 * scale), clBlue);
    EXPECT_EQ(Pixel(img, 30 * scale, 45 * scale), clBlack);
    // White text ink near the top left corner, none elsewhere on the blue.
    int light = 0;
    for (int y = 5 * scale; y < 20 * scale; ++y)
      for (int x = 5 * scale; x < 40 * scale; ++x) light += img.pixelColor(x, y).red() > 128;
    EXPECT_GT(light, 15 * scale * scale);
    EXPECT_EQ(Pixel(img, 45 * scale, 15 * scale), clBlue);
  }
  // Units per inch set the size at 96 dpi.
  ASSERT_TRUE(MakeWmf(192).SaveToFile(dir + "/half.wmf"));
  Picture half;
  half.LoadFromFile(dir + "/half.wmf");
  EXPECT_EQ(half.Width(), 50);
  EXPECT_EQ(half.Height(), 25);
}

TEST(Picture, MetafileRecordsThePlayerDoesNotKnowAreSkipped) {
  const std::string dir = gfxtest::ScratchDir("picture_wmf_unknown");
  std::string bytes = MakeWmf().Bytes();
  // After the two headers (22 + 18 bytes): a stretch-mode record and one of no known kind.
  const std::string extra("\x04\x00\x00\x00\x07\x01\x03\x00" "\x05\x00\x00\x00\x99\x09\x01\x00\x02\x00", 18);
  bytes.insert(40, extra);
  gfxtest::WriteAll(dir + "/odd.wmf", bytes);
  Picture p;
  p.LoadFromFile(dir + "/odd.wmf");
  const QImage img = Drawn(p, 100, 50, true);
  EXPECT_EQ(Pixel(img, 75, 25), clRed);
  EXPECT_EQ(Pixel(img, 30, 30), clBlue);
}

namespace {

// A picture file of a test, written into the test's folder.
struct TPictureCase {
  const char* name;
  std::string bytes;
};

std::string WriteCase(const std::string& Dir, const TPictureCase& C) {
  const std::string path = Dir + "/" + C.name;
  gfxtest::WriteAll(path, C.bytes);
  return path;
}

// Loading the file raises the picture error of that fault, naming the file and saying what is
// wrong with it in the words of its report, and leaves the picture empty.
void ExpectLoadFault(const std::string& Path, EPictureError::TFault Fault, TFileReport Words) {
  Picture p;
  try {
    p.LoadFromFile(Path);
    ADD_FAILURE() << Path << " loaded";
  } catch (const EPictureError& e) {
    EXPECT_EQ(e.Fault(), Fault) << Path;
    EXPECT_EQ(e.Path(), Path);
    EXPECT_EQ(e.what(), FileReportText(Words, Path));
  }
  EXPECT_TRUE(p.Empty()) << Path;
}

}  // namespace

TEST(Picture, MissingBrokenOrUnknownFilesRaiseThePictureError) {
  const std::string dir = gfxtest::ScratchDir("picture_broken");
  const std::string wmf = MakeWmf().Bytes();
  const std::string jpeg = MakeJpeg(16, 16);
  const TPictureCase cases[] = {
      {"garbage.bmp", "BM this is not a bitmap"},
      {"garbage.jpg", "not a JPEG at all"},
      {"empty.jpg", ""},
      {"header-only.jpg", jpeg.substr(0, 20)},
      {"garbage.wmf", "not a metafile, not at all, not even close"},
      {"truncated.wmf", wmf.substr(0, wmf.size() / 2)},
      {"picture.gif", "GIF89a"},
      {"noextension", "BM"},
  };
  using F = EPictureError::TFault;
  for (const TPictureCase& k : cases) ExpectLoadFault(WriteCase(dir, k), F::NotAPicture, TFileReport::PictureDamaged);
  ExpectLoadFault(dir + "/missing.jpg", F::Missing, TFileReport::PictureMissing);
  ExpectLoadFault(dir + "/missing.wmf", F::Missing, TFileReport::PictureMissing);
  // A named pipe in a picture's place is refused at once, never waited on.
  ASSERT_EQ(::mkfifo((dir + "/pipe.jpg").c_str(), 0644), 0);
  ExpectLoadFault(dir + "/pipe.jpg", F::NotRegular, TFileReport::NotRegular);
}

namespace {

void PutBigEndian16(std::string& b, std::size_t at, int v) {
  b[at] = char((v >> 8) & 0xFF);
  b[at + 1] = char(v & 0xFF);
}
void PutLittleEndian32(std::string& b, std::size_t at, int v) {
  for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// A small JPEG whose frame header claims w x h.
std::string JpegClaiming(int w, int h) {
  std::string b = MakeJpeg(16, 16);
  const std::size_t sof = b.find("\xFF\xC0");
  PutBigEndian16(b, sof + 5, h);
  PutBigEndian16(b, sof + 7, w);
  return b;
}

// A small bitmap whose header claims w x h.
std::string BmpClaiming(int w, int h) {
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::red);
  QByteArray raw;
  QBuffer buf(&raw);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "BMP");
  std::string b(raw.constData(), std::size_t(raw.size()));
  PutLittleEndian32(b, 18, w);
  PutLittleEndian32(b, 22, h);
  return b;
}

}  // namespace

// A header decides how much memory a picture takes: beyond anything the program ships or draws
// (4096 pixels a side, 8 M pixels), the file is refused with the picture error before it is
// decoded.
TEST(Picture, HeadersClaimingHugeSizesRaiseThePictureError) {
  const std::string dir = gfxtest::ScratchDir("picture_huge");
  const TPictureCase cases[] = {
      {"frame.wmf", WmfWriter(15448, 29954).Bytes()},
      {"wide.wmf", WmfWriter(9000, 10).Bytes()},
      {"square.jpg", JpegClaiming(20000, 20000)},
      {"largest.jpg", JpegClaiming(65500, 65500)},
      {"tall.jpg", JpegClaiming(10, 9000)},
      {"over.jpg", JpegClaiming(8192, 8193)},
      {"claims8192.jpg", JpegClaiming(8192, 8192)},
      {"side.jpg", JpegClaiming(4097, 16)},
      {"pixels.jpg", JpegClaiming(4096, 2049)},
      {"square.bmp", BmpClaiming(20000, 20000)},
      {"side.bmp", BmpClaiming(16, 4097)},
      {"pixels.bmp", BmpClaiming(3000, 3000)},
      {"side.wmf", WmfWriter(4097, 16).Bytes()},
      {"pixels.wmf", WmfWriter(3000, 3000).Bytes()},
  };
  for (const TPictureCase& k : cases) {
    const std::string path = WriteCase(dir, k);
    Picture p;
    EXPECT_THROW(p.LoadFromFile(path), EPictureError) << k.name;
    EXPECT_TRUE(p.Empty()) << k.name;
  }
  // The largest size allowed still loads (a metafile costs nothing until it is drawn).
  gfxtest::WriteAll(dir + "/edge.wmf", WmfWriter(4096, 2048).Bytes());
  Picture edge;
  EXPECT_NO_THROW(edge.LoadFromFile(dir + "/edge.wmf"));
  EXPECT_EQ(edge.Width(), 4096);
}

// The bottom-left colour of a metafile is that of the frame's corner when it is played, found
// without rasterising the whole frame.
TEST(Picture, MetafileBottomLeftColourIsTheCornerPlayed) {
  const std::string dir = gfxtest::ScratchDir("picture_corner");
  WmfWriter w(4000, 2000);
  w.SetPen(clGreen, 0, TPenStyle::Clear);
  w.SetBrush(clGreen);
  w.Rectangle(0, 1990, 10, 2000);
  ASSERT_TRUE(w.SaveToFile(dir + "/corner.wmf"));
  Picture p;
  p.LoadFromFile(dir + "/corner.wmf");
  EXPECT_EQ(p.BottomLeftColor(), clGreen);
}

namespace {

// A progressive JPEG of w x h (libjpeg's standard scan script) of which one scan is then
// repeated `repeats` more times: each repeat is a few bytes but is decoded over the whole
// image. The first scan holds every block of the image, a chroma scan a sixth of them.
enum class RepeatedScan { First, Chroma };
std::string ProgressiveJpegRepeatingAScan(int w, int h, int repeats, RepeatedScan which) {
  const auto stripes = [w](int line, std::vector<unsigned char>& row) {
    for (int x = 0; x < w; ++x) row[size_t(x) * 3] = static_cast<unsigned char>((x + line) & 0xFF);
  };
  std::string b = testsupport::EncodeJpeg(w, h, stripes, true);
  // Scans run from one start-of-scan marker to the next, the last to the end marker.
  std::vector<std::size_t> starts;
  for (std::size_t at = b.find("\xFF\xDA"); at != std::string::npos; at = b.find("\xFF\xDA", at + 2)) starts.push_back(at);
  starts.push_back(b.size() - 2);
  std::size_t pick = 0;
  // A scan header: marker, length, component count, then the first component's id (1 is Y).
  while (which == RepeatedScan::Chroma && !(b[starts[pick] + 4] == 1 && b[starts[pick] + 5] == 2)) ++pick;
  const std::string scan = b.substr(starts[pick], starts[pick + 1] - starts[pick]);
  std::string repeated;
  for (int i = 0; i < repeats; ++i) repeated += scan;
  b.insert(b.size() - 2, repeated);
  return b;
}

// A progressive JPEG of w x h of 380 scans as the standard allows them: the DC of all three
// components, the AC of Y in one scan, then each chroma coefficient by itself, two bits first
// and then bit by bit. Each of the 378 chroma scans holds a sixth of the image's blocks.
std::string ProgressiveJpegOfManyScans(int w, int h) {
  const auto stripes = [w](int line, std::vector<unsigned char>& row) {
    for (int x = 0; x < w; ++x) row[size_t(x) * 3] = static_cast<unsigned char>((x + line) & 0xFF);
  };
  std::vector<testsupport::TJpegScan> scans = {{{0, 1, 2}, 0, 0, 0, 0}, {{0}, 1, 63, 0, 0}};
  for (int c : {1, 2})
    for (int k = 1; k <= 63; ++k)
      for (const auto& [ah, al] : {std::pair{0, 2}, std::pair{2, 1}, std::pair{1, 0}})
        scans.push_back({{c}, k, k, ah, al});
  return testsupport::EncodeJpeg(w, h, stripes, true, 0, scans);
}

// A bitmap of 8 bits a pixel whose header says w x h and the given compression (1: run-length),
// with a few bytes of pixels: the decoder fills the whole claimed size.
std::string Bmp8Claiming(int w, int h, int compression) {
  std::string b(54 + 1024, '\0');
  b[0] = 'B';
  b[1] = 'M';
  PutLittleEndian32(b, 10, 54 + 1024);
  PutLittleEndian32(b, 14, 40);
  PutLittleEndian32(b, 18, w);
  PutLittleEndian32(b, 22, h);
  b[26] = 1;
  b[28] = 8;
  PutLittleEndian32(b, 30, compression);
  PutLittleEndian32(b, 46, 256);
  b += compression == 1 ? std::string("\x00\x01", 2) : std::string(64, '\x07');  // RLE: end of bitmap
  PutLittleEndian32(b, 2, int(b.size()));
  return b;
}

// `lines` dotted lines far longer than a 100 x 100 frame.
WmfWriter DottedLines(int lines, int penWidth = 0) {
  WmfWriter w(100, 100);
  w.SetPen(clBlack, penWidth, TPenStyle::Dot);
  for (int i = 0; i < lines; ++i) {
    w.MoveTo(-32000, i % 100);
    w.LineTo(32000, 99 - i % 100);
  }
  return w;
}

// `count` rectangles filling the whole 100 x 100 frame.
WmfWriter FrameFills(int count) {
  WmfWriter w(100, 100);
  for (int i = 0; i < count; ++i) {
    w.SetBrush(i % 2 ? clRed : clBlue);
    w.Rectangle(-32000, -32000, 32000, 32000);
  }
  return w;
}

// Over a frame of 4096 x 2048, which buys no more work than a small one: `records` texts of
// `chars` characters, `polygons` polygons of `points` points in a 3 x 3 box, `fonts` texts
// each in a face no font of the machine has.
WmfWriter CheapDrawingsInALargeFrame(int records, int chars, int polygons, int points, int fonts) {
  WmfWriter w(4096, 2048);
  w.SetFont("Arial", -10);
  for (int i = 0; i < records; ++i) w.TextOut(10, 10 + i % 2000, std::string(std::size_t(chars), 'x'));
  std::vector<WmfPoint> box;
  for (int i = 0; i < points; ++i) box.push_back({i % 3, (i / 3) % 3});
  for (int i = 0; i < polygons; ++i) w.Polygon(box);
  for (int i = 0; i < fonts; ++i) {
    w.SetFont("No Such Face " + std::to_string(i), -10);
    w.TextOut(10, 10, "x");
  }
  return w;
}

// Over the frame of the shipped tile (1000 x 200 units at 480 an inch, 200 x 40 pixels),
// `polygons` filled polygons of `points` points each, zigzagging from the frame's top edge to its
// bottom edge and back across its whole width, or the same points round an ellipse; outlined
// with the thinnest pen or not at all.
WmfWriter TileOfPolygons(int polygons, int points, bool zigzag, bool outlined) {
  WmfWriter w(1000, 200, 480);
  if (!outlined) w.SetPen(clBlack, 0, TPenStyle::Clear);
  for (int k = 0; k < polygons; ++k) {
    std::vector<WmfPoint> poly;
    for (int i = 0; i < points; ++i) {
      const double a = 2 * std::numbers::pi * i / points;
      poly.push_back(zigzag ? WmfPoint{i * 1000 / points, i % 2 ? 0 : 199}
                            : WmfPoint{int(500 + 499 * std::cos(a)), int(100 + 99 * std::sin(a))});
    }
    w.Polygon(poly);
  }
  return w;
}

// A 64 x 48 bitmap as the image writer makes one: 24 bits a pixel from an RGB image, 8 bits
// and a palette from an indexed one.
std::string BmpOf(QImage::Format format) {
  QImage img(64, 48, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 4, y * 5, 128));
  if (format != QImage::Format_RGB32) img = img.convertToFormat(format);
  QByteArray raw;
  QBuffer buf(&raw);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "BMP");
  return std::string(raw.constData(), std::size_t(raw.size()));
}

// Over the frame of the shipped tile, one polygon of `points` points zigzagging from the frame's
// top edge to its bottom edge and back across its whole width, not filled (a null brush) and
// outlined by a solid pen `penWidth` units wide (0 the thinnest).
WmfWriter TileOfOutlines(int points, int penWidth) {
  WmfWriter w(1000, 200, 480);
  w.SetPen(clBlack, penWidth);
  w.SetBrush(clWhite, TBrushStyle::Clear);
  std::vector<WmfPoint> poly;
  for (int i = 0; i < points; ++i) poly.push_back({i * 1000 / points, i % 2 ? 0 : 199});
  w.Polygon(poly);
  return w;
}

}  // namespace

// A picture its decoder finds cut short or damaged raises the error of a damaged picture
// instead of showing what it has and the rest grey or black: a JPEG of which libjpeg warns
// (data missing or broken), a bitmap with fewer bytes than its header gives its pixels. What
// only looks unusual still loads whole: bytes after the end of either kind, a JFIF revision
// newer than libjpeg knows.
TEST(Picture, CutShortOrDamagedPicturesRaiseTheDamagedError) {
  const std::string dir = gfxtest::ScratchDir("picture_cut");
  const std::string jpeg = MakeJpeg(512, 512);
  const auto stripes = [](int line, std::vector<unsigned char>& row) {
    for (std::size_t x = 0; x < row.size(); ++x) row[x] = static_cast<unsigned char>((x + std::size_t(line)) & 0xFF);
  };
  const std::string progressive = testsupport::EncodeJpeg(256, 256, stripes, true);
  std::string brokenMiddle = jpeg;
  brokenMiddle.replace(jpeg.size() / 2, 64, 64, '\0');
  std::string newerJfif = jpeg;
  ASSERT_EQ(newerJfif.substr(6, 5), std::string("JFIF\0", 5));
  newerJfif[11] = 3;  // the major revision
  const std::string bmp24 = BmpOf(QImage::Format_RGB32), bmp8 = BmpOf(QImage::Format_Indexed8);
  const auto third = [](const std::string& b) { return b.substr(0, b.size() / 3); };
  const TPictureCase damaged[] = {
      {"third.jpg", third(jpeg)},
      {"no-end-marker.jpg", jpeg.substr(0, jpeg.size() - 2)},
      {"broken-middle.jpg", brokenMiddle},
      {"progressive-third.jpg", third(progressive)},
      {"repeated-scan.jpg", ProgressiveJpegRepeatingAScan(256, 256, 1, RepeatedScan::Chroma)},
      {"third.bmp", third(bmp24)},
      {"last-byte.bmp", bmp24.substr(0, bmp24.size() - 1)},
      {"indexed-third.bmp", third(bmp8)},
      {"header-only.bmp", bmp24.substr(0, 40)},
  };
  for (const TPictureCase& k : damaged) ExpectLoadFault(WriteCase(dir, k), EPictureError::TFault::NotAPicture,
                                                        TFileReport::PictureDamaged);
  const TPictureCase whole[] = {
      {"trailing.jpg", jpeg + "trailing bytes"},
      {"newer-jfif.jpg", newerJfif},
      {"trailing.bmp", bmp24 + "trailing bytes"},
      {"indexed.bmp", bmp8},
  };
  for (const TPictureCase& k : whole) {
    Picture p;
    EXPECT_NO_THROW(p.LoadFromFile(WriteCase(dir, k))) << k.name;
    EXPECT_FALSE(p.Empty()) << k.name;
  }
}

// The work a file asks for is bounded as its size is: a bitmap by the size its own header gives
// (top-down and run-length ones too), a JPEG by its scans and the blocks they decode, a metafile
// by its records and the drawing one play of it takes. A file beyond is refused, in the words
// of a picture too large to show.
TEST(Picture, FilesAskingForTooMuchWorkAreRefused) {
  const std::string dir = gfxtest::ScratchDir("picture_work");
  const TPictureCase cases[] = {
      {"top-down.bmp", BmpClaiming(5000, -5000)},
      {"top-down-side.bmp", BmpClaiming(16, -4097)},
      {"run-length.bmp", Bmp8Claiming(5000, 5000, 1)},
      {"run-length-top-down.bmp", Bmp8Claiming(3000, -3000, 1)},
      {"scans.jpg", ProgressiveJpegRepeatingAScan(1024, 512, 510, RepeatedScan::Chroma)},
      {"scan-work.jpg", ProgressiveJpegRepeatingAScan(1024, 512, 200, RepeatedScan::First)},
      {"records.wmf", DottedLines(20000).Bytes()},
      {"fills.wmf", FrameFills(200).Bytes()},
      // What a play spends on each character, point and font does not grow with the frame.
      {"characters.wmf", CheapDrawingsInALargeFrame(40, 1000, 0, 0, 0).Bytes()},
      {"points.wmf", CheapDrawingsInALargeFrame(0, 0, 10, 3000, 0).Bytes()},
      {"fonts.wmf", CheapDrawingsInALargeFrame(0, 0, 0, 0, 10).Bytes()},
      // A fill whose edges zigzag over the frame: the rasterizer visits every edge on every scan
      // line, seconds a page, though its points alone pass (as an ellipse, below).
      {"zigzag.wmf", TileOfPolygons(1, 18000, true, false).Bytes()},
      {"zigzags.wmf", TileOfPolygons(6, 3000, true, false).Bytes()},
      {"zigzag-outlined.wmf", TileOfPolygons(1, 18000, true, true).Bytes()},
      {"small-zigzags.wmf", TileOfPolygons(6, 100, true, false).Bytes()},
      // Not filled, its edges cost nothing on the scan lines, but its outline is stroked: 3000
      // edges over the frame's height with a pen of 10 pixels.
      {"outlines.wmf", TileOfOutlines(3000, 50).Bytes()},
  };
  for (const TPictureCase& k : cases)
    ExpectLoadFault(WriteCase(dir, k), EPictureError::TFault::Refused, TFileReport::PictureTooLarge);
}

// Within the bounds the same kinds still load: a top-down bitmap the right way up, a
// progressive JPEG of 380 scans, a metafile of long dotted lines, the points of a refused
// zigzag round an ellipse, a zigzag of a hundred points, and the refused outlines stroked with
// the thinnest pen.
TEST(Picture, FilesWithinTheWorkBoundsLoad) {
  const std::string dir = gfxtest::ScratchDir("picture_work_ok");
  std::string topDown = BmpClaiming(4, -4);
  gfxtest::WriteAll(dir + "/top-down.bmp", topDown);
  gfxtest::WriteAll(dir + "/progressive.jpg", ProgressiveJpegOfManyScans(1024, 512));
  ASSERT_TRUE(DottedLines(400).SaveToFile(dir + "/dotted.wmf"));
  ASSERT_TRUE(FrameFills(20).SaveToFile(dir + "/fills.wmf"));
  ASSERT_TRUE(CheapDrawingsInALargeFrame(4, 500, 2, 1000, 3).SaveToFile(dir + "/drawings.wmf"));
  ASSERT_TRUE(TileOfPolygons(1, 18000, false, true).SaveToFile(dir + "/ellipse.wmf"));
  ASSERT_TRUE(TileOfPolygons(1, 100, true, true).SaveToFile(dir + "/zigzag.wmf"));
  ASSERT_TRUE(TileOfOutlines(3000, 0).SaveToFile(dir + "/outlines.wmf"));
  for (const char* name : {"top-down.bmp", "progressive.jpg", "dotted.wmf", "fills.wmf", "drawings.wmf", "ellipse.wmf",
                           "zigzag.wmf", "outlines.wmf"}) {
    Picture p;
    EXPECT_NO_THROW(p.LoadFromFile(dir + "/" + name)) << name;
    EXPECT_FALSE(p.Empty()) << name;
  }
  Picture big;
  big.LoadFromFile(dir + "/progressive.jpg");
  EXPECT_EQ(big.Width(), 1024);
}

// A dotted line far longer than its frame is cut to the frame before it is dashed, and its dots
// stay where the whole line puts them, for the thinnest pen and a wide one, at any scale.
TEST(Picture, MetafileDottedLineLongerThanItsFrameKeepsItsDots) {
  struct Line {
    int x1, y1, x2, y2;
  } lines[] = {{-31999, 10, 32000, 10}, {32000, 7, -31999, 7}, {-31000, -30995, 32000, 32005}, {50, -30001, 50, 32000}};
  const std::string dir = gfxtest::ScratchDir("picture_dotted");
  for (int penWidth : {0, 3})
    for (const Line& l : lines) {
      WmfWriter w(100, 20);
      w.SetPen(clBlack, penWidth, TPenStyle::Dot);
      w.MoveTo(l.x1, l.y1);
      w.LineTo(l.x2, l.y2);
      ASSERT_TRUE(w.SaveToFile(dir + "/dotted.wmf"));
      Picture p;
      p.LoadFromFile(dir + "/dotted.wmf");
      for (int scale : {1, 2, 3}) {
        const QImage img = Drawn(p, 100 * scale, 20 * scale, true);
        // The whole line as the canvas draws it, uncut.
        QImage whole = gfxtest::WhiteImage(100 * scale, 20 * scale);
        QPainter painter(&whole);
        QPen pen(Qt::black, penWidth);
        pen.setCapStyle(penWidth ? Qt::RoundCap : Qt::FlatCap);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setDashPattern({3, 3});
        painter.setPen(pen);
        painter.scale(scale, scale);
        painter.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
        painter.end();
        EXPECT_TRUE(img == whole) << "pen " << penWidth << ", line from " << l.x1 << "," << l.y1 << " at scale " << scale;
      }
    }
}
