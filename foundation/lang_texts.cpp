// The language-text loader.
#include "foundation/lang_texts.h"

#include <algorithm>
#include <iterator>

#include "foundation/lang_captions.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"
#include "platform/textfile.h"

namespace {

constexpr int IgnoredListLines = 12;
constexpr int CaptionFontSlot = 22;
constexpr int MenuTextFontSlot = 10;  // also the unit font of the Latin editions
constexpr char32_t EndOfFileMark = 0x1A;

// The message file's lines in order; past the end a read gives nothing, never an error, and
// the reader remembers that the file ran out. A Ctrl-Z ends the file where it stands.
class TMessageReader {
 public:
  explicit TMessageReader(std::vector<std::string> lines) : lines_(std::move(lines)) {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      std::size_t mark = lines_[i].find(char(EndOfFileMark));
      if (mark == std::string::npos) continue;
      lines_[i].resize(mark);
      // Text before the mark on its line is still the last line.
      lines_.resize(mark == 0 ? i : i + 1);
      break;
    }
  }
  // The next line; none once the file has ended.
  std::optional<std::string> Next() {
    if (next_ >= lines_.size()) {
      ranOut_ = true;
      return std::nullopt;
    }
    return lines_[next_++];
  }
  // Whether a line was asked for after the file's end: the file is shorter than its layout.
  bool RanOut() const { return ranOut_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool ranOut_ = false;
};

// Reads one part that ends at a line beginning with "@" (that line is consumed). Lines
// beyond the table's slots are read and dropped, so that the parts after stay in place; the
// slots the file does not reach keep what they hold.
template <class Table>
void ReadAtSignPart(TMessageReader& in, Table& table) {
  int slot = Table::Low;
  while (std::optional<std::string> line = in.Next()) {
    if (!line->empty() && (*line)[0] == '@') return;
    if (Table::InRange(slot)) table[slot] = std::move(*line);
    ++slot;
  }
}

// A list's entries from the file; those it does not reach keep their built-in texts.
template <class Table>
void ReadList(TMessageReader& in, Table& table, std::size_t width = 0) {
  for (int i = Table::Low; i <= Table::High; ++i) {
    const std::optional<std::string> line = in.Next();
    if (!line) return;
    table[i] = width ? CutToChars(*line, width) : *line;
  }
}

void ReadLists(TMessageReader& in) {
  ReadList(in, MainMenuNames);
  ReadList(in, UnitSystemNames, ShortText20);
  ReadList(in, QuantityNames, ShortText30);
  ReadList(in, PipeTypeNames, ShortText20);
  ReadList(in, CoefMethodNames, ShortText20);
  ReadList(in, SurfaceShapeNames, ShortText30);
  ReadList(in, EmittanceChoiceNames, ShortText20);
  ReadList(in, EnergySourceNames, ShortText20);
  ReadList(in, ProductChapterNames);
  ReadList(in, AppendixChapterNames);
  ReadList(in, ConversionNames);
  ReadList(in, TankShapeNames);
  for (int u = 1; u <= 3; ++u) ReadList(in, UnitLabels[u], ShortText20);
  for (int i = 0; i < IgnoredListLines; ++i) in.Next();
}

ui::Control* FindTarget(const char* form, const char* control) {
  ui::Form* f = ui::Application::FindForm(form);
  if (!f) return nullptr;
  if (!*control) return f;
  return f->FindControl(control);
}
ui::Control* FindTarget(const TControlRef& ref) { return FindTarget(ref.Form, ref.Control); }

template <class T>
T* FindTargetAs(const TControlRef& ref) {
  return dynamic_cast<T*>(FindTarget(ref));
}

void SetText(ui::Control* c, TCaptionProp prop, const std::string& text) {
  if (prop == TCaptionProp::Caption) c->SetCaption(text);
  if (prop == TCaptionProp::Hint) c->SetHint(text);
}

void SetFont(const TControlRef& ref, const std::string& fontName) {
  if (ui::Control* c = FindTarget(ref)) c->SetFontName(fontName);
}

// Captions C1..C237, each followed by the copies made right after it. Returns the lines read,
// indexed by line number, for the controls that repeat one of them later.
// A line the file does not reach (it ends early) keeps the built-in text.
std::vector<std::string> ReadCaptions(TMessageReader& in) {
  std::vector<std::string> lines(CaptionLineCount + 1);
  auto copies = CaptionCopies();
  auto copy = copies.begin();
  for (const TCaptionLine& row : CaptionLines()) {
    lines[row.Line] = in.Next().value_or(row.BuiltIn);
    if (row.Prop != TCaptionProp::None) {
      if (ui::Control* c = FindTarget(row.Form, row.Control)) {
        SetText(c, row.Prop, lines[row.Line]);
        c->SetFontName(FontNames[row.FontSlot]);
      }
    }
    for (; copy != copies.end() && copy->AfterLine == row.Line; ++copy) {
      ui::Control* c = FindTarget(copy->Form, copy->Control);
      if (!c) continue;
      SetText(c, copy->Prop,
              copy->Source == TCopySource::MessageText ? MessageTexts[copy->SourceIndex]
                                                       : lines[copy->SourceIndex]);
      c->SetFontName(FontNames[CaptionFontSlot]);
    }
  }
  return lines;
}

// What every control of the caption lines shows before a message file gives it a text, and
// keeps when there is none: the built-in texts, fonts left as they are.
void ApplyBuiltInCaptions() {
  for (const TCaptionLine& row : CaptionLines())
    if (row.Prop != TCaptionProp::None)
      if (ui::Control* c = FindTarget(row.Form, row.Control)) SetText(c, row.Prop, row.BuiltIn);
  for (const TCaptionCopy& copy : CaptionCopies())
    if (copy.Source == TCopySource::CaptionLine)
      if (ui::Control* c = FindTarget(copy.Form, copy.Control))
        SetText(c, copy.Prop, BuiltInCaption(copy.SourceIndex));
}

template <class Names>
std::vector<std::string> Entries(const Names& names) {
  return std::vector<std::string>(names.Items.begin(), names.Items.end());
}

void AppendTabs(const TControlRef& ref, const std::vector<std::string>& tabs) {
  auto* t = FindTargetAs<ui::TabControl>(ref);
  if (!t) return;
  std::vector<std::string> all = t->Tabs();
  all.insert(all.end(), tabs.begin(), tabs.end());
  t->SetTabs(all);
}

void AppendItems(const TControlRef& ref, const std::vector<std::string>& items) {
  if (auto* c = FindTargetAs<ui::ComboBox>(ref))
    for (const std::string& item : items) c->AddItem(item);
}

void SetCaptionAndFont(const TControlRef& ref, const std::string& text) {
  if (ui::Control* c = FindTarget(ref)) {
    c->SetCaption(text);
    c->SetFontName(FontNames[CaptionFontSlot]);
  }
}

bool IsLatinEdition() { return LanguageNo == 1 || LanguageNo == 2 || LanguageNo == 6; }

// The German edition keeps the caption font on the screens' help memos; only the two
// English editions use the menu text font there.
bool HelpMemosUseMenuFont() { return LanguageNo == 1 || LanguageNo == 6; }

void ApplyFontRow(const TFontRow& row, const std::string& unitFont) {
  switch (row.Font) {
    case TFontChoice::Caption:
      SetFont({row.Form, row.Control}, FontNames[CaptionFontSlot]);
      break;
    case TFontChoice::Unit:
      SetFont({row.Form, row.Control}, unitFont);
      break;
    case TFontChoice::HelpMemo:
      SetFont({row.Form, row.Control}, FontNames[CaptionFontSlot]);
      if (HelpMemosUseMenuFont()) SetFont({row.Form, row.Control}, FontNames[MenuTextFontSlot]);
      break;
  }
}

void ApplyPanelTexts(const std::vector<std::string>& captions, const std::string& unitFont) {
  AppendTabs(ProductTabsRef, Entries(ProductChapterNames));
  AppendTabs(AppendixTabsRef, Entries(AppendixChapterNames));
  AppendTabs(ConversionTabsRef, Entries(ConversionNames));
  AppendItems(StorageShapeListRef, Entries(TankShapeNames));
  SetCaptionAndFont(StorageHourUnitRef, captions[HourUnitLine]);
  for (const TFontRow& row : PanelFontRows()) ApplyFontRow(row, unitFont);
}

// The controls captioned with program messages: in the built-in English and their designed
// face, or in the edition's texts and face.
void ApplyMessageCaptions(bool BuiltIn) {
  for (const TMessageCaption& m : MessageCaptions())
    if (ui::Control* c = FindTarget(m.Form, m.Control)) {
      const auto slot = Msg::TSlot(m.Slot);
      c->SetCaption(BuiltIn ? BuiltInMessage(slot) : ProgramText(slot));
      c->SetFontName(BuiltIn || IsLatinEdition() ? m.LatinFace : FontNames[CaptionFontSlot]);
    }
}

void ApplyDialogTexts(const std::vector<std::string>& captions, const std::string& unitFont) {
  SetCaptionAndFont(SourceHeadingRef, captions[SourceHeadingLine]);
  AppendItems(PipeTypeListRef, {captions[IronPipeTabLine], captions[CopperPipeTabLine]});
  for (const TFontRow& row : DialogFontRows()) ApplyFontRow(row, unitFont);
}

// Every slot's text in English: what a text, title or label shows where the message file gives
// none (a file cut short, an older one, none at all). The slots nothing uses are empty.
constexpr const char* kBuiltInMessages[] = {
    "",
    "Minimum Insulation Thickness to Prevent Condensation",
    "Room Temp. Tdb = ",
    "Operating Temp. Top = ",
    "Nominal Pipe Size ",
    "D,",
    "Insulation Thickness ",
    "Surface Temperature of an Insulated Chilled-Water Pipe",
    "t,",
    "T,",
    "Temperature",
    "Chilled-Water Temperature along the Pipe Length",
    "Flow Rate = ",
    "L,",
    "Pipe Length ",
    "Dew Point Tdp = ",
    "Chilled-Water Temperature over the Standing Time",
    "t,",
    "Standing Time ",
    "Chiller Power to Remove the Heat Gain",
    "Annual Chiller Power Cost",
    "/year",
    "Overall Annual Cost by Insulation Thickness",
    "Q,",
    "C,",
    "Surface Temp.",
    "Minimum Insulation Thickness for a Surface Temperature Limit",
    "Surface Temperature ",
    "Hot-Water Temperature along the Pipe Length",
    "Hot-Water Temperature over the Standing Time",
    "Heat Loss of the Hot-Water Pipe",
    "Annual Cost of the Heat Loss",
    "",
    "Installed insulation cost per pipe length ",
    "Overall Cost and Economic Thickness, Chilled-Water Pipe",
    "Operating time",
    "hr/day",
    "days/year",
    "Annual insulation cost",
    "Annual total cost",
    "Economic thickness:",
    "Energy price",
    "Overall Cost and Economic Thickness, Hot-Water Pipe",
    "Insulation Thickness Calculator",
    "Guide values of ha",
    "Indoors, still air",
    "Indoors, moving air",
    "Outdoors, with wind",
    "No.",
    "Nominal Size",
    "OD",
    "k, Chilled Water",
    "k, Hot Water",
    "k =",
    "Thermal conductivity k",
    "Mean temperature",
    "ID",
    "Nominal",
    "Name",
    "R Value",
    "Size",
    "Thickness",
    "",
    "R Value by Nominal Insulation Thickness",
    "at mean temperature",
    "Insulation Tube Size",
    "Insulation Thickness Needed for an R Value",
    "R value of insulation sheets",
    "R value of insulation tubes",
    "Insulation",
    "Tube Size",
    "Sheet thickness for each R value",
    "Tube wall thickness for each R value",
    // The program's own messages.
    "%1 is not a number",
    "%1 must be above 0",
    "%1 must be above %2",
    "%1 must be below %2",
    "%1: From must not be after To",
    "%1 is not chosen",
    "%1 must not be above %2",
    "no result follows from these inputs",
    "Tdb",
    "Top",
    "ha",
    "the pipe size",
    "k",
    "%RH",
    "the surface temperature",
    "the thickness",
    "the length",
    "the flow rate",
    "the time",
    "the interest",
    "the years",
    "the mean temperature",
    "the tube size",
    "the nominal thickness",
    "the R value",
    "The file %1 cannot be read. The program goes on without it.",
    "The file %1 could not be written. Nothing was saved.",
    "These files could not be written; nothing was saved in them:",
    "This file could not be read when the program started, so it was left as it was; nothing was saved in it:",
    "These inputs hold characters that %1 cannot store in this edition's character set; their earlier values were kept:",
    "No desktop calculator was found on this computer.",
    "Install one (for example gnome-calculator, kcalc, galculator or qalculate-gtk) to use this button.",
    "The print job \"%1\" could not be started: %2.",
    "the folder %1 does not exist and cannot be made",
    "%1 is a file, not a folder",
    "the folder %1 may not be written",
    "the folder %1 is on a disc that cannot be written",
    "the disc of the folder %1 is full",
    "the folder %1 cannot be written (%2)",
    "the paper has no printable area",
    "the printer does not take the job",
    "The page could not be printed.",
    "The print job \"%1\" could not be written whole (is the disc full?). Nothing was printed.",
    "The next page of the table could not be started.",
    "This remark holds characters that %1 cannot store in this edition's character set; its earlier text was kept:",
    "Thermal insulation design for pipes, ducts and tanks",
    "Thermal insulation calculator, version 2001",
    "The file %1 is not a regular file. The program goes on without it.",
    "The file %1 is too large. The program goes on without it.",
    "The picture %1 was not found. The program goes on without it.",
    "The picture %1 is damaged or not a picture this program shows. The program goes on without it.",
    "The picture %1 is too large or too complex to show. The program goes on without it.",
    "The file %1 could not be read, so it was left as it was; nothing was saved in it.",
    "The language file %1 ends early; the texts it does not reach are shown in English.",
    "%1 must not be below %2",
    "%1 does not fit its field",
    "%1 in row %2",
    "%1 in row %2, column %3",
    "Tst",
    "Tend",
    "Tdp",
    "the width",
    "the height",
    "the diameter",
    "the share of water",
    "the wind speed",
    "the emittance without jacket",
    "the emittance of the jacket",
    "the custom emittance",
    "the working days per year",
    "the working hours per day",
    "the price of electricity",
    "the price of gas",
    "the energy per kg of gas",
    "the price of oil",
    "the energy per litre of oil",
    "the price of the other energy",
    "the power per ton of refrigeration",
    "the outside diameter",
    "the inside diameter",
    "the sheet thickness",
    "the actual thickness",
    "the insulation cost",
};
static_assert(std::size(kBuiltInMessages) == Msg::LastMessageSlot + 1);

// The slot of each report the library makes of a file it goes on without.
Msg::TSlot SlotOfReport(ui::TFileReport what) {
  switch (what) {
    case ui::TFileReport::NotRegular: return Msg::FileNotRegular;
    case ui::TFileReport::TooLarge: return Msg::FileTooLarge;
    case ui::TFileReport::PictureMissing: return Msg::PictureMissing;
    case ui::TFileReport::PictureDamaged: return Msg::PictureDamaged;
    case ui::TFileReport::PictureTooLarge: return Msg::PictureTooLarge;
    case ui::TFileReport::Unreadable: break;
  }
  return Msg::FileUnreadable;
}

// The loaded program messages, applied to the library's own reports of files.
void UseLoadedFileMessages() {
  ui::SetFileReportTexts(
      [](ui::TFileReport what, const std::string& path) { return ProgramText(SlotOfReport(what), path); });
}

}  // namespace

const char* BuiltInMessage(Msg::TSlot Slot) {
  const int i = int(Slot);
  return i >= 0 && i < int(std::size(kBuiltInMessages)) ? kBuiltInMessages[i] : "";
}

std::string ProgramText(Msg::TSlot Slot) {
  const std::string& loaded = MessageTexts[int(Slot)];
  return loaded.empty() ? std::string(BuiltInMessage(Slot)) : loaded;
}

std::string ProgramText(Msg::TSlot Slot, const std::string& A1, const std::string& A2, const std::string& A3) {
  const std::string t = ProgramText(Slot);
  std::string out;
  // One pass, so that a "%2" inside A1 (a folder's name) stays as it is.
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '%' && i + 1 < t.size() && t[i + 1] >= '1' && t[i + 1] <= '3') {
      out += t[i + 1] == '1' ? A1 : t[i + 1] == '2' ? A2 : A3;
      ++i;
    } else {
      out += t[i];
    }
  }
  return out;
}

std::string MessageFileName() {
  if (!IsValidLanguageNo(LanguageNo)) return {};
  const std::string& code = LanguageCodes[LanguageNo];
  return AppDir + code + "\\" + code + "-msg.qul";
}

namespace {

template <class Reader>
auto ReadReported(const std::string& path, ui::TLineEnds ends, ui::TReadStatus* status, Reader read) {
  const std::string resolved = ui::ResolvePath(path);
  ui::TReadStatus how;
  auto lines = read(resolved, ui::CodePageOfLanguage(LanguageNo), ends, &how);
  if (ui::IsUnread(how)) ui::ReportUnreadFile(resolved, how);
  if (status) *status = how;
  return lines;
}

}  // namespace

std::optional<std::vector<std::string>> ReadLanguageTextFile(const std::string& path, ui::TLineEnds ends,
                                                             ui::TReadStatus* status) {
  return ReadReported(path, ends, status, ui::ReadTextLines);
}

std::optional<std::vector<ui::TKeptLine>> ReadLanguageKeptLines(const std::string& path, ui::TLineEnds ends,
                                                                 ui::TReadStatus* status) {
  return ReadReported(path, ends, status, ui::ReadKeptLines);
}

std::string MessageFileMissingText(const std::string& path, bool empty) {
  return "The language file " + path + (empty ? " is empty" : " was not found") +
         ". The program shows its built-in English texts.";
}

namespace {

// What each slot shows until the file gives it a text: its built-in English one.
void UseBuiltInMessageTexts() {
  for (int slot = MessageTexts.Low; slot <= MessageTexts.High; ++slot)
    MessageTexts[slot] = BuiltInMessage(Msg::TSlot(slot));
}

// The lines of the edition's message file; none when it is missing, empty or unreadable (each
// said once, the unreadable one by the library's report).
std::vector<std::string> MessageFileLines(const std::string& path) {
  // Only a carriage return ends a line here: a lone line feed is part of its text, so that it
  // cannot shift every later slot, font and caption.
  ui::TReadStatus status;
  std::optional<std::vector<std::string>> file =
      ReadLanguageTextFile(path, ui::TLineEnds::CarriageReturn, &status);
  // An empty file would blank every caption and menu name: it counts as missing.
  const bool empty = file && std::all_of(file->begin(), file->end(), [](const std::string& l) { return l.empty(); });
  if (file && !empty) return std::move(*file);
  if (!ui::IsUnread(status)) ui::Application::ShowException(MessageFileMissingText(ui::ResolvePath(path), empty));
  return {};
}

}  // namespace

void LoadMessageFile() {
  ApplyBuiltInCaptions();
  UseBuiltInMessageTexts();
  UseLoadedFileMessages();
  // A language number that names no edition has no file: the built-in texts stay, unsaid.
  const std::string path = MessageFileName();
  const std::vector<std::string> lines = path.empty() ? std::vector<std::string>() : MessageFileLines(path);
  TMessageReader in(lines);

  ReadAtSignPart(in, MessageTexts);
  ReadAtSignPart(in, FontNames);
  ReadLists(in);
  const std::vector<std::string> captions = ReadCaptions(in);
  // A file cut short shows English where it ends; that is said once, as a missing file is.
  if (!lines.empty() && in.RanOut())
    ui::Application::ShowException(ProgramText(Msg::MessageFileShort, ui::ResolvePath(path)));

  const std::string unitFont =
      IsLatinEdition() ? FontNames[MenuTextFontSlot] : FontNames[CaptionFontSlot];
  // Tabs, the storage list and the screens' help memos come before the unit fonts: where a
  // control is in both, the unit font wins. Without a file they carry the built-in names.
  ApplyPanelTexts(captions, unitFont);
  for (const TControlRef& ref : UnitFontControls()) SetFont(ref, unitFont);
  ApplyDialogTexts(captions, unitFont);
  // Without a file the message captions keep their built-in English in their Latin faces.
  ApplyMessageCaptions(lines.empty());

  if (LanguageNo == 6 && !lines.empty()) LogoFileName = "SIMBREX.WMF";
}
