// A picture file of the kind VORN_FUZZ_PICTURE_EXT names: loaded, its corner colour taken
// and drawn stretched, as an image control shows it.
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
  ui::Picture p;
  try {
    p.LoadFromFile(path);
  } catch (const ui::EPictureError&) {
    return 0;
  }
  p.BottomLeftColor();
  image->Canvas().StretchDraw(0, 0, 64, 64, p);
  return 0;
}
