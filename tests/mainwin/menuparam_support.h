#pragma once
// What the menu and parameters tests share: a program folder of their own, the program's
// forms created once per test process, the error and message boxes caught, screenshots.
#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace menuparam {

std::filesystem::path BuiltProgramDir();
std::filesystem::path OutputDir();
std::string ReadBytes(const std::filesystem::path& p);
void WriteBytes(const std::filesystem::path& p, const std::string& bytes);

// A fresh folder with the built program folder's contents linked in; the parameter file is
// a copy (tests write it) and the settings file is left out.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  std::filesystem::path Dir() const { return dir_; }
  std::string Path() const { return dir_.string() + "/"; }
  std::filesystem::path ParaFile() const { return dir_ / "VORNpara.qul"; }
  std::filesystem::path Settings() const { return dir_ / "VORN2000.ini"; }
  void WriteSettings(const std::string& text) const { WriteBytes(Settings(), text); }

 private:
  std::filesystem::path dir_;
};

// The ten forms as the program body creates them, English edition, once per process; every
// test gets the program folder and built-in state back as the forms left them at creation.
TestFolder& StartProgram();

// Messages of the error box and of message boxes while the object lives.
struct Boxes {
  Boxes();
  ~Boxes();
  std::vector<std::string> errors, messages;
};

QImage Grab(ui::Control& c);
void SavePng(const QImage& img, const std::string& name);

}  // namespace menuparam
