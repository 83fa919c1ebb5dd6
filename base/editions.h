#pragma once
// What tells the editions apart: one row per language number, and the brand each one carries.
// Every edition-dependent choice of the program reads these rows, never the number itself. On
// the ground floor so that the text layer takes its code page from here as the rest of the
// program does, without looking up at the program-wide state. Pure standard library.
#include <array>
#include <cstdint>

#include "base/code_page.h"

// A colour as its red, green and blue parts.
struct TEditionRgb {
  std::uint8_t R, G, B;
};

struct TBrand {
  const char* Caption;      // the main window's caption
  const char* LogoFile;     // the logo metafile of the product pages, in the picture folder
  int LogoSet;              // which set of the main window's logo images the pages draw
  const char* Splash;       // the splash picture, in the picture folder
  const char* MenuPicture;  // the picture behind the main menu, in the picture folder
  const char* CornerMark;   // the main bar's corner mark, in the forms folder
  const char* PictureMark;  // put before the extension of a product page's picture file
  TEditionRgb Tagline;      // the splash tagline's colour, to suit the splash picture
  bool OwnCaptions;         // the built-in lines that name the brand take the brand's own words
};

inline constexpr TBrand FirstBrand{"TEVRALON 2001", "TEVRALON.WMF", 0, "SplashQX1.jpg", "MainMenu.jpg",
                                   "ConnerImage.bmp", "", {196, 212, 228}, false};
inline constexpr TBrand SecondBrand{"SIMBREX 2001", "SIMBREX.WMF", 1, "SplashC.jpg", "MainMenuC.jpg",
                                    "ConnerImageC.bmp", "C", {206, 220, 206}, true};

struct TEdition {
  const char* Code;          // folder and file-name code of the language's files
  ui::CodePage CodePage;     // of every text and data file the edition reads and writes
  bool LatinFaces;           // unit labels and message captions in the Latin faces
  bool MenuFontOnHelpMemos;  // the screens' help memos in the menu text font
  bool DecimalComma;         // a typed "," enters the decimal point
  int MenuFontStep;          // points added to the menu captions' size
  bool ShowsSplashTitle;     // the splash shows the edition's title line
  const TBrand* Brand;
};

// Row 0 is what a number naming no edition gets (only a hand-edited settings file gives one):
// no code, the Western code page, the first brand, and none of the Latin editions' choices.
inline constexpr std::array<TEdition, 7> Editions{{
    {"", ui::CodePage::CP1252, false, false, false, 0, true, &FirstBrand},
    {"EN", ui::CodePage::CP1252, true, true, false, 0, false, &FirstBrand},
    {"EU", ui::CodePage::CP1252, true, false, true, 0, true, &FirstBrand},
    {"CN", ui::CodePage::CP936, false, false, false, 2, true, &FirstBrand},
    {"JP", ui::CodePage::CP932, false, false, false, 0, true, &FirstBrand},
    {"THAI", ui::CodePage::CP874, false, false, false, 0, true, &FirstBrand},
    {"SIMBREX", ui::CodePage::CP1252, true, true, false, 0, false, &SecondBrand},
}};

inline constexpr int FirstLanguageNo = 1, LastLanguageNo = int(Editions.size()) - 1;

// The row of a language number; row 0 for a number outside 1..6.
constexpr const TEdition& EditionOf(int LanguageNo) {
  return Editions[LanguageNo >= FirstLanguageNo && LanguageNo <= LastLanguageNo ? LanguageNo : 0];
}
