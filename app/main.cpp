// VORN2001: the insulation calculator.
#include "app/program_forms.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  ui::Application::Initialize(argc, argv);
  CreateProgramForms();
  ui::Application::Run();
  return 0;
}
