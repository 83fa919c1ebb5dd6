#pragma once
// The program-wide state (every variable the program registers where it defines it: the
// variables of vorn_var.h, the user choices of the engine, the parameter source, what the work
// arrays and the screen images hold, the printer's job), as a fresh process has it.
namespace testsupport {

// Puts every program-wide variable back to its value at the start of the process.
void RestoreProgramState();

}  // namespace testsupport

namespace testsupport {

// The program-wide state as a fresh process has it while the object lives, and again after.
class ProgramStateScope {
 public:
  ProgramStateScope() { RestoreProgramState(); }
  ~ProgramStateScope() { RestoreProgramState(); }
  ProgramStateScope(const ProgramStateScope&) = delete;
  ProgramStateScope& operator=(const ProgramStateScope&) = delete;
};

}  // namespace testsupport
