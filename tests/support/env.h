#pragma once
// Where a test finds the program folder the build filled and puts what it writes, and the
// file reading every test needs. The folders come from the environment the test runner sets.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

fs::path BuiltProgramDir();  // VORN_APP_DIR ("app" when unset)
fs::path SourceDir();        // VORN_SOURCE_DIR ("." when unset)

// Where a test puts what it writes for a look (pictures, printed pages), created: a folder of
// the running test's own under VORN_TEST_OUTPUT (the temporary folder when unset), or that
// folder itself outside a test.
fs::path OutputDir();
// With it, a test's folder and the print jobs of the test (which go there) are removed when
// the test passes, unless VORN_KEEP_TEST_OUTPUT is set (and not "0"): what stays is the output
// of the tests that failed, or of every test on request.
void KeepOutputOfFailedTestsOnly();

std::string ReadBytes(const fs::path& p);  // empty when the file cannot be read
void WriteBytes(const fs::path& p, const std::string& bytes);
// The lines of a file split at CR LF; a last line without one reads "<no CR LF after the last line>".
std::vector<std::string> ReadLinesCrLf(const fs::path& p);

// What an editor's "Unicode" save, or something that is no text at all, makes of a text file:
// each form named, for tables of cases. Of gives it from the file's bytes (each byte taken as
// the character of its number).
struct TNoTextForm {
  const char* Name;
  std::string (*Of)(const std::string& Bytes);
};
const std::vector<TNoTextForm>& NoTextForms();
// A symbolic link at p that leads to itself: a name that is there, through which nothing opens.
void MakeLinkLoop(const fs::path& p);

// A new empty folder of its own under the temporary folder, named after tag.
fs::path MakeTempDir(const std::string& tag);

// Such a folder, removed with what it holds when the object goes, however the test ends.
class TempDir {
 public:
  explicit TempDir(const std::string& tag) : path_(MakeTempDir(tag)) {}
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace testsupport
