#pragma once
// Basic value types of the form library layer: colours, styles, geometry, events.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

namespace ui {

// 24-bit colour in blue-green-red order, as the program's colour constants are written ($00BBGGRR).
using TColor = std::uint32_t;
constexpr TColor RGBColor(int r, int g, int b) {
  return TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}
constexpr int RedOf(TColor c) { return int(c & 0xFF); }
constexpr int GreenOf(TColor c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(TColor c) { return int((c >> 16) & 0xFF); }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
// The system's button-face colour, for controls left at their default.
constexpr TColor clBtnFace = 0xF0F0F0;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // a set of TFontStyle bits

enum class TBrushStyle { Solid, Clear };
enum class TPenStyle { Solid, Dot, Clear };

enum class TAlign { None, Top, Bottom, Left, Right, Client };
enum class TAlignment { LeftJustify, RightJustify, Center };
// Where a label's text stands in the height of its box.
enum class TTextLayout { Top, Center };
enum class TCursor { Default, HandPoint, Cross, HourGlass };

enum class TMouseButton { Left, Right, Middle };
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32 };
using TShiftState = unsigned;

// Virtual key codes delivered to key-down and key-up handlers.
enum : int { VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_LEFT = 37, VK_UP = 38,
             VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46 };

enum class TModalResult { None = 0, OK = 1, Cancel = 2 };

class Control;
using TNotifyEvent = std::function<void(Control* Sender)>;
// A key filter sees each typed character; setting Key to 0 swallows it.
using TKeyPressEvent = std::function<void(Control* Sender, char32_t& Key)>;
using TKeyEvent = std::function<void(Control* Sender, int& Key, TShiftState Shift)>;
using TMouseEvent = std::function<void(Control* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(Control* Sender, TShiftState Shift, int X, int Y)>;

// Raised when a picture file is missing, unreadable or of an unknown kind.
class EPictureError : public std::runtime_error {
 public:
  // Missing: nothing of that name; Unreadable: there, but it cannot be read (a folder of that
  // name, no permission, an I/O error); NotRegular: no regular file (a named pipe, a device);
  // TooLarge: more bytes than a picture may have; NotAPicture: read, but not a picture the
  // program shows (damaged, or of an unknown kind); Refused: a picture that asks for more
  // pixels or drawing work than the program allows.
  enum class TFault { Missing, Unreadable, NotRegular, TooLarge, NotAPicture, Refused };
  explicit EPictureError(const std::string& message, TFault fault = TFault::NotAPicture, std::string path = {})
      : std::runtime_error(message), fault_(fault), path_(std::move(path)) {}
  TFault Fault() const { return fault_; }
  const std::string& Path() const { return path_; }  // the file as found on the file system

 private:
  TFault fault_;
  std::string path_;
};
// Raised for a file that cannot be read or written where the caller does not handle it itself.
class EFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ui
