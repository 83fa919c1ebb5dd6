#include "foundation/engine/shared_text.h"

#include <algorithm>
#include <cstring>

std::string ExtractDir(std::string_view Path) {
  const std::size_t Last = Path.find_last_of("\\/");
  if (Last == std::string_view::npos) return std::string();
  return std::string(Path.substr(0, Last + 1));
}

void StrToCharBuf(std::string_view Text, char (&Buffer)[128]) {
  std::size_t Len = std::min<std::size_t>(Text.size(), 127);
  // Back off to the start of a character rather than split one.
  if (Len < Text.size())
    while (Len > 0 && (static_cast<unsigned char>(Text[Len]) & 0xC0) == 0x80) --Len;
  std::memcpy(Buffer, Text.data(), Len);
  Buffer[Len] = '\0';
}
