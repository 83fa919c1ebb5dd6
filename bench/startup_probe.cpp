// The program's start as its body runs it, up to the first paint of the splash picture:
// writes one line to the file descriptor given in VORN_PROBE_FD when the paint is done and
// ends at once.
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "app/program_forms.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "platform/qt/control_impl.h"

namespace {

bool painted = false;

class PaintWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      static_cast<QWidget*>(watched)->removeEventFilter(this);
      // Let the splash paint itself first; the report follows in the next pass.
      painted = true;
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (const char* dir = std::getenv("VORN_APP_DIR")) ui::test::SetProgramFolder(dir);
  ui::Application::Initialize(argc, argv);
  PaintWatch watch;
  CreateProgramForms();
  VORNForm->SplashImage->Impl().widget->installEventFilter(&watch);
  VORNForm->Show();
  while (!painted) ui::Application::ProcessMessages();
  ui::Application::ProcessMessages();
  const int fd = std::getenv("VORN_PROBE_FD") ? std::atoi(std::getenv("VORN_PROBE_FD")) : 1;
  const char line[] = "painted\n";
  if (write(fd, line, sizeof line - 1) < 0) return 1;
  std::_Exit(0);
}
