/*
 * Finds the program, source and output folders from environment variables, reads and writes files
 * as raw bytes, and makes spoiled forms of a text. The output folder depends on the test running
 * at the moment of the call, so a path got in one test must not be kept for the next. The listener
 * that clears these folders follows the same rule and, for print jobs, rewrites an environment
 * variable at a test's start and restores it at its end.
 */
#include "tests/support/env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace testsupport {

namespace {

fs::path FromEnv(const char* name, const fs::path& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? fs::path(v) : fallback;
}

}  // namespace

fs::path BuiltProgramDir() { return FromEnv("VORN_APP_DIR", "app"); }

namespace {

fs::path OutputBase() { return FromEnv("VORN_TEST_OUTPUT", fs::temp_directory_path()); }

// The running test's folder: its suite and name, a parameter's "/" made "_"; empty outside a test.
fs::path TestFolder() {
  const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!t) return {};
  std::string name = std::string(t->test_suite_name()) + "." + t->name();
  // A slash would make nested folders: suite "All/Box" and test "Opens/3" give the one folder
  // "All_Box.Opens_3".
  for (char& c : name)
    if (c == '/') c = '_';
  return OutputBase() / name;
}

bool KeepEveryTestsOutput() {
  const char* v = std::getenv("VORN_KEEP_TEST_OUTPUT");
  return v && *v && std::string(v) != "0";
}

class TOutputKeeper : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    std::error_code ec;
    fs::remove_all(TestFolder(), ec);  // what an earlier run of the test left
    // The print jobs with the rest, when the environment sends them to a folder.
    const char* print = std::getenv("VORN_PRINT_TO_PDF");
    printFolder_ = print ? print : "";
    // The old value is saved before this overwrites it. OutputDir() creates the test's folder, but
    // not "print" inside it.
    if (!printFolder_.empty()) setenv("VORN_PRINT_TO_PDF", (OutputDir() / "print").c_str(), 1);
  }
  void OnTestEnd(const ::testing::TestInfo& Test) override {
    // Comes before the returns below: otherwise the next test would save this test's folder as the
    // original value.
    if (!printFolder_.empty()) setenv("VORN_PRINT_TO_PDF", printFolder_.c_str(), 1);
    if (KeepEveryTestsOutput()) return;
    const fs::path folder = TestFolder();
    std::error_code ec;
    // is_empty answers false for a missing folder, so a failed test without one returns here too;
    // an empty folder goes even after a failure.
    if (Test.result()->Failed() && !fs::is_empty(folder, ec)) return;
    fs::remove_all(folder, ec);
  }
  std::string printFolder_;
};

}  // namespace

fs::path OutputDir() {
  const fs::path test = TestFolder();
  const fs::path p = test.empty() ? OutputBase() : test;
  fs::create_directories(p);
  return p;
}

void KeepOutputOfFailedTestsOnly() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TOutputKeeper);
}

fs::path SourceDir() { return FromEnv("VORN_SOURCE_DIR", "."); }

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

namespace {

// Each byte as a character of Width bytes, its number in the first (little-endian) or last.
std::string Widened(const std::string& Bytes, std::size_t Width, bool BigEndian) {
  std::string out;
  for (const char b : Bytes) {
    std::string c(Width, '\0');
    // 'A' (0x41) at Width 2 becomes 41 00, or 00 41 when big-endian.
    c[BigEndian ? Width - 1 : 0] = b;
    out += c;
  }
  return out;
}

std::string Utf16WithMark(const std::string& Bytes) { return "\xFF\xFE" + Widened(Bytes, 2, false); }

}  // namespace

const std::vector<TNoTextForm>& NoTextForms() {
  // The cut form gets its odd length from "| 1": 11 bytes widen to 24 with the mark, a third of
  // that is 8, and 9 are kept.
  static const std::vector<TNoTextForm> forms = {
      {"Utf16WithMark", Utf16WithMark},
      {"Utf16BigEndianWithMark", [](const std::string& b) { return "\xFE\xFF" + Widened(b, 2, true); }},
      {"Utf16WithoutMark", [](const std::string& b) { return Widened(b, 2, false); }},
      // Cut inside a character: an odd number of bytes.
      {"Utf16CutToAThird", [](const std::string& b) { return Utf16WithMark(b).substr(0, (2 * b.size() + 2) / 3 | 1); }},
      {"Utf32WithMark", [](const std::string& b) { return std::string("\xFF\xFE\0\0", 4) + Widened(b, 4, false); }},
      // A block of the disc lost in a crash: the middle of the file zeros.
      {"NulBytes",
       [](const std::string& b) {
         std::string z = b.empty() ? std::string(1, '\0') : b;
         // Of 200 bytes, those from 68 to 131 become zeros; a file of 64 bytes or fewer turns
         // wholly to zeros.
         const std::size_t n = std::min<std::size_t>(64, z.size()), at = (z.size() - n) / 2;
         std::fill_n(z.begin() + std::ptrdiff_t(at), n, '\0');
         return z;
       }},
      {"RandomBytes",
       [](const std::string&) {
         std::mt19937 random(2001);
         std::string r(4096, '\0');
         for (char& c : r) c = char(random() & 0xFF);
         return r;
       }},
  };
  return forms;
}

// The target is the bare file name, which the system looks up in the link's own folder, so the
// loop closes for a relative p too.
void MakeLinkLoop(const fs::path& p) { fs::create_symlink(p.filename(), p); }

std::vector<std::string> ReadLinesCrLf(const fs::path& p) {
  const std::string bytes = ReadBytes(p);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  // A file of "a", CR LF, "b" gives "a" and this marker, without the "b"; an empty file gives no
  // lines.
  if (start != bytes.size()) lines.push_back("<no CR LF after the last line>");
  return lines;
}

fs::path MakeTempDir(const std::string& tag) {
  // mkdtemp writes the unique ending over the six X in place, so pattern then holds the real name.
  std::string pattern = (fs::temp_directory_path() / ("vorn-" + tag + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  return pattern;
}

}  // namespace testsupport
