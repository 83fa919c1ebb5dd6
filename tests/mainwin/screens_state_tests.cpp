// What one test leaves in the program is undone before the next: the marks of what the screen
// images show and the printer's job go back with the rest of the program-wide state.
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "base/state_registry.h"
#include "foundation/prn_draw.h"
#include "screens_support.h"
#include "tests/support/env.h"

using namespace screens_test;

namespace {

std::string ProgramFolder() { return (testsupport::BuiltProgramDir() / "").string(); }

// The names of the variables a header declares extern (not the constants).
std::vector<std::string> DeclaredVariables(const std::filesystem::path& Header) {
  const std::string text = std::regex_replace(testsupport::ReadBytes(Header), std::regex("//[^\n]*"), "");
  std::vector<std::string> names;
  const std::regex declaration("(^|\\n)\\s*extern\\s+([^;]*);");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), declaration); m != std::sregex_iterator(); ++m) {
    std::string decl = (*m)[2];
    if (decl.rfind("const", 0) == 0 || decl.rfind("\"C\"", 0) == 0) continue;
    std::string flat;  // template arguments left out, so that each comma parts two names
    int depth = 0;
    for (char c : decl) {
      depth += c == '<' ? 1 : c == '>' ? -1 : 0;
      if (depth == 0 && c != '>') flat += c;
    }
    std::stringstream parts(flat);
    for (std::string part; std::getline(parts, part, ',');) {
      std::smatch name;
      if (std::regex_search(part, name, std::regex("([A-Za-z_][A-Za-z0-9_]*)\\s*(\\[[^\\]]*\\]\\s*)*$")))
        names.push_back(name[1]);
    }
  }
  return names;
}

// Every variable that a header shares with the rest of the program, the platform layer's test
// sinks included, is registered where it is defined, so that a restore reaches it. The form
// instances live and die with their forms.
TEST(ProgramStateRestore, EveryVariableTheHeadersShareIsRegistered) {
  std::set<std::string> registered;
  ForEachStateVar([&](std::string_view Name, const TStateVar&) { registered.emplace(Name); });
  ASSERT_TRUE(registered.count("UnitSystem") && registered.count("CurveFamily") && registered.count("WorkRecord"));
  int checked = 0;
  for (const char* folder : {"base", "platform", "foundation", "mainwin", "reports"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(testsupport::SourceDir() / folder)) {
      if (e.path().extension() != ".h" || e.path().filename() == "forms.h") continue;
      for (const std::string& name : DeclaredVariables(e.path())) {
        ++checked;
        EXPECT_TRUE(registered.count(name)) << e.path().string() << " declares " << name << ", which is not registered";
      }
    }
  EXPECT_GT(checked, 100) << "the state headers were not found under " << testsupport::SourceDir();
}

TEST(ProgramStateRestore, ScreenMarksAndThePrinterJobGoBack) {
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  {
    testsupport::ProgramRun run(ProgramFolder());
    TVORNForm& f = *VORNForm;
    // An R-value graph on its image: every tube and wall of the shipped tables at k 0.035.
    UnitSystem = 2;
    OpenRValueScreen();
    RValueDlg->kLblClick(RValueDlg->kLbl);
    Type(*RValueDlg->kEdit, "0.035");
    RValueDlg->kConstSpdBtn->Click();
    Choose(*f.RValueNomIDFrCbBox, 0);
    Choose(*f.RValueNomIDToCbBox, f.RValueNomIDToCbBox->ItemCount() - 1);
    Choose(*f.RValueNomThFrCbBox, 0);
    Choose(*f.RValueNomThToCbBox, f.RValueNomThToCbBox->ItemCount() - 1);
    GetPlotFrame(1, L, T, R, B);
    f.RValueImageMouseMove(f.RValueImage, 0, L + TubeRValueX[1], B - TubeRValueY[1][1]);
    ASSERT_TRUE(f.RValuePtShape->Visible()) << "the graph is drawn";
    ASSERT_NE(WorkRecord.Calc, TWorkCalc::None);
    // A landscape job printed.
    ASSERT_TRUE(RunPrintJob("VORN2000-GRAPH", TPageOrientation::Landscape, [] {}));
  }
  EXPECT_EQ(WorkRecord, TWorkRecord{}) << "what the work arrays hold";
  EXPECT_EQ(ui::Printer::Instance().Title(), "");
  EXPECT_EQ(ui::Printer::Instance().Orientation(), ui::TPrinterOrientation::Portrait);

  // A fresh program has drawn no R-value graph: with the mode's button down (as a settings
  // file leaves it), the read-out finds no point where the last graph's first point was.
  testsupport::ProgramRun run(ProgramFolder());
  TVORNForm& f = *VORNForm;
  RValueDlg->kConstSpdBtn->SetDown(true);
  GetPlotFrame(1, L, T, R, B);
  f.RValueImageMouseMove(f.RValueImage, 0, L + TubeRValueX[1], B - TubeRValueY[1][1]);
  EXPECT_FALSE(f.RValuePtShape->Visible());
  EXPECT_FALSE(f.RValuePtLabel->Visible());
}

}  // namespace
