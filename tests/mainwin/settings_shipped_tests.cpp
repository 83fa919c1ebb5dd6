// The settings file the program folder ships with: the first start shows the inputs' default
// values in the units they are given in (SI), while a file without the unit key still means
// inch-pound.
#include "mainwin/main_menu.h"
#include "settings_support.h"
#include "tests/support/env.h"

namespace settings_test {
namespace {

TEST_F(SettingsRun, TheShippedFileStartsInTheUnitsOfTheDefaults) {
  const std::string shipped = testsupport::ReadBytes(testsupport::BuiltProgramDir() / "VORN2000.ini");
  ASSERT_FALSE(shipped.empty()) << "the program folder has no settings file";
  struct Case {
    const char* name;
    std::string file;
    TUnitSystem unit;
  } cases[] = {{"shipped", shipped, 2}, {"without Units", "[VORN2000]\r\nLanguage=1\r\n", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder().Write(c.file);
    Start();
    EXPECT_EQ(UnitSystem, c.unit);
    EXPECT_EQ(LanguageNo, 1);
    EXPECT_EQ(VORNForm->UnitSpdBtn->Caption(), UnitSystemNames[c.unit]);
    for (TWaterLocalDlg* d : {static_cast<TWaterLocalDlg*>(ChillLocalDlg), static_cast<TWaterLocalDlg*>(HotLocalDlg)}) {
      SCOPED_TRACE(d->Name());
      EXPECT_EQ(d->TdbEdit->Text(), "25.0");
      EXPECT_EQ(d->haEdit->Text(), "9.0");
      EXPECT_EQ(d->TdbUnitLabel->Caption(), UnitLabels[c.unit][Qty::Temperature]);
      EXPECT_EQ(d->haUnitLabel->Caption(), UnitLabels[c.unit][Qty::SurfaceCoef]);
    }
    EXPECT_EQ(ChillLocalDlg->TopEdit->Text(), "10.0");
    ReturnToMainMenu();
  }
  EXPECT_EQ(UnitLabels[2][Qty::Temperature], "°C");
}

}  // namespace
}  // namespace settings_test
