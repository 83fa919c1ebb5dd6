/*
 * Builds the controls that several calculation screens have in common and turns a refused input
 * into what the user sees. Each factory creates a control under the parent P, gives it its place,
 * font and handler and hands back the pointer for the screen to keep. When an input changes, a
 * screen asks ScreenInputsRefusal for its first refusal, takes the answer's text from
 * WithheldAnswer or ThicknessAnswer, and lets ShowAnswers set colours, visibility and the refusal
 * line to match. The remaining helpers choose the words and fonts of printed sheets and load
 * pictures.
 */
#include "mainwin/screens/screen_inputs.h"

#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/lang_texts.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_lists.h"

namespace screen_inputs {

ui::Panel* NewTitleStrip(ui::Panel* P, const std::string& Name, ui::TColor Back) {
  ui::Panel* t = new ui::Panel(P, Name);
  t->SetAlign(ui::TAlign::Top);
  t->SetHeight(30);
  t->SetBevelOuter(false);
  t->SetColor(Back);
  t->SetFont(ui::PixelFont("MS Sans Serif", 19, ui::clWhite, ui::fsBold));
  t->SetAlignment(ui::TAlignment::Center);
  return t;
}

ui::Label* NewCaption(ui::Control* P, const std::string& Name, int X, int Y) {
  ui::Label* l = new ui::Label(P, Name);
  l->SetAutoSize(true);
  l->SetBounds(X, Y, 200, 18);
  l->SetFont(ui::PixelFont("MS Sans Serif", 15, kCaptionColour));
  return l;
}

ui::Label* NewUnit(ui::Control* P, const std::string& Name, int X, int Y) {
  ui::Label* l = NewCaption(P, Name, X, Y);
  l->SetFont(ui::PixelFont("MS Sans Serif", 14, ui::clNavy));
  return l;
}

ui::Edit* NewNumber(ui::Control* P, const std::string& Name, int Y, const ui::TNotifyEvent& OnChange, int X) {
  ui::Edit* e = new ui::Edit(P, Name);
  e->SetBounds(X, Y, kEditWidth, 24);
  e->SetFont(ui::PixelFont("MS Sans Serif", 15, ui::clBlue));
  e->OnChange = OnChange;
  return e;
}

ui::ComboBox* NewPickList(ui::Control* P, const std::string& Name, int Y, const ui::TNotifyEvent& OnChange, int X) {
  ui::ComboBox* c = new ui::ComboBox(P, Name);
  c->SetStyle(ui::ComboBox::TStyle::DropDownList);
  c->SetBounds(X, Y, kEditWidth, 24);
  c->SetDropDownCount(10);
  c->SetFont(ui::PixelFont("MS Sans Serif", 15, ui::clBlue));
  c->OnChange = OnChange;
  return c;
}

ui::Label* NewC680Notice(ui::Control* P, const std::string& Name, int Y, int X) {
  ui::Label* l = new ui::Label(P, Name);
  l->SetAutoSize(false);
  l->SetBounds(X, Y, 150, 24);
  l->SetColor(ui::clNavy);
  l->SetAlignment(ui::TAlignment::Center);
  l->SetFont(ui::PixelFont("MS Sans Serif", 14, ui::clWhite, ui::fsBold));
  l->SetCaption("BY ASTM C680");
  l->SetVisible(false);
  return l;
}

// AutoSize stays off so that the yellow field keeps its width whatever the answer's length, from
// "0" to "> 1000".
ui::Label* NewAnswer(ui::Control* P, const std::string& Name, int Y, const ui::TNotifyEvent& OnClick, int X) {
  ui::Label* l = new ui::Label(P, Name);
  l->SetAutoSize(false);
  l->SetBounds(X, Y, kEditWidth, 26);
  l->SetColor(ui::clYellow);
  l->SetAlignment(ui::TAlignment::Center);
  l->SetFont(ui::PixelFont("MS Sans Serif", 19, kAnswerColour, ui::fsBold));
  l->OnClick = OnClick;
  return l;
}

ui::Memo* NewHelpMemo(ui::Control* P, const std::string& Name, int Top, int Left) {
  ui::Memo* m = new ui::Memo(P, Name);
  m->SetBounds(Left, Top, kHelpWidth, kHelpHeight);
  m->SetReadOnly(true);
  m->SetColor(ui::clBlack);
  m->SetFont(ui::PixelFont("Courier New", 15, ui::clLime));
  m->SetFitLines(true);
  return m;
}

ui::Label* NewRefusalLine(ui::Control* P, const std::string& Name, int X, int Y, int W, int H) {
  ui::Label* l = new ui::Label(P, Name);
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->SetBounds(X, Y, W, H);
  l->SetFont(ui::PixelFont("MS Sans Serif", 14, ui::clRed, ui::fsBold));
  l->SetVisible(false);
  return l;
}

namespace {

// Writes the colour when it differs and otherwise leaves the font alone, as ShowAnswers runs again
// at each recalculation.
void SetColour(ui::Control& C, ui::TColor Colour) {
  if (C.Font().color != Colour) C.SetFontColor(Colour);
}

}  // namespace

void ShowAnswers(const std::vector<ui::Label*>& Values, const std::vector<ui::Control*>& With,
                 const TAnswerLine& Place, const TRefusal& Why) {
  // Three states come from two flags: no Why shows red answers and no line; Why with ToBeTyped
  // keeps the answers visible in the caption colour; any other Why hides them.
  const bool refused = Why && !Why.ToBeTyped;
  for (ui::Label* v : Values) {
    SetColour(*v, Why ? kCaptionColour : kAnswerColour);
    v->SetVisible(!refused);
  }
  for (ui::Control* c : With) c->SetVisible(!refused);
  ui::Label& l = Place.Line;
  SetColour(l, refused ? ui::clRed : kCaptionColour);
  // The right edge is taken before the move, so the width can be worked out from it. A line from
  // 12 to 578 that moves beside a unit at 98, 20 wide, starts at 98 + 20 + 16 = 134 and becomes
  // 444 wide. Beside must have its final caption by then, as its width counts here.
  const int right = l.Left() + l.Width();
  const int left = refused || !Place.Beside ? Place.Left : Place.Beside->Left() + Place.Beside->Width() + kCaptionGap;
  if (l.Left() != left) l.SetBounds(left, l.Top(), right - left, l.Height());
  l.SetCaption(Why.Line);
  l.SetVisible(bool(Why));
}

std::string WithheldAnswer(const TRefusal& Why) {
  if (!Why) return {};
  return Why.ToBeTyped ? NotAvailable : "";
}

TRefusal ScreenInputsRefusal(const std::vector<TScreenInput>& Inputs) {
  for (const TScreenInput& in : Inputs) {
    // Under this method the edit's own text is not looked at, so a leftover or empty coefficient
    // cannot block the answer. The dialog's refusal takes the edit's place in the order.
    if (in.Coefficient && CoefMethod == 2) {
      if (TRefusal r = SurfaceCoefParamRefusal()) return r;
      continue;
    }
    // An input that is not a combo box is judged by its field rule alone; the list tests below do
    // not apply to it.
    auto* list = dynamic_cast<ui::ComboBox*>(in.Input);
    if (!list) {
      if (TRefusal r = FieldRefusalOf(*in.Input)) return r;
      continue;
    }
    // The choice is tested first, so ChosenRow is asked about a list that has passed. The refusal
    // of the stored cell comes before the plain number test, as it can say more about the row.
    if (TRefusal r = ChosenRefusal(*list, in.ListName)) return r;
    if (in.Stored)
      if (std::string line = in.Stored(ChosenRow(*list)); !line.empty()) return {list, line};
    // A list's items are the parameter tables' cells, which a hand-edited file may spoil.
    if (!NumTextGiven(list->Text())) return {list, ProgramText(Msg::RefusedNotANumber, ProgramText(in.ListName))};
  }
  return {};
}

ui::BitBtn* NewScreenButton(ui::Control* P, const std::string& Name, int X, int Y) {
  ui::BitBtn* b = new ui::BitBtn(P, Name);
  b->SetBounds(X, Y, kButtonWidth, kButtonHeight);
  b->SetShowHint(true);
  return b;
}

// A button whose hint is empty keeps the caption it has, so the hints must be set before this is
// called.
void LabelScreenButtons(ui::BitBtn& Ret, ui::BitBtn& Print) {
  for (ui::BitBtn* b : {&Ret, &Print})
    if (!b->Hint().empty()) b->SetCaption(b->Hint());
}

std::string ThicknessAnswer(long double T, const std::string& EngOver, const std::string& MetricOver) {
  // Tested before the comparisons, so that a result that is no usable number cannot pass for a
  // thickness of 0 or for one over the limit.
  if (!IsPlottable(T)) return NotAvailable;
  switch (UnitSystem) {
    // In inch-pound, 2.5 gives "2.50", -0.3 gives "0.00" and 100 gives EngOver.
    case 1: return T <= 0 ? "0.00" : T >= 100 ? EngOver : FmtNum(0, 2, T);
    case 2:
    case 3: return T <= 0 ? "0" : T >= 1000 ? MetricOver : FmtNum(0, 0, T);
    default: return NotAvailable;
  }
}

std::string SheetSurfaceCoefText(const std::string& Caption, const std::string& TypedText, long double Used) {
  if (CoefMethod != 2) return SurfaceCoefText(Caption, TypedText);
  // Used is the coefficient the calculation worked with, not the typed one, which this method
  // ignores. Where it cannot be shown, "N/A" stands before the unit.
  const std::string value = IsPlottable(Used) ? FmtNum(0, 2, Used) : NotAvailable;
  return Caption + " " + value + " " + Unit(Qty::SurfaceCoef) + " (" + CoefMethodNames[2] + ")";
}

void SetSheetFont(const TTextSource& Source, int Slot, std::uint16_t Size, ui::TFontStyles Style) {
  SetPrnFont(DrawnTextFace(Source, Slot), Size, ui::clBlue, Style);
}

void SetSheetFont(const ui::Control& Caption, int Slot, std::uint16_t Size, ui::TFontStyles Style) {
  // The words are looked up by the form's name and the control's name, so renaming either breaks
  // the link to its text and with it the choice of face.
  const ui::Form* form = Caption.OwnerForm();
  SetSheetFont(CaptionTextOf(form ? form->Name().c_str() : "", Caption.Name().c_str()), Slot, Size, Style);
}

void LoadScreenPicture(ui::Image& Image, const std::string& FileName) {
  // The picture starts empty and is assigned in either case, so an earlier picture does not stay
  // when the file is missing.
  ui::Picture picture;
  ui::LoadOptionalPicture(picture, FileName);
  Image.SetPicture(picture);
}

}  // namespace screen_inputs
