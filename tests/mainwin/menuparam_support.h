#pragma once
// What the menu and parameters tests share: a program folder of their own, the program's
// forms created once per test process, the error and message boxes caught, screenshots.
#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"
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

// The ten forms as the program body creates them, English edition, once per process; every
// test gets the program folder and built-in state back as the forms left them at creation.
TestFolder& StartProgram();

// Messages of the error box and of message boxes while the object lives.
using Boxes = testsupport::BoxLog;

}  // namespace menuparam
