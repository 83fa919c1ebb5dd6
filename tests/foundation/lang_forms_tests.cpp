// The loader on the program's own ten forms, created as the program body creates them, with
// the English texts of the program folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/lang_captions.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "platform/application.h"
#include "platform/textfile.h"
#include "tests/support/gui_support.h"

namespace {

std::string ProgramFolder() {
  const char* dir = std::getenv("VORN_APP_DIR");
  return dir ? dir : "";
}

ui::Control* Find(const TControlRef& ref) {
  ui::Form* form = ui::Application::FindForm(ref.Form);
  if (!form) return nullptr;
  return *ref.Control ? form->FindControl(ref.Control) : form;
}

class LoaderOnProgramForms : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (VORNForm) return;
    OverrideProgramFolder(ProgramFolder());
    CreateProgramForms();
  }
};

// Informational: the table's controls that the forms do not have yet. The loader skips them;
// the list shrinks as the screens land. A name here that a form does have under another
// spelling is a fault in one of the two.
TEST_F(LoaderOnProgramForms, ReportsControlsNoFormHasYet) {
  std::map<std::string, std::set<std::string>> missing;
  std::set<std::pair<std::string, std::string>> seen;
  for (const TControlRef& ref : LoaderControls())
    if (seen.insert({ref.Form, ref.Control}).second && !Find(ref))
      missing[ref.Form].insert(*ref.Control ? ref.Control : "(the form)");
  std::size_t count = 0;
  for (const auto& [form, controls] : missing) {
    count += controls.size();
    std::cout << "  " << form << ":";
    for (const std::string& c : controls) std::cout << " " << c;
    std::cout << "\n";
  }
  std::cout << "  " << count << " of " << seen.size() << " controls not on their forms yet\n";
  SUCCEED();
}

// Every caption line reached the control it names, in the caption font (or the title font),
// unless a later step gives that control another font.
TEST_F(LoaderOnProgramForms, EnglishCaptionLinesReachTheirControls) {
  ASSERT_FALSE(ProgramFolder().empty());
  ASSERT_EQ(LanguageNo, 1) << "the forms were built in another edition";
  auto lines = ui::ReadTextLines(ProgramFolder() + "EN/EN-msg.qul", ui::CodePage::CP1252);
  ASSERT_TRUE(lines && lines->size() >= 467) << "no complete English message file";
  const std::size_t firstCaption = 467 - CaptionLineCount;
  std::set<std::pair<std::string, std::string>> refontedLater;
  for (const TFontRow& r : PanelFontRows()) refontedLater.insert({r.Form, r.Control});
  for (const TControlRef& r : UnitFontControls()) refontedLater.insert({r.Form, r.Control});
  for (const TFontRow& r : DialogFontRows()) refontedLater.insert({r.Form, r.Control});
  int checked = 0;
  for (const TCaptionLine& row : CaptionLines()) {
    if (row.Prop == TCaptionProp::None) continue;
    ui::Control* c = Find({row.Form, row.Control});
    if (!c) continue;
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

}  // namespace
