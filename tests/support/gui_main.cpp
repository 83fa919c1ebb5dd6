// Main of every GUI test: the application object exists before the first test runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
  if (!listing) {
    ui::Application::Initialize(argc, argv);
    // A modal box would wait for a click that never comes: tests that do not watch the error
    // box or message boxes themselves get them on standard error instead.
    ui::Application::SetErrorSink([](const std::string& m) { std::fprintf(stderr, "error box: %s\n", m.c_str()); });
    ui::SetMessageSink([](const std::string& m) { std::fprintf(stderr, "message box: %s\n", m.c_str()); });
  }
  return RUN_ALL_TESTS();
}
