// The parameter file VORNpara.qul: its 901 lines read into the tables and written back byte
// for byte, short files, cells cut to 10 characters, files that cannot be written.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/vorn_var.h"
#include "mainwin/dialogs/param_file.h"
#include "platform/textfile.h"
#include "tests/mainwin/menuparam_support.h"

namespace fs = std::filesystem;
using namespace menuparam;

namespace {

class ParaFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBuiltinTexts();
    LanguageNo = 1;
    AppDir = folder_.Path();
    shipped_ = ReadBytes(BuiltProgramDir() / "VORNpara.qul");
    ASSERT_FALSE(shipped_.empty());
  }
  static std::size_t LineCount(const std::string& Bytes) {
    std::size_t lines = 0;
    for (std::size_t p = Bytes.find("\r\n"); p != std::string::npos; p = Bytes.find("\r\n", p + 2)) ++lines;
    return lines;
  }
  // The first n lines of the shipped file, each with its CR LF.
  std::string FirstLines(int n) const {
    std::size_t pos = 0;
    for (int i = 0; i < n; ++i) pos = shipped_.find("\r\n", pos) + 2;
    return shipped_.substr(0, pos);
  }
  TestFolder folder_;
  std::string shipped_;
};

TEST_F(ParaFile, ShippedFileRoundTripsByteForByte) {
  EXPECT_EQ(LineCount(shipped_), 901u);
  LoadParaFile();
  fs::remove(folder_.ParaFile());
  ASSERT_TRUE(SaveParaFile());
  EXPECT_EQ(ReadBytes(folder_.ParaFile()), shipped_);
}

// Where each section starts: every table's first and last cells come from the right line.
TEST_F(ParaFile, EverySectionFromItsLines) {
  LoadParaFile();
  auto lines = ui::ReadTextLines(folder_.ParaFile().string(), ui::CodePage::CP1252);
  ASSERT_TRUE(lines);
  auto line = [&](int n) { return MakeValueText((*lines)[std::size_t(n - 1)]); };
  struct Case {
    const char* name;
    const TValueText& cell;
    int line;
  } cases[] = {
      {"IPS Eng row 1 name", PipeSizeTable[1][1][1][1], 3},
      {"IPS Eng row 40 ID", PipeSizeTable[1][1][40][3], 122},
      {"IPS SI row 1 name", PipeSizeTable[1][2][1][1], 124},
      {"copper kCal row 40 ID", PipeSizeTable[2][3][40][3], 728},
      {"k chilled Eng 1", KChillTable[1][1], 730},
      {"k hot kCal 10", KHotTable[3][10], 794},
      {"RH 1", RHTable[1], 796},
      {"RH 10", RHTable[10], 805},
      {"R Eng name 1", RValueTable[1][1][1], 807},
      {"R Eng value 10", RValueTable[1][2][10], 826},
      {"R kCal value 10", RValueTable[3][2][10], 868},
      {"Tsuf Eng 1", TsufTable[1][1], 870},
      {"Tsuf kCal 10", TsufTable[3][10], 901},
  };
  for (const Case& c : cases) EXPECT_EQ(c.cell, line(c.line)) << c.name;
  EXPECT_FALSE(PipeSizeTable[1][1][1][1].empty());
  EXPECT_FALSE(RHTable[1].empty());
  EXPECT_FALSE(TsufTable[3][1].empty());
}

// A file that ends early: every cell past its end is empty, those of the lists included,
// whatever they held before.
TEST_F(ParaFile, ShortFileLeavesTheRestEmpty) {
  struct Case {
    const char* name;
    int lines;
  } cases[] = {{"without the surface temperatures", 868}, {"ending inside the iron pipes", 100}, {"empty", 0}};
  for (const Case& c : cases) {
    RHTable.Fill("77");
    TsufTable.FillAll("55");
    WriteBytes(folder_.ParaFile(), FirstLines(c.lines));
    LoadParaFile();
    for (int u = 1; u <= 3; ++u)
      for (int i = 1; i <= 10; ++i) EXPECT_EQ(TsufTable[u][i], "") << c.name;
    if (c.lines >= 868) {
      EXPECT_FALSE(RValueTable[3][2][10].empty()) << c.name;
      EXPECT_FALSE(RHTable[10].empty()) << c.name;
    } else {
      EXPECT_EQ(RHTable[1], "") << c.name;
      EXPECT_EQ(PipeSizeTable[1][1][40][1], "") << c.name;
      EXPECT_EQ(PipeSizeTable[2][1][1][1], "") << c.name;
    }
  }
}

TEST_F(ParaFile, MissingFileEmptiesPipeSizesAndKValuesOnly) {
  PipeSizeTable[1][1][1][1] = "1/2\"";
  KHotTable[2][3] = "0.04";
  RHTable[1] = "70";
  TsufTable[1][1] = "120";
  fs::remove(folder_.ParaFile());
  LoadParaFile();
  EXPECT_EQ(PipeSizeTable[1][1][1][1], "");
  EXPECT_EQ(KHotTable[2][3], "");
  EXPECT_EQ(RHTable[1], "70");
  EXPECT_EQ(TsufTable[1][1], "120");
  // A save writes the whole layout all the same.
  ASSERT_TRUE(SaveParaFile());
  EXPECT_EQ(LineCount(ReadBytes(folder_.ParaFile())), 901u);
}

// The cut counts characters: a name with a character of two UTF-8 bytes keeps 10 characters.
TEST_F(ParaFile, LongValueLinesKeepTheirFirstTenCharacters) {
  std::string bytes = shipped_;
  const std::string first = FirstLines(2);
  const std::size_t end = bytes.find("\r\n", first.size());
  bytes.replace(first.size(), end - first.size(), "\xD8" "12345678901");  // CP1252 O-slash
  WriteBytes(folder_.ParaFile(), bytes);
  LoadParaFile();
  EXPECT_EQ(PipeSizeTable[1][1][1][1], "\u00D8" "123456789");
  EXPECT_EQ(PipeSizeTable[1][1][1][2], "0.405") << "the next line is read as before";
}

TEST_F(ParaFile, FileThatCannotBeWrittenIsReportedAndKept) {
  LoadParaFile();
  AppDir = "/proc/vorn-no-such-folder/";
  EXPECT_FALSE(SaveParaFile());
  AppDir = folder_.Path();
  EXPECT_EQ(ReadBytes(folder_.ParaFile()), shipped_);
}

}  // namespace
