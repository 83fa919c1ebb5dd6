// The ruled product pages: the product data table and the two packing pages. The program
// draws only the grids, with column boundaries in character cells of the table font ("O"
// widths); every word in them is a line of a text section drawn whole over the grid.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "foundation/img_draw.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "reports/product_script.h"

namespace {

constexpr ui::TColor NoFill = 0xFF000000u;  // outline only: the clear brush

// ---------------------------------------------------------------------------------------------
// Product data table: cells as (from boundary, to boundary, first row, row after the last),
// rows counted below the header.

struct TSpecCell {
  int A, B, R1, R2;
};

constexpr int SpecColumns[] = {0, 29, 51, 70};

std::vector<TSpecCell> SpecCells() {
  std::vector<TSpecCell> cells;
  auto three = [&](int r1, int r2) {
    for (int c = 0; c < 3; ++c) cells.push_back({SpecColumns[c], SpecColumns[c + 1], r1, r2});
  };
  auto splitRows = [&](int r1, int r2, int topRows) {  // left cell whole, the right two split
    cells.push_back({0, 29, r1, r2});
    if (topRows == 1) {
      for (int r = r1; r < r2; ++r) {
        cells.push_back({29, 51, r, r + 1});
        cells.push_back({51, 70, r, r + 1});
      }
      return;
    }
    cells.push_back({29, 51, r1, r1 + topRows});
    cells.push_back({51, 70, r1, r1 + topRows});
    cells.push_back({29, 51, r1 + topRows, r2});
    cells.push_back({51, 70, r1 + topRows, r2});
  };
  three(0, 1);   // A
  three(1, 3);   // B
  cells.push_back({0, 22, 3, 9});  // C: the first two columns divided at 22 and 36
  cells.push_back({22, 36, 3, 4});
  cells.push_back({36, 51, 3, 4});
  cells.push_back({22, 36, 4, 9});
  cells.push_back({36, 51, 4, 9});
  cells.push_back({51, 70, 3, 9});
  three(9, 14);            // D
  splitRows(14, 17, 2);    // E
  three(17, 19);           // F
  three(19, 21);           // G
  three(21, 23);           // H
  splitRows(23, 27, 1);    // I
  three(27, 29);           // J
  for (int r = 29; r < 33; ++r) three(r, r + 1);  // K
  return cells;
}

constexpr int SpecBodyRows = 33;

// ---------------------------------------------------------------------------------------------
// Screen grids: steps in drawing order; boundaries are indexes into the grid's boundary list,
// y in pixels below the grid top.

enum class TScreenOp {
  Cell,      // one cell from boundary From to To, black 2 px pen
  Row,       // the cells From..To one after the other, each with its own fill
  Stripes3,  // data rows From..To across the grid, white 1 px pen, white/yellow/aqua by r mod 3
  Stripes2,  // the same, white/aqua by row parity
  Frames,    // every column framed from Y1 to Y2, no fill
};

struct TScreenStep {
  TScreenOp Op;
  int From, To, Y1, Y2;
  std::vector<ui::TColor> Fills;
};

struct TScreenGrid {
  std::vector<double> Bounds;
  std::vector<TScreenStep> Steps;
};

constexpr ui::TColor Silver = ui::clSilver, Yellow = ui::clYellow, Aqua = ui::clAqua, Lime = ui::clLime,
                     White = ui::clWhite;

std::vector<TScreenStep> TubeGridSteps() {
  return {{TScreenOp::Cell, 0, 7, 0, 72, {Silver}},  {TScreenOp::Cell, 0, 2, 0, 36, {Silver}},
          {TScreenOp::Cell, 0, 1, 35, 72, {Silver}}, {TScreenOp::Cell, 1, 2, 35, 72, {Silver}},
          {TScreenOp::Cell, 2, 3, 0, 72, {Silver}},  {TScreenOp::Row, 3, 7, 24, 72, {Yellow, Aqua, Lime, Yellow}},
          {TScreenOp::Stripes3, 3, 34, 0, 0, {}},    {TScreenOp::Frames, 0, 7, 72, 840, {}}};
}

const TScreenGrid& ScreenTubeGrid(int Tab) {
  static const TScreenGrid first{{0, 6, 11, 19, 32, 45, 57, 69}, TubeGridSteps()};
  static const TScreenGrid second{{0, 5, 12, 19, 32, 45, 58, 70}, TubeGridSteps()};
  return Tab == 7 ? first : second;
}

const TScreenGrid& ScreenSheetGrid() {  // one of the two like blocks of "@PACKIMPT2"
  static const TScreenGrid g{{0, 17, 29, 42, 57, 70},
                             {{TScreenOp::Cell, 0, 5, 0, 72, {Silver}},
                              {TScreenOp::Cell, 0, 1, 0, 72, {Silver}},
                              {TScreenOp::Cell, 1, 2, 0, 72, {Silver}},
                              {TScreenOp::Cell, 2, 5, 0, 24, {Silver}},
                              {TScreenOp::Row, 2, 5, 23, 72, {Yellow, Aqua, Lime}},
                              {TScreenOp::Stripes2, 3, 7, 0, 0, {}},
                              {TScreenOp::Frames, 0, 5, 72, 192, {}}}};
  return g;
}

const TScreenGrid& ScreenRollGrid() {  // "@PACKIMPT3"
  static const TScreenGrid g{{0, 11, 25, 39, 52},
                             {{TScreenOp::Cell, 0, 4, 0, 48, {Silver}},
                              {TScreenOp::Cell, 0, 1, 0, 48, {Silver}},
                              {TScreenOp::Cell, 0, 1, 47, 168, {White}},
                              {TScreenOp::Row, 1, 4, 23, 48, {Yellow, Aqua, Lime}},
                              {TScreenOp::Cell, 1, 4, 47, 72, {White}},
                              {TScreenOp::Row, 1, 4, 71, 120, {Yellow, Aqua, Lime}},
                              {TScreenOp::Cell, 1, 4, 95, 120, {White}},
                              {TScreenOp::Row, 1, 4, 119, 168, {Yellow, Aqua, Lime}},
                              {TScreenOp::Cell, 1, 4, 143, 168, {White}}}};
  return g;
}

const TScreenGrid& ScreenAccessoryGrid() {  // "@PACKIMPT4", "@PACKMTRT3"
  static const TScreenGrid g{{0, 9, 23, 34, 44, 59},
                             {{TScreenOp::Cell, 0, 5, 0, 72, {Silver}},
                              {TScreenOp::Cell, 0, 1, 0, 72, {Silver}},
                              {TScreenOp::Row, 1, 5, 23, 72, {Yellow, Aqua, Lime, Lime}},
                              {TScreenOp::Stripes2, 3, 12, 0, 0, {}},
                              {TScreenOp::Frames, 0, 5, 72, 312, {}}}};
  return g;
}

const TScreenGrid& ScreenMetricSheetGrid() {  // "@PACKMTRT2"
  static const TScreenGrid g{{0, 13, 26, 39, 52, 65, 77},
                             {{TScreenOp::Cell, 0, 6, 0, 48, {Silver}},
                              {TScreenOp::Cell, 0, 1, 0, 48, {Silver}},
                              {TScreenOp::Cell, 1, 6, 0, 24, {Silver}},
                              {TScreenOp::Row, 1, 6, 23, 48, {Yellow, Aqua, Lime, Yellow, Aqua}},
                              {TScreenOp::Frames, 0, 6, 47, 144, {}},
                              {TScreenOp::Cell, 0, 6, 47, 96, {NoFill}},
                              {TScreenOp::Cell, 0, 6, 95, 144, {NoFill}},
                              {TScreenOp::Row, 1, 6, 143, 168, {Yellow, Aqua, Lime, Yellow, Aqua}},
                              {TScreenOp::Frames, 0, 6, 167, 264, {}},
                              {TScreenOp::Cell, 0, 6, 167, 216, {NoFill}},
                              {TScreenOp::Cell, 0, 6, 215, 264, {NoFill}}}};
  return g;
}

void ScreenCell(TScreenPage& P, int X1, int Y1, int X2, int Y2, ui::TColor Fill) {
  if (Fill == NoFill)
    SetImageBrush(P.Img, ui::clWhite, ui::TBrushStyle::Clear);
  else
    SetImageBrush(P.Img, Fill, ui::TBrushStyle::Solid);
  DrawImageRect(P.Img, X1, Y1, X2, Y2, ui::clBlack);
}

void DrawScreenGrid(TScreenPage& P, const TScreenGrid& G, int T) {
  auto left = [&](int i) { return P.CellLeft(G.Bounds[static_cast<std::size_t>(i)]); };
  auto right = [&](int i) { return P.CellRight(G.Bounds[static_cast<std::size_t>(i)]); };
  const int last = static_cast<int>(G.Bounds.size()) - 1;
  for (const TScreenStep& s : G.Steps) {
    switch (s.Op) {
      case TScreenOp::Cell:
        SetImagePen(P.Img, ui::clBlack, ui::TPenStyle::Solid, 2);
        ScreenCell(P, left(s.From), T + s.Y1, right(s.To), T + s.Y2, s.Fills.front());
        break;
      case TScreenOp::Row:
        SetImagePen(P.Img, ui::clBlack, ui::TPenStyle::Solid, 2);
        for (int j = s.From; j < s.To; ++j)
          ScreenCell(P, left(j), T + s.Y1, right(j + 1), T + s.Y2,
                     s.Fills[static_cast<std::size_t>(j - s.From) % s.Fills.size()]);
        break;
      case TScreenOp::Stripes3:
      case TScreenOp::Stripes2:
        SetImagePen(P.Img, ui::clWhite, ui::TPenStyle::Solid, 1);
        for (int r = s.From; r <= s.To; ++r) {
          static constexpr ui::TColor by3[] = {White, Yellow, Aqua};
          const ui::TColor c = s.Op == TScreenOp::Stripes3 ? by3[r % 3] : (r % 2 == 1 ? White : Aqua);
          SetImageBrush(P.Img, c, ui::TBrushStyle::Solid);
          DrawImageRect(P.Img, left(0), T + 24 * r, right(last), T + 24 * (r + 1), ui::clWhite);
        }
        break;
      case TScreenOp::Frames:
        SetImagePen(P.Img, ui::clBlack, ui::TPenStyle::Solid, 2);
        for (int j = s.From; j < s.To; ++j) ScreenCell(P, left(j), T + s.Y1, right(j + 1), T + s.Y2, NoFill);
        break;
    }
  }
  SetImageBrush(P.Img, ui::clWhite, ui::TBrushStyle::Clear);
}

// ---------------------------------------------------------------------------------------------
// Paper grids: header cells, then stripes, then rule lines along the boundaries (character
// positions), y in millimetres below the grid top.

enum class TPaperOp {
  Cell,     // X[0]..X[1], solid fill, black 0.1 mm pen
  Headers,  // cells X[i]..X[i+1], each filled ProdTextColors[i mod 3]
  Stripes,  // Count stripes across X[0]..X[1] from y 9, 3 mm each, ProdTextColors[k mod 3]
  VLines,   // a vertical line at every X from Y1 to Y2
  HLine,    // X[0]..X[1] at Y1
};

struct TPaperStep {
  TPaperOp Op;
  std::vector<long double> X;
  long double Y1, Y2;
  ui::TColor Fill;
  int Count;
};

using TPaperGrid = std::vector<TPaperStep>;

std::vector<long double> Series(long double First, long double Step, int N) {
  std::vector<long double> v;
  for (int i = 0; i < N; ++i) v.push_back(First + Step * i);
  return v;
}

TPaperGrid PaperTubeGrid(int Tab) {
  std::vector<long double> b = Tab == 7 ? std::vector<long double>{0, 6, 11, 19}
                                        : std::vector<long double>{0, 3.5L, 9.5L, 16};
  for (long double x : Series(b[3] + 13, 13, 8)) b.push_back(x);
  const std::vector<long double> cols(b.begin() + 3, b.end());
  return {{TPaperOp::Cell, {b[0], b[11]}, 0, 3, Silver, 0},   {TPaperOp::Cell, {b[0], b[2]}, 0, 4.5L, Silver, 0},
          {TPaperOp::Cell, {b[0], b[1]}, 4.5L, 9, Silver, 0}, {TPaperOp::Cell, {b[1], b[2]}, 4.5L, 9, Silver, 0},
          {TPaperOp::Cell, {b[2], b[3]}, 0, 9, Silver, 0},    {TPaperOp::Headers, cols, 3, 9, 0, 0},
          {TPaperOp::Stripes, {b[0], b[11]}, 0, 0, 0, 32},    {TPaperOp::VLines, b, 9, 105, 0, 0},
          {TPaperOp::HLine, {b[0], b[11]}, 105, 0, 0, 0}};
}

// A silver header band, a group line at 3 mm, verticals through the header where the columns
// are not grouped and below the group line where they are, a bottom line.
TPaperGrid PaperGroupedGrid(const std::vector<long double>& Outer, const std::vector<long double>& Inner,
                            long double GroupFrom, long double Right, long double HeaderH, int Stripes,
                            long double Bottom, std::initializer_list<long double> ExtraLines = {}) {
  TPaperGrid g{{TPaperOp::Cell, {0, Right}, 0, HeaderH, Silver, 0}};
  if (Stripes) g.push_back({TPaperOp::Stripes, {0, Right}, 0, 0, 0, Stripes});
  g.push_back({TPaperOp::VLines, Outer, 0, Bottom, 0, 0});
  g.push_back({TPaperOp::HLine, {GroupFrom, Right}, 3, 0, 0, 0});
  g.push_back({TPaperOp::VLines, Inner, 3, Bottom, 0, 0});
  for (long double y : ExtraLines) g.push_back({TPaperOp::HLine, {0, Right}, y, 0, 0, 0});
  g.push_back({TPaperOp::HLine, {0, Right}, Bottom, 0, 0, 0});
  return g;
}

TPaperGrid PaperSheetGrid() {  // "@P_PACKIMPT2"
  return PaperGroupedGrid({0, 17, 29, 113}, {43, 57, 71, 85, 99}, 29, 113, 9, 5, 24);
}

TPaperGrid PaperRollGrid() {  // "@P_PACKIMPT3"
  return PaperGroupedGrid({0, 9, 128}, Series(21, 12, 9), 9, 128, 6, 0, 9);
}

TPaperGrid PaperAccessoryGrid(int Tab) {  // "@P_PACKIMPT4", "@P_PACKMTRT3"
  const std::vector<long double> b = Tab == 7 ? std::vector<long double>{0, 12, 24, 36, 48, 60}
                                              : std::vector<long double>{0, 10, 23, 36, 49, 62};
  return PaperGroupedGrid({b[0], b[1], b[5]}, {b[2], b[3], b[4]}, b[1], b[5], 9, 10, 39);
}

TPaperGrid PaperMetricSheetGrid() {  // "@P_PACKMTRT2"
  return PaperGroupedGrid({0, 14, 130}, Series(27, 13, 8), 14, 130, 6, 0, 18, {12});
}

void PrintPaperGrid(TPaperPage& P, const TPaperGrid& G, long double T) {
  auto x = [&](long double c) { return c == 0 ? 24.0L : 25.0L + c * P.w; };
  auto blackPen = [] { SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.1L); };
  for (const TPaperStep& s : G) {
    switch (s.Op) {
      case TPaperOp::Cell:
        blackPen();
        SetPrnBrush(s.Fill, ui::TBrushStyle::Solid);
        PrnRect(x(s.X[0]), T + s.Y1, x(s.X[1]), T + s.Y2);
        break;
      case TPaperOp::Headers:
        blackPen();
        for (std::size_t k = 0; k + 1 < s.X.size(); ++k) {
          SetPrnBrush(ProdTextColors[static_cast<int>(k % 3)], ui::TBrushStyle::Solid);
          PrnRect(x(s.X[k]), T + s.Y1, x(s.X[k + 1]), T + s.Y2);
        }
        break;
      case TPaperOp::Stripes:
        for (int k = 0; k < s.Count; ++k) {
          const ui::TColor c = ProdTextColors[k % 3];
          SetPrnPen(c, ui::TPenStyle::Solid, 0.01L);
          SetPrnBrush(c, ui::TBrushStyle::Solid);
          PrnRect(x(s.X[0]), T + 9.0L + 3.0L * k, x(s.X[1]), T + 12.0L + 3.0L * k);
        }
        break;
      case TPaperOp::VLines:
        blackPen();
        for (long double c : s.X) PrnLine(x(c), T + s.Y1, x(c), T + s.Y2);
        break;
      case TPaperOp::HLine:
        blackPen();
        PrnLine(x(s.X[0]), T + s.Y1, x(s.X[1]), T + s.Y1);
        break;
    }
  }
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
}

// ---------------------------------------------------------------------------------------------
// Screen fonts of the ruled pages.

void HeadingFont(TScreenPage& P, int Slot = 12) { P.Font(Slot, P.B + 2, ui::clBlue); }
void TableFont(TScreenPage& P) { P.Font(11, P.B, ui::clBlack); }
void NotesFont(TScreenPage& P) { P.Font(13, P.B - 2, ui::clMaroon); }

void PaperHeadingFont(TPaperPage& P) { P.Font(15, 12, ui::clBlack); }
void PaperTableFont(TPaperPage& P) { P.Font(14, 6, ui::clBlack); }
void PaperNotesFont(TPaperPage& P) { P.Font(16, 6, ui::clBlack); }

// ---------------------------------------------------------------------------------------------
// The packing pages: a column of sections, each a heading beside the brand logo, its ruled
// tables (the grid first, then the text over it) and its notes.

struct TScreenTable {
  const char* Text;  // the section tag's ending
  const TScreenGrid* Grid;
  int Blocks;        // like blocks of the grid under the one text, 216 px (9 rows) apart
};

struct TScreenSection {
  int HeadingSlot;   // the heading's face
  int HeadingX;
  int AfterHeading;  // from the y the heading returns to the first table's text
  std::vector<TScreenTable> Tables;
  const char* Notes;  // the notes' tag ending; none: null
};

std::vector<TScreenSection> ScreenPackSections(int Tab) {
  const TScreenGrid* tube = &ScreenTubeGrid(Tab);
  if (Tab == 7)
    return {{12, 210, 5, {{"T1-1", tube, 1}, {"T1-2", tube, 1}}, "T1N"},
            {12, 210, -20, {{"T2", &ScreenSheetGrid(), 2}}, "T2N"},
            {12, 210, -20, {{"T3", &ScreenRollGrid(), 1}}, nullptr},
            {12, 210, -5, {{"T4", &ScreenAccessoryGrid(), 1}}, "T4N"}};
  return {{11, 210, 5, {{"T1-1", tube, 1}, {"T1-2", tube, 1}}, "T1N"},
          {12, 200, 5, {{"T2", &ScreenMetricSheetGrid(), 1}}, nullptr},
          {12, 210, -5, {{"T3", &ScreenAccessoryGrid(), 1}}, "T3N"}};
}

// The sections one under the other from y, the first heading's logo loaded for the page; the
// page's last y.
std::int32_t DrawScreenSections(TScreenPage& P, const std::string& Tag, const std::vector<TScreenSection>& Sections,
                                std::int32_t y) {
  for (std::size_t i = 0; i < Sections.size(); ++i) {
    const TScreenSection& s = Sections[i];
    HeadingFont(P, s.HeadingSlot);
    if (i == 0) {
      P.Picture(LogoFileName, 20, y, 200, y + 30);
    } else {
      y -= 20;
      P.PictureAgain(20, y, 200, y + 30);
    }
    y = P.Section(Tag + "-H" + std::to_string(i + 1), s.HeadingX, y + 37, 30) + s.AfterHeading;
    TableFont(P);
    for (const TScreenTable& t : s.Tables) {
      for (int b = 0; b < t.Blocks; ++b) DrawScreenGrid(P, *t.Grid, y - 22 + 216 * b);
      y = P.Section(Tag + t.Text, 20, y, 24);
    }
    if (s.Notes) {
      NotesFont(P);
      y = P.Section(Tag + s.Notes, 20, y - 20, 24);
    }
  }
  return y;
}

// On paper each section has one table.
struct TPaperSection {
  const char* Text;  // the section tag's ending
  TPaperGrid Grid;
  const char* Notes;  // the notes' tag ending; none: null
};

std::vector<TPaperSection> PaperPackSections(int Tab) {
  if (Tab == 7)
    return {{"T1", PaperTubeGrid(Tab), "T1N"},
            {"T2", PaperSheetGrid(), "T2N"},
            {"T3", PaperRollGrid(), nullptr},
            {"T4", PaperAccessoryGrid(Tab), "T4N"}};
  return {{"T1", PaperTubeGrid(Tab), "T1N"},
          {"T2", PaperMetricSheetGrid(), "T2N"},
          {"T3", PaperAccessoryGrid(Tab), "T3N"}};
}

// The printed twin: "O" is measured in the table font after the first heading.
void PrintPaperSections(TPaperPage& P, const std::string& Tag, const std::vector<TPaperSection>& Sections,
                        long double y) {
  for (std::size_t i = 0; i < Sections.size(); ++i) {
    const TPaperSection& s = Sections[i];
    if (i == 0)
      P.Picture(LogoFileName, 25.0L, y, 60.0L, y + 6.0L);
    else
      P.PictureAgain(25.0L, y, 60.0L, y + 6.0L);
    PaperHeadingFont(P);
    y = P.Section(Tag + "-H" + std::to_string(i + 1), 61.0L, y + 7.0L, 5.0L) - 5.0L;
    PaperTableFont(P);
    if (i == 0) P.MeasureO();
    PrintPaperGrid(P, s.Grid, y - 3.0L);
    y = P.Section(Tag + s.Text, 25.0L, y, 3.0L);
    if (s.Notes) {
      PaperNotesFont(P);
      y = P.Section(Tag + s.Notes, 25.0L, y, 3.0L);
    }
    y -= 4.0L;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Page 4, the product data table.

std::int32_t DrawProductSpecPage(TScreenPage& P) {
  std::int32_t y = P.TitleBlock("@SPEC-T") - 40;
  P.Picture(LogoFileName, 20, y, 200, y + 30);
  y += 33;
  HeadingFont(P);
  const std::int32_t Sh = P.Section("@SPEC-H", 210, y, 30);
  // The grid's top 10 pixels below the title rule: the header row's text, in the larger
  // table font of a wide display, would otherwise start on the rule.
  const std::int32_t T = Sh - 10, G = T - 22;
  TableFont(P);
  constexpr int h = 3, R = 26;
  auto top = [&](int r) { return r == 0 ? G : G + R * r - 1; };
  SetImagePen(P.Img, ui::clBlack, ui::TPenStyle::Solid, 2);
  SetImageBrush(P.Img, ui::clSilver, ui::TBrushStyle::Solid);
  for (int c = 0; c < 3; ++c)
    DrawImageRect(P.Img, P.CellLeft(SpecColumns[c]), top(0), P.CellRight(SpecColumns[c + 1]), G + R * h, ui::clBlack);
  SetImageBrush(P.Img, ui::clWhite, ui::TBrushStyle::Solid);
  for (const TSpecCell& c : SpecCells())
    DrawImageRect(P.Img, P.CellLeft(c.A), top(h + c.R1), P.CellRight(c.B), G + R * (h + c.R2), ui::clBlack);
  SetImageBrush(P.Img, ui::clWhite, ui::TBrushStyle::Clear);
  y = P.Section("@SPECTBL1", 20, T, R);
  NotesFont(P);
  return P.Section("@SPEC-N", 20, y, R);
}

void PrintProductSpecPage(TPaperPage& P) {
  long double y = P.TitleBlock("@P_SPEC-T") - 5.0L;
  P.Picture(LogoFileName, 25.0L, y, 60.0L, y + 6.0L);
  y += 7.0L;
  P.Font(16, 12, ui::clBlack);
  const long double Ph = P.Section("@P_SPEC-H", 61.0L, y, 5.0L);
  y = Ph - 4.0L;
  const long double G = y - 5.0L;
  P.Font(14, 10, ui::clBlack);
  constexpr int h = 1;
  constexpr long double R = 5.0L;
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.1L);
  SetPrnBrush(ui::clSilver, ui::TBrushStyle::Solid);
  for (int c = 0; c < 3; ++c) PrnRect(P.CellLeft(SpecColumns[c]), G, P.CellRight(SpecColumns[c + 1]), G + R * h);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Solid);
  for (const TSpecCell& c : SpecCells())
    PrnRect(P.CellLeft(c.A), G + R * (h + c.R1), P.CellRight(c.B), G + R * (h + c.R2));
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  y = P.Section("@P_SPECTBL1", 25.0L, G + 5.0L, 5.0L);
  P.Font(16, 6, ui::clBlue);
  P.Section("@P_SPEC-N", 25.0L, y, 3.0L);
  static_assert(SpecBodyRows + 1 == 34, "the printed grid has 34 rows");
}

// ---------------------------------------------------------------------------------------------
// Pages 8 and 9, packing.

std::int32_t DrawProductPackPage(TScreenPage& P, int Tab) {
  const std::string k = Tab == 7 ? "@PACKIMP" : "@PACKMTR";
  return DrawScreenSections(P, k, ScreenPackSections(Tab), P.TitleBlock(k) - 10);
}

void PrintProductPackPage(TPaperPage& P, int Tab) {
  const std::string k = Tab == 7 ? "@P_PACKIMP" : "@P_PACKMTR";
  // The logo and the heading beside it start below the title rule (at 32 mm): a title of one
  // line would put them across it, and a tall face's heading onto it.
  PrintPaperSections(P, k, PaperPackSections(Tab), std::max(P.TitleBlock(k) - 5.0L, 33.0L));
}
