#include "tests/foundation/state_support.h"

#include "foundation/page_background.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/application.h"
#include "tests/support/env.h"
#include "tests/support/tools.h"

namespace statetest {

std::string OutputDir() { return testsupport::OutputDir().string(); }

// Whatever an earlier run left under this name is deleted first, so two tests that may run at the
// same time need different names.
std::string FreshDir(const std::string& name) {
  const std::string dir = OutputDir() + "/" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir + "/";
}

namespace {
// Writes the lowest byte first whatever the host's byte order: 54 in four bytes comes out as 36 00
// 00 00 in hex.
void PutLE(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

std::string WriteSolidBmp(const std::string& name, int width, int height, ui::TColor colour) {
  // Test cases run as parallel processes that may ask for the same fixture: each writes its
  // own copy and renames it into place, so no reader ever sees a half-written file.
  const std::string path = OutputDir() + "/" + name + ".bmp";
  // The process id keeps the unfinished copies of parallel processes apart.
  const std::string part = path + ".part" + std::to_string(::getpid());
  // Bitmap rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes, rounded up to
  // 12, while a width of 40 gives 120 and needs no padding.
  const int rowBytes = (width * 3 + 3) / 4 * 4;
  {
  // The stream lives in a block of its own so that it is flushed and closed before the rename
  // below.
  std::ofstream out(part, std::ios::binary);
  out.put('B');
  out.put('M');
  // The pixels start after a 14-byte file header and a 40-byte info header, hence 54; a 40 by 40
  // picture makes 54 + 120 * 40 = 4854 bytes.
  PutLE(out, 54 + rowBytes * height, 4);
  PutLE(out, 0, 4);
  PutLE(out, 54, 4);
  PutLE(out, 40, 4);
  PutLE(out, width, 4);
  PutLE(out, height, 4);
  PutLE(out, 1, 2);
  PutLE(out, 24, 2);
  PutLE(out, 0, 4);
  PutLE(out, rowBytes * height, 4);
  PutLE(out, 3780, 4);
  PutLE(out, 3780, 4);
  PutLE(out, 0, 4);
  PutLE(out, 0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // A 24-bit bitmap stores each pixel as blue, green, red.
      out.put(static_cast<char>(ui::BlueOf(colour)));
      out.put(static_cast<char>(ui::GreenOf(colour)));
      out.put(static_cast<char>(ui::RedOf(colour)));
    }
    for (int p = width * 3; p < rowBytes; ++p) out.put(0);
  }
  }
  std::filesystem::rename(part, path);
  return path;
}

ui::Picture SolidPicture(int width, int height, ui::TColor colour) {
  ui::Picture p;
  // Colour and size are part of the file name, so different pictures never share a file:
  // LogoColour at 40 by 40 becomes solid-13369344-40x40.
  p.LoadFromFile(WriteSolidBmp("solid-" + std::to_string(colour) + "-" + std::to_string(width) +
                                   "x" + std::to_string(height),
                               width, height, colour));
  return p;
}

namespace {

struct TLogoSpec {
  const char* name;
  ui::TColor colour;
};
// The constructor below creates its images from this table but looks them up by literal name, so a
// name changed here must change there too.
constexpr TLogoSpec Logos[] = {{"LogoBgdImage", TileColour},        {"LogoImage", LogoColour},
                               {"LogopImage", PreviewLogoColour},   {"Logo2BgdImage", Tile2Colour},
                               {"Logo2Image", Logo2Colour},         {"Logop2Image", PreviewLogo2Colour}};

// Holds the logos as the main window does, and hands them over the same way.
class TStandInMainForm : public ui::Form {
 public:
  TStandInMainForm() : ui::Form("VORNForm") {
    for (const TLogoSpec& l : Logos) {
      auto* image = new ui::Image(this, l.name);
      image->SetBounds(0, 0, 20, 20);
      image->SetVisible(false);
    }
    auto image = [this](const char* name) { return dynamic_cast<ui::Image*>(FindControl(name)); };
    SetMainWindowLogos({{{image("LogoBgdImage"), image("LogoImage"), image("LogopImage")},
                         {image("Logo2BgdImage"), image("Logo2Image"), image("Logop2Image")}}});
  }
};

class TDrawForm : public ui::Form {
 public:
  TDrawForm() : ui::Form("StateTestDrawForm") {}
};

TStandInMainForm* MainForm = nullptr;
TDrawForm* DrawForm = nullptr;

}  // namespace

// May be the first call of a test: the window is then created with its logos loaded, and the loop
// sets or empties them afterwards.
void SetMainWindowLogosLoaded(bool loaded) {
  EnsureMainWindowLogos();
  for (const TLogoSpec& l : Logos) {
    auto* image = dynamic_cast<ui::Image*>(MainForm->FindControl(l.name));
    image->SetPicture(loaded ? SolidPicture(40, 40, l.colour) : ui::Picture());
  }
}

void EnsureMainWindowLogos() {
  if (MainForm == nullptr) {
    ui::Application::CreateForm(MainForm);
    // This calls back into EnsureMainWindowLogos, which does nothing the second time because
    // MainForm is already set.
    SetMainWindowLogosLoaded(true);
  }
}

ui::Image& TestImage(int width, int height) {
  if (DrawForm == nullptr) {
    EnsureMainWindowLogos();  // the first form created is the main form: keep it the stand-in
    ui::Application::CreateForm(DrawForm);
    DrawForm->SetClientSize(1100, 900);
  }
  // Every call adds another image to the one form, so the counter gives each its own name:
  // TestImage1, TestImage2 and so on.
  static int counter = 0;
  auto* image = new ui::Image(DrawForm, "TestImage" + std::to_string(++counter));
  image->SetBounds(0, 0, width, height);
  image->Canvas();
  return *image;
}

}  // namespace statetest

namespace statetest {

// An empty raster answers white everywhere, so check Empty() before taking white for a blank page.
// Pixels lie row by row, three bytes each: in a raster 100 wide, (2, 1) starts at byte 306.
ui::TColor TRaster::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return ui::clWhite;
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
  return ui::RGBColor(rgb[i], rgb[i + 1], rgb[i + 2]);
}

TRaster RenderPdfPage(const std::string& pdf) {
  TRaster r;
  const std::string base = pdf + "-raster";
  testsupport::RunTool("pdftoppm", {"-r", "254", "-singlefile", pdf, base});
  std::ifstream in(base + ".ppm", std::ios::binary);
  std::string magic;
  int maxval = 0;
  in >> magic >> r.width >> r.height >> maxval;
  // Exactly one whitespace byte separates the header from the pixels; left unread, it would shift
  // every colour by one byte.
  in.get();
  // A missing file ends here as well, since the failed reads leave magic empty.
  if (magic != "P6" || maxval != 255) return TRaster{};
  r.rgb.resize(static_cast<std::size_t>(r.width) * r.height * 3);
  in.read(reinterpret_cast<char*>(r.rgb.data()), static_cast<std::streamsize>(r.rgb.size()));
  in.close();
  std::filesystem::remove(base + ".ppm");
  return r;
}

std::vector<TWordBox> PdfWords(const std::string& pdf) {
  std::vector<TWordBox> words;
  const std::string html = testsupport::RunTool("pdftotext", {"-bbox", pdf, "-"});
  std::size_t pos = 0;
  while ((pos = html.find("<word ", pos)) != std::string::npos) {
    // Searches from the current word's tag onwards; stod stops by itself at the closing quote.
    auto attr = [&](const char* name) {
      const std::size_t a = html.find(std::string(name) + "=\"", pos);
      return std::stod(html.substr(a + std::strlen(name) + 2));
    };
    TWordBox w{};
    constexpr double mmPerPt = 25.4 / 72.0;
    w.xMin = attr("xMin") * mmPerPt;
    w.yMin = attr("yMin") * mmPerPt;
    w.xMax = attr("xMax") * mmPerPt;
    w.yMax = attr("yMax") * mmPerPt;
    const std::size_t open = html.find('>', pos) + 1;
    // The text is taken as it stands in the HTML, with entities such as &amp; not decoded.
    w.text = html.substr(open, html.find("</word>", open) - open);
    words.push_back(w);
    // Moves past this tag, or the next search would find the same word again.
    pos = open;
  }
  return words;
}

std::string PdfInfo(const std::string& pdf) { return testsupport::RunTool("pdfinfo", {pdf}); }

}  // namespace statetest
