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
#include "mainwin/main_menu.h"
#include "mainwin/settings_file.h"
#include "mainwin/settings_keys.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_frame.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/support/program.h"
#include "tests/support/program_folder.h"
#include "water_support.h"

namespace settings_test {

namespace fs = std::filesystem;
using water_test::Choose;
using water_test::Type;

// A program folder of the test's own; a picture of the picture folder can be left out.
class ProgramFolder : public testsupport::ProgramFolder {
 public:
  explicit ProgramFolder(const std::vector<std::string>& leaveOut = {})
      : testsupport::ProgramFolder("settings", WithFolder(leaveOut)) {}
  void Write(const std::string& bytes) const { WriteSettings(bytes); }
  std::string Read() const { return ReadSettings(); }

 private:
  static std::vector<std::string> WithFolder(std::vector<std::string> pictures) {
    for (std::string& p : pictures) p = "QULgraph/" + p;
    return pictures;
  }
};

inline ui::Control* ControlOf(const char* Form, const char* Name) {
  ui::Form* f = ui::Application::FindForm(Form);
  return f ? f->FindControl(Name) : nullptr;
}

using testsupport::ClickOn;

// The forms on a program folder of the test's own, without a settings file, for each test.
class SettingsRun : public ::testing::Test {
 protected:
  ProgramFolder& Folder() { return folder_; }

  void SetUp() override {
    run_ = std::make_unique<testsupport::ProgramRun>(Folder().Path());
    AppDir = Folder().Path();
    fs::remove(Folder().Settings());
    ListenForBoxes();
    LanguageNo = 1;
    ReturnToMainMenu();
    for (TWaterLocalDlg* d : {static_cast<TWaterLocalDlg*>(ChillLocalDlg), static_cast<TWaterLocalDlg*>(HotLocalDlg)})
      for (ui::SpeedButton* b : d->CalcSpdBtns) b->SetDown(false);
    LoadSettings();
  }

  void TearDown() override {
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    EXPECT_TRUE(messages_.empty()) << messages_.front();
    run_.reset();
  }

  // The program ends and starts again on its folder, and the user leaves the splash screen.
  void Restart() {
    run_.reset();
    run_ = std::make_unique<testsupport::ProgramRun>(Folder().Path());
    AppDir = Folder().Path();
    ListenForBoxes();
    Start();
  }

  // The user leaves the splash screen: the settings file is loaded.
  static void Start() { VORNForm->StartImageClick(VORNForm->StartImage); }
  static void PressUnitButton() { ClickOn(*VORNForm->UnitSpdBtn); }

  std::vector<std::string> errors_, messages_;

 private:
  void ListenForBoxes() {
    ui::test::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
    ui::test::SetMessageSink([this](const std::string& m) { messages_.push_back(m); });
  }

  ProgramFolder folder_;
  std::unique_ptr<testsupport::ProgramRun> run_;
};

}  // namespace settings_test
