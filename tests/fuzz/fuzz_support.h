#pragma once
// What the fuzz targets share: the application object (offscreen), a private scratch folder
// in memory where there is one, writing an input there as a file (every reader takes a path),
// and the checks of what a save writes back.
#include <cstddef>
#include <cstdint>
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

}  // namespace fuzz
