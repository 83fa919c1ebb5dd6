#pragma once
// Files of the drawn pictures, shared by the artwork programs.
#include <QImage>
#include <string>

// False when the file cannot be written.
bool WriteJpeg(const QImage& image, const std::string& path, int quality);
bool WriteBmp(const QImage& image, const std::string& path);
