#pragma once
// Helpers of the graphics tests: scratch folders, images to draw on, running tools.
#include <QImage>
#include <string>

#include "platform/types.h"

namespace gfxtest {

// A fresh, empty folder under the test's output folder.
std::string ScratchDir(const std::string& name);
// A white image at 96 dpi.
QImage WhiteImage(int w, int h);
ui::TColor Pixel(const QImage& img, int x, int y);
std::string ReadAll(const std::string& path);
void WriteAll(const std::string& path, const std::string& bytes);

}  // namespace gfxtest
