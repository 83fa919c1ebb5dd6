// The frame of the product pages: the wait box and the picture object around each run, the
// measuring font and its "O" width, the top-right logo, the title block, the printed footer,
// the scroll range and the dispatch on the tab.
#include "reports/product_pages.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/page_background.h"
#include "foundation/page_texts.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/screens/reading_screen.h"
#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "reports/product_script.h"

namespace {

constexpr int MeasureSlot = 11, TitleSlot = 12, BodySlot = 13;
constexpr int PaperMeasureSlot = 14, PaperTitleSlot = 15, PaperBodySlot = 16;
constexpr TTextAlign AlignRight = 2, AlignBottom = 2;

bool IsProductTab(int Tab) { return Tab >= 0 && Tab <= 9; }

std::int32_t RunScreenScript(TScreenPage& P, int Tab) {
  switch (Tab) {
    case 3: return DrawProductSpecPage(P);
    case 7:
    case 8: return DrawProductPackPage(P, Tab);
    default: return DrawProductTextPage(P, Tab);
  }
}

void RunPaperScript(TPaperPage& P, int Tab) {
  switch (Tab) {
    case 3: PrintProductSpecPage(P); break;
    case 7:
    case 8: PrintProductPackPage(P, Tab); break;
    default: PrintProductTextPage(P, Tab); break;
  }
}

// DrawPrdSection places lines by 16-bit coordinates: a y outside them would wrap round to
// the top of the page.
std::uint16_t ScreenCoord(int V) { return static_cast<std::uint16_t>(V < 0 ? 0 : (V > 65535 ? 65535 : V)); }

}  // namespace

std::string ProductPicturePath(const std::string& File) { return AppDir + "QULgraph\\" + File; }

std::string EditionPicture(const std::string& File) {
  const std::string mark = Edition().Brand->PictureMark;
  if (mark.empty()) return File;
  const std::size_t dot = File.rfind('.');
  return dot == std::string::npos ? File + mark : File.substr(0, dot) + mark + File.substr(dot);
}

// ---------------------------------------------------------------------------------------------
// Screen.

void TScreenPage::Picture(const std::string& File, int X1, int Y1, int X2, int Y2) {
  LoadPictureFile(Pic, ProductPicturePath(File));
  PictureAgain(X1, Y1, X2, Y2);
}

void TScreenPage::PictureAgain(int X1, int Y1, int X2, int Y2) { DrawImagePicture(Img, X1, Y1, X2, Y2, Pic); }

std::int32_t TScreenPage::Section(const std::string& Tag, int X, int Y0, int Step) {
  return DrawPrdSection(Tag, Img, ScreenCoord(X), ScreenCoord(Y0), ScreenCoord(Step));
}

void TScreenPage::Font(int Slot, int Size, ui::TColor Colour, ui::TFontStyles Style) {
  SetImageFont(Img, FontNames[Slot], static_cast<std::uint16_t>(Size), Colour, Style);
}
void TScreenPage::TitleFont() { Font(TitleSlot, B + 2, ui::clBlack, ui::fsBold); }
void TScreenPage::BodyFont() { Font(BodySlot, B, ui::clBlack); }
void TScreenPage::CaptionFont() { Font(BodySlot, B - 2, ui::clBlue); }

void TScreenPage::Rule() { DrawImageLine(Img, 20, 60, W - 50, 60, ui::clBlue); }

std::int32_t TScreenPage::TitleBlock(const std::string& Tag) {
  SetImagePen(Img, ui::clBlue, ui::TPenStyle::Solid, 4);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  TitleFont();
  const std::int32_t y = Section(Tag, 20, 50, 30);
  Rule();
  return y;
}

int TScreenPage::CellLeft(double A) const { return A == 0 ? 15 : 19 + static_cast<int>(A * w); }
int TScreenPage::CellRight(double B) const { return 20 + static_cast<int>(B * w); }

void DrawProductPage(int TabIndex) {
  if (!VORNForm) return;
  ui::Image& Img = *VORNForm->PRODImage;
  const TWaitBoxScope wait;
  ui::Picture Pic;
  TScreenPage P{Img, Pic, Img.Width(), ScreenFontSize(), 0};
  SetImageFontDefCharset(Img, FontNames[MeasureSlot], static_cast<std::uint16_t>(P.B), ui::clBlack, 0);
  P.w = Img.Canvas().TextWidth("O");
  P.Picture("QULB.WMF", P.W - 200, 5, P.W - 50, 55);
  if (!IsProductTab(TabIndex)) return;
  const std::int32_t y = RunScreenScript(P, TabIndex);
  // Nothing is drawn below the image's design height, however long the texts run.
  VORNForm->PRODScrollBox->SetVertRange(std::min(y + 20, ProductPageHeight));
}

void ShowProductPage() {
  if (!VORNForm) return;
  TVORNForm& F = *VORNForm;
  F.PRODPanel->SetVisible(true);
  // Back to the top, the full design height and white: a page longer than the last one is
  // not cut where that one ended.
  ResetReadingPage({F.PRODScrollBox, F.PRODImage}, ProductPageHeight);
  F.PRODPrintBitBtn->SetVisible(false);
  PlaceProductPrintButton();
  // A picture that cannot be loaded stops the page where it is; the button comes back and
  // the error is reported once, here.
  try {
    DrawProductPage(F.PRODTabControl->TabIndex());
  } catch (const std::exception& E) {
    F.PRODPrintBitBtn->SetVisible(true);
    ui::Application::ReturnFreeMemory();
    ui::Application::ShowException(E.what());
    return;
  }
  F.PRODPrintBitBtn->SetVisible(true);
  // The page's pictures were decoded at full size and let go: give their memory back, so that
  // the product screen holds little more than its page.
  ui::Application::ReturnFreeMemory();
}

// ---------------------------------------------------------------------------------------------
// Paper.

void TPaperPage::Picture(const std::string& File, long double X1, long double Y1, long double X2,
                         long double Y2) {
  LoadPictureFile(Pic, ProductPicturePath(File));
  PictureAgain(X1, Y1, X2, Y2);
}

void TPaperPage::PictureAgain(long double X1, long double Y1, long double X2, long double Y2) {
  PrnPicture(Pic, X1, Y1, X2, Y2);
}

// As PrintPdpSection, but a line whose bottom falls below the logical page is left out: the
// canvas would otherwise put it into the margin, or a long section over the footer's sheet.
long double TPaperPage::Section(const std::string& Tag, long double X, long double Y0, long double Step) {
  const std::optional<std::vector<std::string>> lines = ReadPageSection("pdp.qul", Tag);
  if (!lines) return Y0;
  long double y = Y0;
  for (const std::string& line : *lines) {
    if (y <= PrintPageHeight) PrnText(0, AlignBottom, line, X, y);
    y += Step;
  }
  return y;
}

void TPaperPage::Font(int Slot, int Size, ui::TColor Colour, ui::TFontStyles Style) {
  SetPrnFont(FontNames[Slot], static_cast<std::uint16_t>(Size), Colour, Style);
}
void TPaperPage::TitleFont() { Font(PaperTitleSlot, 14, ui::clBlack); }
void TPaperPage::BodyFont() { Font(PaperBodySlot, 10, ui::clBlack); }
void TPaperPage::CaptionFont() { Font(PaperBodySlot, 6, ui::clBlue); }
void TPaperPage::MeasureO() { w = PrnTextWidth("O"); }

void TPaperPage::Rule() { PrnLine(25.0L, 32.0L, 185.0L, 32.0L); }

long double TPaperPage::TitleBlock(const std::string& Tag) {
  SetPrnPen(ui::clBlue, ui::TPenStyle::Solid, 0.5L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  TitleFont();
  const long double y = Section(Tag, 25.0L, 30.0L, 5.0L);
  Rule();
  return y;
}

long double TPaperPage::CellLeft(long double A) const { return A == 0 ? 24.0L : 25.0L + A * w; }
long double TPaperPage::CellRight(long double B) const { return 25.0L + B * w; }

void PrintProductPage(int Tab) {
  const TWaitBoxScope wait;
  ui::Picture Pic;
  TPaperPage P{Pic, 0.0L};
  SetPrnFontDefCharset(FontNames[PaperMeasureSlot], 10, ui::clBlack, 0);
  P.MeasureO();
  P.Picture("QULB.WMF", 150.0L, 20.0L, 185.0L, 30.0L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetPrnFontDefCharset(FontNames[PaperBodySlot], 10, ui::clBlack, 0);
  std::string number;
  FmtNum(0, 0, number, static_cast<long double>(Tab + 1));
  PrnText(AlignRight, AlignBottom, "PAGE " + number, 185.0L, 265.0L);
  if (IsProductTab(Tab)) RunPaperScript(P, Tab);
}
