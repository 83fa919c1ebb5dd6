#pragma once
// The command-line tools the test set-up installs (poppler's pdftotext, pdfinfo, pdftoppm and
// pdfseparate read the printed PDFs back). A tool that cannot be run fails the test that needs
// it: the test is never skipped, so a machine without the tools shows red, not green.
#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

// The standard output of Program run with Args, without a shell. When the tool cannot be
// started, does not end within two minutes or ends with an error, the running test gets a
// failure that names it, and the result is empty.
std::string RunTool(const std::string& Program, const std::vector<std::string>& Args);

// The number of a process that has ended: a process number that no running process holds.
pid_t EndedProcess();

}  // namespace testsupport
