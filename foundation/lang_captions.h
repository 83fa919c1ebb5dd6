#pragma once
// The controls that the language loader captions and gives fonts, kept as data: each row
// names a form and a control as the forms name them, so the loader finds them at run time.
#include <span>

enum class TCaptionProp : unsigned char { None, Caption, Hint };

// One line of the caption part of the message file. A row with an empty Form is a
// separator line (read and ignored); an empty Control means the form itself (its title).
struct TCaptionLine {
  int Line;             // 1..237, counted from the first line after the list part
  const char* Form;
  const char* Control;
  TCaptionProp Prop;
  int FontSlot;         // FontNames slot the control takes after its text
  // The English edition's text of the line: what the control shows where no message file
  // gives it (none, or one that ends before it), in the first brand's words.
  const char* BuiltIn = "";
};

// A text copied to a further control right after a caption line has been applied.
enum class TCopySource : unsigned char { CaptionLine, MessageText };
struct TCaptionCopy {
  int AfterLine;        // applied right after this caption line
  const char* Form;
  const char* Control;
  TCaptionProp Prop;
  TCopySource Source;
  int SourceIndex;      // caption line number, or MessageTexts slot
};

// Where in the message file the text a control shows comes from, so that the control is drawn
// in the faces of the edition whose words those are (FacesOfText, lang_texts.h). A text made of
// pieces names the first of them in the file's order: the file is read in order, so that where
// it ends before that piece every later one is English too, while a text whose first piece the
// file gives is the edition's, in a face that draws both.
enum class TFilePart : unsigned char { Texts, Lists, Captions };
struct TTextSource {
  TFilePart Part;
  int Index;  // a MessageTexts slot, a list line (L1..L132) or a caption line (C1..C237)
};
constexpr TTextSource TextOfSlot(int Slot) { return {TFilePart::Texts, Slot}; }
constexpr TTextSource TextOfListLine(int Line) { return {TFilePart::Lists, Line}; }
constexpr TTextSource TextOfCaptionLine(int Line) { return {TFilePart::Captions, Line}; }
// The unit labels of the three unit systems, L85..L120.
inline constexpr TTextSource UnitLabelTexts = TextOfListLine(85);
// QuantityNames[Q], L14..L25.
constexpr TTextSource QuantityNameText(int Q) { return TextOfListLine(13 + Q); }

// How a font is chosen for a control outside the caption lines.
enum class TFontChoice : unsigned char {
  Caption,    // FontNames[22], the font of every caption
  Unit,       // the unit font: FontNames[10] in the Latin editions 1, 2 and 6, else FontNames[22]
  HelpMemo,   // FontNames[22], then FontNames[10] in editions 1 and 6
};
struct TFontRow {
  const char* Form;
  const char* Control;
  TFontChoice Font;
  TTextSource Shows;  // what the control shows
};

struct TControlRef {
  const char* Form;
  const char* Control;
};

// A control whose caption is one of the program's own messages: the edition's text, or the
// built-in English where its message file gives none. The Latin editions keep the face the
// control was designed with, and so does an English text; the others take the caption font,
// which has their script.
struct TMessageCaption {
  const char* Form;
  const char* Control;
  int Slot;                // a program message slot (Msg::TSlot)
  const char* LatinFace;
};

constexpr int CaptionLineCount = 237;

std::span<const TCaptionLine> CaptionLines();  // 237 rows, in file order
// Where the caption of Form's Control comes from: its caption line (0, taken as given, for a
// control no line captions).
TTextSource CaptionTextOf(const char* Form, const char* Control);
// The built-in text of caption line Line (1..237) in the brand of the edition (LanguageNo):
// the English edition's text, the second brand's own where a line names the brand; empty for
// a separator line.
const char* BuiltInCaption(int Line);
std::span<const TCaptionCopy> CaptionCopies();  // in the order they are applied
// Fonts set after the caption lines, before the unit fonts: the page tabs, the storage list,
// the screens' help memos.
std::span<const TFontRow> PanelFontRows();
// The controls that show unit labels: all take the unit font (TFontChoice::Unit), last of all
// panel fonts.
std::span<const TFontRow> UnitFontControls();
// Fonts of the parameters dialog, the appendix read-outs and the cost dialog, set last.
std::span<const TFontRow> DialogFontRows();
// The splash's tagline and credit strip, captioned with program messages.
std::span<const TMessageCaption> MessageCaptions();
// Every (form, control) the loader touches, caption lines, copies, font rows, message
// captions and the controls that receive list items or copied captions.
std::span<const TControlRef> LoaderControls();

// Controls that the loader fills with list items or copied captions after the caption lines.
inline constexpr TControlRef ProductTabsRef{"VORNForm", "PRODTabControl"};
inline constexpr TControlRef AppendixTabsRef{"VORNForm", "APDXTabControl"};
inline constexpr TControlRef ConversionTabsRef{"VORNForm", "CONVTabControl"};
inline constexpr TControlRef StorageShapeListRef{"VORNForm", "StorageComboBox"};
inline constexpr TControlRef StorageHourUnitRef{"VORNForm", "StorUntLabel06"};
inline constexpr TControlRef SourceHeadingRef{"ParamDlg", "SrcSrcLabel"};
inline constexpr TControlRef PipeTypeListRef{"ParamDlg", "SelPipeComboBox"};
// Caption lines whose texts those controls repeat.
constexpr int HourUnitLine = 193;        // ParamDlg.EconUnHpDLabel
constexpr int SourceHeadingLine = 208;   // ParamDlg.SourceStaticText
constexpr int IronPipeTabLine = 176;     // InsCostDlg.IPSTabSheet
constexpr int CopperPipeTabLine = 177;   // InsCostDlg.CpTabSheet
// The caption line whose text the message boxes' OK button shows, as the dialogs' OK do.
constexpr int OkButtonLine = 201;        // ParamDlg.OKBitBtn
