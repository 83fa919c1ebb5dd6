#pragma once
// Whether every text of a drawn page stays inside its box: on the preview image by its pixels
// (texts are blue, table lines and the page frame black), on paper by the word boxes of
// pdftotext -bbox against the lines of the page rendered by pdftoppm.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "tests/foundation/state_support.h"
#include "tests/support/tools.h"

namespace fit_test {

using statetest::TRaster;
using statetest::TWordBox;

// A picture of pixels read through At (outside it: white).
struct TPixels {
  int Width = 0, Height = 0;
  std::function<ui::TColor(int, int)> At;
};

inline TPixels PixelsOf(ui::Image& Img) {
  return {Img.Width(), Img.Height(), [&Img](int x, int y) { return Img.PixelAt(x, y); }};
}
inline TPixels PixelsOf(const TRaster& R) {
  return {R.width, R.height, [&R](int x, int y) { return R.At(x, y); }};
}

inline int Red(ui::TColor C) { return C & 0xFF; }
inline int Green(ui::TColor C) { return (C >> 8) & 0xFF; }
inline int Blue(ui::TColor C) { return (C >> 16) & 0xFF; }

// The ink of a text: blue, smoothed at its edges.
inline bool IsInk(ui::TColor C) { return Blue(C) - Red(C) > 90 && Blue(C) - Green(C) > 90; }
// A line no darker than Darkest in any channel: black on the image; on the smoothed paper a
// thin table line may come out mid grey.
inline bool IsLine(ui::TColor C, int Darkest = 160) {
  return Red(C) < Darkest && Green(C) < Darkest && Blue(C) < Darkest && Blue(C) - Red(C) < 40;
}

// A pixel of a graph's curves and markers: black (the curves, the markers' outlines), red
// (the screen's insulation-cost line), yellow or aqua (the markers' fills); not the blue of
// the texts and the thickness marks, nor the greys of the grid and the background.
inline bool IsBlack(ui::TColor C) { return Red(C) < 100 && Green(C) < 100 && Blue(C) < 100 && Blue(C) - Red(C) < 50; }
inline bool IsCurveInk(ui::TColor C) {
  const int r = Red(C), g = Green(C), b = Blue(C);
  const bool red = r > 170 && g < 90 && b < 90;
  const bool yellow = r > 170 && g > 170 && b < 90;
  const bool aqua = r < 90 && g > 170 && b > 170;
  return IsBlack(C) || red || yellow || aqua;
}

// Where curve ink lies in the box X1..X2, Y1..Y2 (pixels, ends included): "at (x, y)" of the
// first such pixel, or nothing. On paper (Wide) a black pixel counts only with the three
// below and to the right of it: the pen of the curves and markers is 0.4 mm wide, the dotted
// grid a pixel.
inline std::string CurveInkIn(const TPixels& P, int X1, int Y1, int X2, int Y2, bool Wide = false) {
  auto black = [&](int x, int y) {
    return IsBlack(P.At(x, y)) && (!Wide || (IsBlack(P.At(x + 1, y)) && IsBlack(P.At(x, y + 1)) && IsBlack(P.At(x + 1, y + 1))));
  };
  for (int y = Y1; y <= Y2; ++y)
    for (int x = X1; x <= X2; ++x)
      if (IsBlack(P.At(x, y)) ? black(x, y) : IsCurveInk(P.At(x, y)))
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return {};
}

// The pixels of the straight lines of a page: runs of line pixels at least MinLength long,
// vertical and horizontal, that a few pixels of ink may break (a text drawn across the line).
struct TLineMask {
  int Width = 0, Height = 0;
  std::vector<unsigned char> V, H;  // 1 where a vertical / horizontal line passes
  bool At(bool Vertical, int x, int y) const {
    if (x < 0 || y < 0 || x >= Width || y >= Height) return false;
    return (Vertical ? V : H)[std::size_t(y) * Width + x] != 0;
  }
};

inline TLineMask FindLines(const TPixels& P, int MinLength, int Y0 = 0, int Darkest = 160) {
  TLineMask m{P.Width, P.Height, std::vector<unsigned char>(std::size_t(P.Width) * P.Height),
              std::vector<unsigned char>(std::size_t(P.Width) * P.Height)};
  std::vector<unsigned char> kind(std::size_t(P.Width) * P.Height);  // 1 line, 2 ink
  for (int y = std::max(Y0, 0); y < P.Height; ++y)
    for (int x = 0; x < P.Width; ++x) {
      const ui::TColor c = P.At(x, y);
      kind[std::size_t(y) * P.Width + x] = IsLine(c, Darkest) ? 1 : IsInk(c) ? 2 : 0;
    }
  auto scan = [&](bool vertical) {
    const int outer = vertical ? P.Width : P.Height, inner = vertical ? P.Height : P.Width;
    auto idx = [&](int o, int i) { return vertical ? std::size_t(i) * P.Width + o : std::size_t(o) * P.Width + i; };
    std::vector<unsigned char>& mask = vertical ? m.V : m.H;
    for (int o = 0; o < outer; ++o) {
      int start = -1, lastLine = -1;
      for (int i = 0; i <= inner; ++i) {
        const unsigned char k = i < inner ? kind[idx(o, i)] : 0;
        if (k == 1) {
          if (start < 0) start = i;
          lastLine = i;
        } else if (!(k == 2 && start >= 0 && i - lastLine <= 12)) {
          if (start >= 0 && lastLine - start + 1 >= MinLength)
            for (int j = start; j <= lastLine; ++j) mask[idx(o, j)] = 1;
          start = -1;
        }
      }
    }
  };
  scan(true);
  scan(false);
  return m;
}

// A place where ink crosses a line.
struct TCrossing {
  bool Vertical;  // the line's
  int X, Y;
  std::string Text() const {
    return std::string("a text crosses the line at ") + (Vertical ? "x " + std::to_string(X) : "y " + std::to_string(Y)) +
           " (" + std::to_string(X) + ", " + std::to_string(Y) + ")";
  }
};

// Where ink lies on both sides of a line within Reach pixels (in the same row for a vertical
// line, the same column for a horizontal one) or on the line itself: a text drawn across it.
// One place per crossing text.
inline std::vector<TCrossing> Crossings(const TPixels& P, const TLineMask& L, int Reach, bool Vertical = true,
                                        bool Horizontal = true) {
  std::vector<TCrossing> out;
  std::vector<std::pair<int, int>> seen;
  for (const bool vertical : {true, false}) {
    if (vertical ? !Vertical : !Horizontal) continue;
    for (int y = 0; y < P.Height; ++y)
      for (int x = 0; x < P.Width; ++x) {
        // From the first pixel of a stroke across to its last.
        if (!L.At(vertical, x, y) || L.At(vertical, vertical ? x - 1 : x, vertical ? y : y - 1)) continue;
        int hi = 0;
        while (L.At(vertical, vertical ? x + hi + 1 : x, vertical ? y : y + hi + 1)) ++hi;
        auto at = [&](int across, int along) {
          return vertical ? P.At(x + across, y + along) : P.At(x + along, y + across);
        };
        auto inkNear = [&](int from, int step) {
          for (int d = 1; d <= Reach; ++d)
            for (int s = -1; s <= 1; ++s)
              if (IsInk(at(from + step * d, s))) return true;
          return false;
        };
        bool onLine = false;
        for (int p = 0; p <= hi; ++p) onLine = onLine || IsInk(at(p, 0));
        if (!onLine && !(inkNear(0, -1) && inkNear(hi, +1))) continue;
        // One report per text: crossings within 20 pixels of one reported belong to it.
        const bool known = std::any_of(seen.begin(), seen.end(), [&](const std::pair<int, int>& s) {
          return std::abs(s.first - x) <= 20 && std::abs(s.second - y) <= 20;
        });
        if (known) continue;
        seen.emplace_back(x, y);
        out.push_back({vertical, x, y});
      }
  }
  return out;
}

// The words of every page of a PDF, in millimetres from the paper's top left.
inline std::vector<std::vector<TWordBox>> PdfPageWords(const std::string& Pdf) {
  std::vector<std::vector<TWordBox>> pages;
  const std::string html = testsupport::RunTool("pdftotext", {"-bbox", Pdf, "-"});
  std::size_t pos = 0;
  constexpr double mmPerPt = 25.4 / 72.0;
  while (true) {
    const std::size_t page = html.find("<page ", pos), word = html.find("<word ", pos);
    if (page == std::string::npos && word == std::string::npos) break;
    if (page != std::string::npos && page < word) {
      pages.emplace_back();
      pos = page + 6;
      continue;
    }
    auto attr = [&](const char* name) {
      const std::size_t a = html.find(std::string(name) + "=\"", word);
      return std::stod(html.substr(a + std::strlen(name) + 2)) * mmPerPt;
    };
    TWordBox w{};
    w.xMin = attr("xMin"), w.yMin = attr("yMin"), w.xMax = attr("xMax"), w.yMax = attr("yMax");
    const std::size_t open = html.find('>', word) + 1;
    w.text = html.substr(open, html.find("</word>", open) - open);
    for (const auto& [entity, ch] : {std::pair<std::string, std::string>{"&quot;", "\""}, {"&amp;", "&"}, {"&lt;", "<"},
                                     {"&gt;", ">"}, {"&apos;", "'"}})
      for (std::size_t at; (at = w.text.find(entity)) != std::string::npos;) w.text.replace(at, entity.size(), ch);
    if (pages.empty()) pages.emplace_back();
    pages.back().push_back(w);
    pos = open;
  }
  return pages;
}

// Reads a picture pdftoppm wrote (binary PPM) and removes the file.
inline TRaster ReadPpm(const std::filesystem::path& File) {
  TRaster r;
  {
    std::ifstream in(File, std::ios::binary);
    std::string magic;
    int maxval = 0;
    in >> magic >> r.width >> r.height >> maxval;
    in.get();
    if (magic == "P6" && maxval == 255) {
      r.rgb.resize(static_cast<std::size_t>(r.width) * r.height * 3);
      in.read(reinterpret_cast<char*>(r.rgb.data()), static_cast<std::streamsize>(r.rgb.size()));
    } else {
      r = TRaster{};
    }
  }
  std::filesystem::remove(File);
  return r;
}

// Every page of a PDF rendered at Dpi, smoothed or not, into picture files in page order
// (ReadPpm reads and removes each).
inline std::vector<std::filesystem::path> RenderPdfPages(const std::string& Pdf, int Dpi, bool Smooth) {
  const std::filesystem::path base = Pdf + "-page";
  const std::string cmd = "pdftoppm -r " + std::to_string(Dpi) + (Smooth ? "" : " -aa no -aaVector no") + " '" + Pdf +
                          "' '" + base.string() + "'";
  std::vector<std::filesystem::path> files;
  if (std::system(cmd.c_str()) != 0) return files;
  const std::string prefix = base.filename().string() + "-";
  for (const auto& e : std::filesystem::directory_iterator(base.parent_path()))
    if (e.path().filename().string().rfind(prefix, 0) == 0 && e.path().extension() == ".ppm") files.push_back(e.path());
  // pdftoppm pads the page numbers to one width: the names sort in page order.
  std::sort(files.begin(), files.end());
  return files;
}

inline std::string Describe(const TWordBox& W) {
  std::ostringstream s;
  s.precision(1);
  s << std::fixed << "\"" << W.text << "\" (" << W.xMin << ".." << W.xMax << ", " << W.yMin << ".." << W.yMax
    << " mm)";
  return s.str();
}

// A text as the words pdftotext reads from a page can be matched with it: without its blanks,
// the Thai vowel and tone marks above and below the line, and the private-use forms (U+F700
// to U+F7FF) that the Thai face draws those marks with and pdftotext reads back.
inline std::string AsPdfWords(const std::string& Text) {
  std::string out;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(Text[k]); };
    if (Text[i] == ' ') continue;
    // The Thai block, U+0E00 to U+0E7F, is E0 B8 80 .. E0 B9 BF.
    if (i + 2 < Text.size() && b(i) == 0xE0 && (b(i + 1) == 0xB8 || b(i + 1) == 0xB9)) {
      const int cp = 0x0E00 + ((b(i + 1) - 0xB8) << 6) + (b(i + 2) & 0x3F);
      if (cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E)) {
        i += 2;
        continue;
      }
    }
    if (i + 2 < Text.size() && b(i) == 0xEF && b(i + 1) >= 0x9C && b(i + 1) <= 0x9F) {
      i += 2;
      continue;
    }
    out += Text[i];
  }
  return out;
}

// The box of Text among a page's words: the consecutive words that spell it (as AsPdfWords
// reads both), joined into one; an empty text where no run of words does.
inline TWordBox PhraseBox(const std::vector<TWordBox>& Words, const std::string& Text) {
  const std::string want = AsPdfWords(Text);
  for (std::size_t i = 0; i < Words.size() && !want.empty(); ++i) {
    TWordBox box = Words[i];
    std::string got = AsPdfWords(Words[i].text);
    for (std::size_t j = i + 1; got.size() < want.size() && want.compare(0, got.size(), got) == 0 && j < Words.size(); ++j) {
      got += AsPdfWords(Words[j].text);
      box.xMin = std::min(box.xMin, Words[j].xMin), box.xMax = std::max(box.xMax, Words[j].xMax);
      box.yMin = std::min(box.yMin, Words[j].yMin), box.yMax = std::max(box.yMax, Words[j].yMax);
    }
    if (got == want) {
      box.text = Text;
      return box;
    }
  }
  return {};
}

// How a printed page is read, and what counts as a line on it: at least MinMm long, below
// FromMm (the corner logo above it is a picture), no lighter than Darkest.
struct TPaperLines {
  int Dpi;
  bool Smooth;
  double MinMm, FromMm;
  int Darkest;
  double PxPerMm() const { return Dpi / 25.4; }
};
// A table page, unsmoothed so that the thinnest grid line is a whole pixel: every grid line
// (the shortest spans two rows).
inline constexpr TPaperLines TableLines{127, false, 10, 30, 160};
// A graph page, smoothed so that the dotted grid comes out light: the solid plot frame and the
// logo, not the grid or the curves.
inline constexpr TPaperLines GraphLines{254, true, 50, 30, 60};

// A word's box drawn in to the ink inside it (pdftotext's boxes hold the face's whole ascent
// and descent, which differ much between faces).
inline TWordBox InkBox(const TWordBox& W, const TRaster& R, double PxPerMm) {
  TWordBox b = W;
  int x1 = INT32_MAX, y1 = INT32_MAX, x2 = -1, y2 = -1;
  for (int y = int(W.yMin * PxPerMm); y <= int(W.yMax * PxPerMm); ++y)
    for (int x = int(W.xMin * PxPerMm); x <= int(W.xMax * PxPerMm); ++x)
      if (IsInk(R.At(x, y))) x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
  if (x2 < 0) return b;
  b.xMin = x1 / PxPerMm, b.yMin = y1 / PxPerMm, b.xMax = (x2 + 1) / PxPerMm, b.yMax = (y2 + 1) / PxPerMm;
  return b;
}

// The faults of the words of one printed page against its lines and each other: a word that a
// vertical line passes through, ink on both sides of a horizontal line, two words whose ink
// overlaps, a word beyond the logical page (Ox, Oy: where its origin lies on the paper, mm;
// W x H its size).
inline std::vector<std::string> PaperFaults(const std::vector<TWordBox>& Words, const TRaster& R, double Ox,
                                            double Oy, double W, double H, const TPaperLines& L) {
  const TPixels px = PixelsOf(R);
  const double PxPerMm = L.PxPerMm();
  const TLineMask lines =
      FindLines(px, int(L.MinMm * PxPerMm), int(std::lround((Oy + L.FromMm) * PxPerMm)), L.Darkest);
  std::vector<std::string> out;
  constexpr double tol = 0.15;  // mm
  // Ink across a horizontal line, where a word is (a blue mark line of a graph ends on its frame).
  for (const TCrossing& c : Crossings(px, lines, 2, false, true)) {
    const double x = c.X / PxPerMm, y = c.Y / PxPerMm;
    const auto in = std::find_if(Words.begin(), Words.end(), [&](const TWordBox& w) {
      return x >= w.xMin - 0.5 && x <= w.xMax + 0.5 && y >= w.yMin - 0.5 && y <= w.yMax + 0.5;
    });
    if (in != Words.end()) out.push_back(Describe(*in) + ": " + c.Text());
  }
  auto pixel = [&](double mm) { return int(std::lround(mm * PxPerMm)); };
  std::vector<TWordBox> ink;
  for (const TWordBox& w : Words) {
    // A vertical line through the word's box, away from its ends, along its middle row.
    const int midY = pixel((w.yMin + w.yMax) / 2);
    for (int x = pixel(w.xMin + tol) + 1; x < pixel(w.xMax - tol); ++x)
      if (lines.At(true, x, midY)) {
        out.push_back(Describe(w) + " is crossed by a line at x " + std::to_string(x / PxPerMm) + " mm");
        break;
      }
    // A line of ink (a graph's blue mark line) through the whole of a word that holds a
    // number (a mark's label, the economic thickness), from above it to below. The series
    // labels are left clear, their own dots showing through.
    const int top = pixel(w.yMin - 0.3), bottom = pixel(w.yMax + 0.3);
    const bool number = std::any_of(w.text.begin(), w.text.end(), [](char c) { return c >= '0' && c <= '9'; });
    for (int x = pixel(w.xMin + tol) + 1; number && x < pixel(w.xMax - tol); ++x) {
      int y = top;
      while (y <= bottom && IsInk(R.At(x, y))) ++y;
      if (y > bottom) {
        out.push_back(Describe(w) + " is crossed by a line of ink at x " + std::to_string(x / PxPerMm) + " mm");
        break;
      }
    }
    if (w.xMin < Ox - tol || w.xMax > Ox + W + tol || w.yMin < Oy - tol || w.yMax > Oy + H + tol)
      out.push_back(Describe(w) + " lies beyond the page");
    ink.push_back(InkBox(w, R, PxPerMm));
  }
  // Across by the words' advances (the pieces of one text only touch, whatever their marks
  // do), up and down by their ink.
  for (std::size_t i = 0; i < ink.size(); ++i)
    for (std::size_t j = i + 1; j < ink.size(); ++j) {
      const TWordBox &a = Words[i], &b = Words[j];
      const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
      const double dy = std::min(ink[i].yMax, ink[j].yMax) - std::max(ink[i].yMin, ink[j].yMin);
      if (dx > tol && dy > tol) out.push_back(Describe(Words[i]) + " overlaps " + Describe(Words[j]));
    }
  return out;
}

// A text drawn on the preview image: its cell as the canvas lays it out, pixels.
struct TTextCell {
  std::string Text;
  int X1, Y1, X2, Y2;
};

// Pairs of text cells that overlap by more than a pixel (a glyph's side bearing).
inline std::vector<std::string> CellOverlaps(const std::vector<TTextCell>& Cells) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < Cells.size(); ++i)
    for (std::size_t j = i + 1; j < Cells.size(); ++j) {
      const TTextCell &a = Cells[i], &b = Cells[j];
      const int dx = std::min(a.X2, b.X2) - std::max(a.X1, b.X1), dy = std::min(a.Y2, b.Y2) - std::max(a.Y1, b.Y1);
      if (dx > 1 && dy > 1 && !a.Text.empty() && !b.Text.empty())
        out.push_back("\"" + a.Text + "\" (" + std::to_string(a.X1) + ".." + std::to_string(a.X2) + ", " +
                      std::to_string(a.Y1) + ".." + std::to_string(a.Y2) + ") overlaps \"" + b.Text + "\" (" +
                      std::to_string(b.X1) + ".." + std::to_string(b.X2) + ", " + std::to_string(b.Y1) + ".." +
                      std::to_string(b.Y2) + ")");
    }
  return out;
}

}  // namespace fit_test
