#include "tests/support/program.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "app/program_forms.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/forms.h"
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

// The steps of one modal showing: the dialog they run in (the one whose showing began after
// they were given) and whether that showing has ended, its dialog hidden.
struct TModalRun {
  std::vector<std::function<void()>> Steps;
  std::vector<ui::Form*> ShowingBefore;
  ui::Form* Dialog = nullptr;
  bool Ended = false;
};

// Marks the run ended when its dialog is hidden, as every end of a modal showing hides it.
class HideWatch : public QObject {
 public:
  HideWatch(QObject* Owner, std::shared_ptr<TModalRun> Run) : QObject(Owner), run_(std::move(Run)) {}
  bool eventFilter(QObject* Watched, QEvent* E) override {
    if (E->type() == QEvent::Hide) run_->Ended = true;
    return QObject::eventFilter(Watched, E);
  }

 private:
  std::shared_ptr<TModalRun> run_;
};

ui::Form* NewModalForm(const std::vector<ui::Form*>& Before) {
  for (ui::Form* f : ui::test::ModalForms())
    if (std::find(Before.begin(), Before.end(), f) == Before.end()) return f;
  return nullptr;
}

// A dialog still shown after the steps: an OK that refused, say, would keep the test waiting
// for its timeout. It is closed, and the test fails now, saying so.
void CloseIfStillOpen(const TModalRun& Run) {
  if (!Run.Dialog || Run.Ended) return;
  const std::vector<ui::Form*> modal = ui::test::ModalForms();
  if (std::find(modal.begin(), modal.end(), Run.Dialog) == modal.end()) return;
  ADD_FAILURE() << Run.Dialog->Name() << " was still open when the test's steps ended: closed";
  Run.Dialog->SetVisible(false);
}

void RunStep(std::shared_ptr<TModalRun> Run, std::size_t i, HideWatch* Watch) {
  if (i == 0 && (Run->Dialog = NewModalForm(Run->ShowingBefore))) {
    Watch = new HideWatch(StepOwner().get(), Run);
    ui::test::WidgetOf(*Run->Dialog)->installEventFilter(Watch);
  }
  if (i >= Run->Steps.size()) {
    CloseIfStillOpen(*Run);
    delete Watch;
    return;
  }
  Run->Steps[i]();
  QTimer::singleShot(0, StepOwner().get(), [Run, i, Watch] { RunStep(Run, i + 1, Watch); });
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
  auto run = std::make_shared<TModalRun>();
  run->Steps = std::move(steps);
  run->ShowingBefore = ui::test::ModalForms();
  QTimer::singleShot(0, StepOwner().get(), [run] { RunStep(run, 0, nullptr); });
}

}  // namespace testsupport
