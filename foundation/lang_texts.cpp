// The language-text loader.
#include "foundation/lang_texts.h"

#include <algorithm>
#include <iterator>

#include "base/state_registry.h"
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
  // How many lines have been read.
  std::size_t Taken() const { return next_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool ranOut_ = false;
};

// Reads one part that ends at a line beginning with "@" (that line is consumed). Lines
// beyond the table's slots are read and dropped, so that the parts after stay in place; the
// slots the file does not reach keep what they hold. Returns the number of lines of the part.
template <class Table>
int ReadAtSignPart(TMessageReader& in, Table& table) {
  int slot = Table::Low;
  while (std::optional<std::string> line = in.Next()) {
    if (!line->empty() && (*line)[0] == '@') break;
    if (Table::InRange(slot)) table[slot] = std::move(*line);
    ++slot;
  }
  return slot - Table::Low;
}

// How far the message file last read reached: the texts of its first part, and the list and
// caption lines read. What lies beyond is shown in English; with no file read, everything is.
struct TFileReach {
  bool Read = false;
  int Texts = 0, Lists = 0, Captions = 0;
};
TFileReach Reach;

// The font names of the English edition's message file: the faces a text that falls back to
// English is drawn in, as the English edition draws it.
constexpr const char* kEnglishFontNames[] = {
    "Arial", "Arial", "Arial", "Arial", "Arial", "Arial", "Arial", "Arial",                     // 0..7
    "Times New Roman", "Arial", "Arial",                                                        // 8..10
    "Courier New", "Arial", "Times New Roman", "Courier New", "Arial", "Times New Roman",        // 11..16
    "Arial", "Arial", "Arial", "Arial", "Arial",                                                 // 17..21
    "MS Sans Serif"};                                                                           // 22
static_assert(std::size(kEnglishFontNames) == decltype(FontNames)::Count);

bool FileGives(const TTextSource& S) {
  if (!Reach.Read) return false;
  switch (S.Part) {
    case TFilePart::Texts:
      // An empty text shows the built-in English one as well (ProgramText).
      return S.Index < Reach.Texts && MessageTexts.InRange(S.Index) && !MessageTexts[S.Index].empty();
    case TFilePart::Lists: return S.Index <= Reach.Lists;
    case TFilePart::Captions: return S.Index <= Reach.Captions;
  }
  return false;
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
  const std::size_t first = in.Taken();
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
  Reach.Lists = int(in.Taken() - first);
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

// The caption face of a text from Source: the edition's, or the English edition's.
std::string CaptionFace(const TTextSource& Source) { return FacesOfText(Source).Face(CaptionFontSlot); }

// Captions C1..C237, each followed by the copies made right after it. Returns the lines read,
// indexed by line number, for the controls that repeat one of them later.
// A line the file does not reach (it ends early) keeps the built-in text.
std::vector<std::string> ReadCaptions(TMessageReader& in) {
  std::vector<std::string> lines(CaptionLineCount + 1);
  auto copies = CaptionCopies();
  auto copy = copies.begin();
  for (const TCaptionLine& row : CaptionLines()) {
    std::optional<std::string> line = in.Next();
    if (line) Reach.Captions = row.Line;
    lines[row.Line] = line ? std::move(*line) : std::string(BuiltInCaption(row.Line));
    if (row.Prop != TCaptionProp::None) {
      if (ui::Control* c = FindTarget(row.Form, row.Control)) {
        SetText(c, row.Prop, lines[row.Line]);
        c->SetFontName(FacesOfText(TextOfCaptionLine(row.Line)).Face(row.FontSlot));
      }
    }
    for (; copy != copies.end() && copy->AfterLine == row.Line; ++copy) {
      ui::Control* c = FindTarget(copy->Form, copy->Control);
      if (!c) continue;
      const bool message = copy->Source == TCopySource::MessageText;
      SetText(c, copy->Prop, message ? MessageTexts[copy->SourceIndex] : lines[copy->SourceIndex]);
      c->SetFontName(CaptionFace(message ? TextOfSlot(copy->SourceIndex) : TextOfCaptionLine(copy->SourceIndex)));
    }
  }
  return lines;
}

// What every control of the caption lines shows before a message file gives it a text, and
// keeps when there is none: the built-in texts, fonts left as they are.
void ApplyBuiltInCaptions() {
  ui::SetBoxButtonCaption(BuiltInCaption(OkButtonLine));
  for (const TCaptionLine& row : CaptionLines())
    if (row.Prop != TCaptionProp::None)
      if (ui::Control* c = FindTarget(row.Form, row.Control))
        SetText(c, row.Prop, BuiltInCaption(row.Line));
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

void SetCaptionAndFont(const TControlRef& ref, const std::string& text, const TTextSource& Source) {
  if (ui::Control* c = FindTarget(ref)) {
    c->SetCaption(text);
    c->SetFontName(CaptionFace(Source));
  }
}

void ApplyFontRow(const TFontRow& row) {
  const TTextFaces faces = FacesOfText(row.Shows);
  const TControlRef ref{row.Form, row.Control};
  switch (row.Font) {
    case TFontChoice::Caption:
      SetFont(ref, faces.Face(CaptionFontSlot));
      break;
    case TFontChoice::Unit:
      SetFont(ref, faces.UnitFace());
      break;
    case TFontChoice::HelpMemo:
      // The German edition keeps the caption font on the screens' help memos; only the two
      // English editions use the menu text font there.
      SetFont(ref, faces.Face(CaptionFontSlot));
      if (faces.Edition->MenuFontOnHelpMemos) SetFont(ref, faces.Face(MenuTextFontSlot));
      break;
  }
}

void ApplyPanelTexts(const std::vector<std::string>& captions) {
  AppendTabs(ProductTabsRef, Entries(ProductChapterNames));
  AppendTabs(AppendixTabsRef, Entries(AppendixChapterNames));
  AppendTabs(ConversionTabsRef, Entries(ConversionNames));
  AppendItems(StorageShapeListRef, Entries(TankShapeNames));
  SetCaptionAndFont(StorageHourUnitRef, captions[HourUnitLine], TextOfCaptionLine(HourUnitLine));
  for (const TFontRow& row : PanelFontRows()) ApplyFontRow(row);
}

// The controls captioned with program messages: in the built-in English and their designed
// face, or in the edition's texts and face.
void ApplyMessageCaptions(bool BuiltIn) {
  for (const TMessageCaption& m : MessageCaptions())
    if (ui::Control* c = FindTarget(m.Form, m.Control)) {
      const auto slot = Msg::TSlot(m.Slot);
      c->SetCaption(BuiltIn ? BuiltInMessage(slot) : ProgramText(slot));
      const TTextFaces faces = FacesOfText(TextOfSlot(m.Slot));
      c->SetFontName(faces.Edition->LatinFaces ? m.LatinFace : faces.Face(CaptionFontSlot));
    }
}

void ApplyDialogTexts(const std::vector<std::string>& captions) {
  SetCaptionAndFont(SourceHeadingRef, captions[SourceHeadingLine], TextOfCaptionLine(SourceHeadingLine));
  AppendItems(PipeTypeListRef, {captions[IronPipeTabLine], captions[CopperPipeTabLine]});
  for (const TFontRow& row : DialogFontRows()) ApplyFontRow(row);
}

// Every slot's text in English: what a text, title or label shows where the message file gives
// none (a file cut short, an older one, none at all). The slots nothing uses are empty.
struct TBuiltInMessage {
  Msg::TSlot Slot;  // its row's slot: the table is read by position
  const char* Text;
};
constexpr TBuiltInMessage kBuiltInMessages[] = {
    {Msg::UnusedSlot0, ""},
    {Msg::ChillMinThickTitle, "Minimum Insulation Thickness to Prevent Condensation"},
    {Msg::RoomTemp, "Room Temp. Tdb = "},
    {Msg::OperatingTemp, "Operating Temp. Top = "},
    {Msg::PipeSize, "Nominal Pipe Size "},
    {Msg::DiameterSymbol, "D,"},
    {Msg::InsThickness, "Insulation Thickness "},
    {Msg::ChillTsufTitle, "Surface Temperature of an Insulated Chilled-Water Pipe"},
    {Msg::ThicknessSymbol, "t,"},
    {Msg::TemperatureSymbol, "T,"},
    {Msg::TemperatureWord, "Temperature"},
    {Msg::ChillTlnTitle, "Chilled-Water Temperature along the Pipe Length"},
    {Msg::FlowRate, "Flow Rate = "},
    {Msg::LengthSymbol, "L,"},
    {Msg::LengthWord, "Pipe Length "},
    {Msg::DewPoint, "Dew Point Tdp = "},
    {Msg::ChillTtimeTitle, "Chilled-Water Temperature over the Standing Time"},
    {Msg::TimeSymbol, "t,"},
    {Msg::TimeWord, "Standing Time "},
    {Msg::ChillEInsThTitle, "Chiller Power to Remove the Heat Gain"},
    {Msg::ChillECsInsThTitle, "Annual Chiller Power Cost"},
    {Msg::PerYear, "/year"},
    {Msg::OverallCostTableTitle, "Overall Annual Cost by Insulation Thickness"},
    {Msg::EnergySymbol, "Q,"},
    {Msg::CostSymbol, "C,"},
    {Msg::HotTsufInput, "Surface Temp."},
    {Msg::HotMinThickTitle, "Minimum Insulation Thickness for a Surface Temperature Limit"},
    {Msg::HotTsufTitle, "Surface Temperature "},
    {Msg::HotTlnTitle, "Hot-Water Temperature along the Pipe Length"},
    {Msg::HotTtimeTitle, "Hot-Water Temperature over the Standing Time"},
    {Msg::HotElosTitle, "Heat Loss of the Hot-Water Pipe"},
    {Msg::HotElosCstTitle, "Annual Cost of the Heat Loss"},
    {Msg::UnusedSlot32, ""},
    {Msg::InsCostHeading, "Installed insulation cost per pipe length "},
    {Msg::ChillOvallCstTitle, "Overall Cost and Economic Thickness, Chilled-Water Pipe"},
    {Msg::OperatingTime, "Operating time"},
    {Msg::HoursPerDay, "hr/day"},
    {Msg::DaysPerYear, "days/year"},
    {Msg::InsCostLegend, "Annual insulation cost"},
    {Msg::TotalCostLegend, "Annual total cost"},
    {Msg::EconomicThickness, "Economic thickness:"},
    {Msg::EnergyPrice, "Energy price"},
    {Msg::HotOvallCstTitle, "Overall Cost and Economic Thickness, Hot-Water Pipe"},
    {Msg::SplashTitle, "Insulation Thickness Calculator"},
    {Msg::HaHelpTitle, "Guide values of ha"},
    {Msg::HaHelpGuide1, "Indoors, still air"},
    {Msg::HaHelpGuide2, "Indoors, moving air"},
    {Msg::HaHelpGuide3, "Outdoors, with wind"},
    {Msg::RowNumberHead, "No."},
    {Msg::NominalSizeHead, "Nominal Size"},
    {Msg::OutsideDiameterHead, "OD"},
    {Msg::ChillKHead, "k, Chilled Water"},
    {Msg::HotKHead, "k, Hot Water"},
    {Msg::KValueReadout, "k ="},
    {Msg::KAxisTitle, "Thermal conductivity k"},
    {Msg::MeanTempAxisTitle, "Mean temperature"},
    {Msg::InsideDiameterHead, "ID"},
    {Msg::TubeSizeWord1, "Nominal"},
    {Msg::RValueNameHead, "Name"},
    {Msg::RValueHead, "R Value"},
    {Msg::InsSizeThicknessHead, "Size"},
    {Msg::TubeSizeWord2, "Thickness"},
    {Msg::UnusedSlot62, ""},
    {Msg::RByThicknessTitle, "R Value by Nominal Insulation Thickness"},
    {Msg::RMeanTempPrefix, "at mean temperature"},
    {Msg::TubeSizeAxisTitle, "Insulation Tube Size"},
    {Msg::ThicknessByRTitle, "Insulation Thickness Needed for an R Value"},
    {Msg::SheetRTableHead, "R value of insulation sheets"},
    {Msg::TubeRTableHead, "R value of insulation tubes"},
    {Msg::InsulationHead, "Insulation"},
    {Msg::TubeSizeHead, "Tube Size"},
    {Msg::SheetThicknessTableHead, "Sheet thickness for each R value"},
    {Msg::TubeThicknessTableHead, "Tube wall thickness for each R value"},
    // The program's own messages.
    {Msg::RefusedNotANumber, "%1 is not a number"},
    {Msg::RefusedNotAbove0, "%1 must be above 0"},
    {Msg::RefusedNotAbove, "%1 must be above %2"},
    {Msg::RefusedNotBelow, "%1 must be below %2"},
    {Msg::RefusedFromAfterTo, "%1: From must not be after To"},
    {Msg::RefusedNotChosen, "%1 is not chosen"},
    {Msg::RefusedAbove, "%1 must not be above %2"},
    {Msg::RefusedNoResult, "no result follows from these inputs"},
    {Msg::InputTdb, "Tdb"},
    {Msg::InputTop, "Top"},
    {Msg::Inputha, "ha"},
    {Msg::InputPipeSize, "the pipe size"},
    {Msg::Inputk, "k"},
    {Msg::InputRH, "%RH"},
    {Msg::InputTsuf, "the surface temperature"},
    {Msg::InputThickness, "the thickness"},
    {Msg::InputLength, "the length"},
    {Msg::InputFlowRate, "the flow rate"},
    {Msg::InputTime, "the time"},
    {Msg::InputInterest, "the interest"},
    {Msg::InputYears, "the years"},
    {Msg::InputMeanTemp, "the mean temperature"},
    {Msg::InputTubeSize, "the tube size"},
    {Msg::InputNominalThickness, "the nominal thickness"},
    {Msg::InputRValue, "the R value"},
    {Msg::FileUnreadable, "The file %1 cannot be read. The program goes on without it."},
    {Msg::FileNotSaved, "The file %1 could not be written. Nothing was saved."},
    {Msg::FilesNotSaved, "These files could not be written; nothing was saved in them:"},
    {Msg::SettingsLeftUnread, "This file could not be read when the program started, so it was left as it was; nothing was saved in it:"},
    {Msg::SettingsUnheldTexts, "These inputs hold characters that %1 cannot store in this edition's character set; their earlier values were kept:"},
    {Msg::NoCalculator, "No desktop calculator was found on this computer."},
    {Msg::NoCalculatorHelp, "Install one (for example gnome-calculator, kcalc, galculator or qalculate-gtk) to use this button."},
    {Msg::PrintNotStarted, "The print job \"%1\" could not be started: %2."},
    {Msg::PrintFolderMissing, "the folder %1 does not exist and cannot be made"},
    {Msg::PrintFolderIsFile, "%1 is a file, not a folder"},
    {Msg::PrintFolderDenied, "the folder %1 may not be written"},
    {Msg::PrintFolderReadOnly, "the folder %1 is on a disc that cannot be written"},
    {Msg::PrintFolderFull, "the disc of the folder %1 is full"},
    {Msg::PrintFolderFault, "the folder %1 cannot be written (%2)"},
    {Msg::PrintNoPaperArea, "the paper has no printable area"},
    {Msg::PrintPrinterRefused, "the printer does not take the job"},
    {Msg::PageNotPrinted, "The page could not be printed."},
    {Msg::PrintNotWhole, "The print job \"%1\" could not be written whole (is the disc full?). Nothing was printed."},
    {Msg::TableNextPageFailed, "The next page of the table could not be started."},
    {Msg::RemarkUnheld, "This remark holds characters that %1 cannot store in this edition's character set; its earlier text was kept:"},
    {Msg::SplashTagline, "Thermal insulation design for pipes, ducts and tanks"},
    {Msg::CreditLine, "Thermal insulation calculator, version 2001"},
    {Msg::FileNotRegular, "The file %1 is not a regular file. The program goes on without it."},
    {Msg::FileTooLarge, "The file %1 is too large. The program goes on without it."},
    {Msg::PictureMissing, "The picture %1 was not found. The program goes on without it."},
    {Msg::PictureDamaged, "The picture %1 is damaged or not a picture this program shows. The program goes on without it."},
    {Msg::PictureTooLarge, "The picture %1 is too large or too complex to show. The program goes on without it."},
    {Msg::FileLeftUnread, "The file %1 could not be read, so it was left as it was; nothing was saved in it."},
    {Msg::MessageFileShort, "The language file %1 ends early; the texts it does not reach are shown in English."},
    {Msg::RefusedBelow, "%1 must not be below %2"},
    {Msg::RefusedTooLong, "%1 does not fit its field"},
    {Msg::RefusedInRow, "%1 in row %2"},
    {Msg::RefusedInCell, "%1 in row %2, column %3"},
    {Msg::InputTst, "Tst"},
    {Msg::InputTend, "Tend"},
    {Msg::InputTdp, "Tdp"},
    {Msg::InputWidth, "the width"},
    {Msg::InputHeight, "the height"},
    {Msg::InputDiameter, "the diameter"},
    {Msg::InputWaterShare, "the share of water"},
    {Msg::InputWindSpeed, "the wind speed"},
    {Msg::InputEmNoJacket, "the emittance without jacket"},
    {Msg::InputEmJacket, "the emittance of the jacket"},
    {Msg::InputEmCustom, "the custom emittance"},
    {Msg::InputDaysPerYear, "the working days per year"},
    {Msg::InputHoursPerDay, "the working hours per day"},
    {Msg::InputElecPrice, "the price of electricity"},
    {Msg::InputGasPrice, "the price of gas"},
    {Msg::InputGasEnergy, "the energy per kg of gas"},
    {Msg::InputOilPrice, "the price of oil"},
    {Msg::InputOilEnergy, "the energy per litre of oil"},
    {Msg::InputOtherPrice, "the price of the other energy"},
    {Msg::InputChillerPower, "the power per ton of refrigeration"},
    {Msg::InputOutsideDiameter, "the outside diameter"},
    {Msg::InputInsideDiameter, "the inside diameter"},
    {Msg::InputSheetThickness, "the sheet thickness"},
    {Msg::InputActualThickness, "the actual thickness"},
    {Msg::InputInsCost, "the insulation cost"},
    {Msg::RefusedInTable, "%1 of the %2 table"},
    {Msg::ToBeTyped, "still to be typed: %1"},
};
constexpr bool EachTextAtItsSlot() {
  for (std::size_t i = 0; i < std::size(kBuiltInMessages); ++i)
    if (std::size_t(kBuiltInMessages[i].Slot) != i) return false;
  return true;
}
static_assert(EachTextAtItsSlot(), "each slot's text stands at the slot's place");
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

VORN_STATE(Reach)

std::string TTextFaces::Face(int Slot) const {
  if (!English) return FontNames.InRange(Slot) ? FontNames[Slot] : std::string();
  // Without a message file the controls keep the faces they were designed with.
  return Reach.Read ? EnglishFontName(Slot) : "";
}

std::string TTextFaces::UnitFace() const { return Face(Edition->LatinFaces ? MenuTextFontSlot : CaptionFontSlot); }

TTextFaces FacesOfText(const TTextSource& Source) {
  if (FileGives(Source)) return {&Edition(), false};
  return {&EditionOf(FirstLanguageNo), true};
}

std::string DrawnTextFace(const TTextSource& Source, int Slot) {
  std::string face = FacesOfText(Source).Face(Slot);
  if (face.empty() && FontNames.InRange(Slot)) face = FontNames[Slot];
  return face;
}

const char* EnglishFontName(int Slot) {
  return FontNames.InRange(Slot) ? kEnglishFontNames[Slot - FontNames.Low] : "";
}

const char* BuiltInMessage(Msg::TSlot Slot) {
  const int i = int(Slot);
  return i >= 0 && i < int(std::size(kBuiltInMessages)) ? kBuiltInMessages[i].Text : "";
}

std::string ProgramText(Msg::TSlot Slot) {
  const std::string& loaded = MessageTexts[int(Slot)];
  return loaded.empty() ? std::string(BuiltInMessage(Slot)) : loaded;
}

namespace {

// Whether text holds each of %1, %2 and %3 that model holds.
bool HoldsPlaceholdersOf(const std::string& text, const std::string& model) {
  for (const char* p : {"%1", "%2", "%3"})
    if (model.find(p) != std::string::npos && text.find(p) == std::string::npos) return false;
  return true;
}

}  // namespace

std::string ProgramText(Msg::TSlot Slot, const std::string& A1, const std::string& A2, const std::string& A3) {
  // A text that leaves out what the message names (the file, the field) cannot give the
  // message: the built-in one does.
  const std::string builtIn = BuiltInMessage(Slot);
  std::string t = ProgramText(Slot);
  if (!HoldsPlaceholdersOf(t, builtIn)) t = builtIn;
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

std::optional<ui::TKeptLines> ReadLanguageKeptLines(const std::string& path, ui::TLineEnds ends,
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
  Reach = {};
  Reach.Read = !lines.empty();

  Reach.Texts = ReadAtSignPart(in, MessageTexts);
  const int fonts = ReadAtSignPart(in, FontNames);
  // A file that ends before its fonts names none for the slots after: what is drawn in them
  // from there on is English, in the English faces.
  if (Reach.Read && in.RanOut())
    for (int slot = FontNames.Low + fonts; slot <= FontNames.High; ++slot) FontNames[slot] = EnglishFontName(slot);
  ReadLists(in);
  const std::vector<std::string> captions = ReadCaptions(in);
  ui::SetBoxButtonCaption(captions[OkButtonLine]);
  // A file cut short shows English where it ends; that is said once, as a missing file is.
  if (!lines.empty() && in.RanOut())
    ui::Application::ShowException(ProgramText(Msg::MessageFileShort, ui::ResolvePath(path)));

  // Tabs, the storage list and the screens' help memos come before the unit fonts: where a
  // control is in both, the unit font wins. Without a file they carry the built-in names.
  ApplyPanelTexts(captions);
  for (const TFontRow& row : UnitFontControls()) ApplyFontRow(row);
  ApplyDialogTexts(captions);
  // Without a file the message captions keep their built-in English in their Latin faces.
  ApplyMessageCaptions(lines.empty());

  if (!lines.empty()) LogoFileName = Edition().Brand->LogoFile;
}
