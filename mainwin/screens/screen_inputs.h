#pragma once
// The controls and answer texts that the duct, operating-tank and storage screens share: one
// column of captions, inputs and units, a framed answer, the coefficient help and two buttons.
#include <functional>
#include <string>

#include <vector>

#include "foundation/lang_captions.h"
#include "foundation/message_slots.h"
#include "mainwin/water/water_checks.h"
#include "platform/controls.h"

namespace screen_inputs {

inline constexpr int kCaptionLeft = 12, kEditLeft = 222, kEditWidth = 80, kUnitLeft = 308;
// The least ground between the widest input caption and the inputs.
inline constexpr int kCaptionGap = 16;
inline constexpr int kPictureLeft = 462;  // the right column: picture, answers, buttons
// The coefficient help is as high as five lines of the tallest edition face (Thai) need.
inline constexpr int kHelpWidth = 370, kHelpHeight = 131, kButtonWidth = 178, kButtonHeight = 34;
// The return button above the print button, their bottom at Bottom.
inline constexpr int kButtonStep = kButtonHeight + 4;
inline constexpr long double kSheetX = 25;  // mm, every line of the printed sheets
inline constexpr const char* NotAvailable = "N/A";
// The screens' ordinary text (their captions), and the framed answers'.
inline constexpr ui::TColor kCaptionColour = ui::clBlack, kAnswerColour = ui::clRed;

// The screen's title strip across the top of its panel.
ui::Panel* NewTitleStrip(ui::Panel* P, const std::string& Name, ui::TColor Back);
ui::Label* NewCaption(ui::Control* P, const std::string& Name, int X, int Y);
ui::Label* NewUnit(ui::Control* P, const std::string& Name, int X, int Y);
// A number edit in the input column (its rule: number_fields.h).
ui::Edit* NewNumber(ui::Control* P, const std::string& Name, int Y, const ui::TNotifyEvent& OnChange,
                    int X = kEditLeft);
// A pick-only list in the input column.
ui::ComboBox* NewPickList(ui::Control* P, const std::string& Name, int Y, const ui::TNotifyEvent& OnChange,
                          int X = kEditLeft);
// The note shown in place of the typed surface coefficient under the ASTM C680 method.
ui::Label* NewC680Notice(ui::Control* P, const std::string& Name, int Y, int X = kEditLeft);
// A framed answer in the input column; a click recomputes.
ui::Label* NewAnswer(ui::Control* P, const std::string& Name, int Y, const ui::TNotifyEvent& OnClick,
                     int X = kEditLeft);
ui::Memo* NewHelpMemo(ui::Control* P, const std::string& Name, int Top, int Left = kCaptionLeft);
// The line of a refused input in the answers' place: bold text, word-wrapped, hidden while
// the inputs give answers.
ui::Label* NewRefusalLine(ui::Control* P, const std::string& Name, int X, int Y, int W, int H);
// Where a screen's refusal line stands: a refused input's line, red, from Left over the
// answers, which it hides; the line of an input still to be typed in the captions' colour
// after Beside (the answers' last unit), beside the answers, which then read "N/A". Its
// right edge stays where it was made.
struct TAnswerLine {
  ui::Label& Line;
  int Left;
  const ui::Control* Beside;  // null: from Left as well
};
// The answers' look for Why (their captions and units with them): shown in their colour;
// hidden for the line of a refused input; shown with the line of one still to be typed,
// the framed answers (Values) not in their red then, as what they show is no answer.
void ShowAnswers(const std::vector<ui::Label*>& Values, const std::vector<ui::Control*>& With,
                 const TAnswerLine& Place, const TRefusal& Why);
// The text of an answer that Why withholds: none for a refused input, "N/A" while one is
// still to be typed.
std::string WithheldAnswer(const TRefusal& Why);
// The first input of a screen that its field refuses, or a list with no choice or no number:
// the inputs in their order on the screen (edits and pick-only lists) with the names of the
// lists. The ha edit counts only with the typed coefficient; with ASTM C680 the dialog's
// wind speed and emittance count in its place.
struct TScreenInput {
  ui::Control* Input;
  Msg::TSlot ListName;  // a list's name; 0 for an edit (its field names it)
  bool Coefficient = false;  // the typed surface coefficient
  // A list of a parameter table's cells: the refusal of the number of the row chosen
  // (water_graph.h).
  std::function<std::string(int Row)> Stored = nullptr;
};
TRefusal ScreenInputsRefusal(const std::vector<TScreenInput>& Inputs);
ui::BitBtn* NewScreenButton(ui::Control* P, const std::string& Name, int X, int Y);
// The return and print buttons show their hints (the language file gives no captions).
void LabelScreenButtons(ui::BitBtn& Ret, ui::BitBtn& Print);

// A thickness for an answer label: 2 decimals in inch-pound, none in SI and kCal; "0.00" or
// "0" at or below 0; Over at or above 100 in. or 1000 mm; "N/A" when it cannot be computed or
// for another unit system.
std::string ThicknessAnswer(long double T, const std::string& EngOver, const std::string& MetricOver);
// The surface coefficient on a sheet with one answer: as the headers show it, and under ASTM
// C680 the coefficient Used by that answer, with its unit, before the method's name.
std::string SheetSurfaceCoefText(const std::string& Caption, const std::string& TypedText, long double Used);
// The font of a printed sheet's line that begins with the words of Source (FontNames slot
// Slot, blue): the face the edition draws those words in, the English edition's where the
// message file ends before them, as the screens' captions fall back.
void SetSheetFont(const TTextSource& Source, int Slot, std::uint16_t Size, ui::TFontStyles Style = 0);
// The same for a line that begins with Caption's own caption.
void SetSheetFont(const ui::Control& Caption, int Slot, std::uint16_t Size, ui::TFontStyles Style = 0);

// The picture file into the image; a missing or broken file leaves the image empty, and one
// that cannot be read is reported as well.
void LoadScreenPicture(ui::Image& Image, const std::string& FileName);

}  // namespace screen_inputs
