// The appendix and conversion page texts of the six editions as shipped (in their code pages):
// every section there, nothing outside its width, and every factor and table value checked
// against the units' exact definitions here, independently of the generator that wrote them.
#include "tests/mainwin/reading_support.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>

#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/page_background.h"
#include "tests/support/editions.h"

namespace reading_test {
namespace {

using testsupport::Edition;
using testsupport::kEditions;

// Numbers run from 1 to Count without leading zeros, so Tags("APDX", 10) gives "@APDX1" to
// "@APDX10"; Extra is appended as it stands and needs its own "@".
std::vector<std::string> Tags(const char* Prefix, int Count, std::vector<std::string> Extra = {}) {
  std::vector<std::string> tags;
  for (int n = 1; n <= Count; ++n) tags.push_back(std::string("@") + Prefix + std::to_string(n));
  tags.insert(tags.end(), Extra.begin(), Extra.end());
  return tags;
}

// Looks for a byte of 0x80 or more. The bytes are read as unsigned char because a plain char may
// be signed, and then the comparison could never be true.
bool HasNonAscii(const std::vector<std::string>& Lines) {
  for (const std::string& l : Lines)
    for (unsigned char c : l)
      if (c >= 0x80) return true;
  return false;
}

// Takes the parameter through WithParamInterface rather than TestWithParam, since ReadingScreens
// already derives from ::testing::Test and a second Test base would make the fixture ambiguous.
class EditionTexts : public ReadingScreens, public ::testing::WithParamInterface<Edition> {};

TEST_P(EditionTexts, EverySectionIsThereOnceAndInTheEditionsLanguage) {
  // Has to stand before the reads below: they take their file from the current edition, which this
  // scope sets and its destructor puts back.
  const EditionScope edition(GetParam().languageNo);
  const struct {
    const char* suffix;
    std::vector<std::string> tags;
  } files[] = {{"apd.qul", Tags("APDX", 10)}, {"cnv.qul", Tags("CONV", 18, {"@CONV12-1", "@CONV15-1"})}};
  for (const auto& f : files) {
    // The raw file is read as well as its sections, because a stray or repeated tag shows only
    // when the tag lines themselves are counted.
    const auto file = ReadLanguageTextFile(PageTextFileName(f.suffix));
    ASSERT_TRUE(file) << f.suffix;
    // A line that starts with "@" always ends a section: each must be one of the tags, once.
    std::map<std::string, int> seen;
    for (const std::string& line : *file)
      if (!line.empty() && line[0] == '@') ++seen[line];
    // This loop sees only tags that are in the file; a missing one is caught by the section reads
    // that follow.
    for (const auto& [tag, count] : seen) {
      EXPECT_NE(std::find(f.tags.begin(), f.tags.end(), tag), f.tags.end()) << f.suffix << ": stray " << tag;
      EXPECT_EQ(count, 1) << f.suffix << ": " << tag;
    }
    for (const std::string& tag : f.tags) {
      const auto lines = ReadPageSection(f.suffix, tag);
      ASSERT_TRUE(lines && lines->size() > 2) << f.suffix << " " << tag;
      // Only the extra tags "@CONV12-1" and "@CONV15-1" hold a hyphen. They are the rows of a
      // grid, without title or rule, so the title and translation checks pass them by.
      const bool table = tag.find('-') != std::string::npos;
      if (!table) {
        // The title, then an empty line where the page's blue rule runs.
        EXPECT_FALSE((*lines)[0].empty()) << tag;
        EXPECT_TRUE((*lines)[1].empty()) << tag;
      }
      if (GetParam().languageNo >= 3 && GetParam().languageNo <= 5 && !table) {
        EXPECT_TRUE(HasNonAscii(*lines)) << GetParam().code << " " << tag << " is not translated";
      }
    }
  }
}

// Each page drawn as the user sees it at 1024 x 768: nothing reaches the right edge of the
// page and nothing runs past the page image's height. Every page is saved for a look.
TEST_P(EditionTexts, PagesFitTheirImage) {
  const EditionScope edition(GetParam().languageNo);
  const std::string code = GetParam().code;
  struct Screen {
    const char* name;
    void (*open)();
    void (*draw)(int);
    ui::TabControl* tabs;
    ui::ScrollBox* box;
    ui::Image* image;
    // The number of tabs to walk through, and the height in pixels that a page of this screen may
    // not exceed.
    int pages, design;
  };
  const Screen screens[] = {
      {"apd", OpenAppendixScreen, DrawAppendixPage, F().APDXTabControl, F().APDXScrollBox, F().APDXImage, 10,
       AppendixDesignRange},
      {"cnv", OpenConversionScreen, DrawConversionPage, F().CONVTabControl, F().CONVScrollBox, F().CONVImage, 18,
       ConversionDesignRange},
  };
  for (const Screen& s : screens) {
    s.open();
    for (int tab = 0; tab < s.pages; ++tab) {
      s.tabs->SetTabIndex(tab);
      // The tab is set first because the panel functions take no page number. The comparison of
      // tab controls picks the one that belongs to this screen.
      s.tabs == F().APDXTabControl ? ShowAppendixPanel() : ShowConversionPanel();
      ui::Image& img = *s.image;
      const int h = ScrolledHeight(*s.box);
      EXPECT_LE(h, s.design) << code << " " << s.name << " page " << tab + 1 << " is longer than its image";
      const int W = img.Width();
      // Stays -1 while the 12 rightmost pixel columns are white; otherwise it holds the first row
      // with ink, which ends the scan. The row limit is the smaller of page and image height, so
      // no pixel below the image is asked for.
      int inked = -1;
      for (int y = 0; y < std::min(h, img.Height()) && inked < 0; ++y)
        for (int x = W - 12; x < W; ++x)
          if (img.PixelAt(x, y) != ui::clWhite) inked = y;
      EXPECT_LT(inked, 0) << code << " " << s.name << " page " << tab + 1 << ": a line reaches the edge at y " << inked;
      img.SaveToPng((OutputDir() / (code + "-" + s.name + std::to_string(tab + 1) + ".png")).string());
    }
    // The forms are shared by the tests of this process, so the screen is left on its first tab.
    s.tabs->SetTabIndex(0);
  }
}

// Every cell of the two tables fits its sub-column of 8 letters O at the edition's font.
TEST_P(EditionTexts, TableCellsFitTheirColumns) {
  const EditionScope edition(GetParam().languageNo);
  OpenConversionScreen();
  ui::Image& img = *F().CONVImage;
  // Widths depend on the font, so it is set before "O" is measured, with the same call the grid
  // test uses to find the column lines.
  SetImageFontDefCharset(img, FontNames[5], ScreenFontSize(), ui::clBlack, 0);
  const int w = img.Canvas().TextWidth("O");
  for (const char* tag : {"@CONV12-1", "@CONV15-1"}) {
    const auto lines = ReadPageSection("cnv.qul", tag);
    ASSERT_TRUE(lines);
    for (const std::string& line : *lines) {
      std::size_t start = 0;
      // A line without a tab is no table row and is skipped. Allowing start to equal the line's
      // size lets a line that ends in a tab yield its last, empty cell.
      while (line.find('\t') != std::string::npos && start <= line.size()) {
        const std::size_t tab = line.find('\t', start);
        const std::string cell = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        // Half an O is kept as margin and 3 pixels for the column line. With an O 10 pixels wide
        // the column has 80, and a cell may take up to 72: 72 + 5 = 77 = 80 - 3.
        EXPECT_LE(img.Canvas().TextWidth(cell) + w / 2, 8 * w - 3) << GetParam().code << " " << tag << ": " << cell;
        if (tab == std::string::npos) break;
        start = tab + 1;
      }
    }
  }
}

// The edition's code becomes part of the test name, so it must be unique and made only of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Shipped, EditionTexts, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.code); });

// ---------------------------------------------------------------------------------------------
// Factors and tables against the definitions.

// Exact definitions, SI units = 1.
constexpr long double In = 0.0254L, Ft = 0.3048L, Yd = 0.9144L, Mi = 1609.344L, Lb = 0.45359237L,
                      G0 = 9.80665L, CalIT = 4.1868L, CalTh = 4.184L, Hr = 3600.0L, Gal = 3.785411784e-3L;
// The international table and thermochemical Btu: the calorie's heat per gram and kelvin
// applied to a pound and a degree Fahrenheit.
constexpr long double BtuIT = CalIT * 1000.0L * Lb / 1.8L, BtuTh = CalTh * 1000.0L * Lb / 1.8L;

// "1 <unit> = <number>[*] <base>" on a page: the number, with "a × 10\U-5\U" read as a power
// of ten. NaN when the line is missing.
long double FactorOnPage(const std::vector<std::string>& Lines, const std::string& Unit, const std::string& Base,
                         bool& Exact) {
  // The first line with this head and the base at its end wins. For ft in m, "1 ft = 0.3048* m"
  // leaves "0.3048* m", then "0.3048*" once the base and the space before it are cut; the star
  // sets Exact and is dropped.
  const std::string head = "1 " + Unit + " = ";
  for (const std::string& line : Lines) {
    if (line.rfind(head, 0) != 0) continue;
    std::string rest = line.substr(head.size());
    if (rest.size() < Base.size() || rest.compare(rest.size() - Base.size(), Base.size(), Base) != 0) continue;
    rest = rest.substr(0, rest.size() - Base.size() - 1);
    Exact = !rest.empty() && rest.back() == '*';
    // The star goes before the power is parsed, because the exponent's length below is counted
    // from a closing "\U" at the very end.
    if (Exact) rest.pop_back();
    long double power = 1.0L;
    // The marker is 8 bytes long, as the multiplication sign takes two in UTF-8, and the closing
    // "\U" is 2 more. In "1.5 × 10\U-5\U", 15 bytes with the marker at 3, the exponent starts at
    // 11 and has 15 - 3 - 10 = 2 bytes: "-5".
    const std::size_t times = rest.find(" \xC3\x97 10\\U");
    if (times != std::string::npos) {
      const std::string exponent = rest.substr(times + 8, rest.size() - times - 10);
      power = std::pow(10.0L, StrToNum(exponent));
      rest = rest.substr(0, times);
    }
    return StrToNum(rest) * power;
  }
  return NAN;
}

TEST_F(ReadingScreens, ConversionFactorsMatchTheDefinitions) {
  // The value is how many of base make one unit, and page is the number in the "@CONV" tag, one
  // more than the tab index.
  struct Case {
    int page;
    const char *unit, *base;
    long double value;
  };
  // Where a unit is per °F the factor 1.8 comes in, as a kelvin is 1.8 Fahrenheit degrees:
  // Btu/(h·°F) is 1055.056 / 3600 * 1.8 = 0.527528 W/K. A unit with °F above the line is divided
  // by 1.8 instead.
  const Case cases[] = {
      {1, "ft/s²", "m/s²", Ft},
      {1, "m/s²", "g (9.80665 m/s²)", 1.0L / G0},
      {2, "ft²", "m²", Ft * Ft},
      {2, "m²", "acre", 1.0L / (43560.0L * Ft * Ft)},
      {3, "lb/ft³", "kg/m³", Lb / (Ft * Ft * Ft)},
      {3, "lb/gal", "kg/m³", Lb / Gal},
      {4, "Btu", "J", BtuIT},
      {4, "Btu(th)", "J", BtuTh},
      {4, "kcal", "J", 1000.0L * CalIT},
      {4, "J", "kWh", 1.0L / 3.6e6L},
      {5, "lb/h", "kg/s", Lb / Hr},
      {6, "gal/min", "m³/h", Gal * 60.0L},
      {6, "ft³/min", "m³/h", Ft * Ft * Ft * 60.0L},
      {7, "gal/(min·ft²)", "m³/(h·m²)", Gal * 60.0L / (Ft * Ft)},
      {8, "lbf", "N", Lb * G0},
      {8, "kgf", "N", G0},
      {9, "Btu/(h·ft²)", "W/m²", BtuIT / Hr / (Ft * Ft)},
      {9, "kcal/(h·m²)", "W/m²", 1000.0L * CalIT / Hr},
      {10, "Btu/(h·°F)", "W/K", BtuIT / Hr * 1.8L},
      {10, "W/(m²·K)", "Btu/(h·ft²·°F)", Hr * Ft * Ft / (BtuIT * 1.8L)},
      {11, "Btu/(h·ft²·°F)", "W/(m²·K)", BtuIT / Hr / (Ft * Ft) * 1.8L},
      {11, "kcal/(h·m²·°C)", "W/(m²·K)", 1.163L},
      {12, "mi", "m", Mi},
      {12, "m", "yd", 1.0L / Yd},
      {12, "mil", "m", In / 1000.0L},
      {13, "lb", "kg", Lb},
      {13, "kg", "oz", 16.0L / Lb},
      {14, "Btu/h", "W", BtuIT / Hr},
      {14, "RT", "W", 12000.0L * BtuIT / Hr},
      {14, "hp", "W", 550.0L * Ft * Lb * G0},
      {14, "PS", "W", 75.0L * G0},
      {16, "Btu·in/(h·ft²·°F)", "W/(m·K)", BtuIT * In / Hr / (Ft * Ft) * 1.8L},
      {16, "W/(m·K)", "kcal/(h·m·°C)", Hr / (1000.0L * CalIT)},
      {16, "h·ft²·°F/Btu", "m²·K/W", Hr * Ft * Ft / 1.8L / BtuIT},
      {17, "gal", "m³", Gal},
      {17, "m³", "ft³", 1.0L / (Ft * Ft * Ft)},
      {18, "ft³/min (cfm)", "m³/h", Ft * Ft * Ft * 60.0L},
  };
  const EditionScope edition(1);
  std::map<int, std::vector<std::string>> pages;
  for (const Case& c : cases) {
    // Several cases share a page, so its section is read once and kept.
    if (!pages.count(c.page)) pages[c.page] = *ReadPageSection("cnv.qul", "@CONV" + std::to_string(c.page));
    bool exact = false;
    const long double got = FactorOnPage(pages[c.page], c.unit, c.base, exact);
    ASSERT_FALSE(std::isnan(double(got))) << "page " << c.page << ": 1 " << c.unit << " = ... " << c.base;
    // Seven significant digits, or the exact value where the page marks it exact.
    const long double tolerance = exact ? 1e-15L : 5.1e-7L;
    // Comparing the ratio with 1 makes the tolerance relative, so one limit serves very small and
    // very large factors. Rounding to seven digits is worst just above a power of ten: 1.000000
    // may be off by 0.0000005, a ratio error of 5e-7, just inside 5.1e-7.
    EXPECT_NEAR(double(got / c.value), 1.0, double(tolerance)) << "page " << c.page << ": 1 " << c.unit;
  }
}

// Splits the tabbed lines of a section into cells, keeping empty ones, and drops lines without a
// tab. A missing section gives no rows, which the callers notice by their row counts.
std::vector<std::vector<std::string>> TableRows(const std::string& Tag) {
  std::vector<std::vector<std::string>> rows;
  const auto lines = ReadPageSection("cnv.qul", Tag);
  if (!lines) return rows;
  for (const std::string& line : *lines) {
    if (line.find('\t') == std::string::npos) continue;
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(cells);
  }
  return rows;
}

// Judged by the second cell, which in a data row starts with a digit, a minus or a point; an empty
// one also counts as data. The row needs at least two cells, which any tabbed line has.
bool IsHeader(const std::vector<std::string>& Row) { return !Row[1].empty() && !std::isdigit((unsigned char)Row[1][0]) && Row[1][0] != '-' && Row[1][0] != '.'; }

// "11/32" gives 0.34375. Text without a slash is divided by itself and gives 1, which matches no
// k/64 here because k stops at 63.
long double Fraction(const std::string& Text) {
  const std::size_t slash = Text.find('/');
  return StrToNum(Text.substr(0, slash)) / StrToNum(Text.substr(slash + 1));
}

// Every row of the length and temperature tables of every edition, recomputed.
TEST_F(ReadingScreens, TableRowsMatchTheDefinitions) {
  for (const Edition& e : kEditions) {
    const EditionScope edition(e.languageNo);
    int fractionRows = 0, inchRows = 0, row = 0;
    for (const auto& cells : TableRows("@CONV12-1")) {
      ASSERT_EQ(cells.size(), 9u) << e.code;
      if (IsHeader(cells)) continue;
      // The first cell decides for the whole row: the upper part has fractions in it, the lower
      // part whole numbers. Each part has its own row counter, as numbering starts again at 1.
      const bool fractions = cells[0].find('/') != std::string::npos;
      for (int g = 0; g < 3; ++g) {
        if (fractions) {
          // Fractions of an inch: k/64 in lowest terms, decimal inches exact, mm to 4 decimals.
          const int k = 1 + fractionRows + 21 * g;
          // Values run down a column of 21 rows before the next group of three cells goes on: the
          // first row holds k = 1, 22 and 43, so its second group must read 11/32.
          EXPECT_NEAR(double(Fraction(cells[3 * g])), k / 64.0, 1e-12) << e.code << " " << cells[3 * g];
          // std::stoi stops at the slash, so it reads the numerator from the whole cell.
          EXPECT_EQ(std::gcd(std::stoi(cells[3 * g]), std::stoi(cells[3 * g].substr(cells[3 * g].find('/') + 1))), 1);
          EXPECT_NEAR(double(StrToNum(cells[3 * g + 1])), k / 64.0, 1e-12) << e.code << " " << cells[3 * g];
          // The extra 1e-9 admits exact ties: k = 22 is 8.73125 mm, and either rounding to four
          // decimals is off by the full 0.00005.
          EXPECT_NEAR(double(StrToNum(cells[3 * g + 2])), k * 25.4 / 64.0, 0.00005 + 1e-9) << e.code << " " << cells[3 * g];
        } else {
          const int n = 1 + inchRows + 21 * g;
          // The middle number is read both ways: as inches it gives the millimetres on its left,
          // as millimetres the inches on its right. For 10 these are 254 and 0.3937.
          EXPECT_EQ(cells[3 * g + 1], std::to_string(n)) << e.code;
          EXPECT_NEAR(double(StrToNum(cells[3 * g])), n * 25.4, 1e-9) << e.code << " n " << n;
          EXPECT_NEAR(double(StrToNum(cells[3 * g + 2])), n / 25.4, 0.00005 + 1e-9) << e.code << " n " << n;
        }
      }
      (fractions ? fractionRows : inchRows)++;
    }
    // Without the two counts, a missing or shortened table would pass, since the loop would just
    // check fewer rows.
    EXPECT_EQ(fractionRows, 21) << e.code;
    EXPECT_EQ(inchRows, 21) << e.code;

    // Temperatures: -40 to 49 by 1 in three columns of 30, then 50 to 645 by 5 in three of 40.
    std::vector<std::vector<std::string>> data;
    for (const auto& cells : TableRows("@CONV15-1")) {
      ASSERT_EQ(cells.size(), 9u) << e.code;
      if (cells[1] == "t") continue;
      data.push_back(cells);
    }
    // Stops here on a wrong count, because the loop below indexes 70 rows.
    ASSERT_EQ(data.size(), 70u) << e.code;
    for (row = 0; row < 70; ++row) {
      const bool first = row < 30;
      for (int g = 0; g < 3; ++g) {
        // Row 29 of the last group gives -40 + 29 + 60 = 49, row 30 of the first starts the second
        // table at 50, and row 69 of the last ends it at 50 + 5 * (39 + 80) = 645.
        const int t = first ? -40 + row + 30 * g : 50 + 5 * ((row - 30) + 40 * g);
        const auto& c = data[std::size_t(row)];
        EXPECT_EQ(c[3 * g + 1], std::to_string(t)) << e.code << " row " << row;
        // As in the length table, the middle number is read both ways: 100 taken as °F gives 37.8
        // on its left, rounded to one decimal, and taken as °C gives 212 on its right, which must
        // be exact.
        EXPECT_NEAR(double(StrToNum(c[3 * g])), (t - 32) / 1.8, 0.05 + 1e-9) << e.code << " t " << t;
        EXPECT_NEAR(double(StrToNum(c[3 * g + 2])), 1.8 * t + 32, 1e-9) << e.code << " t " << t;
      }
    }
  }
}

}  // namespace
}  // namespace reading_test
