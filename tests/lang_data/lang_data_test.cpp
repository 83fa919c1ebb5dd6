// The language files of every edition, as the program reads them from its folder:
// the byte form (code page, CR LF), the positional layout of the message file that
// the loader relies on, and the sections of the menu page texts.

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Edition {
  const char* code;
  const char* codePage;
};

const Edition kEditions[] = {
    {"EN", "CP1252"}, {"EU", "CP1252"}, {"CN", "CP936"}, {"JP", "CP932"}, {"THAI", "CP874"}, {"SIMBREX", "CP1252"},
};

// Message file: 158 texts (the 73 of every edition, then the program's own messages), an
// at-sign line, 23 font names, an at-sign line,
// 132 list lines (L1 = file line 184), 237 caption lines (C1 = file line 316).
constexpr int kTextCount = 158;
constexpr int kFontCount = 23;
constexpr int kFileLines = 552;
constexpr int kFontsAtLine = 159;
constexpr int kListsAtLine = 183;
int ListLine(int l) { return kListsAtLine + l; }
int CaptionLine(int c) { return kListsAtLine + 132 + c; }
const int kSeparatorCaptions[] = {137, 139, 156, 173, 180, 187, 218, 221, 228};

void PrintTo(const Edition& edition, std::ostream* os) { *os << edition.code; }

std::string AppDir() {
  const char* dir = std::getenv("VORN_APP_DIR");
  if (dir && *dir) return dir;
  return VORN_APP_DIR_BUILT;
}

std::optional<std::string> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whole-text conversion with glibc iconv; nullopt when any byte has no character.
std::optional<std::string> DecodeToUtf8(const std::string& bytes, const char* codePage) {
  iconv_t cd = iconv_open("UTF-8", codePage);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  char* src = const_cast<char*>(bytes.data());
  std::size_t left = bytes.size();
  bool ok = true;
  while (left > 0 && ok) {
    char buffer[512];
    char* dst = buffer;
    std::size_t room = sizeof buffer;
    if (iconv(cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) && errno != E2BIG) ok = false;
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

std::size_t CountCharacters(const std::string& utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// A language file as the program sees it: split on CR LF, each line decoded.
struct LangFile {
  bool found = false;
  std::vector<std::string> problems;  // byte-level faults, one text each
  std::vector<std::string> lines;     // UTF-8, 1-based access through Line()

  const std::string& Line(int n) const { return lines.at(static_cast<std::size_t>(n - 1)); }
};

LangFile LoadLangFile(const std::string& path, const char* codePage) {
  LangFile file;
  const std::optional<std::string> bytes = ReadBytes(path);
  if (!bytes) return file;
  file.found = true;
  if (bytes->size() < 2 || bytes->compare(bytes->size() - 2, 2, "\r\n") != 0)
    file.problems.push_back("the last line does not end with CR LF");
  std::size_t start = 0;
  int lineNo = 0;
  while (start < bytes->size()) {
    std::size_t end = bytes->find("\r\n", start);
    if (end == std::string::npos) end = bytes->size();
    const std::string raw = bytes->substr(start, end - start);
    ++lineNo;
    if (raw.find_first_of(std::string("\r\n\x1A", 3)) != std::string::npos)
      file.problems.push_back("line " + std::to_string(lineNo) + " holds a lone CR, LF or Ctrl-Z");
    const std::optional<std::string> text = DecodeToUtf8(raw, codePage);
    if (!text || text->find("\xEF\xBF\xBD") != std::string::npos) {
      file.problems.push_back("line " + std::to_string(lineNo) + " does not decode from " + codePage);
      file.lines.emplace_back();
    } else {
      file.lines.push_back(*text);
    }
    start = end + 2;
  }
  return file;
}

class EditionTest : public ::testing::TestWithParam<Edition> {
 protected:
  std::string PathOf(const char* suffix) const {
    const std::string code = GetParam().code;
    return AppDir() + code + "/" + code + "-" + suffix;
  }
  LangFile Load(const char* suffix) const { return LoadLangFile(PathOf(suffix), GetParam().codePage); }
};

std::string EditionName(const ::testing::TestParamInfo<Edition>& info) { return info.param.code; }

using MessageFileTest = EditionTest;
using MenuFileTest = EditionTest;

TEST_P(MessageFileTest, IsCrLfTextInItsCodePageWithAllLines) {
  const LangFile file = Load("msg.qul");
  ASSERT_TRUE(file.found) << PathOf("msg.qul");
  for (const std::string& p : file.problems) ADD_FAILURE() << p;
  EXPECT_EQ(file.lines.size(), static_cast<std::size_t>(kFileLines));
}

TEST_P(MessageFileTest, PartsEndAtTheirAtSignLinesAndEverySlotIsFilled) {
  const LangFile file = Load("msg.qul");
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(kFileLines)) << PathOf("msg.qul");
  // An at sign at the start of any other line would end a part early and shift every later slot.
  for (int n = 1; n <= kListsAtLine; ++n) {
    const bool isPartEnd = n == kFontsAtLine || n == kListsAtLine;
    EXPECT_EQ(StartsWith(file.Line(n), "@"), isPartEnd) << "line " << n << ": " << file.Line(n);
  }
  for (int slot = 0; slot < kTextCount; ++slot)
    EXPECT_FALSE(file.Line(1 + slot).empty()) << "MessageTexts[" << slot << "]";
  for (int l = 1; l <= 120; ++l) EXPECT_FALSE(file.Line(ListLine(l)).empty()) << "list line L" << l;
}

TEST_P(MessageFileTest, SeparatorsStandWhereTheLoaderSkipsLines) {
  const LangFile file = Load("msg.qul");
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(kFileLines)) << PathOf("msg.qul");
  std::set<int> skipped;
  for (int l = 121; l <= 132; ++l) skipped.insert(ListLine(l));
  for (int c : kSeparatorCaptions) skipped.insert(CaptionLine(c));
  for (int n = ListLine(1); n <= kFileLines; ++n) {
    const bool separator = StartsWith(file.Line(n), "----------");
    EXPECT_EQ(separator, skipped.count(n) == 1) << "line " << n << ": " << file.Line(n);
    // a caption still carrying the design-time placeholder mark was not translated
    if (!skipped.count(n) && n > ListLine(132)) {
      EXPECT_FALSE(file.Line(n).empty()) << "caption C" << n - CaptionLine(0);
      EXPECT_FALSE(StartsWith(file.Line(n), "-")) << "caption C" << n - CaptionLine(0) << ": " << file.Line(n);
    }
  }
}

// The program's own messages are composed with what they name put in for %1 and %2: a
// translation that lost or added one would drop a file's name or show the mark itself.
TEST_P(MessageFileTest, ProgramMessagesKeepTheirPlaceholders) {
  const LangFile file = Load("msg.qul");
  const LangFile english = LoadLangFile(AppDir() + "EN/EN-msg.qul", "CP1252");
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(kFileLines)) << PathOf("msg.qul");
  ASSERT_EQ(english.lines.size(), static_cast<std::size_t>(kFileLines));
  const auto count = [](const std::string& t, const char* mark) {
    std::size_t n = 0;
    for (std::size_t at = t.find(mark); at != std::string::npos; at = t.find(mark, at + 1)) ++n;
    return n;
  };
  for (int slot = 73; slot < kTextCount; ++slot)
    for (const char* mark : {"%1", "%2"})
      EXPECT_EQ(count(file.Line(1 + slot), mark), count(english.Line(1 + slot), mark))
          << "MessageTexts[" << slot << "] " << mark << ": " << file.Line(1 + slot);
}

TEST_P(MessageFileTest, FixedWidthListEntriesAreNotCut) {
  const LangFile file = Load("msg.qul");
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(kFileLines)) << PathOf("msg.qul");
  struct Range {
    int first, last;
    std::size_t width;
    const char* what;
  };
  const Range ranges[] = {{11, 13, 20, "unit-system name"}, {14, 25, 30, "quantity name"},
                          {26, 29, 20, "pipe type or method"}, {30, 36, 30, "surface shape"},
                          {37, 43, 20, "emittance or energy source"}, {85, 120, 20, "unit label"}};
  for (const Range& r : ranges)
    for (int l = r.first; l <= r.last; ++l)
      EXPECT_LE(CountCharacters(file.Line(ListLine(l))), r.width) << r.what << " L" << l << ": " << file.Line(ListLine(l));
}

TEST_P(MessageFileTest, PrefixTextsEndWithTheBlankThatSeparatesTheValue) {
  // These slots are joined to a typed value or a unit with nothing in between.
  const LangFile file = Load("msg.qul");
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(kFileLines)) << PathOf("msg.qul");
  for (int slot : {2, 3, 4, 6, 12, 14, 15, 18, 27, 33}) {
    const std::string& text = file.Line(1 + slot);
    EXPECT_TRUE(!text.empty() && text.back() == ' ') << "MessageTexts[" << slot << "]: \"" << text << "\"";
  }
}

TEST_P(MessageFileTest, FontsAreMappedFacesAndTableFontsAreMonospaced) {
  const LangFile file = Load("msg.qul");
  ASSERT_EQ(file.lines.size(), static_cast<std::size_t>(kFileLines)) << PathOf("msg.qul");
  const std::set<std::string> mapped = {"Arial",     "MS Sans Serif", "Tahoma",   "Times New Roman", "Courier New",
                                        "SimSun",    "MS Gothic",     "MS UI Gothic", "MS Mincho", "AngsanaUPC"};
  for (int slot = 0; slot < kFontCount; ++slot) {
    const std::string& face = file.Line(kFontsAtLine + 1 + slot);
    EXPECT_TRUE(mapped.count(face)) << "FontNames[" << slot << "] = \"" << face << "\"";
  }
  // the product pages align their packing tables in columns of characters
  for (int slot : {11, 14}) EXPECT_EQ(file.Line(kFontsAtLine + 1 + slot), "Courier New") << "FontNames[" << slot << "]";
}

TEST_P(MessageFileTest, NamesOnlyItsOwnBrand) {
  const LangFile file = Load("msg.qul");
  ASSERT_TRUE(file.found) << PathOf("msg.qul");
  const bool secondBrand = std::string(GetParam().code) == "SIMBREX";
  const std::string foreign = secondBrand ? "TEVRALON" : "SIMBREX";
  const std::string own = secondBrand ? "SIMBREX" : "TEVRALON";
  bool ownFound = false;
  for (std::size_t i = 0; i < file.lines.size(); ++i) {
    EXPECT_EQ(file.lines[i].find(foreign), std::string::npos) << "line " << i + 1 << ": " << file.lines[i];
    ownFound = ownFound || file.lines[i].find(own) != std::string::npos;
  }
  EXPECT_TRUE(ownFound) << own;
}

// Menu page texts: every section the menu asks for, each fitting the description
// area of a 1024 x 768 screen (717 x 538 pixels, s = 10) at its own line step.
TEST_P(MenuFileTest, HasEverySectionAndEachFitsTheDescriptionArea) {
  const LangFile file = Load("mnu.qul");
  ASSERT_TRUE(file.found) << PathOf("mnu.qul");
  for (const std::string& p : file.problems) ADD_FAILURE() << p;

  struct Section {
    const char* key;
    int firstY, step, bottom;  // bottom: lowest y a line may end at
  };
  constexpr int s = 10, height = 538, logoHeight = 59;
  const Section sections[] = {
      {"@IMPORTANT", 20, 2 * s, height}, {"@PROD", 20, 3 * s, height},      {"@CHILLED", 20, 3 * s, height},
      {"@HOT", 20, s + 8, height},       {"@DUCT", 20, 2 * s, height},      {"@STORAGE", 20, 3 * s, height},
      {"@OPERATING", 20, 2 * s, height}, {"@RVALUE", 20, 3 * s, height},    {"@APPENDIX", 20, 2 * s, height},
      {"@CONVERSION", 20, 2 * s, height}, {"@QUIT", 10, 2 * s, height - logoHeight},
  };
  for (const Section& sec : sections) {
    std::size_t at = 0;
    while (at < file.lines.size() && file.lines[at] != sec.key) ++at;
    ASSERT_LT(at, file.lines.size()) << "no key line " << sec.key;
    int count = 0, filled = 0;
    for (std::size_t i = at + 1; i < file.lines.size() && !StartsWith(file.lines[i], "@"); ++i, ++count)
      if (!file.lines[i].empty()) ++filled;
    EXPECT_GE(filled, 2) << sec.key;
    EXPECT_LE(sec.firstY + (count - 1) * sec.step, sec.bottom) << sec.key << " has " << count << " lines";
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, MessageFileTest, ::testing::ValuesIn(kEditions), EditionName);
INSTANTIATE_TEST_SUITE_P(Editions, MenuFileTest, ::testing::ValuesIn(kEditions), EditionName);

}  // namespace
