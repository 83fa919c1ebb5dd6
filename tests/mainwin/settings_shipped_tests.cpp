// The settings file the program folder ships with: the first start shows the inputs' default
// values in the units they are given in (SI; the thickness maxima 50 mm, not the 2.0 that the
// missing keys give in inches), while a file without the unit key still means inch-pound.
#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/water/water_inputs.h"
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
    const char *thickness, *k;
  } cases[] = {{"shipped", shipped, 2, "50", "0.0361"},
               {"without Units", "[VORN2000]\r\nLanguage=1\r\n", 1, "2.0", "0.2500"}};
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
    int thicknesses = 0;
    for (int i = 0; i < WaterCalcCount; ++i)
      if (const auto* th = dynamic_cast<const ui::Edit*>(WaterInputControl(TWaterCalc(i), TWaterInput::Th))) {
        EXPECT_EQ(th->Text(), c.thickness) << th->Name();
        ++thicknesses;
      }
    EXPECT_EQ(thicknesses, 12) << "every thickness maximum of both screens";
    EXPECT_EQ(RValueDlg->kEdit->Text(), c.k);
    ReturnToMainMenu();
  }
  EXPECT_EQ(UnitLabels[2][Qty::Temperature], "°C");
}

}  // namespace
}  // namespace settings_test
