#include "tests/support/env.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport {

namespace {

fs::path FromEnv(const char* name, const fs::path& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? fs::path(v) : fallback;
}

}  // namespace

fs::path BuiltProgramDir() { return FromEnv("VORN_APP_DIR", "app"); }

fs::path OutputDir() {
  const fs::path p = FromEnv("VORN_TEST_OUTPUT", fs::temp_directory_path());
  fs::create_directories(p);
  return p;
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

std::vector<std::string> ReadLinesCrLf(const fs::path& p) {
  const std::string bytes = ReadBytes(p);
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) lines.push_back("<no CR LF after the last line>");
  return lines;
}

fs::path MakeTempDir(const std::string& tag) {
  std::string pattern = (fs::temp_directory_path() / ("vorn-" + tag + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  return pattern;
}

}  // namespace testsupport
