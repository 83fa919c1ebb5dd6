// The six language editions, by their number in the settings file and their folder's name.
#pragma once

#include <ostream>

namespace testsupport {

struct Edition {
  int languageNo;
  const char* code;
};
inline void PrintTo(const Edition& e, std::ostream* os) { *os << e.code; }

inline constexpr Edition kEditions[] = {{1, "EN"}, {2, "EU"}, {3, "CN"}, {4, "JP"}, {5, "THAI"}, {6, "SIMBREX"}};

}  // namespace testsupport
