/*
 * Runs a named step in a second copy of the test program, with the two environment variables as
 * the only instruction passed to it. Static ChildStep objects fill a table of steps; the parent
 * starts its own executable with the variables set, and RunChildStep in the child looks the name
 * up and calls the step. Progress comes back as lines on the child's stdout, written by TellParent
 * and matched by WaitFor.
 */
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace testsupport {

namespace {

// The step a child runs, and its argument, by these variables of its environment.
constexpr const char* kStepVariable = "VORN_TEST_CHILD_STEP";
constexpr const char* kArgVariable = "VORN_TEST_CHILD_ARG";

// A static inside the function is built on first use, so ChildStep objects in other source files
// can register in whatever order their initialisers run.
std::map<std::string, TChildStep>& Steps() {
  static std::map<std::string, TChildStep> steps;
  return steps;
}

}  // namespace

ChildStep::ChildStep(const char* Name, TChildStep Step) { Steps()[Name] = Step; }

bool RunChildStep() {
  const char* name = std::getenv(kStepVariable);
  if (!name || !*name) return false;
  const auto step = Steps().find(name);
  if (step == Steps().end()) {
    std::fprintf(stderr, "no child step %s in this test program\n", name);
    // Ending here keeps a child with an unknown step from going on to run the tests itself.
    std::exit(2);
  }
  const char* arg = std::getenv(kArgVariable);
  step->second(arg ? arg : "");
  return true;
}

void TellParent(const std::string& Line) {
  std::printf("%s\n", Line.c_str());
  // Stdout to a pipe is buffered in blocks; unflushed, the line could stay in the child while the
  // step waits.
  std::fflush(stdout);
}

ChildProcess::ChildProcess(const std::string& Name, const std::string& Arg) : process_(std::make_unique<QProcess>()) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kStepVariable, QString::fromStdString(Name));
  env.insert(kArgVariable, QString::fromStdString(Arg));
  process_->setProcessEnvironment(env);
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start(QCoreApplication::applicationFilePath(), {});
  if (!process_->waitForStarted(30000)) ADD_FAILURE() << "the child step " << Name << " did not start";
}

ChildProcess::~ChildProcess() {
  if (process_->state() != QProcess::NotRunning) Kill();
}

bool ChildProcess::WaitFor(const std::string& Line) {
  for (;;) {
    // Lines already received are read before the state is checked, so one told just before the
    // child ended still counts. Lines passed over are consumed: wait for them in the order they
    // are told.
    while (process_->canReadLine()) {
      std::string line = process_->readLine().toStdString();
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      told_ += line + "\n";
      if (line == Line) return true;
    }
    // The two minutes start afresh whenever output arrives.
    if (process_->state() == QProcess::NotRunning || !process_->waitForReadyRead(120000)) {
      ADD_FAILURE() << "the child did not come to \"" << Line << "\"; it said:\n" << told_;
      return false;
    }
  }
}

void ChildProcess::Kill() {
  process_->kill();
  process_->waitForFinished(60000);
}

pid_t ChildProcess::Pid() const { return static_cast<pid_t>(process_->processId()); }

}  // namespace testsupport
