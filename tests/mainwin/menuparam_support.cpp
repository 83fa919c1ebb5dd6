#include "tests/mainwin/menuparam_support.h"

#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"

namespace menuparam {

TestFolder& StartProgram() {
  static TestFolder* folder = nullptr;
  if (!folder) {
    folder = new TestFolder;
    folder->WriteSettings("[VORN2000]\r\nUnits=1\r\nLanguage=1\r\n");
    OverrideProgramFolder(folder->Path());
    CreateProgramForms();
    VORNForm->Show();
    ui::Application::ProcessMessages();
  }
  AppDir = folder->Path();
  return *folder;
}

}  // namespace menuparam
