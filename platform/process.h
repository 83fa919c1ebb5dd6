#pragma once
// Starting other programs, never through a shell.
#include <string>

namespace ui {

// Starts a program by its command line, without a shell ("Calc.exe" maps to a desktop
// calculator found on the PATH). False when nothing could be started.
bool StartProgram(const std::string& commandLine);
// Starts the program file at path (relative paths against the current folder) with no
// arguments and its own folder as the working folder. The path is one argument: blanks and
// quotes in it are part of the name, no shell sees it, no length limit applies. False when
// it could not be started (missing, not executable, folder gone).
bool StartProgramFile(const std::string& path);

}  // namespace ui
