/*
 * Starts a program run on the test's own folder, grabs controls as images, and collects message
 * texts while a MessageLog lives.
 */
#include "tests/mainwin/dialogs_support.h"

#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "platform/test_hooks.h"

namespace dialogs_test {

void ProgramTest::StartProgram() {
  run_ = std::make_unique<testsupport::ProgramRun>(folder_.Path(), false);
  AppDir = folder_.Path();
  UnitSystem = 1;
}

QImage Grab(ui::Control& c, const std::string& pngName) {
  QImage shot = testsupport::Grab(c);
  if (!pngName.empty()) testsupport::SavePng(shot, pngName);
  return shot;
}

MessageLog::MessageLog() {
  // The sink captures this, so a log must stay at its address until its destructor replaces the
  // sink.
  ui::test::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
}
MessageLog::~MessageLog() { testsupport::UseDefaultMessageSink(); }

}  // namespace dialogs_test
