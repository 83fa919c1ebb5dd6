#pragma once
// A step of a test run in a process of its own, which the test can kill where the step waits:
// the test program started again, running the step it is named for instead of the tests.
#include <sys/types.h>

#include <memory>
#include <string>

class QProcess;

namespace testsupport {

using TChildStep = void (*)(const std::string& Arg);

// Makes Step known under Name, at static initialisation (as a test is).
struct ChildStep {
  ChildStep(const char* Name, TChildStep Step);
};

// Runs the step this process was started for, if it was; true when it ran one (the GUI tests'
// main then ends instead of running the tests).
bool RunChildStep();

// Tells the test that started this process that the step has come to Line.
void TellParent(const std::string& Line);

// The test program running the step Name with Arg, in this process's environment.
class ChildProcess {
 public:
  ChildProcess(const std::string& Name, const std::string& Arg);
  ~ChildProcess();  // killed when it runs still
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Waits until the step tells Line; false, with a failure of the running test, when the
  // process ends first or keeps silent for two minutes.
  bool WaitFor(const std::string& Line);
  // Kills the process (SIGKILL) and waits for its end.
  void Kill();
  pid_t Pid() const;

 private:
  std::unique_ptr<QProcess> process_;
  std::string told_;
};

}  // namespace testsupport
