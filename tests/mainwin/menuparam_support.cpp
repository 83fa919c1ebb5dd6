#include "tests/mainwin/menuparam_support.h"

#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"

namespace menuparam {

TestFolder& ProgramTest::StartProgram() {
  if (!run_) {
    folder_ = std::make_unique<TestFolder>();
    folder_->WriteSettings("[VORN2000]\r\nUnits=1\r\nLanguage=1\r\n");
    run_ = std::make_unique<testsupport::ProgramRun>(folder_->Path());
  }
  AppDir = folder_->Path();
  return *folder_;
}

}  // namespace menuparam
