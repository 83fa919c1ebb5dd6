/*
 * The fixture makes a fresh form before a test but leaves showing it to the test, so controls can
 * be set up first. Error messages sent to the sink gather in a list the test can read.
 */
#pragma once
// A form shown offscreen for one test, and helpers to reach the widgets behind controls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/test_hooks.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"

inline QWidget* W(ui::Control* c) { return ui::test::WidgetOf(*c); }
inline void Pump() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

inline std::string TestOutputDir() { return testsupport::OutputDir().string(); }

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<ui::Form>("TestForm");
    form->SetBounds(10, 10, 400, 300);
    ui::test::SetErrorSink([this](const std::string& m) { errors.push_back(m); });
  }
  void TearDown() override {
    // The form goes first, and the events it leaves queued run before the sinks change.
    form.reset();
    Pump();
    testsupport::UseDefaultBoxSinks();
  }
  void ShowForm() {
    form->Show();
    Pump();
  }
  std::unique_ptr<ui::Form> form;
  std::vector<std::string> errors;
};
