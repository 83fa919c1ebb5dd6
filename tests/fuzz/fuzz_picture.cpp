// A picture of the kind VORN_FUZZ_PICTURE_EXT names, decoded from the input's bytes as a file of
// that kind loads (no file in between: the file reading is the same for every picture and is
// tested on its own), its corner colour taken, and drawn stretched into a tile of a screen page,
// as the page background draws it. The work is bounded, not timed: a picture taken beyond the
// sizes the program promises to refuse is a finding. So is one whose tile would keep a page
// longer than the slow-input time: the page plays its tile up to 35 times, so one play may take
// a 35th of that. (A libFuzzer run also takes a slow decode as a finding: fuzz_time_limit.cpp.)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/picture.h"
#include "platform/qt/gfx_picture.h"
#include "platform/types.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The largest picture the program takes: 4096 pixels a side and 8 M pixels.
constexpr long long kMaxSide = 4096, kMaxPixels = 8LL * 1024 * 1024;
// The largest tile a screen page draws (a fifth of the graph's width, on a 1920 x 1080 screen),
// and the plays of it a page makes at most.
constexpr int kTileWidth = 307, kTileHeight = 61;
#ifdef VORN_FUZZ_SLOW_SECONDS
constexpr double kTilePlaysPerPage = 35;
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureApplication();
  static ui::Form* form = new ui::Form("FuzzForm");
  static ui::Image* image = [] {
    auto* i = new ui::Image(form, "FuzzImage");
    i->SetBounds(0, 0, kTileWidth, kTileHeight);
    return i;
  }();
  ui::Picture p;
  try {
    p = ui::Picture(ui::DecodePicture(VORN_FUZZ_PICTURE_EXT, std::string(reinterpret_cast<const char*>(data), size),
                                      std::string("fuzz.") + VORN_FUZZ_PICTURE_EXT));
  } catch (const ui::EPictureError&) {
    return 0;
  }
  const long long w = p.Width(), h = p.Height();
  if (!p.Empty() && (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)) {
    std::fprintf(stderr, "a picture of %lld x %lld pixels was taken\n", w, h);
    std::abort();
  }
  p.BottomLeftColor();
  const auto start = std::chrono::steady_clock::now();
  image->Canvas().StretchDraw(0, 0, kTileWidth, kTileHeight, p);
  const std::chrono::duration<double> play = std::chrono::steady_clock::now() - start;
#ifdef VORN_FUZZ_SLOW_SECONDS
  if (play.count() * kTilePlaysPerPage > VORN_FUZZ_SLOW_SECONDS) {
    std::fprintf(stderr, "one play took %.3f s: a page of %g tiles would take %.1f s\n", play.count(),
                 kTilePlaysPerPage, play.count() * kTilePlaysPerPage);
    std::abort();
  }
#else
  (void)play;
#endif
  return 0;
}
