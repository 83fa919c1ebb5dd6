// The program's start: the ten forms created as the program body creates them, the splash
// window as it is drawn on a 1024 x 768 display, the layout pass, Start and quit.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>


#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/lang_captions.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/main_menu.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/conversion_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/product_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/settings_file.h"
#include "reports/preview_dlg.h"
#include "mainwin/settings_keys.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"
#include "platform/inifile.h"
#include "platform/test_hooks.h"
#include "platform/textfile.h"
#include "platform/wmf_writer.h"
#include "tests/support/env.h"
#include "tests/support/jpeg_files.h"
#include "tests/support/gui_support.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/program.h"
#include "tests/support/program_folder.h"
#include "tests/support/program_state.h"
#include "tests/support/tools.h"

namespace fs = std::filesystem;

namespace {

using testsupport::Grab;
using testsupport::OutputDir;

fs::path ProgramDir() { return testsupport::BuiltProgramDir(); }

// A program folder of the test's own, with any picture the test leaves out.
using TestProgramFolder = testsupport::ProgramFolder;

// What the error box would have shown.
struct ErrorBox {
  testsupport::BoxLog boxes;
  std::vector<std::string>& messages = boxes.errors;
};

// A test of the program-wide state without the program's forms: it starts from the state of a
// fresh process and leaves it so.
class ProgramState : public ::testing::Test {
  testsupport::ProgramStateScope state_;
};
class Settings : public ProgramState {};
class DataFiles : public ProgramState {};

bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels of the rectangle (x, y, w, h) for which pred holds.
template <class Pred>
int CountPixels(const QImage& img, int x, int y, int w, int h, Pred pred) {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (img.valid(i, j) && pred(img.pixel(i, j))) ++n;
  return n;
}

bool IsLime(QRgb c) { return qGreen(c) > 200 && qRed(c) < 90 && qBlue(c) < 90; }
bool IsYellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 90; }
bool IsMagenta(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) > 200; }

// The program as its body starts it, for each test: German edition, so the title shows.
class ProgramBody : public ::testing::Test {
 protected:
  ProgramBody() {
    folder_->WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=2\r\n");
    run_ = std::make_unique<testsupport::ProgramRun>(folder_->Path());
  }
  std::unique_ptr<TestProgramFolder> folder_ = std::make_unique<TestProgramFolder>("body");
  std::unique_ptr<testsupport::ProgramRun> run_;
};

TEST_F(ProgramBody, CreatesTheTenFormsInOrder) {
  const std::vector<std::string> expected = {"VORNForm", "ParamDlg",   "ChillLocalDlg", "kCalcDlg",
                                             "InsCostDlg", "HotLocalDlg", "PreviewDlg", "InsuSzDlg",
                                             "RValueDlg", "VORNWaitDlg"};
  std::vector<std::string> names;
  for (ui::Form* f : ui::Application::Forms()) names.push_back(f->Name());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(ui::Application::MainForm(), VORNForm);
  EXPECT_EQ(AppDir, folder_->Path());
  EXPECT_EQ(LanguageNo, 2);
  // The wait box, created last, loaded the German texts into every form.
  EXPECT_FALSE(MessageTexts[Msg::SplashTitle].empty());
  EXPECT_NE(VORNForm->TitleLabel->Caption(), BuiltInCaption(116)) << "not the built-in English title";
  EXPECT_FALSE(PipeSizeTable[1][1][1][1].empty()) << "the parameters dialog loads VORNpara.qul";
  EXPECT_FALSE(InsTubeIDTable[1][1][1].empty()) << "the insulation-size dialog loads VORNInsu.qul";
}

TEST_F(ProgramBody, PreviewWindowSizesItselfAtCreation) {
  ui::Form* preview = ui::Application::FindForm("PreviewDlg");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->Width(), 640);
  EXPECT_EQ(preview->Height(), 768 - 100);
  EXPECT_EQ(preview->Caption(), "");
}

TEST_F(ProgramBody, LayoutFiguresOn1024x768) {
  TVORNForm& f = *VORNForm;
  struct Case {
    const char* name;
    ui::Control* c;
    int left, top, width, height;
  } cases[] = {
      {"DuctPanel", f.DuctPanel, 187, 159, 650, 400},
      // Below the menu picture's header band (144 of 768 rows of the 718 above the main bar).
      {"StoragePanel", f.StoragePanel, 212, 151, 600, 550},
      {"OprtPanel", f.OprtPanel, 187, 109, 650, 500},
      {"BtnImage", f.BtnImage, 20, 154, 164, 576},
      {"DescImage", f.DescImage, 225, 169, 717, 538},
      {"StartImage", f.StartImage, f.StartLabel->Left() - 64, 5, 64, 64},
      // Sized to its text, its right edge 3 % of the width in from the picture's.
      {"TitleLabel", f.TitleLabel, 1024 - 31 - f.TitleLabel->Width(), 768 - 92, f.TitleLabel->Width(),
       f.TitleLabel->Height()},
      {"StorSqPanel", f.StorSqPanel, 286, 36, f.StorSqPanel->Width(), f.StorSqPanel->Height()},
      {"RValuekConstPanel", f.RValuekConstPanel, 192, 26, 350, 28},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.c->Left(), c.left) << c.name;
    EXPECT_EQ(c.c->Top(), c.top) << c.name;
    EXPECT_EQ(c.c->Width(), c.width) << c.name;
    EXPECT_EQ(c.c->Height(), c.height) << c.name;
  }
  EXPECT_EQ(f.StartLabel->Top(), 5);
  // Placed by its width as created, with the placeholder caption the language texts replace.
  const int placeholderWidth = TVORNForm().StartLabel->Width();
  EXPECT_EQ(f.StartLabel->Left(), 1024 - int(std::lround(1.5 * placeholderWidth)));
  EXPECT_EQ(MenuFontSize, 11);
  EXPECT_EQ(MenuTop, 17);
  EXPECT_EQ(MenuItemWidth, 164);
  EXPECT_EQ(MenuItemHeight, 41);
  EXPECT_EQ(MenuItemPitch, 46);
  EXPECT_EQ(9 * MenuItemPitch + MenuTop, 431) << "button 9 starts at y 431";
  EXPECT_EQ(f.MainBarPanel->Height(), 50);
  EXPECT_EQ(f.ChillHeadPanel->Height(), 52);
  EXPECT_EQ(f.ConnerImage->Left() + f.ConnerImage->Width(), f.Width() - 2);
  EXPECT_EQ(f.UnitSpdBtn->Left(), f.ConnerImage->Left() - 120);
}

// The splash window drawn offscreen: the splash picture fills the window, the title sits
// right-justified at the bottom, the start picture and the start text at the top right.
TEST_F(ProgramBody, SplashThenStartShowsTheMenu) {
  TVORNForm& f = *VORNForm;
  ASSERT_TRUE(f.SplashImage->Visible());
  QImage shot = Grab(f);
  shot.save(QString::fromStdString((OutputDir() / "splash.png").string()));
  ASSERT_EQ(shot.width(), 1024);
  ASSERT_EQ(shot.height(), 768);
  EXPECT_EQ(f.Caption(), "TEVRALON 2001");

  // The splash picture, stretched to the full window: compare a point away from the overlays.
  QImage splash(QString::fromStdString((ProgramDir() / "QULgraph" / "SplashQX1.jpg").string()));
  ASSERT_FALSE(splash.isNull());
  for (QPoint p : {QPoint(100, 400), QPoint(512, 300), QPoint(700, 600)})
    EXPECT_TRUE(Near(shot.pixel(p), splash.scaled(1024, 768).pixel(p), 24)) << p.x() << "," << p.y();

  // Start picture: its centre is the white arrow, its key-coloured corner shows the splash.
  const int sx = f.StartImage->Left(), sy = f.StartImage->Top();
  EXPECT_TRUE(Near(shot.pixel(sx + 33, sy + 32), qRgb(255, 255, 255), 30));
  EXPECT_EQ(CountPixels(shot, sx, sy, 64, 64, IsMagenta), 0) << "the key colour is transparent";
  // Start text: yellow, just right of the picture.
  const int lx = f.StartLabel->Left(), lw = f.StartLabel->Width(), lh = f.StartLabel->Height();
  EXPECT_EQ(lx, sx + 64);
  EXPECT_GT(CountPixels(shot, lx, 5, lw, lh, IsYellow), 20);
  EXPECT_EQ(CountPixels(shot, 0, 5, lx - 70, lh, IsYellow), 0);
  // Title: lime, right-justified in the full-width strip at H - 92.
  EXPECT_GT(CountPixels(shot, 512, 676, 512, 37, IsLime), 50);
  EXPECT_EQ(CountPixels(shot, 0, 676, 200, 37, IsLime), 0);
  EXPECT_EQ(CountPixels(shot, 0, 600, 1024, 70, IsLime), 0);

  f.StartImageClick(f.StartImage);
  EXPECT_FALSE(f.SplashImage->Visible());
  EXPECT_FALSE(f.StartImage->Visible());
  EXPECT_FALSE(f.StartLabel->Visible());
  EXPECT_FALSE(f.TitleLabel->Visible());
  EXPECT_TRUE(f.BgdImage->Visible());
  EXPECT_TRUE(f.BtnImage->Visible());
  EXPECT_TRUE(f.DescImage->Visible());
  EXPECT_EQ(UnitSystem, 2) << "Start reads the settings file";
  QImage menu = Grab(f);
  menu.save(QString::fromStdString((OutputDir() / "menu.png").string()));
  // The opening notice on yellow, with text on it.
  const QRect d(225, 169, 717, 538);
  const int yellow = CountPixels(menu, d.x(), d.y(), d.width(), d.height(), IsYellow);
  EXPECT_GT(yellow, d.width() * d.height() * 8 / 10);
  EXPECT_LT(yellow, d.width() * d.height()) << "the notice has text";
  // Button 0's face between y 17 and 58 of the column, black in the gap below it.
  EXPECT_FALSE(Near(menu.pixel(20 + 5, 154 + 17 + 4), qRgb(0, 0, 0), 20));
  EXPECT_TRUE(Near(menu.pixel(20 + 80, 154 + 60), qRgb(0, 0, 0), 10));
}

// A full-screen picture that no screen shows is let go: the splash after Start for good, the
// menu background while a screen on its own ground covers the window, read again and drawn as
// before on return. The duct, operating-tank and storage panels stand on the menu background:
// it stays while they are open, and no pixel around them is the window's black.
TEST_F(ProgramBody, PicturesNoScreenShowsAreLetGoAndTheMenuReadsItsBackgroundAgain) {
  TVORNForm& f = *VORNForm;
  ASSERT_FALSE(f.SplashImage->Picture().Empty());
  f.StartImageClick(f.StartImage);
  EXPECT_TRUE(f.SplashImage->Picture().Empty()) << "the splash is never shown again";
  ASSERT_FALSE(f.BgdImage->Picture().Empty());
  const QImage menu = Grab(f);
  const struct {
    const char* name;
    void (*open)();
    ui::Panel* panel;
  } onTheMenuPicture[] = {{"duct", OpenDuctScreen, f.DuctPanel},
                          {"operating tank", OpenOprtScreen, f.OprtPanel},
                          {"storage", OpenStorageScreen, f.StoragePanel}};
  for (const auto& s : onTheMenuPicture) {
    SCOPED_TRACE(s.name);
    s.open();
    EXPECT_TRUE(f.BgdImage->Visible());
    EXPECT_FALSE(f.BgdImage->Picture().Empty()) << "the screen stands on the menu picture";
    const QImage screen = Grab(f);
    const QRect panel(s.panel->Left(), s.panel->Top(), s.panel->Width(), s.panel->Height());
    const int aroundBlack = CountPixels(screen, 0, 0, screen.width(), screen.height() - 50, [&](QRgb c) {
      return qRed(c) + qGreen(c) + qBlue(c) < 24;
    }) - CountPixels(screen, panel.x(), panel.y(), panel.width(), panel.height(),
                     [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 24; });
    EXPECT_EQ(aroundBlack, 0) << "black pixels around the panel";
    ReturnToMainMenu();
  }
  OpenChillScreen();
  EXPECT_TRUE(f.BgdImage->Picture().Empty()) << "the chilled-water screen covers the window";
  ReturnToMainMenu();
  ASSERT_FALSE(f.BgdImage->Picture().Empty());
  const QImage again = Grab(f);
  // Points of the background beside the button column and the description.
  for (QPoint p : {QPoint(600, 80), QPoint(980, 400), QPoint(100, 745), QPoint(5, 300)})
    EXPECT_EQ(again.pixel(p), menu.pixel(p)) << p.x() << "," << p.y();
}

TEST_F(ProgramBody, ClosingTheWindowSavesTheSettingsOnce) {
  VORNForm->StartImageClick(VORNForm->StartImage);
  UnitSystem = 3;
  LanguageNo = 2;
  VORNForm->Close();
  EXPECT_EQ(VORNForm->WindowState(), ui::TWindowState::Minimized);
  ui::IniFile ini(folder_->Settings().string());
  EXPECT_EQ(ini.ReadInteger("VORN2000", "Units", 0), 3);
  EXPECT_EQ(ini.ReadInteger("VORN2000", "Language", 0), 2);
  // A second quit does not write again.
  UnitSystem = 1;
  VORNForm->ExitLblClick(VORNForm);
  EXPECT_EQ(ui::IniFile(folder_->Settings().string()).ReadInteger("VORN2000", "Units", 0), 3);
}

// Closed at the splash, before the settings were read: the file stays byte for byte. Until
// then every persisted text holds its design-time value, never a blank.
TEST_F(ProgramBody, QuittingAtTheSplashLeavesTheSettingsFileAsItWas) {
  const std::string full = "[VORN2000]\r\nUnits=2\r\nLanguage=2\r\n[CHILLED-WATER]\r\nTdb=31\r\nk_Const_PpSzTo=7\r\n";
  folder_->WriteSettings(full);
  int texts = 0;
  for (const TSettingKey& k : SettingKeys()) {
    if (k.Kind != TSettingKind::Text) continue;
    ui::Form* form = ui::Application::FindForm(k.Form);
    ui::Control* c = form ? form->FindControl(k.Control) : nullptr;
    if (!c) continue;
    ++texts;
    const std::string expected = std::string(k.Key) == "currency" ? "THB" : k.DefaultText;
    EXPECT_EQ(c->Caption(), expected) << k.Section << "/" << k.Key;
  }
  EXPECT_GE(texts, 50);
  EXPECT_EQ(VORNForm->ChillTtimehrTrackBar->Position(), 1) << "as designed";
  VORNForm->Close();
  EXPECT_EQ(folder_->ReadSettings(), full);
}

// The splash reads none of the menu's pictures, Start reads them (and says so when they are
// missing), and quitting reads no picture: the minimise at quit lays the window out again.
TEST(ProgramPictures, TheMenuPicturesAreReadAtStartAndNeverAtQuit) {
  TestProgramFolder folder("menu-pictures", {"QULgraph/MainMenu.jpg", "QULgraph/Btn.bmp"});
  folder.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=1\r\n");
  ErrorBox errors;
  testsupport::ProgramRun run(folder.Path());
  ui::Application::ProcessMessages();
  EXPECT_TRUE(errors.messages.empty()) << "at the splash: " << errors.messages.front();
  VORNForm->StartImageClick(VORNForm->StartImage);
  EXPECT_EQ(errors.messages.size(), 2u) << "the menu background and the button face";
  errors.messages.clear();
  // One screen lets the background go, the other keeps it.
  for (void (*open)() : {OpenChillScreen, OpenDuctScreen}) {
    open();
    ReturnToMainMenu();
  }
  EXPECT_TRUE(errors.messages.empty()) << "said once, not at every return to the menu: " << errors.messages.front();
  VORNForm->ExitLblClick(VORNForm);
  ui::Application::ProcessMessages();
  EXPECT_EQ(VORNForm->WindowState(), ui::TWindowState::Minimized);
  EXPECT_TRUE(errors.messages.empty()) << "at quit: " << errors.messages.front();
}

// The main window's creation by the settings file's language entry.
struct LanguageCase {
  const char* name;
  const char* settings;  // nullptr: no settings file
  int language;
  const char* caption;
  const char* splash;
  bool titleShown;
  int menuCaptionSize;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class MainWindowByLanguage : public ProgramState, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MainWindowByLanguage, CaptionSplashAndTitle) {
  const LanguageCase& c = GetParam();
  TestProgramFolder folder(c.name);
  if (c.settings) folder.WriteSettings(c.settings);
  ui::test::SetProgramFolder(folder.Path());
  ErrorBox errors;
  TVORNForm form;
  form.FormCreate(&form);
  form.FormResize(&form);
  EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
  EXPECT_EQ(LanguageNo, c.language);
  EXPECT_EQ(form.Caption(), c.caption);
  EXPECT_EQ(form.TitleLabel->Visible(), c.titleShown);
  EXPECT_EQ(MenuButtonFontSize(), c.menuCaptionSize);

  ui::Picture expected;
  expected.LoadFromFile((ProgramDir() / "QULgraph" / c.splash).string());
  EXPECT_EQ(form.SplashImage->Picture().BottomLeftColor(), expected.BottomLeftColor());
}

INSTANTIATE_TEST_SUITE_P(
    Editions, MainWindowByLanguage,
    ::testing::Values(
        LanguageCase{"NoSettingsFile", nullptr, 1, "TEVRALON 2001", "SplashQX1.jpg", false, 11},
        LanguageCase{"NoLanguageKey", "[VORN2000]\r\nUnits=2\r\n", 1, "TEVRALON 2001", "SplashQX1.jpg", false, 11},
        LanguageCase{"English", "[VORN2000]\r\nLanguage=1\r\n", 1, "TEVRALON 2001", "SplashQX1.jpg", false, 11},
        LanguageCase{"German", "[VORN2000]\r\nLanguage=2\r\n", 2, "TEVRALON 2001", "SplashQX1.jpg", true, 11},
        LanguageCase{"Chinese", "[vorn2000]\r\nlanguage=3\r\n", 3, "TEVRALON 2001", "SplashQX1.jpg", true, 13},
        LanguageCase{"Japanese", "[VORN2000]\r\nLanguage=4\r\n", 4, "TEVRALON 2001", "SplashQX1.jpg", true, 11},
        LanguageCase{"Thai", "[VORN2000]\r\nLanguage=5\r\n", 5, "TEVRALON 2001", "SplashQX1.jpg", true, 11},
        LanguageCase{"SecondBrand", "[VORN2000]\r\nLanguage=6\r\n", 6, "SIMBREX 2001", "SplashC.jpg", false, 11},
        LanguageCase{"AboveRange", "[VORN2000]\r\nLanguage=7\r\n", 1, "TEVRALON 2001", "SplashQX1.jpg", false, 11},
        LanguageCase{"Zero", "[VORN2000]\r\nLanguage=0\r\n", 1, "TEVRALON 2001", "SplashQX1.jpg", false, 11},
        LanguageCase{"Negative", "[VORN2000]\r\nLanguage=-3\r\n", 1, "TEVRALON 2001", "SplashQX1.jpg", false, 11},
        LanguageCase{"NotANumber", "[VORN2000]\r\nLanguage=six\r\n", 1, "TEVRALON 2001", "SplashQX1.jpg", false, 11}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// A missing picture shows the picture error, and the rest of the creation or layout pass
// still runs: every screen is sized, the menu metrics are set. The menu's pictures are read
// when the menu is first shown, once.
struct MissingCase {
  const char* name;
  const char* picture;
  int errorsAtCreation, errorsAtLayout, errorsAtMenu;
};

void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.picture; }

class MissingPicture : public ProgramState, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPicture, ReportedAndThePassGoesOn) {
  const MissingCase& c = GetParam();
  TestProgramFolder folder(c.name, {c.picture});
  folder.WriteSettings("[VORN2000]\r\nLanguage=3\r\n");
  ui::test::SetProgramFolder(folder.Path());
  ErrorBox errors;
  TVORNForm form;
  EXPECT_EQ(int(errors.messages.size()), c.picture == std::string("forms/StartImage.bmp") ? 1 : 0);
  errors.messages.clear();
  form.FormCreate(&form);
  EXPECT_EQ(int(errors.messages.size()), c.errorsAtCreation);
  for (const std::string& e : errors.messages)
    EXPECT_NE(e.find(folder.File(c.picture).string()), std::string::npos) << "names the file as it lies: " << e;
  EXPECT_EQ(form.Caption(), "TEVRALON 2001");
  EXPECT_TRUE(form.TitleLabel->Visible());
  EXPECT_EQ(form.StartImage->Width(), 64);
  EXPECT_EQ(form.DuctPanel->Left(), 187);
  EXPECT_EQ(form.OprtPanel->Top(), 109);
  EXPECT_EQ(form.RValuekConstPanel->Left(), 192);

  errors.messages.clear();
  form.FormResize(&form);
  EXPECT_EQ(int(errors.messages.size()), c.errorsAtLayout);
  for (const std::string& e : errors.messages)
    EXPECT_NE(e.find(folder.File(c.picture).string()), std::string::npos) << "names the file as it lies: " << e;
  EXPECT_EQ(form.DescImage->Left(), 225);
  EXPECT_EQ(form.BtnImage->Height(), 576);
  EXPECT_EQ(MenuItemPitch, 46);
  EXPECT_EQ(MenuButtonFontSize(), 13);
  EXPECT_FALSE(form.PRODPanel->Visible());

  errors.messages.clear();
  form.LoadMenuPictures();
  EXPECT_EQ(int(errors.messages.size()), c.errorsAtMenu);
  errors.messages.clear();
  form.FormResize(&form);
  form.LoadMenuPictures();
  EXPECT_TRUE(errors.messages.empty()) << "read once: " << errors.messages.front();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, MissingPicture,
    ::testing::Values(MissingCase{"Splash", "QULgraph/SplashQX1.jpg", 1, 0, 0},
                      MissingCase{"MenuBackground", "QULgraph/MainMenu.jpg", 0, 0, 1},
                      MissingCase{"ButtonFace", "QULgraph/Btn.bmp", 0, 0, 1},
                      MissingCase{"StartPicture", "forms/StartImage.bmp", 0, 0, 0}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

// In the running program: Start, the duct screen, ReadAgain (if any) twice and the duct screen
// once more, each as an event, so that what escapes it goes to the error box.
void StartThenDuctScreenTwice(const std::function<void()>& ReadAgain) {
  ui::Application::Guard([] { VORNForm->StartImageClick(VORNForm); });
  ui::Application::Guard([] { OpenDuctScreen(); });
  EXPECT_TRUE(VORNForm->DuctPanel->Visible()) << "the duct screen opens";
  if (ReadAgain) {
    ui::Application::Guard(ReadAgain);
    ui::Application::Guard(ReadAgain);
  }
  ui::Application::Guard([] { OpenDuctScreen(); });
}

// What can stand in a file's place: a folder of its name, a named pipe that no writer ever
// opens, a link to a device that never ends, a file larger than any the program ships.
void MakeFolder(const fs::path& p) { fs::create_directory(p); }
void MakePipe(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << p; }
void LinkToZero(const fs::path& p) { fs::create_symlink("/dev/zero", p); }
void MakeTooLarge(const fs::path& p) { testsupport::WriteBytes(p, std::string(2 << 20, '\n')); }

// A file that is there but cannot be read (a folder of its name, no regular file, too large)
// is said once, in the program's words, naming the file as it lies on the file system; the
// program goes on as without the file, without waiting on it, and reading it again says
// nothing more.
struct UnreadableCase {
  const char* name;
  const char* entry;                  // the file, relative to the program folder
  std::function<void()> readAgain;    // reads the file again after Start and the duct screen
  void (*make)(const fs::path&) = MakeFolder;
  ui::TFileReport words = ui::TFileReport::Unreadable;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.entry; }

class UnreadableFile : public ProgramState, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFile, IsReportedOnceAndTheProgramGoesOn) {
  const UnreadableCase& c = GetParam();
  const fs::path entry(c.entry);
  std::vector<std::string> leaveOut;
  if (entry.has_parent_path()) leaveOut.push_back(c.entry);
  TestProgramFolder folder(c.name, leaveOut);
  fs::remove(folder.File(c.entry));
  c.make(folder.File(c.entry));
  const std::string path = folder.File(c.entry).string();

  ErrorBox errors;
  testsupport::ProgramRun run(folder.Path());
  StartThenDuctScreenTwice(c.readAgain);
  ASSERT_EQ(errors.messages.size(), 1u) << (errors.messages.empty() ? "" : errors.messages[1]);
  EXPECT_EQ(errors.messages[0], ui::FileReportText(c.words, path));
  EXPECT_EQ(errors.messages[0].find('\\'), std::string::npos) << errors.messages[0];
  EXPECT_EQ(errors.messages[0].find("bad_alloc"), std::string::npos) << errors.messages[0];
}

void HoverMenuItem(int item) {
  ReturnToMainMenu();
  VORNForm->BtnImageMouseMove(VORNForm->BtnImage, {}, 10, MenuTop + 2);
  VORNForm->BtnImageMouseMove(VORNForm->BtnImage, {}, 10, MenuTop + item * MenuItemPitch + 2);
  VORNForm->MenuTimerTimer(VORNForm->MenuTimer);
}

void VisitProductTabs() {
  OpenProductScreen();
  for (int tab : {1, 0}) {
    VORNForm->PRODTabControl->SetTabIndex(tab);
    VORNForm->PRODTabControlChange(VORNForm->PRODTabControl);
  }
}

using R = ui::TFileReport;
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"Settings", "VORN2000.ini", [] { LoadSettings(); }},
        UnreadableCase{"SettingsPipe", "VORN2000.ini", [] { LoadSettings(); }, MakePipe, R::NotRegular},
        UnreadableCase{"MessageFile", "EN/EN-msg.qul", [] {
                         EXPECT_EQ(VORNForm->StartLabel->Caption(), "START Program") << "the English edition's text";
                       }},
        UnreadableCase{"MessageFilePipe", "EN/EN-msg.qul", nullptr, MakePipe, R::NotRegular},
        UnreadableCase{"MenuTexts", "EN/EN-mnu.qul", [] { HoverMenuItem(1); }},
        UnreadableCase{"MenuTextsZero", "EN/EN-mnu.qul", [] { HoverMenuItem(1); }, LinkToZero, R::NotRegular},
        UnreadableCase{"AppendixTextsPipe", "EN/EN-apd.qul", [] { OpenAppendixScreen(); }, MakePipe, R::NotRegular},
        UnreadableCase{"ProductTextsTooLarge", "EN/EN-prd.qul", VisitProductTabs, MakeTooLarge, R::TooLarge},
        UnreadableCase{"ParameterFile", "VORNpara.qul", [] {
                         EXPECT_TRUE(PipeSizeTable[1][1][1][1].empty()) << "no pipe sizes, as without the file";
                         LoadParaFile();
                       }},
        UnreadableCase{"ParameterFilePipe", "VORNpara.qul", [] { LoadParaFile(); }, MakePipe, R::NotRegular},
        UnreadableCase{"SizeFile", "VORNInsu.qul", [] { EXPECT_TRUE(InsSheetTable[2][1][1].empty()); }},
        UnreadableCase{"SizeFileTooLarge", "VORNInsu.qul", [] { LoadInsuFile(); }, MakeTooLarge, R::TooLarge},
        UnreadableCase{"CostFile", "VORNcost.qul", [] {
                         EXPECT_EQ(InsCostIPS[1][1], 0.0L);
                         InsCostDlg->FormActivate(InsCostDlg);
                       }},
        UnreadableCase{"CostFileZero", "VORNcost.qul", [] { InsCostDlg->FormActivate(InsCostDlg); }, LinkToZero,
                       R::NotRegular},
        UnreadableCase{"ButtonFace", "forms/CalcBitBtn.bmp", nullptr},
        UnreadableCase{"Splash", "QULgraph/SplashQX1.jpg", nullptr},
        UnreadableCase{"SplashPipe", "QULgraph/SplashQX1.jpg", nullptr, MakePipe, R::NotRegular},
        UnreadableCase{"MenuBackground", "QULgraph/MainMenu.jpg", [] { ReturnToMainMenu(); }},
        UnreadableCase{"DuctPicture", "QULgraph/Duct.jpg", [] {
                         EXPECT_TRUE(VORNForm->DuctImage->Picture().Empty()) << "the screen shows no picture";
                       }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// A picture that asks for more than the program allows (a size past the bounds, or a JPEG or
// metafile whose decoding or drawing would take seconds) is refused in the words of a picture
// too large to show: said once, naming the file, and the program goes on without it.
namespace refused {

std::string LittleEndian32(int v) {
  std::string b(4, '\0');
  for (int i = 0; i < 4; ++i) b[std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
  return b;
}

// A top-down bitmap of 24 bits claiming 5000 x 5000 pixels, with a few bytes of them.
std::string TopDownBitmap() {
  std::string b = "BM" + LittleEndian32(54 + 64) + LittleEndian32(0) + LittleEndian32(54) + LittleEndian32(40) +
                  LittleEndian32(5000) + LittleEndian32(-5000) + std::string("\x01\x00\x18\x00", 4) +
                  std::string(24, '\0');
  return b + std::string(64, '\x40');
}

// A progressive JPEG of 1024 x 512 whose first scan (every block of the image) comes 400 times.
std::string JpegOfManyScans() {
  const auto grey = [](int, std::vector<unsigned char>& row) { row.assign(row.size(), 128); };
  std::string b = testsupport::EncodeJpeg(1024, 512, grey, true);
  const std::size_t first = b.find("\xFF\xDA"), second = b.find("\xFF\xDA", first + 2);
  const std::string scan = b.substr(first, second - first);
  for (int i = 0; i < 400; ++i) b.insert(second, scan);
  return b;
}

// A metafile of a 100 x 100 frame with 30,000 long dotted lines.
std::string MetafileOfManyLines() {
  ui::WmfWriter w(100, 100);
  w.SetPen(ui::clBlack, 2, ui::TPenStyle::Dot);
  for (int i = 0; i < 30000; ++i) {
    w.MoveTo(-32000, i % 100);
    w.LineTo(32000, 99 - i % 100);
  }
  return w.Bytes();
}

// A metafile of a large frame (which buys no more work) whose work is text: 100 records of
// 2,000 characters.
std::string MetafileOfMuchText() {
  ui::WmfWriter w(4096, 2048);
  for (int i = 0; i < 100; ++i) w.TextOut(0, i * 20, std::string(2000, 'W'));
  return w.Bytes();
}

// The same with 20 polygons of 3,000 points in a 3 x 3 box.
std::string MetafileOfManyPoints() {
  ui::WmfWriter w(4096, 2048);
  std::vector<ui::WmfPoint> box;
  for (int i = 0; i < 3000; ++i) box.push_back({i % 3, (i / 3) % 3});
  for (int i = 0; i < 20; ++i) w.Polygon(box);
  return w.Bytes();
}

// The shipped tile's frame (1000 x 200 units at 480 an inch) with six filled polygons of 3,000
// points, each zigzagging from the frame's top edge to its bottom edge across its whole width:
// 72 KB that took seconds to draw on every page of tiles.
std::string MetafileOfZigzags() {
  ui::WmfWriter w(1000, 200, 480);
  w.SetPen(ui::clBlack, 0, ui::TPenStyle::Clear);
  for (int k = 0; k < 6; ++k) {
    std::vector<ui::WmfPoint> zigzag;
    for (int i = 0; i < 3000; ++i) zigzag.push_back({i / 3, i % 2 ? 0 : 199});
    w.Polygon(zigzag);
  }
  return w.Bytes();
}

}  // namespace refused

struct RefusedCase {
  const char* name;
  const char* entry;                // the file, relative to the program folder
  std::string (*bytes)();
  std::function<void()> readAgain;  // shows the picture again after Start and the duct screen
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.entry; }

class RefusedPicture : public ProgramState, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPicture, IsReportedOnceAndTheProgramGoesOn) {
  const RefusedCase& c = GetParam();
  TestProgramFolder folder(c.name, {c.entry});  // the entry not linked: written here
  testsupport::WriteBytes(folder.File(c.entry), c.bytes());
  const std::string path = folder.File(c.entry).string();

  ErrorBox errors;
  testsupport::ProgramRun run(folder.Path());
  StartThenDuctScreenTwice(c.readAgain);
  std::string all;
  for (const std::string& m : errors.messages) all += m + "\n";
  ASSERT_EQ(errors.messages.size(), 1u) << all;
  EXPECT_EQ(errors.messages[0], ui::FileReportText(ui::TFileReport::PictureTooLarge, path));
}

void HoverQuitItem() { HoverMenuItem(9); }

INSTANTIATE_TEST_SUITE_P(
    Pictures, RefusedPicture,
    ::testing::Values(RefusedCase{"Splash", "QULgraph/SplashQX1.jpg", refused::JpegOfManyScans, nullptr},
                      RefusedCase{"DuctPicture", "QULgraph/Duct.jpg", refused::JpegOfManyScans, nullptr},
                      RefusedCase{"MenuButtonFace", "QULgraph/Btn.bmp", refused::TopDownBitmap, nullptr},
                      RefusedCase{"BarButtonFace", "forms/CalcBitBtn.bmp", refused::TopDownBitmap, nullptr},
                      RefusedCase{"Logo", "forms/LogoImage.wmf", refused::MetafileOfManyLines, nullptr},
                      RefusedCase{"QuitPicture", "QULgraph/QUL.WMF", refused::MetafileOfManyLines, HoverQuitItem},
                      RefusedCase{"TileOfText", "forms/LogoBgdImage.wmf", refused::MetafileOfMuchText,
                                  [] { OpenChillScreen(); }},
                      RefusedCase{"QuitPictureOfPoints", "QULgraph/QUL.WMF", refused::MetafileOfManyPoints,
                                  HoverQuitItem},
                      RefusedCase{"TileOfZigzags", "forms/LogoBgdImage.wmf", refused::MetafileOfZigzags,
                                  [] { OpenChillScreen(); }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The program folder's real name may hold a backslash: the program finds its pictures, texts
// and data files there and writes its files there, without a word.
TEST_F(ProgramState, RunsFromAFolderWhoseNameHoldsABackslash) {
  TestProgramFolder folder("Tools\\VORN");
  ASSERT_NE(folder.Path().find('\\'), std::string::npos);
  folder.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=1\r\n");
  ErrorBox errors;
  {
    testsupport::ProgramRun run(folder.Path());
    EXPECT_EQ(AppDir, folder.Path());
    EXPECT_FALSE(VORNForm->SplashImage->Picture().Empty());
    EXPECT_EQ(VORNForm->StartLabel->Caption().rfind('-', 0), std::string::npos) << "the message file was read";
    EXPECT_FALSE(PipeSizeTable[1][1][1][1].empty()) << "the parameter file was read";
    VORNForm->StartImageClick(VORNForm);
    OpenDuctScreen();
    EXPECT_FALSE(VORNForm->DuctImage->Picture().Empty());
    EXPECT_TRUE(SaveSettings());
  }
  EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
  EXPECT_NE(folder.ReadSettings().find("[DUCT]"), std::string::npos) << "the settings were written there";
}

TEST_F(Settings, UnitSystemAndLanguageRoundTrip) {
  TestProgramFolder folder("settings");
  AppDir = folder.Path();
  folder.WriteSettings("; kept\r\n[VORN2000]\r\nUnits=9\r\nLanguage=12\r\n[PARAMETERS]\r\nkWTR=1.50\r\n");
  LoadSettings();
  EXPECT_EQ(UnitSystem, 1) << "a unit system outside 1..3 is taken as 1";
  EXPECT_EQ(LanguageNo, 1) << "a language outside 1..6 is taken as 1";
  UnitSystem = 3;
  LanguageNo = 5;
  SaveSettings();
  ui::IniFile ini(folder.Settings().string());
  EXPECT_EQ(ini.ReadInteger("VORN2000", "Units", 0), 3);
  EXPECT_EQ(ini.ReadInteger("VORN2000", "Language", 0), 5);
  EXPECT_EQ(ini.ReadString("PARAMETERS", "kWTR", ""), "1.50") << "other sections are kept";
  UnitSystem = 1;
  LoadSettings();
  EXPECT_EQ(UnitSystem, 3);
  EXPECT_EQ(LanguageNo, 5);
}

TEST_F(Settings, SavingIntoAFolderThatCannotBeWrittenIsSilent) {
  AppDir = "/proc/vorn-no-such-folder/";
  ErrorBox errors;
  LoadSettings();
  EXPECT_EQ(SaveSettings().Outcome, TSettingsSave::TOutcome::NotWritten);
  EXPECT_TRUE(errors.messages.empty());
}

// The data files the dialogs load at creation, read by position.
std::vector<std::string> Lines(int n, const std::string& value) { return std::vector<std::string>(n, value); }

// Replaces the link to the program folder's file, never the file itself.
void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
  fs::remove(file);
  std::ofstream out(file, std::ios::binary);
  for (const auto& l : lines) out << l << "\r\n";
}

TEST_F(DataFiles, InsulationSizeFileEndingAfterTheTubes) {
  TestProgramFolder folder("insu");
  AppDir = folder.Path();
  LanguageNo = 1;
  std::vector<std::string> file{"; Insulation Sheet"};
  for (int u = 1; u <= 3; ++u) {
    file.push_back(";header");
    for (int row = 1; row <= 12; ++row) {
      file.push_back(row == 3 ? "Sheet-label" : "S" + std::to_string(row));  // 11 characters
      file.push_back("1" + std::to_string(row));
    }
  }
  file.push_back("; ID of Insulation Tube");
  for (int u = 1; u <= 3; ++u) {
    file.push_back(";header");
    for (int row = 1; row <= 40; ++row) {
      file.push_back("T" + std::to_string(row));
      file.push_back(std::to_string(20 + row));
    }
  }
  WriteLines(fs::path(folder.Path()) / "VORNInsu.qul", file);
  InsTubeThickTable[2][1][1] = "stale";
  LoadInsuFile();
  EXPECT_EQ(InsSheetTable[1][1][3], "Sheet-labe");
  EXPECT_EQ(InsSheetTable[3][2][12], "112");
  EXPECT_EQ(InsTubeIDTable[2][1][40], "T40");
  EXPECT_EQ(InsTubeIDTable[2][2][1], "21");
  for (int u = 1; u <= 3; ++u)
    for (int s = 1; s <= 12; ++s)
      for (int t = 1; t <= 40; ++t) ASSERT_TRUE(InsTubeThickTable[u][s][t].empty()) << u << "," << s << "," << t;
}

TEST_F(DataFiles, ParameterFileWithoutItsLastSections) {
  TestProgramFolder folder("para");
  AppDir = folder.Path();
  LanguageNo = 1;
  TsufTable[1][1] = "stale";
  std::vector<std::string> file;
  for (int p = 1; p <= 2; ++p) {
    file.push_back(";pipe type");
    for (int u = 1; u <= 3; ++u) {
      file.push_back(";header");
      for (int i = 0; i < 40 * 3; ++i) file.push_back(std::to_string(p * 1000 + u * 100 + i));
    }
  }
  for (int u = 1; u <= 3; ++u) {
    file.push_back(";k chilled");
    auto values = Lines(10, "0.0" + std::to_string(u));
    file.insert(file.end(), values.begin(), values.end());
  }
  WriteLines(fs::path(folder.Path()) / "VORNpara.qul", file);
  LoadParaFile();
  EXPECT_EQ(PipeSizeTable[1][1][1][1], "1100");
  EXPECT_EQ(PipeSizeTable[2][3][40][3], "2419");
  EXPECT_EQ(KChillTable[3][10], "0.03");
  EXPECT_TRUE(KHotTable[1][1].empty());
  EXPECT_TRUE(TsufTable[1][1].empty()) << "read past the end of the file";
  fs::remove(fs::path(folder.Path()) / "VORNpara.qul");
  LoadParaFile();
  EXPECT_TRUE(PipeSizeTable[1][1][1][1].empty()) << "no file: the pipe sizes are emptied";
}


// A data file its user may write but not read (mode 200, here as an ordinary user) is named
// when its dialog loads it, and its dialog's OK leaves it as it was and says so: the tables
// never held the file's values. The dialog stays open with what was typed.
struct WriteOnlyCase {
  const char* name;
  const char* file;
  std::function<void()> load;  // the dialog's load of its file
  std::function<void()> ok;
  std::function<ui::Form*()> dialog;  // nullptr: the dialog that also saves the settings
};

void PrintTo(const WriteOnlyCase& c, std::ostream* os) { *os << c.file; }

class WriteOnlyDataFile : public ProgramState, public ::testing::WithParamInterface<WriteOnlyCase> {};

TEST_P(WriteOnlyDataFile, IsNeverWrittenOverAndTheOkSaysSo) {
  const WriteOnlyCase& c = GetParam();
  TestProgramFolder folder(c.name);
  // The folder's links lead into the build tree, which the ordinary user may not be able to
  // reach (a checkout in a private folder): what the program reads goes in as copies.
  for (const auto& entry : fs::directory_iterator(folder.Dir()))
    if (entry.is_symlink() && entry.path().filename() != "VORN2001") {
      const fs::path target = fs::read_symlink(entry.path());
      fs::remove(entry.path());
      fs::copy(target, entry.path(), fs::copy_options::recursive);
    }
  const fs::path file = folder.File(c.file);
  const std::string before = testsupport::ReadBytes(file);
  ASSERT_FALSE(before.empty());
  for (const fs::path& p : {folder.Dir().parent_path(), folder.Dir(), file}) testsupport::OrdinaryUser::Own(p);

  testsupport::BoxLog boxes;
  testsupport::ProgramRun run(folder.Path());
  ui::Application::Guard([] { VORNForm->StartImageClick(VORNForm); });
  ASSERT_TRUE(boxes.errors.empty()) << boxes.errors.front();
  // Its read permission taken away while the program runs: the dialog's next load finds it so.
  ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
  {
    testsupport::OrdinaryUser user;
    c.load();
    c.ok();
    c.load();
  }
  ASSERT_EQ(boxes.errors.size(), 1u) << "named once, at the first load";
  EXPECT_EQ(boxes.errors[0], ui::UnreadableFileText(file.string()));
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0], DataFileLeftUnreadText(AppDir + c.file));
  if (c.dialog) {
    EXPECT_NE(c.dialog()->ModalResult(), ui::TModalResult::OK) << "the dialog stays open";
  }
  struct stat st;
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0200u);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);  // to read it back
  EXPECT_EQ(testsupport::ReadBytes(file), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WriteOnlyDataFile,
    ::testing::Values(
        WriteOnlyCase{"CostFile", "VORNcost.qul", [] { InsCostDlg->FormActivate(InsCostDlg); },
                      [] { InsCostDlg->OKBitBtnClick(InsCostDlg->OKBitBtn); }, [] { return (ui::Form*)InsCostDlg; }},
        WriteOnlyCase{"SizeFile", "VORNInsu.qul", [] { LoadInsuFile(); },
                      [] { InsuSzDlg->OKBitBtnClick(InsuSzDlg->OKBitBtn); }, [] { return (ui::Form*)InsuSzDlg; }},
        WriteOnlyCase{"ParameterFile", "VORNpara.qul", [] { LoadParaFile(); },
                      [] { ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn); }, nullptr}),
    [](const ::testing::TestParamInfo<WriteOnlyCase>& info) { return std::string(info.param.name); });

// A save killed before its rename leaves its work file beside the file; the next start removes
// those of the program's files whose process has ended, even when it saves nothing, and leaves
// every other name alone.
TEST_F(DataFiles, AStartRemovesWorkFilesOfEndedSaves) {
  TestProgramFolder folder("leftwork");
  const std::string ended = std::to_string(testsupport::EndedProcess());
  std::vector<fs::path> gone, kept;
  for (const char* name : {"VORN2000.ini", "VORNcost.qul", "VORNpara.qul", "VORNInsu.qul"}) {
    gone.push_back(folder.File(std::string(name) + "." + ended + "-0.tmp~"));
    kept.push_back(folder.File(std::string(name) + ".1-0.tmp~"));  // a running process's
  }
  kept.push_back(folder.File("notes.txt." + ended + "-0.tmp~"));
  kept.push_back(folder.File("VORNcost.qul." + ended + "-0.tmp"));
  for (const fs::path& f : gone) testsupport::WriteBytes(f, "left over");
  for (const fs::path& f : kept) testsupport::WriteBytes(f, "not ours");
  {
    testsupport::ProgramRun run(folder.Path());
    VORNForm->Close();  // at the splash: nothing is saved
  }
  EXPECT_FALSE(fs::exists(folder.Settings()));
  for (const fs::path& f : gone) EXPECT_FALSE(fs::exists(f)) << f;
  for (const fs::path& f : kept) EXPECT_EQ(testsupport::ReadBytes(f), "not ours") << f;
}


// A message file cut to its first line, an empty one and none at all: the program says so once,
// and every text it composes has its built-in English text where the file gives none: the
// menu's buttons, the unit labels, the ha guide, the product tabs and their pages, the words of
// the graph headers.
struct MessageFileCase {
  const char* name;
  const char* bytes;  // nullptr: no file
};

void PrintTo(const MessageFileCase& c, std::ostream* os) { *os << c.name; }

class ShortMessageFile : public ProgramState, public ::testing::WithParamInterface<MessageFileCase> {};

TEST_P(ShortMessageFile, ShowsTheBuiltInTextsAndIsNamedOnce) {
  const MessageFileCase& c = GetParam();
  TestProgramFolder folder(c.name, {"EN/EN-msg.qul"});
  if (c.bytes) testsupport::WriteBytes(folder.File("EN/EN-msg.qul"), c.bytes);
  folder.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=1\r\n");
  ErrorBox errors;
  testsupport::ProgramRun run(folder.Path());
  ASSERT_EQ(errors.messages.size(), 1u) << "said once, at start";
  const std::string path = folder.File("EN/EN-msg.qul").string();
  EXPECT_NE(errors.messages[0].find(path), std::string::npos) << errors.messages[0];

  std::vector<ui::test::TDrawnText> drawn;
  ui::test::SetTextLog(&drawn);
  VORNForm->StartImageClick(VORNForm);
  ui::test::SetTextLog(nullptr);
  for (const char* item : {"Product Data", "Chilled Water", "Conversion", "Quit"})
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const auto& t) { return t.Text == item; }))
        << "the menu button " << item;
  EXPECT_EQ(ChillLocalDlg->TdbUnitLabel->Caption(), "°C");
  const std::vector<std::string> guide = ChillLocalDlg->haHelp->Lines();
  ASSERT_EQ(guide.size(), 5u);
  EXPECT_EQ(guide[0], "Guide values of ha");
  EXPECT_EQ(guide[2].rfind("Indoors, still air  ", 0), 0u) << guide[2];
  EXPECT_EQ(MessageTexts[Msg::RoomTemp], "Room Temp. Tdb = ");
  EXPECT_EQ(MessageTexts[Msg::OperatingTemp], "Operating Temp. Top = ");

  OpenProductScreen();
  ASSERT_EQ(VORNForm->PRODTabControl->Tabs().size(), 10u);
  EXPECT_EQ(VORNForm->PRODTabControl->Tabs()[0], " 1. Introduction");
  const QImage page = Grab(*VORNForm->PRODImage);
  int inked = 0;
  for (int y = 0; y < std::min(page.height(), 400); y += 2)
    for (int x = 0; x < page.width(); x += 2)
      if (qGray(page.pixel(x, y)) < 128) ++inked;
  EXPECT_GT(inked, 100) << "the first product page is drawn";
  EXPECT_EQ(errors.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    MessageFile, ShortMessageFile,
    ::testing::Values(MessageFileCase{"FirstLineOnly", "VORN2001 message texts, English edition\r\n"},
                      MessageFileCase{"Empty", ""}, MessageFileCase{"Missing", nullptr}),
    [](const ::testing::TestParamInfo<MessageFileCase>& info) { return std::string(info.param.name); });


// A picture that is damaged, missing or a folder is named once per start, in the edition's
// language, however often it is shown again (at every hover, product visit, opening of its
// dialog or screen); the program goes on without it, and the page around it is drawn.
void MakeDamaged(const fs::path& p) { testsupport::WriteBytes(p, "not a picture at all"); }
void LeaveMissing(const fs::path&) {}

struct BrokenPictureCase {
  const char* name;
  const char* entry;
  void (*make)(const fs::path&);
  Msg::TSlot words;
  std::function<void()> show;
};

void PrintTo(const BrokenPictureCase& c, std::ostream* os) { *os << c.entry; }

class BrokenPicture : public ProgramState, public ::testing::WithParamInterface<BrokenPictureCase> {};

void ShowProductPages(std::initializer_list<int> tabs) {
  OpenProductScreen();
  for (int tab : tabs) {
    VORNForm->PRODTabControl->SetTabIndex(tab);
    VORNForm->PRODTabControlChange(VORNForm->PRODTabControl);
  }
  ReturnToMainMenu();
}

TEST_P(BrokenPicture, IsNamedOnceInTheEditionsLanguage) {
  const BrokenPictureCase& c = GetParam();
  TestProgramFolder folder(c.name, {c.entry});
  c.make(folder.File(c.entry));
  folder.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=2\r\n");
  ErrorBox errors;
  testsupport::ProgramRun run(folder.Path());
  ui::Application::Guard([] { VORNForm->StartImageClick(VORNForm); });
  for (int i = 0; i < 3; ++i) ui::Application::Guard(c.show);
  std::string all;
  for (const std::string& m : errors.messages) all += m + "\n";
  ASSERT_EQ(errors.messages.size(), 1u) << all;
  EXPECT_EQ(errors.messages[0], ProgramText(c.words, folder.File(c.entry).string()));
  EXPECT_TRUE(errors.messages[0].rfind("Das Bild ", 0) == 0 || errors.messages[0].rfind("Die Datei ", 0) == 0)
      << "in German: " << errors.messages[0];
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BrokenPicture,
    ::testing::Values(
        BrokenPictureCase{"QuitPicture", "QULgraph/QUL.WMF", MakeDamaged, Msg::PictureDamaged, [] { HoverMenuItem(9); }},
        BrokenPictureCase{"ProductPicture", "QULgraph/C1_1.jpg", MakeDamaged, Msg::PictureDamaged,
                          [] { ShowProductPages({0}); }},
        BrokenPictureCase{"BrandLogo", "QULgraph/TEVRALON.WMF", LeaveMissing, Msg::PictureMissing,
                          [] { ShowProductPages({6, 9}); }},
        BrokenPictureCase{"KGraph", "QULgraph/kGrh.bmp", MakeDamaged, Msg::PictureDamaged,
                          [] { kCalcDlg->FormActivate(kCalcDlg); }},
        BrokenPictureCase{"DuctPicture", "QULgraph/Duct.jpg", MakeDamaged, Msg::PictureDamaged, [] { OpenDuctScreen(); }},
        BrokenPictureCase{"MenuBackground", "QULgraph/MainMenu.jpg", MakeFolder, Msg::FileUnreadable,
                          [] { ReturnToMainMenu(); }}),
    [](const ::testing::TestParamInfo<BrokenPictureCase>& info) { return std::string(info.param.name); });


// A picture cut short (to a third of its file) or broken in its middle is named once, as a
// damaged picture, in the edition's language, and nothing of it is drawn: the window, or the
// k-value dialog, looks exactly as it does without the file, never half a picture over grey
// or black.
std::string FirstThird(const std::string& whole) { return whole.substr(0, whole.size() / 3); }
std::string MiddleBroken(const std::string& whole) {
  std::string b = whole;
  b.replace(b.size() / 2, 64, 64, '\0');
  return b;
}

void ShowMenu() { ReturnToMainMenu(); }
void ShowDuctScreen() { OpenDuctScreen(); }
void ShowKCalc() {
  kCalcDlg->Show();
  kCalcDlg->FormActivate(kCalcDlg);
}
ui::Control& MainWindow() { return *VORNForm; }
ui::Control& KCalcWindow() { return *kCalcDlg; }

struct CutPictureCase {
  const char* name;
  const char* entry;
  std::string (*damage)(const std::string& whole);
  void (*show)();  // shows the picture (again) after Start; nothing for the splash
  ui::Control& (*drawnOn)();
};

void PrintTo(const CutPictureCase& c, std::ostream* os) { *os << c.entry; }

class CutPicture : public ProgramState, public ::testing::WithParamInterface<CutPictureCase> {};

TEST_P(CutPicture, IsNamedOnceAndNothingOfItIsDrawn) {
  const CutPictureCase& c = GetParam();
  // The program started on a folder whose picture is damaged (or missing), the picture shown
  // twice; what it drew, the boxes it showed, and its words for the file damaged.
  const auto run = [&c](bool damaged, std::vector<std::string>& boxes, std::string& words) {
    TestProgramFolder folder(std::string(c.name) + (damaged ? "-damaged" : "-missing"), {c.entry});
    const std::string whole = testsupport::ReadBytes(ProgramDir() / c.entry);
    if (damaged) testsupport::WriteBytes(folder.File(c.entry), c.damage(whole));
    folder.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=2\r\n");
    ErrorBox errors;
    testsupport::ProgramRun program(folder.Path());
    words = ProgramText(Msg::PictureDamaged, folder.File(c.entry).string());
    if (c.show) {
      ui::Application::Guard([] { VORNForm->StartImageClick(VORNForm); });
      for (int i = 0; i < 2; ++i) ui::Application::Guard(c.show);
    }
    QImage drawn = Grab(c.drawnOn());
    boxes = errors.messages;
    return drawn;
  };
  std::vector<std::string> boxes, none;
  std::string words, unused;
  const QImage damaged = run(true, boxes, words);
  const QImage missing = run(false, none, unused);
  std::string all;
  for (const std::string& m : boxes) all += m + "\n";
  ASSERT_EQ(boxes.size(), 1u) << all;
  EXPECT_EQ(boxes[0], words);
  EXPECT_EQ(boxes[0].rfind("Das Bild ", 0), 0u) << "in German: " << boxes[0];
  ASSERT_EQ(damaged.size(), missing.size());
  int differing = 0;
  for (int y = 0; y < damaged.height(); ++y)
    for (int x = 0; x < damaged.width(); ++x) differing += damaged.pixel(x, y) != missing.pixel(x, y);
  EXPECT_EQ(differing, 0) << "pixels unlike those drawn without the file";
  if (differing > 0) {
    testsupport::SavePng(damaged, std::string(c.name) + "-damaged.png");
    testsupport::SavePng(missing, std::string(c.name) + "-missing.png");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CutPicture,
    ::testing::Values(CutPictureCase{"Splash", "QULgraph/SplashQX1.jpg", FirstThird, nullptr, MainWindow},
                      CutPictureCase{"MenuBackground", "QULgraph/MainMenu.jpg", FirstThird, ShowMenu, MainWindow},
                      CutPictureCase{"DuctPicture", "QULgraph/Duct.jpg", FirstThird, ShowDuctScreen, MainWindow},
                      CutPictureCase{"DuctPictureBrokenMiddle", "QULgraph/Duct.jpg", MiddleBroken, ShowDuctScreen,
                                     MainWindow},
                      CutPictureCase{"KGraph", "QULgraph/kGrh.bmp", FirstThird, ShowKCalc, KCalcWindow},
                      CutPictureCase{"BarButtonFace", "forms/CalcBitBtn.bmp", FirstThird, ShowDuctScreen, MainWindow}),
    [](const ::testing::TestParamInfo<CutPictureCase>& info) { return std::string(info.param.name); });

// The page texts are read once per start, not per page or per hover: pointing at the menu's
// items again and again, and showing the product, appendix and conversion pages again, reads
// each of their files once.
TEST_F(ProgramBody, PageTextsAreReadOncePerStart) {
  std::vector<std::string> reads;
  ui::test::SetFileReadLog(&reads);
  ui::Application::Guard([] { VORNForm->StartImageClick(VORNForm); });
  for (int round = 0; round < 3; ++round) {
    for (int item = 0; item <= 9; ++item) HoverMenuItem(item);
    ShowProductPages({0, 1});
    OpenAppendixScreen();
    OpenConversionScreen();
  }
  ui::test::SetFileReadLog(nullptr);
  for (const char* suffix : {"mnu.qul", "prd.qul", "apd.qul", "cnv.qul"}) {
    const std::string file = folder_->File(std::string("EU/EU-") + suffix).string();
    EXPECT_EQ(std::count(reads.begin(), reads.end(), file), 1) << file;
  }
}


// A settings, data, message or page-text file whose bytes are no text of the edition's code
// page (an editor's "Unicode" save, NUL bytes, random bytes), or a link loop in its place, is
// one that cannot be read: named once per start, in the edition's words (the built-in English
// ones where the file is the settings, which give the edition, or the message file, which gives
// the words), however often it is read again; the program goes on as without it; and neither
// the OKs of the dialogs that write the data files and the settings nor the quit write over it.
struct NoTextFileCase {
  const char* entry;
  bool givesTheWords;  // the settings (the edition) or the message file: named in English
  bool written;        // by an OK or the quit
  std::function<void()> use;          // reads the file again, after Start
  std::function<void()> asWithoutIt;  // what shows that the program went on without the file
};

const NoTextFileCase kNoTextFiles[] = {
    {"VORN2000.ini", true, true, [] { ParamDlg->CancelBitBtnClick(ParamDlg->CancelBitBtn); },
     [] {
       EXPECT_EQ(UnitSystem, 1);
       EXPECT_EQ(ChillLocalDlg->TdbEdit->Text(), "25.0");
     }},
    {"VORNpara.qul", false, true, [] { ParamDlg->CancelBitBtnClick(ParamDlg->CancelBitBtn); },
     [] { EXPECT_TRUE(PipeSizeTable[1][2][1][1].empty()); }},
    {"VORNInsu.qul", false, true, [] { LoadInsuFile(); }, [] { EXPECT_TRUE(InsSheetTable[2][1][1].empty()); }},
    {"VORNcost.qul", false, true, [] { InsCostDlg->FormActivate(InsCostDlg); }, [] { EXPECT_EQ(InsCostIPS[1][1], 0.0L); }},
    {"EU/EU-msg.qul", true, false, nullptr, [] { EXPECT_EQ(VORNForm->StartLabel->Caption(), "START Program"); }},
    {"EU/EU-mnu.qul", false, false, [] { HoverMenuItem(1); }, nullptr},
    {"EU/EU-prd.qul", false, false, [] { ShowProductPages({0, 1}); }, nullptr},
    {"EU/EU-apd.qul", false, false, [] { OpenAppendixScreen(); }, nullptr},
    {"EU/EU-cnv.qul", false, false, [] { OpenConversionScreen(); }, nullptr},
};

struct NoTextCase {
  const NoTextFileCase* file;
  std::string form;                                  // a form of testsupport::NoTextForms, or LinkLoop
  std::string (*of)(const std::string&) = nullptr;  // nullptr: a link loop
};

void PrintTo(const NoTextCase& c, std::ostream* os) { *os << c.file->entry << " " << c.form; }

std::vector<NoTextCase> NoTextCases() {
  std::vector<NoTextCase> cases;
  for (const NoTextFileCase& f : kNoTextFiles) {
    cases.push_back({&f, "LinkLoop"});
    // The page texts share their reader: the menu's stands for the others.
    if (!f.givesTheWords && !f.written && std::string(f.entry) != "EU/EU-mnu.qul") continue;
    for (const testsupport::TNoTextForm& form : testsupport::NoTextForms()) cases.push_back({&f, form.Name, form.Of});
  }
  return cases;
}

class NoTextFile : public ProgramState, public ::testing::WithParamInterface<NoTextCase> {};

TEST_P(NoTextFile, IsNamedOnceAndNeverWrittenOver) {
  const NoTextCase& c = GetParam();
  const std::string entry = c.file->entry;
  const bool settings = entry == "VORN2000.ini";
  TestProgramFolder folder("notext", fs::path(entry).has_parent_path() ? std::vector<std::string>{entry}
                                                                        : std::vector<std::string>{});
  // The German edition, in SI units, and a room temperature of its own.
  const std::string given = "[VORN2000]\r\nUnits=2\r\nLanguage=2\r\n[CHILLED-WATER]\r\nTdb=30\r\n";
  folder.WriteSettings(given);
  const fs::path file = folder.File(entry);
  const std::string text = settings ? given : testsupport::ReadBytes(ProgramDir() / entry);
  ASSERT_FALSE(text.empty());
  fs::remove(file);
  if (c.of) {
    testsupport::WriteBytes(file, c.of(text));
  } else {
    testsupport::MakeLinkLoop(file);
  }
  const std::string before = c.of ? testsupport::ReadBytes(file) : fs::read_symlink(file).string();

  testsupport::BoxLog boxes;
  {
    testsupport::ProgramRun run(folder.Path());
    ui::Application::Guard([] { VORNForm->StartImageClick(VORNForm); });
    if (c.file->asWithoutIt) c.file->asWithoutIt();
    for (int i = 0; i < 2 && c.file->use; ++i) ui::Application::Guard(c.file->use);
    ui::Application::Guard([] {
      ParamDlg->SetVisible(true);
      ParamDlg->OKBitBtnClick(ParamDlg->OKBitBtn);
      ParamDlg->SetVisible(false);
    });
    ui::Application::Guard([] {
      InsuSzDlg->SetVisible(true);
      InsuSzDlg->OKBitBtnClick(InsuSzDlg->OKBitBtn);
      InsuSzDlg->SetVisible(false);
    });
    ui::Application::Guard([] {
      InsCostDlg->SetVisible(true);
      FillInsCostDlg();
      InsCostDlg->OKBitBtnClick(InsCostDlg->OKBitBtn);
      InsCostDlg->SetVisible(false);
    });
    ui::Application::Guard([] { VORNForm->ExitLblClick(VORNForm); });

    const std::string path = file.string();
    const std::string english = "The file " + path + " cannot be read. The program goes on without it.";
    std::string all;
    for (const std::string& e : boxes.errors) all += e + "\n";
    ASSERT_EQ(boxes.errors.size(), 1u) << all;
    if (c.file->givesTheWords) {
      EXPECT_EQ(boxes.errors[0], english);
    } else {
      EXPECT_EQ(boxes.errors[0], ProgramText(Msg::FileUnreadable, path));
      EXPECT_EQ(boxes.errors[0].rfind("Die Datei " + path + " ", 0), 0u) << "in German: " << boxes.errors[0];
    }
    // An OK says why it left the file as it was; nothing else has a cause to speak.
    for (const std::string& m : boxes.messages)
      EXPECT_NE(m.find(file.filename().string()), std::string::npos) << m;
    if (!c.file->written) {
      EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front();
    }
  }
  EXPECT_EQ(c.of ? testsupport::ReadBytes(file) : fs::read_symlink(file).string(), before);
  for (const auto& e : fs::directory_iterator(folder.Dir()))
    EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos) << "no work file left: " << e.path();
}

INSTANTIATE_TEST_SUITE_P(Files, NoTextFile, ::testing::ValuesIn(NoTextCases()),
                         [](const ::testing::TestParamInfo<NoTextCase>& info) {
                           std::string name = fs::path(info.param.file->entry).filename().string() + "_" + info.param.form;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') ch = '_';
                           return name;
                         });

}  // namespace
