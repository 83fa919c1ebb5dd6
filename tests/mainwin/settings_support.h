#pragma once
// The settings file and the unit switch as a user meets them: the ten forms created once per
// process on a program folder of the test's own (the built program folder linked in, the
// settings file the test's), Start clicked, the unit button pressed.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/vorn_var.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/settings_keys.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_frame.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "water_support.h"

namespace settings_test {

namespace fs = std::filesystem;
using water_test::Choose;
using water_test::Type;

// A program folder of links to the built one, without its settings file; a picture can be
// left out.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::vector<std::string>& leaveOut = {}) {
    char pattern[] = "/tmp/vorn-settings-XXXXXX";
    dir_ = mkdtemp(pattern);
    const char* app = std::getenv("VORN_APP_DIR");
    for (const auto& entry : fs::directory_iterator(app ? app : "app")) {
      const std::string name = entry.path().filename().string();
      if (name == "VORN2000.ini") continue;
      if (name != "QULgraph") {
        fs::create_symlink(entry.path(), dir_ / name);
        continue;
      }
      fs::create_directories(dir_ / name);
      for (const auto& pic : fs::directory_iterator(entry.path())) {
        bool omit = false;
        for (const auto& l : leaveOut) omit = omit || l == pic.path().filename().string();
        if (!omit) fs::create_symlink(pic.path(), dir_ / name / pic.path().filename());
      }
    }
  }
  ~ProgramFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path() const { return dir_.string() + "/"; }
  fs::path Settings() const { return dir_ / "VORN2000.ini"; }
  void Write(const std::string& bytes) const {
    fs::remove(Settings());
    std::ofstream(Settings(), std::ios::binary) << bytes;
  }
  std::string Read() const {
    std::ifstream in(Settings(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  fs::path dir_;
};

inline ui::Control* ControlOf(const char* Form, const char* Name) {
  ui::Form* f = ui::Application::FindForm(Form);
  return f ? f->FindControl(Name) : nullptr;
}

// A click of the left mouse button on the control, as the user gives it.
inline void ClickOn(ui::Control& C) {
  QWidget* w = ui::test::WidgetOf(C);
  ASSERT_NE(w, nullptr) << C.Name();
  QTest::mouseClick(w, Qt::LeftButton);
}

class SettingsRun : public ::testing::Test {
 protected:
  static ProgramFolder& Folder() {
    static ProgramFolder folder;
    return folder;
  }

  static void SetUpTestSuite() {
    if (VORNForm) return;
    OverrideProgramFolder(Folder().Path());
    ui::Application::SetErrorSink([](const std::string&) {});
    CreateProgramForms();
    VORNForm->Show();
    ui::Application::ProcessMessages();
  }

  void SetUp() override {
    AppDir = Folder().Path();
    fs::remove(Folder().Settings());
    ui::Application::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
    ui::SetMessageSink([this](const std::string& m) { messages_.push_back(m); });
    LanguageNo = 1;
    ReturnToMainMenu();
    for (TWaterLocalDlg* d : {static_cast<TWaterLocalDlg*>(ChillLocalDlg), static_cast<TWaterLocalDlg*>(HotLocalDlg)})
      for (ui::SpeedButton* b : d->CalcSpdBtns) b->SetDown(false);
    LoadSettings();
  }

  void TearDown() override {
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_TRUE(messages_.empty()) << messages_.front();
    ui::Application::SetErrorSink([](const std::string&) {});
    ui::SetMessageSink([](const std::string& m) { std::fprintf(stderr, "message box: %s\n", m.c_str()); });
    kCalcDlg->SetVisible(false);
    ReturnToMainMenu();
  }

  // The user leaves the splash screen: the settings file is loaded.
  static void Start() { VORNForm->StartImageClick(VORNForm->StartImage); }
  static void PressUnitButton() { ClickOn(*VORNForm->UnitSpdBtn); }

  std::vector<std::string> errors_, messages_;
};

}  // namespace settings_test
