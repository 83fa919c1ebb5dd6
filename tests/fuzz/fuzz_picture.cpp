// A picture file of the kind VORN_FUZZ_PICTURE_EXT names: loaded, its corner colour taken
// and drawn stretched, as an image control shows it. An input that takes longer than a
// moment is a finding as a crash is: the program would freeze on it.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/picture.h"
#include "platform/types.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureApplication();
  static ui::Form* form = new ui::Form("FuzzForm");
  static ui::Image* image = [] {
    auto* i = new ui::Image(form, "FuzzImage");
    i->SetBounds(0, 0, 64, 64);
    return i;
  }();
  const std::string path = fuzz::WriteInput(std::string("fuzz.") + VORN_FUZZ_PICTURE_EXT, data, size);
  const auto start = std::chrono::steady_clock::now();
  ui::Picture p;
  try {
    p.LoadFromFile(path);
    p.BottomLeftColor();
    image->Canvas().StretchDraw(0, 0, 64, 64, p);
  } catch (const ui::EPictureError&) {
  }
  // Far above what the largest picture allowed takes, even on a busy machine.
  constexpr auto kSlowInput = std::chrono::seconds(3);
  const auto took = std::chrono::steady_clock::now() - start;
  if (took > kSlowInput) {
    std::fprintf(stderr, "slow input: %lld ms for %zu bytes\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()), size);
    std::abort();
  }
  return 0;
}
