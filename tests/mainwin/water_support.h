#pragma once
// The chilled-water and hot-water screens as a user drives them: the ten forms created once per
// process from the built program folder, values typed into the edits with key events, list
// items chosen as a click on the list would, the screen image saved for a look.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/main_menu.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_record.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"
#include "tests/support/input.h"
#include "tests/support/program.h"
#include "tests/support/program_folder.h"

namespace water_test {

using testsupport::OutputDir;

using testsupport::Choose;
using testsupport::LineEditOf;
using testsupport::Type;
using testsupport::TypeWithLastKey;

// The forms as the program body creates them, on the built program folder, for each test
// (made with the fixture, so that the members of a derived fixture find them); each test sets
// the unit system and inputs it needs.
class WaterScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    // An exception escaping a handler would show the error box: the test fails instead.
    ui::test::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
    UnitSystem = 2;
    PipeType = 1;
    CoefMethod = 1;
    ReturnToMainMenu();
    for (TWaterLocalDlg* d : {static_cast<TWaterLocalDlg*>(ChillLocalDlg), static_cast<TWaterLocalDlg*>(HotLocalDlg)})
      for (ui::SpeedButton* b : d->CalcSpdBtns) b->SetDown(false);
  }

  void TearDown() override {
    if (!snapshot_.empty()) std::filesystem::remove(snapshot_);
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }

  // Whether the screen image is the same as when Snapshot was last called.
  void Snapshot(ui::Image& Img) {
    snapshot_ = (OutputDir() / ("snapshot-" + std::to_string(getpid()) + ".png")).string();
    Img.SaveToPng(snapshot_);
  }
  // What a refused input leaves: the bare background with the refusal's line on the screen
  // image and nothing recorded that a page could show (the image is drawn over with the
  // background and the line to compare).
  bool ShowsRefusal(ui::Image& Img) {
    Snapshot(Img);
    DrawScreenBackground(Img);
    DrawRefusalLine(Img, WorkRefusal);
    return Unchanged(Img) && WorkRecord.Calc == TWorkCalc::None && !WorkRefusal.Line.empty();
  }
  bool Unchanged(ui::Image& Img) {
    const std::string now = (OutputDir() / ("snapshot-now-" + std::to_string(getpid()) + ".png")).string();
    Img.SaveToPng(now);
    const bool same = QImage(QString::fromStdString(now)) == QImage(QString::fromStdString(snapshot_));
    std::filesystem::remove(now);
    return same;
  }

  static void SaveScreen(ui::Image& Img, const std::string& Name) {
    Img.SaveToPng((OutputDir() / (Name + ".png")).string());
  }

  // Types the shared inputs into a companion dialog.
  static void TypeLocalInputs(TWaterLocalDlg& D, const std::string& Tdb, const std::string& Top,
                              const std::string& ha) {
    Type(*D.TdbEdit, Tdb);
    Type(*D.TopEdit, Top);
    Type(*D.haEdit, ha);
  }

  // The edition's message file: the built program folder's, or one cut short in a program
  // folder of the test's own, which the test then runs on. The box that says the file ends
  // early is shown once, and taken from the errors here.
  void LoadEditionMessages(const testsupport::EditionFile& E) {
    LanguageNo = std::uint16_t(E.languageNo);
    const bool cut = E.cut != testsupport::TMessageFileCut::None;
    if (cut) {
      cutFolder_ = testsupport::EditionProgramFolder(std::string("cut-") + E.code, E);
      AppDir = cutFolder_->Path();
    }
    const std::size_t before = errors_.size();
    LoadMessageFile();
    if (!cut) return;
    ASSERT_EQ(errors_.size(), before + 1) << "the box says once that the file ends early";
    EXPECT_NE(errors_.back().find(testsupport::MessageFileEntry(E.languageNo)), std::string::npos) << errors_.back();
    errors_.pop_back();
  }
  // The English edition's whole file again, on the built program folder.
  void LoadEnglishMessages() {
    AppDir = (testsupport::BuiltProgramDir() / "").string();
    LanguageNo = 1;
    LoadMessageFile();
    cutFolder_.reset();
  }

  std::vector<std::string> errors_;

 private:
  testsupport::ProgramRun run_{(testsupport::BuiltProgramDir() / "").string()};
  std::unique_ptr<testsupport::ProgramFolder> cutFolder_;
  std::string snapshot_;
};

}  // namespace water_test
