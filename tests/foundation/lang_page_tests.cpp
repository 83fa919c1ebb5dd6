// The page-text section readers: which lines a key finds, where they are drawn, and the y
// each reader returns.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "foundation/img_draw.h"
#include "foundation/page_texts.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "platform/forms.h"
#include "platform/printer.h"
#include "platform/textfile.h"
#include "tests/foundation/lang_support.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"
#include "tests/support/tools.h"

using namespace langtest;

namespace {

// Each line sets up one case: text above any key, an at sign behind a blank, a key followed at
// once by another key, a repeated key, a key with a trailing blank, and an empty line inside the
// last section. SetUp writes these lines under all five suffixes, so a change here moves the
// expected counts of nearly every test below.
const std::vector<std::string> kPageFile{
    "lines before the first key are not a section",
    "@ONE",
    "first of one",
    " @ a blank before the at sign is text",
    "@TWO",
    "@ONE",
    "the second @ONE is never used",
    "@TRAIL ",
    "behind a key with a trailing blank",
    "@FOUR",
    "line 1",
    "",
    "line 3",
    "line 4",
};

class PageSections : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order counts: WriteEditionFile builds its path from AppDir, so UseTempAppDir has to run
    // before the loop. Naming the directory after the running test keeps the tests' files apart.
    ResetLanguageState();
    UseTempAppDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    for (const char* suffix : {"mnu.qul", "prd.qul", "apd.qul", "cnv.qul", "pdp.qul"})
      WriteEditionFile(1, suffix, kPageFile);
    // One form serves all tests of the process, while the image on it is rebuilt for each test and
    // painted white, so that the pixel counts start from zero.
    static ui::Form* form = [] {
      auto* f = new ui::Form("PageTextTestForm");
      return f;
    }();
    image_ = std::make_unique<ui::Image>(form, "PageImage");
    image_->SetBounds(0, 0, 400, 200);
    ClearImage(*image_, ui::clWhite);
  }
  // Tests change globals such as LanguageNo, so the state is put back here as well as in SetUp;
  // other fixtures in the same program then start from edition 1.
  void TearDown() override {
    image_.reset();
    ResetLanguageState();
  }

  // Dark pixels in the rows y1..y2-1.
  int DarkPixels(int y1, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = 0; x < image_->Width(); ++x) {
        ui::TColor c = image_->PixelAt(x, y);
        // The limit is a mean channel value of 128. White sums to 765 and does not count; black
        // does, and so does pure red with 255, which lets the red font in one test below show up
        // too.
        if (ui::RedOf(c) + ui::GreenOf(c) + ui::BlueOf(c) < 3 * 128) ++n;
      }
    return n;
  }

  std::unique_ptr<ui::Image> image_;
};

TEST_F(PageSections, KeyFindsItsSectionOnly) {
  struct Case {
    const char* key;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"@ONE", {"first of one", " @ a blank before the at sign is text"}},
      {"@TWO", {}},                       // ends at once at the next key line
      {"@one", {}},                       // keys are case-sensitive
      {"@TRAIL", {}},                     // nothing trimmed: the key line has a blank
      {"@TRAIL ", {"behind a key with a trailing blank"}},
      {"@FOUR", {"line 1", "", "line 3", "line 4"}},  // the last section ends at the end
      {"@MISSING", {}},
  };
  for (const Case& c : cases) {
    auto lines = ReadPageSection("mnu.qul", c.key);
    // Stops the test before the dereference below when the file could not be read.
    ASSERT_TRUE(lines.has_value()) << c.key;
    EXPECT_EQ(*lines, c.lines) << c.key;
  }
  // SetUp never writes this suffix. A missing file gives no value, whereas a missing key in a
  // readable file gives an empty list, as the table above shows.
  EXPECT_FALSE(ReadPageSection("xyz.qul", "@ONE").has_value());
}

TEST_F(PageSections, EveryReaderReturnsTheNextY) {
  using TReader = std::int32_t (*)(const std::string&, ui::Image&, std::uint16_t, std::uint16_t,
                                   std::uint16_t);
  // These four share one signature and fit in a table; the paper reader works in long double and
  // is checked on its own at the end.
  const std::pair<const char*, TReader> readers[] = {{"prd", DrawPrdSection},
                                                     {"mnu", DrawMnuSection},
                                                     {"apd", DrawApdSection},
                                                     {"cnv", DrawCnvSection}};
  for (const auto& [name, reader] : readers) {
    SCOPED_TRACE(name);
    // The result is the start plus one step per line, empty lines included: @FOUR has four lines,
    // so 20 + 4 * 17 = 88. A section without lines hands back its start unchanged.
    EXPECT_EQ(reader("@FOUR", *image_, 5, 20, 17), 20 + 4 * 17);
    EXPECT_EQ(reader("@ONE", *image_, 5, 20, 17), 20 + 2 * 17);
    EXPECT_EQ(reader("@TWO", *image_, 5, 20, 17), 20);
    EXPECT_EQ(reader("@MISSING", *image_, 5, 20, 17), 20);
  }
  EXPECT_DOUBLE_EQ(double(PrintPdpSection("@MISSING", 10.0L, 33.5L, 6.25L)), 33.5);
}

TEST_F(PageSections, MissingFileOrEditionDrawsNothing) {
  // Moves AppDir away from the files SetUp wrote to a directory that holds none.
  UseTempAppDir("PageSections-empty");
  SetImageFont(*image_, "Liberation Serif", 9, ui::clRed, ui::fsBold);
  // Differs from the font set on the image, so a reader that switched fonts before finding its
  // file would fail the font check below.
  FontNames[10] = "Liberation Sans";
  EXPECT_EQ(DrawMnuSection("@FOUR", *image_, 5, 20, 17), 20);
  EXPECT_EQ(DrawPrdSection("@FOUR", *image_, 5, 20, 17), 20);
  EXPECT_EQ(DarkPixels(0, image_->Height()), 0);
  EXPECT_EQ(image_->Canvas().FontName(), "Liberation Serif");  // the font is left as it was
  EXPECT_EQ(image_->Canvas().FontColor(), ui::clRed);
  LanguageNo = 9;
  // With no file name for this edition, the reader still has to return its start.
  EXPECT_EQ(PageTextFileName("mnu.qul"), "");
  EXPECT_EQ(DrawMnuSection("@FOUR", *image_, 5, 20, 17), 20);
}

// A page text that is there but cannot be read (a link loop, bytes that are no text of the
// edition's code page) is named once, however often its pages ask for it, and draws nothing; a
// missing one draws nothing, unsaid.
TEST_F(PageSections, AFileThatCannotBeReadIsNamedOnceAndAMissingOneIsNot) {
  // The common long double result lets image and paper readers run through the same loop. All
  // start at 20, so an unchanged 20 means that no line was taken.
  const std::pair<const char*, std::function<long double()>> readers[] = {
      {"prd.qul", [&] { return DrawPrdSection("@FOUR", *image_, 5, 20, 17); }},
      {"mnu.qul", [&] { return DrawMnuSection("@FOUR", *image_, 5, 20, 17); }},
      {"apd.qul", [&] { return DrawApdSection("@FOUR", *image_, 5, 20, 17); }},
      {"cnv.qul", [&] { return DrawCnvSection("@FOUR", *image_, 5, 20, 17); }},
      {"pdp.qul", [] { return PrintPdpSection("@FOUR", 10.0L, 20.0L, 17.0L); }},
  };
  std::string text;
  for (const std::string& line : kPageFile) text += line + "\r\n";
  std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>> forms = {
      {"LinkLoop", testsupport::MakeLinkLoop}};
  // The converter is copied into each lambda because the lambdas are called after this loop has
  // ended; text lives to the end of the test and can be captured by reference.
  for (const testsupport::TNoTextForm& form : testsupport::NoTextForms())
    forms.push_back({form.Name, [&text, of = form.Of](const auto& p) { testsupport::WriteBytes(p, of(text)); }});
  for (const auto& [form, make] : forms)
    for (const auto& [suffix, read] : readers) {
      SCOPED_TRACE(form + " " + suffix);
      UseTempAppDir(std::string("unread-") + form + "-" + suffix);
      // Writing a good file first creates the edition's folder. The file is then removed so that
      // make can put the unreadable form at the very same path.
      WriteEditionFile(1, suffix, kPageFile);
      const std::string path = ui::ResolvePath(PageTextFileName(suffix));
      std::filesystem::remove(path);
      make(path);
      testsupport::BoxLog boxes;
      // Two reads in a row, yet exactly one box is expected below.
      EXPECT_EQ(read(), 20.0L);
      EXPECT_EQ(read(), 20.0L);
      EXPECT_EQ(DarkPixels(0, image_->Height()), 0);
      EXPECT_EQ(boxes.errors, std::vector<std::string>{"The file " + path + " cannot be read. The program goes on without it."});
      std::filesystem::remove(path);
      // The file is now gone, so this third read takes the missing-file route and the count has to
      // stay at one.
      EXPECT_EQ(read(), 20.0L);
      EXPECT_EQ(boxes.errors.size(), 1u) << "a missing file is not named";
    }
}

TEST_F(PageSections, MenuSectionSetsTheMenuFontEvenForAMissingKey) {
  FontNames[10] = "Liberation Sans";
  MenuFontSize = 13;
  // Name, size, colour and style all differ from the menu font, so each check below can only pass
  // if the reader set that property itself. With a missing file, by contrast, the font stays
  // untouched.
  SetImageFont(*image_, "Liberation Serif", 9, ui::clRed, ui::fsBold);
  DrawMnuSection("@MISSING", *image_, 5, 20, 17);
  EXPECT_EQ(image_->Canvas().FontName(), "Liberation Sans");
  EXPECT_EQ(image_->Canvas().FontSize(), 13);
  EXPECT_EQ(image_->Canvas().FontColor(), ui::clBlack);
  EXPECT_EQ(image_->Canvas().FontStyle(), 0u);
}

// Product and menu lines stand on their y (bottom-aligned); an empty line leaves its gap.
TEST_F(PageSections, LinesAreDrawnBottomAlignedWithAGapForTheEmptyLine) {
  SetImageFont(*image_, "Liberation Sans", 14, ui::clBlack, 0);
  SetImageBrush(*image_, ui::clWhite, ui::TBrushStyle::Clear);
  const int y0 = 40, step = 30;
  // Line n fills the 30 rows above 40 + 30 * n: the first lies in rows 10 to 39, the last in rows
  // 100 to 129. The returned y is 160.
  ASSERT_EQ(DrawPrdSection("@FOUR", *image_, 10, y0, step), y0 + 4 * step);
  EXPECT_EQ(DarkPixels(0, y0 - step), 0) << "nothing above the first line";
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    const int bottom = y0 + n * step;
    // Index 1 is the empty line of @FOUR, so rows 40 to 69 stay white.
    if (n == 1) {
      EXPECT_EQ(DarkPixels(bottom - step, bottom), 0);
    } else {
      EXPECT_GT(DarkPixels(bottom - step, bottom), 20);
      EXPECT_EQ(DarkPixels(bottom, bottom + 2), 0) << "text ends above its y";
    }
  }
}

// Appendix and conversion lines hang from their y (top-aligned).
TEST_F(PageSections, RichTextLinesHangFromTheirY) {
  SetImageFont(*image_, "Liberation Sans", 14, ui::clBlack, 0);
  const int y0 = 40, step = 30;
  // The two lines take rows 40 to 69 and 70 to 99, below their y where product lines stand above
  // it, so both the rows over 40 and those from 100 on must be white.
  ASSERT_EQ(DrawApdSection("@ONE", *image_, 10, y0, step), y0 + 2 * step);
  EXPECT_EQ(DarkPixels(0, y0), 0);
  EXPECT_GT(DarkPixels(y0, y0 + step), 20);
  EXPECT_GT(DarkPixels(y0 + step, y0 + 2 * step), 20);
  EXPECT_EQ(DarkPixels(y0 + 2 * step, image_->Height()), 0);
}

// Product lines on paper: each at its y in millimetres, bottom-aligned, one Step apart.
TEST_F(PageSections, PrintedLinesStandOneStepApart) {
  // Replaces the page text from SetUp with distinct single words that can be searched for in the
  // PDF's text. The empty third line tests the gap.
  WriteEditionFile(1, "pdp.qul", {"@PAGE", "Alpha", "Bravo", "", "Delta"});
  long double next = 0;
  ASSERT_TRUE(RunPrintJob("VORN2000-Product", TPageOrientation::Portrait, [&] {
    SetPrnFont("Liberation Sans", 12, ui::clBlack, 0);
    SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
    // Drawing has to happen inside the job's callback; next carries the result out to the check
    // below.
    next = PrintPdpSection("@PAGE", 30.0L, 50.0L, 12.5L);
  }));
  EXPECT_DOUBLE_EQ(double(next), 50.0 + 4 * 12.5);
  std::string pdf = ui::Printer::Instance().LastOutputFile();
  ASSERT_FALSE(pdf.empty());
  std::string bbox = testsupport::RunTool("pdftotext", {"-bbox", pdf, "-"});
  // Returns its numbers through references because ASSERT_TRUE needs a function returning void. It
  // takes yMax, the lower edge, as the lines are bottom-aligned. The word goes into the pattern
  // unescaped, so it must hold no regex characters.
  auto word = [&](const std::string& w, double& xMin, double& yMax) {
    std::smatch m;
    const std::regex re("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">" + w + "</word>");
    ASSERT_TRUE(std::regex_search(bbox, m, re)) << w << " in\n" << bbox;
    const std::string x = m[1], y = m[2];
    // from_chars expects a decimal point whatever the locale, which matches the tool's output.
    std::from_chars(x.data(), x.data() + x.size(), xMin);
    std::from_chars(y.data(), y.data() + y.size(), yMax);
  };
  double ax, ay, bx, by, dx, dy;
  word("Alpha", ax, ay);
  word("Bravo", bx, by);
  word("Delta", dx, dy);
  // PDF coordinates count 72 points to the inch of 25.4 mm, so a step of 12.5 mm is about 35.4
  // points.
  const double mm = 72.0 / 25.4;
  EXPECT_NEAR(by - ay, 12.5 * mm, 0.6 * mm);
  // Delta is the fourth line, three steps below Alpha because the empty line uses one up.
  // Comparing words with each other keeps any page offset out of the result.
  EXPECT_NEAR(dy - ay, 3 * 12.5 * mm, 0.6 * mm);
  EXPECT_NEAR(bx, ax, 0.3 * mm);
  EXPECT_NEAR(dx, ax, 0.3 * mm);
}

}  // namespace
