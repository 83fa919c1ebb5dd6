#pragma once
// What the fuzz targets share: the application object (offscreen), a private scratch folder
// in memory where there is one, writing an input there as a file (every reader takes a path),
// and the checks of what a save writes back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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
// The same lines one at a time, without a vector of them.
class TLineCursor {
 public:
  explicit TLineCursor(std::string_view Bytes, bool DosEnd = true);
  // The next line into Line; false after the last one.
  bool Next(std::string_view& Line);

 private:
  const char* Find(const char* From, char C) const;
  const char* start_;
  const char* end_;
  const char* cr_;
  const char* lf_;
};
// Where a save of a data file of Lines lines (Saved) departs from the file it read (Given): the
// first line that Saved does not end in CR LF, or that it does not give back byte for byte where
// Given has it and it is no header (Headers: their lines, in order); Lines when Saved has more
// lines; none when it keeps them all. A header, and a line past Given's end, is only looked past.
std::optional<std::size_t> ChangedLine(std::string_view Given, std::string_view Saved, std::size_t Lines,
                                       const std::vector<std::size_t>& Headers);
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

inline TLineCursor::TLineCursor(std::string_view Bytes, bool DosEnd) {
  if (DosEnd && !Bytes.empty() && Bytes.back() == '\x1A') Bytes.remove_suffix(1);
  start_ = Bytes.data();
  end_ = start_ + Bytes.size();
  cr_ = Find(start_, '\r');
  lf_ = Find(start_, '\n');
}

inline const char* TLineCursor::Find(const char* From, char C) const {
  const void* at = From < end_ ? std::memchr(From, C, std::size_t(end_ - From)) : nullptr;
  return at ? static_cast<const char*>(at) : end_;
}

inline bool TLineCursor::Next(std::string_view& Line) {
  if (start_ >= end_) return false;
  if (cr_ < start_) cr_ = Find(start_, '\r');
  if (lf_ < start_) lf_ = Find(start_, '\n');
  const char* at = cr_ < lf_ ? cr_ : lf_;
  Line = std::string_view(start_, std::size_t(at - start_));
  start_ = at == end_ ? end_ : at + (at == cr_ && at + 1 == lf_ ? 2 : 1);
  return true;
}

}  // namespace fuzz
