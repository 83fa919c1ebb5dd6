// The preview on a 1680 x 1050 display (the window's height reaches its cap), and the pages of
// the Chinese and Thai editions rendered for a look.
#include "foundation/lang_texts.h"
#include "tests/reports/preview_support.h"

namespace {

using namespace preview_test;

class TallScreenPreview : public WaterScreens {
 protected:
  void TearDown() override {
    LanguageNo = 1;
    LoadMessageFile();
    WaterScreens::TearDown();
  }
  OwnPrintFolder print_;
};

TEST_F(TallScreenPreview, WindowHeightStopsAt900) {
  ASSERT_EQ(ui::Screen::Height(), 1050);
  EXPECT_EQ(PreviewDlg->Height(), 900);
  EXPECT_EQ(PreviewDlg->Width(), 640);
}

// Every edition draws its texts with real glyphs: looked at in the saved pictures, and the
// title line holds text pixels in each.
TEST_F(TallScreenPreview, EditionsDrawTheirTexts) {
  for (int language : {1, 3, 5}) {
    LanguageNo = static_cast<std::uint16_t>(language);
    LoadMessageFile();
    ASSERT_NO_FATAL_FAILURE(DriveChillStandingTime());
    WithPreview(*VORNForm->ChillTableBitBtn, [&] {
      ui::Image& img = *PreviewDlg->PvwImage;
      SaveScreen(img, "preview-edition-" + LanguageCodes[language]);
      EXPECT_TRUE(AnyPixel(img, 45, 90, 300, 105, ui::clBlue)) << LanguageCodes[language];
    });
  }
}

}  // namespace
