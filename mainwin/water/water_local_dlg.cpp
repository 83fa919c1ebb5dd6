/*
 * Builds the chilled-water or the hot-water dialog from one class, the side given at construction
 * choosing colours, positions and caption. The constructor makes all but the calculation buttons;
 * CreateCalcButtons adds those from the side's descriptions and has to run before
 * FitCaptionsToEdition, which dereferences each of them. The dialog computes nothing itself: an
 * edit change or a button press ends in RefreshWaterScreen for its side, and DownCalc tells which
 * calculation is selected.
 */
#include "mainwin/water/water_local_dlg.h"

#include "mainwin/caption_fit.h"
#include "mainwin/dialogs/dialog_keys.h"
#include "mainwin/settings_keys.h"
#include "mainwin/screen_open.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_inputs.h"

namespace {

// Background and caption colour of one group's band; the tables below are indexed by group, left
// to right.
struct TGroupLook {
  ui::TColor Back, Text;
};
// Minimum thickness, temperature, economics.
constexpr TGroupLook ChillGroups[3] = {{ui::clLime, ui::clBlack}, {ui::clYellow, ui::clBlack}, {ui::clAqua, ui::clBlack}};
constexpr TGroupLook HotGroups[3] = {{ui::clRed, ui::clWhite}, {ui::clFuchsia, ui::clWhite}, {ui::clTeal, ui::clWhite}};

// Button places: x of the group, y by screen (the hot dialog packs its groups tighter).
constexpr int ButtonX[CalcsPerScreen] = {2, 2, 162, 162, 162, 322, 322, 322};
// Buttons 0 and 1 belong to the first band, 2 to 4 to the second and 5 to 7 to the third, so these
// entries must stay in step with ButtonX. The lowest button ends at 106 + 30 = 136, inside the
// band's height of 140.
constexpr int ChillButtonY[CalcsPerScreen] = {59, 99, 42, 74, 106, 42, 74, 106};
constexpr int HotButtonY[CalcsPerScreen] = {57, 95, 34, 70, 106, 34, 70, 106};

}  // namespace

// The entries of CalcSpdBtns stay null here, which DownCalc allows for until CreateCalcButtons has
// filled them.
TWaterLocalDlg::TWaterLocalDlg(const std::string& Name, TWaterSide Side) : ui::Form(Name), side_(Side) {
  const bool hot = Side == TWaterSide::Hot;
  SetBorderStyle(ui::TBorderStyle::Single);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetPosition(ui::TPosition::ScreenCenter);
  SetClientSize(482, 379);
  SetCaption(hot ? "-Hot Water Calculation" : "-Chilled Water Calculation");

  // Addresses of the member pointers, so that the loop can set Label1 to Label3 by index.
  ui::Label** groups[3] = {&Label1, &Label2, &Label3};
  const char* groupNames[3] = {"Label1", "Label2", "Label3"};
  for (int g = 0; g < 3; ++g) {
    const TGroupLook& look = (hot ? HotGroups : ChillGroups)[g];
    ui::Label* l = new ui::Label(this, groupNames[g]);
    l->SetAutoSize(false);
    // Three bands of 160 fill 480 of the client width of 482; the black strip starts at 140, where
    // they end.
    l->SetBounds(160 * g, 0, 160, 140);
    l->SetAlignment(ui::TAlignment::Center);
    l->SetWordWrap(true);
    l->SetColor(look.Back);
    l->SetFont(ui::PixelFont("MS Sans Serif", 13, look.Text, ui::fsBold));
    *groups[g] = l;
  }
  GroupStripShape = new ui::Shape(this, "GroupStripShape");
  GroupStripShape->SetShapeType(ui::Shape::TShapeType::Rectangle);
  GroupStripShape->SetBrushColor(ui::clBlack);
  GroupStripShape->SetPenColor(ui::clBlack);
  GroupStripShape->SetBounds(0, 140, 481, 5);

  LocalPanel = new ui::Panel(this, hot ? "HotLocalPanel" : "ChillLocalPanel");
  LocalPanel->SetBounds(hot ? 4 : 6, 150, 465, 91);
  const int rowY[3] = {4, 32, 60};
  ui::Label** labels[3] = {&TdbLabel, &TopLabel, &haLabel};
  ui::Edit** edits[3] = {&TdbEdit, &TopEdit, &haEdit};
  ui::Label** units[3] = {&TdbUnitLabel, &TopUnitLabel, &haUnitLabel};
  const char* labelNames[3] = {"TdbLabel", "TopLabel", "haLabel"};
  const char* editNames[3] = {"TdbEdit", "TopEdit", "haEdit"};
  const char* unitNames[3] = {"TdbUnitLabel", "TopUnitLabel", "haUnitLabel"};
  // One pass makes a row: caption, edit and unit. The captions and units sit 3 pixels lower than
  // the edit to line up with its text.
  for (int r = 0; r < 3; ++r) {
    *labels[r] = new ui::Label(LocalPanel, labelNames[r]);
    (*labels[r])->SetAutoSize(true);
    (*labels[r])->SetBounds(20, rowY[r] + 3, 200, 17);
    *edits[r] = new ui::Edit(LocalPanel, editNames[r]);
    (*edits[r])->SetBounds(232, rowY[r], 45, 24);
    (*edits[r])->SetFont(ui::PixelFont("MS Sans Serif", 14, ui::clBlue));
    (*edits[r])->OnChange = [this](ui::Control* s) { LocalEditChange(s); };
    *units[r] = new ui::Label(LocalPanel, unitNames[r]);
    (*units[r])->SetAutoSize(true);
    (*units[r])->SetBounds(284, rowY[r] + 3, 120, 17);
  }
  ASTMC680StaticText = new ui::StaticText(LocalPanel, "ASTMC680StaticText");
  ASTMC680StaticText->SetAutoSize(false);
  ASTMC680StaticText->SetBorderStyle(ui::StaticText::TBorderStyle::Sunken);
  // Starts at haEdit's own corner and runs to 457, past the unit label's start at 284, so when
  // shown it takes the place of both the edit and its unit. It starts hidden.
  ASTMC680StaticText->SetBounds(232, rowY[2], 225, 24);
  ASTMC680StaticText->SetFont(ui::PixelFont("MS Sans Serif", 14, ui::clRed, ui::fsBold));
  ASTMC680StaticText->SetCaption("BY ASTM C680");
  ASTMC680StaticText->SetVisible(false);

  haHelp = new ui::Memo(this, "haHelp");
  haHelp->SetBounds(16, 248, 345, 125);
  haHelp->SetReadOnly(true);
  haHelp->SetColor(ui::clBlack);
  haHelp->SetFont(ui::PixelFont("Courier New", 17, ui::clLime));
  haHelp->SetFitLines(true);

  CloseBitBtn = new ui::BitBtn(this, "CloseBitBtn");
  CloseBitBtn->SetBounds(hot ? 368 : 366, 288, 110, 34);
  CloseBitBtn->SetCaption("Close");
  CloseBitBtn->OnClick = [this](ui::Control* s) { CloseBitBtnClick(s); };
  SetDesignTimeSettings(*this);
}

// Position i counts within the side: CalcOf turns it into the calculation, whose description gives
// the button's name and the member that holds it.
void TWaterLocalDlg::CreateCalcButtons() {
  const int* y = side_ == TWaterSide::Hot ? HotButtonY : ChillButtonY;
  for (int i = 0; i < CalcsPerScreen; ++i) {
    const TWaterCalcDesc& d = WaterCalcDesc(CalcOf(side_, i));
    ui::SpeedButton* b = new ui::SpeedButton(this, d.Button);
    b->SetBounds(ButtonX[i], y[i], 155, 30);
    b->SetFont(ui::PixelFont("MS Sans Serif", 13, ui::clBlue));
    // One shared group index makes the buttons exclude each other, and AllowAllUp lets the pressed
    // one be released, leaving no calculation chosen.
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    b->OnClick = [this](ui::Control* s) { CalcSpdBtnClick(s); };
    // The same pointer goes into the described member and the array, so code may reach the button
    // either way.
    CalcSpdBtns[i] = this->*d.ButtonMember = b;
  }
}

void TWaterLocalDlg::FitCaptionsToEdition() {
  for (ui::Label* g : {Label1, Label2, Label3}) KeepCaptionBelowTop(*g, 0, 140, 2);
  FitCaptionColumn({TdbLabel, TopLabel, haLabel}, 20, 232, 16);
  for (ui::SpeedButton* b : CalcSpdBtns) FitButtonCaption(*b, 155, 2, 4, 159);
}

// Scans in button order and returns the first button that is down; a slot not yet filled counts as
// up.
TWaterCalc TWaterLocalDlg::DownCalc() const {
  for (int i = 0; i < CalcsPerScreen; ++i)
    if (CalcSpdBtns[i] && CalcSpdBtns[i]->Down()) return CalcOf(side_, i);
  return TWaterCalc::None;
}

void TWaterLocalDlg::CloseBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  Close();
}

void TWaterLocalDlg::LocalEditChange(ui::Control* Sender) {
  (void)Sender;
  RefreshWaterScreen(side_);
}

void TWaterLocalDlg::CalcSpdBtnClick(ui::Control* Sender) {
  (void)Sender;
  // The panels are hidden before the refresh; in the other order the panel that the refresh shows
  // would be hidden again.
  if (side_ == TWaterSide::Chill) HideChillSubPanels();
  else HideHotSubPanels();
  RefreshWaterScreen(side_);
}
