#include "tests/mainwin/dialogs_support.h"

#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "platform/application.h"
#include "platform/qt/control_impl.h"
#include "tests/support/gui_support.h"

namespace dialogs_test {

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

ProgramFolder::ProgramFolder() {
  char pattern[] = "/tmp/vorn-dialogs-XXXXXX";
  root_ = mkdtemp(pattern);
  dir_ = root_ / "app";
  fs::create_directories(dir_);
  for (const auto& entry : fs::directory_iterator(BuiltProgramDir())) {
    const fs::path name = entry.path().filename();
    if (name == "VORN2000.ini") continue;
    if (name.extension() == ".qul") fs::copy_file(entry.path(), dir_ / name);
    else fs::create_symlink(entry.path(), dir_ / name);
  }
  std::ofstream(dir_ / "VORN2000.ini") << "[VORN2000]\r\nUnits=1\r\nLanguage=1\r\n";
}

ProgramFolder::~ProgramFolder() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void StartProgram(const ProgramFolder& folder) {
  OverrideProgramFolder(folder.Path());
  if (!VORNForm) CreateProgramForms();
  AppDir = folder.Path();
  UnitSystem = 1;
}

QImage Grab(ui::Control& c, const std::string& pngName) {
  ui::Application::ProcessMessages();
  QImage shot = c.Impl().widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (!pngName.empty()) shot.save(QString::fromStdString((OutputDir() / pngName).string()));
  return shot;
}

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> ReadLinesCrLf(const fs::path& p) {
  const std::string bytes = ReadBytes(p);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  if (start != bytes.size()) lines.push_back("<no CR LF after the last line>");
  return lines;
}

MessageLog::MessageLog() {
  ui::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
}
MessageLog::~MessageLog() { testsupport::UseDefaultMessageSink(); }

namespace {

void RunStep(std::shared_ptr<std::vector<std::function<void()>>> steps, size_t i) {
  if (i >= steps->size()) return;
  (*steps)[i]();
  QTimer::singleShot(0, [steps, i] { RunStep(steps, i + 1); });
}

}  // namespace

void DuringModal(std::vector<std::function<void()>> steps) {
  auto queue = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
  QTimer::singleShot(0, [queue] { RunStep(queue, 0); });
}

}  // namespace dialogs_test
