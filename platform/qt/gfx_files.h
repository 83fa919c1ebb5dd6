#pragma once
// Inside the layer only: file helpers shared by the text and profile files.
#include <optional>
#include <string>

namespace ui {

// Writes through a temporary file renamed over the old one, so a failed write leaves the old
// file as it was.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
std::optional<std::string> ReadFileBytes(const std::string& path);

}  // namespace ui
