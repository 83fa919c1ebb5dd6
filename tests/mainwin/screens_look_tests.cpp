// The screens in each edition: every caption ends before its input starts, nothing is red on
// a program started afresh, and a PNG of each screen is kept for a look (English, German,
// Chinese, Japanese, Thai).
#include <QPainter>
#include <QString>


#include "foundation/lang_texts.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/unit_switch.h"
#include "mainwin/dialogs/param_dlg.h"
#include "screens_support.h"
#include "tests/support/editions.h"
#include "tests/support/gui_support.h"
#include "tests/support/program_folder.h"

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

// A program started in an edition whose settings file names nothing else: the duct and the
// tank answer from the settings' defaults (in the answers' own red), and the storage tank,
// whose sizes have none, waits for its width: "N/A", and the line that asks for it, in black;
// its sheet prints both. Nothing else is red before the user types; a width typed wrong is.
class FreshStart : public ::testing::TestWithParam<testsupport::Edition> {};

// The panel as drawn, its framed answers left out.
QImage WithoutAnswers(ui::Panel& P, const std::vector<ui::Label*>& Answers) {
  QImage look = testsupport::Grab(P);
  QPainter painter(&look);
  for (const ui::Label* a : Answers) painter.fillRect(a->Left(), a->Top(), a->Width(), a->Height(), Qt::white);
  return look;
}

// A text as pdftotext's words can be compared with it: blanks left out, and the Thai tone
// marks, which it reads as the face's private variants or not at all.
std::string Comparable(const std::string& Text) {
  QString kept;
  for (const QChar c : QString::fromStdString(Text)) {
    const char16_t u = c.unicode();
    if (!c.isSpace() && !(u >= 0x0E48 && u <= 0x0E4B) && !(u >= 0xF700 && u <= 0xF7FF)) kept += c;
  }
  return kept.toStdString();
}

TEST_P(FreshStart, NothingIsRedBeforeTheUserTypes) {
  const testsupport::Edition e = GetParam();
  testsupport::ProgramFolder folder(std::string("fresh-") + e.code);
  folder.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=" + std::to_string(e.languageNo) + "\r\n");
  testsupport::ProgramRun run(folder.Path());
  TVORNForm& f = *VORNForm;
  f.StartImageClick(f.StartImage);
  const std::string tag = std::string("fresh-") + e.code;
  const struct {
    void (*open)();
    ui::Panel* panel;
    ui::Label* line;
    std::vector<ui::Label*> answers;  // computed: in the answers' red
    const char* name;
  } screens[] = {{OpenDuctScreen, f.DuctPanel, f.DuctRefusalLabel, {f.DuctAnsLabel}, "duct"},
                 {OpenOprtScreen, f.OprtPanel, f.OprtRefusalLabel, {f.OprtAnsThLabel, f.OprtAnsEnLabel}, "oprt"},
                 {OpenStorageScreen, f.StoragePanel, f.StorRefusalLabel, {}, "storage"}};
  for (const auto& sc : screens) {
    SCOPED_TRACE(sc.name);
    sc.open();
    testsupport::SavePng(testsupport::Grab(*sc.panel), tag + "-" + sc.name + ".png");
    EXPECT_EQ(testsupport::RedPixels(WithoutAnswers(*sc.panel, sc.answers)), 0);
    EXPECT_NE(sc.line->Font().color, ui::clRed);
    for (const ui::Label* a : sc.answers) {
      EXPECT_FALSE(sc.line->Visible()) << sc.line->Caption();
      EXPECT_TRUE(a->Visible());
      EXPECT_NE(a->Caption(), "N/A") << a->Name();
    }
    ReturnToMainMenu();
  }
  const std::string waiting = ProgramText(Msg::ToBeTyped, ProgramText(Msg::InputWidth));
  if (e.languageNo == 1) {
    EXPECT_EQ(waiting, "still to be typed: the width");
  }
  OpenStorageScreen();
  EXPECT_EQ(f.StorAnsLabel02->Caption(), "N/A");
  EXPECT_TRUE(f.StorRefusalLabel->Visible());
  EXPECT_EQ(f.StorRefusalLabel->Caption(), waiting);

  // The sheet: the answer "N/A", the line after it.
  f.StoragePrintBitBtn->Click();
  const std::string pdf = ui::Printer::Instance().LastOutputFile();
  ASSERT_FALSE(pdf.empty());
  std::string text;
  bool answered = false;
  for (const auto& w : statetest::PdfWords(pdf)) {
    text += w.text;
    answered |= w.text == "N/A";
  }
  EXPECT_TRUE(answered) << "the answer \"N/A\" in " << text;
  EXPECT_NE(Comparable(text).find(Comparable(waiting)), std::string::npos) << waiting << " in " << text;

  // A width typed wrong is refused, red.
  Type(*f.StorSqWidEdit, "-2");
  EXPECT_EQ(f.StorAnsLabel02->Caption(), "");
  EXPECT_EQ(f.StorRefusalLabel->Caption(), ProgramText(Msg::RefusedNotAbove0, ProgramText(Msg::InputWidth)));
  EXPECT_EQ(f.StorRefusalLabel->Font().color, ui::clRed);
  EXPECT_GT(testsupport::RedPixels(testsupport::Grab(*f.StoragePanel)), 0);
  testsupport::SavePng(testsupport::Grab(*f.StoragePanel), tag + "-storage-refused.png");
  ReturnToMainMenu();
}

INSTANTIATE_TEST_SUITE_P(Editions, FreshStart, ::testing::ValuesIn(testsupport::kEditions),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
