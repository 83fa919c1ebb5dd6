#pragma once
// What the dialog tests share: a program folder of their own in the English edition with
// inch-pound units, the program's forms on it for one test, screenshots.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/controls.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"
#include "tests/support/program.h"
#include "tests/support/program_folder.h"
#include "tests/support/program_state.h"

namespace dialogs_test {

namespace fs = std::filesystem;
using testsupport::BuiltProgramDir;
using testsupport::DuringModal;
using testsupport::OutputDir;
using testsupport::ReadBytes;
using testsupport::ReadLinesCrLf;

// The English edition, inch-pound units.
class ProgramFolder : public testsupport::ProgramFolder {
 public:
  ProgramFolder() : testsupport::ProgramFolder("dialogs") { WriteSettings("[VORN2000]\r\nUnits=1\r\nLanguage=1\r\n"); }
};

// A test on the program folder folder_; StartProgram creates the forms on it (AppDir names
// it, inch-pound units), and they go with the test.
class ProgramTest : public ::testing::Test {
 protected:
  void StartProgram();
  ProgramFolder folder_;

 private:
  testsupport::ProgramStateScope state_;
  std::unique_ptr<testsupport::ProgramRun> run_;
};

// The control as it is drawn now, written to OutputDir() / pngName when that is not empty.
QImage Grab(ui::Control& c, const std::string& pngName = {});

// What the message box would have shown.
struct MessageLog {
  MessageLog();
  ~MessageLog();
  std::vector<std::string> messages;
};

}  // namespace dialogs_test
