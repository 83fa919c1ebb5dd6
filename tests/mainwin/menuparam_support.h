#pragma once
// What the menu and parameters tests share: a program folder of their own, the program's
// forms created for each test, the error and message boxes caught, screenshots.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"
#include "tests/support/program.h"
#include "tests/support/program_folder.h"

namespace menuparam {

using testsupport::BuiltProgramDir;
using testsupport::Grab;
using testsupport::OutputDir;
using testsupport::ReadBytes;
using testsupport::SavePng;
using testsupport::WriteBytes;

// A program folder of the test's own, without a settings file.
class TestFolder : public testsupport::ProgramFolder {
 public:
  TestFolder() : testsupport::ProgramFolder("menuparam") {}
  std::filesystem::path ParaFile() const { return File("VORNpara.qul"); }
};

// A test of the program: StartProgram creates the ten forms as the program body does, English
// edition, on a program folder of the test's own, shows the main window; they go with the test.
class ProgramTest : public ::testing::Test {
 protected:
  TestFolder& StartProgram();

 private:
  std::unique_ptr<TestFolder> folder_;
  std::unique_ptr<testsupport::ProgramRun> run_;
};

// Messages of the error box and of message boxes while the object lives.
using Boxes = testsupport::BoxLog;

}  // namespace menuparam
