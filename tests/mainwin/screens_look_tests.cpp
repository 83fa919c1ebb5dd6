// The screens in each edition: every caption ends before its input starts, and a PNG of each
// screen is kept for a look (English, German, Chinese, Japanese, Thai).
#include "foundation/lang_texts.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/unit_switch.h"
#include "mainwin/dialogs/param_dlg.h"
#include "screens_support.h"

using namespace screens_test;

namespace {

class ScreenLook : public Screens {
 protected:
  void TearDown() override {
    LanguageNo = 1;
    LoadMessageFile();
    Screens::TearDown();
  }
};

TEST_F(ScreenLook, CaptionsEndBeforeTheirInputsInEveryEdition) {
  const char* codes[] = {"", "en", "de", "cn", "jp", "th"};
  for (int edition = 1; edition <= 5; ++edition) {
    LanguageNo = std::uint16_t(edition);
    LoadMessageFile();
    SCOPED_TRACE(codes[edition]);
    TVORNForm& f = *VORNForm;
    OpenDuctScreen();
    SaveControl(f, std::string("look-duct-") + codes[edition]);
    ReturnToMainMenu();
    OpenOprtScreen();
    SaveControl(f, std::string("look-oprt-") + codes[edition]);
    ReturnToMainMenu();
    OpenStorageScreen();
    SaveControl(f, std::string("look-storage-") + codes[edition]);
    ReturnToMainMenu();
    OpenRValueScreen();
    SaveControl(f, std::string("look-rvalue-") + codes[edition]);
    SaveControl(*RValueDlg, std::string("look-rvalue-dialog-") + codes[edition]);
    ReturnToMainMenu();
    const std::pair<const ui::Label*, const ui::Control*> rows[] = {
        {f.DuctLabel1, f.DuctTdbEdit},        {f.DuctLabel2, f.DuctTopEdit},       {f.DuctLabel3, f.DuctRHComboBox},
        {f.DuctLabel4, f.DucthaEdit},         {f.DuctLabel5, f.DuctkComboBox},     {f.OprtLabel1, f.OprtTdbEdit},
        {f.OprtLabel4, f.OprtTopEdit},        {f.OprtLabel8, f.OprtRHComboBox},    {f.OprtLabel6, f.OprtHaEdit},
        {f.OprtLabel10, f.OprtKComboBox},     {f.OprtAnsHLabel, f.OprtAnsEnLabel}, {f.StorLabel01, f.StorTdbEdit},
        {f.StorLabel02, f.StorTstEdit},       {f.StorLabel03, f.StorhaEdit},       {f.StorLabel04, f.StorTendEdit},
        {f.StorLabel05, f.StorKComboBox},     {f.StorLabel06, f.StorTimeEdit},     {f.StorLabel07, f.StorPercEdit},
        {f.StorSqLabel01, f.StorSqWidEdit},   {f.StorSqLabel02, f.StorSqHghEdit},  {f.StorSqLabel03, f.StorSqLenEdit},
        {f.StorCylLabel01, f.StorCylDiaEdit}, {f.StorCylLabel02, f.StorCylLenEdit}, {f.StorSphLabel, f.StorSphDiaEdit}};
    for (const auto& [caption, input] : rows) {
      EXPECT_FALSE(caption->Caption().empty()) << caption->Name();
      EXPECT_LT(caption->Left() + caption->Width(), input->Left())
          << caption->Name() << " '" << caption->Caption() << "'";
    }
    // The unit labels end inside their panel, left of the picture column where there is one.
    for (int unit = 1; unit <= 3; ++unit) {
      UnitSystem = std::uint8_t(unit);
      PrepareDuctInputs();
      for (const ui::Label* u : {f.DucthaUntLabel, f.DuctkUntLabel})
        EXPECT_LT(u->Left() + u->Width(), f.DuctImage->Left()) << u->Name() << " '" << u->Caption() << "'";
    }
    UnitSystem = 2;
  }
}

// Under ASTM C680 the notice stands alone on the coefficient's row: nothing of the typed
// coefficient's unit shows beside it, in any unit system.
TEST_F(ScreenLook, C680NoticeShowsNoUnitBesideIt) {
  TVORNForm& f = *VORNForm;
  const struct {
    void (*open)();
    ui::Panel* panel;
    ui::Label* notice;
  } screens[] = {{OpenDuctScreen, f.DuctPanel, f.DuctC680Label},
                 {OpenOprtScreen, f.OprtPanel, f.OprtC680Label},
                 {OpenStorageScreen, f.StoragePanel, f.StorC680Label}};
  CoefMethod = 2;
  ShowCoefMethodInputs();
  for (int unit = 1; unit <= 3; ++unit) {
    UnitSystem = std::uint8_t(unit);
    for (const auto& sc : screens) {
      SCOPED_TRACE(sc.notice->Name() + " in unit system " + std::to_string(unit));
      sc.open();
      ApplyUnitSystem(std::uint8_t(unit));
      ui::Application::ProcessMessages();
      const QImage panel = ui::test::WidgetOf(*sc.panel)->grab().toImage();
      const QRect n = ui::test::WidgetOf(*sc.notice)->geometry();
      // The unit labels' navy ink, right of the notice on its row.
      for (int y = n.top(); y <= n.bottom(); ++y)
        for (int x = n.right() + 1; x < n.right() + 80; ++x)
          ASSERT_NE(panel.pixelColor(x, y), QColor(0, 0, 128)) << "at " << x << "," << y;
      ReturnToMainMenu();
    }
  }
  CoefMethod = 1;
  ShowCoefMethodInputs();
  UnitSystem = 2;
}

}  // namespace
