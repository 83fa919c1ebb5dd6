#pragma once
// What every GUI test shares: the boxes diverted, the drawn look of a control.
#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace ui {
class Control;
}

namespace testsupport {

// The error box a test starts with (and goes back to): an error box that the test does not
// expect fails the test running; message boxes go to standard error.
void UseDefaultBoxSinks();
void UseDefaultMessageSink();

// What the error box and message boxes would have shown while the object lives; the default
// sinks come back with its end.
struct BoxLog {
  BoxLog();
  ~BoxLog();
  BoxLog(const BoxLog&) = delete;
  BoxLog& operator=(const BoxLog&) = delete;
  std::vector<std::string> errors, messages;
};

// A message or error box as the user sees it: opened for real by Show (the sinks are put
// aside meanwhile), read, and closed with its first button. Shown is false where Show opened
// no box.
struct ShownBox {
  bool Shown = false;
  std::string Text;
  std::vector<std::string> Buttons;  // their captions, in the box's order
};
ShownBox ShowBox(const std::function<void()>& Show);

// The control as it is drawn now (after the pending events), 32-bit RGB.
QImage Grab(ui::Control& c);
// The image as OutputDir() / name, for a look.
void SavePng(const QImage& img, const std::string& name);
// How many pixels of the image are plainly red: red ink and its smoothed edges on white or
// yellow, not the light red a style shades the top of a red button with.
int RedPixels(const QImage& img);

}  // namespace testsupport
