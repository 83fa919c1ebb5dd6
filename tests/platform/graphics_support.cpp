/*
 * Gives the print tests emptied folders and whole-file byte access, and drawing tests a white
 * image with pixel lookup.
 */
#include "tests/platform/graphics_support.h"

#include <QDir>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/qt/gfx_canvas.h"
#include "tests/support/env.h"

namespace gfxtest {

std::string ScratchDir(const std::string& name) {
  QDir dir(QString::fromStdString((testsupport::OutputDir() / name).string()));
  // A second call with the same name deletes what the first caller wrote there.
  dir.removeRecursively();
  QDir().mkpath(dir.path());
  return dir.path().toStdString();
}

QImage WhiteImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  // 96 dots per inch / 0.0254 m = 3779.5, rounded up.
  img.setDotsPerMeterX(3780);
  img.setDotsPerMeterY(3780);
  img.fill(Qt::white);
  return img;
}

ui::TColor Pixel(const QImage& img, int x, int y) { return ui::FromQColor(img.pixelColor(x, y)); }

std::string ReadAll(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace gfxtest
