#pragma once
// What the fuzz targets share: the application object (offscreen), a private scratch folder
// in memory where there is one, writing an input there as a file (every reader takes a path),
// and the checks of what a save writes back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

void EnsureApplication();
// A folder of this process, created once, ending in '/', on a file system in memory (/dev/shm)
// where the machine has one; removed when the process ends. Files written there are not
// waited for on the disc.
const std::string& ScratchDir();
// Writes the input as ScratchDir() + name, a new file in place of any of that name, and
// returns the path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);
std::string ReadFile(const std::string& path);

// The lines of a file's bytes as the program's readers split them: at CR LF, CR or LF; the
// text and data files' reader leaves out a DOS end-of-file mark after the last line (DosEnd),
// the profile files' does not.
// The lines are views into Bytes, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view Bytes, bool DosEnd = true);
// The same lines one by one, as Line(std::string_view); with the DOS end-of-file mark left out.
template <class F>
void ForEachLine(std::string_view Bytes, F&& Line);
// A finding: says what differs and ends the run, as a crash would.
[[noreturn]] void Fail(const std::string& what);

// The language numbers of the editions with a code page of their own: English (CP1252),
// Chinese (CP936), Japanese (CP932), Thai (CP874).
inline constexpr int kCodePageEditions[] = {1, 3, 4, 5};

// The editions of kCodePageEditions an input is read and saved in. Where the suite runs the
// seeds, every one for each seed. In a libFuzzer run one, which the input's bytes choose: the
// fuzzer then tries four times the inputs in the same time, each edition on about a quarter
// of them, and an input it reports fails again when it is run again.
std::vector<int> EditionsFor(const std::uint8_t* data, std::size_t size);

// Whether an input is one of the 1 in Every that its bytes choose for a costlier part of a
// target's work (in a libFuzzer run; where the suite runs the seeds, every one is).
bool ChosenFor(const std::uint8_t* data, std::size_t size, unsigned Every);

template <class F>
void ForEachLine(std::string_view Bytes, F&& Line) {
  if (!Bytes.empty() && Bytes.back() == '\x1A') Bytes.remove_suffix(1);
  const char* const end = Bytes.data() + Bytes.size();
  const auto next = [end](const char* from, char c) {
    const void* at = from < end ? std::memchr(from, c, std::size_t(end - from)) : nullptr;
    return at ? static_cast<const char*>(at) : end;
  };
  const char* cr = next(Bytes.data(), '\r');
  const char* lf = next(Bytes.data(), '\n');
  for (const char* start = Bytes.data(); start < end;) {
    if (cr < start) cr = next(start, '\r');
    if (lf < start) lf = next(start, '\n');
    const char* at = cr < lf ? cr : lf;
    Line(std::string_view(start, std::size_t(at - start)));
    if (at == end) break;
    start = at + (at == cr && at + 1 == lf ? 2 : 1);
  }
}

}  // namespace fuzz
