#pragma once
// Shared by the state and drawing tests: solid-colour pictures, a stand-in main window that
// holds the six logo images, a drawing form with one image, and the test output folder.
#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/picture.h"

namespace statetest {

std::string OutputDir();  // VORN_TEST_OUTPUT, created
// A fresh folder below the output folder, with a trailing separator.
std::string FreshDir(const std::string& name);
// A 24-bit bitmap file of one colour; returns its path.
std::string WriteSolidBmp(const std::string& name, int width, int height, ui::TColor colour);
ui::Picture SolidPicture(int width, int height, ui::TColor colour);

// The colours the stand-in main window's logos are drawn in.
constexpr ui::TColor TileColour = 0x0000CC;       // LogoBgdImage: red
constexpr ui::TColor LogoColour = 0xCC0000;       // LogoImage: blue
constexpr ui::TColor PreviewLogoColour = 0x00AA00;  // LogopImage: green
constexpr ui::TColor Tile2Colour = 0x00CCCC;      // Logo2BgdImage: olive-yellow
constexpr ui::TColor Logo2Colour = 0xCC00CC;      // Logo2Image
constexpr ui::TColor PreviewLogo2Colour = 0xCCCC00;  // Logop2Image

// Creates (once) a form named "VORNForm" with the six logo images.
void EnsureMainWindowLogos();
// Empties the logo pictures (as a main window without artwork) or loads them again.
void SetMainWindowLogosLoaded(bool loaded);

// An image control of the given size on a test form, white.
ui::Image& TestImage(int width, int height);

}  // namespace statetest

namespace statetest {

// A page of a PDF rendered by pdftoppm at 254 dpi (10 pixels per millimetre).
struct TRaster {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool Empty() const { return width == 0; }
  ui::TColor At(int x, int y) const;  // outside: white
};
TRaster RenderPdfPage(const std::string& pdf);
// Words of pdftotext -bbox, in millimetres from the paper's top left.
struct TWordBox {
  std::string text;
  double xMin, yMin, xMax, yMax;
};
std::vector<TWordBox> PdfWords(const std::string& pdf);
std::string PdfInfo(const std::string& pdf);

}  // namespace statetest
