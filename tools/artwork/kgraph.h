#pragma once
// The k-value graph picture kGrh.bmp: grid and k line of the k-value calculator.
#include <string>

// Writes kGrh.bmp into the picture folder; false when it cannot be written.
bool WriteKGraphPicture(const std::string& pictureFolder);
