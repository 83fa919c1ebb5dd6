#include "tests/support/program_folder.h"

#include <algorithm>

#include "tests/support/env.h"

namespace testsupport {

ProgramFolder::ProgramFolder(const std::string& tag, const std::vector<std::string>& leaveOut) {
  root_ = MakeTempDir(tag);
  dir_ = root_ / tag;
  fs::create_directories(dir_);
  auto left = [&](const std::string& entry) {
    return std::find(leaveOut.begin(), leaveOut.end(), entry) != leaveOut.end();
  };
  for (const auto& entry : fs::directory_iterator(BuiltProgramDir())) {
    const std::string name = entry.path().filename().string();
    if (name == "VORN2000.ini") continue;
    const bool thinned = std::any_of(leaveOut.begin(), leaveOut.end(),
                                     [&](const std::string& l) { return l.rfind(name + "/", 0) == 0; });
    if (thinned) {
      fs::create_directories(dir_ / name);
      for (const auto& inner : fs::directory_iterator(entry.path()))
        if (!left(name + "/" + inner.path().filename().string()))
          fs::create_symlink(inner.path(), dir_ / name / inner.path().filename());
    } else if (entry.path().extension() == ".qul") {
      fs::copy_file(entry.path(), dir_ / name);
    } else {
      fs::create_symlink(entry.path(), dir_ / name);
    }
  }
}

ProgramFolder::~ProgramFolder() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void ProgramFolder::WriteSettings(const std::string& bytes) const {
  std::error_code ec;
  fs::remove(Settings(), ec);
  WriteBytes(Settings(), bytes);
}

std::string ProgramFolder::ReadSettings() const { return ReadBytes(Settings()); }

}  // namespace testsupport
