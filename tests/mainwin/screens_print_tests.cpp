// The printed portrait background and the duct, operating-tank and storage sheets, through the
// real print path to PDF: 34 whole tiles and the corner logo, every line at its millimetre.
#include <cmath>
#include <functional>

#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "screens_support.h"

using namespace screens_test;

namespace {

constexpr ui::TColor kTile = statetest::TileColour, kLogo = statetest::PreviewLogoColour;

bool Near(ui::TColor a, ui::TColor b, int tol = 24) {
  return std::abs(ui::RedOf(a) - ui::RedOf(b)) <= tol && std::abs(ui::GreenOf(a) - ui::GreenOf(b)) <= tol &&
         std::abs(ui::BlueOf(a) - ui::BlueOf(b)) <= tol;
}

class PrintedSheets : public Screens {
 protected:
  void SetUp() override {
    Screens::SetUp();
    // Plain colours in place of the artwork, so that tiles and logo can be found on the page.
    TVORNForm& f = *VORNForm;
    for (ui::Image* i : {f.LogoBgdImage, f.LogopImage, f.Logo2BgdImage, f.Logop2Image}) saved_.push_back(i->Picture());
    f.LogoBgdImage->SetPicture(statetest::SolidPicture(40, 40, kTile));
    f.LogopImage->SetPicture(statetest::SolidPicture(40, 40, kLogo));
    f.Logo2BgdImage->SetPicture(statetest::SolidPicture(40, 40, statetest::Tile2Colour));
    f.Logop2Image->SetPicture(statetest::SolidPicture(40, 40, statetest::PreviewLogo2Colour));
  }
  void TearDown() override {
    TVORNForm& f = *VORNForm;
    ui::Image* images[] = {f.LogoBgdImage, f.LogopImage, f.Logo2BgdImage, f.Logop2Image};
    for (std::size_t i = 0; i < saved_.size(); ++i) images[i]->SetPicture(saved_[i]);
    LanguageNo = 1;
    CoefMethod = 1;
    ShowCoefMethodInputs();
    Screens::TearDown();
  }

  // Presses a print button (the dialog prints to PDF under test) and gives the PDF written.
  static std::string PrintWith(ui::BitBtn& Button) {
    const std::string before = ui::Printer::Instance().LastOutputFile();
    Button.Click();
    const std::string pdf = ui::Printer::Instance().LastOutputFile();
    EXPECT_NE(pdf, before) << Button.Name() << " printed nothing";
    return pdf;
  }

  // The printable origin on paper, mm: the corner logo's top-left corner is 85, 10 from it.
  static bool FindOrigin(const statetest::TRaster& R, double& Mx, double& My, ui::TColor Logo = kLogo) {
    for (int y = 0; y < R.height / 4; ++y)
      for (int x = 0; x < R.width; ++x)
        if (Near(R.At(x, y), Logo, 8)) {
          Mx = x / 10.0 - 85;
          My = y / 10.0 - 10;
          return true;
        }
    return false;
  }

  // The word's bottom, mm from the printable origin; NAN when it is not on the page.
  static double BottomOf(const std::string& Pdf, const std::string& Word, double My) {
    const auto words = WordsOf(Pdf, Word);
    return words.empty() ? NAN : words.front().yMax - My;
  }

  std::vector<ui::Picture> saved_;
};

// 17 rows of two tiles, 40 x 8 mm, even rows at 6 and 106, odd rows at 56 and 156, rows 16 mm
// apart from 6; none below 270; the corner logo (85, 10)-(185, 25) over them.
void ExpectPortraitBackground(const statetest::TRaster& R, double Mx, double My, ui::TColor Tile, ui::TColor Logo) {
  const auto at = [&](double x, double y) { return R.At(int(std::lround((Mx + x) * 10)), int(std::lround((My + y) * 10))); };
  int tiles = 0;
  for (int row = 0; row < 17; ++row)
    for (int k = 0; k < 2; ++k) {
      const double x = 6 + (row % 2) * 50 + 100 * k, y = 6 + 16 * row;
      // A corner of each tile shows (the logo covers the other corner of two of them).
      const bool seen = Near(at(x + 0.4, y + 0.4), Tile) || Near(at(x + 39.6, y + 7.6), Tile);
      tiles += seen;
      EXPECT_TRUE(seen) << "tile at " << x << ", " << y;
      EXPECT_FALSE(Near(at(x - 0.4, y + 4), Tile)) << "left of the tile at " << x << ", " << y;
      EXPECT_FALSE(Near(at(x + 40.4, y + 4), Tile)) << "right of the tile at " << x << ", " << y;
    }
  EXPECT_EQ(tiles, 34);
  int below = 0;
  for (double y = 270.5; y < 280; y += 0.5)
    for (double x = 0; x < 200; x += 0.5) below += Near(at(x, y), Tile);
  EXPECT_EQ(below, 0) << "no tile crosses the page bottom";
  EXPECT_TRUE(Near(at(85.4, 10.4), Logo));
  EXPECT_TRUE(Near(at(184.6, 24.6), Logo));
  EXPECT_TRUE(Near(at(120, 12), Logo)) << "the logo over the tile beneath it";
  EXPECT_FALSE(Near(at(185.4, 17), Logo));
  EXPECT_FALSE(Near(at(120, 25.4), Logo));
}

TEST_F(PrintedSheets, PortraitBackgroundTilesAndCornerLogoInEachEdition) {
  for (int edition : {1, 6}) {
    LanguageNo = std::uint16_t(edition);
    ui::PrintDialog dialog(nullptr, "PrintDialog");
    ASSERT_TRUE(RunPrintJob(dialog, "VORN2000-Table", TPageOrientation::Portrait, [] {
      PrintPortraitBackground();
      EXPECT_EQ(PrnCanvas().PenWidth(), MmToDots(0.4L));
      EXPECT_EQ(PrnCanvas().BrushStyle(), ui::TBrushStyle::Clear);
    }));
    const statetest::TRaster r = statetest::RenderPdfPage(ui::Printer::Instance().LastOutputFile());
    ASSERT_FALSE(r.Empty());
    const ui::TColor tile = edition == 6 ? statetest::Tile2Colour : kTile;
    const ui::TColor logo = edition == 6 ? statetest::PreviewLogo2Colour : kLogo;
    double mx = 0, my = 0;
    ASSERT_TRUE(FindOrigin(r, mx, my, logo)) << "edition " << edition;
    SCOPED_TRACE("edition " + std::to_string(edition));
    ExpectPortraitBackground(r, mx, my, tile, logo);
  }
}

// Under ASTM C680 the sheet prints the coefficient its answer was computed with and the
// method, not the typed number that was not used.
TEST_F(PrintedSheets, DuctSheetLinesAndTheComputedCoefficientUnderC680) {
  OpenDuctScreen();
  TVORNForm& f = *VORNForm;
  Type(*f.DuctTdbEdit, "30");
  Type(*f.DuctTopEdit, "7");
  ChooseText(*f.DuctRHComboBox, "85");
  ChooseText(*f.DuctkComboBox, "0.035");
  Type(*f.DucthaEdit, "8.25");
  ASSERT_EQ(f.DuctAnsLabel->Caption(), "31");
  CoefMethod = 2;
  ShowCoefMethodInputs();
  ASSERT_FALSE(f.DucthaEdit->Visible());
  ASSERT_TRUE(f.DuctC680Label->Visible());
  CalcDuct();
  const std::string answer = f.DuctAnsLabel->Caption();
  // ASTM C680 on a flat surface (600 mm) at the dew point of 30 °C and 85 % (86 °F: 0.615572
  // psia x 0.85 = 0.523236, saturated at 80.956 °F, 27.198 °C), no wind, emittance 0.95,
  // horizontal-cylinder coefficient 11.58: hc = 11.58 x 600^-0.2 x 46.40^-0.181 x 2.802^0.266
  // = 2.116, hr = 5.6697e-8 x 0.95 x (300.348^4 - 303.15^4) / -2.802 = 5.920.
  const char* used = "8.04";
  const std::string pdf = PrintWith(*f.DuctPrintBitBtn);
  ASSERT_FALSE(pdf.empty());
  const std::string info = statetest::PdfInfo(pdf);
  EXPECT_NE(info.find("VORN2000-Duct"), std::string::npos) << info;
  EXPECT_NE(info.find("\nPages:"), std::string::npos) << info;
  EXPECT_EQ(std::stoi(info.substr(info.find("\nPages:") + 7)), 1) << info;
  const statetest::TRaster r = statetest::RenderPdfPage(pdf);
  double mx = 0, my = 0;
  ASSERT_TRUE(FindOrigin(r, mx, my));
  EXPECT_TRUE(Near(r.At(int(std::lround((mx + 6.4) * 10)), int(std::lround((my + 6.4) * 10))), kTile));
  const struct {
    std::string word;
    double bottom;
  } lines[] = {{"30" + UnitLabels[2][Qty::Temperature], 60},
               {"7" + UnitLabels[2][Qty::Temperature], 70},
               {"85%", 80},
               {used, 90},
               {"C680)", 90},
               {"0.035", 100},
               {answer, 120}};
  for (const auto& l : lines) EXPECT_NEAR(BottomOf(pdf, l.word, my), l.bottom, 0.6) << l.word;
  EXPECT_TRUE(WordsOf(pdf, "8.25").empty()) << "the typed coefficient was not used";
  const auto title = WordsOf(pdf, "Duct");
  ASSERT_FALSE(title.empty());
  EXPECT_NEAR(title.front().yMax - my, 40, 0.6);
  EXPECT_NEAR(title.front().xMin - mx, 25, 0.6);
  for (const auto& w : statetest::PdfWords(pdf)) {
    if (w.text.rfind("Tdb", 0) == 0) {
      EXPECT_NEAR(w.xMin - mx, 25, 0.6) << w.text;
    }
  }
}

TEST_F(PrintedSheets, OperatingSheetPrintsThicknessAndHeatGain) {
  OpenOprtScreen();
  TVORNForm& f = *VORNForm;
  Type(*f.OprtTdbEdit, "30");
  Type(*f.OprtTopEdit, "28");
  ChooseText(*f.OprtRHComboBox, "85");
  ChooseText(*f.OprtKComboBox, "0.035");
  Type(*f.OprtHaEdit, "8");
  ASSERT_EQ(f.OprtAnsEnLabel->Caption(), "16.0");
  const std::string pdf = PrintWith(*f.OprtPrintBitBtn);
  EXPECT_NE(statetest::PdfInfo(pdf).find("VORN2000-Operating"), std::string::npos);
  const statetest::TRaster r = statetest::RenderPdfPage(pdf);
  double mx = 0, my = 0;
  ASSERT_TRUE(FindOrigin(r, mx, my));
  EXPECT_NEAR(BottomOf(pdf, "28" + UnitLabels[2][Qty::Temperature], my), 70, 0.6);
  EXPECT_NEAR(BottomOf(pdf, "16.0", my), 130, 0.6);
  // The thickness line takes the storage screen's answer caption.
  const std::string first = f.StorAnsLabel01->Caption().substr(0, f.StorAnsLabel01->Caption().find(' '));
  bool found = false;
  for (const auto& w : WordsOf(pdf, first)) found |= std::abs(w.yMax - my - 120) < 0.6;
  EXPECT_TRUE(found) << first;
}

// A coefficient still to be typed: the thickness (and the tank's heat gain) read "N/A" on
// their lines, and the line that asks for the coefficient stands one step below them.
TEST_F(PrintedSheets, AnInputStillToBeTypedFollowsTheAnswers) {
  TVORNForm& f = *VORNForm;
  const struct {
    void (*open)();
    ui::Edit *tdb, *top;
    ui::ComboBox *rh, *k;
    ui::Edit* ha;
    ui::BitBtn* print;
    std::vector<double> answersAt;
  } sheets[] = {
      {OpenDuctScreen, f.DuctTdbEdit, f.DuctTopEdit, f.DuctRHComboBox, f.DuctkComboBox, f.DucthaEdit,
       f.DuctPrintBitBtn, {120}},
      {OpenOprtScreen, f.OprtTdbEdit, f.OprtTopEdit, f.OprtRHComboBox, f.OprtKComboBox, f.OprtHaEdit,
       f.OprtPrintBitBtn, {120, 130}},
  };
  for (const auto& s : sheets) {
    s.open();
    SCOPED_TRACE(s.print->Name());
    Type(*s.tdb, "30");
    Type(*s.top, "7");
    ChooseText(*s.rh, "85");
    ChooseText(*s.k, "0.035");
    Type(*s.ha, "");
    const std::string pdf = PrintWith(*s.print);
    const statetest::TRaster r = statetest::RenderPdfPage(pdf);
    double mx = 0, my = 0;
    ASSERT_TRUE(FindOrigin(r, mx, my));
    const auto na = WordsOf(pdf, "N/A");
    ASSERT_EQ(na.size(), s.answersAt.size());
    for (std::size_t i = 0; i < na.size(); ++i) EXPECT_NEAR(na[i].yMax - my, s.answersAt[i], 0.6);
    EXPECT_NEAR(BottomOf(pdf, "typed:", my), s.answersAt.back() + 10, 0.6) << "still to be typed: ha";
    ReturnToMainMenu();
  }
}

// The answer stands two steps below the last input line: 180 for a box, 170 for a cylinder,
// 160 for a sphere.
TEST_F(PrintedSheets, StorageSheetAnswerByShape) {
  OpenStorageScreen();
  TVORNForm& f = *VORNForm;
  Type(*f.StorSqWidEdit, "2");
  Type(*f.StorSqHghEdit, "1.5");
  Type(*f.StorSqLenEdit, "3");
  Type(*f.StorCylDiaEdit, "1.2");
  Type(*f.StorCylLenEdit, "2.5");
  Type(*f.StorSphDiaEdit, "1.8");
  Type(*f.StorTdbEdit, "30");
  Type(*f.StorTstEdit, "5");
  Type(*f.StorTendEdit, "10");
  Type(*f.StorhaEdit, "8");
  ChooseText(*f.StorKComboBox, "0.035");
  Type(*f.StorTimeEdit, "24");
  Type(*f.StorPercEdit, "100");
  const double answerAt[3] = {180, 170, 160};
  for (int shape = 0; shape < 3; ++shape) {
    Choose(*f.StorageComboBox, shape);
    SCOPED_TRACE(f.StorageComboBox->Text());
    // A marker answer that no other line holds.
    f.StorAnsLabel02->SetCaption("777");
    const std::string pdf = PrintWith(*f.StoragePrintBitBtn);
    EXPECT_NE(statetest::PdfInfo(pdf).find("VORN2000-Storage"), std::string::npos);
    const statetest::TRaster r = statetest::RenderPdfPage(pdf);
    double mx = 0, my = 0;
    ASSERT_TRUE(FindOrigin(r, mx, my));
    EXPECT_NEAR(BottomOf(pdf, "777", my), answerAt[shape], 0.6);
    EXPECT_NEAR(BottomOf(pdf, "30" + UnitLabels[2][Qty::Temperature], my), answerAt[shape] - 80, 0.6)
        << "room temperature";
    EXPECT_NEAR(BottomOf(pdf, "-", my), 60, 0.6) << "shape and radio line";
    EXPECT_NEAR(BottomOf(pdf, "8", my), answerAt[shape] - 60, 0.6) << "the typed coefficient";
  }
  // Computed by ASTM C680: the coefficient used from room and starting temperature, the method.
  // A flat surface at 5 °C in air at 30 °C, no wind, emittance 0.95: hc = 11.58 x 600^-0.2 x
  // 35.3^-0.181 x 25^0.266 = 3.979, hr = 5.6697e-8 x 0.95 x (278.15^4 - 303.15^4) / -25 = 5.300.
  CoefMethod = 2;
  const char* used = "9.28";
  const std::string pdf = PrintWith(*f.StoragePrintBitBtn);
  const statetest::TRaster r = statetest::RenderPdfPage(pdf);
  double mx = 0, my = 0;
  ASSERT_TRUE(FindOrigin(r, mx, my));
  EXPECT_NEAR(BottomOf(pdf, used, my), answerAt[2] - 60, 0.6) << "the sphere's sheet";
  EXPECT_NEAR(BottomOf(pdf, "C680)", my), answerAt[2] - 60, 0.6);
  EXPECT_TRUE(WordsOf(pdf, "8").empty()) << "the typed coefficient was not used";
  CoefMethod = 1;
}

}  // namespace
