#include "tests/support/program.h"

#include <QObject>
#include <QTimer>

#include <memory>

#include "app/program_forms.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/support/gui_support.h"
#include "tests/support/program_state.h"

namespace testsupport {

namespace {

// Owner of the queued modal steps: deleting it drops what is still queued.
std::unique_ptr<QObject>& StepOwner() {
  static std::unique_ptr<QObject> owner;
  if (!owner) owner = std::make_unique<QObject>();
  return owner;
}

void RunStep(std::shared_ptr<std::vector<std::function<void()>>> steps, std::size_t i) {
  if (i >= steps->size()) return;
  (*steps)[i]();
  QTimer::singleShot(0, StepOwner().get(), [steps, i] { RunStep(steps, i + 1); });
}

}  // namespace

ProgramRun::ProgramRun(const std::string& folderPath, bool show) {
  // The boxes a test listens for while the forms are made stay the test's.
  const auto errors = ui::test::ErrorSink(), messages = ui::test::MessageSink();
  RestoreProgramState();
  ui::test::SetErrorSink(errors);
  ui::test::SetMessageSink(messages);
  ui::test::SetProgramFolder(folderPath);
  CreateProgramForms();
  if (show && VORNForm) VORNForm->Show();
  ui::Application::ProcessMessages();
}

ProgramRun::~ProgramRun() {
  StepOwner().reset();
  DestroyForms();
  ui::test::UndoTerminate();
  ui::Screen::SetCursor(ui::TCursor::Default);
  UseDefaultBoxSinks();
  RestoreProgramState();
}

void DestroyForms() {
  const std::vector<ui::Form*> forms = ui::Application::Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete *it;
  ui::Application::ProcessMessages();
}

void DuringModal(std::vector<std::function<void()>> steps) {
  auto queue = std::make_shared<std::vector<std::function<void()>>>(std::move(steps));
  QTimer::singleShot(0, StepOwner().get(), [queue] { RunStep(queue, 0); });
}

}  // namespace testsupport
