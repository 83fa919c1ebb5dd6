/*
 * Builds the dialog that gives the R-value screen its k and its mode, and passes changes on to
 * that screen. The controls themselves hold the state: the screen's functions read the checked
 * radio button, the texts and the mode button that is down through RValueDlg. A new temperature
 * first updates the k shown for it, then RefreshRValueScreen recomputes and redraws. The radio and
 * edit handlers are bound at the end of the constructor, once the controls they touch exist.
 */
#include "mainwin/screens/rvalue_dlg.h"

#include "foundation/vorn_var.h"
#include "mainwin/dialogs/dialog_keys.h"
#include "mainwin/screen_open.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/settings_keys.h"

namespace {

constexpr int kClientWidth = 330, kClientHeight = 214;
constexpr int kValueLeft = 178;  // the edits and the shown k

ui::Label* NewLabel(ui::Form* F, const char* Name, int X, int Y, const char* Caption) {
  ui::Label* l = new ui::Label(F, Name);
  l->SetAutoSize(true);
  l->SetBounds(X, Y, 140, 17);
  l->SetCaption(Caption);
  return l;
}

ui::Edit* NewEdit(ui::Form* F, const char* Name, int Y) {
  ui::Edit* e = new ui::Edit(F, Name);
  e->SetBounds(kValueLeft, Y, 70, 24);
  e->SetFont(ui::PixelFont("MS Sans Serif", 14, ui::clBlue));
  return e;
}

}  // namespace

TRValueDlg::TRValueDlg() : ui::Form("RValueDlg") {
  SetBorderStyle(ui::TBorderStyle::Single);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetPosition(ui::TPosition::ScreenCenter);
  SetClientSize(kClientWidth, kClientHeight);
  SetCaption("-R Value Calculation");

  RValueMenuLabel = new ui::Label(this, "RValueMenuLabel");
  RValueMenuLabel->SetAutoSize(false);
  RValueMenuLabel->SetBounds(0, 0, kClientWidth, 24);
  RValueMenuLabel->SetAlignment(ui::TAlignment::Center);
  RValueMenuLabel->SetColor(ui::clNavy);
  RValueMenuLabel->SetFont(ui::PixelFont("MS Sans Serif", 15, ui::clWhite, ui::fsBold));
  RValueMenuLabel->SetCaption("-R VALUE");

  ui::SpeedButton** modes[2] = {&kConstSpdBtn, &RConstSpdBtn};
  const char* modeNames[2] = {"kConstSpdBtn", "RConstSpdBtn"};
  const char* modeCaptions[2] = {"-R by Thickness", "-Thickness by R"};
  for (int i = 0; i < 2; ++i) {
    ui::SpeedButton* b = new ui::SpeedButton(this, modeNames[i]);
    b->SetBounds(6 + 160 * i, 32, 158, 32);
    b->SetFont(ui::PixelFont("MS Sans Serif", 13, ui::clBlue));
    b->SetCaption(modeCaptions[i]);
    b->SetGroupIndex(1);
    // With one group and all-up allowed, pressing a button releases the other, and pressing the
    // one that is down releases it, which leaves no mode and a bare page.
    b->SetAllowAllUp(true);
    b->OnClick = [this](ui::Control* s) { RValueSpdBtnClick(s); };
    *modes[i] = b;
  }

  TmeanRdoBtn = new ui::RadioButton(this, "TmeanRdoBtn");
  TmeanRdoBtn->SetBounds(8, 80, 18, 18);
  TmeanRdoBtn->SetChecked(true);
  TmeanLbl = NewLabel(this, "TmeanLbl", 28, 81, "-Mean Temperature");
  TmeanLbl->SetCursor(ui::TCursor::HandPoint);
  TmeanEdit = NewEdit(this, "TmeanEdit", 77);
  TmeanUnitLbl = NewLabel(this, "TmeanUnitLbl", kValueLeft + 76, 81, "");

  kRdoBtn = new ui::RadioButton(this, "kRdoBtn");
  kRdoBtn->SetBounds(8, 116, 18, 18);
  kLbl = NewLabel(this, "kLbl", 28, 117, "-k Value");
  kLbl->SetCursor(ui::TCursor::HandPoint);
  kValueTmeanLbl = new ui::Label(this, "kValueTmeanLbl");
  kValueTmeanLbl->SetAutoSize(false);
  kValueTmeanLbl->SetBounds(kValueLeft, 113, 70, 24);
  kValueTmeanLbl->SetColor(ui::clWhite);
  kValueTmeanLbl->SetFont(ui::PixelFont("MS Sans Serif", 14, ui::clRed, ui::fsBold));
  kEdit = NewEdit(this, "kEdit", 113);
  // Hidden to match the initial check of TmeanRdoBtn, so that the k of the mean temperature shows
  // in the same place.
  kEdit->SetVisible(false);
  kUnitLbl = NewLabel(this, "kUnitLbl", kValueLeft + 76, 117, "");

  CloseBitBtn = new ui::BitBtn(this, "CloseBitBtn");
  CloseBitBtn->SetBounds(kClientWidth - 116, kClientHeight - 44, 108, 34);
  CloseBitBtn->SetCaption("-Close");

  // Bound after the design-time check of TmeanRdoBtn, which fires its click.
  for (ui::RadioButton* r : {TmeanRdoBtn, kRdoBtn}) r->OnClick = [this](ui::Control* s) { SelRdoBtnClick(s); };
  TmeanLbl->OnClick = [this](ui::Control* s) { TmeanLblClick(s); };
  kLbl->OnClick = [this](ui::Control* s) { kLblClick(s); };
  TmeanEdit->OnChange = [this](ui::Control* s) { TmeanEditChange(s); };
  kEdit->OnChange = [this](ui::Control* s) { kEditChange(s); };
  CloseBitBtn->OnClick = [this](ui::Control* s) { CloseBitBtnClick(s); };
  SetDesignTimeSettings(*this);
}

void TRValueDlg::RValueSpdBtnClick(ui::Control* Sender) {
  (void)Sender;
  // RefreshRValueScreen shows the range panel of the mode that is down but hides neither, so the
  // old mode's panel has to go first.
  HideRValueSubPanels();
  RefreshRValueScreen();
}

void TRValueDlg::TmeanEditChange(ui::Control* Sender) {
  (void)Sender;
  // The refresh returns early while it is held or the panel is hidden, so the shown k is updated
  // here too; GetRValueK reads it back from that caption.
  ShowKAtTmean();
  RefreshRValueScreen();
}

void TRValueDlg::kEditChange(ui::Control* Sender) {
  (void)Sender;
  RefreshRValueScreen();
}

void TRValueDlg::SelRdoBtnClick(ui::Control* Sender) {
  TmeanEdit->SetVisible(false);
  TmeanUnitLbl->SetVisible(false);
  kEdit->SetVisible(false);
  if (TmeanRdoBtn->Checked()) {
    TmeanEdit->SetVisible(true);
    TmeanUnitLbl->SetVisible(true);
  }
  if (kRdoBtn->Checked()) kEdit->SetVisible(true);
  // Runs before the copy below so that the caption holds the current k; a text already in kEdit is
  // kept on later switches.
  TmeanEditChange(Sender);
  // A first switch to the typed k starts from the k of the mean temperature.
  if (kEdit->Text().empty()) kEdit->SetText(kValueTmeanLbl->Caption());
}

namespace {

// Checking fires the radio button's click; an already checked one runs it here, once.
void CheckAndSelect(TRValueDlg& Dlg, ui::RadioButton& Radio) {
  // Read before SetChecked, since afterwards it would be true in both cases and a fresh choice
  // would run the handler twice.
  const bool was = Radio.Checked();
  Radio.SetChecked(true);
  if (was) Dlg.SelRdoBtnClick(&Radio);
}

}  // namespace

void TRValueDlg::TmeanLblClick(ui::Control* Sender) {
  (void)Sender;
  CheckAndSelect(*this, *TmeanRdoBtn);
}

void TRValueDlg::kLblClick(ui::Control* Sender) {
  (void)Sender;
  CheckAndSelect(*this, *kRdoBtn);
}

void TRValueDlg::CloseBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  // The screen's menu button shows this same object again, so closing must not destroy it.
  Close();
}
