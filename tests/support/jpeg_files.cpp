/*
 * Compresses a picture in memory with libjpeg, one line at a time from a callback, and returns the
 * file's bytes. The calls keep the order libjpeg needs: error handler, creation, destination, size
 * and colours, defaults, then quality and scans, then the lines.
 */
#include "tests/support/jpeg_files.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace testsupport {

std::string EncodeJpeg(int W, int H, const std::function<void(int Line, std::vector<unsigned char>& Row)>& Fill,
                       bool Progressive, int Quality, const std::vector<TJpegScan>& Scans) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(W);
  cinfo.image_height = static_cast<JDIMENSION>(H);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // Has to follow jpeg_set_defaults, which sets a quality of its own and would overwrite this one.
  if (Quality > 0) jpeg_set_quality(&cinfo, Quality, TRUE);
  std::vector<jpeg_scan_info> script;
  for (const TJpegScan& s : Scans) {
    jpeg_scan_info scan{};
    scan.comps_in_scan = static_cast<int>(s.Components.size());
    for (std::size_t i = 0; i < s.Components.size(); ++i) scan.component_index[i] = s.Components[i];
    scan.Ss = s.Ss, scan.Se = s.Se, scan.Ah = s.Ah, scan.Al = s.Al;
    script.push_back(scan);
  }
  if (Progressive && script.empty()) jpeg_simple_progression(&cinfo);
  if (Progressive && !script.empty()) {
    // cinfo only points at the script, so the vector has to live until the compression is
    // finished.
    cinfo.scan_info = script.data();
    cinfo.num_scans = static_cast<int>(script.size());
  }
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(W) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    Fill(static_cast<int>(cinfo.next_scanline), row);
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // buffer and size are final only after jpeg_finish_compress. libjpeg leaves the memory to the
  // caller, hence the copy and the free.
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace testsupport
