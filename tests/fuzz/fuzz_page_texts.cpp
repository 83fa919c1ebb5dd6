// The menu page texts: each section found by its key, and drawn as the menu draws it. The
// drawing (Qt's text drawing through the sanitizers' allocator) takes twice as long as the
// reading: every input is read, one in four, which its bytes choose, is also drawn (every seed
// where the suite runs the seeds); the drawing reads the sections again, from the file kept.
#include "foundation/page_texts.h"
#include "foundation/vorn_var.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/qt/canvas_qt.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureApplication();
  static ui::Form* form = new ui::Form("FuzzForm");
  static ui::Image* image = [] {
    auto* i = new ui::Image(form, "DescImage");
    i->SetBounds(0, 0, 300, 200);
    return i;
  }();
  AppDir = fuzz::ScratchDir();
  LanguageNo = 1;
  fuzz::WriteInput("EN/EN-mnu.qul", data, size);
  const char* const keys[] = {"@IMPORTANT", "@CHILLED"};
  for (const char* key : keys) ReadPageSection("mnu.qul", key);
  if (fuzz::ChosenFor(data, size, 4)) {
    for (const char* key : keys) DrawMnuSection(key, *image, 10, 10, 20);
    // Closed as a paint of the image closes it.
    ui::EndCanvasPainting(image->Canvas());
  }
  // What the input left is given back before the next (see fuzz_data_files.cpp): the file kept
  // by the reader, by an empty one read in its place.
  fuzz::WriteInput("EN/EN-mnu.qul", data, 0);
  ReadPageSection("mnu.qul", keys[0]);
  return 0;
}
