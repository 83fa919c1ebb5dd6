/*
 * Builds the surroundings the language tests run in: message and page files of an edition in a
 * temporary directory, a set of named forms and controls, and the global language state.
 * UseTempAppDir sets AppDir, and both edition writers build their paths from it, so it must be
 * called before them. The forms are created once and then kept; ResetTestForms returns them to
 * known design values, and Find looks them up by name. The Shipped functions read the built
 * program's own files instead and throw when these are incomplete.
 */
#include "tests/foundation/lang_support.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "foundation/message_slots.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "platform/textfile.h"
#include "tests/support/env.h"

namespace fs = std::filesystem;

namespace langtest {

// Marker lines close the texts and the fonts, but nothing separates lists from captions; only
// their counts tell where one ends and the other begins.
std::vector<std::string> TMessageFile::Lines() const {
  std::vector<std::string> all(Texts);
  all.push_back("@TEXTS END");
  all.insert(all.end(), Fonts.begin(), Fonts.end());
  all.push_back("@FONTS END");
  all.insert(all.end(), Lists.begin(), Lists.end());
  all.insert(all.end(), Captions.begin(), Captions.end());
  return all;
}

std::vector<std::string> ShippedCaptions(int languageNo) {
  // Any number other than 1 and 6 leaves the code empty and is refused on the next line.
  const std::string code = languageNo == 6 ? "SIMBREX" : languageNo == 1 ? "EN" : "";
  if (code.empty()) throw std::invalid_argument("only the English editions are shipped in English");
  const fs::path file = testsupport::BuiltProgramDir() / code / (code + "-msg.qul");
  const auto lines = ui::ReadTextLines(file.string(), ui::CodePageOfLanguage(languageNo));
  // The size check also protects the subtraction below, which would otherwise step before the
  // first line.
  if (!lines || lines->size() < 237) throw std::runtime_error("no complete message file at " + file.string());
  // The captions are the file's last part.
  std::vector<std::string> captions{""};
  // The empty element put in first shifts the captions to index 1 through 237, so an index equals
  // the caption's number.
  captions.insert(captions.end(), lines->end() - 237, lines->end());
  return captions;
}

std::vector<std::string> ShippedEnglishFontNames() {
  const fs::path file = testsupport::BuiltProgramDir() / "EN" / "EN-msg.qul";
  const auto lines = ui::ReadTextLines(file.string(), ui::CodePageOfLanguage(1));
  if (!lines) throw std::runtime_error("no message file at " + file.string());
  // Between the two at-sign lines.
  const auto at = [](const std::string& l) { return !l.empty() && l[0] == '@'; };
  const auto first = std::find_if(lines->begin(), lines->end(), at);
  // The search resumes behind the first marker, and the test for end keeps first + 1 from running
  // past the list when there is no marker at all.
  const auto last = first == lines->end() ? first : std::find_if(first + 1, lines->end(), at);
  // A distance of 24 means 23 lines strictly between the markers: with markers at index 73 and 97,
  // the names are 74 to 96.
  if (last == lines->end() || last - first != 24) throw std::runtime_error("no 23 font names in " + file.string());
  return std::vector<std::string>(first + 1, last);
}

// Every entry names its own place, so a test can see which line ended up where. Texts and fonts
// count from 0, lists and captions from 1. With the two markers, Lines() gives 73 + 1 + 23 + 1 +
// 132 + 237 = 467 lines.
TMessageFile CompleteMessageFile() {
  TMessageFile f;
  for (int i = 0; i < 73; ++i) f.Texts.push_back("T" + std::to_string(i));
  for (int i = 0; i < 23; ++i) f.Fonts.push_back("F" + std::to_string(i));
  for (int i = 1; i <= 132; ++i) f.Lists.push_back("L" + std::to_string(i));
  for (int i = 1; i <= 237; ++i) f.Captions.push_back("C" + std::to_string(i));
  return f;
}

// Expects F to hold exactly the texts T0 to T72 from CompleteMessageFile; only then does each
// appended text sit at the index of its slot. LastMessageSlot itself is included.
void AddProgramMessages(TMessageFile& F) {
  for (int slot = 73; slot <= Msg::LastMessageSlot; ++slot) {
    std::string text = "T";
    text += std::to_string(slot);
    F.Texts.push_back(std::move(text));
  }
}

std::string TestOutputDir() { return testsupport::OutputDir().string(); }

// Empties the directory if an earlier run or call left one of the same name. AppDir ends in a
// slash, so file names can be appended to it directly.
std::string UseTempAppDir(const std::string& name) {
  fs::path dir = fs::path(TestOutputDir()) / ("appdir-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  AppDir = dir.string() + "/";
  return AppDir;
}

// Creates the edition's folder on the way, so callers can write at once. Code EN and suffix
// mnu.qul give EN/EN-mnu.qul under AppDir. languageNo indexes LanguageCodes unchecked and must be
// a valid edition.
static fs::path EditionPath(int languageNo, const std::string& suffix) {
  const std::string& code = LanguageCodes[languageNo];
  fs::path dir = fs::path(AppDir) / code;
  fs::create_directories(dir);
  return dir / (code + "-" + suffix);
}

void WriteEditionFile(int languageNo, const std::string& suffix, const std::vector<std::string>& lines) {
  fs::path path = EditionPath(languageNo, suffix);
  if (!ui::WriteTextLines(path.string(), lines, ui::CodePageOfLanguage(languageNo)))
    throw std::runtime_error("cannot write " + path.string());
}

// Takes the bytes as they are, without the code page conversion of WriteEditionFile; binary mode
// keeps line ends from being translated. This allows content that is not valid text.
void WriteEditionBytes(int languageNo, const std::string& suffix, const std::string& bytes) {
  std::ofstream out(EditionPath(languageNo, suffix), std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + suffix);
}

namespace {

// A flat record of everything created, so that the reset reaches nested controls without walking
// the forms.
struct TTestForms {
  std::vector<ui::Form*> forms;
  std::vector<ui::Control*> controls;
};

TTestForms& Forms() {
  static TTestForms f;
  return f;
}

ui::Form* NewForm(const std::string& name) {
  auto* f = new ui::Form(name);
  // Registration is what lets Find get at the form by name later.
  ui::Application::AddForm(f);
  Forms().forms.push_back(f);
  return f;
}

template <class T, class Parent>
T* Add(Parent* parent, const std::string& name) {
  auto* c = new T(parent, name);
  Forms().controls.push_back(c);
  return c;
}

}  // namespace

void CreateTestForms() {
  // Later calls do nothing, so the forms and pointers to them stay the same from test to test.
  if (!Forms().forms.empty()) return;
  ui::Form* main = NewForm("VORNForm");
  for (const char* n : {"ChillText", "StartLabel", "TitleLabel", "StorUntLabel06", "ChillPtLabel",
                        "ChillOvallCstYrLabel", "APDXApTdbUntLabel", "ZEBMORTitle"})
    Add<ui::Label>(main, n);
  for (const char* n : {"RetMainBitBtn", "PRODPrintBitBtn", "DuctPrintBitBtn", "StoragePrintBitBtn",
                        "OprtPrintBitBtn", "kCalcBitBtn"})
    Add<ui::BitBtn>(main, n);
  for (const char* n : {"PRODTabControl", "APDXTabControl", "CONVTabControl"})
    Add<ui::TabControl>(main, n);
  Add<ui::ComboBox>(main, "StorageComboBox");
  for (const char* n : {"DucthaHelp", "OprtHaHelp", "StorhaHelp"}) Add<ui::Memo>(main, n);

  ui::Form* param = NewForm("ParamDlg");
  Add<ui::Label>(param, "EconUnHpDLabel");
  Add<ui::Label>(param, "SrcSrcLabel");
  for (const char* n : {"SourceStaticText", "kUnitStaticText", "RValStaticText"})
    Add<ui::StaticText>(param, n);
  Add<ui::ComboBox>(param, "SelPipeComboBox");

  ui::Form* cost = NewForm("InsCostDlg");
  // The sheets hang on the page control, while the labels after them belong to the form itself.
  auto* costPages = Add<ui::PageControl>(cost, "InsCostPageControl");
  Add<ui::TabSheet>(costPages, "IPSTabSheet");
  Add<ui::TabSheet>(costPages, "CpTabSheet");
  for (const char* n : {"RemLabel", "InsCostIPSHeadLabel", "InsCostCPHeadLabel", "HdInsCostLabel"})
    Add<ui::Label>(cost, n);

  ui::Form* size = NewForm("InsuSzDlg");
  auto* sizePages = Add<ui::PageControl>(size, "InsuSzPageControl");
  Add<ui::TabSheet>(sizePages, "InsuSzTubeIDTabSheet");
  Add<ui::StaticText>(size, "InsuSzHd01StaticText");
  Add<ui::StaticText>(size, "InsuSzHd04StaticText");
  Add<ui::BitBtn>(size, "CancelBitBtn");

  ui::Form* chill = NewForm("ChillLocalDlg");
  // The same name appears again on HotLocalDlg, which is why Find needs the form's name as well.
  Add<ui::Memo>(chill, "haHelp");
  Add<ui::Label>(chill, "TdbUnitLabel");
  Add<ui::Label>(chill, "TdbLabel");
  ui::Form* hot = NewForm("HotLocalDlg");
  Add<ui::Memo>(hot, "haHelp");

  ui::Form* wait = NewForm("VORNWaitDlg");
  Add<ui::Panel>(wait, "WaitPanel");
}

void ResetTestForms() {
  CreateTestForms();
  // Known design values let a test tell a control that was given a text or font from one that was
  // left alone. Tabs and combo items are emptied on top, for the types that have them.
  auto reset = [](ui::Control* c) {
    c->SetCaption(DesignCaption);
    c->SetHint("");
    c->SetFontName(DesignFont);
    if (auto* t = dynamic_cast<ui::TabControl*>(c)) t->SetTabs({});
    if (auto* b = dynamic_cast<ui::ComboBox*>(c)) b->ClearItems();
  };
  for (ui::Form* f : Forms().forms) reset(f);
  for (ui::Control* c : Forms().controls) reset(c);
}

ui::Control* Find(const std::string& form, const std::string& control) {
  ui::Form* f = ui::Application::FindForm(form);
  if (!f) return nullptr;
  // An empty control name asks for the form itself; an unknown form has already given null.
  return control.empty() ? f : f->FindControl(control);
}

// Leaves AppDir and the test forms as they are; those have their own functions.
void ResetLanguageState() {
  ResetBuiltinTexts();
  LanguageNo = 1;
}

}  // namespace langtest
