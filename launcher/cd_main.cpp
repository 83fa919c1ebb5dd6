// VORNcd: the start-up program of the distribution disc.
#include "launcher/cd_form.h"
#include "platform/application.h"

int main(int argc, char** argv) {
  ui::Application::Initialize(argc, argv);
  ui::Application::CreateForm(CDForm);
  ui::Application::Run();
  return 0;
}
