/*
 * Places and draws the texts, tables and grids of a result page, in whole pixels on an image or in
 * millimetres on the printer. The position of a text in its row is worked out once, from the frame
 * geometry and the measured height and ink of the text; each medium then passes the result to its
 * own drawing calls. Measuring and drawing both use the font selected last, so the font must be
 * set before FitLines, RowText or BandText is called. BeginPage comes first on a page, since it
 * draws the background and sets pen, brush and title font.
 */
#include "reports/table_medium.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "foundation/lang_texts.h"
#include "foundation/engine/numtext.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "platform/canvas.h"
#include "platform/printer.h"

// Values are pixels. Step and RowEdge together fix where a row lies around its text line: a line
// at 105 belongs to the row from 86 to 107.
const TFrameGeometry ScreenFrame{.LeftX = 45, .RightX = 340, .TitleY = 105, .Step = 21,
                                 .TitleFont = 18, .TitleSize = TableFontSize + 1,
                                 .BodyFont = 19, .BodySize = TableFontSize,
                                 .TextPen = 2, .FramePen = 3, .InnerPen = 1, .RowEdge = 2,
                                 .PageRight = PreviewPageRight - 5, .CellPad = 3, .RowPad = 1};
// Values are millimetres. A text line at 40 belongs to the row from 35 to 42. RowEdge must not be
// smaller than RowPad in either geometry, because RowText uses the two as the limits of a clamp.
const TFrameGeometry PaperFrame{.LeftX = 25, .RightX = 110, .TitleY = 40, .Step = 7,
                                .TitleFont = 18, .TitleSize = 12, .BodyFont = 20, .BodySize = 10,
                                .TextPen = 0.25L, .FramePen = 0.25L, .InnerPen = 0.1L, .RowEdge = 2,
                                .PageRight = 195, .CellPad = 1, .RowPad = 0.3L};

namespace {
// White space kept inside the frame under the lowest drawing of a grown preview page.
constexpr int GrownPageMargin = 15;
// The frame's drop shadow reaches this far below the page edge.
constexpr int ShadowDepth = 5;

// Rounds to the nearest whole pixel, halves away from zero: 2.4 gives 2, 2.5 gives 3.
int Px(long double V) { return static_cast<int>(std::lround(V)); }
}  // namespace

int PreviewPageBottomFor(long double Bottom) {
  // Must come before the rounding, which has no defined result for infinity or NaN; such a page
  // gets the standard height.
  if (!std::isfinite(Bottom)) return PreviewPageBottom;
  // The cap keeps a huge value within the range of int. A Bottom of 2000 gives 2015 if the
  // standard page is shorter than that.
  return std::max<int>(PreviewPageBottom, Px(std::min(Bottom, 100000.0L)) + GrownPageMargin);
}

std::string PagePlace(std::size_t N, std::size_t M) {
  return M > 1 ? " (" + std::to_string(N) + "/" + std::to_string(M) + ")" : std::string();
}

std::string Parenthesized(const std::string& S) { return " (" + S + ")"; }

std::string CellText(long double V, int Decimals) {
  // The marker is compared exactly, so a value must arrive here unscaled and unrounded for it to
  // be recognised.
  if (!std::isfinite(V) || V == InvalidResult) return "N/A";
  // Decimals must not be negative: the cast to an unsigned type would turn -1 into 65535.
  return FmtNum(0, static_cast<std::uint16_t>(Decimals), V);
}

int PreviewImageHeightFor(long double Bottom) { return PreviewPageBottomFor(Bottom) + ShadowDepth; }

namespace {
// Removes blanks at the end only; leading blanks stay and count towards a line's width.
std::string Trimmed(std::string S) {
  while (!S.empty() && S.back() == ' ') S.pop_back();
  return S;
}

// Where the lines of Text[From, To) begin when it is cut at the offsets given (ascending, of
// the whole text) into the fewest pieces that each fit Width; a piece between two neighbouring
// offsets that does not fit alone stays whole.
std::vector<std::size_t> LineStarts(TTableMedium& M, const std::string& Text, std::size_t From, std::size_t To,
                                    const std::vector<std::size_t>& Cuts, long double Width) {
  // From is a start in any case, so an empty range still yields one piece.
  std::vector<std::size_t> starts{From};
  std::size_t fitEnd = From;  // the line begun last fits up to here
  // Blanks at a line's end are left out of the measurement, so a word is not pushed to the next
  // line merely because of the blank after it.
  auto fits = [&](std::size_t End) { return M.TextWidth(Trimmed(Text.substr(starts.back(), End - starts.back()))) <= Width; };
  std::vector<std::size_t> ends;
  for (std::size_t c : Cuts)
    if (c > From && c < To) ends.push_back(c);
  ends.push_back(To);
  for (std::size_t end : ends) {
    // A new line begins at the last offset that fitted. For "aa bb cc" with offsets 3 and 6 and
    // room for five characters, the ends 3 and 6 fit, 8 does not, and the starts are 0 and 6. The
    // first condition skips the test while the line holds no piece yet, so a piece too wide by
    // itself stays whole and no start is entered twice.
    if (fitEnd > starts.back() && !fits(end)) starts.push_back(fitEnd);
    fitEnd = end;
  }
  return starts;
}
}  // namespace

namespace {
// Whether a word of the script of the character that ends at Text[End) takes a hyphen where
// it is split: the alphabets written with blanks between words (Latin, Greek, Cyrillic), not
// ideographs or Thai, whose lines break between characters anyway.
bool TakesHyphen(const std::string& Text, std::size_t End) {
  std::size_t b = End;
  while (b > 0 && (static_cast<unsigned char>(Text[b - 1]) & 0xC0) == 0x80) --b;
  // Reached when no character precedes End.
  if (b == 0) return false;
  const auto lead = static_cast<unsigned char>(Text[b - 1]);
  // Digits and punctuation take no hyphen. The value is unsigned, as isalpha requires for bytes
  // outside ASCII.
  if (lead < 0x80) return std::isalpha(lead) != 0;
  // two-byte sequences up to U+058F: Latin supplements, Greek, Cyrillic
  return lead >= 0xC3 && lead <= 0xD6;
}
}  // namespace

std::vector<std::string> FitLines(TTableMedium& M, const std::string& Text, long double Width, std::size_t MaxLines) {
  // First pass: breaks only at the places where a line may end. The second pass below cuts again
  // just those lines that are still too wide.
  const std::vector<std::size_t> words = LineStarts(M, Text, 0, Text.size(), ui::LineBreakOffsets(Text), Width);
  const std::vector<std::size_t> chars = ui::CharacterOffsets(Text);
  std::vector<std::size_t> starts;
  std::vector<bool> split;  // the line begun at starts[i] ends inside a word that takes a hyphen
  const long double hyphenW = M.TextWidth("-");
  for (std::size_t i = 0; i < words.size(); ++i) {
    // A line still wider than Width holds one word alone: it breaks between its characters,
    // with room left for the hyphen.
    const std::size_t end = i + 1 < words.size() ? words[i + 1] : Text.size();
    std::vector<std::size_t> pieces = LineStarts(M, Text, words[i], end, chars, Width);
    // The cut at full width only shows whether the line fits. If it does not, it is cut anew with
    // the hyphen's width taken off: with a Width of 50 and a hyphen of 5, pieces may be 45 wide.
    if (pieces.size() > 1) pieces = LineStarts(M, Text, words[i], end, chars, Width - hyphenW);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      starts.push_back(pieces[k]);
      // The last piece of a word is never marked; for the others the character just before the cut
      // decides.
      split.push_back(k + 1 < pieces.size() && TakesHyphen(Text, pieces[k + 1]));
    }
  }
  // Dropping starts loses no text, because the last line kept runs to the end of Text. With starts
  // 0, 6 and 12 and MaxLines 2, the second line holds everything from 6 on and may be wider than
  // Width.
  if (MaxLines > 0 && starts.size() > MaxLines) starts.resize(MaxLines);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const bool last = i + 1 == starts.size();
    const std::size_t end = last ? Text.size() : starts[i + 1];
    // The test for the last line also suppresses a hyphen where MaxLines removed the rest of a
    // split word, since that rest now follows on the same line.
    lines.push_back(Trimmed(Text.substr(starts[i], end - starts[i])) + (!last && split[i] ? "-" : ""));
  }
  return lines;
}

// Slot is used directly as an index, so it must be a valid one of FontNames.
void TTableMedium::Font(std::uint16_t Slot, std::uint16_t Size) { FaceFont(FontNames[Slot], Size); }

long double TTableMedium::CellTopRoom(const std::string& S) {
  // The line above may be the frame, of the thickest pen: its lower half lies in the row.
  return std::max(Geo.RowPad, Geo.FramePen / 2 + Geo.RowPad - InkTop(S));
}

void TTableMedium::RowText(TTextAlign H, long double X, long double Y, const std::string& S) {
  if (!S.empty()) {
    const long double rowTop = Y + Geo.RowEdge - Geo.Step;
    // For Y = 105 on the screen the row's top is 86. A text 18 high with its ink at the top would
    // need 106.5 and is held at 106; one 14 high needs less than 105 and stays on its line.
    Y = std::clamp(rowTop + CellTopRoom(S) + TextHeight(S), Y, Y + Geo.RowEdge - Geo.RowPad);
  }
  PutText(H, 2, X, Y, S);
}

void TTableMedium::BandText(TTextAlign H, long double X, long double Y, const std::string& S) {
  const long double h = S.empty() ? 0 : TextHeight(S);
  // Handles faces that leave no room to centre. It also keeps the clamp below valid: past this
  // point half the free space exceeds RowPad, so midway lies above the upper limit.
  if (h + 2 * Geo.RowPad >= Geo.Step) return RowText(H, X, Y, S);
  const long double rowBottom = Y + Geo.RowEdge, rowTop = rowBottom - Geo.Step;
  // With a height of 13 on the screen, 8 of the 21 pixels are free, so the text ends 4 above the
  // row's lower edge. An empty text counts as height 0.
  const long double midway = rowBottom - (Geo.Step - h) / 2;
  PutText(H, 2, X, S.empty() ? midway : std::clamp(rowTop + CellTopRoom(S) + h, midway, rowBottom - Geo.RowPad), S);
}

// ---------------------------------------------------------------------------------------------

TScreenMedium::TScreenMedium(ui::Image& Image, std::function<void(int)> Grow)
    : TTableMedium(ScreenFrame), img_(Image), grow_(std::move(Grow)) {}

void TScreenMedium::BeginPage(bool First, long double Bottom) {
  (void)First;
  const int H = PreviewImageHeightFor(Bottom);
  // The height is settled before the background is drawn, so that the background covers the grown
  // area. Grow is called for each page, even at an unchanged height; without it the image is
  // resized only when its height differs.
  if (grow_)
    grow_(H);
  else if (img_.Height() != H)
    img_.SetHeight(H);
  DrawPreviewBackground(img_, PreviewPageBottomFor(Bottom));
  // Set after the background, so the page starts with these whatever the background drawing
  // selected.
  Pen(Geo.TextPen);
  ClearBrush();
  TitleFont();
}

void TScreenMedium::FaceFont(const std::string& Face, std::uint16_t Size) {
  SetImageFont(img_, Face, Size, ui::clBlue, 0);
}
void TScreenMedium::Pen(long double Width) {
  SetImagePen(img_, ui::clBlack, ui::TPenStyle::Solid, static_cast<std::uint16_t>(Px(Width)));
}
void TScreenMedium::ClearBrush() { SetImageBrush(img_, ui::clWhite, ui::TBrushStyle::Clear); }
void TScreenMedium::WhiteBrush() { SetImageBrush(img_, ui::clWhite, ui::TBrushStyle::Solid); }
void TScreenMedium::PutText(TTextAlign H, TTextAlign V, long double X, long double Y, const std::string& S) {
  // Positions are rounded only here, so the placement arithmetic above keeps its fractions.
  DrawImageText(img_, H, V, Px(X), Px(Y), S);
}

long double TScreenMedium::TextWidth(const std::string& S) { return img_.Canvas().TextWidth(S); }
long double TScreenMedium::TextHeight(const std::string& S) { return img_.Canvas().TextHeight(S); }
long double TScreenMedium::InkTop(const std::string& S) { return img_.Canvas().TextInkTop(S); }

void TScreenMedium::Table(const TTableShape& T) {
  // The row height is the same Geo.Step from which RowText and BandText derive a row's edges; if
  // the two differed, texts would drift away from their rows.
  DrawImageTable(img_, {.X0 = Px(T.X0), .Y0 = Px(T.Y0), .W1 = Px(T.W1), .W2 = Px(T.W2), .Wd = Px(T.Wd),
                        .Nd = T.Nd, .Rt = T.Rt, .Rh = T.Rh, .Rd = T.Rd, .RowH = Px(Geo.Step),
                        .LineColour = ui::clBlack, .BgColour = ui::clSilver, .NColours = 1,
                        .FramePenWidth = static_cast<std::uint16_t>(Px(Geo.FramePen)),
                        .InnerPenWidth = static_cast<std::uint16_t>(Px(Geo.InnerPen))});
}

void TScreenMedium::Grid(const TGridShape& G) {
  DrawImageGrid(img_, {.X0 = Px(G.X0), .Y0 = Px(G.Y0), .GroupW = Px(G.GroupW), .SubW = Px(G.SubW),
                       .NGroups = G.NGroups, .NSub = G.NSub, .Rh = G.Rh, .Rd = G.Rd, .RowH = Px(Geo.Step),
                       .LineColour = ui::clBlack, .BgColour = ui::clSilver, .NColours = 1,
                       .FramePenWidth = static_cast<std::uint16_t>(Px(Geo.FramePen)),
                       .InnerPenWidth = static_cast<std::uint16_t>(Px(Geo.InnerPen))});
}

// ---------------------------------------------------------------------------------------------

TPaperMedium::TPaperMedium() : TTableMedium(PaperFrame) {}

long double TPaperMedium::PageBottom() const { return PrintPageHeight; }

void TPaperMedium::BeginPage(bool First, long double Bottom) {
  (void)Bottom;
  // The first page is already open, so NewPage is called only for later ones. A failure throws
  // before anything is drawn, which keeps the next page's content off the previous sheet.
  if (!First && !ui::Printer::Instance().NewPage())
    throw std::runtime_error(ProgramText(Msg::TableNextPageFailed));
  PrintPortraitBackground();
  Pen(Geo.TextPen);
  ClearBrush();
  TitleFont();
}

void TPaperMedium::FaceFont(const std::string& Face, std::uint16_t Size) {
  SetPrnFont(Face, Size, ui::clBlue, 0);
}
void TPaperMedium::Pen(long double Width) { SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, Width); }
void TPaperMedium::ClearBrush() { SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear); }
void TPaperMedium::WhiteBrush() { SetPrnBrush(ui::clWhite, ui::TBrushStyle::Solid); }
void TPaperMedium::PutText(TTextAlign H, TTextAlign V, long double X, long double Y, const std::string& S) {
  PrnText(H, V, S, X, Y);
}

long double TPaperMedium::TextWidth(const std::string& S) { return PrnTextWidth(S); }
long double TPaperMedium::TextHeight(const std::string& S) { return PrnTextHeight(S); }
long double TPaperMedium::InkTop(const std::string& S) { return PrnTextInkTop(S); }

void TPaperMedium::Table(const TTableShape& T) {
  // Millimetres are passed on without rounding, so fine pens such as the 0.1 inner line keep their
  // width.
  PrnTable({.X0 = T.X0, .Y0 = T.Y0, .W1 = T.W1, .W2 = T.W2, .Wd = T.Wd, .Nd = T.Nd, .Rt = T.Rt,
            .Rh = T.Rh, .Rd = T.Rd, .RowH = Geo.Step, .LineColour = ui::clBlack,
            .BgColour = ui::clSilver, .NColours = 1, .FramePenWidth = Geo.FramePen,
            .InnerPenWidth = Geo.InnerPen});
}

void TPaperMedium::Grid(const TGridShape& G) {
  PrnGrid({.X0 = G.X0, .Y0 = G.Y0, .GroupW = G.GroupW, .SubW = G.SubW, .NGroups = G.NGroups,
           .NSub = G.NSub, .Rh = G.Rh, .Rd = G.Rd, .RowH = Geo.Step, .LineColour = ui::clBlack,
           .BgColour = ui::clSilver, .NColours = 1, .FramePenWidth = Geo.FramePen,
           .InnerPenWidth = Geo.InnerPen});
}
