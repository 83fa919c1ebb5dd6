#include "tests/fuzz/fuzz_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string_view>

#include "platform/application.h"
#include "platform/test_hooks.h"
#include "platform/textfile.h"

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
  // The converters of every code page, opened once here rather than by the first input that
  // needs one (which libFuzzer would run again and look for a leak in).
  for (ui::CodePage cp : {ui::CodePage::CP1252, ui::CodePage::CP936, ui::CodePage::CP932, ui::CodePage::CP874,
                          ui::CodePage::CP437})
    ui::EncodeText(ui::DecodeText("\xA4", cp), cp);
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
    RemoveThoseOfEndedProcesses();
    std::filesystem::create_directories(Path);
    Text = Path.string() + "/";
    // Nothing written there needs to outlive the process.
    ui::test::SetWritesSynced(false);
  }
  ~TScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  // A run that ended on a finding (an abort) leaves its folder: the next run removes it.
  void RemoveThoseOfEndedProcesses() const {
    const std::string prefix = "vorn-fuzz-";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Path.parent_path(), ec)) {
      const std::string name = entry.path().filename().string();
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string number = name.substr(prefix.size());
      if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 9) continue;
      if (::kill(pid_t(std::stol(number)), 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ec);
    }
  }
};

}  // namespace

const std::string& ScratchDir() {
  static const TScratchDir dir;
  return dir.Text;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = ScratchDir() + name;
  const std::size_t slash = path.rfind('/');
  if (slash >= ScratchDir().size()) {
    std::error_code ec;
    std::filesystem::create_directories(path.substr(0, slash), ec);
  }
  // A new file each time: a reader that keeps a file while its stamp stays (the page texts)
  // would take an input of the same size written within the same tick of the file system's
  // clock for the one before.
  ::unlink(path.c_str());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot write " + path);
  for (std::size_t done = 0; done < size;) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) Fail("cannot write " + path);
    done += std::size_t(n);
  }
  ::close(fd);
  return path;
}

std::string ReadFile(const std::string& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat st;
  if (::fstat(fd, &st) == 0) bytes.reserve(std::size_t(st.st_size));
  char buffer[16384];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, std::size_t(n));
  ::close(fd);
  return bytes;
}

std::vector<std::string_view> SplitLines(std::string_view Bytes, bool DosEnd) {
  std::size_t feeds = 0;
  for (const char *at = Bytes.data(), *end = at + Bytes.size();
       at < end && (at = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)))); ++at)
    ++feeds;
  std::vector<std::string_view> lines;
  lines.reserve(feeds + 1);
  TLineCursor cursor(Bytes, DosEnd);
  for (std::string_view line; cursor.Next(line);) lines.push_back(line);
  return lines;
}

std::optional<std::size_t> ChangedLine(std::string_view Given, std::string_view Saved, std::size_t Lines,
                                       const std::vector<std::size_t>& Headers) {
  // Plain pointers: this runs over every line of every input, and at the fuzz build's -O1 each
  // call of a view's or vector's member would stay a call.
  TLineCursor given(Given);
  std::string_view givenLine;
  const std::size_t* header = Headers.data();
  const std::size_t* const lastHeader = header + Headers.size();
  const char* at = Saved.data();
  const char* const end = at + Saved.size();
  for (std::size_t i = 0; i < Lines; ++i) {
    const bool isHeader = header != lastHeader && *header == i;
    header += isHeader;
    const char* lineEnd;
    if (given.Next(givenLine) && !isHeader) {
      if (std::size_t(end - at) < givenLine.size() || std::memcmp(at, givenLine.data(), givenLine.size()) != 0) return i;
      lineEnd = at + givenLine.size();
    } else {
      // The line's CR LF, and no line break before it.
      const void* feed = std::memchr(at, '\n', std::size_t(end - at));
      if (!feed || feed == at) return i;
      lineEnd = static_cast<const char*>(feed) - 1;
      if (std::memchr(at, '\r', std::size_t(lineEnd - at))) return i;
    }
    if (end - lineEnd < 2 || lineEnd[0] != '\r' || lineEnd[1] != '\n') return i;
    at = lineEnd + 2;
  }
  if (at != end) return Lines;
  return std::nullopt;
}

std::vector<int> EditionsFor(const std::uint8_t* data, std::size_t size) {
#ifdef VORN_FUZZ_LIBFUZZER
  const std::size_t hash = std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size));
  return {kCodePageEditions[hash % std::size(kCodePageEditions)]};
#else
  (void)data, (void)size;
  return {std::begin(kCodePageEditions), std::end(kCodePageEditions)};
#endif
}

bool ChosenFor(const std::uint8_t* data, std::size_t size, unsigned Every) {
#ifdef VORN_FUZZ_LIBFUZZER
  // Bits of the hash other than those EditionsFor takes its edition from.
  const std::size_t hash = std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size));
  return (hash >> 8) % Every == 0;
#else
  (void)data, (void)size, (void)Every;
  return true;
#endif
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
