// What every printed graph page shares: one landscape sheet titled "VORN2000-GRAPH", the
// background alone with no button down, the title and the plot frame of each of the sixteen
// pages where the millimetres put them, and tick loops that admit a top reached by rounding
// and always end.
#include <cmath>
#include <limits>
#include <fstream>

#include "graph_support.h"
#include "foundation/lang_texts.h"
#include "reports/graph_frame.h"
#include "foundation/message_slots.h"

using namespace graph_test;

namespace {

TEST_F(GraphPages, NoButtonDownPrintsOneSheetWithTheBackgroundAlone) {
  for (TWaterSide side : {TWaterSide::Chill, TWaterSide::Hot}) {
    OpenScreenOf(side == TWaterSide::Chill ? TWaterCalc::ChillkConst : TWaterCalc::HotkConst);
    const TPagePdf page = PrintPage(side);
    ASSERT_FALSE(page.File.empty());
    const std::string info = statetest::PdfInfo(page.File);
    EXPECT_EQ(InfoField(info, "Pages"), "1");
    EXPECT_EQ(InfoField(info, "Title"), "VORN2000-GRAPH");
    double w = 0, h = 0;
    std::sscanf(InfoField(info, "Page size").c_str(), "%lf x %lf", &w, &h);
    EXPECT_GT(w, h) << "landscape";
    EXPECT_TRUE(page.Words.empty()) << page.Words.front().text;
    // No frame: the middle of the left frame edge of either layout stays unprinted.
    EXPECT_NE(page.At(28, 100), ui::clBlack);
    EXPECT_NE(page.At(42, 120), ui::clBlack);
  }
}

struct PageCase {
  TWaterCalc calc;
  int title;   // MessageTexts slot
  int layout;  // of the plot frame
};
void PrintTo(const PageCase& C, std::ostream* Os) { *Os << int(C.calc); }

class EveryPage : public GraphPages, public ::testing::WithParamInterface<PageCase> {
 protected:
  EconomicInputs economics_;
};

TEST_P(EveryPage, PrintsItsTitleAndFrameOnOneSheet) {
  const PageCase& c = GetParam();
  Drive(c.calc);
  const TPagePdf page = PrintPage(SideOf(c.calc), "page-" + std::to_string(int(c.calc)));
  ASSERT_FALSE(page.File.empty());
  EXPECT_EQ(InfoField(statetest::PdfInfo(page.File), "Pages"), "1");
  const auto title = page.Find(FirstWord(MessageTexts[c.title]));
  ASSERT_FALSE(title.empty()) << MessageTexts[c.title];
  EXPECT_NEAR(title.front().xMin, 20, 0.5);
  EXPECT_NEAR(title.front().yMax, 23, 0.5);
  long double L = 0, T = 0, R = 0, B = 0;
  GetPrnGraphArea(std::uint16_t(c.layout), L, T, R, B);
  const double mx = double(L + R) / 2, my = double(T + B) / 2;
  // The 0.8 mm frame on all four sides (a marker may cover a point of it).
  const auto blackAlong = [&](double x0, double y0, double dx, double dy) {
    int n = 0;
    for (int i = -3; i <= 3; ++i) n += page.At(x0 + i * dx, y0 + i * dy) == ui::clBlack;
    return n;
  };
  EXPECT_GE(blackAlong(double(L), my, 0, 7.3), 5) << "left edge";
  EXPECT_GE(blackAlong(double(R), my, 0, 7.3), 5) << "right edge";
  EXPECT_GE(blackAlong(mx, double(T), 13.7, 0), 5) << "top edge";
  EXPECT_GE(blackAlong(mx, double(B), 13.7, 0), 5) << "bottom edge";
  // Every header line above the frame: the bottom of every text above the frame top lies on
  // one of the rows 23 (title), 33, 43, 53, 63 mm.
  for (const TWordBox& w : page.Words)
    // The y-axis title ends 3 mm left of the frame, just above it.
    if (w.yMax < double(T) - 2 && w.yMin > 5 && std::abs(w.xMax - double(L - 3)) > 0.5) {
      const double row = std::round((w.yMax - 23) / 10) * 10 + 23;
      EXPECT_NEAR(w.yMax, row, 0.5) << w.text;
      EXPECT_LE(row, c.layout == 1 ? 53 : 63) << w.text;
    }
}

const PageCase PageCases[] = {
    {TWaterCalc::ChillkConst, Msg::ChillMinThickTitle, 1},
    {TWaterCalc::ChillRHConst, Msg::ChillMinThickTitle, 1},
    {TWaterCalc::ChillTsuf, Msg::ChillTsufTitle, 2},
    {TWaterCalc::ChillTln, Msg::ChillTlnTitle, 2},
    {TWaterCalc::ChillTtime, Msg::ChillTtimeTitle, 2},
    {TWaterCalc::ChillEInsTh, Msg::ChillEInsThTitle, 2},
    {TWaterCalc::ChillECsInsTh, Msg::ChillECsInsThTitle, 2},
    {TWaterCalc::ChillOvallCst, Msg::ChillOvallCstTitle, 2},
    {TWaterCalc::HotkConst, Msg::HotMinThickTitle, 1},
    {TWaterCalc::HotTConst, Msg::HotMinThickTitle, 1},
    {TWaterCalc::HotTsuf, Msg::HotTsufTitle, 2},
    {TWaterCalc::HotTln, Msg::HotTlnTitle, 2},
    {TWaterCalc::HotTtime, Msg::HotTtimeTitle, 2},
    {TWaterCalc::HotElos, Msg::HotElosTitle, 2},
    {TWaterCalc::HotElosCst, Msg::HotElosCstTitle, 2},
    {TWaterCalc::HotOvallCst, Msg::HotOvallCstTitle, 2},
};
INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, ::testing::ValuesIn(PageCases));

// The tick loops, on their own: the values each calls its tick with.
TEST(PrintedTicks, AdmitATopReachedByRoundingAndAlwaysEnd) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const long double inf = std::numeric_limits<long double>::infinity();
  struct Case {
    const char* name;
    long double from, to, step;
    int count;
    long double last;
  } cases[] = {
      {"top on a step", 0, 80, 10, 9, 80},
      {"top between steps", 0, 75, 10, 8, 70},
      {"top short by rounding", 0, 0.99999999L, 0.1L, 11, 1.0L},
      {"top short by more than the tolerance", 0, 0.9999L, 0.1L, 10, 0.9L},
      {"negative start", -5, 35, 5, 9, 35},
      {"many millions", 0, 5e12L, 1e6L, MaxAxisTicks, (MaxAxisTicks - 1) * 1e6L},
      {"zero step", 0, 1, 0, 0, 0},
      {"negative step", 0, 1, -1, 0, 0},
      {"not a number", 0, nan, 1, 0, 0},
      {"infinite top", 0, inf, 1, 0, 0},
  };
  for (const Case& c : cases) {
    int n = 0;
    long double last = 0;
    ForEachTick(c.from, c.to, c.step, [&](long double v) {
      ++n;
      last = v;
    });
    EXPECT_EQ(n, c.count) << c.name;
    if (c.count) {
      EXPECT_NEAR(double(last), double(c.last), 1e-9 * std::max(1.0, double(c.last))) << c.name;
    }
  }
}

}  // namespace

namespace {

// The page in the English, Chinese and Thai editions: the title comes out as its own text
// (the fonts of the edition hold its glyphs), the frame where it stands in every edition.
TEST_F(EveryPage, PrintsInTheEditionsLanguage) {
  const struct {
    std::uint16_t language;
    const char* code;
  } editions[] = {{1, "EN"}, {3, "CN"}, {5, "THAI"}};
  for (const auto& e : editions) {
    LanguageNo = e.language;
    LoadMessageFile();
    Drive(TWaterCalc::HotTsuf);
    const TPagePdf page = PrintPage(TWaterSide::Hot, std::string("edition-") + e.code);
    std::string all, title;
    for (const TWordBox& w : page.Words) all += w.text;
    for (char ch : MessageTexts[Msg::HotTsufTitle])
      if (ch != ' ') title += ch;
    EXPECT_NE(all.find(title), std::string::npos) << e.code << ": " << MessageTexts[Msg::HotTsufTitle];
    EXPECT_EQ(page.At(42, 120), ui::clBlack) << e.code;
  }
  LanguageNo = 1;
  LoadMessageFile();
}

}  // namespace

namespace {

// The code points of a UTF-8 text without the Thai tone marks (U+0E48..U+0E4B) and the
// private-use characters (U+F700..U+F7FF) a face may print them as.
std::u32string WithoutMarks(const std::string& Utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < Utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(Utf8[i]);
    const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + std::size_t(k) < Utf8.size(); ++k) c = (c << 6) | (Utf8[i + std::size_t(k)] & 0x3F);
    i += std::size_t(n);
    if ((c >= 0x0E48 && c <= 0x0E4B) || (c >= 0xF700 && c <= 0xF7FF)) continue;
    out += c;
  }
  return out;
}

// A refused input prints the screen's line in place of the curves: centred in the plot frame
// of a curve page and of a family page, in the edition's words; so does an input cleared,
// which is still to be typed.
TEST_F(EveryPage, ARefusedInputPrintsItsLineInPlaceOfTheCurves) {
  const struct {
    std::uint16_t language;
    const char* code;
  } editions[] = {{1, "EN"}, {2, "EU"}, {5, "THAI"}};
  const struct {
    const char* text;  // typed into Tdb
    Msg::TSlot why;
    const char* name;
  } inputs[] = {{"-", Msg::RefusedNotANumber, "refused"}, {"", Msg::ToBeTyped, "to-be-typed"}};
  for (const auto& e : editions) {
    LanguageNo = e.language;
    LoadMessageFile();
    for (const auto& in : inputs) {
      for (const auto& [calc, layout] : {std::pair{TWaterCalc::ChillTsuf, 2}, std::pair{TWaterCalc::ChillkConst, 1}}) {
        SCOPED_TRACE(std::string(e.code) + " " + in.name + " " + std::to_string(int(calc)));
        Drive(calc);
        Type(*ChillLocalDlg->TdbEdit, in.text);
        const std::string line = ProgramText(in.why, ProgramText(Msg::InputTdb));
        ASSERT_EQ(RefusalLine(calc), line);
        const TPagePdf page =
            PrintPage(TWaterSide::Chill, std::string(in.name) + "-" + e.code + "-" + std::to_string(layout));
        long double L = 0, T = 0, R = 0, B = 0;
        GetPrnGraphArea(std::uint16_t(layout), L, T, R, B);
        const double mx = double(L + R) / 2, my = double(T + B) / 2;
        // The words on the frame's middle row, read together.
        std::string read, want;
        double left = 1e9, right = -1e9;
        for (const TWordBox& w : page.Words)
          if (std::abs((w.yMin + w.yMax) / 2 - my) < 3) {
            read += w.text;
            left = std::min(left, w.xMin);
            right = std::max(right, w.xMax);
          }
        for (char ch : line)
          if (ch != ' ') want += ch;
        // The Thai face prints its tone marks as glyph variants of its own, which the text of
        // the page gives as private characters: compared without them.
        EXPECT_EQ(WithoutMarks(read), WithoutMarks(want));
        EXPECT_NEAR((left + right) / 2, mx, 1.5) << "centred";
        EXPECT_GT(left, double(L));
        EXPECT_LT(right, double(R));
        int blue = 0;
        for (double x = left; x < right; x += 0.2)
          for (double y = my - 2; y < my + 2; y += 0.2) blue += NearColour(page.At(x, y), ui::clBlue, 60);
        EXPECT_GT(blue, 10) << "printed blue, as the page's texts";
      }
    }
  }
  LanguageNo = 1;
  LoadMessageFile();
}

// A print into a folder that cannot be written says which folder and why, in the edition's
// words; the next print into a good folder prints.
TEST_F(GraphPages, APrintThatCannotStartNamesTheFolderAndWhy) {
  const std::filesystem::path blocker = OutputDir() / ("not-a-folder-" + std::to_string(getpid()));
  std::ofstream(blocker) << "x";
  const std::string good = std::getenv("VORN_PRINT_TO_PDF");
  const struct {
    std::uint16_t language;
    Msg::TSlot why;
    std::string folder;  // VORN_PRINT_TO_PDF
    std::string named;   // the folder the message names
  } cases[] = {
      {1, Msg::PrintFolderIsFile, (blocker / "sub").string(), blocker.string()},
      {2, Msg::PrintFolderIsFile, (blocker / "a" / "b").string(), blocker.string()},
  };
  for (const auto& c : cases) {
    LanguageNo = c.language;
    LoadMessageFile();
    Drive(TWaterCalc::ChillTsuf);
    setenv("VORN_PRINT_TO_PDF", c.folder.c_str(), 1);
    errors_.clear();
    EXPECT_EQ(PressPrint(TWaterSide::Chill), "");
    setenv("VORN_PRINT_TO_PDF", good.c_str(), 1);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], ProgramText(Msg::PrintNotStarted, "VORN2000-GRAPH", ProgramText(c.why, c.named)));
    EXPECT_NE(errors_[0].find(c.named), std::string::npos) << errors_[0];
    errors_.clear();
    EXPECT_NE(PressPrint(TWaterSide::Chill), "") << "a good folder prints again";
  }
  EXPECT_EQ(ProgramText(Msg::PrintNotStarted, "VORN2000-Duct", ProgramText(Msg::PrintFolderDenied, "/media/cd")),
            "Der Druckauftrag „VORN2000-Duct“ konnte nicht gestartet werden: in den Ordner /media/cd darf nicht "
            "geschrieben werden.");
  LanguageNo = 1;
  LoadMessageFile();
  std::filesystem::remove(blocker);
}

}  // namespace
