#include "mainwin/screen_open.h"

#include "mainwin/forms.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"

void HideChillSubPanels() {
  if (!VORNForm) return;
  for (int i = 0; i < TVORNForm::SubPanelCount; ++i) VORNForm->ChillSubPanels()[i]->SetVisible(false);
}

void HideHotSubPanels() {
  if (!VORNForm) return;
  for (int i = 0; i < TVORNForm::SubPanelCount; ++i) VORNForm->HotSubPanels()[i]->SetVisible(false);
}

void HideRValueSubPanels() {
  if (!VORNForm) return;
  VORNForm->RValuekConstPanel->SetVisible(false);
  VORNForm->RValueRConstPanel->SetVisible(false);
}

void HideMainMenu() {
  if (!VORNForm) return;
  VORNForm->BgdImage->SetVisible(false);
  VORNForm->DescImage->SetVisible(false);
  VORNForm->BtnImage->SetVisible(false);
}

void BeginScreenOpen(TScreenGround Ground) {
  if (!VORNForm) return;
  HideMainMenu();
  if (Ground == TScreenGround::MenuPicture)
    VORNForm->LoadMenuPictures();
  else
    VORNForm->ReleaseMenuBackground();
  ui::Screen::SetCursor(ui::TCursor::Default);
  VORNForm->MainBarPanel->SetVisible(true);
}
