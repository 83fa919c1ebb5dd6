#pragma once
// The preview window as a user opens it from a water screen: the TABLE button, the window's
// own buttons pressed from inside its modal loop, the printed PDF read back.
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "foundation/prn_draw.h"
#include "platform/printer.h"
#include "reports/preview_dlg.h"
#include "reports/table_medium.h"
#include "reports/table_water.h"
#include "tests/foundation/state_support.h"
#include "tests/mainwin/watercalc_support.h"
#include "tests/support/tools.h"

namespace preview_test {

using namespace watercalc_test;
using statetest::TWordBox;

// Print jobs of this test process go to a folder of its own: tests printing at the same time
// in other processes would otherwise pick the same next file name.
class OwnPrintFolder {
 public:
  OwnPrintFolder() {
    const char* p = std::getenv("VORN_PRINT_TO_PDF");
    previous_ = p ? p : "";
    folder_ = testsupport::OutputDir() / ("print-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    setenv("VORN_PRINT_TO_PDF", folder_.c_str(), 1);
  }
  ~OwnPrintFolder() {
    setenv("VORN_PRINT_TO_PDF", previous_.c_str(), 1);
    std::filesystem::remove_all(folder_);
  }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::string previous_;
  std::filesystem::path folder_;
};

// Presses Button (a TABLE button) and runs Inside while the preview is open; the window is
// closed by its Close button whatever Inside does, so no test waits on the modal loop.
inline void WithPreview(ui::BitBtn& Button, const std::function<void()>& Inside) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    Inside();
    PreviewDlg->CloseBitBtn->Click();
  });
  Button.Click();
  ASSERT_TRUE(ran) << "the preview did not open";
}

// The chilled standing-time table of pipe item 8, k item 3, 25 mm, over 12 hours, driven as a
// user does from the companion dialog.
inline void DriveChillStandingTime() {
  OpenChillScreen();
  Type(*ChillLocalDlg->TdbEdit, "30");
  Type(*ChillLocalDlg->TopEdit, "7");
  Type(*ChillLocalDlg->haEdit, "8");
  ChillLocalDlg->CH_TtimeSpdBtn->SetDown(false);  // a click on the down button raises it
  ChillLocalDlg->CH_TtimeSpdBtn->Click();
  TVORNForm& f = *VORNForm;
  Choose(*f.ChillTtimePpSzComboBox, 8);
  Choose(*f.ChillTtimekComboBox, 3);
  Type(*f.ChillTtimeThEdit, "25");
  f.ChillTtimehrTrackBar->SetPosition(12);
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTtime);
}

inline std::string FirstWord(const std::string& S) { return S.substr(0, S.find(' ')); }

// Presses Print in the open preview; the PDF written, or empty.
inline std::string PressPrint() {
  PreviewDlg->PrintBitBtn->Click();
  return ui::Printer::Instance().LastOutputFile();
}

// A page of calculation C printed on its own job, as the preview's Print does.
inline std::string PrintPage(TWaterCalc C) {
  const bool ok = RunPrintJob("VORN2000-Table", TPageOrientation::Portrait, [C] {
    TPaperMedium M;
    DrawWaterTablePage(M, C);
  });
  return ok ? ui::Printer::Instance().LastOutputFile() : std::string();
}

inline std::vector<TWordBox> WordsOf(const std::string& Pdf) { return statetest::PdfWords(Pdf); }
inline std::string InfoOf(const std::string& Pdf) { return statetest::PdfInfo(Pdf); }

// The words of one page of the PDF (1-based).
inline std::vector<TWordBox> PageWords(const std::string& Pdf, int Page) {
  const std::string one = Pdf + "-page" + std::to_string(Page) + ".pdf";
  testsupport::RunTool("pdfseparate", {"-f", std::to_string(Page), "-l", std::to_string(Page), Pdf, one});
  std::vector<TWordBox> w = statetest::PdfWords(one);
  std::filesystem::remove(one);
  return w;
}

inline const TWordBox* FindWord(const std::vector<TWordBox>& W, const std::string& Text) {
  for (const TWordBox& b : W)
    if (b.text == Text) return &b;
  return nullptr;
}
inline int CountWord(const std::vector<TWordBox>& W, const std::string& Text) {
  int n = 0;
  for (const TWordBox& b : W) n += b.text == Text;
  return n;
}

// Text pixels of the page: its texts are blue, smoothed at their edges.
inline bool IsBlueText(ui::TColor C) {
  const int r = C & 0xFF, g = (C >> 8) & 0xFF, b = (C >> 16) & 0xFF;
  return b - r > 90 && b - g > 90;
}
inline bool Matches(ui::TColor Pixel, ui::TColor C) { return C == ui::clBlue ? IsBlueText(Pixel) : Pixel == C; }

// Whether any pixel of colour C (blue: any text pixel) lies in the rectangle [X1, X2) x [Y1, Y2) of the image.
inline bool AnyPixel(ui::Image& Img, int X1, int Y1, int X2, int Y2, ui::TColor C) {
  for (int y = Y1; y < Y2; ++y)
    for (int x = X1; x < X2; ++x)
      if (Matches(Img.PixelAt(x, y), C)) return true;
  return false;
}
// The lowest row of the rectangle holding colour C; -1 when none.
inline int LowestRow(ui::Image& Img, int X1, int Y1, int X2, int Y2, ui::TColor C) {
  for (int y = Y2 - 1; y >= Y1; --y)
    for (int x = X1; x < X2; ++x)
      if (Matches(Img.PixelAt(x, y), C)) return y;
  return -1;
}
// The leftmost column of the rectangle holding colour C; -1 when none.
inline int LeftmostColumn(ui::Image& Img, int X1, int Y1, int X2, int Y2, ui::TColor C) {
  for (int x = X1; x < X2; ++x)
    for (int y = Y1; y < Y2; ++y)
      if (Matches(Img.PixelAt(x, y), C)) return x;
  return -1;
}

}  // namespace preview_test
