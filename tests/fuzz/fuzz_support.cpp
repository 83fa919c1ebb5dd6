#include "tests/fuzz/fuzz_support.h"

#include <sys/vfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/application.h"
#include "platform/test_hooks.h"

namespace fuzz {

void EnsureApplication() {
  if (ui::Application::Initialized()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "vorn_fuzz";
  static char* argv[] = {name, nullptr};
  ui::Application::Initialize(argc, argv);
  // A modal box would wait for ever; what a reader reports is not a finding.
  ui::test::SetErrorSink([](const std::string&) {});
  ui::test::SetMessageSink([](const std::string&) {});
}

namespace {

constexpr long kTmpfsMagic = 0x01021994;

std::filesystem::path ScratchParent() {
  struct statfs fs;
  if (statfs("/dev/shm", &fs) == 0 && fs.f_type == kTmpfsMagic && access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// The scratch folder of this process, removed with what it holds when the process ends.
struct TScratchDir {
  std::filesystem::path Path = ScratchParent() / ("vorn-fuzz-" + std::to_string(getpid()));
  std::string Text;
  TScratchDir() {
    std::filesystem::create_directories(Path);
    Text = Path.string() + "/";
    // Nothing written there needs to outlive the process.
    ui::test::SetWritesSynced(false);
  }
  ~TScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

}  // namespace

const std::string& ScratchDir() {
  static const TScratchDir dir;
  return dir.Text;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = ScratchDir() + name;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::error_code ec;
  if (!std::filesystem::is_directory(parent, ec)) std::filesystem::create_directories(parent);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> SplitLines(std::string bytes, bool DosEnd) {
  if (DosEnd && !bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
