// The product pages made of text sections and pictures only: introduction, applications,
// advantages, hot water, chilled water, service worldwide and international distribution.
#include <algorithm>
#include <string>

#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "reports/product_script.h"

namespace {

// The number is not padded: Numbered("C2_", 3, ".jpg") gives "C2_3.jpg", and without a suffix
// Numbered("@APPLI_N", 3) gives the section name "@APPLI_N3".
std::string Numbered(const char* Prefix, int N, const char* Suffix = "") {
  return std::string(Prefix) + std::to_string(N) + Suffix;
}

// ---------------------------------------------------------------------------------------------
// Screen scripts (pixels).

// Where the first line of a text right under the title rule stands (its bottom): at Bottom, or
// lower where the current face is so tall that its top would reach the rule (y 60, 4 pixels).
std::int32_t BelowRule(TScreenPage& P, std::int32_t Bottom) {
  constexpr std::int32_t FirstFree = 64;
  // The height is measured in the font selected at the time of the call, so callers set their font
  // first. With a text height of 20, a Bottom of 80 becomes 84, while 90 stays as it is.
  return std::max(Bottom, FirstFree + P.Img.Canvas().TextHeight("A"));
}

std::int32_t ScreenIntroduction(TScreenPage& P) {
  std::int32_t y = P.TitleBlock("@INTROT");
  P.BodyFont();
  y = P.Section("@INTRO", 20, y + 30, 30);
  // Takes back one line step of the section above, so the picture starts 30 pixels higher than the
  // y that Section returned.
  y -= 30;
  P.Picture(EditionPicture("C1_1.jpg"), 20, y, 330, y + 240);
  return y + 250;
}

std::int32_t ScreenApplications(TScreenPage& P) {
  std::int32_t y = P.TitleBlock("@APPLIT");
  P.Picture(EditionPicture("C1_1.jpg"), 20, y, 300, y + 200);
  P.BodyFont();
  y = P.Section("@APPLI1", 20, y + 230, 30);
  y -= 40;
  P.CaptionFont();
  // The pictures keep 165 pixels apart whatever the length of their texts.
  for (int n = 1; n <= 6; ++n) {
    // Within its slot of 165 pixels a picture covers 5 to 155, which leaves 15 free before the
    // next one. After six rounds y stands 990 below where the loop began.
    y += 5;
    P.Picture(EditionPicture(Numbered("C2_", n, ".jpg")), 20, y, 170, y + 150);
    P.Section(Numbered("@APPLI_N", n), 250, y + 40, 30);
    y += 160;
  }
  return y;
}

std::int32_t ScreenAdvantages(TScreenPage& P) {
  std::int32_t y = P.TitleBlock("@ADVTGT");
  P.BodyFont();
  // From here down each section's returned y places the next picture, and each text starts 30
  // pixels below the picture before it (230 - 200, 130 - 100). A longer text therefore pushes down
  // everything after it.
  y = P.Section("@ADVTG1", 20, y + 30, 30);
  P.CaptionFont();
  y += 5;
  P.Picture("C3_1.jpg", 20, y, 300, y + 200);
  y = P.Section("@ADVTG2", 20, y + 230, 30);
  P.Picture("C3_2.jpg", 20, y, 150, y + 100);
  return P.Section("@ADVTG3", 20, y + 130, 30);
}

std::int32_t ScreenHotWater(TScreenPage& P) {
  std::int32_t y = P.TitleBlock("@HOTT");
  P.BodyFont();
  // BodyFont has to come before this line, because BelowRule measures the current font.
  y = P.Section("@HOT", 20, BelowRule(P, y + 10), 30);
  P.CaptionFont();
  P.Picture("C5_1.jpg", 20, y, 300, y + 200);
  y += 230;
  y = P.Section("@HOT1", 20, y, 30) + 20;
  P.Picture(EditionPicture("C5_2.jpg"), 20, y, 300, y + 250);
  // The text stands to the right of the picture, whose edge is at 320 - 20, and starts 50 below
  // the picture's top.
  y += 50;
  // The picture's lower edge lies 200 below the start of this text. If the text advances y by 60,
  // the added 150 puts the note at 210, which is 10 below that edge.
  y = P.Section("@HOT2", 320, y, 30) + 150;
  return P.Section("@HOTNOTE", 20, y, 30);
}

std::int32_t ScreenChilledWater(TScreenPage& P) {
  std::int32_t y = P.TitleBlock("@CHILLEDT");
  P.BodyFont();
  y = P.Section("@CHILLED", 20, BelowRule(P, y + 10), 30);
  P.CaptionFont();
  // Here the text, not the picture, sets where the next picture starts.
  for (int n = 1; n <= 2; ++n) {
    y += 5;
    P.Picture(Numbered("C6_", n, ".jpg"), 20, y, 250, y + 140);
    y += 10;
    // With the 10 added above, the text starts 60 below the picture's top, at x 260, just right of
    // the picture's edge at 250.
    y = P.Section(Numbered("@CHILLED", n), 260, y + 50, 30);
  }
  P.Font(13, P.B - 2, ui::clBlack);
  y += 5;
  P.Picture("C6_3.jpg", 20, y, 300, y + 300);
  y = P.Section("@CHILLED3", 310, y + 80, 30);
  P.CaptionFont();
  y += 120;
  // Four swatches, each explained by one line of the next section.
  static constexpr ui::TColor Swatches[] = {ui::clBlue, ui::clYellow, ui::clFuchsia, ui::clRed};
  SetImagePen(P.Img, ui::clBlack, ui::TPenStyle::Solid, 1);
  for (int k = 0; k < 4; ++k) {
    SetImageBrush(P.Img, Swatches[k], ui::TBrushStyle::Solid);
    // Swatches are 15 high and repeat every 25 pixels, the same step as the section that explains
    // them; the two steps must change together. The third swatch covers y + 50 to y + 65, and its
    // line of text is placed at y + 67.
    DrawImageRect(P.Img, 40, y + 25 * k, 65, y + 25 * k + 15, ui::clBlack);
  }
  // The loop leaves a solid red brush selected. The clear brush keeps the texts that follow from
  // being drawn on a filled ground.
  SetImageBrush(P.Img, ui::clWhite, ui::TBrushStyle::Clear);
  y = P.Section("@CHILLED4", 80, y + 17, 25);
  P.Picture("C6_4.jpg", 20, y, 350, y + 300);
  P.Font(13, P.B - 2, ui::clBlack);
  return P.Section("@CHILLED5", 20, y + 320, 25);
}

// The worldwide pictures: rectangle and caption top relative to the introduction's end.
struct TReferenceCell {
  // Completes both the picture name and the section name, so one row ties a picture to its
  // caption.
  int N;
  // X values are absolute page positions; only the Y values are offsets.
  int X1, Y1, X2, Y2;
  int CaptionX, CaptionY;
};

// Captions stand beside their pictures at x 230, except for number 4, which is 400 wide and has
// its caption below, 30 under its lower edge. The pictures follow one another in rising Y, and the
// lowest edge, 2150, is what the page's return value builds on.
constexpr TReferenceCell ScreenReferences[] = {
    {1, 20, 0, 220, 170, 230, 80},        {2, 20, 180, 220, 350, 230, 260},
    {3, 20, 360, 220, 640, 230, 540},     {4, 20, 650, 420, 820, 20, 850},
    {5, 20, 860, 220, 1140, 230, 1040},   {6, 20, 1150, 220, 1320, 230, 1230},
    {7, 20, 1330, 220, 1500, 230, 1410},  {8, 20, 1510, 220, 1680, 230, 1590},
    {9, 20, 1690, 220, 1970, 230, 1870}, {10, 20, 1980, 220, 2150, 230, 2060},
};

// Stands in for TitleBlock on the pages that open with the logo. It leaves the pen, brush and
// title font selected; the caller then sets the title text with Section and calls Rule itself, in
// that order, before changing the font.
void BrandTitle(TScreenPage& P) {
  SetImagePen(P.Img, ui::clBlue, ui::TPenStyle::Solid, 4);
  SetImageBrush(P.Img, ui::clWhite, ui::TBrushStyle::Clear);
  P.TitleFont();
  P.Picture(LogoFileName, 50, 15, 230, 45);
}

std::int32_t ScreenWorldwide(TScreenPage& P) {
  BrandTitle(P);
  std::int32_t y = P.Section("@WWT", 210, 50, 30);
  P.Rule();
  P.BodyFont();
  // Y stays fixed for the whole table below. The values returned by the caption sections are
  // ignored, so a long caption does not move the later pictures.
  const std::int32_t Y = P.Section("@WW1", 20, y + 10, 30);
  P.Font(13, P.B - 2, ui::clBlack);
  for (const TReferenceCell& c : ScreenReferences) {
    P.Picture(Numbered("WW_B", c.N, ".jpg"), c.X1, Y + c.Y1, c.X2, Y + c.Y2);
    P.Section(Numbered("@WW-B", c.N), c.CaptionX, Y + c.CaptionY, 25);
  }
  // Ten pixels below the lowest picture edge in ScreenReferences (2150). A row added further down
  // needs this number raised as well.
  return Y + 2160;
}

std::int32_t ScreenDistribution(TScreenPage& P) {
  BrandTitle(P);
  std::int32_t y = P.Section("@INTERT", 210, 50, 30);
  P.Rule();
  y += 10;
  // M is the map's right edge, and half of it is the map's height. With P.W at 1000, M is 900, so
  // the map runs from x 20 to 900 and is 450 high.
  const std::int32_t M = Round(0.9L * P.W);
  P.Picture("C_Map.jpg", 20, y, M, y + M / 2);
  y += M / 2 + 60;
  P.Picture(LogoFileName, 20, y, 200, y + 30);
  y = P.Section("@INTERH", 210, y + 37, 30);
  for (int n = 1; n <= 6; ++n) {
    y += 50;
    // The heading font is selected again in each round, because the description of the region
    // before leaves the body font set.
    P.Font(12, P.B + 2, ui::clBlue, ui::fsBold);
    y = P.Section(Numbered("@INTERH", n), 100, y, 30);
    P.BodyFont();
    y = P.Section(Numbered("@INTERD", n), 100, y, 30);
  }
  y += 50;
  P.TitleFont();
  return P.Section("@INTER2", 100, y, 30);
}

// ---------------------------------------------------------------------------------------------
// Paper scripts (millimetres).

void PaperIntroduction(TPaperPage& P) {
  long double y = P.TitleBlock("@P_INTROT");
  P.BodyFont();
  y = P.Section("@P_INTRO", 25.0L, y + 5.0L, 5.0L) + 10.0L;
  P.Picture(EditionPicture("C1_1.jpg"), 70.0L, y, 135.0L, y + 45.0L);
}

void PaperApplications(TPaperPage& P) {
  long double y = P.TitleBlock("@P_APPLIT");
  P.Picture(EditionPicture("C1_1.jpg"), 120.0L, y, 185.0L, y + 45.0L);
  P.BodyFont();
  // The picture occupies the right side, from 120 to 185, beside this text. Only the text advances
  // y, so the rows of pictures start from the text's end.
  y = P.Section("@P_APPLI1", 25.0L, y + 5.0L, 5.0L) - 5.0L;
  P.CaptionFont();
  for (int k = 0; k < 6; ++k) {
    // k counts from 0 for the column arithmetic, while names count from 1: k = 4 gives column 1, X
    // = 80 and the picture C2_5.jpg.
    const long double X = 25.0L + 55.0L * (k % 3);
    P.Picture(EditionPicture(Numbered("C2_", k + 1, ".jpg")), X, y, X + 50.0L, y + 45.0L);
    P.Section(Numbered("@P_APPLI_N", k + 1), X, y + 50.0L, 3.0L);
    // y moves only after the third column, so the three pictures of a row share one top. The 60
    // hold the picture (45), a gap of 5 and 10 for the captions.
    if (k % 3 == 2) y += 60.0L;
  }
}

void PaperAdvantages(TPaperPage& P) {
  long double y = P.TitleBlock("@P_ADVTGT");
  P.BodyFont();
  y = P.Section("@P_ADVTG1", 25.0L, y + 5.0L, 5.0L);
  P.CaptionFont();
  y += 5.0L;
  P.Picture("C3_1.jpg", 25.0L, y, 111.0L, y + 60.0L);
  // Both columns hang from the same y, so the returned values are not used. Each text starts 5 mm
  // below its own picture: 65 after a height of 60, 35 after a height of 30.
  P.Section("@P_ADVTG2", 25.0L, y + 65.0L, 5.0L);
  P.Picture("C3_2.jpg", 115.0L, y, 165.0L, y + 30.0L);
  P.Section("@P_ADVTG3", 115.0L, y + 35.0L, 5.0L);
}

void PaperHotWater(TPaperPage& P) {
  long double y = P.TitleBlock("@P_HOTT");
  P.BodyFont();
  y = P.Section("@P_HOT", 25.0L, y + 5.0L, 5.0L);
  P.CaptionFont();
  y += 5.0L;
  P.Picture("C5_1.jpg", 25.0L, y, 110.0L, y + 60.0L);
  P.Section("@P_HOT1", 25.0L, y + 65.0L, 5.0L);
  P.Picture(EditionPicture("C5_2.jpg"), 115.0L, y, 185.0L, y + 50.0L);
  P.Section("@P_HOT2", 115.0L, y + 55.0L, 5.0L);
  // Placed at a fixed distance from the common top of both columns, 15 mm below the start of the
  // left text and 25 below that of the right one.
  P.Section("@P_HOTNOTE", 25.0L, y + 80.0L, 5.0L);
}

void PaperChilledWater(TPaperPage& P) {
  long double y = P.TitleBlock("@P_CHILLEDT");
  P.BodyFont();
  y = P.Section("@P_CHILLED", 25.0L, y + 5.0L, 5.0L);
  P.CaptionFont();
  P.Picture("C6_1.jpg", 25.0L, y, 105.0L, y + 55.0L);
  P.Section("@P_CHILLED1", 25.0L, y + 60.0L, 5.0L);
  P.Picture("C6_2.jpg", 110.0L, y, 190.0L, y + 55.0L);
  // The second row of pictures starts where this right-hand text ends; the left-hand text does not
  // enter into y.
  y = P.Section("@P_CHILLED2", 110.0L, y + 60.0L, 5.0L);
  P.Picture("C6_3.jpg", 25.0L, y, 105.0L, y + 55.0L);
  P.Section("@P_CHILLED3", 25.0L, y + 60.0L, 5.0L);
  P.Picture("C6_4.jpg", 110.0L, y, 190.0L, y + 55.0L);
  P.Section("@P_CHILLED4", 110.0L, y + 60.0L, 3.0L);
  y += 75.0L;
  P.Section("@P_CHILLED3.1", 35.0L, y, 5.0L);
  // Each swatch stands on the bottom of its line of text. The pipe's swatch is blue, as the
  // pipe is in the picture beside it and on the screen.
  static constexpr ui::TColor Swatches[] = {ui::clBlue, ui::clYellow, ui::clFuchsia, ui::clRed};
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.1L);
  for (int k = 0; k < 4; ++k) {
    SetPrnBrush(Swatches[k], ui::TBrushStyle::Solid);
    // y grows downwards, so the second y is the upper edge: for k = 2 the swatch covers y + 7 to y
    // + 10. The step of 5 equals the line step of the section beside it.
    PrnRect(27.0L, y + 5.0L * k, 32.0L, y + 5.0L * k - 3.0L);
  }
}

struct TPaperReference {
  // Selects the picture and the caption by number, so rows can be reordered without changing what
  // belongs together.
  int N;
  long double X1, Y1, X2, Y2, CaptionX, CaptionY;
};

// Three columns of 50 mm; the order is the printing order.
constexpr TPaperReference PaperReferences[] = {
    {1, 25, 0, 75, 30, 25, 35},       {2, 80, 0, 130, 30, 80, 35},
    {8, 135, 0, 185, 30, 135, 35},    {5, 25, 40, 75, 110, 25, 115},
    {7, 80, 40, 130, 70, 80, 75},     {6, 135, 40, 185, 70, 135, 75},
    {4, 80, 78, 185, 110, 80, 115},   {3, 25, 118, 75, 188, 25, 193},
    {9, 80, 118, 130, 188, 80, 193}, {10, 135, 118, 185, 168, 135, 178},
};

void PaperBrandTitle(TPaperPage& P) {
  SetPrnPen(ui::clBlue, ui::TPenStyle::Solid, 0.5L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  P.TitleFont();
  P.Picture(LogoFileName, 25.0L, 21.0L, 70.0L, 29.0L);
}

void PaperWorldwide(TPaperPage& P) {
  PaperBrandTitle(P);
  long double y = P.Section("@P_WWT", 70.0L, 30.0L, 5.0L);
  P.Rule();
  P.BodyFont();
  const long double Y = P.Section("@P_WW1", 25.0L, y + 5.0L, 5.0L);
  P.CaptionFont();
  for (const TPaperReference& c : PaperReferences) {
    P.Picture(Numbered("WW_B", c.N, ".jpg"), c.X1, Y + c.Y1, c.X2, Y + c.Y2);
    P.Section(Numbered("@P_WW-B", c.N), c.CaptionX, Y + c.CaptionY, 3.0L);
  }
}

void PaperDistribution(TPaperPage& P) {
  PaperBrandTitle(P);
  long double y = P.Section("@P_INTERT", 70.0L, 30.0L, 5.0L);
  P.Rule();
  P.Picture("C_MAP.jpg", 25.0L, y + 1.0L, 185.0L, y + 81.0L);
  // The map ends at y + 81, so the logo starts 5 mm below it.
  y += 86.0L;
  P.Picture(LogoFileName, 25.0L, y, 70.0L, y + 8.0L);
  y = P.Section("@P_INTERH", 70.0L, y + 9.0L, 5.0L) + 5.0L;
  // Two rows of three regions; a region's text starts where its heading ends.
  for (int n = 1; n <= 6; ++n) {
    const long double X = 25.0L + 55.0L * ((n - 1) % 3);
    P.Font(15, 12, ui::clBlack, ui::fsBold);
    // t belongs to this region alone. Keeping it out of y lets headings of different length stand
    // side by side without shifting their neighbours.
    const long double t = P.Section(Numbered("@P_INTERH", n), X, y, 5.0L);
    P.Font(16, 8, ui::clBlue);
    P.Section(Numbered("@P_INTERD", n), X, t, 5.0L);
    // After the third region the second row starts 50 mm lower, whatever the length of the texts
    // above it.
    if (n == 3) y += 50.0L;
  }
  y += 60.0L;
  P.Font(15, 12, ui::clBlack, ui::fsBold);
  P.Section("@P_INTER2", 25.0L, y, 5.0L);
}

}  // namespace

// Returns the y with which the page's script ended, or 0 for a tab that has no script here (3, 7
// and 8 among them), in which case nothing is drawn. The tab numbers must stay the same as in
// PrintProductTextPage.
std::int32_t DrawProductTextPage(TScreenPage& P, int Tab) {
  switch (Tab) {
    case 0: return ScreenIntroduction(P);
    case 1: return ScreenApplications(P);
    case 2: return ScreenAdvantages(P);
    case 4: return ScreenHotWater(P);
    case 5: return ScreenChilledWater(P);
    case 6: return ScreenWorldwide(P);
    case 9: return ScreenDistribution(P);
    default: return 0;
  }
}

void PrintProductTextPage(TPaperPage& P, int Tab) {
  switch (Tab) {
    case 0: PaperIntroduction(P); break;
    case 1: PaperApplications(P); break;
    case 2: PaperAdvantages(P); break;
    case 4: PaperHotWater(P); break;
    case 5: PaperChilledWater(P); break;
    case 6: PaperWorldwide(P); break;
    case 9: PaperDistribution(P); break;
    default: break;
  }
}
