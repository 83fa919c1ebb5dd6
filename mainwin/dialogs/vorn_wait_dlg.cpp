#include "mainwin/dialogs/vorn_wait_dlg.h"

#include "foundation/lang_texts.h"

TVORNWaitDlg::TVORNWaitDlg() : ui::Form("VORNWaitDlg") {
  SetBorderStyle(ui::TBorderStyle::None);
  SetClientSize(378, 48);
  SetPosition(ui::TPosition::ScreenCenter);
  WaitPanel = new ui::Panel(this, "WaitPanel");
  WaitPanel->SetAlign(ui::TAlign::Client);
  WaitPanel->SetBevelWidth(2);
  WaitPanel->SetColor(ui::clRed);
  ui::TFontSpec f;
  f.name = "MS Sans Serif";
  f.height = 17;
  f.color = ui::clWhite;
  WaitPanel->SetFont(f);
  WaitPanel->SetCaption("One moment please ..........");
  OnActivate = [this](ui::Control* s) { FormActivate(s); };
}

void TVORNWaitDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  LoadMessageFile();
}

// Shown just before a long drawing: paint the text at once.
void TVORNWaitDlg::FormActivate(ui::Control* Sender) {
  (void)Sender;
  Repaint();
}
