// The application object, the screen object and message boxes.
#include "platform/application.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>

#include "base/state_registry.h"
#include "platform/picture.h"
#include "platform/textfile.h"
#include "platform/qt/control_impl.h"
#include "platform/qt/forms_internal.h"

namespace ui {

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VORN_OWN_MALLOC 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VORN_OWN_MALLOC 1
#endif

// The forms make thousands of small objects before the first window shows, some 12 MB of
// heap. Where each page fault is dear (a virtual machine), taking that heap in 4 KB pages is a
// third of the start; in huge pages, where the kernel gives them on request, it is a handful
// of faults. So before anything else the heap is grown once, by a pad that holds the start,
// and that part is marked for huge pages. What is never touched takes no memory; a kernel
// that gives no huge pages on request, or another allocator, is left as it is.
#if defined(__GLIBC__) && defined(__linux__) && !defined(VORN_OWN_MALLOC)
[[gnu::constructor(101)]] void TakeTheStartHeapInHugePages() {
  constexpr std::uintptr_t kHugePage = 2u << 20, kPad = 32u << 20;
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  mallopt(M_TOP_PAD, int(kPad));
  // Setting the pad stops malloc from raising its threshold for mapping blocks of their own
  // as it otherwise does once a large block is freed: without this, every large picture (a
  // product page, a screen's bitmap) would be mapped and faulted in afresh each time. These
  // are the values that raising reaches.
  mallopt(M_MMAP_THRESHOLD, int(kPad));
  mallopt(M_TRIM_THRESHOLD, int(2 * kPad));
  // A few blocks below the size malloc maps on their own, until one makes it grow the heap.
  void* blocks[8];
  int n = 0;
  while (n < 8 && reinterpret_cast<std::uintptr_t>(sbrk(0)) == before) blocks[n++] = malloc(120 * 1024);
  for (int i = 0; i < n; ++i) free(blocks[i]);
  const auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t start = (before + kHugePage - 1) & ~(kHugePage - 1);
  if (top > start) madvise(reinterpret_cast<void*>(start), top - start, MADV_HUGEPAGE);
}
#endif

struct AppState {
  QApplication* app = nullptr;  // lives until the process ends
  std::vector<Form*> forms;
  std::vector<std::pair<Form*, std::function<void()>>> clearRefs;
  bool terminated = false;
  bool cursorOverridden = false;
  TCursor cursor = TCursor::Default;
};

AppState& S() {
  static AppState s;
  return s;
}

QString BoxTitle() {
  if (Form* f = Application::MainForm())
    if (!f->Caption().empty()) return ToQ(f->Caption());
  return QString::fromStdString(std::filesystem::path(Application::ExeName()).stem().string());
}

// Fusion with the list box layout of the form library: the drop-down button is as narrow as
// the Windows one, so that a narrow list (a pipe size of 55 pixels) has room for its text.
class FormStyle : public QProxyStyle {
 public:
  FormStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                       const QWidget* w) const override {
    if (cc != CC_ComboBox) return QProxyStyle::subControlRect(cc, opt, sc, w);
    constexpr int frame = 2, button = 15;
    const QRect r = opt->rect;
    switch (sc) {
      case SC_ComboBoxArrow:
        return visualRect(opt->direction, r, QRect(r.right() - frame - button + 1, r.top() + frame, button, r.height() - 2 * frame));
      case SC_ComboBoxEditField:
        return visualRect(opt->direction, r, QRect(r.left() + frame, r.top() + frame, r.width() - 2 * frame - button, r.height() - 2 * frame));
      default:
        return QProxyStyle::subControlRect(cc, opt, sc, w);
    }
  }
};

}  // namespace

std::function<void(const std::string&)> ErrorBoxSink, MessageBoxSink;
VORN_STATE(ErrorBoxSink, MessageBoxSink)
std::string ProgramFilePath;
VORN_STATE(ProgramFilePath)
std::string BoxButtonCaption;
VORN_STATE(BoxButtonCaption)

namespace {
void CaptionBoxButton(QMessageBox& box) {
  if (!BoxButtonCaption.empty()) box.button(QMessageBox::Ok)->setText(ToQ(BoxButtonCaption));
}
}  // namespace

bool ApplicationTerminated() { return S().terminated; }
void SetApplicationTerminated(bool Terminated) { S().terminated = Terminated; }

// The faces the program names (Arial, MS Sans Serif, SimSun ...) resolve through the
// fontconfig file that ships in the program folder; a setting already made wins.
static void UseProgramFontConfig() {
  if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) return;
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return;
  exe[n] = 0;
  const QString conf = QFileInfo(QString::fromLocal8Bit(exe)).absolutePath() + QStringLiteral("/fonts/fonts.conf");
  if (QFileInfo::exists(conf)) qputenv("FONTCONFIG_FILE", conf.toLocal8Bit());
}

void Application::Initialize(int& argc, char** argv) {
  AppState& s = S();
  if (s.app) return;
  UseProgramFontConfig();
  s.app = new QApplication(argc, argv);
  QApplication::setStyle(new FormStyle);
  TFontSpec appFont;  // MS Sans Serif, 8 points
  QApplication::setFont(ControlQFont(appFont));
  // The program ends by the main form's closing or Terminate, never by a last window going.
  QApplication::setQuitOnLastWindowClosed(false);
  InstallFormTracking();
  // What the file layer finds wrong with a file it reads goes to the standard error box.
  SetFileReportSink(&Application::ShowException);
}

bool Application::Initialized() { return S().app != nullptr; }

Form* Application::MainForm() { return S().forms.empty() ? nullptr : S().forms.front(); }

Form* Application::FindForm(const std::string& name) {
  for (Form* f : S().forms)
    if (f->Name() == name) return f;
  return nullptr;
}

const std::vector<Form*>& Application::Forms() { return S().forms; }

void Application::AddForm(Form* f, std::function<void()> clearRef) {
  S().forms.push_back(f);
  if (clearRef) S().clearRefs.emplace_back(f, std::move(clearRef));
}

void Application::RemoveForm(Form* f) {
  AppState& s = S();
  std::erase(s.forms, f);
  for (auto it = s.clearRefs.begin(); it != s.clearRefs.end();) {
    if (it->first == f) {
      auto clear = std::move(it->second);
      it = s.clearRefs.erase(it);
      clear();
    } else {
      ++it;
    }
  }
}

void Application::Run() {
  AppState& s = S();
  if (!s.app || s.terminated) return;
  if (Form* main = MainForm())
    if (!main->Visible()) main->Show();
  if (!s.terminated) QApplication::exec();
  // The application destroys its forms, the last created first.
  std::vector<Form*> forms = s.forms;
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) delete *it;
}

void Application::Terminate() {
  S().terminated = true;
  // Ends the message loop and every modal loop inside it.
  QCoreApplication::exit(0);
}

void Application::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Application::ReturnFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::string Application::ExeName() {
  if (!ProgramFilePath.empty()) return ProgramFilePath;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

void Application::Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const EPictureError& e) {
    // A picture shown again and again (at every hover, every page) is named once.
    ReportPictureError(e);
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("An unexpected error occurred.");
  }
}

void Application::ShowException(const std::string& message) {
  if (ErrorBoxSink) {
    ErrorBoxSink(message);
    return;
  }
  if (!S().app) return;
  QMessageBox box(QMessageBox::Critical, BoxTitle(), ToQ(message), QMessageBox::Ok);
  CaptionBoxButton(box);
  box.exec();
}

void SetBoxButtonCaption(const std::string& caption) { BoxButtonCaption = caption; }

void ShowMessage(const std::string& text) {
  if (MessageBoxSink) {
    MessageBoxSink(text);
    return;
  }
  if (!S().app) return;
  QMessageBox box(QMessageBox::NoIcon, BoxTitle(), ToQ(text), QMessageBox::Ok);
  CaptionBoxButton(box);
  box.exec();
}

namespace Screen {

int Width() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 0;
}

int Height() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 0;
}

int LayoutWidth() {
  const int W = Width(), H = Height();
  const int FourThirds = static_cast<int>((4LL * H + 1) / 3);  // round(4H/3) for whole pixels
  return W < FourThirds ? W : FourThirds;
}

int LayoutLeft() { return (Width() - LayoutWidth()) / 2; }

void SetCursor(TCursor c) {
  AppState& s = S();
  s.cursor = c;
  if (!s.app) return;
  if (c == TCursor::Default) {
    if (s.cursorOverridden) QGuiApplication::restoreOverrideCursor();
    s.cursorOverridden = false;
    return;
  }
  const Qt::CursorShape shape = c == TCursor::HandPoint ? Qt::PointingHandCursor
                                : c == TCursor::Cross   ? Qt::CrossCursor
                                                        : Qt::WaitCursor;
  if (s.cursorOverridden) {
    QGuiApplication::changeOverrideCursor(QCursor(shape));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(shape));
    s.cursorOverridden = true;
  }
}

TCursor Cursor() { return S().cursor; }

}  // namespace Screen

}  // namespace ui
