// Profile files in a single-byte and a double-byte code page: reads, then a write that finds
// its section and key in whatever the file holds, and buffered writes and a removal written
// out once.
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
    ui::IniFile held = ui::IniFile::Buffered(path, cp);
    const std::string units = held.ReadString("VORN2000", "Units", "");
    held.WriteString("VORN2000", "Units", units);
    held.Holds("PARAMETERS", "currency", "\xC2\xA5");
    held.WriteString("PARAMETERS", "kWTR", "1.5");
    held.DeleteKey("保温", "Key");
    held.UpdateFile();
  }
  return 0;
}
