#pragma once
// The preview window of the result tables. Created seventh; sizes itself to the display.
#include "platform/forms.h"

class TPreviewDlg : public ui::Form {
 public:
  TPreviewDlg();
  void FormCreate(ui::Control* Sender) override;

  ui::Panel* ButtonPanel;
  ui::BitBtn* CloseBitBtn;
  ui::BitBtn* PrintBitBtn;
  ui::ScrollBox* PreviewScrollBox;
  ui::Image* PreviewImage;
};
