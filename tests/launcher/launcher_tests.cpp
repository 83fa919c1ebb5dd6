// The disc launcher: its window, the programs it starts from temporary disc folders (stand-in
// scripts that record where they ran), its failure message, dragging and keys; and the disc
// folder the build assembles.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "launcher/cd_form.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "platform/textfile.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"
#include "tests/support/tools.h"

namespace fs = std::filesystem;

namespace {

using testsupport::OutputDir;
using testsupport::ReadBytes;

bool SameBytes(const fs::path& a, const fs::path& b) {
  if (fs::file_size(a) != fs::file_size(b)) return false;
  std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
  std::vector<char> bx(1 << 20), by(1 << 20);
  while (x && y) {
    x.read(bx.data(), std::streamsize(bx.size()));
    y.read(by.data(), std::streamsize(by.size()));
    if (x.gcount() != y.gcount() || !std::equal(bx.begin(), bx.begin() + x.gcount(), by.begin())) return false;
  }
  return true;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// A temporary disc whose programs are stand-in scripts. Each run of a stand-in leaves the
// marker <tag>.<pid> holding its working folder and its number of arguments.
class TempDisc {
 public:
  explicit TempDisc(const std::string& launcherFolder = "disc")
      : markers_(root_.Path() / "markers"), launcher_(root_.Path() / launcherFolder) {
    fs::create_directories(markers_);
    fs::create_directories(launcher_);
  }

  const fs::path& Root() const { return root_.Path(); }
  const fs::path& Launcher() const { return launcher_; }
  // LauncherDir as the launcher sets it: the folder with its trailing separator.
  std::string LauncherDirText() const { return launcher_.string() + "/"; }

  void StandIn(const fs::path& file, const std::string& tag) const {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "#!/bin/sh\n"
                        << "m='" << (markers_ / tag).string() << "'.$$\n"
                        << "{ pwd -P; echo \"$#\"; } > \"$m.tmp\" && mv \"$m.tmp\" \"$m\"\n";
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  }
  void Program(const std::string& relative, const std::string& tag) const { StandIn(launcher_ / relative, tag); }

  std::vector<fs::path> Markers(const std::string& tag) const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(markers_)) {
      const std::string name = e.path().filename().string();
      if (name.rfind(tag + ".", 0) != 0) continue;
      const std::string pid = name.substr(tag.size() + 1);
      if (!pid.empty() && pid.find_first_not_of("0123456789") == std::string::npos) found.push_back(e.path());
    }
    return found;
  }
  // Waits a bounded time for at least n runs of the stand-in tagged tag.
  bool WaitFor(const std::string& tag, size_t n = 1) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Markers(tag).size() >= n) return true;
      ui::Application::ProcessMessages();
      QThread::msleep(10);
    }
    return false;
  }

 private:
  const testsupport::TempDir root_{"launcher"};
  fs::path markers_, launcher_;
};

class Launcher : public ::testing::Test {
 protected:
  // The launcher as it starts, for each test.
  void SetUp() override {
    ui::Application::CreateForm(CDForm);
    ASSERT_NE(CDForm, nullptr);
    savedDir_ = LauncherDir;
    ui::test::SetMessageSink([this](const std::string& m) { messages_.push_back(m); });
    ui::test::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
    CDForm->Show();
    ui::Application::ProcessMessages();
  }
  void TearDown() override {
    delete CDForm;
    ui::Application::ProcessMessages();
    ui::test::UndoTerminate();
    LauncherDir = savedDir_;
    testsupport::UseDefaultBoxSinks();
    EXPECT_TRUE(errors_.empty()) << errors_.front();
  }

  static QWidget* W(ui::Control* c) { return ui::test::WidgetOf(*c); }
  static void Click(ui::Control* c) {
    QTest::mouseClick(W(c), Qt::LeftButton);
    ui::Application::ProcessMessages();
  }
  void Mouse(QEvent::Type type, int x, int y, bool held) {
    QWidget* w = W(CDForm->Image);
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(x, y), QPointF(w->mapToGlobal(QPoint(x, y))), b,
                  held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  std::string savedDir_;
  std::vector<std::string> messages_, errors_;
};

// The disc's layout as the launcher must find it (Linux names: "/" and no ".exe").
struct ProgramCase {
  const char* control;
  const char* path;
};
const ProgramCase kPrograms[] = {
    {"English", "English/VORN2001"},        {"German", "German/VORN2001"},
    {"Chinese", "Chinese/VORN2001"},        {"Japanese", "Japanese/VORN2001"},
    {"Thai", "Thai/VORN2001"},              {"SetupBitBtn", "Install/Disk1/Setup"},
    {"SetpAcrobatBitBtn", "Acrobat Reader 4/ar40eng"},
};

TEST_F(Launcher, TakesItsFolderFromItsOwnProgramFile) {
  const std::string exe = ui::Application::ExeName();
  EXPECT_EQ(savedDir_, exe.substr(0, exe.rfind('/') + 1));
}

TEST_F(Launcher, EachControlStartsItsProgramWithoutArgumentsInTheProgramsFolder) {
  TempDisc disc;
  for (const ProgramCase& c : kPrograms) disc.Program(c.path, c.control);
  LauncherDir = disc.LauncherDirText();
  for (const ProgramCase& c : kPrograms) {
    Click(CDForm->FindControl(c.control));
    ASSERT_TRUE(disc.WaitFor(c.control)) << c.control << " did not start " << c.path;
    const std::vector<std::string> marker = Lines(ReadBytes(disc.Markers(c.control).front()));
    ASSERT_EQ(marker.size(), 2u) << c.control;
    EXPECT_EQ(marker[0], fs::canonical(disc.Launcher() / c.path).parent_path().string()) << c.control;
    EXPECT_EQ(marker[1], "0") << c.control;
  }
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(CDForm->Visible());
}

// A command line split at blanks would run "<root>/my" for every program, and
// "<launcher>/Acrobat" for the PDF reader's installer.
TEST_F(Launcher, BlanksInThePathsStartTheRightProgramNotADecoy) {
  TempDisc disc("my disc");
  disc.StandIn(disc.Root() / "my", "decoy-my");
  disc.Program("Acrobat", "decoy-acrobat");
  disc.Program("English/VORN2001", "English");
  disc.Program("Acrobat Reader 4/ar40eng", "Acrobat");
  LauncherDir = disc.LauncherDirText();
  Click(CDForm->English);
  ASSERT_TRUE(disc.WaitFor("English"));
  Click(CDForm->SetpAcrobatBitBtn);
  ASSERT_TRUE(disc.WaitFor("Acrobat"));
  // Each click starts one program: had a decoy run, the right one would not have.
  EXPECT_TRUE(disc.Markers("decoy-my").empty());
  EXPECT_TRUE(disc.Markers("decoy-acrobat").empty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Launcher, AFolderOfOver300CharactersStillStarts) {
  std::string deep;
  while (deep.size() < 300) deep += std::string(70, 'd') + "/";
  TempDisc disc(deep + "disc");
  disc.Program("German/VORN2001", "German");
  LauncherDir = disc.LauncherDirText();
  ASSERT_GT(LauncherDir.size() + std::string("German/VORN2001").size(), 300u);
  Click(CDForm->German);
  ASSERT_TRUE(disc.WaitFor("German"));
  EXPECT_EQ(Lines(ReadBytes(disc.Markers("German").front()))[0], fs::canonical(disc.Launcher() / "German").string());
  EXPECT_TRUE(messages_.empty());
}

// A launcher path without a separator gives an empty folder: the programs are then found
// from the current folder, and still run in their own.
TEST_F(Launcher, AnEmptyFolderStartsFromTheCurrentFolder) {
  TempDisc disc;
  disc.Program("Chinese/VORN2001", "Chinese");
  const fs::path before = fs::current_path();
  fs::current_path(disc.Launcher());
  LauncherDir = "";
  Click(CDForm->Chinese);
  fs::current_path(before);
  ASSERT_TRUE(disc.WaitFor("Chinese"));
  EXPECT_EQ(Lines(ReadBytes(disc.Markers("Chinese").front()))[0], fs::canonical(disc.Launcher() / "Chinese").string());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Launcher, TwoClicksStartTwoInstances) {
  TempDisc disc;
  disc.Program("Thai/VORN2001", "Thai");
  LauncherDir = disc.LauncherDirText();
  Click(CDForm->Thai);
  Click(CDForm->Thai);
  EXPECT_TRUE(disc.WaitFor("Thai", 2));
}

// A program that cannot be started is reported with its path; the launcher stays as it was.
TEST_F(Launcher, AProgramThatCannotStartIsReportedAndTheWindowStays) {
  struct FailCase {
    const char* name;
    std::function<void(const TempDisc&)> prepare;
  };
  const FailCase cases[] = {
      {"no language folder", [](const TempDisc&) {}},
      {"folder without the program", [](const TempDisc& d) { fs::create_directories(d.Launcher() / "Japanese"); }},
      {"program not executable",
       [](const TempDisc& d) {
         d.Program("Japanese/VORN2001", "Japanese");
         fs::permissions(d.Launcher() / "Japanese/VORN2001", fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"a folder in the program's place",
       [](const TempDisc& d) { fs::create_directories(d.Launcher() / "Japanese/VORN2001"); }},
  };
  for (const FailCase& c : cases) {
    TempDisc disc;
    c.prepare(disc);
    LauncherDir = disc.LauncherDirText();
    messages_.clear();
    const int left = CDForm->Left(), top = CDForm->Top();
    Click(CDForm->Japanese);
    ASSERT_EQ(messages_.size(), 1u) << c.name;
    EXPECT_NE(messages_[0].find(disc.LauncherDirText() + "Japanese/VORN2001"), std::string::npos)
        << c.name << ": " << messages_[0];
    EXPECT_TRUE(CDForm->Visible()) << c.name;
    EXPECT_EQ(CDForm->Left(), left) << c.name;
    EXPECT_EQ(CDForm->Top(), top) << c.name;
    EXPECT_FALSE(ui::test::Terminated()) << c.name;
  }
}

TEST_F(Launcher, DraggingThePictureMovesTheWindowByTheMouseOffset) {
  const int left = CDForm->Left(), top = CDForm->Top();
  Mouse(QEvent::MouseButtonPress, 100, 50, true);
  EXPECT_TRUE(LauncherDragging);
  EXPECT_EQ(ui::Screen::Cursor(), ui::TCursor::HandPoint);
  Mouse(QEvent::MouseMove, 130, 40, true);
  EXPECT_EQ(CDForm->Left(), left + 30);
  EXPECT_EQ(CDForm->Top(), top - 10);
  // The window followed the mouse: the grabbed point is under it again and nothing moves.
  Mouse(QEvent::MouseMove, 100, 50, true);
  EXPECT_EQ(CDForm->Left(), left + 30);
  EXPECT_EQ(CDForm->Top(), top - 10);
  Mouse(QEvent::MouseButtonRelease, 100, 50, false);
  EXPECT_FALSE(LauncherDragging);
  EXPECT_EQ(ui::Screen::Cursor(), ui::TCursor::Default);
  // A move without a press moves nothing.
  Mouse(QEvent::MouseMove, 160, 90, false);
  EXPECT_EQ(CDForm->Left(), left + 30);
  EXPECT_EQ(CDForm->Top(), top - 10);
  CDForm->SetBounds(left, top, CDForm->Width(), CDForm->Height());
}

TEST_F(Launcher, WindowAndControlsStandAtTheirPlacesWithTheirCaptions) {
  EXPECT_EQ(CDForm->ClientWidth(), 700);
  EXPECT_EQ(CDForm->ClientHeight(), 481);
  EXPECT_EQ(CDForm->Left(), (ui::Screen::Width() - 700) / 2);
  EXPECT_EQ(CDForm->Top(), (ui::Screen::Height() - 481) / 2);
  EXPECT_TRUE(W(CDForm)->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(W(CDForm)->windowIcon().isNull());
  EXPECT_EQ(CDForm->Image->Picture().Width(), 700);
  EXPECT_EQ(CDForm->Image->Picture().Height(), 480);
  struct Place {
    const char* name;
    int left, top, width, height;
    const char* caption;
  };
  const Place places[] = {
      {"Label1", 480, 358, 203, 16, "Click on desired language :"},
      {"SetupBitBtn", 216, 372, 175, 28, "Setup TEVRALON 2001"},
      {"SetpAcrobatBitBtn", 216, 406, 175, 28, "Setup Acrobat Reader"},
      {"ExitBitBtn", 216, 440, 61, 28, "EXIT"},
      {"English", 454, 384, 80, 25, "ENGLISH"},
      {"German", 540, 384, 70, 25, "GERMAN"},
      {"Chinese", 614, 384, 70, 25, "CHINESE"},
      {"Japanese", 454, 416, 80, 25, "JAPANESE"},
      {"Thai", 540, 416, 70, 25, "THAI"},
  };
  for (const Place& p : places) {
    ui::Control* c = CDForm->FindControl(p.name);
    ASSERT_NE(c, nullptr) << p.name;
    EXPECT_EQ(c->Left(), p.left) << p.name;
    EXPECT_EQ(c->Top(), p.top) << p.name;
    EXPECT_EQ(c->Width(), p.width) << p.name;
    EXPECT_EQ(c->Height(), p.height) << p.name;
    EXPECT_EQ(c->Caption(), p.caption) << p.name;
  }
  // The language panels answer the mouse only.
  for (ui::Panel* p : {CDForm->English, CDForm->German, CDForm->Chinese, CDForm->Japanese, CDForm->Thai})
    EXPECT_EQ(W(p)->focusPolicy(), Qt::NoFocus) << p->Name();
}

TEST_F(Launcher, EnterRightAfterStartPressesSetup) {
  TempDisc disc;
  disc.Program("Install/Disk1/Setup", "Setup");
  LauncherDir = disc.LauncherDirText();
  ASSERT_EQ(QApplication::focusWidget(), W(CDForm->SetupBitBtn));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(disc.WaitFor("Setup"));
  EXPECT_FALSE(ui::test::Terminated());
}

TEST_F(Launcher, EscapeEndsTheLauncher) {
  ASSERT_FALSE(ui::test::Terminated());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(ui::test::Terminated());
}

TEST_F(Launcher, ExitEndsTheLauncher) {
  ASSERT_FALSE(ui::test::Terminated());
  Click(CDForm->ExitBitBtn);
  EXPECT_TRUE(ui::test::Terminated());
}

// What the user sees: the picture under white caption, buttons and panels, saved as a PNG.
TEST_F(Launcher, WindowShowsThePictureWithTheControlsOverIt) {
  QImage shot = W(CDForm)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.save(QString::fromStdString((OutputDir() / "launcher.png").string()));
  ASSERT_EQ(shot.width(), 700);
  ASSERT_EQ(shot.height(), 481);
  auto count = [&](QRect r, const std::function<bool(QColor)>& is) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += is(shot.pixelColor(x, y)) ? 1 : 0;
    return n;
  };
  auto white = [](QColor c) { return c.red() > 230 && c.green() > 230 && c.blue() > 230; };
  auto dark = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
  // The caption's white letters on the dark band of the picture.
  const QRect label(480, 358, 203, 16);
  EXPECT_GT(count(label, white), 150);
  EXPECT_GT(count(label, dark), 1000);
  // The picture's bright wordmark at the top; the window's black row under the picture.
  EXPECT_GT(count(QRect(40, 40, 300, 50), white), 500);
  EXPECT_EQ(count(QRect(0, 480, 700, 1), dark), 700);
  // Every button and panel shows its dark caption on its light face.
  for (ui::Control* c : std::vector<ui::Control*>{CDForm->SetupBitBtn, CDForm->SetpAcrobatBitBtn, CDForm->ExitBitBtn,
                                                  CDForm->English, CDForm->German, CDForm->Chinese,
                                                  CDForm->Japanese, CDForm->Thai}) {
    const QRect r(c->Left() + 3, c->Top() + 3, c->Width() - 6, c->Height() - 6);
    EXPECT_GT(count(r, dark), 25) << c->Name();  // "EXIT" in the narrow face has about 30
    EXPECT_GT(count(r, [](QColor k) { return k.lightness() > 200; }), r.width() * r.height() / 2) << c->Name();
  }
}

// The settings file's keys of section [VORN2000].
std::map<std::string, std::string> HeadKeys(const fs::path& Ini) {
  std::map<std::string, std::string> keys;
  std::string section;
  for (const std::string& line : Lines(ReadBytes(Ini))) {
    if (!line.empty() && line.front() == '[') section = line;
    else if (section == "[VORN2000]" && line.find('=') != std::string::npos)
      keys[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
  }
  return keys;
}

// The fontconfig file of the program and of the disc keeps its cache in the user's cache
// folder: a program started from any folder writes nothing into that folder.
TEST(DiscFolder, FontCacheGoesToTheUserCacheFolderNotTheCurrentOne) {
  const fs::path app = testsupport::BuiltProgramDir().parent_path();
  const fs::path disc = app.parent_path() / "disc";
  for (const fs::path& conf : {app / "fonts" / "fonts.conf", disc / "fonts" / "fonts.conf"}) {
    SCOPED_TRACE(conf.string());
    const testsupport::TempDir cwd("cwd"), cacheHome("cache");
    const fs::path &here = cwd.Path(), &cache = cacheHome.Path();
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(here.string()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FONTCONFIG_FILE", QString::fromStdString(conf.string()));
    env.insert("XDG_CACHE_HOME", QString::fromStdString(cache.string()));
    p.setProcessEnvironment(env);
    p.start("fc-match", {"Arial"});
    ASSERT_TRUE(p.waitForFinished(60000)) << "fc-match (package fontconfig) runs";
    EXPECT_NE(p.readAllStandardOutput().toStdString().find("Liberation Sans"), std::string::npos) << "the fonts are found";
    EXPECT_TRUE(fs::is_empty(here)) << "nothing is written into the current folder";
    EXPECT_TRUE(fs::is_directory(cache / "vorn2001")) << "the cache is in the user's cache folder";
  }
}

// The disc folder of this build: the launcher and its pictures at the root, and per language
// a real copy of the program folder whose settings file names its language and SI units (the
// inputs' defaults are SI values); the program folder's own file names English and SI.
TEST(DiscFolder, EachLanguageFolderIsACopyOfTheProgramFolderNamingItsLanguage) {
  const fs::path app = testsupport::BuiltProgramDir().parent_path();
  const fs::path disc = app.parent_path() / "disc";
  for (const char* f : {"VORNcd", "forms/CDImage.jpg", "forms/CDIcon.bmp", "fonts/fonts.conf"})
    EXPECT_TRUE(fs::is_regular_file(disc / f)) << f;
  EXPECT_NE(fs::status(disc / "VORNcd").permissions() & fs::perms::owner_exec, fs::perms::none);

  auto programFiles = [](const fs::path& dir) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const std::string rel = fs::relative(e.path(), dir).string();
      if (e.is_directory() || rel == "VORN2000.ini") continue;
      files.push_back(rel);
    }
    std::sort(files.begin(), files.end());
    return files;
  };
  const std::vector<std::string> appFiles = programFiles(app);
  const struct {
    const char* folder;
    int language;
  } languages[] = {{"English", 1}, {"German", 2}, {"Chinese", 3}, {"Japanese", 4}, {"Thai", 5}};
  for (const auto& l : languages) {
    const fs::path dir = disc / l.folder;
    ASSERT_TRUE(fs::is_directory(dir)) << l.folder;
    EXPECT_FALSE(fs::is_symlink(dir)) << l.folder;
    EXPECT_EQ(programFiles(dir), appFiles) << l.folder;
    const fs::path program = dir / "VORN2001";
    EXPECT_FALSE(fs::is_symlink(program)) << l.folder;
    EXPECT_NE(fs::status(program).permissions() & fs::perms::owner_exec, fs::perms::none) << l.folder;
    EXPECT_TRUE(SameBytes(program, app / "VORN2001")) << l.folder;
    const auto keys = HeadKeys(dir / "VORN2000.ini");
    EXPECT_EQ(keys.count("Language") ? keys.at("Language") : "", std::to_string(l.language)) << l.folder;
    EXPECT_EQ(keys.count("Units") ? keys.at("Units") : "", "2") << l.folder;
  }
  const auto keys = HeadKeys(app / "VORN2000.ini");
  EXPECT_EQ(keys.count("Language") ? keys.at("Language") : "", "1");
  EXPECT_EQ(keys.count("Units") ? keys.at("Units") : "", "2");
}

// The insulation-cost file of each language folder holds the program folder's prices under a
// remark in the folder's own language and code page; the English folder's is the program
// folder's file, whose remark no other folder repeats.
TEST(DiscFolder, EachFoldersCostFileRemarksInItsLanguage) {
  const fs::path app = testsupport::BuiltProgramDir().parent_path();
  const fs::path disc = app.parent_path() / "disc";
  const std::vector<std::string> english = Lines(ReadBytes(app / "VORNcost.qul"));
  ASSERT_EQ(english.size(), 1203u);
  EXPECT_TRUE(SameBytes(disc / "English" / "VORNcost.qul", app / "VORNcost.qul"));
  const struct {
    const char* folder;
    int language;
    const char* code;
  } editions[] = {{"German", 2, "EU"}, {"Chinese", 3, "CN"}, {"Japanese", 4, "JP"}, {"Thai", 5, "THAI"}};
  for (const auto& e : editions) {
    SCOPED_TRACE(e.folder);
    const std::vector<std::string> lines = Lines(ReadBytes(disc / e.folder / "VORNcost.qul"));
    ASSERT_EQ(lines.size(), english.size());
    std::string remark = ReadBytes(testsupport::SourceDir() / "data" / "cost_remarks" / (std::string(e.code) + ".txt"));
    while (!remark.empty() && (remark.back() == '\n' || remark.back() == '\r')) remark.pop_back();
    ASSERT_FALSE(remark.empty());
    EXPECT_EQ(ui::DecodeText(lines[0], ui::CodePageOfLanguage(e.language)), remark);
    EXPECT_NE(lines[0], english[0]);
    EXPECT_TRUE(std::equal(lines.begin() + 1, lines.end(), english.begin() + 1)) << "the same prices";
  }
}

// What the compiler and the assembler add to every object file under names of their own: the
// sanitizers' constructors and destructors (GCC's _sub_I_00099_0, clang's asan.module_ctor)
// and local labels (.LC0). Alike in every file, they are nobody's functions.
bool CompilerMade(const std::string& Name) {
  static const std::regex made(R"(_sub_[ID]_[0-9]+_[0-9]+|[a-z]+\.module_[cd]tor|\.L.*)");
  return std::regex_match(Name, made);
}

// The names of the functions and variables a file defines for itself (nm, demangled; text,
// data and read-only symbols, not the weak copies of inline code that any user carries, nor
// what the compiler adds to every file).
std::set<std::string> DefinedSymbols(const fs::path& File) {
  std::set<std::string> names;
  std::istringstream lines(testsupport::RunTool("nm", {"--defined-only", "-C", File.string()}));
  for (std::string line; std::getline(lines, line);) {
    // "address type name"; a library also has "member.o:" headings and blank lines
    const std::size_t type = line.find(' ');
    if (type == std::string::npos || type + 3 > line.size()) continue;
    if (std::string("TtDdBbRr").find(line[type + 1]) == std::string::npos) continue;
    if (CompilerMade(line.substr(type + 3))) continue;
    names.insert(line.substr(type + 3));
  }
  return names;
}

// What the tests reach beneath the form library lives in a library of its own: neither the
// calculator nor the launcher defines any function or variable of it.
TEST(DiscFolder, TheProgramsCarryNoTestHooks) {
  const std::set<std::string> hooks = DefinedSymbols(VORN_TEST_HOOKS_LIBRARY);
  const std::string folderHook = "ui::test::SetProgramFolder(std::__cxx11::basic_string<char, std::char_traits<char>, "
                                 "std::allocator<char> > const&)";
  ASSERT_TRUE(hooks.count("ui::SetDrawingCopies(bool)") && hooks.count(folderHook)) << "the test hooks as built";
  const fs::path app = testsupport::BuiltProgramDir().parent_path();
  for (const fs::path& program : {app / "VORN2001", app.parent_path() / "disc" / "VORNcd"}) {
    const std::set<std::string> defined = DefinedSymbols(program);
    ASSERT_TRUE(defined.count("ui::Application::ExeName[abi:cxx11]()")) << program.string() << " has its symbols";
    for (const std::string& hook : hooks) EXPECT_FALSE(defined.count(hook)) << program.string() << " defines " << hook;
    for (const std::string& name : defined)
      EXPECT_EQ(name.find("ui::test::"), std::string::npos) << program.string() << " defines " << name;
  }
}

// The program folder is copied to the disc whole: nothing of the build may stand in it.
TEST(DiscFolder, ProgramFolderHoldsNoBuildFiles) {
  const fs::path app = testsupport::BuiltProgramDir().parent_path();
  for (const auto& e : fs::recursive_directory_iterator(app)) {
    const std::string name = e.path().filename().string(), ext = e.path().extension().string();
    EXPECT_FALSE(name == "CMakeFiles" || ext == ".a" || ext == ".o" || ext == ".cmake")
        << fs::relative(e.path(), app).string();
  }
}

}  // namespace
