#pragma once
// What the fuzz targets share: the application object (offscreen), a private scratch folder
// and writing an input there as a file, since every reader takes a path.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

void EnsureApplication();
// A folder of this process, created once, ending in '/'; removed when the process ends.
const std::string& ScratchDir();
// Writes the input as ScratchDir() + name and returns the path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
