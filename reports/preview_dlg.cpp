#include "reports/preview_dlg.h"

#include <algorithm>

#include "platform/application.h"

TPreviewDlg::TPreviewDlg() : ui::Form("PreviewDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetPosition(ui::TPosition::ScreenCenter);
  SetClientSize(640, 600);

  ButtonPanel = new ui::Panel(this, "ButtonPanel");
  ButtonPanel->SetAlign(ui::TAlign::Top);
  ButtonPanel->SetHeight(44);
  CloseBitBtn = new ui::BitBtn(ButtonPanel, "CloseBitBtn");
  CloseBitBtn->SetBounds(8, 6, 90, 32);
  CloseBitBtn->SetCaption("Close");
  PrintBitBtn = new ui::BitBtn(ButtonPanel, "PrintBitBtn");
  PrintBitBtn->SetBounds(104, 6, 48, 32);
  PrintBitBtn->SetHint("Print data");
  PrintBitBtn->SetShowHint(true);

  PreviewScrollBox = new ui::ScrollBox(this, "PreviewScrollBox");
  PreviewScrollBox->SetAlign(ui::TAlign::Client);
  PreviewImage = new ui::Image(PreviewScrollBox, "PreviewImage");
  PreviewImage->SetBounds(0, 0, 610, 850);
}

void TPreviewDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  SetWidth(640);
  SetHeight(std::min(ui::Screen::Height() - 100, 900));
  SetCaption("");
}
