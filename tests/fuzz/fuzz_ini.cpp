// Profile files in a single-byte and a double-byte code page: reads, then a write that finds
// its section and key in whatever the file holds.
#include "platform/inifile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (ui::CodePage cp : {ui::CodePage::CP1252, ui::CodePage::CP936, ui::CodePage::CP932}) {
    const std::string path = fuzz::WriteInput("fuzz.ini", data, size);
    ui::IniFile ini(path, cp);
    ini.ReadString("VORN2000", "Units", "");
    ini.ReadInteger("PARAMETERS", "Emission", 2);
    ini.ReadBool("VORN2000", "Language", false);
    ini.WriteString("保温", "Key", "值");
    ini.ReadString("保温", "Key", "");
  }
  return 0;
}
