// The message file of an edition chosen by the first byte (each edition its own code page).
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureApplication();
  if (size == 0) return 0;
  ResetBuiltinTexts();
  AppDir = fuzz::ScratchDir();
  LanguageNo = std::uint16_t(1 + data[0] % 6);
  const std::string& code = LanguageCodes[LanguageNo];
  fuzz::WriteInput(code + "/" + code + "-msg.qul", data + 1, size - 1);
  LoadMessageFile();
  return 0;
}
