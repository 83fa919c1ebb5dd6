#pragma once
// The product screen as a user drives it: the ten forms created once per process from the built
// program folder, tabs chosen as a click on the tab bar would, pages printed to PDF. A fixture
// program folder of flat marker pictures and small page texts shows where each picture and
// section goes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTabBar>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/vorn_wait_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/test_hooks.h"
#include "platform/wmf_writer.h"
#include "reports/product_pages.h"
#include "tests/support/env.h"
#include "tests/support/program.h"
#include "tests/support/tools.h"
#include "tools/artwork/picture_files.h"

namespace product_test {

namespace fs = std::filesystem;

using testsupport::OutputDir;

inline std::string ShippedAppDir() { return (testsupport::BuiltProgramDir() / "").string(); }

// The colour of a pixel of a Qt image as our colour type.
inline ui::TColor ColourAt(const QImage& img, int x, int y) {
  const QRgb c = img.pixel(x, y);
  return ui::RGBColor(qRed(c), qGreen(c), qBlue(c));
}

inline bool Near(ui::TColor a, ui::TColor b, int tol = 24) {
  return std::abs(ui::RedOf(a) - ui::RedOf(b)) <= tol && std::abs(ui::GreenOf(a) - ui::GreenOf(b)) <= tol &&
         std::abs(ui::BlueOf(a) - ui::BlueOf(b)) <= tol;
}

inline std::string Hex(ui::TColor c) {
  char b[16];
  std::snprintf(b, sizeof b, "#%02x%02x%02x", ui::RedOf(c), ui::GreenOf(c), ui::BlueOf(c));
  return b;
}

// A program folder of its own: marker pictures in flat colours, and page texts written by the
// test, in every edition's folder.
class FixtureFolder {
 public:
  FixtureFolder() {
    dir_ = fs::temp_directory_path() / ("vorn_product_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "QULgraph");
  }
  ~FixtureFolder() { fs::remove_all(dir_); }
  std::string AppDirPath() const { return dir_.string() + "/"; }

  void Jpeg(const std::string& name, ui::TColor c, int w = 64, int h = 48) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(ui::RedOf(c), ui::GreenOf(c), ui::BlueOf(c)));
    ASSERT_TRUE(WriteJpeg(img, (dir_ / "QULgraph" / name).string(), 95));
  }
  void Wmf(const std::string& name, ui::TColor c) {
    ui::WmfWriter w(300, 100);
    w.SetPen(c, 0, ui::TPenStyle::Clear);
    w.SetBrush(c);
    w.Rectangle(0, 0, 300, 100);
    ASSERT_TRUE(w.SaveToFile((dir_ / "QULgraph" / name).string()));
  }
  void Remove(const std::string& name) { fs::remove(dir_ / "QULgraph" / name); }
  // Every picture the pages name, each in a colour of its own (the table below).
  void AllPictures() {
    for (const auto& [name, colour] : Markers()) {
      if (name.size() > 4 && name.substr(name.size() - 4) == ".WMF")
        Wmf(name, colour);
      else
        Jpeg(name, colour);
    }
  }
  // Page texts as UTF-8 (the fixture's editions are all English-like: code page 1252).
  void Texts(const std::string& suffix, const std::string& body) {
    for (const char* code : {"EN", "SIMBREX"}) {
      fs::create_directories(dir_ / code);
      std::ofstream(dir_ / code / (std::string(code) + "-" + suffix), std::ios::binary) << body;
    }
  }

  static const std::map<std::string, ui::TColor>& Markers() {
    static const std::map<std::string, ui::TColor> m = [] {
      std::map<std::string, ui::TColor> r;
      int n = 0;
      auto next = [&] {
        ++n;
        return ui::RGBColor((n * 53) % 200 + 30, (n * 97) % 200 + 30, (n * 151) % 200 + 30);
      };
      for (const char* name : {"C1_1.jpg", "C1_1C.jpg", "C3_1.jpg", "C3_2.jpg", "C5_1.jpg", "C5_2.jpg", "C5_2C.jpg",
                               "C6_1.jpg", "C6_2.jpg", "C6_3.jpg", "C6_4.jpg", "C_Map.jpg", "QULB.WMF",
                               "TEVRALON.WMF", "SIMBREX.WMF"})
        r[name] = next();
      for (int i = 1; i <= 6; ++i) {
        r["C2_" + std::to_string(i) + ".jpg"] = next();
        r["C2_" + std::to_string(i) + "C.jpg"] = next();
      }
      for (int i = 1; i <= 10; ++i) r["WW_B" + std::to_string(i) + ".jpg"] = next();
      return r;
    }();
    return m;
  }

 private:
  fs::path dir_;
  static inline int count_ = 0;
};

// The forms of the program on the built program folder, for each test.
class ProductScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<testsupport::ProgramRun>(ShippedAppDir());
    shippedAppDir_ = AppDir;
    ui::test::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
    LanguageNo = 1;
    LogoFileName = "TEVRALON.WMF";
    ReturnToMainMenu();
  }

  void TearDown() override {
    AppDir = shippedAppDir_;
    LanguageNo = 1;
    LogoFileName = "TEVRALON.WMF";
    if (!expectErrors_) {
      EXPECT_TRUE(errors_.empty()) << errors_.front();
    }
    run_.reset();
  }

  static TVORNForm& F() { return *VORNForm; }

  // The user picks a tab: the bar's own change fires the form library's change event.
  static void ChooseTab(int Tab) {
    QTabBar* tabs = ui::test::WidgetOf(*F().PRODTabControl)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentIndex(Tab);
    ui::Application::ProcessMessages();
  }

  static void Open(int Tab) {
    F().PRODTabControl->SetTabIndex(Tab);
    OpenProductScreen();
    ui::Application::ProcessMessages();
  }

  static QImage Page() {
    const fs::path png = OutputDir() / ("page_" + std::to_string(::getpid()) + ".png");
    F().PRODImage->SaveToPng(png.string());
    QImage img(QString::fromStdString(png.string()));
    fs::remove(png);
    return img.convertToFormat(QImage::Format_RGB32);
  }

  // Prints the tab's page through the print button; the PDF written, or empty.
  static std::string PrintTab(int Tab) {
    F().PRODTabControl->SetTabIndex(Tab);
    const std::string before = ui::Printer::Instance().LastOutputFile();
    F().PRODPrintBitBtnClick(F().PRODPrintBitBtn);
    const std::string after = ui::Printer::Instance().LastOutputFile();
    return after == before ? std::string() : after;
  }

  std::vector<std::string> errors_;
  bool expectErrors_ = false;
  std::string shippedAppDir_;
  std::unique_ptr<testsupport::ProgramRun> run_;
};

// A PDF page rendered at 10 pixels per millimetre (254 dpi).
inline QImage RenderPdf(const std::string& pdf) {
  const std::string stem = pdf + "-r";
  testsupport::RunTool("pdftoppm", {"-r", "254", "-png", "-singlefile", pdf, stem});
  QImage img(QString::fromStdString(stem + ".png"));
  fs::remove(stem + ".png");
  return img.convertToFormat(QImage::Format_RGB32);
}

// What pdfinfo says of a PDF (pages, title, page size).
inline std::string PdfInfo(const std::string& pdf) { return testsupport::RunTool("pdfinfo", {pdf}); }

// Words of a PDF with their boxes in millimetres from the page corner.
struct Word {
  std::string text;
  double xMin, yMin, xMax, yMax;
};

inline std::vector<Word> PdfWords(const std::string& pdf) {
  const QString out = QString::fromStdString(testsupport::RunTool("pdftotext", {"-bbox", pdf, "-"}));
  std::vector<Word> words;
  for (const QString& line : out.split('\n')) {
    if (!line.contains("<word")) continue;
    auto attr = [&](const char* a) {
      const int i = line.indexOf(QString(a) + "=\"") + int(std::strlen(a)) + 2;
      return line.mid(i, line.indexOf('"', i) - i).toDouble() * 25.4 / 72.0;
    };
    const int s = line.indexOf('>') + 1;
    words.push_back({line.mid(s, line.indexOf("</word>") - s).toStdString(), attr("xMin"), attr("yMin"),
                     attr("xMax"), attr("yMax")});
  }
  return words;
}

}  // namespace product_test
