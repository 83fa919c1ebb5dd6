#pragma once
// The appendix and conversion screens as a user drives them: the ten forms created once per
// process from the built program folder, numbers typed into the calculator with key events,
// the page image dragged with real mouse events, pages saved as PNG for a look.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/lang_texts.h"
#include "foundation/page_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/vorn_wait_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/support/env.h"
#include "tests/support/input.h"
#include "tests/support/program.h"

namespace reading_test {

using testsupport::OutputDir;

using testsupport::Type;

// The height of what the scroll box scrolls over: its range, or its view when that is taller.
inline int ScrolledHeight(ui::ScrollBox& Box) {
  auto* area = qobject_cast<QScrollArea*>(ui::test::WidgetOf(Box));
  return area ? area->widget()->height() : -1;
}

inline QTabBar* TabBarOf(ui::TabControl& Tabs) { return ui::test::WidgetOf(Tabs)->findChild<QTabBar*>(); }

// The number of lines of a section of the current edition's page-text file.
inline int SectionLines(const std::string& Suffix, const std::string& Key) {
  const auto lines = ReadPageSection(Suffix, Key);
  return lines ? int(lines->size()) : -1;
}

// The edition whose texts the test reads: its language number, with the fonts and captions of
// its message file loaded; the program folder's own edition is loaded back at the end.
class EditionScope {
 public:
  explicit EditionScope(std::uint16_t L) : saved_(LanguageNo) { Load(L); }
  ~EditionScope() { Load(saved_); }

 private:
  static void Load(std::uint16_t L) {
    LanguageNo = L;
    LoadMessageFile();
  }
  std::uint16_t saved_;
};

// The forms on the built program folder, for each test.
class ReadingScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<testsupport::ProgramRun>((testsupport::BuiltProgramDir() / "").string());
    ui::test::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
    UnitSystem = 2;
    ImageDragging = false;
    ReturnToMainMenu();
  }

  void TearDown() override {
    EXPECT_TRUE(errors_.empty()) << errors_.front();
    run_.reset();
  }

  static TVORNForm& F() { return *VORNForm; }

  std::vector<std::string> errors_;

 private:
  std::unique_ptr<testsupport::ProgramRun> run_;
};

}  // namespace reading_test
