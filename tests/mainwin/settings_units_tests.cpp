// The unit switch: the dialogs' unit labels and help memos after Start and after a press, the
// two converted kinds of value, the visible screen refilled and redrawn, the screens opened
// after a switch, and a switch that cannot load the k-value picture.
#include <QImage>

#include "foundation/engine/numtext.h"
#include "foundation/engine/unit_convert.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "foundation/img_draw.h"
#include "mainwin/main_menu.h"
#include "foundation/page_background.h"
#include "mainwin/settings_file.h"
#include "mainwin/start_routines.h"
#include "mainwin/unit_switch.h"
#include "settings_support.h"

namespace settings_test {
namespace {

std::string Png(ui::Image& Img, const std::string& Name) {
  const std::string path = (water_test::OutputDir() / (Name + "-" + std::to_string(getpid()) + ".png")).string();
  Img.SaveToPng(path);
  return path;
}

QImage Shot(ui::Image& Img, const std::string& Name) {
  const std::string path = Png(Img, Name);
  QImage img(QString::fromStdString(path));
  fs::remove(path);
  return img;
}

void ExpectDialogUnits(std::uint8_t u, bool kValueDialog = true) {
  for (TWaterLocalDlg* d : {static_cast<TWaterLocalDlg*>(ChillLocalDlg), static_cast<TWaterLocalDlg*>(HotLocalDlg)}) {
    SCOPED_TRACE(d->Name());
    EXPECT_EQ(d->TdbUnitLabel->Caption(), UnitLabels[u][Qty::Temperature]);
    EXPECT_EQ(d->TopUnitLabel->Caption(), UnitLabels[u][Qty::Temperature]);
    EXPECT_EQ(d->haUnitLabel->Caption(), UnitLabels[u][Qty::SurfaceCoef]);
  }
  // The five help memos.
  const ui::Memo* memos[] = {ChillLocalDlg->haHelp, HotLocalDlg->haHelp, VORNForm->StorhaHelp, VORNForm->DucthaHelp,
                             VORNForm->OprtHaHelp};
  for (const ui::Memo* memo : memos) {
    const std::vector<std::string> lines = memo->Lines();
    ASSERT_EQ(lines.size(), 5u) << memo->Name();
    EXPECT_EQ(lines[1], "(" + UnitLabels[u][Qty::SurfaceCoef] + ")") << memo->Name();
  }
  EXPECT_EQ(RValueDlg->TmeanUnitLbl->Caption(), UnitLabels[u][Qty::Temperature]);
  EXPECT_EQ(RValueDlg->kUnitLbl->Caption(), UnitLabels[u][Qty::Conductivity]);
  if (kValueDialog) {
    EXPECT_EQ(kCalcDlg->TmeanULabel->Caption(), UnitLabels[u][Qty::Temperature]);
  }
  EXPECT_EQ(VORNForm->UnitSpdBtn->Caption(), UnitSystemNames[u]);
}

TEST_F(SettingsRun, StartAndEveryPressRelabelTheDialogs) {
  Folder().Write("[VORN2000]\r\nUnits=2\r\n");
  Start();
  ExpectDialogUnits(2);
  // The k-value dialog open on a screen follows the press.
  OpenChillScreen();
  ClickOn(*VORNForm->kCalcBitBtn);
  ASSERT_TRUE(kCalcDlg->Visible());
  PressUnitButton();
  EXPECT_EQ(UnitSystem, 3);
  ExpectDialogUnits(3);
  // The longest labels, for a look.
  for (ui::Form* form : {static_cast<ui::Form*>(ChillLocalDlg), static_cast<ui::Form*>(kCalcDlg)}) {
    form->SetVisible(true);
    ui::Application::ProcessMessages();
    ui::test::WidgetOf(*form)->grab().save(
        QString::fromStdString((water_test::OutputDir() / (form->Name() + "-kcal.png")).string()));
  }
  EXPECT_NE(kCalcDlg->Head3StaticText->Caption().find(UnitLabels[3][Qty::Conductivity]), std::string::npos)
      << kCalcDlg->Head3StaticText->Caption();
}

// Only the wind speed and the surface coefficients are converted; three presses come back to
// inch-pound units with the rounding of three conversions.
TEST_F(SettingsRun, PressConvertsWindAndCoefficientsOnly) {
  Start();
  OpenChillScreen();
  ParamDlg->WindEdit->SetText("10");
  Type(*ChillLocalDlg->TdbEdit, "80");
  Type(*ChillLocalDlg->haEdit, "1.5");
  Type(*HotLocalDlg->haEdit, "1.5");
  PressUnitButton();
  EXPECT_EQ(UnitSystem, 2);
  EXPECT_EQ(ParamDlg->WindEdit->Text(), "16.09");
  EXPECT_EQ(ChillLocalDlg->haEdit->Text(), "8.511");
  EXPECT_EQ(HotLocalDlg->haEdit->Text(), "8.511");
  EXPECT_EQ(ChillLocalDlg->TdbEdit->Text(), "80") << "kept as typed, read as 80 degrees C";
  PressUnitButton();
  PressUnitButton();
  EXPECT_EQ(UnitSystem, 1);
  const std::string back = ConvertUnitText(ConvertUnitText("16.09", Qty::WindSpeed, 2, 3), Qty::WindSpeed, 3, 1);
  EXPECT_EQ(ParamDlg->WindEdit->Text(), back);
  EXPECT_NEAR(StrToNum(back), 10.0L, 0.01L);
  EXPECT_NEAR(StrToNum(ChillLocalDlg->haEdit->Text()), 1.5L, 0.002L);
}

// The slot of a conductivity list whose SI entry is Text.
int SlotOfSI(const char* Text) {
  for (int i = 1; i <= 10; ++i)
    if (KChillTable[2][i] == Text) return i - 1;
  return -1;
}

// The ha of the duct, operating-tank and storage screens, each converted once by a press from
// inch-pound units to SI, whether its screen is shown or not; the shown screen answers again
// at once with the converted ha and the SI entry of its conductivity slot. Every other typed
// number is kept and read in SI. Answers worked by hand: air 30 °C (86 °F, 0.615572 psia) at
// 85 % has 0.523236 psia, between the rows 80 and 81 °F of the saturation table: 80.956 °F,
// a dew point of 27.198 °C; the wall 1000 x 0.035 x 20.198 / (8 x 2.802) = 31.54 mm, its heat
// gain 23 / (0.03154 / 0.035 + 1 / 8) = 22.42 W/m2. The sphere of 2 m (area 12.566 m2, volume
// 4.1888 m3) kept from 5 °C within 10 °C in air of 25 °C for 48 hours: L = ln(20 / 15) =
// 0.28768, 1000 x 0.035 x (3.6 x 48 x 12.566 / (1000 x 4.1888 x 4.186 x L) - 1 / 8) = 10.69 mm.
TEST_F(SettingsRun, PressConvertsTheDuctAndTankCoefficientsOnceAndAnswersAgain) {
  TVORNForm& f = *VORNForm;
  Start();
  ASSERT_EQ(UnitSystem, 1);
  const int k035 = SlotOfSI("0.035");
  ASSERT_GE(k035, 0) << "an SI conductivity of 0.035 is offered";
  const int rh85 = [] {
    for (int i = 1; i <= 10; ++i)
      if (RHTable[i] == "85") return i - 1;
    return -1;
  }();
  ASSERT_GE(rh85, 0);
  struct TFlatScreen {
    const char* name;
    void (*open)();
    ui::Edit *Tdb, *Top, *ha;
    ui::ComboBox *RH, *k;
  } const flat[] = {{"duct", OpenDuctScreen, f.DuctTdbEdit, f.DuctTopEdit, f.DucthaEdit, f.DuctRHComboBox,
                     f.DuctkComboBox},
                    {"operating tank", OpenOprtScreen, f.OprtTdbEdit, f.OprtTopEdit, f.OprtHaEdit, f.OprtRHComboBox,
                     f.OprtKComboBox}};
  for (const TFlatScreen& s : flat) {
    s.open();
    Type(*s.Tdb, "30");
    Type(*s.Top, "7");
    Choose(*s.RH, rh85);
    Choose(*s.k, k035);
    Type(*s.ha, "1.41");
    ReturnToMainMenu();
  }
  OpenStorageScreen();
  Choose(*f.StorageComboBox, 2);
  Type(*f.StorSphDiaEdit, "2");
  Type(*f.StorTdbEdit, "25");
  Type(*f.StorTstEdit, "5");
  Type(*f.StorTendEdit, "10");
  Type(*f.StorTimeEdit, "48");
  Type(*f.StorPercEdit, "100");
  Choose(*f.StorKComboBox, k035);
  Type(*f.StorhaEdit, "1.41");
  const std::string inchPound = f.StorAnsLabel02->Caption();
  ASSERT_NE(inchPound, "N/A");
  ReturnToMainMenu();

  struct TShown {
    const char* name;
    void (*open)();
    ui::Label* answer;
    const char* expected;
  } const shown[] = {{"duct", OpenDuctScreen, f.DuctAnsLabel, "32"},
                     {"operating tank", OpenOprtScreen, f.OprtAnsThLabel, "32"},
                     {"storage", OpenStorageScreen, f.StorAnsLabel02, "11"}};
  for (const TShown& s : shown) {
    SCOPED_TRACE(std::string(s.name) + " screen shown");
    UnitSystem = 1;
    ApplyUnitSystem(1);
    for (ui::Edit* ha : {f.DucthaEdit, f.OprtHaEdit, f.StorhaEdit}) ha->SetText("1.41");
    s.open();
    PressUnitButton();
    ASSERT_EQ(UnitSystem, 2);
    // 1.41 Btu/hr.sqft.F x 5.674 = 8.0003 W/m2.C
    for (ui::Edit* ha : {f.DucthaEdit, f.OprtHaEdit, f.StorhaEdit}) EXPECT_EQ(ha->Text(), "8.0") << ha->Name();
    EXPECT_EQ(s.answer->Caption(), s.expected);
    if (s.answer == f.OprtAnsThLabel) {
      EXPECT_EQ(f.OprtAnsEnLabel->Caption(), "22.4");
    }
    EXPECT_EQ(f.DuctTdbEdit->Text(), "30");
    EXPECT_EQ(f.StorSphDiaEdit->Text(), "2");
    ReturnToMainMenu();
  }
}

// The chilled-water surface temperature drawn in inch-pound units, then a press: the lists
// hold the SI table entries at the same indexes and the graph is that of the screen opened
// afresh in SI.
TEST_F(SettingsRun, VisibleScreenRefilledAndRedrawn) {
  TVORNForm& f = *VORNForm;
  Start();
  OpenChillScreen();
  Type(*ChillLocalDlg->TdbEdit, "80");
  Type(*ChillLocalDlg->TopEdit, "50");
  ClickOn(*ChillLocalDlg->CH_TsurfSpdBtn);
  Choose(*f.ChillTsufPpSzComboBox, 8);
  Choose(*f.ChillTsufRHComboBox, 4);
  Choose(*f.ChillTsufkComboBox, 3);
  Type(*f.ChillTsufThEdit, "2");
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
  PressUnitButton();
  EXPECT_EQ(f.ChillTsufPpSzComboBox->ItemIndex(), 8);
  EXPECT_EQ(f.ChillTsufkComboBox->ItemIndex(), 3);
  EXPECT_EQ(f.ChillTsufPpSzComboBox->Item(8), PipeSizeTable[PipeType][2][9][1]);
  EXPECT_EQ(f.ChillTsufkComboBox->Item(3), KChillTable[2][4]);
  EXPECT_EQ(f.ChillTsufThUnitLabel->Caption(), UnitLabels[2][Qty::Thickness]);
  EXPECT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
  EXPECT_EQ(WorkRecord.UnitSystem, 2);
  const QImage switched = Shot(*f.ChillImage, "switched");
  f.ChillImage->SaveToPng((water_test::OutputDir() / "surface-temperature-after-switch.png").string());
  ReturnToMainMenu();
  OpenChillScreen();
  EXPECT_EQ(Shot(*f.ChillImage, "reopened"), switched);
}

// A press on one water screen, then the other opened: its lists and graph are in the new
// system, not in the one they were last filled in.
TEST_F(SettingsRun, ScreenOpenedAfterASwitchElsewhere) {
  TVORNForm& f = *VORNForm;
  Start();
  OpenChillScreen();
  ClickOn(*ChillLocalDlg->CH_TsurfSpdBtn);
  Choose(*f.ChillTsufPpSzComboBox, 8);
  ASSERT_EQ(f.ChillTsufPpSzComboBox->Item(8), PipeSizeTable[PipeType][1][9][1]);
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
  ReturnToMainMenu();
  OpenHotScreen();
  PressUnitButton();
  ReturnToMainMenu();
  OpenChillScreen();
  EXPECT_EQ(f.ChillTsufPpSzComboBox->Item(8), PipeSizeTable[PipeType][2][9][1]);
  EXPECT_EQ(WorkRecord.Calc, TWaterCalc::ChillTsuf);
  EXPECT_EQ(WorkRecord.UnitSystem, 2);
}

// A press while the R-value screen is hidden: opened afterwards, it takes the conductivity of
// the mean temperature in the new unit system. By hand from k = 0.0354 + 0.00011 Tc W/m.C: 80 F
// is 26.667 C, k 0.038333 W/m.C, / 0.144 = 0.2662 Btu.in/hr.sqft.F; 80 C gives 0.0442 W/m.C.
TEST_F(SettingsRun, RValueScreenOpenedAfterASwitch) {
  Folder().Write("[Rvalue]\r\nSelect=0\r\nTmean=80\r\n");
  Start();
  ASSERT_TRUE(RValueDlg->TmeanRdoBtn->Checked());
  OpenRValueScreen();
  EXPECT_EQ(RValueDlg->kValueTmeanLbl->Caption(), "0.2662");
  ReturnToMainMenu();
  OpenChillScreen();
  PressUnitButton();
  ReturnToMainMenu();
  OpenRValueScreen();
  EXPECT_EQ(RValueDlg->kValueTmeanLbl->Caption(), "0.0442");
  EXPECT_NEAR(double(GetRValueK()), 0.0442, 1e-12);
  EXPECT_EQ(RValueDlg->kUnitLbl->Caption(), UnitLabels[2][Qty::Conductivity]);
}

// The appendix's dew-point calculator relabelled and recomputed by a press: the typed
// temperatures are then read in SI.
TEST_F(SettingsRun, AppendixCalculatorFollowsAPress) {
  TVORNForm& f = *VORNForm;
  Start();
  OpenAppendixScreen();
  Type(*f.APDXApTdbEdit, "80");
  Type(*f.APDXApTdpEdit, "60");
  const std::string eng = f.APDXApRHAnsLabel->Caption();
  PressUnitButton();
  EXPECT_EQ(f.APDXApTdbUntLabel->Caption(), UnitLabels[2][Qty::Temperature]);
  EXPECT_EQ(f.APDXApTdpUntLabel->Caption(), UnitLabels[2][Qty::Temperature]);
  // By hand from the saturation table: 60 F over 80 F is 0.256255 / 0.507149 = 50.5 %; 60 C
  // (140 F) over 80 C (176 F) is 2.890833 / 6.871856 = 42.1 %.
  EXPECT_EQ(eng, "51" + UnitLabels[1][Qty::RelHumidity]);
  EXPECT_EQ(f.APDXApRHAnsLabel->Caption(), "42" + UnitLabels[2][Qty::RelHumidity]);
}

// A humidity typed into the list instead of chosen does not survive the refill of a press:
// the calculation is refused and the bare background shows, not the old graph.
TEST_F(SettingsRun, RefusedRefreshShowsTheBareBackground) {
  TVORNForm& f = *VORNForm;
  Start();
  OpenChillScreen();
  ClickOn(*ChillLocalDlg->CH_RHConstSpdBtn);
  Type(*f.ChillRHConstRHComboBox, "57");
  ASSERT_EQ(f.ChillRHConstRHComboBox->ItemIndex(), -1);
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillRHConst);
  PressUnitButton();
  EXPECT_EQ(f.ChillRHConstRHComboBox->Text(), "");
  EXPECT_EQ(WorkRecord.Calc, TWaterCalc::None);
  const QImage shown = Shot(*f.ChillImage, "refused");
  DrawScreenBackground(*f.ChillImage);
  DrawRefusalLine(*f.ChillImage, WorkRefusal);
  EXPECT_EQ(shown, Shot(*f.ChillImage, "background"));
}

// A conductivity typed into a k list instead of chosen stays as typed: a press keeps it (read
// in the new system, as every typed number is) and the next start shows it again.
TEST_F(SettingsRun, ATypedConductivitySurvivesAPressAndARestart) {
  TVORNForm& f = *VORNForm;
  Start();
  OpenChillScreen();
  ClickOn(*ChillLocalDlg->CH_kConstSpdBtn);
  Type(*f.ChillkConstkComboBox, "0.031");
  ASSERT_EQ(f.ChillkConstkComboBox->ItemIndex(), -1) << "not one of the items";
  ASSERT_TRUE(WaterArraysHold(TWaterCalc::ChillkConst));
  PressUnitButton();
  EXPECT_EQ(f.ChillkConstkComboBox->Text(), "0.031");
  EXPECT_TRUE(WaterArraysHold(TWaterCalc::ChillkConst)) << "computed again in the new system";
  EXPECT_EQ(WorkRecord.UnitSystem, 2);
  ReturnToMainMenu();

  ASSERT_TRUE(SaveSettings());
  EXPECT_NE(Folder().Read().find("k_Const_k=-1\r\nk_Const_k_Typed=0.031\r\n"), std::string::npos)
      << "the list's own key as before, the typed text beside it";
  f.ChillkConstkComboBox->SetItemIndex(2);
  LoadSettings();
  EXPECT_EQ(f.ChillkConstkComboBox->ItemIndex(), -1);
  EXPECT_EQ(f.ChillkConstkComboBox->Text(), "0.031");

  // A chosen item wins over a typed text left in the file, and writing it drops that text;
  // a file of before, with no typed text, gives an empty list as it always did.
  Folder().Write("[CHILLED-WATER]\r\nk_Const_k=2\r\nk_Const_k_Typed=0.5\r\nTsurface_k=-1\r\n");
  LoadSettings();
  EXPECT_EQ(f.ChillkConstkComboBox->ItemIndex(), 2);
  EXPECT_EQ(f.ChillTsufkComboBox->Text(), "");
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(Folder().Read().find("_Typed"), std::string::npos) << Folder().Read();
}

// Without the k-value picture the switch at Start shows the picture error once and goes on.
TEST_F(SettingsRun, MissingKValuePictureDoesNotStopTheSwitch) {
  ProgramFolder noPicture({"kGrh.bmp"});
  AppDir = noPicture.Path();
  noPicture.Write("[VORN2000]\r\nUnits=2\r\n[HOT-WATER]\r\nHair=1.5\r\n");
  Start();
  EXPECT_FALSE(errors_.empty()) << "the picture error is shown";
  errors_.clear();
  ExpectDialogUnits(2, false);
  EXPECT_EQ(HotLocalDlg->haEdit->Text(), "1.5");
  AppDir = Folder().Path();
}

// The settings saved by the parameters dialog's OK, or by the quit.
void SaveByOKOrQuit(bool ByOK) {
  if (ByOK) {
    ParamDlg->Show();
    ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn);
    EXPECT_EQ(ParamDlg->ModalResult(), ui::TModalResult::OK);
    ParamDlg->SetVisible(false);
  } else {
    VORNForm->ExitLblClick(VORNForm);
  }
}

// The fields the unit button converts, the screen each is typed on (the wind speed in the
// parameters dialog, opened over the duct screen) and the section of its key.
struct TConvertedField {
  const char *Form, *Control;
  bool Wind;  // else a surface coefficient ha
  const char* Section;
  void (*Open)();
};
const TConvertedField kConvertedFields[] = {
    {"ParamDlg", "WindEdit", true, "PARAMETERS", OpenDuctScreen},
    {"ChillLocalDlg", "haEdit", false, "CHILLED-WATER", OpenChillScreen},
    {"HotLocalDlg", "haEdit", false, "HOT-WATER", OpenHotScreen},
    {"VORNForm", "DucthaEdit", false, "DUCT", OpenDuctScreen},
    {"VORNForm", "StorhaEdit", false, "STORAGE", OpenStorageScreen},
    {"VORNForm", "OprtHaEdit", false, "OPERATING", OpenOprtScreen},
};

// A value each converted field takes in the unit system the program starts in (read from the
// file or typed), presses of the unit button, a text the field refuses, more presses, and
// the program saves: what the next start shows, worked by hand with the factors of the unit
// conversion (0.0001 added, three decimals): ha 1.5 x 5.674 = 8.511, x 4.875 = 7.3125; 8.0 x
// (4.875 / 5.674) = 6.8735 and 8.0 / 5.674 = 1.40994; 9.0 / 5.674 = 1.58618; 6.0 / 4.875 =
// 1.23077 and 6.0 x (5.674 / 4.875) = 6.98338; 8.511 x (4.875 / 5.674) = 7.3125. Wind 10 x
// 1.609 = 16.09 (kept from SI to kCal), 10.0 / 1.609 = 6.21504, 20 / 1.609 = 12.43008. Each
// text is typed key by key, so the texts passed through on the way to a refused one ("1",
// "10", "100" of "1000.1") are taken for a moment; the start writes a wind speed it reads in
// the unit button's form ("20" as "20.0").
struct TLastAcceptedCase {
  const char* Name;
  TUnitSystem Start;
  bool FromFile;  // the taken value is the file's; else typed after the start
  int PressesBefore, PressesAfter;  // around the refused text
  const char *Ha, *Wind;                // taken, in the starting system
  const char *HaRefused, *WindRefused;  // typed in the system of the presses before
  const char *HaBack, *WindBack;        // after the restart
};
void PrintTo(const TLastAcceptedCase& c, std::ostream* os) { *os << c.Name; }

// Refused texts the next system would take where they can be: inch-pound's 200 is in SI's
// range of both, SI's 0.05 in kCal's and kCal's 0.02 in inch-pound's range of ha.
const TLastAcceptedCase kLastAccepted[] = {
    {"InchPoundOnePress", 1, false, 0, 1, "1.5", "10", "200", "200", "8.511", "16.09"},
    {"InchPoundTwoPresses", 1, false, 0, 2, "1.5", "10", "200", "200", "7.313", "16.09"},
    {"SIOnePress", 2, false, 0, 1, "8.0", "16.09", "0.05", "300", "6.874", "16.09"},
    {"SITwoPressesTheFilesValue", 2, true, 0, 2, "9.0", "10.0", "1000.1", "300", "1.586", "6.215"},
    {"kCalOnePress", 3, false, 0, 1, "6.0", "20", "0.02", "300", "1.231", "12.43"},
    {"kCalTwoPresses", 3, false, 0, 2, "6.0", "20", "0.02", "300", "6.983", "20.0"},
    {"ConvertedByAPressThenRefused", 1, false, 1, 1, "1.5", "10", "0.05", "300", "7.313", "16.09"},
    {"NoPressTheTypedValueNotTheFiles", 2, false, 0, 0, "8.0", "16.09", "0.05", "300", "8.0", "16.09"},
    {"ThreePressesAsTyped", 3, false, 0, 3, "6.0", "20", "0.02", "300", "6.0", "20.0"},
};

class RefusedConvertedField : public SettingsRun, public ::testing::WithParamInterface<TLastAcceptedCase> {
 protected:
  static ui::Edit& EditOf(const TConvertedField& F) {
    auto* edit = dynamic_cast<ui::Edit*>(ControlOf(F.Form, F.Control));
    EXPECT_NE(edit, nullptr) << F.Form << "." << F.Control;
    return *edit;
  }
  // Typed on its screen, as the user does.
  static void TypeInto(const TConvertedField& F, const std::string& Text) {
    F.Open();
    if (F.Wind) ParamDlg->SetVisible(true);
    Type(EditOf(F), Text);
    if (F.Wind) ParamDlg->SetVisible(false);
    ReturnToMainMenu();
  }
  static void Press(int Times) {
    for (int i = 0; i < Times; ++i) PressUnitButton();
  }
};

// Saved by the quit and by the parameters dialog's OK alike, then read back by a new start.
TEST_P(RefusedConvertedField, IsSavedAsItsLastAcceptedValueInTheUnitsWrittenWithIt) {
  const TLastAcceptedCase& c = GetParam();
  const TUnitSystem end = TUnitSystem((c.Start - 1 + c.PressesBefore + c.PressesAfter) % 3 + 1);
  for (const bool byOK : {false, true}) {
    SCOPED_TRACE(byOK ? "saved by the parameters OK" : "saved by the quit");
    std::string file = "[VORN2000]\r\nUnits=" + std::to_string(c.Start) + "\r\nLanguage=1\r\n";
    if (c.FromFile)
      for (const TConvertedField& f : kConvertedFields)
        file += std::string("[") + f.Section + "]\r\n" + (f.Wind ? "WINDspd=" : "Hair=") + (f.Wind ? c.Wind : c.Ha) +
                "\r\n";
    Folder().Write(file);
    Restart();
    ASSERT_EQ(UnitSystem, c.Start);
    for (const TConvertedField& f : kConvertedFields) {
      if (!c.FromFile) TypeInto(f, f.Wind ? c.Wind : c.Ha);
      ASSERT_EQ(EditOf(f).Text(), f.Wind ? c.Wind : c.Ha) << f.Control;
      ASSERT_FALSE(ui::FieldRefusal(EditOf(f))) << f.Control;
    }
    Press(c.PressesBefore);
    for (const TConvertedField& f : kConvertedFields) {
      TypeInto(f, f.Wind ? c.WindRefused : c.HaRefused);
      ASSERT_TRUE(ui::FieldRefusal(EditOf(f))) << f.Control;
    }
    Press(c.PressesAfter);
    ASSERT_EQ(UnitSystem, end);
    SaveByOKOrQuit(byOK);
    Restart();
    ASSERT_EQ(UnitSystem, end);
    for (const TConvertedField& f : kConvertedFields) {
      SCOPED_TRACE(std::string(f.Form) + "." + f.Control);
      EXPECT_EQ(EditOf(f).Text(), f.Wind ? c.WindBack : c.HaBack);
      EXPECT_EQ(ui::FieldRefusal(EditOf(f)).Line, "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedConvertedField, ::testing::ValuesIn(kLastAccepted),
                         [](const ::testing::TestParamInfo<TLastAcceptedCase>& i) {
                           return std::string(i.param.Name);
                         });

// A refused value the settings file holds (hand-edited) is what the save keeps until the user
// gives another: as the file has it while the unit system stays, converted as the unit button
// converts where the system changed (SI 1000.1 x 4.875 / 5.674 = 859.268 kCal, / 5.674 =
// 176.26 inch-pound, both above those systems' highest ha), and a text that is no number as
// it stands.
TEST_F(SettingsRun, ARefusedValueOfTheFileIsKeptThroughPressesAndASave) {
  struct {
    int Presses;
    TUnitSystem End;
    const char *HaBack, *WindBack;
  } const cases[] = {{0, 2, "1000.1", "12x"}, {1, 3, "859.268", "12x"}, {2, 1, "176.26", "12x"}};
  for (const auto& c : cases)
    for (const bool byOK : {false, true}) {
      SCOPED_TRACE(std::to_string(c.Presses) + (byOK ? " presses, saved by the parameters OK" : " presses, saved by the quit"));
      std::string file = "[VORN2000]\r\nUnits=2\r\nLanguage=1\r\n";
      for (const TConvertedField& f : kConvertedFields)
        file += std::string("[") + f.Section + "]\r\n" + (f.Wind ? "WINDspd=12x" : "Hair=1000.1") + "\r\n";
      Folder().Write(file);
      Restart();
      for (int i = 0; i < c.Presses; ++i) PressUnitButton();
      ASSERT_EQ(UnitSystem, c.End);
      SaveByOKOrQuit(byOK);
      const std::string saved = Folder().Read();
      for (const TConvertedField& f : kConvertedFields) {
        const std::string line = std::string(f.Wind ? "WINDspd=" : "Hair=") + (f.Wind ? c.WindBack : c.HaBack) + "\r\n";
        const std::string section = std::string("[") + f.Section + "]\r\n";
        const size_t at = saved.find(section);
        ASSERT_NE(at, std::string::npos) << section << saved;
        EXPECT_NE(saved.find(line, at), std::string::npos) << f.Section << ": " << line << saved;
      }
      Restart();
      ASSERT_EQ(UnitSystem, c.End);
      for (const TConvertedField& f : kConvertedFields) {
        auto* edit = dynamic_cast<ui::Edit*>(ControlOf(f.Form, f.Control));
        ASSERT_NE(edit, nullptr);
        SCOPED_TRACE(std::string(f.Form) + "." + f.Control);
        EXPECT_EQ(edit->Text(), f.Wind ? c.WindBack : c.HaBack);
        EXPECT_NE(ui::FieldRefusal(*edit).Line, "") << "still refused";
      }
    }
}

// The parameters dialog's Cancel puts back the wind speed it showed when it opened, a refused
// one still judged in the unit system it was typed in, and drops the value taken meanwhile: a
// save keeps the value before.
TEST_F(SettingsRun, CancelPutsBackTheWindSpeedWithItsUnitSystemAndLastValue) {
  Folder().Write("[VORN2000]\r\nUnits=1\r\nLanguage=1\r\n[PARAMETERS]\r\nWINDspd=10\r\n");
  Start();
  OpenDuctScreen();
  ParamDlg->SetVisible(true);
  Type(*ParamDlg->WindEdit, "200");  // above 180 mile/hr, below 289.62 km/hr
  ParamDlg->SetVisible(false);
  PressUnitButton();
  ASSERT_EQ(UnitSystem, 2);
  const std::string reason = ui::FieldRefusal(*ParamDlg->WindEdit).Line;
  ASSERT_NE(reason, "");
  ParamDlg->Show();
  Type(*ParamDlg->WindEdit, "5");
  ASSERT_EQ(ui::FieldRefusal(*ParamDlg->WindEdit).Line, "");
  ParamDlg->CancelBitBtnClick(ParamDlg->CancelBitBtn);
  ParamDlg->SetVisible(false);
  EXPECT_EQ(ParamDlg->WindEdit->Text(), "200");
  EXPECT_EQ(ui::FieldRefusal(*ParamDlg->WindEdit).Line, reason);
  ReturnToMainMenu();
  VORNForm->ExitLblClick(VORNForm);
  Restart();
  EXPECT_EQ(UnitSystem, 2);
  EXPECT_EQ(ParamDlg->WindEdit->Text(), "16.09") << "10 mile/hr";
}

}  // namespace
}  // namespace settings_test
