// The printer object over QPrinter, and the print dialog.
#include "platform/printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/state_registry.h"
#include "platform/forms.h"
#include "platform/qt/canvas_qt.h"
#include "platform/qt/forms_internal.h"
#include "platform/qt/gfx_files.h"
#include "platform/qt/gfx_canvas.h"
#include "platform/qt/printer_qt.h"

namespace ui {
namespace {

constexpr int kResolution = 600;

QString PdfFolderFromEnvironment() {
  const char* v = std::getenv("VORN_PRINT_TO_PDF");
  return v && *v ? QString::fromLocal8Bit(v) : QString();
}

// The number of the PDF found last, by folder and title.
QHash<QString, int> lastFound;

// The start of the names of a title's PDF files: the title, with what no file name holds
// replaced.
QString PdfBaseName(const std::string& title) {
  QString base = QString::fromStdString(title).trimmed();
  for (QChar& c : base)
    if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  if (base.isEmpty()) base = QStringLiteral("VORN2001");
  return base;
}

// "<folder>/<title>-<n>.pdf" with an n not yet taken, the first one after those this program
// took last in that folder (from 1 in a folder new to it). Only finished pages hold such a
// name: a page is written under a work name and takes its number when it is whole.
QString NextPdfName(const QString& folder, const std::string& title) {
  const QString base = PdfBaseName(title);
  QDir().mkpath(folder);
  const auto nameOf = [&](int n) { return QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n)); };
  // The search goes on from the number found last for this folder and title while that file
  // is still there, so that a folder of many prints is not read from 1 at every job; a folder
  // emptied since is read from 1 again.
  int& from = lastFound[QDir(folder).absolutePath() + QLatin1Char('/') + base];
  if (from > 1 && !QFile::exists(nameOf(from))) from = 1;
  for (int n = std::max(from, 1);; ++n) {
    const QString name = nameOf(n);
    if (QFile::exists(name)) continue;
    from = n;
    return name;
  }
}

// Renames from to `to` unless a file of that name is there: false with errno EEXIST then. On
// a file system without such a rename, a hard link does the same; without links either, the
// name is looked at first.
bool RenameUnlessTaken(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  if (::access(to.c_str(), F_OK) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Whether the file's data is on the disc (where writes are waited for at all).
bool OnTheDisc(const std::string& path) {
  if (!WritesReachTheDisc) return true;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// Removes the work files that print jobs of ended processes left in folder, of every PDF there
// ("<name>.pdf", then the work files' ending).
void RemoveLeftPdfWorkFiles(const QString& folder) {
  const QDir dir(folder);
  QSet<QString> targets;
  for (const QString& name : dir.entryList({QStringLiteral("*.pdf.*.tmp~")}, QDir::Files | QDir::Hidden))
    targets.insert(name.left(name.lastIndexOf(QStringLiteral(".pdf.")) + 4));
  for (const QString& target : targets) RemoveLeftWorkFilesOf(dir.filePath(target).toStdString());
}

// Whether the PDF at path was written whole: it ends with its trailer, and the cross-reference
// table lies where the trailer says. A write that failed half-way (a full disc) leaves a file
// cut short or with a part missing, which this tells.
bool PdfWrittenWhole(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const qint64 size = f.size();
  if (size < 32) return false;
  const qint64 tailAt = std::max<qint64>(0, size - 1024);
  if (!f.seek(tailAt)) return false;
  const QByteArray tail = f.readAll();
  if (tail.size() != size - tailAt || !tail.trimmed().endsWith("%%EOF")) return false;
  const qsizetype key = tail.lastIndexOf("startxref");
  if (key < 0) return false;
  bool number = false;
  const qint64 xref = tail.mid(key + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&number);
  if (!number || xref <= 0 || xref >= size || !f.seek(xref)) return false;
  return f.read(4) == "xref";
}

// Why the PDF file could not be opened for writing: asked of the system by opening it as the
// job would (the folder made first, as the job makes it), the fault named by its folder.
TPrintStartFailure WhyFileNotWritable(const std::string& file) {
  const std::string folder = QFileInfo(QString::fromStdString(file)).absolutePath().toStdString();
  // The nearest part of the path that is there: a file there stops the folder being made.
  std::string there = folder;
  struct stat st {};
  while (::stat(there.c_str(), &st) != 0) {
    const std::size_t slash = there.find_last_of('/');
    if (slash == std::string::npos || slash == 0) break;
    there.resize(slash);
  }
  if (::stat(there.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return {TPrintStartFault::FolderIsFile, there, {}};
  QDir().mkpath(QString::fromStdString(folder));
  errno = 0;
  const bool existed = ::access(file.c_str(), F_OK) == 0;
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const int error = fd < 0 ? errno : 0;
  if (fd >= 0) {
    ::close(fd);
    if (!existed) ::unlink(file.c_str());
  }
  switch (error) {
    case 0: return {TPrintStartFault::PrinterRefused, {}, {}};
    case ENOENT: return {TPrintStartFault::FolderMissing, folder, {}};
    case ENOTDIR: return {TPrintStartFault::FolderIsFile, folder, {}};
    case EACCES:
    case EPERM: return {TPrintStartFault::FolderDenied, folder, {}};
    case EROFS: return {TPrintStartFault::FolderReadOnly, folder, {}};
    case ENOSPC:
    case EDQUOT: return {TPrintStartFault::FolderFull, folder, {}};
    default: return {TPrintStartFault::FolderFault, folder, std::strerror(error)};
  }
}

}  // namespace
VORN_STATE(lastFound)

void RemoveLeftPrintWorkFiles() {
  const QString folder = PdfFolderFromEnvironment();
  RemoveLeftPdfWorkFiles(folder.isEmpty() ? QDir::homePath() : folder);
}

class Printer::PrinterImpl {
 public:
  PrinterImpl() : canvas(MakeCanvasOnPainter(nullptr, kResolution, 0, 0)) {}

  // Created on first use: with network printers, making one can take seconds.
  QPrinter& Q() {
    if (!printer) {
      printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setResolution(kResolution);
      ApplySettings();
    }
    return *printer;
  }

  void ApplySettings() {
    printer->setPageOrientation(orientation == TPrinterOrientation::Landscape ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
    printer->setDocName(QString::fromStdString(title));
    printer->setCreator(QStringLiteral("VORN2001"));
  }

  // A printer whose job was aborted is replaced by a fresh one with the same choices.
  void Renew() {
    if (!printer) return;
    const QString name = printer->printerName();
    const QPrinter::OutputFormat format = printer->outputFormat();
    const QString file = printer->outputFileName();
    const QPageLayout layout = printer->pageLayout();
    printer.reset();
    Q();
    if (format == QPrinter::PdfFormat) {
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(file);
    } else {
      printer->setPrinterName(name);
    }
    printer->setPageLayout(layout);
    ApplySettings();
  }

  // The job's page is written under a work name beside the file it is to become: in the
  // folder given (VORN_PRINT_TO_PDF), else the file the dialog chose, else the home folder.
  // What ended jobs left in that folder goes first.
  TPrintStartFailure StartPdf(const QString& toFolder) {
    pdf = {};
    pdf.chosen = printer->outputFileName();
    pdf.title = title;
    std::string stem;
    if (toFolder.isEmpty() && !pdf.chosen.isEmpty()) {
      pdf.target = WriteTarget(pdf.chosen.toStdString());
      pdf.folder = QFileInfo(QString::fromStdString(pdf.target)).absolutePath();
      jobPdf = pdf.chosen;
      // A file that may not be written is not replaced.
      if (::access(pdf.target.c_str(), F_OK) == 0 && ::access(pdf.target.c_str(), W_OK) != 0)
        return WhyFileNotWritable(pdf.target);
      stem = pdf.target;
    } else {
      pdf.folder = toFolder.isEmpty() ? QDir::homePath() : toFolder;
      QDir().mkpath(pdf.folder);
      stem = QDir(pdf.folder).filePath(PdfBaseName(title) + QStringLiteral(".pdf")).toStdString();
    }
    RemoveLeftPdfWorkFiles(pdf.folder);
    const int fd = CreateWorkFile(stem, pdf.work);
    if (fd < 0) {
      pdf.work.clear();
      return WhyFileNotWritable(WorkFileName(stem, 0));
    }
    ::close(fd);
    printer->setOutputFileName(QString::fromStdString(pdf.work));
    return {};
  }

  // The whole page takes its name, on the disc before it does, so that no name is ever given
  // to half a page. The name of a numbered page is taken by a rename that fails where another
  // program took that number a moment ago. Empty when the page is not whole or not named.
  std::string NamePdf() {
    if (!PdfWrittenWhole(QString::fromStdString(pdf.work)) || !OnTheDisc(pdf.work)) return {};
    std::string name = pdf.target;
    if (!name.empty()) {
      // It replaces the file chosen, with that file's permissions.
      struct stat st {};
      if (::stat(name.c_str(), &st) == 0) ::chmod(pdf.work.c_str(), st.st_mode & 07777);
      if (::rename(pdf.work.c_str(), name.c_str()) != 0) return {};
    } else {
      for (int attempt = 0; attempt < 100 && name.empty(); ++attempt) {
        const std::string next = NextPdfName(pdf.folder, pdf.title).toStdString();
        if (RenameUnlessTaken(pdf.work, next)) name = next;
        else if (errno != EEXIST) return {};
      }
      if (name.empty()) return {};
    }
    if (WritesReachTheDisc) SyncFolderOf(name);
    pdf.work.clear();
    return name;
  }

  // Ends the job's PDF: a work file still there is no page and goes; the printer takes the
  // file name it had before again (so the dialog offers no work file).
  void EndPdf() {
    if (!pdf.work.empty()) ::unlink(pdf.work.c_str());
    if (printer && !pdf.folder.isEmpty()) printer->setOutputFileName(pdf.chosen);
    pdf = {};
  }

  // Releases the painter; the canvas goes back to measuring only.
  void Close() {
    canvas->Impl().Unbind();
    if (painter && painter->isActive()) painter->end();
    painter.reset();
    printing = false;
  }

  std::unique_ptr<QPrinter> printer;
  std::unique_ptr<QPainter> painter;
  std::unique_ptr<ui::Canvas> canvas;
  TPrinterOrientation orientation = TPrinterOrientation::Portrait;
  std::string title;
  double logicalW = 0, logicalH = 0;
  bool printing = false;
  // The PDF of the job printing: written under work, it takes the name target when it is
  // whole, or without a target the next number of its title in folder. chosen is the file
  // name the printer had before (the one the dialog chose).
  struct TPdfJob {
    std::string work, target, title;
    QString folder, chosen;
  } pdf;
  std::string lastOutput;
  TPrintStartFailure startFailure;
  QString offeredPdf;  // the file name the print dialog offered last
  QString jobPdf;      // the PDF file the last job was to take, whether or not it is still there
};

Printer::Printer() : impl_(new PrinterImpl) {}
Printer::~Printer() { delete impl_; }

Printer& Printer::Instance() {
  // Never destroyed: the QPrinter must not outlive the application object's teardown order.
  static Printer* instance = new Printer;
  return *instance;
}

void Printer::SetOrientation(TPrinterOrientation o) {
  impl_->orientation = o;
  if (impl_->printer && !impl_->printing) impl_->ApplySettings();
}
TPrinterOrientation Printer::Orientation() const { return impl_->orientation; }

void Printer::SetTitle(const std::string& title) {
  impl_->title = title;
  if (impl_->printer && !impl_->printing) impl_->ApplySettings();
}
std::string Printer::Title() const { return impl_->title; }

int Printer::Resolution() const { return kResolution; }

void Printer::SetLogicalPageMM(double widthMM, double heightMM) {
  impl_->logicalW = widthMM;
  impl_->logicalH = heightMM;
}

bool Printer::BeginDoc() {
  if (impl_->printing) Abort();
  QPrinter& q = impl_->Q();
  impl_->ApplySettings();
  impl_->startFailure = {};
  const auto refused = [&](TPrintStartFailure why) {
    impl_->EndPdf();
    impl_->startFailure = std::move(why);
    return false;
  };
  const QString folder = PdfFolderFromEnvironment();
  if (!folder.isEmpty()) q.setOutputFormat(QPrinter::PdfFormat);
  if (q.outputFormat() == QPrinter::PdfFormat)
    if (TPrintStartFailure why = impl_->StartPdf(folder); why.Fault != TPrintStartFault::None)
      return refused(std::move(why));
  // A paper without a printable area (a custom size eaten by its margins) takes no page:
  // the page could not be scaled into it.
  const QRectF area = q.pageLayout().paintRect(QPageLayout::Millimeter);
  if (!(area.width() > 0 && area.height() > 0) || q.pageLayout().paintRectPixels(kResolution).isEmpty())
    return refused({TPrintStartFault::NoPaperArea, {}, {}});
  impl_->painter = std::make_unique<QPainter>();
  if (!impl_->painter->begin(&q)) {
    impl_->painter.reset();
    return refused(impl_->pdf.work.empty() ? TPrintStartFailure{TPrintStartFault::PrinterRefused, {}, {}}
                                           : WhyFileNotWritable(impl_->pdf.work));
  }
  // The page is laid out for a fixed area from the printable origin; where the printable area
  // is smaller, the whole page shrinks evenly rather than being cut.
  double scale = 1.0;
  if (impl_->logicalW > 0 && impl_->logicalH > 0)
    scale = std::min({1.0, area.width() / impl_->logicalW, area.height() / impl_->logicalH});
  impl_->painter->scale(scale, scale);
  impl_->canvas->Impl().BindPainter(impl_->painter.get(), static_cast<int>(q.width() / scale),
                                    static_cast<int>(q.height() / scale));
  impl_->printing = true;
  return true;
}

bool Printer::EndDoc() {
  if (!impl_->printing) return false;
  impl_->canvas->Impl().Unbind();
  const bool ended = !impl_->painter || !impl_->painter->isActive() || impl_->painter->end();
  const bool failed = impl_->printer && impl_->printer->printerState() == QPrinter::Error;
  impl_->Close();
  const bool toFile = !impl_->pdf.work.empty();
  const std::string named = toFile && ended && !failed ? impl_->NamePdf() : std::string();
  impl_->EndPdf();
  impl_->lastOutput = named;
  if (!ended || failed || (toFile && named.empty())) {
    // Half a file is no page: it goes, and the next job starts afresh.
    impl_->Renew();
    return false;
  }
  if (toFile) impl_->jobPdf = QString::fromStdString(named);
  return true;
}

bool Printer::NewPage() {
  if (!impl_->printing || !impl_->printer) return false;
  return impl_->printer->newPage();
}

void Printer::Abort() {
  if (!impl_->printing) return;
  impl_->canvas->Impl().Unbind();
  if (impl_->printer) impl_->printer->abort();
  impl_->Close();
  impl_->EndPdf();
  impl_->lastOutput.clear();
  impl_->Renew();
}

bool Printer::Printing() const { return impl_->printing; }
ui::Canvas& Printer::Canvas() { return *impl_->canvas; }
int Printer::PageWidth() const { return impl_->Q().width(); }
int Printer::PageHeight() const { return impl_->Q().height(); }
std::string Printer::LastOutputFile() const { return impl_->lastOutput; }
const TPrintStartFailure& Printer::LastStartFailure() const { return impl_->startFailure; }

QPrinter& QtPrinterOfImpl(Printer::PrinterImpl& Impl) { return Impl.Q(); }

PrintDialog::PrintDialog(Form* owner, const std::string& name) : owner_(owner), name_(name) {
  if (owner_) owner_->RegisterComponent(this);
}

PrintDialog::~PrintDialog() {
  if (owner_) owner_->UnregisterComponent(this);
}

bool PrintDialog::Execute() {
  // With VORN_PRINT_TO_PDF naming a folder, every print goes to a PDF file there, without a
  // dialog: a run without a screen or a printer still prints.
  if (!PdfFolderFromEnvironment().isEmpty()) return true;
  Printer& printer = Printer::Instance();
  QPrinter& q = QtPrinterOfImpl(*printer.impl_);
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    // No printer at all: the dialog offers printing to a PDF file, with a name ready, named
    // after the job about to print. The file of an earlier job is never offered again:
    // accepting it would overwrite that page.
    q.setOutputFormat(QPrinter::PdfFormat);
    const QString current = q.outputFileName();
    if (current.isEmpty() || current == printer.impl_->offeredPdf || current == printer.impl_->jobPdf ||
        QFileInfo::exists(current)) {
      printer.impl_->offeredPdf = NextPdfName(QDir::homePath(), printer.Title());
      q.setOutputFileName(printer.impl_->offeredPdf);
    }
  }
  QPrintDialog dialog(&q, owner_ ? FormWidget(owner_) : nullptr);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace ui
