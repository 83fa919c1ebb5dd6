// Profile files, code pages, text files, paths and program start: checked by the bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/inifile.h"
#include "platform/process.h"
#include "platform/qt/gfx_files.h"
#include "platform/textfile.h"
#include "tests/platform/graphics_support.h"
#include "tests/support/env.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/tools.h"

using namespace ui;

TEST(CodePage, RoundTripsKeepTextAndBytes) {
  struct Case {
    CodePage cp;
    const char* name;
    std::string utf8;
    std::string bytes;  // expected encoding, where it is short enough to write down
  } cases[] = {
      {CodePage::CP1252, "CP1252", "Größe 5 € – µ", "Gr\xF6\xDF" "e 5 \x80 \x96 \xB5"},
      {CodePage::CP936, "CP936", "保温层厚度", "\xB1\xA3\xCE\xC2\xB2\xE3\xBA\xF1\xB6\xC8"},
      {CodePage::CP932, "CP932", "保温材 ｱｲ ①", "\x95\xDB\x89\xB7\x8D\xDE \xB1\xB2 \x87\x40"},
      {CodePage::CP874, "CP874", "ความหนา …", "\xA4\xC7\xD2\xC1\xCB\xB9\xD2 \x85"},
      {CodePage::CP437, "CP437", "┌─┐ äé", "\xDA\xC4\xBF \x84\x82"},
  };
  for (const Case& k : cases) {
    bool lossless = false;
    const std::string enc = EncodeText(k.utf8, k.cp, &lossless);
    EXPECT_TRUE(lossless) << k.name;
    EXPECT_EQ(enc, k.bytes) << k.name;
    EXPECT_EQ(DecodeText(enc, k.cp), k.utf8) << k.name;
  }
  EXPECT_EQ(CodePageOfLanguage(1), CodePage::CP1252);
  EXPECT_EQ(CodePageOfLanguage(3), CodePage::CP936);
  EXPECT_EQ(CodePageOfLanguage(4), CodePage::CP932);
  EXPECT_EQ(CodePageOfLanguage(5), CodePage::CP874);
  EXPECT_EQ(CodePageOfLanguage(6), CodePage::CP1252);
  EXPECT_EQ(CodePageOfLanguage(9), CodePage::CP1252);
}

TEST(CodePage, UndefinedBytesBecomeReplacementCharactersAndDecodingGoesOn) {
  const std::string fffd = "\xEF\xBF\xBD";
  EXPECT_EQ(DecodeText("A\x81" "B\x8D" "C", CodePage::CP1252), "A" + fffd + "B" + fffd + "C");
  EXPECT_EQ(DecodeText("\xB1\xA3\xB1", CodePage::CP936), "保" + fffd);  // cut after a lead byte
  EXPECT_EQ(DecodeText("x\xDB", CodePage::CP874), "x" + fffd);
  EXPECT_EQ(DecodeText("\xA0" "a", CodePage::CP932), fffd + "a");
  bool lossless = true;
  EXPECT_EQ(EncodeText("a保b", CodePage::CP1252, &lossless), "a?b");
  EXPECT_FALSE(lossless);
  EXPECT_EQ(EncodeText("ก", CodePage::CP936, &lossless), "?");
}

// Bytes below 0x80 alone are the same text in every code page; a byte above, wherever it stands
// in a line, is converted as ever.
TEST(CodePage, AsciiIsItselfInEveryCodePageAndAByteAboveIsConvertedWhereverItStands) {
  std::string ascii;
  for (int b = 0; b < 0x80; ++b) ascii += char(b);
  for (CodePage cp : {CodePage::CP1252, CodePage::CP936, CodePage::CP932, CodePage::CP874, CodePage::CP437}) {
    EXPECT_EQ(DecodeText(ascii, cp), ascii) << int(cp);
    bool lossless = false;
    EXPECT_EQ(EncodeText(ascii, cp, &lossless), ascii) << int(cp);
    EXPECT_TRUE(lossless) << int(cp);
    EXPECT_TRUE(HoldsText(ascii, cp)) << int(cp);
  }
  for (std::size_t at = 0; at < 17; ++at) {
    std::string bytes(17, 'a');
    bytes[at] = '\xFC';
    const std::string text = std::string(at, 'a') + "\u00FC" + std::string(16 - at, 'a');
    EXPECT_EQ(DecodeText(bytes, CodePage::CP1252), text) << "at " << at;
    EXPECT_EQ(EncodeText(text, CodePage::CP1252), bytes) << "at " << at;
    EXPECT_FALSE(HoldsText(std::string(at, 'a') + "\u4FDD" + std::string(16 - at, 'a'), CodePage::CP1252)) << at;
  }
}

TEST(TextFile, ReadsEveryLineEndAndWritesCrLfInTheCodePage) {
  const std::string dir = gfxtest::ScratchDir("textfile");
  gfxtest::WriteAll(dir + "/in.txt", "one\r\ntwo\nthree\rf\xFCnf\r\n\r\nlast\x1A");
  const auto lines = ReadTextLines(dir + "/IN.TXT", CodePage::CP1252);
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "three", "fünf", "", "last"}));
  // Where only a carriage return ends a line, a lone line feed is text.
  const auto crEnded = ReadTextLines(dir + "/in.txt", CodePage::CP1252, TLineEnds::CarriageReturn);
  ASSERT_TRUE(crEnded.has_value());
  EXPECT_EQ(*crEnded, (std::vector<std::string>{"one", "two\nthree", "fünf", "", "last"}));
  EXPECT_FALSE(ReadTextLines(dir + "/missing.txt", CodePage::CP1252).has_value());
  ASSERT_TRUE(WriteTextLines(dir + "/out.txt", {"保温", "", "x"}, CodePage::CP936));
  EXPECT_EQ(gfxtest::ReadAll(dir + "/out.txt"), "\xB1\xA3\xCE\xC2\r\n\r\nx\r\n");
  EXPECT_FALSE(WriteTextLines(dir + "/no/such/folder/out.txt", {"x"}, CodePage::CP1252));
}

TEST(TextFile, TellsAMissingFileFromOneThatCannotBeRead) {
  const std::string dir = gfxtest::ScratchDir("readstatus");
  gfxtest::WriteAll(dir + "/in.txt", "a\r\nb");
  ASSERT_EQ(::mkdir((dir + "/folder.txt").c_str(), 0755), 0);
  struct Case {
    const char* name;
    TReadStatus status;
  };
  for (const Case& c : {Case{"in.txt", TReadStatus::Ok}, Case{"missing.txt", TReadStatus::Missing},
                        Case{"in.txt/below", TReadStatus::Missing}, Case{"folder.txt", TReadStatus::Unreadable}}) {
    TReadStatus status = TReadStatus::Ok;
    const auto lines = ReadTextLines(dir + "/" + c.name, CodePage::CP1252, TLineEnds::Any, &status);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(lines.has_value(), c.status == TReadStatus::Ok) << c.name;
  }
  EXPECT_EQ(ReadWholeFile(dir + "/in.txt").Bytes, "a\r\nb");
}

// What the program reads is opened without waiting and taken only when it is a regular file of
// at most a megabyte: a named pipe (no writer ever comes), a device or a link to one, and a
// file larger than any the program ships are refused unread, each in its own words; a file of
// exactly the bound is read. The settings reader refuses them as the text reader does.
TEST(TextFile, WhatIsNoRegularFileOrTooLargeIsRefusedUnreadWithoutWaiting) {
  const std::string dir = gfxtest::ScratchDir("notregular");
  ASSERT_EQ(::mkfifo((dir + "/pipe.qul").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("/dev/zero", (dir + "/zero.qul").c_str()), 0);
  gfxtest::WriteAll(dir + "/big.qul", std::string(kMaxTextFileBytes + 1, '\n'));
  gfxtest::WriteAll(dir + "/bound.qul", std::string(kMaxTextFileBytes, '\n'));
  struct Case {
    const char* name;
    TReadStatus status;
    const char* words;
  };
  for (const Case& c : {Case{"pipe.qul", TReadStatus::NotRegular, "is not a regular file"},
                        Case{"zero.qul", TReadStatus::NotRegular, "is not a regular file"},
                        Case{"big.qul", TReadStatus::TooLarge, "is too large"},
                        Case{"bound.qul", TReadStatus::Ok, ""}}) {
    const std::string path = dir + "/" + c.name;
    TReadStatus status = TReadStatus::Missing;
    const auto lines = ReadTextLines(path, CodePage::CP1252, TLineEnds::Any, &status);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(lines.has_value(), c.status == TReadStatus::Ok) << c.name;
    EXPECT_EQ(IniFile::Snapshot(path).ReadStatus(), c.status) << c.name;
    if (c.status == TReadStatus::Ok) continue;
    EXPECT_TRUE(IsUnread(c.status)) << c.name;
    EXPECT_EQ(FileReportText(ReportOfStatus(status), path), "The file " + path + " " + c.words + ". The program goes on without it.");
    // Never written over either: the pipe and the device stay what they are.
    EXPECT_FALSE(WriteTextLines(path, {"x"}, CodePage::CP1252)) << c.name;
  }
  struct stat st;
  ASSERT_EQ(::lstat((dir + "/zero.qul").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(gfxtest::ReadAll(dir + "/big.qul").size(), kMaxTextFileBytes + 1);
}

// A text file whose bytes are no text of any edition's code page (an editor's "Unicode" save,
// NUL bytes, random bytes) is one that cannot be read, for the text and the profile readers
// alike, in the words of such a file; no writer replaces it. Text of every code page is read,
// a double-byte character's trail byte in the ASCII range and a UTF-8 mark included.
TEST(TextFile, BytesThatAreNoTextCannotBeReadAndAreNeverWrittenOver) {
  const std::string dir = gfxtest::ScratchDir("notext");
  const std::string text = "[VORN2000]\r\nUnits=2\r\nLanguage=1\r\n";
  for (const testsupport::TNoTextForm& form : testsupport::NoTextForms()) {
    SCOPED_TRACE(form.Name);
    const std::string path = dir + "/" + form.Name + ".ini", bytes = form.Of(text);
    gfxtest::WriteAll(path, bytes);
    TReadStatus status = TReadStatus::Ok;
    EXPECT_FALSE(ReadTextLines(path, CodePage::CP1252, TLineEnds::Any, &status).has_value());
    EXPECT_EQ(status, TReadStatus::Unreadable);
    EXPECT_FALSE(ReadKeptLines(path, CodePage::CP936, TLineEnds::Any, &status).has_value());
    EXPECT_EQ(status, TReadStatus::Unreadable);
    EXPECT_EQ(FileReportText(ReportOfStatus(status), path),
              "The file " + path + " cannot be read. The program goes on without it.");
    IniFile held = IniFile::Buffered(path, CodePage::CP932);
    EXPECT_EQ(held.ReadStatus(), TReadStatus::Unreadable);
    EXPECT_EQ(held.ReadInteger("VORN2000", "Units", 7), 7);
    held.WriteInteger("VORN2000", "Units", 3);
    EXPECT_FALSE(held.UpdateFile());
    EXPECT_FALSE(IniFile(path).WriteInteger("VORN2000", "Units", 3));
    EXPECT_FALSE(WriteTextLines(path, {"[VORN2000]", "Units=3"}, CodePage::CP1252));
    EXPECT_EQ(gfxtest::ReadAll(path), bytes);
  }

  struct Case {
    const char* name;
    CodePage cp;
    std::string bytes;
  } texts[] = {
      {"CP1252", CodePage::CP1252, "\xFF" "a=Gr\xF6\xDF" "e \xFE\xFF\r\n"},
      {"CP936", CodePage::CP936, "\xFE\x40\xB1\xA3\xCE\xC2=\x81\x41\r\n"},
      {"CP932", CodePage::CP932, "\x95\x5C\x83\x40=\x81\x7E\r\n"},
      {"CP874", CodePage::CP874, "\xA4\xC7\xD2\xC1=\xFE\r\n"},
      {"Utf8Mark", CodePage::CP1252, "\xEF\xBB\xBFUnits=2\r\n"},
      {"EndOfFileMark", CodePage::CP1252, "Units=2\r\n\x1A"},
      {"Empty", CodePage::CP1252, ""},
  };
  for (const Case& c : texts) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name + ".txt";
    gfxtest::WriteAll(path, c.bytes);
    TReadStatus status = TReadStatus::Missing;
    EXPECT_TRUE(ReadTextLines(path, c.cp, TLineEnds::Any, &status).has_value());
    EXPECT_EQ(status, TReadStatus::Ok);
    EXPECT_EQ(IniFile::Snapshot(path, c.cp).ReadStatus(), TReadStatus::Ok);
    EXPECT_TRUE(WriteTextLines(path, {"x"}, c.cp));
  }
}

// A file that is there but that its user cannot read (write permission alone, mode 200) is
// never replaced, by the text or the profile writer: nobody has seen what it holds.
TEST(TextFile, AFileThatCannotBeReadIsNotWrittenOver) {
  const testsupport::OrdinaryUserFolder dir("writeonly");
  const std::string data = dir.File("VORNcost.qul"), ini = dir.File("VORN2000.ini");
  gfxtest::WriteAll(data, "remark\r\n");
  gfxtest::WriteAll(ini, "[S]\r\nK=1\r\n");
  for (const std::string& f : {data, ini}) {
    testsupport::OrdinaryUser::Own(f);
    ASSERT_EQ(::chmod(f.c_str(), 0200), 0);
  }
  {
    testsupport::OrdinaryUser user;
    TReadStatus status = TReadStatus::Ok;
    EXPECT_FALSE(ReadTextLines(data, CodePage::CP1252, TLineEnds::Any, &status).has_value());
    EXPECT_EQ(status, TReadStatus::Unreadable);
    EXPECT_FALSE(WriteTextLines(data, {"0.00"}, CodePage::CP1252));
    EXPECT_FALSE(IniFile(ini).WriteString("S", "K", "2"));
    IniFile buffered = IniFile::Buffered(ini);
    EXPECT_EQ(buffered.ReadStatus(), TReadStatus::Unreadable);
    EXPECT_FALSE(buffered.UpdateFile());
    // With read permission back the same user replaces it.
    for (const std::string& f : {data, ini}) ASSERT_EQ(::chmod(f.c_str(), 0600), 0);
    EXPECT_TRUE(WriteTextLines(data, {"new"}, CodePage::CP1252));
  }
  EXPECT_EQ(gfxtest::ReadAll(data), "new\r\n");
  EXPECT_EQ(gfxtest::ReadAll(ini), "[S]\r\nK=1\r\n");
}

namespace {

mode_t ModeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

// Every data file the program writes goes through one write: the old file is replaced whole
// or not at all, and what the user made of it (its permissions, a link to elsewhere, a
// read-only mark) stays.
TEST(TextFile, WritingKeepsPermissionsAndLinksAndLeavesReadOnlyFilesAlone) {
  const std::string dir = gfxtest::ScratchDir("safewrite");
  const std::string file = dir + "/data.qul";
  gfxtest::WriteAll(file, "old\r\n");
  ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
  ASSERT_TRUE(WriteTextLines(file, {"new"}, CodePage::CP1252));
  EXPECT_EQ(gfxtest::ReadAll(file), "new\r\n");
  EXPECT_EQ(ModeOf(file), 0604u);

  // Through a link to a file elsewhere, and through one whose file does not exist yet.
  QDir().mkpath(QString::fromStdString(dir + "/elsewhere"));
  gfxtest::WriteAll(dir + "/elsewhere/real.qul", "old\r\n");
  ASSERT_EQ(::symlink("elsewhere/real.qul", (dir + "/linked.qul").c_str()), 0);
  ASSERT_EQ(::symlink("elsewhere/later.qul", (dir + "/dangling.qul").c_str()), 0);
  for (const char* name : {"linked.qul", "dangling.qul"}) {
    ASSERT_TRUE(WriteTextLines(dir + "/" + name, {name}, CodePage::CP1252)) << name;
    struct stat st;
    ASSERT_EQ(::lstat((dir + "/" + name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << name << " is still a link";
  }
  EXPECT_EQ(gfxtest::ReadAll(dir + "/elsewhere/real.qul"), "linked.qul\r\n");
  EXPECT_EQ(gfxtest::ReadAll(dir + "/elsewhere/later.qul"), "dangling.qul\r\n");

  // Without any write permission the file stays, for the administrator too; a folder in
  // place of the file is no file to replace.
  const std::string locked = dir + "/locked.qul";
  gfxtest::WriteAll(locked, "kept\r\n");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  EXPECT_FALSE(WriteTextLines(locked, {"new"}, CodePage::CP1252));
  EXPECT_EQ(gfxtest::ReadAll(locked), "kept\r\n");
  EXPECT_EQ(ModeOf(locked), 0444u);
  ASSERT_EQ(::mkdir((dir + "/folder.qul").c_str(), 0755), 0);
  EXPECT_FALSE(WriteTextLines(dir + "/folder.qul", {"x"}, CodePage::CP1252));

  // Work files left by a save that was killed, under the old fixed name and under the names
  // this process tries first, do not stand in the way and are left alone.
  ASSERT_EQ(::mkdir((file + ".tmp~").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(WorkFileName(file, 0).c_str(), 0755), 0);
  gfxtest::WriteAll(WorkFileName(file, 1), "left over");
  ASSERT_TRUE(WriteTextLines(file, {"newer"}, CodePage::CP1252));
  EXPECT_EQ(gfxtest::ReadAll(file), "newer\r\n");
  EXPECT_EQ(gfxtest::ReadAll(WorkFileName(file, 1)), "left over");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(WorkFileName(file, 2)))) << "the work file is gone";
}

// A save killed before its rename leaves its work file; the next save of that file, by the
// text or the profile writer, removes those whose process has ended, and nothing else.
TEST(TextFile, ASaveRemovesWorkFilesOfEndedProcesses) {
  const std::string dir = gfxtest::ScratchDir("leftwork");
  const pid_t ended = testsupport::EndedProcess();
  for (const char* name : {"VORNcost.qul", "VORN2000.ini"}) {
    SCOPED_TRACE(name);
    const std::string file = dir + "/" + name, dead = file + "." + std::to_string(ended);
    gfxtest::WriteAll(file, "[S]\r\n");
    const std::vector<std::string> gone = {dead + "-0.tmp~", dead + "-3.tmp~"};
    // A running process's (the first one's), another file's, other names, and a folder.
    const std::vector<std::string> kept = {file + ".1-0.tmp~", dir + "/other.qul." + std::to_string(ended) + "-0.tmp~",
                                           dead + "-0.tmp~x", dead + "-.tmp~", file + ".tmp~"};
    for (const auto& f : gone) gfxtest::WriteAll(f, "left over");
    for (const auto& f : kept) gfxtest::WriteAll(f, "not ours");
    ASSERT_EQ(::mkdir((dead + "-9.tmp~").c_str(), 0755), 0);
    if (std::string(name) == "VORN2000.ini") ASSERT_TRUE(IniFile(file).WriteString("S", "K", "1"));
    else ASSERT_TRUE(WriteTextLines(file, {"new"}, CodePage::CP1252));
    for (const auto& f : gone) EXPECT_FALSE(QFile::exists(QString::fromStdString(f))) << f;
    for (const auto& f : kept) EXPECT_EQ(gfxtest::ReadAll(f), "not ours") << f;
    EXPECT_TRUE(QDir(QString::fromStdString(dead + "-9.tmp~")).exists());
  }
}

// A line break inside a value would move every line after it: such a value is refused and
// the file stays as it was.
TEST(TextFile, WritersRefuseAValueWithALineBreak) {
  const std::string dir = gfxtest::ScratchDir("linebreak");
  const std::string data = dir + "/VORNcost.qul", ini = dir + "/VORN2000.ini";
  gfxtest::WriteAll(data, "old\r\n");
  const std::string settings = "[CHILLED-WATER]\r\nTdb=30\r\nRH=80\r\n";
  gfxtest::WriteAll(ini, settings);
  for (const char* value : {"12\n[x]", "12\r[x]", "my remark\r\nIPS : Insulation cost"}) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(WriteTextLines(data, {"remark", value, "0.00"}, CodePage::CP1252));
    EXPECT_EQ(gfxtest::ReadAll(data), "old\r\n");
    // Gathered as the file's bytes while they are made (the data files' saves).
    TLineBytes gathered;
    for (const char* line : {"remark", value, "0.00"}) gathered.Add(line);
    EXPECT_FALSE(WriteByteLines(data, gathered));
    EXPECT_EQ(gfxtest::ReadAll(data), "old\r\n");
    IniFile file(ini);
    EXPECT_FALSE(file.Holds("CHILLED-WATER", "Tdb", value));
    EXPECT_FALSE(file.WriteString("CHILLED-WATER", "Tdb", value));
    EXPECT_FALSE(file.WriteString(value, "Tdb", "12"));
    EXPECT_FALSE(file.WriteString("CHILLED-WATER", value, "12"));
    IniFile buffered = IniFile::Buffered(ini);
    EXPECT_FALSE(buffered.WriteString("CHILLED-WATER", "Tdb", value));
    EXPECT_TRUE(buffered.UpdateFile());
    EXPECT_EQ(gfxtest::ReadAll(ini), settings);
  }
}

// Lines gathered as bytes are written as WriteByteLines writes a list of them: each line as it
// is and a CR LF after it, an empty line (as a cell past the end of a file cut short) too.
TEST(TextFile, GatheredLinesAreWrittenEachWithItsEnd) {
  const std::string dir = gfxtest::ScratchDir("gathered");
  const std::string data = dir + "/VORNInsu.qul";
  gfxtest::WriteAll(data, "old\r\n");
  TLineBytes lines;
  for (const char* line : {"; Insulation Sheet", "", "\xB1\xA3", "12.5"}) lines.Add(line);
  EXPECT_EQ(lines.Count(), 4u);
  EXPECT_FALSE(lines.Broken());
  EXPECT_TRUE(WriteByteLines(data, lines));
  EXPECT_EQ(gfxtest::ReadAll(data), "; Insulation Sheet\r\n\r\n\xB1\xA3\r\n12.5\r\n");
  TLineBytes none;
  EXPECT_TRUE(WriteByteLines(data, none));
  EXPECT_EQ(gfxtest::ReadAll(data), "");
}

TEST(Paths, ResolvePathMatchesEachPartWithoutRegardToCase) {
  const std::string dir = gfxtest::ScratchDir("paths");
  QDir().mkpath(QString::fromStdString(dir + "/QULgraph/Sub"));
  gfxtest::WriteAll(dir + "/QULgraph/Sub/Pic.JPG", "x");
  gfxtest::WriteAll(dir + "/QULgraph/readme", "x");
  struct Case {
    std::string in, out;
  } cases[] = {
      {dir + "\\qulgraph\\SUB\\pic.jpg", dir + "/QULgraph/Sub/Pic.JPG"},
      {dir + "/QULgraph/Sub/Pic.JPG", dir + "/QULgraph/Sub/Pic.JPG"},
      {dir + "\\QULGRAPH\\README", dir + "/QULgraph/readme"},
      {dir + "\\qulgraph\\NoSuch\\pic.jpg", dir + "/QULgraph/NoSuch/pic.jpg"},  // kept as written from there
      {dir + "\\qulgraph\\", dir + "/QULgraph/"},
  };
  for (const Case& k : cases) EXPECT_EQ(ResolvePath(k.in), k.out) << k.in;
}

// A program folder whose real name holds a backslash: only the parts the program composes
// after it change their separators, and the file is found and written where it is.
TEST(Paths, BackslashInTheProgramFolderNameIsKept) {
  const std::string app = gfxtest::ScratchDir("paths_backslash") + "/Tools\\VORN 2001/";
  QDir().mkpath(QString::fromStdString(app + "QULgraph"));
  QDir().mkpath(QString::fromStdString(app + "EN"));
  gfxtest::WriteAll(app + "QULgraph/Duct.jpg", "x");
  gfxtest::WriteAll(app + "EN/EN-msg.qul", "text\r\n");
  struct Case {
    std::string in, out;
  } cases[] = {
      {app + "QULgraph\\Duct.jpg", app + "QULgraph/Duct.jpg"},
      {app + "qulgraph\\DUCT.JPG", app + "QULgraph/Duct.jpg"},
      {app + "EN\\EN-msg.qul", app + "EN/EN-msg.qul"},
      {app + "VORN2000.ini", app + "VORN2000.ini"},                       // not there yet
      {app + "QULgraph\\NoSuch\\x.jpg", app + "QULgraph/NoSuch/x.jpg"},  // kept from there
      {app + "QULgraph/Duct.jpg", app + "QULgraph/Duct.jpg"},
  };
  for (const Case& k : cases) EXPECT_EQ(ResolvePath(k.in), k.out) << k.in;
  TReadStatus status = TReadStatus::Missing;
  const auto lines = ReadTextLines(app + "EN\\EN-msg.qul", CodePage::CP1252, TLineEnds::Any, &status);
  EXPECT_EQ(status, TReadStatus::Ok);
  ASSERT_TRUE(lines && !lines->empty());
  EXPECT_EQ(lines->front(), "text");
  ASSERT_TRUE(WriteTextLines(app + "VORNpara.qul", {"a"}, CodePage::CP1252));
  EXPECT_EQ(gfxtest::ReadAll(app + "VORNpara.qul"), "a\r\n");
}

namespace {

bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 100; ++i) {
    if (QFile::exists(QString::fromStdString(path))) return true;
    QThread::msleep(50);
  }
  return false;
}

}  // namespace

TEST(Process, StartsProgramsWithoutAShellAndMapsTheCalculator) {
  const std::string dir = gfxtest::ScratchDir("process");
  // Arguments are split as a command line; no shell means ';' is just a character.
  ASSERT_TRUE(StartProgram("touch \"" + dir + "/made by touch;x\""));
  EXPECT_TRUE(WaitForFile(dir + "/made by touch;x"));
  EXPECT_FALSE(StartProgram(""));
  EXPECT_FALSE(StartProgram("no-such-program-vorn2001 arg"));

  // A calculator on the PATH stands in for "Calc.exe".
  const std::string bin = dir + "/bin";
  QDir().mkpath(QString::fromStdString(bin));
  gfxtest::WriteAll(bin + "/galculator", "#!/bin/sh\ntouch \"" + dir + "/calculator started\"\n");
  chmod((bin + "/galculator").c_str(), 0755);
  const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin + ":/usr/bin:/bin").c_str(), 1);
  const bool started = StartProgram("Calc.exe");
  setenv("PATH", bin.c_str(), 1);
  const std::string empty = gfxtest::ScratchDir("process_nothing");
  setenv("PATH", empty.c_str(), 1);
  const bool none = StartProgram("calc.exe");
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_TRUE(started);
  EXPECT_TRUE(WaitForFile(dir + "/calculator started"));
  EXPECT_FALSE(none);
}

// ---- Profile files ----

namespace {

const std::string kSettings =
    "; VORN2001 settings\r\n"
    "[General]\r\n"
    "Language=2\r\n"
    "  UnitSystem = 1 \r\n"
    "Prices=1,500 ; per metre\r\n"
    ";Hidden=7\r\n"
    "Empty=\r\n"
    "Hex=$1F\r\n"
    "Bad=12abc\r\n"
    "Odd=A\x81Z\r\n"
    "\r\n"
    "[Paths]\r\n"
    "Last=C:\\Data\\pipe.qul\r\n"
    "Language=9\r\n";

}  // namespace

TEST(IniFile, ReadsWithTheWindowsProfileRules) {
  const std::string dir = gfxtest::ScratchDir("ini_read");
  gfxtest::WriteAll(dir + "/VORN.ini", kSettings);
  const IniFile ini(dir + "/vorn.INI");
  struct Case {
    const char* section;
    const char* key;
    std::string expected;
  } cases[] = {
      {"General", "Language", "2"},   {"general", "LANGUAGE", "2"}, {"General", "UnitSystem", "1"},
      {"General", "Prices", "1,500 ; per metre"},  // ';' is a comment only at a line start
      {"General", "Hidden", "(default)"},          {";Hidden", "x", "(default)"},
      {"General", "Empty", ""},                     {"Paths", "Last", "C:\\Data\\pipe.qul"},
      {"Paths", "Language", "9"},                   {"Paths", "Missing", "(default)"},
      {"Missing", "Language", "(default)"},         {"General", "Odd", "A\xEF\xBF\xBDZ"},
  };
  for (const Case& k : cases)
    EXPECT_EQ(ini.ReadString(k.section, k.key, "(default)"), k.expected) << k.section << "/" << k.key;
  EXPECT_EQ(ini.ReadInteger("General", "Language", -1), 2);
  EXPECT_EQ(ini.ReadInteger("General", "Hex", -1), 31);
  EXPECT_EQ(ini.ReadInteger("General", "Bad", -1), -1);
  EXPECT_EQ(ini.ReadInteger("General", "Empty", -1), -1);
  EXPECT_EQ(ini.ReadInteger("General", "Prices", -1), -1);
  EXPECT_TRUE(ini.ReadBool("General", "Language", false));
  EXPECT_FALSE(ini.ReadBool("General", "Missing", false));
  EXPECT_TRUE(ini.ReadBool("General", "Missing", true));
  const IniFile none(dir + "/missing.ini");
  EXPECT_EQ(none.ReadString("General", "Language", "d"), "d");
  EXPECT_EQ(none.ReadInteger("General", "Language", 4), 4);
}

TEST(IniFile, WritesReplaceInPlaceAppendToTheSectionAndKeepEveryOtherByte) {
  const std::string dir = gfxtest::ScratchDir("ini_write");
  const std::string path = dir + "/vorn.ini";
  gfxtest::WriteAll(path, kSettings);
  IniFile ini(path);
  ASSERT_TRUE(ini.WriteInteger("GENERAL", "unitsystem", 2));  // in place, spelling kept
  ASSERT_TRUE(ini.WriteString("General", "Window", "Größe"));  // end of its section
  ASSERT_TRUE(ini.WriteBool("Print", "Colour", true));         // new section at the end
  const std::string expected =
      "; VORN2001 settings\r\n"
      "[General]\r\n"
      "Language=2\r\n"
      "  UnitSystem =2\r\n"
      "Prices=1,500 ; per metre\r\n"
      ";Hidden=7\r\n"
      "Empty=\r\n"
      "Hex=$1F\r\n"
      "Bad=12abc\r\n"
      "Odd=A\x81Z\r\n"
      "Window=Gr\xF6\xDF" "e\r\n"
      "\r\n"
      "[Paths]\r\n"
      "Last=C:\\Data\\pipe.qul\r\n"
      "Language=9\r\n"
      "[Print]\r\n"
      "Colour=1\r\n";
  EXPECT_EQ(gfxtest::ReadAll(path), expected);
  EXPECT_EQ(ini.ReadString("general", "window", ""), "Größe");
  EXPECT_EQ(ini.ReadInteger("General", "UnitSystem", 0), 2);
  // A file that does not exist yet is created; a folder that does not exist is a failure.
  IniFile fresh(dir + "/new.ini");
  ASSERT_TRUE(fresh.WriteString("A", "k", "v"));
  EXPECT_EQ(gfxtest::ReadAll(dir + "/new.ini"), "[A]\r\nk=v\r\n");
  IniFile nowhere(dir + "/no/such/folder/x.ini");
  EXPECT_FALSE(nowhere.WriteString("A", "k", "v"));
}

TEST(IniFile, ChineseValuesStayBytesOfTheirCodePage) {
  const std::string dir = gfxtest::ScratchDir("ini_cp936");
  const std::string path = dir + "/cn.ini";
  // A GBK value whose trail byte is an ASCII letter ('\x5B' '[' and '\x41' 'A' in the range).
  const std::string original = "[\xB1\xA3\xCE\xC2]\r\nName=\xB1\xA3\xCE\xC2\x81\x41\r\nOther=x\r\n";
  gfxtest::WriteAll(path, original);
  IniFile ini(path, CodePage::CP936);
  EXPECT_EQ(ini.ReadString("保温", "name", ""), "保温丄");
  ASSERT_TRUE(ini.WriteString("保温", "Other", "管道"));
  EXPECT_EQ(gfxtest::ReadAll(path), "[\xB1\xA3\xCE\xC2]\r\nName=\xB1\xA3\xCE\xC2\x81\x41\r\nOther=\xB9\xDC\xB5\xC0\r\n");
  EXPECT_EQ(ini.ReadString("保温", "Other", ""), "管道");
}

// A double-byte character whose trail byte is ']' belongs to the section name.
TEST(IniFile, SectionNamesEndAtTheCharacterNotTheByte) {
  const std::string dir = gfxtest::ScratchDir("ini_trail");
  struct Case {
    CodePage cp;
    const char* name;
    std::string section;  // UTF-8; its encoding holds a 0x5D trail byte
  } cases[] = {{CodePage::CP936, "CP936", "管乚"}, {CodePage::CP932, "CP932", "保‐温"}};
  for (const Case& k : cases) {
    const std::string path = dir + "/" + k.name + ".ini";
    ASSERT_NE(EncodeText(k.section, k.cp).find(']'), std::string::npos) << k.name;
    IniFile ini(path, k.cp);
    ASSERT_TRUE(ini.WriteString(k.section, "Key", "1")) << k.name;
    ASSERT_TRUE(ini.WriteString(k.section, "Other", "2")) << k.name;
    EXPECT_EQ(ini.ReadString(k.section, "Key", "missing"), "1") << k.name;
    EXPECT_EQ(ini.ReadString(k.section, "Other", "missing"), "2") << k.name;
    EXPECT_EQ(gfxtest::ReadAll(path), "[" + EncodeText(k.section, k.cp) + "]\r\nKey=1\r\nOther=2\r\n") << k.name;
  }
}

// A file saved by an editor that marks UTF-8: the mark is not part of the first section's
// name, and a write keeps it and finds that section.
TEST(IniFile, ALeadingByteOrderMarkIsSkipped) {
  const std::string dir = gfxtest::ScratchDir("ini_bom");
  const std::string path = dir + "/bom.ini";
  gfxtest::WriteAll(path, "\xEF\xBB\xBF[VORN2000]\r\nUnits=2\r\n");
  EXPECT_EQ(IniFile(path).ReadInteger("VORN2000", "Units", 0), 2);
  EXPECT_EQ(IniFile::Snapshot(path).ReadInteger("vorn2000", "units", 0), 2);
  IniFile ini(path);
  ASSERT_TRUE(ini.WriteInteger("VORN2000", "Language", 3));
  EXPECT_EQ(gfxtest::ReadAll(path), "\xEF\xBB\xBF[VORN2000]\r\nUnits=2\r\nLanguage=3\r\n");
}

// Many keys written through one buffered object: the file is written once, at UpdateFile, and
// comes out as the same writes made one by one would leave it.
TEST(IniFile, BufferedWritesReachTheFileOnceAndAsSingleWritesWould) {
  const std::string dir = gfxtest::ScratchDir("ini_buffered");
  const std::string one = dir + "/one.ini", many = dir + "/many.ini";
  gfxtest::WriteAll(one, kSettings);
  gfxtest::WriteAll(many, kSettings);
  IniFile single(one);
  IniFile held = IniFile::Buffered(many);
  EXPECT_EQ(held.ReadStatus(), TReadStatus::Ok);
  for (IniFile* ini : {&single, &held}) {
    ASSERT_TRUE(ini->WriteInteger("GENERAL", "unitsystem", 2));
    ASSERT_TRUE(ini->WriteString("General", "Window", "Größe"));
    ASSERT_TRUE(ini->WriteString("Print", "Colour", "1"));
    ASSERT_TRUE(ini->WriteString("Paths", "New", "a"));
    ASSERT_TRUE(ini->WriteString("Print", "Colour", "2"));
    ASSERT_TRUE(ini->DeleteKey("General", "Hex"));
    ASSERT_TRUE(ini->DeleteKey("Paths", "New"));
    ASSERT_TRUE(ini->DeleteKey("Paths", "NoSuchKey"));
  }
  EXPECT_EQ(held.ReadString("general", "window", ""), "Größe") << "reads see the writes held";
  EXPECT_EQ(held.ReadString("General", "Hex", "gone"), "gone");
  EXPECT_EQ(gfxtest::ReadAll(many), kSettings) << "nothing written before UpdateFile";
  ASSERT_TRUE(held.UpdateFile());
  EXPECT_EQ(gfxtest::ReadAll(many), gfxtest::ReadAll(one));
  EXPECT_NE(gfxtest::ReadAll(one).find("Colour=2\r\n"), std::string::npos);
  EXPECT_EQ(gfxtest::ReadAll(one).find("Hex="), std::string::npos);
}

// A value written back as it was read keeps its bytes, even bytes that name no character of
// the code page; a new value the code page cannot hold is refused, never written changed.
TEST(IniFile, UnchangedValuesKeepTheirBytesAndUnheldTextIsRefused) {
  const std::string dir = gfxtest::ScratchDir("ini_bytes");
  struct Case {
    CodePage cp;
    const char* name;
    std::string stored;  // bytes of the value in the file
    std::string unheld;  // UTF-8 text the code page has no bytes for
  } cases[] = {{CodePage::CP1252, "CP1252", "A\x81Z\x8D", "保"},
               {CodePage::CP932, "CP932", "\x5C" "5", "\xC2\xA5"},  // the yen sign reads back as '\'
               {CodePage::CP936, "CP936", "\xB1\xA3\xFF", "\xC2\xA3"},
               {CodePage::CP874, "CP874", "\xDF\xDB", "\xE2\x82\xA9"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string path = dir + "/" + k.name + ".ini";
    const std::string file = "[S]\r\nOld=" + k.stored + "\r\nOther=x\r\n";
    gfxtest::WriteAll(path, file);
    IniFile ini = IniFile::Buffered(path, k.cp);
    const std::string read = ini.ReadString("S", "Old", "");
    EXPECT_TRUE(ini.Holds("S", "Old", read));
    ASSERT_TRUE(ini.WriteString("S", "Old", read));
    EXPECT_FALSE(ini.Holds("S", "Other", k.unheld));
    EXPECT_FALSE(ini.WriteString("S", "Other", k.unheld));
    EXPECT_FALSE(ini.WriteString("S", "New", "x" + k.unheld));
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(gfxtest::ReadAll(path), file);
    IniFile afresh(path, k.cp);
    EXPECT_FALSE(afresh.WriteString("S", "Old", read + k.unheld));
    EXPECT_EQ(gfxtest::ReadAll(path), file);
  }
}

// A file that is there but cannot be read (a folder of that name) gives the defaults and is
// never written over, by single writes or by a buffered object.
TEST(IniFile, AFileThatCannotBeReadIsNeverReplaced) {
  const std::string dir = gfxtest::ScratchDir("ini_unreadable");
  const std::string path = dir + "/VORN2000.ini";
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  gfxtest::WriteAll(path + "/inside", "x");
  IniFile held = IniFile::Buffered(path);
  EXPECT_EQ(held.ReadStatus(), TReadStatus::Unreadable);
  EXPECT_EQ(held.ReadInteger("VORN2000", "Units", 7), 7);
  EXPECT_TRUE(held.WriteInteger("VORN2000", "Units", 2));
  EXPECT_FALSE(held.UpdateFile());
  IniFile single(path);
  EXPECT_FALSE(single.WriteInteger("VORN2000", "Units", 2));
  EXPECT_FALSE(single.DeleteKey("VORN2000", "Units"));
  EXPECT_EQ(gfxtest::ReadAll(path + "/inside"), "x");
  EXPECT_EQ(IniFile::Buffered(dir + "/none.ini").ReadStatus(), TReadStatus::Missing);
}
