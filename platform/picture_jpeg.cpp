// JPEG pictures through libjpeg. libjpeg reports fatal errors through error_exit, which must
// not return: it long-jumps back here. No C++ object is created between setjmp and the
// end of decoding, so the jump skips no destructor.
#include <csetjmp>

#include <jpeglib.h>

#include "platform/qt/gfx_picture.h"

namespace ui {
namespace {

// libjpeg's own texts stay inside: the program names the file in its own words.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool tooLarge;
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings (a truncated file, for one) are not printed; the picture decodes as far as it goes.
void JpegSilentMessage(j_common_ptr) {}

// Returns false on a fatal libjpeg error or on a size the program refuses (err.tooLarge).
// `image` exists before the jump point and is only assigned to inside it.
bool DecodeInto(const std::string& bytes, QImage& image, JpegErrorManager& err) {
  jpeg_decompress_struct cinfo;
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = JpegErrorExit;
  err.base.output_message = JpegSilentMessage;
  err.tooLarge = false;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (!PictureSizeAllowed(cinfo.image_width, cinfo.image_height)) {
    jpeg_destroy_decompress(&cinfo);
    err.tooLarge = true;
    return false;
  }
  // Blue, green, red, pad: the byte order of QImage::Format_RGB32 on a little-endian machine.
  cinfo.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&cinfo);
  image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                 QImage::Format_RGB32);
  if (image.isNull()) {
    jpeg_destroy_decompress(&cinfo);
    err.tooLarge = true;
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

QImage DecodeJpeg(const std::string& bytes, const std::string& fileName) {
  if (bytes.empty()) throw EPictureError("Not a readable JPEG picture (empty file): " + fileName);
  QImage image;
  JpegErrorManager err;
  if (!DecodeInto(bytes, image, err))
    throw EPictureError(std::string("Not a readable JPEG picture") + (err.tooLarge ? " (too large)" : "") + ": " + fileName);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  return image;
}

}  // namespace ui
