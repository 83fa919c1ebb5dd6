#pragma once
// Where a test finds the program folder the build filled and puts what it writes, and the
// file reading every test needs. The folders come from the environment the test runner sets.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

fs::path BuiltProgramDir();  // VORN_APP_DIR ("app" when unset)
fs::path OutputDir();        // VORN_TEST_OUTPUT (the temporary folder when unset), created
fs::path SourceDir();        // VORN_SOURCE_DIR ("." when unset)

std::string ReadBytes(const fs::path& p);  // empty when the file cannot be read
void WriteBytes(const fs::path& p, const std::string& bytes);
// The lines of a file split at CR LF; a last line without one reads "<no CR LF after the last line>".
std::vector<std::string> ReadLinesCrLf(const fs::path& p);

// A new empty folder of its own under the temporary folder, named after tag.
fs::path MakeTempDir(const std::string& tag);

}  // namespace testsupport
