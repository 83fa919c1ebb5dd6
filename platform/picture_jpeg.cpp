// JPEG pictures through libjpeg. libjpeg reports fatal errors through error_exit, which must
// not return: it long-jumps back here. No C++ object is created between setjmp and the
// end of decoding, so the jump skips no destructor.
#include <csetjmp>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include "platform/qt/gfx_picture.h"

namespace ui {
namespace {

// libjpeg's own texts stay inside: the program names the file in its own words.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool tooLarge;
  bool damaged;
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(cinfo->err)->jump, 1);
}

// A progressive or multi-scan file is decoded scan by scan over the whole image, so its work
// grows with the number of scans, which the size check does not bound. Encoders write about
// ten scans, each block of the image taking part in a few of them; a file far beyond that is
// refused as soon as its scans say so.
constexpr int kMaxJpegScans = 500;
constexpr long long kMaxJpegBlockVisitsPerBlock = 100;

struct JpegWorkMonitor {
  jpeg_progress_mgr base;
  JpegErrorManager* err;
  int scan;                 // the scan counted last
  long long blockVisits;    // blocks decoded over all scans so far
  long long maxBlockVisits;
};

// Called by libjpeg before each step of input; a new scan adds its blocks to the work.
void JpegMonitorWork(j_common_ptr common) {
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
  auto* m = reinterpret_cast<JpegWorkMonitor*>(cinfo->progress);
  if (cinfo->input_scan_number == m->scan) return;
  m->scan = cinfo->input_scan_number;
  m->blockVisits += static_cast<long long>(cinfo->MCUs_per_row) * cinfo->MCU_rows_in_scan * cinfo->blocks_in_MCU;
  if (m->scan > kMaxJpegScans || m->blockVisits > m->maxBlockVisits) {
    m->err->tooLarge = true;
    std::longjmp(m->err->jump, 1);
  }
}

long long ImageBlocks(const jpeg_decompress_struct& cinfo) {
  long long blocks = 0;
  for (int c = 0; c < cinfo.num_components; ++c)
    blocks += static_cast<long long>(cinfo.comp_info[c].width_in_blocks) * cinfo.comp_info[c].height_in_blocks;
  return blocks;
}

// libjpeg only warns about damaged data (a file cut short, a scan broken in its middle, an
// inconsistent progression) and goes on, the rest grey: such a picture is not shown. Decoding
// goes on all the same, so that a file beyond the work bounds is refused as such. A JFIF
// revision newer than libjpeg knows harms no pixel. Traces (level 0 and above) are not shown.
void JpegNoteDamage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code != JWRN_JFIF_MAJOR)
    reinterpret_cast<JpegErrorManager*>(cinfo->err)->damaged = true;
}

// Returns false on a fatal libjpeg error, on damaged data (err.damaged) or on a size or work the
// program refuses (err.tooLarge).
// `image` exists before the jump point and is only assigned to inside it.
bool DecodeInto(const std::string& bytes, QImage& image, JpegErrorManager& err) {
  jpeg_decompress_struct cinfo;
  JpegWorkMonitor monitor{};
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = JpegErrorExit;
  err.base.emit_message = JpegNoteDamage;
  err.tooLarge = false;
  err.damaged = false;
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
  monitor.base.progress_monitor = JpegMonitorWork;
  monitor.err = &err;
  monitor.scan = 0;
  monitor.maxBlockVisits = kMaxJpegBlockVisitsPerBlock * ImageBlocks(cinfo);
  cinfo.progress = &monitor.base;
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
  return !err.damaged;
}

}  // namespace

QImage DecodeJpeg(const std::string& bytes, const std::string& fileName) {
  if (bytes.empty()) throw EPictureError("Not a readable JPEG picture (empty file): " + fileName);
  QImage image;
  JpegErrorManager err;
  if (!DecodeInto(bytes, image, err)) {
    if (err.tooLarge) throw PictureRefused(fileName);
    if (err.damaged) throw EPictureError("A JPEG picture damaged or cut short: " + fileName);
    throw EPictureError("Not a readable JPEG picture: " + fileName);
  }
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  return image;
}

}  // namespace ui
