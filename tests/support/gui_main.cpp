// Main of every GUI test: the application object exists before the first test runs.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/application.h"
#include "tests/support/child_process.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
  if (!listing) {
    testsupport::KeepOutputOfFailedTestsOnly();
    ui::Application::Initialize(argc, argv);
    testsupport::UseDefaultBoxSinks();
    // Started again by a test to run one of its steps (tests/support/child_process.h).
    if (testsupport::RunChildStep()) return 0;
  }
  return RUN_ALL_TESTS();
}
