/*
 * Runs a command-line program to its end for a test, and produces the number of a child that has
 * already exited.
 */
#include "tests/support/tools.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

std::string RunTool(const std::string& Program, const std::vector<std::string>& Args) {
  QStringList args;
  for (const std::string& a : Args) args << QString::fromStdString(a);
  QProcess p;
  p.start(QString::fromStdString(Program), args);
  const std::string command = Program + (Args.empty() ? "" : " " + args.join(' ').toStdString());
  if (!p.waitForStarted(30000)) {
    // Non-fatal: the calling test runs on with the empty string.
    ADD_FAILURE() << Program << " cannot be run (" << p.errorString().toStdString()
                  << "); scripts/setup.sh installs it";
    return {};
  }
  if (!p.waitForFinished(120000)) {
    p.kill();
    // Reaps the killed child before p is destroyed.
    p.waitForFinished();
    ADD_FAILURE() << command << " did not finish within two minutes";
    return {};
  }
  // A crash has no meaningful exit code, so the exit status is tested first.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    ADD_FAILURE() << command << " failed with exit code " << p.exitCode() << ": "
                  << p.readAllStandardError().toStdString();
    return {};
  }
  return p.readAllStandardOutput().toStdString();
}

pid_t EndedProcess() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and stdio buffers copied from the test process.
  if (child == 0) ::_exit(0);
  // Until it is waited for, the ended child stays a zombie and keeps its number.
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

}  // namespace testsupport
