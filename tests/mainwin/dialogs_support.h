#pragma once
// What the dialog tests share: a program folder of their own, the program's forms started
// once per process, screenshots and the message box diverted.
#include <QImage>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace dialogs_test {

namespace fs = std::filesystem;

fs::path BuiltProgramDir();  // the program folder the build fills
fs::path OutputDir();        // where the screenshots go

// A program folder: the built one's pictures and language folders linked in, the data
// files copied (the tests write them). Removed with the object.
class ProgramFolder {
 public:
  ProgramFolder();
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;
  std::string Path() const { return dir_.string() + "/"; }  // as AppDir
  fs::path File(const std::string& name) const { return dir_ / name; }

 private:
  fs::path root_, dir_;
};

// The ten forms, created once in this process in the English edition (or as an earlier test
// of the process left them); AppDir then names `folder`, whose files the tests load.
void StartProgram(const ProgramFolder& folder);

// The control as it is drawn now, written to OutputDir() / pngName when that is not empty.
QImage Grab(ui::Control& c, const std::string& pngName = {});

std::string ReadBytes(const fs::path& p);
std::vector<std::string> ReadLinesCrLf(const fs::path& p);  // split at CR LF, last one ending it

// What the message box would have shown.
struct MessageLog {
  MessageLog();
  ~MessageLog();
  std::vector<std::string> messages;
};

// Runs steps one after another inside the modal loop of the next ShowModal, each one after the
// events of the one before have been handled.
void DuringModal(std::vector<std::function<void()>> steps);

}  // namespace dialogs_test
