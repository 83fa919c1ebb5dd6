// A picture file of the kind VORN_FUZZ_PICTURE_EXT names: loaded, its corner colour taken
// and drawn stretched, as an image control shows it. The work is bounded, not timed: a
// picture taken beyond the sizes the program promises to refuse is a finding, and the draw
// goes to a small image whatever the picture's size. (A libFuzzer run also takes a slow
// input as a finding: fuzz_time_limit.cpp.)
#include <cstdio>
#include <cstdlib>

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/picture.h"
#include "platform/types.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The largest picture the program takes: 4096 pixels a side and 8 M pixels.
constexpr long long kMaxSide = 4096, kMaxPixels = 8LL * 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureApplication();
  static ui::Form* form = new ui::Form("FuzzForm");
  static ui::Image* image = [] {
    auto* i = new ui::Image(form, "FuzzImage");
    i->SetBounds(0, 0, 64, 64);
    return i;
  }();
  const std::string path = fuzz::WriteInput(std::string("fuzz.") + VORN_FUZZ_PICTURE_EXT, data, size);
  ui::Picture p;
  try {
    p.LoadFromFile(path);
  } catch (const ui::EPictureError&) {
    return 0;
  }
  const long long w = p.Width(), h = p.Height();
  if (!p.Empty() && (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)) {
    std::fprintf(stderr, "a picture of %lld x %lld pixels was taken\n", w, h);
    std::abort();
  }
  p.BottomLeftColor();
  image->Canvas().StretchDraw(0, 0, 64, 64, p);
  return 0;
}
