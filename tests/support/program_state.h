#pragma once
// The program-wide state (the variables of vorn_var.h, the user choices of the engine, the
// record of what the work arrays hold, the parameter source), as a fresh process has it.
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
