// Number text as the edits and data files give it, and back to text.
#include <cmath>
#include <string_view>

#include "foundation/engine/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const long double a = StrToNum(text), b = ReadNumText(text);
  for (long double v : {a, b})
    if (std::isfinite(v)) FmtNum(10, 2, v);
  return 0;
}
