// The six language editions, by their number in the settings file and their folder's name.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

struct Edition {
  int languageNo;
  const char* code;
};
inline void PrintTo(const Edition& e, std::ostream* os) { *os << e.code; }

inline constexpr Edition kEditions[] = {{1, "EN"}, {2, "EU"}, {3, "CN"}, {4, "JP"}, {5, "THAI"}, {6, "SIMBREX"}};

// An edition's message file as shipped, or cut short after its first caption line, so that the
// texts, font names and lists are the edition's and nearly every caption falls back to the
// built-in English.
enum class TMessageFileCut { None, InCaptions };
struct EditionFile {
  int languageNo;
  const char* code;
  TMessageFileCut cut = TMessageFileCut::None;
};
inline void PrintTo(const EditionFile& e, std::ostream* os) {
  *os << e.code << (e.cut == TMessageFileCut::InCaptions ? " cut in its captions" : "");
}
// Every edition with its message file as given.
inline std::vector<EditionFile> EditionFiles(TMessageFileCut Cut) {
  std::vector<EditionFile> all;
  for (const Edition& e : kEditions) all.push_back({e.languageNo, e.code, Cut});
  return all;
}
// A test name's part: "THAI", "THAI_CutInCaptions".
inline std::string EditionFileName(const EditionFile& e) {
  return std::string(e.code) + (e.cut == TMessageFileCut::InCaptions ? "_CutInCaptions" : "");
}

}  // namespace testsupport
