#pragma once
// One description of a result-table page drawn on two media: the preview image in pixels and
// the printed portrait page in millimetres. A page routine is written once against TTableMedium
// with the geometry of its medium; the two differ only in their numbers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/img_draw.h"
#include "platform/controls.h"

// Geometry and fonts of the page frame on one medium.
struct TFrameGeometry {
  long double LeftX, RightX;  // where the left and the right header texts start
  long double TitleY, Step;   // the title's text line; header-line and table-row step
  std::uint16_t TitleFont, TitleSize, BodyFont, BodySize;  // FontNames slots, points
  long double TextPen, FramePen, InnerPen;
  long double RowEdge;  // a text sits this far above the lower edge of its row
  long double PageRight;  // header texts end before this
  long double CellPad;    // the least room between a heading and its column's lines
  long double RowPad;     // the least room between a text and the line above its row
};
extern const TFrameGeometry ScreenFrame, PaperFrame;

// A table of the grid primitive's shape, coordinates in the medium's unit.
struct TTableShape {
  long double X0, Y0, W1, W2, Wd;
  std::uint16_t Nd, Rt, Rh, Rd;
};
struct TGridShape {
  long double X0, Y0, GroupW, SubW;
  std::uint16_t NGroups, NSub, Rh, Rd;
};

class TTableMedium {
 public:
  explicit TTableMedium(const TFrameGeometry& G) : Geo(G) {}
  virtual ~TTableMedium() = default;
  const TFrameGeometry& Geo;

  // Whether rows that do not fit are carried over to a further page (paper), or the page
  // grows to hold them (screen).
  virtual bool Paged() const = 0;
  // The lowest edge a table row may reach on a page of the paper; unused on screen.
  virtual long double PageBottom() const = 0;
  // Starts a page: the screen's background over a page reaching down to Bottom (at least the
  // standard page), or on paper a fresh page of the job with the portrait background (the
  // first page is the job's own). Then pen, brush and the title font.
  virtual void BeginPage(bool First, long double Bottom) = 0;

  void Font(std::uint16_t Slot, std::uint16_t Size);                  // FontNames[Slot]
  virtual void FaceFont(const std::string& Face, std::uint16_t Size) = 0;  // blue, regular
  virtual void Pen(long double Width) = 0;                         // black, solid
  virtual void ClearBrush() = 0;                                   // white, clear
  virtual void WhiteBrush() = 0;  // white, solid: a text then covers the lines under it
  // A text placed by its alignment.
  void Text(TTextAlign H, TTextAlign V, long double X, long double Y, const std::string& S) { PutText(H, V, X, Y, S); }
  // A text of a table row, bottom-aligned on the row's text line Y: where its face is taller
  // than the room above that line in the row, it comes down (at most to the row's lower edge)
  // so that its top stays inside the row, and its ink (the marks a face sets high) keeps the
  // room from the line above.
  void RowText(TTextAlign H, long double X, long double Y, const std::string& S);
  // A line of a column heading on the text line Y of its row: midway between the row's lines,
  // so that a heading that fills its band keeps as much room from the band's top line as from
  // the line below it, lower where its ink would come nearer the line above than RowText lets
  // it; a face too tall for that stands as RowText places it.
  void BandText(TTextAlign H, long double X, long double Y, const std::string& S);
  // The width and height of a text in the current font, in the medium's unit.
  virtual long double TextWidth(const std::string& S) = 0;
  virtual long double TextHeight(const std::string& S) = 0;
  // From the top of the text's height down to its ink's first row (below 0: a face's marks
  // above it).
  virtual long double InkTop(const std::string& S) = 0;
  // Black lines, silver band, every data row white, frame and inner pens of the geometry.
  virtual void Table(const TTableShape& T) = 0;
  virtual void Grid(const TGridShape& G) = 0;

  void TitleFont() { Font(Geo.TitleFont, Geo.TitleSize); }
  void BodyFont() { Font(Geo.BodyFont, Geo.BodySize); }
  // The body font's size in Face: a header text in the faces of the edition whose words it
  // shows.
  void BodyFontIn(const std::string& Face) { FaceFont(Face, Geo.BodySize); }

 protected:
  // How far below the line above its row a text's height must start.
  long double CellTopRoom(const std::string& S);
  // Draws a text exactly where its alignment puts it.
  virtual void PutText(TTextAlign H, TTextAlign V, long double X, long double Y, const std::string& S) = 0;
};

// The preview image, pixels. Grow gives the image (and its scroll range) the height a page
// needs; without it the image control itself is made taller.
class TScreenMedium : public TTableMedium {
 public:
  explicit TScreenMedium(ui::Image& Image, std::function<void(int Height)> Grow = {});
  bool Paged() const override { return false; }
  long double PageBottom() const override { return 0; }
  void BeginPage(bool First, long double Bottom) override;
  void FaceFont(const std::string& Face, std::uint16_t Size) override;
  void Pen(long double Width) override;
  void ClearBrush() override;
  void WhiteBrush() override;
  long double TextWidth(const std::string& S) override;
  long double TextHeight(const std::string& S) override;
  long double InkTop(const std::string& S) override;
  void Table(const TTableShape& T) override;
  void Grid(const TGridShape& G) override;

 protected:
  void PutText(TTextAlign H, TTextAlign V, long double X, long double Y, const std::string& S) override;

 private:
  ui::Image& img_;
  std::function<void(int)> grow_;
};

// The printer canvas of the running job, millimetres.
class TPaperMedium : public TTableMedium {
 public:
  TPaperMedium();
  bool Paged() const override { return true; }
  long double PageBottom() const override;
  void BeginPage(bool First, long double Bottom) override;
  void FaceFont(const std::string& Face, std::uint16_t Size) override;
  void Pen(long double Width) override;
  void ClearBrush() override;
  void WhiteBrush() override;
  long double TextWidth(const std::string& S) override;
  long double TextHeight(const std::string& S) override;
  long double InkTop(const std::string& S) override;
  void Table(const TTableShape& T) override;
  void Grid(const TGridShape& G) override;

 protected:
  void PutText(TTextAlign H, TTextAlign V, long double X, long double Y, const std::string& S) override;
};

// The bottom edge of a preview page whose lowest drawing reaches Bottom, and the image
// height that holds it with its shadow.
int PreviewPageBottomFor(long double Bottom);
int PreviewImageHeightFor(long double Bottom);

// Text broken into lines no wider than Width in the medium's current font, at the places a
// line may end; a word wider than Width alone is broken between its characters. At most
// MaxLines lines (0: any number): what is left over stays on the last. An empty text is one
// empty line.
std::vector<std::string> FitLines(TTableMedium& M, const std::string& Text, long double Width, std::size_t MaxLines = 0);

// What follows the title of page N of a printed table of M pages: " (N/M)"; nothing when the
// table has one page.
std::string PagePlace(std::size_t N, std::size_t M);

// " (S)": a unit or a unit system after a heading.
std::string Parenthesized(const std::string& S);

// A computed value as a table cell: FmtNum at width 0, "N/A" where it could not be computed.
std::string CellText(long double V, int Decimals);
