#pragma once
// The program as a test runs it: the ten forms created as the program body creates them on a
// program folder, and everything they and the test changed undone at the end, so that a test
// finds the same program whether it runs alone or after others in one process.
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class ProgramRun {
 public:
  // The program-wide state as a fresh process has it, the program folder named, the forms
  // created (the main window shown when show is set).
  explicit ProgramRun(const std::string& folderPath, bool show = true);
  // The forms destroyed, the last created first; steps DuringModal left dropped; the
  // application running again and the program-wide state back as a fresh process has it.
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;
};

// Destroys every form, the last created first (as the application does at its end).
void DestroyForms();

// Runs steps one after another inside the modal loop of the next ShowModal, each after the
// events of the one before have been handled. A dialog the steps leave open (an OK that
// refused) is closed once the last step's events are handled, and the test fails, naming it.
// What is left when the ProgramRun ends is dropped.
void DuringModal(std::vector<std::function<void()>> steps);

}  // namespace testsupport
