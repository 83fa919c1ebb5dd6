// The loader on the program's own ten forms, created as the program body creates them, with
// the English texts of the program folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/lang_captions.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "platform/application.h"
#include "platform/textfile.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"
#include "tests/support/program.h"
#include "tests/foundation/lang_support.h"

namespace {

std::string ProgramFolder() { return (testsupport::BuiltProgramDir() / "").string(); }

ui::Control* Find(const TControlRef& ref) {
  ui::Form* form = ui::Application::FindForm(ref.Form);
  if (!form) return nullptr;
  return *ref.Control ? form->FindControl(ref.Control) : form;
}

class LoaderOnProgramForms : public ::testing::Test {
 protected:
  testsupport::ProgramRun run_{ProgramFolder(), false};
};

// Every control the loader captions or gives a font is on its form under the name the loader
// looks for: a name the forms spell otherwise would be skipped without a word.
TEST_F(LoaderOnProgramForms, EveryControlItNamesIsOnItsForm) {
  std::set<std::pair<std::string, std::string>> seen;
  for (const TControlRef& ref : LoaderControls())
    if (seen.insert({ref.Form, ref.Control}).second) {
      EXPECT_NE(Find(ref), nullptr) << ref.Form << "." << (*ref.Control ? ref.Control : "(the form)");
    }
  EXPECT_GT(seen.size(), 300u);
}

// Every caption line reached the control it names, in the caption font (or the title font),
// unless a later step gives that control another font.
TEST_F(LoaderOnProgramForms, EnglishCaptionLinesReachTheirControls) {
  ASSERT_EQ(LanguageNo, 1) << "the forms were built in another edition";
  auto lines = ui::ReadTextLines(ProgramFolder() + "EN/EN-msg.qul", ui::CodePage::CP1252);
  ASSERT_TRUE(lines && lines->size() >= 467) << "no complete English message file";
  const std::size_t firstCaption = lines->size() - CaptionLineCount;
  std::set<std::pair<std::string, std::string>> refontedLater;
  for (const TFontRow& r : PanelFontRows()) refontedLater.insert({r.Form, r.Control});
  for (const TFontRow& r : UnitFontControls()) refontedLater.insert({r.Form, r.Control});
  for (const TFontRow& r : DialogFontRows()) refontedLater.insert({r.Form, r.Control});
  int checked = 0;
  for (const TCaptionLine& row : CaptionLines()) {
    if (row.Prop == TCaptionProp::None) continue;
    ui::Control* c = Find({row.Form, row.Control});
    ASSERT_NE(c, nullptr) << row.Form << "." << row.Control;
    SCOPED_TRACE(std::string(row.Form) + "." + row.Control + ", caption line " + std::to_string(row.Line));
    const std::string& text = (*lines)[firstCaption + row.Line - 1];
    EXPECT_EQ(row.Prop == TCaptionProp::Hint ? c->Hint() : c->Caption(), text);
    if (!refontedLater.count({row.Form, row.Control}) && !FontNames[row.FontSlot].empty()) {
      EXPECT_EQ(c->Font().name, FontNames[row.FontSlot]);
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

// Without a message file the program's own forms show the English edition's text of every
// caption line (the calculation buttons, MENU, PRINT Graph, TABLE Data, the field labels, the
// titles) and of the captions copied from them, as the missing file's message promises, in
// the brand of the edition; none is a placeholder of the forms' design and none is blank.
TEST(LoaderWithoutMessageFile, EveryCaptionLineShowsTheEnglishEditionsText) {
  for (const int languageNo : {1, 5, 6}) {
    SCOPED_TRACE("edition " + std::to_string(languageNo));
    const std::vector<std::string> english = langtest::ShippedCaptions(languageNo == 6 ? 6 : 1);
    const testsupport::TempDir folder("no-messages-" + std::to_string(languageNo));
    const std::filesystem::path& dir = folder.Path();
    testsupport::WriteBytes(dir / "VORN2000.ini", "[VORN2000]\r\nLanguage=" + std::to_string(languageNo) + "\r\n");
    testsupport::BoxLog boxes;
    testsupport::ProgramRun run((dir / "").string(), false);
    ASSERT_EQ(LanguageNo, languageNo);
    int checked = 0;
    for (const TCaptionLine& row : CaptionLines()) {
      if (row.Prop == TCaptionProp::None) continue;
      ui::Control* c = Find({row.Form, row.Control});
      ASSERT_NE(c, nullptr) << row.Form << "." << row.Control;
      const std::string shown = row.Prop == TCaptionProp::Hint ? c->Hint() : c->Caption();
      EXPECT_EQ(shown, english[std::size_t(row.Line)]) << row.Form << "." << row.Control << ", caption line " << row.Line;
      EXPECT_FALSE(shown.empty() || shown[0] == '-') << row.Form << "." << row.Control << ": \"" << shown << "\"";
      ++checked;
    }
    EXPECT_EQ(checked, 228);
    EXPECT_EQ(Find({"VORNForm", "RetMainBitBtn"})->Caption(), english[117]);
    EXPECT_EQ(Find({"VORNForm", "DuctPrintBitBtn"})->Hint(), english[126]);
    EXPECT_EQ(Find({"InsuSzDlg", "InsuSzHd01StaticText"})->Caption(), english[231]);
  }
}

}  // namespace
