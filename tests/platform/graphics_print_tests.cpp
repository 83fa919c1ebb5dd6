// Real print jobs to PDF (VORN_PRINT_TO_PDF), checked with pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "platform/printer.h"
#include "platform/qt/canvas_qt.h"
#include "platform/wmf_writer.h"
#include "tests/platform/graphics_support.h"
#include "tests/support/tools.h"

using namespace ui;

namespace {

int Dots(double mm) { return static_cast<int>(std::lround(mm * 600 / 25.4)); }

struct Word {
  double xMin, yMin, xMax, yMax;  // millimetres from the page's top left
};

// Boxes of the words equal to `word` on the first page.
std::vector<Word> FindWord(const std::string& pdf, const std::string& word) {
  const std::string html = testsupport::RunTool("pdftotext", {"-bbox", pdf, "-"});
  std::vector<Word> found;
  const std::regex re(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it) {
    if ((*it)[5] != word) continue;
    const double k = 25.4 / 72;
    found.push_back({std::stod((*it)[1]) * k, std::stod((*it)[2]) * k, std::stod((*it)[3]) * k, std::stod((*it)[4]) * k});
  }
  return found;
}

std::string InfoField(const std::string& info, const std::string& field) {
  std::istringstream in(info);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) {
      std::string v = line.substr(field.size() + 1);
      v.erase(0, v.find_first_not_of(' '));
      return v;
    }
  return {};
}

// One page with a marker text at (x, y) mm of the logical page; returns the PDF's path.
std::string PrintMarker(TPrinterOrientation o, const std::string& title, double pageW, double pageH, double x, double y) {
  Printer& pr = Printer::Instance();
  pr.SetOrientation(o);
  pr.SetTitle(title);
  pr.SetLogicalPageMM(pageW, pageH);
  if (!pr.BeginDoc()) return {};
  Canvas& c = pr.Canvas();
  c.SetFontName("Arial");
  c.SetFontSize(12);
  c.SetBrushStyle(TBrushStyle::Clear);
  c.TextOut(Dots(x), Dots(y), "Marker");
  c.SetPenWidth(Dots(0.5));
  c.MoveTo(Dots(10), Dots(10));
  c.LineTo(Dots(100), Dots(10));
  pr.EndDoc();
  return pr.LastOutputFile();
}

// Qt's PDF margins; the painter's origin is the corner of the printable area.
double MarginLeftMM() { return 3.53; }

// How much a logical page of w x h mm shrinks to fit the printable area (A4 needs none for
// 200 x 280, Letter does).
double FitScale(double w, double h) {
  const Printer& pr = Printer::Instance();
  return std::min({1.0, pr.PageWidth() * 25.4 / 600 / w, pr.PageHeight() * 25.4 / 600 / h});
}

}  // namespace

TEST(Printer, LandscapeJobWritesOnePageWithTitleAndTextWhereTheMillimetresSay) {
  const std::string pdf = PrintMarker(TPrinterOrientation::Landscape, "Heat loss table", 280, 200, 50, 30);
  ASSERT_FALSE(pdf.empty());
  EXPECT_NE(pdf.find("/print/Heat loss table-"), std::string::npos) << pdf;
  EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_FALSE(Printer::Instance().Printing());
  const std::string info = testsupport::RunTool("pdfinfo", {pdf});
  EXPECT_EQ(InfoField(info, "Title"), "Heat loss table");
  EXPECT_EQ(InfoField(info, "Pages"), "1");
  double w = 0, h = 0;
  ASSERT_EQ(std::sscanf(InfoField(info, "Page size").c_str(), "%lf x %lf", &w, &h), 2) << info;
  EXPECT_GT(w, h);
  const auto words = FindWord(pdf, "Marker");
  ASSERT_EQ(words.size(), 1u);
  // The printable area starts at the PDF margin; the text's cell top-left is at (50, 30) mm from it.
  const double k = FitScale(280, 200);
  EXPECT_NEAR(words[0].xMin, MarginLeftMM() + 50 * k, 0.5);
  EXPECT_NEAR(words[0].yMin, MarginLeftMM() + 30 * k, 0.8);
  // 12 pt Arial is about 4.9 mm from ascent to descent.
  EXPECT_NEAR(words[0].yMax - words[0].yMin, 12 * 25.4 / 72 * 1.15 * k, 0.8);
}

TEST(Printer, PortraitJobAndRunningNumbers) {
  const std::string a = PrintMarker(TPrinterOrientation::Portrait, "Sheet", 200, 280, 20, 250);
  const std::string b = PrintMarker(TPrinterOrientation::Portrait, "Sheet", 200, 280, 20, 250);
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  const std::string info = testsupport::RunTool("pdfinfo", {b});
  double w = 0, h = 0;
  ASSERT_EQ(std::sscanf(InfoField(info, "Page size").c_str(), "%lf x %lf", &w, &h), 2) << info;
  EXPECT_LT(w, h);
  const auto words = FindWord(b, "Marker");
  ASSERT_EQ(words.size(), 1u);
  EXPECT_NEAR(words[0].yMin, MarginLeftMM() + 250 * FitScale(200, 280), 0.8);
}

TEST(Printer, LogicalPageLargerThanThePrintableAreaShrinksEvenly) {
  // 400 x 300 mm on A4 landscape (about 290 x 203 mm printable): scale = 203 / 300.
  const std::string pdf = PrintMarker(TPrinterOrientation::Landscape, "Scaled", 400, 300, 200, 150);
  ASSERT_FALSE(pdf.empty());
  const auto words = FindWord(pdf, "Marker");
  ASSERT_EQ(words.size(), 1u);
  const double scale = FitScale(400, 300);
  EXPECT_LT(scale, 0.7);
  EXPECT_EQ(Printer::Instance().Canvas().Width(), 0);  // the job is over: measuring only
  EXPECT_NEAR(words[0].xMin, MarginLeftMM() + 200 * scale, 0.6);
  EXPECT_NEAR(words[0].yMin, MarginLeftMM() + 150 * scale, 0.8);
}

TEST(Printer, CanvasKeepsItsToolsOutsideAJobAndMeasuresLikeTheScreenCanvasAt600Dpi) {
  Printer& pr = Printer::Instance();
  EXPECT_EQ(pr.Resolution(), 600);
  Canvas& c = pr.Canvas();
  c.SetFontName("Courier New");
  c.SetFontSize(20);
  EXPECT_EQ(c.FontHeight(), 167);
  const int before = c.TextHeight("O");
  const int widthBefore = c.TextWidth("Insulation 40 mm");
  pr.SetTitle("Metrics");
  pr.SetLogicalPageMM(200, 280);
  pr.SetOrientation(TPrinterOrientation::Portrait);
  ASSERT_TRUE(pr.BeginDoc());
  EXPECT_EQ(c.FontName(), "Courier New");
  EXPECT_EQ(c.Dpi(), 600);
  EXPECT_EQ(c.TextHeight("O"), before);
  EXPECT_EQ(c.TextWidth("Insulation 40 mm"), widthBefore);
  QImage img(10, 10, QImage::Format_RGB32);
  auto screen = MakeCanvas(&img, 600);
  screen->SetFontName("Courier New");
  screen->SetFontSize(20);
  EXPECT_EQ(screen->TextHeight("O"), before);
  EXPECT_EQ(screen->TextWidth("Insulation 40 mm"), widthBefore);
  pr.EndDoc();
  std::printf("Courier New 20 pt at 600 dpi: TextHeight %d\n", before);
}

TEST(Printer, AbortEndsAFailedJobSoTheNextCanStart) {
  Printer& pr = Printer::Instance();
  pr.SetTitle("Aborted");
  ASSERT_TRUE(pr.BeginDoc());
  pr.Canvas().TextOut(100, 100, "half a page");
  pr.Abort();
  EXPECT_FALSE(pr.Printing());
  EXPECT_TRUE(pr.LastOutputFile().empty());
  const char* folder = std::getenv("VORN_PRINT_TO_PDF");
  ASSERT_NE(folder, nullptr);
  EXPECT_FALSE(QFile::exists(QString::fromLocal8Bit(folder) + "/Aborted-1.pdf"));
  const std::string pdf = PrintMarker(TPrinterOrientation::Portrait, "After abort", 200, 280, 20, 20);
  ASSERT_FALSE(pdf.empty());
  EXPECT_EQ(InfoField(testsupport::RunTool("pdfinfo", {pdf}), "Pages"), "1");
  EXPECT_EQ(FindWord(pdf, "Marker").size(), 1u);
}

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& Dir) {
  std::vector<std::string> names;
  for (const QString& n : QDir(QString::fromStdString(Dir)).entryList(QDir::Files | QDir::Hidden, QDir::Name))
    names.push_back(n.toStdString());
  return names;
}

// A page is written under a work name beside the PDF it is to become and takes its name, with
// the next number free, only when it is whole. The work files that jobs of processes no longer
// running left (killed half-way) go at the next print, of any title, and at the removal a start
// makes; those of a program still printing stay; none holds a number.
TEST(Printer, APageTakesItsNameOnlyWhenWhole) {
  const std::string dir = gfxtest::ScratchDir("print_work");
  const std::string saved = std::getenv("VORN_PRINT_TO_PDF");
  setenv("VORN_PRINT_TO_PDF", dir.c_str(), 1);
  const auto workOf = [](const std::string& title, pid_t pid) {
    return title + ".pdf." + std::to_string(pid) + "-0.tmp~";
  };
  const pid_t ended = testsupport::EndedProcess(), running = ::getppid();
  for (const std::string& f : {workOf("Sheet", ended), workOf("Other", ended), workOf("Sheet", running)})
    gfxtest::WriteAll(dir + "/" + f, "%PDF-1.4 half a page");
  Printer& pr = Printer::Instance();
  pr.SetTitle("Sheet");
  pr.SetOrientation(TPrinterOrientation::Portrait);
  pr.SetLogicalPageMM(200, 280);
  ASSERT_TRUE(pr.BeginDoc());
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{workOf("Sheet", running), workOf("Sheet", ::getpid())}))
      << "while it prints, the page has no name of a PDF";
  pr.Canvas().TextOut(Dots(20), Dots(20), "Whole");
  ASSERT_TRUE(pr.EndDoc());
  EXPECT_EQ(pr.LastOutputFile(), dir + "/Sheet-1.pdf");
  EXPECT_EQ(FindWord(pr.LastOutputFile(), "Whole").size(), 1u);
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"Sheet-1.pdf", workOf("Sheet", running)}));
  gfxtest::WriteAll(dir + "/" + workOf("Other", ended), "%PDF-1.4 half a page");
  RemoveLeftPrintWorkFiles();
  EXPECT_EQ(Entries(dir), (std::vector<std::string>{"Sheet-1.pdf", workOf("Sheet", running)}));
  setenv("VORN_PRINT_TO_PDF", saved.c_str(), 1);
}

// A file chosen in the print dialog is written under its work name too: a job that fails
// leaves the file there as it was, one that ends replaces it with its page.
TEST(Printer, AChosenFileIsReplacedOnlyByAWholePage) {
  const std::string dir = gfxtest::ScratchDir("print_chosen");
  const std::string file = dir + "/chosen.pdf";
  gfxtest::WriteAll(file, "the page printed before");
  const std::string saved = std::getenv("VORN_PRINT_TO_PDF");
  unsetenv("VORN_PRINT_TO_PDF");
  Printer& pr = Printer::Instance();
  test::QtPrinterOf(pr)->setOutputFormat(QPrinter::PdfFormat);
  test::QtPrinterOf(pr)->setOutputFileName(QString::fromStdString(file));
  pr.SetTitle("Chosen");
  ASSERT_TRUE(pr.BeginDoc());
  pr.Canvas().TextOut(Dots(20), Dots(20), "Half");
  pr.Abort();
  EXPECT_EQ(gfxtest::ReadAll(file), "the page printed before");
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"chosen.pdf"});
  ASSERT_TRUE(pr.BeginDoc());
  pr.Canvas().TextOut(Dots(20), Dots(20), "Replaced");
  EXPECT_TRUE(pr.EndDoc());
  EXPECT_EQ(pr.LastOutputFile(), file);
  EXPECT_EQ(FindWord(file, "Replaced").size(), 1u);
  EXPECT_EQ(Entries(dir), std::vector<std::string>{"chosen.pdf"});
  test::QtPrinterOf(pr)->setOutputFileName(QString());  // an aborted job renews the printer
  setenv("VORN_PRINT_TO_PDF", saved.c_str(), 1);
}

TEST(Printer, BeginDocFailsCleanlyWhenTheOutputCannotBeWritten) {
  const std::string saved = std::getenv("VORN_PRINT_TO_PDF") ? std::getenv("VORN_PRINT_TO_PDF") : "";
  setenv("VORN_PRINT_TO_PDF", "/dev/null/cannot", 1);
  Printer& pr = Printer::Instance();
  pr.SetTitle("Nowhere");
  EXPECT_FALSE(pr.BeginDoc());
  EXPECT_FALSE(pr.Printing());
  pr.Canvas().TextOut(10, 10, "ignored");  // draws nothing, does not crash
  pr.EndDoc();
  setenv("VORN_PRINT_TO_PDF", saved.c_str(), 1);
  EXPECT_FALSE(PrintMarker(TPrinterOrientation::Portrait, "Works again", 200, 280, 20, 20).empty());
}

TEST(Printer, PrintDialogConfirmsAtOnceWhenPrintingToPdf) {
  PrintDialog dialog(nullptr, "PrintDialog1");
  EXPECT_TRUE(dialog.Execute());
  EXPECT_EQ(dialog.Name(), "PrintDialog1");
}

TEST(Printer, MetafileAndBitmapPrintOnThePage) {
  const std::string dir = gfxtest::ScratchDir("print_pictures");
  WmfWriter w(200, 100);
  w.SetBrush(clYellow);
  w.Rectangle(0, 0, 200, 100);
  w.SetFont("Arial", -20);
  w.TextOut(10, 10, "Vector");
  ASSERT_TRUE(w.SaveToFile(dir + "/logo.wmf"));
  Picture wmf;
  wmf.LoadFromFile(dir + "/logo.wmf");
  Printer& pr = Printer::Instance();
  pr.SetTitle("Pictures");
  pr.SetOrientation(TPrinterOrientation::Portrait);
  pr.SetLogicalPageMM(200, 280);
  ASSERT_TRUE(pr.BeginDoc());
  pr.Canvas().StretchDraw(Dots(20), Dots(40), Dots(120), Dots(90), wmf);
  pr.EndDoc();
  // The metafile's text is real text on the page, scaled with the picture: 100 mm wide frame
  // of 200 units, so the text starts 5 mm in.
  const auto words = FindWord(pr.LastOutputFile(), "Vector");
  ASSERT_EQ(words.size(), 1u);
  const double k = FitScale(200, 280);
  EXPECT_NEAR(words[0].xMin, MarginLeftMM() + 25 * k, 0.8);
  EXPECT_NEAR(words[0].yMin, MarginLeftMM() + 45 * k, 1.0);
}

TEST(Printer, WithoutPrintersTheDialogOffersAPdfFileInTheHomeFolder) {
  ASSERT_TRUE(QPrinterInfo::availablePrinters().isEmpty()) << "the tests' environment names no print server";
  const std::string home = gfxtest::ScratchDir("home");
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const std::string savedPdf = std::getenv("VORN_PRINT_TO_PDF");
  Printer& pr = Printer::Instance();
  // A job printed earlier, its file gone since: its name is not what the dialog offers.
  pr.SetTitle("Earlier");
  ASSERT_TRUE(pr.BeginDoc());
  pr.EndDoc();
  std::remove(pr.LastOutputFile().c_str());
  setenv("HOME", home.c_str(), 1);
  unsetenv("VORN_PRINT_TO_PDF");
  pr.SetTitle("From the dialog");
  // The user accepts what the dialog offers, and prints a job with the word given.
  auto printThroughDialog = [&](const char* word) {
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        sawDialog = true;
        d->accept();
      }
    });
    PrintDialog dialog(nullptr, "PrintDialog1");
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(sawDialog);
    if (!pr.BeginDoc()) return std::string();
    pr.Canvas().TextOut(100, 100, word);
    pr.EndDoc();
    return pr.LastOutputFile();
  };
  const std::string first = printThroughDialog("Dialog");
  // A second job is offered a file of its own: the first page is not overwritten.
  const std::string second = printThroughDialog("Again");
  setenv("HOME", savedHome.c_str(), 1);
  setenv("VORN_PRINT_TO_PDF", savedPdf.c_str(), 1);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.rfind(home + "/", 0), 0u) << first;
  EXPECT_NE(first.find(".pdf"), std::string::npos) << first;
  EXPECT_EQ(FindWord(first, "Dialog").size(), 1u);
  EXPECT_NE(second, first);
  EXPECT_EQ(FindWord(second, "Again").size(), 1u);
}
