// Where the product pages put their pictures, rules and grids, shown with flat marker pictures
// and small page texts of the test's own; a missing picture, named and left out.
#include "tests/reports/product_support.h"

using namespace product_test;

namespace {

class ProductLayout : public ProductScreen {
 protected:
  void SetUp() override {
    ProductScreen::SetUp();
    folder_.AllPictures();
    AppDir = folder_.AppDirPath();
  }

  ui::TColor Marker(const std::string& name) { return FixtureFolder::Markers().at(name); }

  // The screen's "O" width in the table font, as the frame measures it.
  static int ScreenO() {
    SetImageFontDefCharset(*F().PRODImage, FontNames[11], ScreenFontSize(), ui::clBlack, 0);
    return F().PRODImage->Canvas().TextWidth("O");
  }

  // Prints the tab; the page rendered at 10 pixels per millimetre, and the printable origin in
  // those pixels, found from the top-right logo's marker at (150, 20) mm.
  QImage PrintAndRender(int Tab, QPoint& Origin) {
    const std::string pdf = PrintTab(Tab);
    EXPECT_FALSE(pdf.empty());
    if (pdf.empty()) return {};
    pdf_ = pdf;
    QImage img = RenderPdf(pdf);
    Origin = QPoint(-1, -1);
    const ui::TColor logo = Marker("QULB.WMF");
    for (int y = 0; y < 600 && Origin.x() < 0; ++y)
      for (int x = 1000; x < img.width(); ++x)
        if (Near(ColourAt(img, x, y), logo, 8)) {
          Origin = QPoint(x - 1500, y - 200);
          break;
        }
    EXPECT_GE(Origin.x(), 0) << "top-right logo not found";
    return img;
  }

  static ui::TColor AtMm(const QImage& img, QPoint Origin, double X, double Y) {
    return ColourAt(img, Origin.x() + int(std::lround(X * 10)), Origin.y() + int(std::lround(Y * 10)));
  }

  FixtureFolder folder_;
  std::string pdf_;
};

// Without any page text every screen item collapses to its top: page 1's picture stands at
// the title's top, the rule stays at y 60; on paper the picture follows 10 mm below top 30.
TEST_F(ProductLayout, MissingTitleLeavesTheRuleAndStartsTheBodyAtTheTop) {
  Open(0);
  const QImage page = Page();
  EXPECT_TRUE(Near(ColourAt(page, 175, 170), Marker("C1_1.jpg"))) << Hex(ColourAt(page, 175, 170));
  EXPECT_TRUE(Near(ColourAt(page, 25, 55), Marker("C1_1.jpg")));
  EXPECT_TRUE(Near(ColourAt(page, 25, 45), ui::clWhite));
  // drawn before the picture, the rule lies under it; beyond it the rule ends 50 px short of
  // the right edge
  for (int x : {340, 600, 900}) EXPECT_EQ(ColourAt(page, x, 60), ui::clBlue) << x;
  EXPECT_EQ(ColourAt(page, 980, 60), ui::clWhite);

  QPoint o;
  const QImage paper = PrintAndRender(0, o);
  ASSERT_FALSE(paper.isNull());
  EXPECT_TRUE(Near(AtMm(paper, o, 102.5, 62.5), Marker("C1_1.jpg")));
  EXPECT_TRUE(Near(AtMm(paper, o, 102.5, 38.5), ui::clWhite));
  EXPECT_TRUE(Near(AtMm(paper, o, 100, 32), ui::clBlue, 60));
}

// The second-brand edition takes the "C" pictures and its own logo; the others the plain ones.
TEST_F(ProductLayout, EditionSixTakesTheVariantPicturesAndTheSecondBrandLogo) {
  const struct {
    int languageNo;
    const char* logo;
    const char* suffix;
  } editions[] = {{1, "TEVRALON.WMF", ""}, {6, "SIMBREX.WMF", "C"}};
  for (const auto& e : editions) {
    SCOPED_TRACE(e.languageNo);
    LanguageNo = static_cast<std::uint16_t>(e.languageNo);
    LogoFileName = e.logo;
    Open(1);  // page 2: picture at (20, 50)-(300, 250), the first application at y 245
    QImage page = Page();
    EXPECT_TRUE(Near(ColourAt(page, 160, 150), Marker(std::string("C1_1") + e.suffix + ".jpg")));
    EXPECT_TRUE(Near(ColourAt(page, 95, 320), Marker(std::string("C2_1") + e.suffix + ".jpg")));
    EXPECT_TRUE(Near(ColourAt(page, 95, 320 + 5 * 165), Marker(std::string("C2_6") + e.suffix + ".jpg")));
    Open(9);  // page 10: the brand logo beside the title
    page = Page();
    EXPECT_TRUE(Near(ColourAt(page, 140, 30), Marker(e.logo)));
    Open(2);  // page 3 has no variant
    EXPECT_TRUE(Near(ColourAt(Page(), 160, 150), Marker("C3_1.jpg")));
  }
}

// Page 10: the map reaches from x 20 to Round(0.9 W) and is half as high.
TEST_F(ProductLayout, ScreenMapTakesNineTenthsOfThePageWidth) {
  Open(9);
  const QImage page = Page();
  const int W = F().PRODImage->Width();
  const int M = int(std::lround(0.9 * W));
  const ui::TColor map = Marker("C_Map.jpg");
  EXPECT_TRUE(Near(ColourAt(page, 22, 62), map));
  EXPECT_TRUE(Near(ColourAt(page, M - 2, 60 + M / 2 - 2), map));
  EXPECT_TRUE(Near(ColourAt(page, M + 2, 100), ui::clWhite));
  EXPECT_TRUE(Near(ColourAt(page, 200, 60 + M / 2 + 2), ui::clWhite));
  // the logo before the region headings follows 60 pixels below the map
  EXPECT_TRUE(Near(ColourAt(page, 110, 60 + M / 2 + 60 + 15), Marker("TEVRALON.WMF")));
}

// The printed page 7 sets its ten pictures in three columns in the order B1, B2, B8, B5, B7,
// B6, B4, B3, B9, B10.
TEST_F(ProductLayout, PrintedWorldwidePicturesStandInTheirColumns) {
  QPoint o;
  const QImage paper = PrintAndRender(6, o);
  ASSERT_FALSE(paper.isNull());
  const double Y = 35;  // no introduction: 5 mm below the title's top
  const struct {
    int n;
    double x1, y1, x2, y2;
  } cells[] = {{1, 25, 0, 75, 30},     {2, 80, 0, 130, 30},     {8, 135, 0, 185, 30},   {5, 25, 40, 75, 110},
               {7, 80, 40, 130, 70},   {6, 135, 40, 185, 70},   {4, 80, 78, 185, 110},  {3, 25, 118, 75, 188},
               {9, 80, 118, 130, 188}, {10, 135, 118, 185, 168}};
  for (const auto& c : cells) {
    const ui::TColor want = Marker("WW_B" + std::to_string(c.n) + ".jpg");
    EXPECT_TRUE(Near(AtMm(paper, o, (c.x1 + c.x2) / 2, Y + (c.y1 + c.y2) / 2), want)) << "WW_B" << c.n;
    EXPECT_TRUE(Near(AtMm(paper, o, c.x1 + 1, Y + c.y2 - 1), want)) << "WW_B" << c.n;
  }
}

// The product data grid: 'O'-width boundaries, the four-column group C, one-pixel overlaps.
TEST_F(ProductLayout, DataTableGridCellsFollowTheTableFont) {
  std::string texts = "@SPEC-H\n\n\n@SPECTBL1\n";  // a two-line heading: the grid top at 71
  for (int i = 0; i < 36; ++i) texts += "\n";
  folder_.Texts("prd.qul", texts);
  Open(3);
  const QImage page = Page();
  const int w = ScreenO(), G = 71;
  auto x = [&](int c) { return 20 + c * w; };
  auto rowMid = [&](int r) { return G + 26 * r + 13; };
  EXPECT_EQ(ColourAt(page, x(10), G + 30), ui::clSilver);         // header, three rows
  EXPECT_EQ(ColourAt(page, x(10), rowMid(3)), ui::clWhite);        // group A
  EXPECT_EQ(ColourAt(page, x(29) - 1, rowMid(3)), ui::clBlack);    // A's column line
  EXPECT_EQ(ColourAt(page, x(22) - 1, rowMid(8)), ui::clBlack);    // group C divides at 22
  EXPECT_EQ(ColourAt(page, x(22) - 1, rowMid(5)), ui::clWhite);    // ... group B does not
  EXPECT_EQ(ColourAt(page, x(29) - 1, rowMid(8)), ui::clWhite);    // ... nor at 29 inside C
  EXPECT_EQ(ColourAt(page, x(29), G + 26 * 7 - 1), ui::clBlack);   // C's one-row cells end
  EXPECT_EQ(ColourAt(page, x(10), G + 26 * 7 - 1), ui::clWhite);   // its first cell spans 6 rows
  EXPECT_EQ(ColourAt(page, x(60), G + 26 * 36 - 1), ui::clBlack);  // bottom of the 36 rows
  EXPECT_EQ(ColourAt(page, x(60), G + 26 * 36 + 2), ui::clWhite);
  EXPECT_EQ(ColourAt(page, x(70) + 2, rowMid(20)), ui::clWhite);   // 70 w wide
  EXPECT_EQ(ColourAt(page, 15, rowMid(20)), ui::clBlack);          // left edge at x 15
}

// Stripes of the 35-row packing grids on screen (by row mod 3) and on paper (ProdTextColors).
TEST_F(ProductLayout, PackingGridsStripeTheirRows) {
  std::string rows = "@PACKIMPT1-1\n";
  for (int i = 0; i < 35; ++i) rows += "\n";
  rows += "@PACKIMPT1-2\n";
  for (int i = 0; i < 35; ++i) rows += "\n";
  folder_.Texts("prd.qul", rows);
  Open(7);
  const QImage page = Page();
  const int w = ScreenO(), T = 60;  // no title: the logo at 40, the grid 22 px above y 82
  const int x = 20 + 15 * w;       // inside column 3
  const struct {
    int row;
    ui::TColor colour;
  } stripes[] = {{3, ui::clWhite}, {4, ui::clYellow}, {5, ui::clAqua}, {6, ui::clWhite}, {34, ui::clYellow}};
  for (const auto& s : stripes) EXPECT_EQ(ColourAt(page, x, T + 24 * s.row + 12), s.colour) << s.row;
  const ui::TColor heads[] = {ui::clYellow, ui::clAqua, ui::clLime, ui::clYellow};
  const int bounds[] = {19, 32, 45, 57, 69};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(ColourAt(page, 20 + (bounds[k] + bounds[k + 1]) / 2 * w, T + 48), heads[k]) << k;
  // the second grid starts on the first one's bottom line
  EXPECT_EQ(ColourAt(page, x, T + 840 + 30), ui::clSilver);

  std::string paperRows = "@P_PACKIMPT1\n";
  for (int i = 0; i < 35; ++i) paperRows += "\n";
  paperRows += "@P_PACKIMPT1N\nnote\n@P_PACKIMP-H2\nHTWO\n\n";
  folder_.Texts("pdp.qul", paperRows);
  QPoint o;
  const QImage paper = PrintAndRender(7, o);
  ASSERT_FALSE(paper.isNull());
  const double Tp = 32;  // no title: the logo below the rule at 33, the grid 3 mm above y 35
  const struct {
    int k;
    ui::TColor colour;
  } printed[] = {{0, ui::clWhite}, {1, ui::clYellow}, {2, ui::clSilver}, {3, ui::clWhite}, {31, ui::clYellow}};
  for (const auto& s : printed)
    EXPECT_TRUE(Near(AtMm(paper, o, 90, Tp + 10.5 + 3 * s.k), s.colour, 12))
        << s.k << " " << Hex(AtMm(paper, o, 90, Tp + 10.5 + 3 * s.k));
  EXPECT_TRUE(Near(AtMm(paper, o, 28, Tp + 1.5), ui::clSilver, 12));
  for (const Word& wd : PdfWords(pdf_)) {
    // the notes' first line 3 mm below the grid, the next heading beside a logo 4 mm lower
    if (wd.text == "note") {
      EXPECT_NEAR(wd.yMax, o.y() / 10.0 + Tp + 3 + 105, 1.0);
    }
    if (wd.text == "HTWO") {
      EXPECT_NEAR(wd.yMax, o.y() / 10.0 + Tp + 3 + 105 + 3 - 4 + 7, 1.0);
    }
  }
}

// The sheet table of the first packing page is two like grids, the second 216 px (9 rows) below
// the first, under the one text: each has its coloured header cells over columns 3 to 5 and
// its rows striped white and aqua.
TEST_F(ProductLayout, ScreenSheetTableDrawsBothItsGrids) {
  std::string rows = "@PACKIMPT1-1\n";
  for (int i = 0; i < 35; ++i) rows += "\n";
  rows += "@PACKIMPT1-2\n";
  for (int i = 0; i < 35; ++i) rows += "\n";
  rows += "@PACKIMPT2\n";
  for (int i = 0; i < 17; ++i) rows += "\n";
  rows += "@PACKIMPT2N\nnote\nnote\n";  // the next section's grid below the second one
  folder_.Texts("prd.qul", rows);
  Open(7);
  const QImage page = Page();
  const int w = ScreenO();
  // The first table's texts from y 82 to 1762 (2 x 35 rows of 24 px); no notes (1742), the logo
  // 20 px higher (1722), the heading after it (1759) and the sheet table's text 20 px above that:
  // its grid 22 px higher still.
  const int T = 1717;
  for (int block = 0; block < 2; ++block) {
    const int top = T + 216 * block;
    SCOPED_TRACE("grid " + std::to_string(block + 1));
    const struct {
      int from, to;
      ui::TColor colour;
    } heads[] = {{29, 42, ui::clYellow}, {42, 57, ui::clAqua}, {57, 70, ui::clLime}};
    for (const auto& h : heads) EXPECT_EQ(ColourAt(page, 20 + (h.from + h.to) / 2 * w, top + 48), h.colour) << h.from;
    EXPECT_EQ(ColourAt(page, 20 + 8 * w, top + 12), ui::clSilver) << "column 1's header";
    for (int r = 3; r <= 7; ++r)
      EXPECT_EQ(ColourAt(page, 20 + 23 * w, top + 24 * r + 12), r % 2 ? ui::clWhite : ui::clAqua) << "row " << r;
    EXPECT_EQ(ColourAt(page, 19 + 17 * w, top + 24 * 5 + 12), ui::clBlack) << "the frame of column 2";
  }
}

// Each packing page prints the notes of its tables, under each table's text.
TEST_F(ProductLayout, PrintedPackingPagesCarryTheirNotes) {
  const struct {
    int tab;
    const char* tag;
    std::vector<const char*> tables, notes;  // the tag endings of each section with notes
  } pages[] = {{7, "@P_PACKIMP", {"T1", "T2", "T4"}, {"T1N", "T2N", "T4N"}},
               {8, "@P_PACKMTR", {"T1", "T2", "T3"}, {"T1N", "T2N", "T3N"}}};
  for (const auto& pg : pages) {
    SCOPED_TRACE(pg.tag);
    std::string texts;
    for (std::size_t i = 0; i < pg.notes.size(); ++i)
      texts += std::string(pg.tag) + pg.tables[i] + "\nTABLE" + pg.tables[i] + "\n" + pg.tag + pg.notes[i] +
               "\nNOTE" + pg.notes[i] + "\n";
    folder_.Texts("pdp.qul", texts);
    QPoint o;
    PrintAndRender(pg.tab, o);
    std::map<std::string, std::vector<double>> bottoms;
    for (const Word& wd : PdfWords(pdf_)) bottoms[wd.text].push_back(wd.yMax);
    for (std::size_t i = 0; i < pg.notes.size(); ++i) {
      const std::string table = std::string("TABLE") + pg.tables[i], note = std::string("NOTE") + pg.notes[i];
      ASSERT_EQ(bottoms[table].size(), 1u) << table;
      ASSERT_EQ(bottoms[note].size(), 1u) << note << " printed once";
      EXPECT_NEAR(bottoms[note][0], bottoms[table][0] + 3, 0.5) << note << " one line under its table's text";
    }
  }
}

// Sections are found by their exact key: a longer key that begins with the same letters is
// another section, whichever comes first in the file.
TEST_F(ProductLayout, SectionsAreFoundByTheirExactKey) {
  folder_.Texts("pdp.qul",
                "@P_CHILLED3.1\nSWATCHES\n@P_CHILLED3\nBAREPIPE\n"
                "@P_PACKIMP-H1\nHEADING\n@P_PACKIMP\nPACKTITLE\n");
  const struct {
    int tab;
    const char* word;
    double x;
  } cases[] = {{5, "BAREPIPE", 25}, {5, "SWATCHES", 35}, {7, "PACKTITLE", 25}, {7, "HEADING", 61}};
  std::map<int, std::vector<Word>> words;
  QPoint o;
  for (int tab : {5, 7}) {
    PrintAndRender(tab, o);
    words[tab] = PdfWords(pdf_);
  }
  const double ox = o.x() / 10.0;
  for (const auto& c : cases) {
    int found = 0;
    for (const Word& wd : words[c.tab])
      if (wd.text == c.word) {
        ++found;
        EXPECT_NEAR(wd.xMin, ox + c.x, 0.6) << c.word;
      }
    EXPECT_EQ(found, 1) << c.word;
  }
}

// The printed pipe swatch of page 6 is blue, as the pipe is in the picture it explains; it
// stands on the bottom of the first line of the swatch text.
TEST_F(ProductLayout, PrintedPipeSwatchIsBlue) {
  folder_.Texts("pdp.qul", "@P_CHILLED3.1\nPIPE\nFOAM\n");
  QPoint o;
  const QImage paper = PrintAndRender(5, o);
  ASSERT_FALSE(paper.isNull());
  int found = 0;
  for (const Word& wd : PdfWords(pdf_)) {
    const double bottom = wd.yMax - o.y() / 10.0;
    if (wd.text == "PIPE") {
      ++found;
      EXPECT_TRUE(Near(AtMm(paper, o, 29.5, bottom - 1.5), ui::clBlue, 40)) << Hex(AtMm(paper, o, 29.5, bottom - 1.5));
    }
    if (wd.text == "FOAM") {
      ++found;
      EXPECT_TRUE(Near(AtMm(paper, o, 29.5, bottom - 1.5), ui::clYellow, 40)) << Hex(AtMm(paper, o, 29.5, bottom - 1.5));
    }
  }
  EXPECT_EQ(found, 2);
}

// The footer is printed before the page script, at its place also on a page whose picture is
// missing (named, and left out).
TEST_F(ProductLayout, FooterStandsAtItsPlaceOnAPageWithoutItsPicture) {
  expectErrors_ = true;
  folder_.Remove("C_Map.jpg");
  SetPagePortrait();
  ui::Printer::Instance().SetTitle("VORN2000-Product");
  ASSERT_TRUE(BeginPrnDoc());
  EXPECT_NO_THROW(PrintProductPage(9));
  ui::Printer::Instance().EndDoc();
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_FALSE(VORNWaitDlg->Visible());
  const std::string pdf = ui::Printer::Instance().LastOutputFile();
  const QImage img = RenderPdf(pdf);
  int originX = -1, originY = -1;
  for (int y = 0; y < 600 && originX < 0; ++y)
    for (int x = 1000; x < img.width(); ++x)
      if (Near(ColourAt(img, x, y), Marker("QULB.WMF"), 8)) {
        originX = x - 1500, originY = y - 200;
        break;
      }
  ASSERT_GE(originX, 0);
  const std::vector<Word> words = PdfWords(pdf);
  bool page = false, ten = false;
  for (const Word& wd : words) {
    page = page || wd.text == "PAGE";
    if (wd.text == "10") {
      ten = true;
      EXPECT_NEAR(wd.xMax, originX / 10.0 + 185, 0.5);
      EXPECT_NEAR(wd.yMax, originY / 10.0 + 265, 1.2);
    }
  }
  EXPECT_TRUE(page && ten);
}

// A missing picture in the middle of a page is named once, however often the page is shown or
// printed, and the page goes on without it: the picture after it is drawn on the screen and on
// paper, the wait box closes, the print button comes back and the job prints.
TEST_F(ProductLayout, MissingPictureIsNamedOnceAndThePageGoesOnWithoutIt) {
  expectErrors_ = true;
  folder_.Remove("C3_1.jpg");
  const auto inked = [this](const QImage& img, const std::string& picture) {
    int n = 0;
    for (int y = 0; y < img.height(); y += 2)
      for (int x = 0; x < img.width(); x += 2)
        if (Near(ColourAt(img, x, y), Marker(picture), 8)) ++n;
    return n;
  };
  Open(2);
  EXPECT_EQ(errors_.size(), 1u);
  EXPECT_FALSE(VORNWaitDlg->Visible());
  EXPECT_TRUE(F().PRODPrintBitBtn->Visible());
  const QImage page = Page();
  EXPECT_EQ(inked(page, "C3_1.jpg"), 0);
  EXPECT_GT(inked(page, "C3_2.jpg"), 1000) << "the picture after the missing one";

  const std::string pdf = PrintTab(2);
  ASSERT_FALSE(pdf.empty());
  EXPECT_FALSE(ui::Printer::Instance().Printing());
  EXPECT_GT(inked(RenderPdf(pdf), "C3_2.jpg"), 1000);
  Open(2);
  EXPECT_EQ(errors_.size(), 1u) << "named once";
}

// Choosing another tab shows the new page from the top on a white image; a page that runs
// long is cut at the image's design height, and the scroll range stays within it.
TEST_F(ProductLayout, TabChangeShowsTheNewPageFromTheTop) {
  std::string longText = "@ADVTG1\n";
  for (int i = 0; i < 3000; ++i) longText += "line\n";
  folder_.Texts("prd.qul", longText);
  Open(6);
  F().PRODScrollBox->SetVertPosition(1500);
  EXPECT_TRUE(Near(ColourAt(Page(), 120, 350), Marker("WW_B2.jpg")));
  ChooseTab(0);
  EXPECT_EQ(F().PRODScrollBox->VertPosition(), 0);
  const QImage after = Page();
  EXPECT_TRUE(Near(ColourAt(after, 120, 350), ui::clWhite));
  EXPECT_TRUE(Near(ColourAt(after, 120, 250), Marker("C1_1.jpg")));
  ChooseTab(2);
  EXPECT_LE(F().PRODImage->Height(), ProductPageHeight);
  EXPECT_TRUE(errors_.empty());
}

// Dragging the page up by 100 pixels scrolls it down by 100; the release ends the drag.
TEST_F(ProductLayout, DraggingThePageScrollsIt) {
  Open(6);
  F().PRODScrollBox->SetVertPosition(200);
  F().PRODImageMouseDown(F().PRODImage, ui::TMouseButton::Left, 0, 50, 500);
  F().PRODImageMouseMove(F().PRODImage, 0, 50, 400);
  EXPECT_EQ(F().PRODScrollBox->VertPosition(), 300);
  F().PRODImageMouseUp(F().PRODImage, ui::TMouseButton::Left, 0, 50, 400);
  F().PRODImageMouseMove(F().PRODImage, 0, 50, 100);
  EXPECT_EQ(F().PRODScrollBox->VertPosition(), 300);
}

}  // namespace
