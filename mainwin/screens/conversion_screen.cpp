/*
 * Draws the unit-conversion pages onto one scrollable image, which the mouse can drag. Opening the
 * screen or changing the tab goes through ShowConversionPanel, which resets the reading page, and
 * then DrawConversionPage, which draws the tab's text section and sets the final scroll range from
 * the y it reached. Two of the pages add a pair of grids with tab-separated texts laid over them,
 * so grid and text must share their left edge, column width and row height. CreateConversionScreen
 * has to run first, as the drawing uses the controls it makes.
 */
#include "mainwin/screens/conversion_screen.h"

#include <algorithm>
#include <string>

#include "foundation/img_draw.h"
#include "foundation/page_background.h"
#include "foundation/page_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screen_open.h"
#include "mainwin/vorn_form.h"

namespace {

// The row height has to equal the line step of 20 that DrawConversionPage hands to
// DrawCnvTableSection; with different values the texts drift out of their grid rows.
constexpr int TableX0 = 15, TableRowH = 20;

TImageGrid TableGrid(int Y0, int GroupW, int SubW, std::uint16_t NGroups, std::uint16_t NSub, std::uint16_t Rd) {
  return TImageGrid{.X0 = TableX0, .Y0 = Y0, .GroupW = GroupW, .SubW = SubW, .NGroups = NGroups, .NSub = NSub,
                    .Rh = 1, .Rd = Rd, .RowH = TableRowH, .LineColour = ui::clBlack, .BgColour = ui::clSilver,
                    .NColours = 4, .FramePenWidth = 3, .InnerPenWidth = 1};
}

// Empty fields are kept, so a blank column still takes its place: a, two tabs and b give three
// fields, the middle one empty. A trailing tab adds an empty last field.
std::vector<std::string> SplitFields(const std::string& Line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = Line.find('\t', start);
    fields.push_back(Line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

void TConversionScreen::CreateConversionScreen(TVORNForm& Form) {
  auto* self = this;
  const TReadingPage page = CreateReadingPage(*Form.CONVPanel, *Form.CONVTabControl, "CONV", ConversionDesignRange);
  CONVScrollBox = page.ScrollBox;
  CONVImage = page.Image;
  Form.CONVTabControl->OnChange = [self](ui::Control* s) { self->CONVTabControlChange(s); };
  CONVImage->OnMouseDown = [self](ui::Control* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    self->CONVImageMouseDown(s, b, sh, x, y);
  };
  CONVImage->OnMouseMove = [self](ui::Control* s, ui::TShiftState sh, int x, int y) {
    self->CONVImageMouseMove(s, sh, x, y);
  };
  CONVImage->OnMouseUp = [self](ui::Control* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    self->CONVImageMouseUp(s, b, sh, x, y);
  };
}

void TConversionScreen::CONVTabControlChange(ui::Control* Sender) {
  (void)Sender;
  ShowConversionPanel();
}

void TConversionScreen::CONVImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                                           int X, int Y) {
  (void)Sender, (void)Button, (void)Shift;
  ImageDragDown(X, Y);
}

void TConversionScreen::CONVImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Shift;
  ImageDragMove(*CONVScrollBox, X, Y);
}

void TConversionScreen::CONVImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                                         int X, int Y) {
  (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
  ImageDragUp();
}

void OpenConversionScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  ShowConversionPanel();
}

void ShowConversionPanel() {
  if (!VORNForm) return;
  TVORNForm& F = *VORNForm;
  F.CONVPanel->SetVisible(true);
  ResetReadingPage({F.CONVScrollBox, F.CONVImage}, ConversionDesignRange);
  // Drawn after the reset, because drawing replaces the design range with the page's own. A
  // negative tab index falls back to the first page.
  DrawConversionPage(std::max(0, F.CONVTabControl->TabIndex()));
}

namespace {

// One line of a table section: a line without tabs as rich text, else its fields right-aligned
// in the sub-columns from X0 on.
void DrawCnvTableLine(ui::Image& Image, const std::string& Line, int X, int X0, int SubW, int Inset, std::int32_t Y) {
  if (Line.find('\t') == std::string::npos) {
    DrawRichText(Image, X, Y, Line);
    return;
  }
  // The right edge of the current column. With X0 15, SubW 80 and an inset of 5, a field 30 wide
  // starts at 95 - 5 - 30 = 60, and the next column ends at 175.
  int right = X0 + SubW;
  for (const std::string& field : SplitFields(Line)) {
    // A cell without inline codes is one run of text in one size: drawn at once, it puts
    // each character where the rich-text walk would, in a fraction of the time.
    const int x = right - Inset - Image.Canvas().TextWidth(field);
    if (field.find('\\') != std::string::npos) DrawRichText(Image, x, Y, field);
    else if (!field.empty()) DrawImageText(Image, 0, 0, x, Y, field);
    right += SubW;
  }
}

}  // namespace

std::int32_t DrawCnvTableSection(const std::string& Key, ui::Image& Image, int X, int X0, int SubW,
                                 std::int32_t Y0, int Step) {
  const auto lines = ReadPageSection("cnv.qul", Key);
  // A missing section leaves y unmoved; on the table pages the foot of the second grid then
  // decides the page's length.
  if (!lines) return Y0;
  const int inset = Image.Canvas().TextWidth("O") / 2;
  // Every line counts for the y returned; those below the image are not drawn.
  const std::int32_t below = LastDrawnLineY(Image, std::uint16_t(std::clamp(Step, 0, 65535)));
  std::int32_t y = Y0;
  for (const std::string& line : *lines) {
    if (y <= below) DrawCnvTableLine(Image, line, X, X0, SubW, inset, y);
    y += Step;
  }
  return y;
}

void DrawConversionPage(int Tab) {
  if (!VORNForm) return;
  const TWaitBoxScope wait;
  ui::Image& image = *VORNForm->CONVImage;
  const std::uint16_t f = ScreenFontSize();
  SetImagePen(image, ui::clBlue, ui::TPenStyle::Solid, 4);
  SetImageBrush(image, ui::clWhite, ui::TBrushStyle::Clear);
  SetImageFontDefCharset(image, FontNames[5], f, ui::clBlack, 0);
  // Measured once the font is set, since the table columns are multiples of this width. Both kinds
  // of table come out 72 letters wide: 9 columns of 8, or 3 groups of 3 such columns.
  const int w = image.Canvas().TextWidth("O");
  const std::string tag = "@CONV" + std::to_string(Tab + 1);
  std::int32_t y = DrawCnvSection(tag, image, 20, 20, 30);
  DrawImageLine(image, 20, 60, image.Width() - 50, 60, ui::clBlue);
  // The page reaches at least the foot of its second table, so that the tables can be scrolled
  // to even when their texts are missing.
  auto tables = [&](const TImageGrid& First, const TImageGrid& Second, const char* Texts) {
    DrawImageGrid(image, First);
    DrawImageGrid(image, Second);
    SetImageBrush(image, ui::clWhite, ui::TBrushStyle::Clear);
    // On the length page the second grid starts at y + 500 and has 1 + 21 rows of 20, so its foot
    // is y + 940; the texts lengthen the page only if they run past that.
    const std::int32_t foot = Second.Y0 + (Second.Rh + Second.Rd) * Second.RowH;
    y = std::max(DrawCnvTableSection(Texts, image, 20, TableX0, 8 * w, y, 20), foot);
  };
  if (Tab == LengthTablePage)
    tables(TableGrid(y + 20, 72 * w, 8 * w, 1, 9, 21), TableGrid(y + 500, 72 * w, 8 * w, 1, 9, 21), "@CONV12-1");
  else if (Tab == TemperatureTablePage)
    tables(TableGrid(y, 24 * w, 8 * w, 3, 3, 30), TableGrid(y + 660, 24 * w, 8 * w, 3, 3, 40), "@CONV15-1");
  VORNForm->CONVScrollBox->SetVertRange(y + 20);
}
