#pragma once
// What the product page scripts share: the page being drawn (screen, pixels) or printed
// (paper, millimetres), its picture object, the font roles and the striped grids. The frame
// (product_pages.cpp) builds a page and hands it to the script of its tab.
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/picture.h"
#include "platform/types.h"

// A page on the product screen's image.
struct TScreenPage {
  ui::Image& Img;
  ui::Picture& Pic;  // the page's one picture object
  int W;             // page width = image width
  int B;             // base font size, points
  int w;             // width of "O" in the measuring font, pixels

  // Loads the file of the picture folder and stretches it into the rectangle.
  void Picture(const std::string& File, int X1, int Y1, int X2, int Y2);
  // Stretches what the picture object holds (a logo loaded once per page).
  void PictureAgain(int X1, int Y1, int X2, int Y2);
  std::int32_t Section(const std::string& Tag, int X, int Y0, int Step);
  void Font(int Slot, int Size, ui::TColor Colour, ui::TFontStyles Style = 0);
  void TitleFont();
  void BodyFont();
  void CaptionFont();
  // Pen blue 4 px, clear brush, title font, title at (20, 50) step 30, rule at y 60.
  std::int32_t TitleBlock(const std::string& Tag);
  void Rule();
  // Grid cell rectangle between character boundaries A and B (A = 0: the grid's left edge).
  int CellLeft(double A) const;
  int CellRight(double B) const;
};

// The printed page, millimetres from the printable origin.
struct TPaperPage {
  ui::Picture& Pic;
  long double w;  // width of "O" in the current table font, mm

  void Picture(const std::string& File, long double X1, long double Y1, long double X2,
               long double Y2);
  void PictureAgain(long double X1, long double Y1, long double X2, long double Y2);
  long double Section(const std::string& Tag, long double X, long double Y0, long double Step);
  void Font(int Slot, int Size, ui::TColor Colour, ui::TFontStyles Style = 0);
  void TitleFont();
  void BodyFont();
  void CaptionFont();
  // Measures w again in the printer's current font.
  void MeasureO();
  long double TitleBlock(const std::string& Tag);
  void Rule();
  long double CellLeft(long double A) const;
  long double CellRight(long double B) const;
};

// The picture folder's file; its name is matched without regard to letter case.
std::string ProductPicturePath(const std::string& File);
// The edition's variant of a picture that has one: "C1_1.jpg" becomes "C1_1C.jpg" in the
// second-brand edition.
std::string EditionPicture(const std::string& File);

// Page scripts; each returns the page's last y (the screen frame sets the scroll range to
// it + 20).
std::int32_t DrawProductTextPage(TScreenPage& P, int Tab);
void PrintProductTextPage(TPaperPage& P, int Tab);
std::int32_t DrawProductSpecPage(TScreenPage& P);
void PrintProductSpecPage(TPaperPage& P);
std::int32_t DrawProductPackPage(TScreenPage& P, int Tab);
void PrintProductPackPage(TPaperPage& P, int Tab);
