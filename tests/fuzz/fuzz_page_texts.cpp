// The menu page texts: a section found by its key, then drawn as the menu draws it.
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
  for (const char* key : {"@IMPORTANT", "@CHILLED"}) {
    ReadPageSection("mnu.qul", key);
    DrawMnuSection(key, *image, 10, 10, 20);
  }
  // What the input left is given back before the next (see fuzz_data_files.cpp): the file as
  // kept by the reader, by an empty one read in its place; the painter, closed as a paint of
  // the image closes it.
  fuzz::WriteInput("EN/EN-mnu.qul", data, 0);
  ReadPageSection("mnu.qul", "@IMPORTANT");
  ui::EndCanvasPainting(image->Canvas());
  return 0;
}
