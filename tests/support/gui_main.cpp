// Main of every GUI test: the application object exists before the first test runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/application.h"
#include "tests/support/gui_support.h"

namespace testsupport {

// A modal box would wait for a click that never comes.
void UseDefaultMessageSink() {
  ui::SetMessageSink([](const std::string& m) { std::fprintf(stderr, "message box: %s\n", m.c_str()); });
}

void UseDefaultBoxSinks() {
  ui::Application::SetErrorSink([](const std::string& m) { ADD_FAILURE() << "unexpected error box: " << m; });
  UseDefaultMessageSink();
}

}  // namespace testsupport

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  bool listing = false;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) listing = true;
  if (!listing) {
    ui::Application::Initialize(argc, argv);
    testsupport::UseDefaultBoxSinks();
  }
  return RUN_ALL_TESTS();
}
