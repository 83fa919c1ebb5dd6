// Bytes of every code page to UTF-8 and back, and as a text file split into lines both ways.
#include "platform/textfile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (ui::CodePage cp : {ui::CodePage::CP1252, ui::CodePage::CP936, ui::CodePage::CP932, ui::CodePage::CP874,
                          ui::CodePage::CP437}) {
    bool lossless = false;
    ui::EncodeText(ui::DecodeText(bytes, cp), cp, &lossless);
    ui::EncodeText(bytes, cp, &lossless);  // the bytes taken as UTF-8, valid or not
  }
  const std::string path = fuzz::WriteInput("fuzz.txt", data, size);
  ui::ReadTextLines(path, ui::CodePage::CP936);
  ui::ReadTextLines(path, ui::CodePage::CP932, ui::TLineEnds::CarriageReturn);
  return 0;
}
