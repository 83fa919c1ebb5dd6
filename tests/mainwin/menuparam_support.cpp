#include "tests/mainwin/menuparam_support.h"

#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/qt/control_impl.h"
#include "tests/support/gui_support.h"

namespace fs = std::filesystem;

namespace menuparam {

fs::path BuiltProgramDir() {
  const char* d = std::getenv("VORN_APP_DIR");
  return fs::path(d ? d : "app");
}

fs::path OutputDir() {
  const char* d = std::getenv("VORN_TEST_OUTPUT");
  fs::path p = d ? d : fs::temp_directory_path();
  fs::create_directories(p);
  return p;
}

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

TestFolder::TestFolder() {
  char pattern[] = "/tmp/vorn-menuparam-XXXXXX";
  dir_ = mkdtemp(pattern);
  for (const auto& entry : fs::directory_iterator(BuiltProgramDir())) {
    const std::string name = entry.path().filename().string();
    if (name == "VORN2000.ini") continue;
    if (name == "VORNpara.qul") fs::copy_file(entry.path(), dir_ / name);
    else fs::create_symlink(entry.path(), dir_ / name);
  }
}

TestFolder::~TestFolder() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

TestFolder& StartProgram() {
  static TestFolder* folder = nullptr;
  if (!folder) {
    folder = new TestFolder;
    folder->WriteSettings("[VORN2000]\r\nUnits=1\r\nLanguage=1\r\n");
    OverrideProgramFolder(folder->Path());
    CreateProgramForms();
    VORNForm->Show();
    ui::Application::ProcessMessages();
  }
  AppDir = folder->Path();
  return *folder;
}

Boxes::Boxes() {
  ui::Application::SetErrorSink([this](const std::string& m) { errors.push_back(m); });
  ui::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
}

Boxes::~Boxes() {
  testsupport::UseDefaultBoxSinks();
}

QImage Grab(ui::Control& c) {
  ui::Application::ProcessMessages();
  return c.Impl().widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void SavePng(const QImage& img, const std::string& name) {
  img.save(QString::fromStdString((OutputDir() / name).string()));
}

}  // namespace menuparam
