#pragma once
// The printed graph pages as a user gets them: the screens driven with key events and list
// choices, PRINT pressed, the PDF of the job read back with pdfinfo, pdftotext -bbox and
// pdftoppm at 254 dpi (10 pixels per millimetre), positions in millimetres of the logical page.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/prn_draw.h"
#include "mainwin/water/water_calcs.h"
#include "platform/printer.h"
#include "tests/foundation/state_support.h"
#include "tests/mainwin/water_drive.h"
#include "tests/mainwin/watercalc_support.h"
#include "tests/support/tools.h"

namespace graph_test {

using namespace watercalc_test;
using statetest::TRaster;
using statetest::TWordBox;

// The logical page of the last print job on paper: where its origin lies, in mm.
struct TPagePdf {
  std::string File;
  std::vector<TWordBox> Words;  // moved to logical-page millimetres
  TRaster Raster;
  double Ox = 0, Oy = 0;  // pixels of the logical origin
  // The colour at a point of the logical page.
  ui::TColor At(double Xmm, double Ymm) const {
    return Raster.At(int(std::lround(Ox + Xmm * 10)), int(std::lround(Oy + Ymm * 10)));
  }
  // Words that read exactly Text.
  std::vector<TWordBox> Find(const std::string& Text) const {
    std::vector<TWordBox> r;
    for (const TWordBox& w : Words)
      if (w.text == Text) r.push_back(w);
    return r;
  }
  bool Has(const std::string& Text) const { return !Find(Text).empty(); }
  // Words on one line less than a blank and a bit (1.6 mm at 14 pt) apart, joined by one
  // blank: the texts as printed.
  std::vector<TWordBox> Phrases() const;
  // Colour C within 0.5 mm of a point (a marker's fill around its centre).
  bool NearPoint(double Xmm, double Ymm, ui::TColor C, int Tol = 30) const;
};

inline bool NearColour(ui::TColor A, ui::TColor B, int Tol = 40) {
  return std::abs(ui::RedOf(A) - ui::RedOf(B)) <= Tol && std::abs(ui::GreenOf(A) - ui::GreenOf(B)) <= Tol &&
         std::abs(ui::BlueOf(A) - ui::BlueOf(B)) <= Tol;
}

inline bool TPagePdf::NearPoint(double Xmm, double Ymm, ui::TColor C, int Tol) const {
  for (double dy = -0.5; dy <= 0.5; dy += 0.1)
    for (double dx = -0.5; dx <= 0.5; dx += 0.1)
      if (NearColour(At(Xmm + dx, Ymm + dy), C, Tol)) return true;
  return false;
}

inline std::vector<TWordBox> TPagePdf::Phrases() const {
  std::vector<TWordBox> words = Words, out;
  std::sort(words.begin(), words.end(), [](const TWordBox& a, const TWordBox& b) {
    return std::abs(a.yMin - b.yMin) > 0.3 ? a.yMin < b.yMin : a.xMin < b.xMin;
  });
  for (const TWordBox& w : words) {
    if (!out.empty() && std::abs(out.back().yMin - w.yMin) <= 0.3 && w.xMin - out.back().xMax < 1.6 &&
        w.xMin > out.back().xMin) {
      out.back().text += " " + w.text;
      out.back().xMax = w.xMax;
      out.back().yMax = std::max(out.back().yMax, w.yMax);
    } else {
      out.push_back(w);
    }
  }
  return out;
}

inline std::string InfoField(const std::string& Info, const std::string& Name) {
  std::istringstream in(Info);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(Name + ":", 0) == 0) {
      const std::size_t v = line.find_first_not_of(' ', Name.size() + 1);
      return v == std::string::npos ? "" : line.substr(v);
    }
  return "";
}

// The first word of a text, as pdftotext splits it.
inline std::string FirstWord(const std::string& Text) {
  std::istringstream in(Text);
  std::string w;
  in >> w;
  return w;
}

class GraphPages : public WaterScreens {
 public:
  static void SetUpTestSuite() {
    // Test processes run side by side: each prints into a folder of its own.
    static const std::string folder =
        (OutputDir() / "print" / ("p" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(folder);
    setenv("VORN_PRINT_TO_PDF", folder.c_str(), 1);
  }

 protected:
  void SetUp() override {
    WaterScreens::SetUp();
  }

  // Presses the screen's PRINT button; the PDF written, empty when the job did not end.
  static std::string PressPrint(TWaterSide Side) {
    const std::string before = ui::Printer::Instance().LastOutputFile();
    (Side == TWaterSide::Chill ? VORNForm->ChillPrintBitBtn : VORNForm->HotPrintBitBtn)->Click();
    const std::string pdf = ui::Printer::Instance().LastOutputFile();
    return pdf == before ? std::string() : pdf;
  }

  // Where the logical origin lies on the landscape sheet, found once from a marker job.
  static std::pair<double, double> LandscapeOrigin() {
    static std::pair<double, double> origin{-1, -1};
    if (origin.first >= 0) return origin;
    ui::PrintDialog dialog(nullptr, "PrintDialog");
    RunPrintJob(dialog, "origin", TPageOrientation::Landscape, [] {
      SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.0L);
      SetPrnBrush(ui::clBlack, ui::TBrushStyle::Solid);
      PrnRect(0, 0, 5, 5);
    });
    const TRaster r = statetest::RenderPdfPage(ui::Printer::Instance().LastOutputFile());
    for (int y = 0; y < r.height && origin.first < 0; ++y)
      for (int x = 0; x < r.width; ++x)
        if (r.At(x, y) == ui::clBlack) {
          origin = {x, y};
          break;
        }
    return origin;
  }

  static TPagePdf ReadPdf(const std::string& File) {
    TPagePdf p;
    p.File = File;
    if (File.empty()) return p;
    const auto [ox, oy] = LandscapeOrigin();
    p.Ox = ox;
    p.Oy = oy;
    p.Raster = statetest::RenderPdfPage(File);
    for (TWordBox w : statetest::PdfWords(File)) {
      w.xMin -= ox / 10.0;
      w.xMax -= ox / 10.0;
      w.yMin -= oy / 10.0;
      w.yMax -= oy / 10.0;
      p.Words.push_back(w);
    }
    return p;
  }

  // PRINT on the screen of the calculation, the page read back; fails the test when no page
  // came out.
  TPagePdf PrintPage(TWaterSide Side, const std::string& LookName = "") {
    const std::string pdf = PressPrint(Side);
    EXPECT_FALSE(pdf.empty()) << "no page printed";
    if (!LookName.empty() && !pdf.empty())
      testsupport::RunTool("pdftoppm", {"-r", "60", "-png", "-singlefile", pdf, (OutputDir() / LookName).string()});
    return ReadPdf(pdf);
  }
};

}  // namespace graph_test
