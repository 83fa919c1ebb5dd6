#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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

// The scratch folder of this process, removed with what it holds when the process ends.
struct TScratchDir {
  std::filesystem::path Path =
      std::filesystem::temp_directory_path() / ("vorn-fuzz-" + std::to_string(getpid()));
  std::string Text;
  TScratchDir() {
    std::filesystem::create_directories(Path);
    Text = Path.string() + "/";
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
  std::filesystem::create_directories(parent);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace fuzz
