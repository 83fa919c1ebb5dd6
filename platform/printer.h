#pragma once
// The printer object and the print dialog. The resolution is fixed at 600 dpi on every printer
// and on PDF. The environment setting VORN_PRINT_TO_PDF=<folder> sends every job to a PDF file
// in that folder (named after the job title and a running number) without showing a dialog.
// A PDF is written under a work name beside it and takes its name only when it is whole.
#include <string>

#include "platform/canvas.h"
#include "platform/forms.h"

class QPrinter;

namespace ui {

class Form;
class Printer;
namespace test {
QPrinter* QtPrinterOf(Printer& P);
}

enum class TPrinterOrientation { Portrait, Landscape };

// Why a job could not start, for the words of its report.
enum class TPrintStartFault {
  None,
  NoPaperArea,     // a paper without a printable area
  FolderMissing,   // the PDF's folder is not there and cannot be made
  FolderIsFile,    // Folder is a file where a folder of the path should be
  FolderDenied,    // no permission to write into Folder
  FolderReadOnly,  // Folder lies on a file system that is mounted read-only
  FolderFull,      // no room left on Folder's disc
  FolderFault,     // another fault of the system, in its words (SystemText)
  PrinterRefused,  // the printer (not a file) did not take the job
};
struct TPrintStartFailure {
  TPrintStartFault Fault = TPrintStartFault::None;
  std::string Folder;
  std::string SystemText;
};

class Printer {
 public:
  static Printer& Instance();  // created on first use, not at start-up
  void SetOrientation(TPrinterOrientation o);
  TPrinterOrientation Orientation() const;
  // PDF title and print-queue job name; the print dialog names the PDF file it offers after it.
  void SetTitle(const std::string& title);
  std::string Title() const;
  int Resolution() const;  // dots per inch (600)
  // The logical page in millimetres from the printable origin; when the printable area is
  // smaller, the canvas scales the page down evenly so nothing is cut.
  void SetLogicalPageMM(double widthMM, double heightMM);
  // False when the job cannot start (reported to the caller), also on a paper without a
  // printable area.
  bool BeginDoc();
  // Why the last BeginDoc returned false (Fault None after one that started).
  const TPrintStartFailure& LastStartFailure() const;
  // False when the job could not be finished: a PDF not written whole (a full disc) is removed.
  bool EndDoc();
  bool NewPage();   // ends the page and starts the next of the same job; false outside a job
  void Abort();     // ends a failed job so the next can start
  bool Printing() const;
  // Draws between BeginDoc and EndDoc. Outside a job it keeps font, pen and brush (set before
  // BeginDoc, they carry into the job) and measures text, but draws nothing.
  ui::Canvas& Canvas();
  int PageWidth() const;   // printable area in dots
  int PageHeight() const;
  std::string LastOutputFile() const;  // the PDF written by the last job, if any
  class PrinterImpl;

 private:
  friend class PrintDialog;
  friend QPrinter* test::QtPrinterOf(Printer& P);
  Printer();
  ~Printer();
  PrinterImpl* impl_;
};

// Removes the work files of PDFs that print jobs of processes no longer running left (a print
// killed before its page was whole) from the folder a print without a dialog goes to
// (VORN_PRINT_TO_PDF, else the home folder); those of a program still printing stay. Makes no
// printer.
void RemoveLeftPrintWorkFiles();

// Owned by its form, which deletes it.
class PrintDialog : public Component {
 public:
  PrintDialog(Form* owner, const std::string& name);
  ~PrintDialog() override;
  // Shows the dialog (or, with VORN_PRINT_TO_PDF, confirms at once); false when cancelled.
  bool Execute();
  const std::string& Name() const { return name_; }

 private:
  Form* owner_;
  std::string name_;
};

}  // namespace ui
