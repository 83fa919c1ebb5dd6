#pragma once
// JPEG files made for the tests with libjpeg, of any size and scan script.
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A JPEG of W x H, 3 bytes a pixel (red, green, blue): progressive with libjpeg's standard scan
// script, or baseline; at Quality, or at libjpeg's default quality when it is 0. Fill gives each
// scan line (from 0) its pixels in Row, which keeps what the line before left in it and starts
// all 0.
std::string EncodeJpeg(int W, int H, const std::function<void(int Line, std::vector<unsigned char>& Row)>& Fill,
                       bool Progressive, int Quality = 0);

}  // namespace testsupport
