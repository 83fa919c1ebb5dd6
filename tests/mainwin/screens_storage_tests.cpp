// The storage-tank screen: the band checks of chilled and hot tanks, each shape against a
// thickness worked out by hand, the conductivity list of the radio choice, the coefficient
// method and the inputs that leave no tank to compute.
//
// A tank of area A and water volume V, kept from Tst to Tend within H hours in a room at Tdb,
// needs t = 1000 k (3.6 H A / (1000 V 4.186 L) - 1 / ha) mm (SI), with L = ln((Tst - Tdb) /
// (Tend - Tdb)); inch-pound t = k (H A / (62.26 V L) - 1 / ha) in. Here the room is at 30 °C
// (86 °F), the water starts at 5 (41 °F) and may reach 10 °C (50 °F): L = ln(25 / 20) = 0.22314.
#include "mainwin/screens/storage_screen.h"
#include "screens_support.h"
#include "tests/support/gui_support.h"

using namespace screens_test;

namespace {

class StorageScreen : public Screens {
 protected:
  void SetUp() override {
    Screens::SetUp();
    OpenStorageScreen();
    TVORNForm& f = *VORNForm;
    f.ChillRadio->SetChecked(true);
    Choose(*f.StorageComboBox, 0);
    TypeDims("2", "1.5", "3");
    TypeBand("30", "5", "10");
    Type(*f.StorhaEdit, "8");
    ChooseText(*f.StorKComboBox, "0.035");
    Type(*f.StorTimeEdit, "24");
    Type(*f.StorPercEdit, "100");
  }
  void TypeDims(const std::string& W, const std::string& H, const std::string& L) {
    Type(*VORNForm->StorSqWidEdit, W);
    Type(*VORNForm->StorSqHghEdit, H);
    Type(*VORNForm->StorSqLenEdit, L);
  }
  void TypeBand(const std::string& Tdb, const std::string& Tst, const std::string& Tend) {
    Type(*VORNForm->StorTdbEdit, Tdb);
    Type(*VORNForm->StorTstEdit, Tst);
    Type(*VORNForm->StorTendEdit, Tend);
  }
  static std::string Answer() { return VORNForm->StorAnsLabel02->Caption(); }
  static std::string Refused() { return RefusalShown(*VORNForm->StorRefusalLabel); }
};

TEST_F(StorageScreen, EachShapeAgainstTheTankRoutine) {
  TVORNForm& f = *VORNForm;
  EXPECT_TRUE(f.StoragePanel->Visible());
  EXPECT_EQ(f.StorAnsUntLabel->Caption(), UnitLabels[2][Qty::Thickness]);
  EXPECT_EQ(f.StorSqUntLabel01->Caption(), UnitLabels[2][Qty::PipeLength]);
  // k 0.035, ha 8, 24 hours, full. Box 2 x 1.5 x 3 m: A = 2 (6 + 3 + 4.5) = 27 sq.m., V 9 cu.m.:
  // t = 35 (2332.8 / 8406.6 - 0.125) = 5.34 mm, shown whole.
  EXPECT_EQ(Answer(), "5");
  EXPECT_TRUE(f.StorSqPanel->Visible());

  Choose(*f.StorageComboBox, 1);
  EXPECT_TRUE(f.StorCylPanel->Visible());
  EXPECT_FALSE(f.StorSqPanel->Visible());
  EXPECT_EQ(Answer(), "N/A") << "no cylinder dimensions yet";
  EXPECT_EQ(Refused(), "still to be typed: the diameter");
  Type(*f.StorCylDiaEdit, "1.2");
  Type(*f.StorCylLenEdit, "2.5");
  // Cylinder 1.2 m across, 2.5 m long: A = pi x 1.2 x 3.1 = 11.687, V = 0.36 pi x 2.5 = 2.8274:
  // 9.01 mm.
  EXPECT_EQ(Answer(), "9");

  Choose(*f.StorageComboBox, 2);
  EXPECT_TRUE(f.StorSphPanel->Visible());
  Type(*f.StorSphDiaEdit, "1.8");
  // Sphere 1.8 m across: A = 3.24 pi = 10.179, V = 5.832 pi / 6 = 3.0536: 6.42 mm.
  EXPECT_EQ(Answer(), "6");
  SaveControl(f, "storage-screen");
  Choose(*f.StorageComboBox, 0);
}

// The band must lie strictly inside: chilled Tst < Tend < Tdb, hot Tdb < Tend < Tst; a band
// outside is refused, saying which temperature is on the wrong side of which.
TEST_F(StorageScreen, BandChecksOfChilledAndHotTanks) {
  TVORNForm& f = *VORNForm;
  const struct {
    const char* name;
    bool hot;
    const char *tdb, *tst, *tend;
    const char* refused;  // empty: valid
  } cases[] = {
      {"chilled inside the band", false, "30", "5", "10", ""},
      {"chilled end at start", false, "30", "5", "5", "Tst must be below Tend"},
      {"chilled end at the room", false, "30", "5", "30", "Tend must be below Tdb"},
      {"chilled start above the end", false, "30", "12", "10", "Tst must be below Tend"},
      {"hot 25 / 80 / 70", true, "25", "80", "70", ""},
      {"hot numbers as chilled", false, "25", "80", "70", "Tst must be below Tdb"},
      {"hot end at the room", true, "25", "80", "25", "Tend must be above Tdb"},
      {"hot end above the start", true, "25", "80", "85", "Tst must be above Tend"},
  };
  for (const auto& c : cases) {
    (c.hot ? f.HotRadio : f.ChillRadio)->SetChecked(true);
    TypeBand(c.tdb, c.tst, c.tend);
    const bool valid = !*c.refused;
    EXPECT_EQ(StorageInputValid(), valid) << c.name;
    EXPECT_EQ(Refused(), c.refused) << c.name;
    if (valid) EXPECT_NE(Answer(), "N/A") << c.name;
    else EXPECT_EQ(Answer(), "") << c.name;
  }
}

// Pixels of the drawn list that are plainly red (the style shades a button from light red at
// the top to red at the bottom).
int RedPixels(ui::Control& C) { return testsupport::RedPixels(testsupport::Grab(C)); }

TEST_F(StorageScreen, RadioSwapsTheConductivityTableAndItsColour) {
  TVORNForm& f = *VORNForm;
  const int slot = f.StorKComboBox->ItemIndex();
  ASSERT_GE(slot, 0);
  EXPECT_EQ(f.StorKComboBox->Color(), ui::clWhite);
  EXPECT_EQ(RedPixels(*f.StorKComboBox), 0);
  f.HotRadio->SetChecked(true);
  EXPECT_EQ(f.StorKComboBox->Color(), ui::clRed);
  // The pick-only list is drawn red, not only told so.
  const int area = f.StorKComboBox->Width() * f.StorKComboBox->Height();
  EXPECT_GT(RedPixels(*f.StorKComboBox), area / 2);
  SaveControl(*f.StorKComboBox, "storage-k-list-hot");
  EXPECT_EQ(f.StorKComboBox->ItemIndex(), slot);
  EXPECT_EQ(f.StorKComboBox->Item(0), KHotTable[2][1]);
  f.ChillRadio->SetChecked(true);
  EXPECT_EQ(f.StorKComboBox->Color(), ui::clWhite);
  EXPECT_EQ(RedPixels(*f.StorKComboBox), 0);
  EXPECT_EQ(f.StorKComboBox->Item(0), KChillTable[2][1]);
  EXPECT_EQ(f.StorKComboBox->ItemIndex(), slot);
}

// An input that leaves no tank to compute is refused, saying why: no coefficient, no water, an
// empty dimension; under the computed coefficient method an empty ha does not block.
TEST_F(StorageScreen, InputsThatLeaveNoTankAreRefused) {
  TVORNForm& f = *VORNForm;
  const std::string full = Answer();
  ASSERT_EQ(full, "5");
  Type(*f.StorPercEdit, "50");
  // Half the water (4.5 cu.m.) warms faster: t = 35 (2332.8 / 4203.3 - 0.125) = 15.05 mm.
  EXPECT_EQ(Answer(), "15") << "half the water warms faster: more insulation";
  // An empty one is still to be typed: the answer reads "N/A".
  const struct {
    const char *perc, *line, *answer;
  } percents[] = {{"0", "the share of water must be above 0", ""},
                  {"-10", "the share of water must be above 0", ""},
                  {"", "still to be typed: the share of water", "N/A"}};
  for (const auto& p : percents) {
    Type(*f.StorPercEdit, p.perc);
    EXPECT_EQ(Answer(), p.answer) << "percent '" << p.perc << "'";
    EXPECT_EQ(Refused(), p.line);
  }
  Type(*f.StorPercEdit, "100");
  for (const char* ha : {"0", ""}) {
    Type(*f.StorhaEdit, ha);
    EXPECT_EQ(Answer(), *ha ? "" : "N/A") << "ha '" << ha << "'";
    EXPECT_EQ(Refused(), *ha ? "ha must not be below 0.05674 W/m².°C" : "still to be typed: ha");
  }
  CoefMethod = 2;
  CalcStorage();
  EXPECT_TRUE(Answer() != "" && Answer() != "N/A") << "the computed coefficient needs no typed ha: " << Answer();
  EXPECT_EQ(Refused(), "");
  CoefMethod = 1;
  CalcStorage();
  EXPECT_EQ(Refused(), "still to be typed: ha");
  Type(*f.StorhaEdit, "8");
  Type(*f.StorSqHghEdit, "0");
  EXPECT_EQ(Refused(), "the height must be above 0");
  Type(*f.StorSqHghEdit, "1.5");
  EXPECT_EQ(Answer(), full);
  EXPECT_EQ(Refused(), "");
}

// A long storage time or a band close to the start needs a wall beyond the answer's range.
TEST_F(StorageScreen, OverflowAndInchPoundAnswers) {
  TVORNForm& f = *VORNForm;
  Type(*f.StorTimeEdit, "100000");
  EXPECT_EQ(Answer(), "> 1000");
  Type(*f.StorTimeEdit, "0.01");
  EXPECT_EQ(Answer(), "0");
  UnitSystem = 1;
  TypeBand("86", "41", "50");
  Type(*f.StorhaEdit, "1.4");
  PrepareStorageInputs();
  ChooseText(*f.StorKComboBox, KChillTable[1][1]);
  Type(*f.StorTimeEdit, "24");
  // The box read in feet (27 sq.ft, 9 cu.ft), k 0.139, ha 1.4:
  // t = 0.139 (648 / (62.26 x 9 x 0.22314) - 0.7143) = 0.62 in.
  EXPECT_EQ(Answer(), "0.62");
  Type(*f.StorTimeEdit, "1000000");
  EXPECT_EQ(Answer(), "> 100");
}

TEST_F(StorageScreen, FreshScreenSelectsTheFirstShape) {
  TVORNForm& f = *VORNForm;
  ReturnToMainMenu();
  f.StorageComboBox->SetItemIndex(-1);
  OpenStorageScreen();
  EXPECT_EQ(f.StorageComboBox->ItemIndex(), 0);
  EXPECT_TRUE(f.StorSqPanel->Visible());
  EXPECT_FALSE(f.StorCylPanel->Visible());
  f.StorRetBitBtn->Click();
  EXPECT_FALSE(f.StoragePanel->Visible());
}

}  // namespace
