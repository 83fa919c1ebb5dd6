#pragma once
// JPEG files made for the tests with libjpeg, of any size and scan script.
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// One scan of a progressive script: the components it holds (0 is Y), its band of coefficients
// and its bit positions (Ah the one the scan before left, Al its own).
struct TJpegScan {
  std::vector<int> Components;
  int Ss, Se, Ah, Al;
};

// A JPEG of W x H, 3 bytes a pixel (red, green, blue): progressive with the scan script Scans,
// or with libjpeg's standard script when Scans is empty, or baseline; at Quality, or at
// libjpeg's default quality when it is 0. Fill gives each scan line (from 0) its pixels in Row,
// which keeps what the line before left in it and starts all 0.
std::string EncodeJpeg(int W, int H, const std::function<void(int Line, std::vector<unsigned char>& Row)>& Fill,
                       bool Progressive, int Quality = 0, const std::vector<TJpegScan>& Scans = {});

}  // namespace testsupport
