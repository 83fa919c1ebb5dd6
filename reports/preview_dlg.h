#pragma once
// The preview window of the result tables: one page image that the user drags to scroll, a
// Print button that prints the same page on a portrait job and a Close button. Created
// seventh; sizes itself to the display. The page is drawn once per opening.
#include "platform/forms.h"
#include "reports/forms.h"

class TPreviewDlg : public ui::Form {
 public:
  TPreviewDlg();
  void FormCreate(ui::Control* Sender) override;

  void FormActivate(ui::Control* Sender);
  void PvwImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void PvwImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void PvwImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void PrintBitBtnClick(ui::Control* Sender);
  void CloseBitBtnClick(ui::Control* Sender);
  void FormClose(ui::Control* Sender, ui::TCloseAction& Action);

  // Gives the page image the height a page needs (at least the standard page).
  void SizePage(int Height);

  ui::Panel* CtrlPanel;
  ui::BitBtn* CloseBitBtn;
  ui::BitBtn* PrintBitBtn;
  ui::ScrollBox* PvwScrollBox;
  ui::Image* PvwImage;

 private:
  bool pageDrawn_ = false;
};

// The printed twin of the activation: the requested page in millimetres inside the running job.
void PrintPreviewReport();
