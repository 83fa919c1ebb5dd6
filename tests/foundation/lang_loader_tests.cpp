// The message-file loader against small files written into a temporary program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/lang_captions.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "tests/foundation/lang_support.h"
#include "tests/support/env.h"
#include "tests/support/gui_support.h"

using namespace langtest;

namespace {

class MessageLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLanguageState();
    ResetTestForms();
    UseTempAppDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override { ResetLanguageState(); }

  static void Load(int languageNo, const std::vector<std::string>& lines) {
    LanguageNo = languageNo;
    WriteEditionFile(languageNo, "msg.qul", lines);
    LoadMessageFile();
  }
  static std::string CaptionOf(const char* form, const char* control) {
    return Find(form, control)->Caption();
  }
  static std::string FontOf(const char* form, const char* control) {
    return Find(form, control)->Font().name;
  }
};

TEST_F(MessageLoader, CompleteFileFillsEverySlotAndList) {
  Load(1, CompleteMessageFile().Lines());
  for (int i = 0; i <= 72; ++i) EXPECT_EQ(MessageTexts[i], "T" + std::to_string(i)) << "slot " << i;
  for (int i = 0; i <= 22; ++i) EXPECT_EQ(FontNames[i], "F" + std::to_string(i)) << "slot " << i;
  EXPECT_EQ(MainMenuNames[1], "L1");
  EXPECT_EQ(MainMenuNames[10], "L10");
  EXPECT_EQ(UnitSystemNames[1], "L11");
  EXPECT_EQ(QuantityNames[Qty::Resistance], "L25");
  EXPECT_EQ(PipeTypeNames[2], "L27");
  EXPECT_EQ(CoefMethodNames[1], "L28");
  EXPECT_EQ(SurfaceShapeNames[7], "L36");
  EXPECT_EQ(EmittanceChoiceNames[3], "L39");
  EXPECT_EQ(EnergySourceNames[4], "L43");
  EXPECT_EQ(ProductChapterNames[10], "L53");
  EXPECT_EQ(AppendixChapterNames[1], "L54");
  EXPECT_EQ(ConversionNames[18], "L81");
  EXPECT_EQ(TankShapeNames[3], "L84");
  // Unit labels: system-major, twelve quantities each.
  EXPECT_EQ(UnitLabels[1][Qty::Temperature], "L85");
  EXPECT_EQ(UnitLabels[1][Qty::Resistance], "L96");
  EXPECT_EQ(UnitLabels[2][Qty::Temperature], "L97");
  EXPECT_EQ(UnitLabels[3][Qty::Resistance], "L120");
  EXPECT_EQ(LogoFileName, "TEVRALON.WMF");
}

// What the controls of the test forms show after a complete English file: caption lines,
// copies, list items and fonts, including the controls whose font a later step replaces.
TEST_F(MessageLoader, CaptionsHintsAndFontsReachTheControls) {
  std::vector<std::string> lines = CompleteMessageFile().Lines();
  lines.push_back("C238 is never read");
  Load(1, lines);
  struct Row {
    const char* form;
    const char* control;
    const char* caption;
    const char* hint;
    const char* font;
  };
  const Row rows[] = {
      {"VORNForm", "ChillText", "C1", "", "F22"},
      {"VORNForm", "StartLabel", "C100", "", "F22"},
      {"VORNForm", "TitleLabel", "C116", "", "F8"},
      {"VORNForm", "RetMainBitBtn", "C117", "C117", "F22"},  // its hint is its caption too
      {"VORNForm", "PRODPrintBitBtn", DesignCaption, "C126", "F22"},
      {"VORNForm", "DuctPrintBitBtn", DesignCaption, "C126", "F22"},
      {"VORNForm", "StoragePrintBitBtn", DesignCaption, "C126", "F22"},
      {"VORNForm", "OprtPrintBitBtn", DesignCaption, "C126", "F22"},
      {"VORNForm", "StorUntLabel06", "C193", "", "F10"},     // the hour unit, in the unit font
      {"VORNForm", "ChillOvallCstYrLabel", "C24", "", "F10"},  // caption font, then unit font
      {"VORNForm", "ChillPtLabel", DesignCaption, "", "F10"},
      {"VORNForm", "APDXApTdbUntLabel", DesignCaption, "", "F10"},
      {"VORNForm", "DucthaHelp", DesignCaption, "", "F10"},
      {"VORNForm", "PRODTabControl", DesignCaption, "", "F22"},
      {"VORNWaitDlg", "WaitPanel", "C138", "", "F22"},
      {"ChillLocalDlg", "", "C140", "", "F22"},  // the form's title and font
      {"ChillLocalDlg", "TdbLabel", "C154", "", "F22"},
      {"ChillLocalDlg", "haHelp", DesignCaption, "", "F10"},
      {"InsCostDlg", "", "C174", "", "F22"},
      {"InsCostDlg", "IPSTabSheet", "C176", "", "F22"},
      {"InsCostDlg", "CpTabSheet", "C177", "", "F22"},
      {"InsCostDlg", "RemLabel", "C179", "", "F22"},
      {"InsCostDlg", "InsCostIPSHeadLabel", "T4", "", "F22"},
      {"InsCostDlg", "InsCostCPHeadLabel", "T4", "", "F22"},
      {"InsCostDlg", "HdInsCostLabel", DesignCaption, "", "F22"},
      {"ParamDlg", "EconUnHpDLabel", "C193", "", "F22"},
      {"ParamDlg", "SourceStaticText", "C208", "", "F22"},
      {"ParamDlg", "SrcSrcLabel", "C208", "", "F22"},
      {"ParamDlg", "kUnitStaticText", DesignCaption, "", "F10"},
      {"ParamDlg", "RValStaticText", DesignCaption, "", "F22"},
      {"InsuSzDlg", "", "C229", "", "F22"},
      {"InsuSzDlg", "InsuSzTubeIDTabSheet", "C231", "", "F22"},
      {"InsuSzDlg", "CancelBitBtn", "C237", "", "F22"},
      {"InsuSzDlg", "InsuSzHd01StaticText", "C231", "", "F22"},
      {"InsuSzDlg", "InsuSzHd04StaticText", "C231", "", "F22"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.form) + "." + r.control);
    ui::Control* c = Find(r.form, r.control);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Caption(), r.caption);
    EXPECT_EQ(c->Hint(), r.hint);
    EXPECT_EQ(c->Font().name, r.font);
  }
}

TEST_F(MessageLoader, PageTabsAndListsReceiveTheirItemsAppended) {
  auto* tabs = dynamic_cast<ui::TabControl*>(Find("VORNForm", "PRODTabControl"));
  tabs->SetTabs({"designed"});
  Load(1, CompleteMessageFile().Lines());
  std::vector<std::string> expected{"designed"};
  for (int i = 44; i <= 53; ++i) expected.push_back("L" + std::to_string(i));
  EXPECT_EQ(tabs->Tabs(), expected);
  EXPECT_EQ(dynamic_cast<ui::TabControl*>(Find("VORNForm", "APDXTabControl"))->Tabs().size(), 10u);
  EXPECT_EQ(dynamic_cast<ui::TabControl*>(Find("VORNForm", "CONVTabControl"))->Tabs().back(), "L81");
  EXPECT_EQ(dynamic_cast<ui::ComboBox*>(Find("VORNForm", "StorageComboBox"))->Items(),
            (std::vector<std::string>{"L82", "L83", "L84"}));
  // The pipe-type list shows the two tab captions of the cost dialog.
  EXPECT_EQ(dynamic_cast<ui::ComboBox*>(Find("ParamDlg", "SelPipeComboBox"))->Items(),
            (std::vector<std::string>{"C176", "C177"}));
}

TEST_F(MessageLoader, EmptyLinesAreSlotsAndOnlyALeadingAtSignEndsAPart) {
  TMessageFile f = CompleteMessageFile();
  f.Texts = {"first", "", " @ not an end", "\t@ nor this", "last"};
  f.Fonts = {"", "Face1"};
  Load(1, f.Lines());
  EXPECT_EQ(MessageTexts[0], "first");
  EXPECT_EQ(MessageTexts[1], "");
  EXPECT_EQ(MessageTexts[2], " @ not an end");
  EXPECT_EQ(MessageTexts[3], "\t@ nor this");
  EXPECT_EQ(MessageTexts[4], "last");
  EXPECT_EQ(MessageTexts[5], BuiltInMessage(Msg::DiameterSymbol)) << "a slot after the file's texts";
  EXPECT_EQ(FontNames[0], "");
  EXPECT_EQ(FontNames[1], "Face1");
  EXPECT_EQ(MainMenuNames[1], "L1");  // the lists start right after the second at-sign line
  EXPECT_EQ(CaptionOf("VORNForm", "ChillText"), "C1");
}

// More lines than slots before an at-sign line: the surplus is dropped and the parts after
// it stay where they belong.
TEST_F(MessageLoader, SurplusTextAndFontLinesKeepLaterPartsAligned) {
  TMessageFile f = CompleteMessageFile();
  for (int i = 73; i < 80; ++i) f.Texts.push_back("T" + std::to_string(i));
  for (int i = 23; i < 30; ++i) f.Fonts.push_back("F" + std::to_string(i));
  Load(1, f.Lines());
  EXPECT_EQ(MessageTexts[72], "T72");
  EXPECT_EQ(FontNames[0], "F0");
  EXPECT_EQ(FontNames[22], "F22");
  EXPECT_EQ(MainMenuNames[1], "L1");
  EXPECT_EQ(UnitLabels[3][Qty::Resistance], "L120");
  EXPECT_EQ(CaptionOf("InsuSzDlg", "CancelBitBtn"), "C237");
}

// A file cut short keeps the built-in English text of every slot, list entry, unit label and
// caption it does not reach, runs the last steps all the same, and says so once.
TEST_F(MessageLoader, ShortFileKeepsTheBuiltInTextsItDoesNotReachAndSaysSo) {
  TMessageFile f = CompleteMessageFile();
  f.Lists.resize(5);
  f.Captions.clear();
  testsupport::BoxLog boxes;
  Load(6, f.Lines());
  EXPECT_EQ(MainMenuNames[5], "L5");
  EXPECT_EQ(MainMenuNames[6], "Operating Tank");
  EXPECT_EQ(UnitLabels[1][Qty::Temperature], "°F");
  EXPECT_EQ(TankShapeNames[1], "SQUARE TANK");
  EXPECT_EQ(CaptionOf("VORNForm", "ChillText"), ShippedCaptions(6)[1]) << "the English text of a line the file lacks";
  EXPECT_EQ(Find("VORNForm", "kCalcBitBtn")->Hint(), ShippedCaptions(6)[119]) << "in the edition's brand";
  EXPECT_EQ(FontOf("VORNForm", "ChillText"), ShippedEnglishFontNames()[22]) << "in the English edition's face";
  EXPECT_EQ(dynamic_cast<ui::TabControl*>(Find("VORNForm", "PRODTabControl"))->Tabs(),
            std::vector<std::string>(ProductChapterNames.begin(), ProductChapterNames.end()));
  EXPECT_EQ(dynamic_cast<ui::TabControl*>(Find("VORNForm", "PRODTabControl"))->Tabs()[0], " 1. Introduction");
  EXPECT_EQ(LogoFileName, "SIMBREX.WMF");
  ASSERT_EQ(boxes.errors.size(), 1u);
  EXPECT_EQ(boxes.errors[0], ProgramText(Msg::MessageFileShort, ui::ResolvePath(MessageFileName())));
}

// Cut inside its texts, or to its first line: every text composed from a slot it does not reach
// reads as the built-in English one, and no list entry is blank.
TEST_F(MessageLoader, FileEndingInsideTheTextsKeepsTheBuiltInTextsAfterIt) {
  for (const std::vector<std::string>& lines : {std::vector<std::string>{"only", "two"},
                                                std::vector<std::string>{"VORN2001 message texts"}}) {
    SCOPED_TRACE(lines.size());
    ResetLanguageState();
    ResetTestForms();
    testsupport::BoxLog boxes;
    Load(1, lines);
    EXPECT_EQ(MessageTexts[0], lines[0]);
    EXPECT_EQ(MessageTexts[Msg::RoomTemp], lines.size() > 2 ? lines[2] : "Room Temp. Tdb = ");
    EXPECT_EQ(MessageTexts[Msg::HaHelpTitle], "Guide values of ha");
    EXPECT_EQ(MessageTexts[Msg::HaHelpGuide3], "Outdoors, with wind");
    // The file names no face: what is drawn from there on is English, in the English faces.
    const std::vector<std::string> english = ShippedEnglishFontNames();
    for (int i = 0; i <= 22; ++i) EXPECT_EQ(FontNames[i], english[std::size_t(i)]) << i;
    EXPECT_EQ(FontOf("VORNForm", "ChillText"), english[22]);
    EXPECT_EQ(CaptionOf("VORNForm", "ChillText"), ShippedCaptions(1)[1]);
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(MainMenuNames[i].empty()) << "menu button " << i;
    for (int u = 1; u <= 3; ++u)
      for (int q = 1; q <= 12; ++q) EXPECT_FALSE(UnitLabels[u][q].empty()) << u << " " << q;
    EXPECT_EQ(boxes.errors.size(), 1u) << "said once";
  }
}

TEST_F(MessageLoader, CtrlZEndsTheFile) {
  LanguageNo = 1;
  WriteEditionBytes(1, "msg.qul", "kept\r\nhalf\x1A" "dropped\r\nalso dropped\r\n@\r\nF0\r\n");
  testsupport::BoxLog boxes;
  LoadMessageFile();
  EXPECT_EQ(MessageTexts[0], "kept");
  EXPECT_EQ(MessageTexts[1], "half");
  EXPECT_EQ(MessageTexts[2], BuiltInMessage(Msg::RoomTemp));
  EXPECT_EQ(FontNames[0], ShippedEnglishFontNames()[0]) << "the font \"F0\" after the mark is not read";
  EXPECT_EQ(boxes.errors.size(), 1u) << "ended early";
}

// Only a carriage return ends a line: a lone line feed stays in its text and every later slot,
// font and caption stays where it belongs; a lone carriage return ends a line as well.
TEST_F(MessageLoader, LoneLineFeedIsPartOfTheText) {
  TMessageFile f = CompleteMessageFile();
  std::string bytes;
  const std::vector<std::string> lines = f.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bytes += lines[i];
    if (i == 1) bytes += "\nsame line";
    bytes += i == 2 ? "\r" : "\r\n";
  }
  LanguageNo = 1;
  WriteEditionBytes(1, "msg.qul", bytes);
  LoadMessageFile();
  EXPECT_EQ(MessageTexts[1], lines[1] + "\nsame line");
  EXPECT_EQ(MessageTexts[2], lines[2]);
  EXPECT_EQ(MessageTexts[3], lines[3]);
  EXPECT_EQ(FontNames[22], "F22");
  EXPECT_EQ(MainMenuNames[1], "L1");
  EXPECT_EQ(CaptionOf("InsuSzDlg", "CancelBitBtn"), "C237");
}

TEST_F(MessageLoader, LastLineWithoutLineEndIsRead) {
  TMessageFile f = CompleteMessageFile();
  std::string bytes;
  for (const std::string& l : f.Lines()) bytes += l + "\r\n";
  bytes.resize(bytes.size() - 2);
  LanguageNo = 1;
  WriteEditionBytes(1, "msg.qul", bytes);
  LoadMessageFile();
  EXPECT_EQ(CaptionOf("InsuSzDlg", "CancelBitBtn"), "C237");
}

// A missing file leaves every text built in and says so; a language number that names no
// edition leaves them so without a word. The page tabs and lists carry the built-in names.
TEST_F(MessageLoader, MissingFileOrUnknownLanguageKeepsTheBuiltInTexts) {
  for (int code = 1; code <= 6; ++code) WriteEditionFile(code, "msg.qul", CompleteMessageFile().Lines());
  const std::vector<std::string> builtinMenu(MainMenuNames.begin(), MainMenuNames.end());
  testsupport::BoxLog boxes;
  for (int languageNo : {0, 7, 65535, -1}) {
    SCOPED_TRACE(languageNo);
    LanguageNo = static_cast<std::uint16_t>(languageNo);
    EXPECT_EQ(MessageFileName(), "");
    LoadMessageFile();
    EXPECT_EQ(std::vector<std::string>(MainMenuNames.begin(), MainMenuNames.end()), builtinMenu);
    EXPECT_EQ(MessageTexts[1], BuiltInMessage(Msg::ChillMinThickTitle));
    EXPECT_EQ(CaptionOf("VORNForm", "ChillText"), ShippedCaptions(1)[1]);
  }
  EXPECT_TRUE(boxes.errors.empty());
  ResetTestForms();
  const std::string dir = UseTempAppDir("MissingFile-empty");
  LanguageNo = 6;
  LoadMessageFile();
  ASSERT_EQ(boxes.errors.size(), 1u);
  EXPECT_EQ(boxes.errors[0], MessageFileMissingText(dir + "SIMBREX/SIMBREX-msg.qul", false));
  EXPECT_EQ(MainMenuNames[1], "Product Data");
  EXPECT_EQ(UnitLabels[1][Qty::Temperature], "°F");
  EXPECT_EQ(FontNames[22], "");
  EXPECT_EQ(LogoFileName, "TEVRALON.WMF");
  EXPECT_EQ(CaptionOf("VORNForm", "StartLabel"), ShippedCaptions(6)[100]);
  EXPECT_EQ(FontOf("VORNForm", "StartLabel"), DesignFont);
  EXPECT_EQ(CaptionOf("VORNForm", "ZEBMORTitle"), "Thermal insulation calculator, version 2001");
  EXPECT_EQ(FontOf("VORNForm", "ZEBMORTitle"), "Arial");
  EXPECT_EQ(MessageTexts[Msg::RoomTemp], "Room Temp. Tdb = ");
  EXPECT_EQ(dynamic_cast<ui::TabControl*>(Find("VORNForm", "PRODTabControl"))->Tabs().back(),
            "10. International distribution");
  EXPECT_EQ(dynamic_cast<ui::ComboBox*>(Find("ParamDlg", "SelPipeComboBox"))->ItemCount(), 2);
}

// An empty file (no bytes, or nothing but empty lines) would blank every caption and menu
// name: it counts as a missing one, with the built-in texts and the missing file's message.
TEST_F(MessageLoader, EmptyFileCountsAsMissing) {
  for (const std::string bytes : {"", "\r\n\r\n\r\n"}) {
    SCOPED_TRACE(bytes.size());
    ResetLanguageState();
    ResetTestForms();
    testsupport::BoxLog boxes;
    LanguageNo = 1;
    WriteEditionBytes(1, "msg.qul", bytes);
    LoadMessageFile();
    EXPECT_EQ(MainMenuNames[1], "Product Data");
    EXPECT_EQ(UnitLabels[1][Qty::Temperature], "°F");
    EXPECT_EQ(CaptionOf("VORNForm", "StartLabel"), ShippedCaptions(1)[100]);
    EXPECT_EQ(FontOf("VORNForm", "StartLabel"), DesignFont);
    ASSERT_EQ(boxes.errors.size(), 1u);
    EXPECT_EQ(boxes.errors[0], MessageFileMissingText(ui::ResolvePath(MessageFileName()), true));
  }
}

// A file that cannot be read (a folder of its name, a link loop, bytes that are no text of
// the edition's code page) is said once, and the program goes on with the built-in texts: the
// box that names it is the built-in English one, the file having given no words, in an edition
// with words of its own too.
TEST_F(MessageLoader, UnreadableFileIsReportedAndChangesNothing) {
  struct Case {
    std::string name;
    std::function<void(const std::filesystem::path&)> make;
  };
  std::vector<Case> cases = {{"Folder", [](const auto& p) { std::filesystem::create_directories(p); }},
                             {"LinkLoop", testsupport::MakeLinkLoop}};
  std::string text;
  for (const std::string& line : CompleteMessageFile().Lines()) text += line + "\r\n";
  for (const testsupport::TNoTextForm& form : testsupport::NoTextForms())
    cases.push_back({form.Name, [&text, of = form.Of](const auto& p) { testsupport::WriteBytes(p, of(text)); }});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetLanguageState();
    ResetTestForms();
    UseTempAppDir("unreadable-" + c.name);
    LanguageNo = 2;
    WriteEditionBytes(2, "msg.qul", "");
    const std::string path = ui::ResolvePath(MessageFileName());
    std::filesystem::remove(path);
    c.make(path);
    testsupport::BoxLog boxes;
    LoadMessageFile();
    EXPECT_EQ(MainMenuNames[1], "Product Data");
    EXPECT_EQ(MessageTexts[Msg::RoomTemp], "Room Temp. Tdb = ");
    EXPECT_EQ(CaptionOf("VORNForm", "StartLabel"), ShippedCaptions(1)[100]);
    EXPECT_EQ(boxes.errors, std::vector<std::string>{"The file " + path + " cannot be read. The program goes on without it."});
  }
}

// The unit font and the help memos' fonts by edition: the Latin editions use the menu text
// font for units, but the German one keeps the caption font on the screens' help memos.
TEST_F(MessageLoader, FontRulesByLanguageNumber) {
  struct Case {
    int languageNo;
    const char* unitFont;      // unit labels and the companion dialogs' help memos
    const char* screenMemo;    // help memos of the duct, tank and storage screens
    const char* splashStrip;   // the credit strip (and the tagline) on the splash
  };
  const Case cases[] = {{1, "F10", "F10", "Arial"}, {2, "F10", "F22", "Arial"}, {3, "F22", "F22", "F22"},
                        {4, "F22", "F22", "F22"},   {5, "F22", "F22", "F22"},   {6, "F10", "F10", "Arial"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languageNo);
    ResetLanguageState();
    ResetTestForms();
    // With the program's own messages, so that the credit strip is in the file's words.
    TMessageFile f = CompleteMessageFile();
    AddProgramMessages(f);
    Load(c.languageNo, f.Lines());
    EXPECT_EQ(FontOf("ChillLocalDlg", "TdbUnitLabel"), c.unitFont);
    EXPECT_EQ(FontOf("ChillLocalDlg", "haHelp"), c.unitFont);
    EXPECT_EQ(FontOf("HotLocalDlg", "haHelp"), c.unitFont);
    EXPECT_EQ(FontOf("VORNForm", "StorUntLabel06"), c.unitFont);
    EXPECT_EQ(FontOf("ParamDlg", "kUnitStaticText"), c.unitFont);
    EXPECT_EQ(FontOf("VORNForm", "DucthaHelp"), c.screenMemo);
    EXPECT_EQ(FontOf("VORNForm", "OprtHaHelp"), c.screenMemo);
    EXPECT_EQ(FontOf("VORNForm", "StorhaHelp"), c.screenMemo);
    EXPECT_EQ(FontOf("VORNForm", "ZEBMORTitle"), c.splashStrip);
    EXPECT_EQ(LogoFileName, c.languageNo == 6 ? "SIMBREX.WMF" : "TEVRALON.WMF");
  }
}

// A file cut short: every control shows the English text of what the file does not reach in
// the face the English edition draws it in (the English message file's font of the slot, its
// unit font, its memo font, the splash strip's designed face), and the edition's own texts in
// the edition's faces, a text the file gives the first piece of too; cut inside its texts, the
// font names it lacks are the English ones. Where each control's text comes from is written
// from the tables of the language loader.
TEST_F(MessageLoader, TextsFallingBackToEnglishTakeTheEnglishFaces) {
  enum TKind { Slot22, Slot8, Unit, Memo, Strip };
  struct Source {
    char part;  // 'T' texts, 'L' lists, 'C' captions
    int first;  // the first slot or line of the control's text, in the file's order
  };
  struct Row {
    const char* form;
    const char* control;
    Source shows;
    TKind font;
  };
  const Row rows[] = {
      {"VORNForm", "ChillText", {'C', 1}, Slot22},
      {"VORNForm", "StartLabel", {'C', 100}, Slot22},
      {"VORNForm", "TitleLabel", {'C', 116}, Slot8},
      {"VORNForm", "RetMainBitBtn", {'C', 117}, Slot22},
      {"VORNForm", "kCalcBitBtn", {'C', 119}, Slot22},            // a hint
      {"VORNForm", "DuctPrintBitBtn", {'C', 126}, Slot22},        // the hint copied from C126
      {"VORNForm", "ChillOvallCstYrLabel", {'C', 24}, Unit},       // its caption, in the unit font
      {"VORNForm", "StorUntLabel06", {'C', 193}, Unit},            // the hour unit of C193
      {"VORNForm", "ChillPtLabel", {'L', 85}, Unit},               // the unit labels, L85..L120
      {"VORNForm", "APDXApTdbUntLabel", {'L', 85}, Unit},
      {"VORNForm", "DucthaHelp", {'T', Msg::HaHelpTitle}, Memo},  // its first line, then the ranges
      {"VORNForm", "PRODTabControl", {'L', 44}, Slot22},           // the product chapters, L44..L53
      {"VORNForm", "CONVTabControl", {'L', 64}, Slot22},
      {"VORNForm", "StorageComboBox", {'L', 82}, Slot22},          // the tank shapes, L82..L84
      {"VORNForm", "ZEBMORTitle", {'T', Msg::CreditLine}, Strip},  // a program message
      {"ParamDlg", "EconUnHpDLabel", {'C', 193}, Slot22},
      {"ParamDlg", "SrcSrcLabel", {'C', 208}, Slot22},
      {"ParamDlg", "SelPipeComboBox", {'C', 176}, Slot22},         // the items of C176 and C177
      {"ParamDlg", "RValStaticText", {'L', 25}, Slot22},           // the quantity name of R, L25
      {"ParamDlg", "kUnitStaticText", {'L', 85}, Unit},
      {"InsCostDlg", "RemLabel", {'C', 179}, Slot22},
      {"InsCostDlg", "InsCostIPSHeadLabel", {'T', Msg::PipeSize}, Slot22},
      {"InsuSzDlg", "InsuSzHd01StaticText", {'C', 231}, Slot22},
      {"InsuSzDlg", "CancelBitBtn", {'C', 237}, Slot22},
      {"ChillLocalDlg", "TdbLabel", {'C', 154}, Slot22},
      {"ChillLocalDlg", "TdbUnitLabel", {'L', 85}, Unit},
      {"ChillLocalDlg", "haHelp", {'T', Msg::HaHelpTitle}, Unit},
      {"VORNWaitDlg", "WaitPanel", {'C', 138}, Slot22},
  };
  struct Cut {
    const char* name;
    int texts, lists, captions;  // kept of each part (the parts after a cut part: none)
  };
  const Cut cuts[] = {{"whole", Msg::LastMessageSlot + 1, 132, 237},
                      {"after C150", Msg::LastMessageSlot + 1, 132, 150},
                      {"after L60", Msg::LastMessageSlot + 1, 60, 0},
                      {"after text slot 10", 11, 0, 0}};
  const std::vector<std::string> english = ShippedEnglishFontNames();
  // The editions' rules for the faces of the unit labels, the screens' help memos and the
  // splash strip: Latin 1, 2, 6; menu font on the memos 1, 6.
  for (const int languageNo : {2, 5}) {
    const bool latin = languageNo == 2;
    for (const Cut& cut : cuts) {
      SCOPED_TRACE("edition " + std::to_string(languageNo) + ", cut " + cut.name);
      ResetLanguageState();
      ResetTestForms();
      TMessageFile f = CompleteMessageFile();
      AddProgramMessages(f);
      std::vector<std::string> lines = f.Lines();
      const bool textsCut = cut.texts <= Msg::LastMessageSlot;
      const std::size_t keep = textsCut ? std::size_t(cut.texts)
                                        : f.Texts.size() + 1 + f.Fonts.size() + 1 + std::size_t(cut.lists) +
                                              std::size_t(cut.captions);
      lines.resize(std::min(lines.size(), keep));
      testsupport::BoxLog boxes;
      Load(languageNo, lines);
      for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.form) + "." + r.control);
        const bool given = r.shows.part == 'T'   ? r.shows.first < cut.texts
                           : r.shows.part == 'L' ? !textsCut && r.shows.first <= cut.lists
                                                 : !textsCut && cut.lists == 132 && r.shows.first <= cut.captions;
        // The edition's font of a slot: the file's, or the English one where it names none.
        const auto edition = [&](int Slot) {
          if (textsCut) return english[std::size_t(Slot)];
          std::string name = "F";
          return name += std::to_string(Slot);
        };
        std::string want;
        switch (r.font) {
          case Slot22: want = given ? edition(22) : english[22]; break;
          case Slot8: want = given ? edition(8) : english[8]; break;
          case Unit: want = given ? edition(latin ? 10 : 22) : english[10]; break;
          case Memo: want = given ? edition(22) : english[10]; break;
          case Strip: want = given && !latin ? edition(22) : "Arial"; break;
        }
        EXPECT_EQ(FontOf(r.form, r.control), want) << (given ? "the file's text" : "an English text");
      }
      if (textsCut) {
        for (int i = 0; i <= 22; ++i) EXPECT_EQ(FontNames[i], english[std::size_t(i)]) << "font slot " << i;
      }
      EXPECT_EQ(boxes.errors.size(), std::strcmp(cut.name, "whole") == 0 ? 0u : 1u);
    }
  }
}

// Fixed-width list entries are cut to 20 or 30 characters of the decoded text: a Chinese or
// Japanese name is never cut inside a character.
TEST_F(MessageLoader, ListCutsCountCharactersNotBytes) {
  const std::string hanzi = "保温材料导热系数计算管道尺寸表面温度露点";  // 20 characters
  const std::string kana = "配管サイズ表面温度露点計算保温厚さ熱伝導率対流係数と湿度";  // 28
  struct Case {
    int languageNo;
    int line;         // list line, 1-based
    std::string text;
    std::string* target;
    std::string expected;
  };
  const std::string latin = "Horizontal cylinders, longer than thirty characters";
  const Case cases[] = {
      {3, 11, hanzi + "多余", &UnitSystemNames[1], hanzi},
      {3, 14, hanzi + hanzi, &QuantityNames[Qty::Temperature], hanzi + hanzi.substr(0, 10 * 3)},
      {4, 26, kana, &PipeTypeNames[1], "配管サイズ表面温度露点計算保温厚さ熱伝導"},
      {4, 85, "°C.平方米/瓦特以上", &UnitLabels[1][Qty::Temperature], "°C.平方米/瓦特以上"},
      {1, 30, latin, &SurfaceShapeNames[1], latin.substr(0, 30)},
      {1, 1, latin, &MainMenuNames[1], latin},  // whole line
      {5, 40, "ไฟฟ้ากระแสสลับแรงดันสูงพิเศษ", &EnergySourceNames[1], "ไฟฟ้ากระแสสลับแรงดัน"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("language " + std::to_string(c.languageNo) + ", list line " + std::to_string(c.line));
    ResetLanguageState();
    TMessageFile f = CompleteMessageFile();
    f.Lists[c.line - 1] = c.text;
    Load(c.languageNo, f.Lines());
    EXPECT_EQ(*c.target, c.expected);
  }
}

}  // namespace

// Without a message file, and past the end of one cut short, every control of the caption
// lines shows the English edition's text (a hint as its hint), copies included: no button or
// label is blank or shows a placeholder.
TEST_F(MessageLoader, CaptionsTheFileDoesNotGiveShowTheirBuiltInTexts) {
  const std::vector<std::string> english = ShippedCaptions(1);
  for (const int keptCaptions : {-1, 0, 100}) {
    SCOPED_TRACE(keptCaptions);
    ResetLanguageState();
    ResetTestForms();
    testsupport::BoxLog boxes;
    LanguageNo = 1;
    if (keptCaptions < 0) {
      std::filesystem::remove(ui::ResolvePath(MessageFileName()));
      LoadMessageFile();
    } else {
      TMessageFile f = CompleteMessageFile();
      f.Captions.resize(std::size_t(keptCaptions));
      Load(1, f.Lines());
    }
    int checked = 0;  // the stand-in forms hold some of the controls
    for (const TCaptionLine& row : CaptionLines()) {
      if (row.Prop == TCaptionProp::None) continue;
      const ui::Control* c = Find(row.Form, row.Control);
      if (!c) continue;
      ++checked;
      const std::string shown = row.Prop == TCaptionProp::Hint ? c->Hint() : c->Caption();
      const std::string want = row.Line <= keptCaptions ? "C" + std::to_string(row.Line) : english[std::size_t(row.Line)];
      EXPECT_EQ(shown, want) << "C" << row.Line << " " << row.Form << "." << row.Control;
      EXPECT_FALSE(shown.empty()) << "C" << row.Line;
    }
    EXPECT_GE(checked, 20);
    EXPECT_EQ(CaptionOf("VORNForm", "RetMainBitBtn"), keptCaptions >= 117 ? "C117" : english[117]);
    EXPECT_EQ(Find("VORNForm", "DuctPrintBitBtn")->Hint(), keptCaptions >= 126 ? "C126" : english[126]);
    EXPECT_EQ(Find("VORNForm", "kCalcBitBtn")->Hint(), keptCaptions >= 119 ? "C119" : english[119]);
  }
}

// The program's own messages come after the texts every edition has: a file without them (as
// the editions wrote them before) still loads, and each of its messages reads as the built-in
// English text; a file that gives one is read in its words, unless they leave out what the
// message names.
TEST_F(MessageLoader, ProgramMessagesFromTheFileOrBuiltIn) {
  TMessageFile f = CompleteMessageFile();
  ASSERT_EQ(f.Texts.size(), 73u) << "the layout of an older file";
  Load(2, f.Lines());
  EXPECT_EQ(MessageTexts[72], "T72");
  EXPECT_EQ(FontNames[22], "F22");
  EXPECT_EQ(CaptionOf("InsuSzDlg", "CancelBitBtn"), "C237");
  EXPECT_EQ(ProgramText(Msg::RefusedNotAbove, ProgramText(Msg::InputTdb), ProgramText(Msg::InputTop)),
            "Tdb must be above Top");
  EXPECT_EQ(ui::UnreadableFileText("/x/y"), "The file /x/y cannot be read. The program goes on without it.");

  f.Texts.resize(std::size_t(Msg::LastMessageSlot) + 1);
  f.Texts[Msg::RefusedNotAbove] = "%1 muss über %2 liegen";
  f.Texts[Msg::FileUnreadable] = "%1: unlesbar";
  Load(2, f.Lines());
  EXPECT_EQ(ProgramText(Msg::RefusedNotAbove, "Tdb", "Top"), "Tdb muss über Top liegen");
  EXPECT_EQ(ui::UnreadableFileText("/x/%2"), "/x/%2: unlesbar") << "what is put in stays as it is";
  EXPECT_EQ(ProgramText(Msg::PageNotPrinted), "The page could not be printed.") << "an empty slot: built-in";
  EXPECT_EQ(CaptionOf("InsuSzDlg", "CancelBitBtn"), "C237") << "the later parts stay in place";

  // A text that leaves out what its message names cannot give the message: the file named,
  // the field refused, in the built-in words.
  f.Texts[Msg::RefusedNotAbove] = "%1 muss höher liegen";
  f.Texts[Msg::FileUnreadable] = "Datei unlesbar";
  f.Texts[Msg::MessageFileShort] = "%2 zu kurz";
  Load(2, f.Lines());
  EXPECT_EQ(ProgramText(Msg::RefusedNotAbove, "Tdb", "Top"), "Tdb must be above Top");
  EXPECT_EQ(ui::UnreadableFileText("/x/y"), "The file /x/y cannot be read. The program goes on without it.");
  EXPECT_EQ(ProgramText(Msg::MessageFileShort, "/x/y"),
            "The language file /x/y ends early; the texts it does not reach are shown in English.");
}

// The message box and the error box answer in the edition's own word for OK, as its dialogs'
// OK buttons do: the six editions as shipped. The box that says a file was cut short already
// answers in the file's word where the file reaches that caption; a file that ends before it,
// or none, gives back the English word after an edition that has its own, in the box that says
// so as well.
TEST_F(MessageLoader, BoxesAnswerInTheEditionsWordForOk) {
  auto message = [] { ui::ShowMessage("a message"); };
  auto error = [] { ui::Application::ShowException("an error"); };
  struct Edition {
    int languageNo;
    const char* ok;
  };
  const Edition editions[] = {{1, "OK"}, {2, "OK"}, {3, "确定"}, {4, "OK"}, {5, "ตกลง"}, {6, "OK"}};
  AppDir = (testsupport::BuiltProgramDir() / "").string();
  for (const Edition& e : editions) {
    SCOPED_TRACE(LanguageCodes[e.languageNo]);
    LanguageNo = e.languageNo;
    LoadMessageFile();
    for (const auto& show : {std::function<void()>(message), std::function<void()>(error)}) {
      const testsupport::ShownBox box = testsupport::ShowBox(show);
      ASSERT_TRUE(box.Shown);
      EXPECT_EQ(box.Buttons, std::vector<std::string>{e.ok});
    }
  }

  UseTempAppDir("BoxesAnswerInTheEditionsWordForOk");
  TMessageFile f = CompleteMessageFile();
  f.Captions.resize(OkButtonLine);
  const testsupport::ShownBox shortBox = testsupport::ShowBox([&] { Load(5, f.Lines()); });
  ASSERT_TRUE(shortBox.Shown);
  EXPECT_EQ(shortBox.Text, ProgramText(Msg::MessageFileShort, ui::ResolvePath(MessageFileName())));
  EXPECT_EQ(shortBox.Buttons, std::vector<std::string>{"C201"});

  struct Gone {
    const char* what;
    std::function<void()> load;
  };
  const Gone gone[] = {
      {"a file ending before the line", [&] {
         f.Captions.resize(OkButtonLine - 1);
         Load(5, f.Lines());
       }},
      {"no file", [] { LoadMessageFile(); }},
  };
  for (const Gone& g : gone) {
    SCOPED_TRACE(g.what);
    LanguageNo = 5;
    AppDir = (testsupport::BuiltProgramDir() / "").string();
    LoadMessageFile();
    ASSERT_EQ(testsupport::ShowBox(message).Buttons, std::vector<std::string>{"ตกลง"});
    UseTempAppDir("BoxesAnswerInTheEditionsWordForOk");
    const testsupport::ShownBox said = testsupport::ShowBox(g.load);
    ASSERT_TRUE(said.Shown);
    EXPECT_EQ(said.Buttons, std::vector<std::string>{"OK"}) << said.Text;
    EXPECT_EQ(testsupport::ShowBox(message).Buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(testsupport::ShowBox(error).Buttons, std::vector<std::string>{"OK"});
  }
}
