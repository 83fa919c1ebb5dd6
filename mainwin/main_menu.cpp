// The picture menu: Start, which opens it; hover highlight, the one-shot description timer,
// clicks and the quit item; the return to the menu; the main bar's buttons.
#include "mainwin/main_menu.h"

#include <initializer_list>

#include "foundation/img_draw.h"
#include "foundation/engine/numtext.h"
#include "foundation/page_background.h"
#include "foundation/page_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/conversion_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/product_screen.h"
#include "mainwin/screens/reading_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/dialogs/dialog_keys.h"
#include "mainwin/forms.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "foundation/lang_texts.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screen_open.h"
#include "mainwin/settings_file.h"
#include "mainwin/start_routines.h"
#include "mainwin/unit_switch.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_frame.h"
#include "platform/application.h"
#include "platform/process.h"

std::string NoCalculatorMessage() {
  return ProgramText(Msg::NoCalculator) + "\n" + ProgramText(Msg::NoCalculatorHelp);
}

namespace {

int ButtonTop(int i) { return i * MenuItemPitch + MenuTop; }

void HideForm(ui::Form* f) {
  if (f) f->SetVisible(false);
}

void ShowModalForm(ui::Form* f) {
  if (f) f->ShowModal();
}

}  // namespace

std::uint16_t MenuItemAt(int Y) {
  std::uint16_t found = NoMenuItem;
  for (int i = 0; i <= 9; ++i)
    if (Y > ButtonTop(i) && Y < ButtonTop(i) + MenuItemHeight) found = std::uint16_t(i);
  return found;
}

TMenuDescription MenuDescription(std::uint16_t Item, int W) {
  const int s = Round(W / 100.0L);
  const auto step = [](int v) { return std::uint16_t(v); };
  switch (Item) {
    case 0: return {"@PROD", 20, step(3 * s)};
    case 1: return {"@CHILLED", 20, step(3 * s)};
    case 2: return {"@HOT", 20, step(s + Round(0.8L * s))};
    case 3: return {"@DUCT", 20, step(2 * s)};
    case 4: return {"@STORAGE", 20, step(3 * s)};
    case 5: return {"@OPERATING", 20, step(2 * s)};
    case 6: return {"@RVALUE", 20, step(3 * s)};
    case 7: return {"@APPENDIX", 20, step(2 * s)};
    case 8: return {"@CONVERSION", 20, step(2 * s)};
    case 9: return {"@QUIT", 10, step(2 * s)};
    default: return {nullptr, 0, 0};
  }
}

// ---------------------------------------------------------------------------------------------
// Return to the menu.

namespace {

// The graph screens' bitmaps and the page they share are drawn again whenever a screen
// opens: held behind the menu, they would only cost memory.
void ReleaseGraphScreens() {
  TVORNForm& f = *VORNForm;
  for (ui::Image* image : {f.ChillImage, f.HotImage, f.RValueImage})
    if (image) image->SetBlank(ui::clWhite);
  ReleaseScreenBackground();
}

}  // namespace

void ReturnToMainMenu() {
  TVORNForm* f = VORNForm;
  if (!f) return;
  f->LoadMenuPictures();
  f->ChillPanel->SetVisible(false);
  HideForm(ChillLocalDlg);
  HideChillSubPanels();
  f->HotPanel->SetVisible(false);
  HideForm(HotLocalDlg);
  HideHotSubPanels();
  for (ui::Control* c : {f->DuctPanel, f->StoragePanel, f->OprtPanel, f->APDXPanel, f->CONVPanel, f->RValuePanel})
    c->SetVisible(false);
  HideForm(RValueDlg);
  ReleaseGraphScreens();
  ReleaseReadingPages();
  for (ui::Control* c : std::initializer_list<ui::Control*>{f->BgdImage, f->DescImage, f->BtnImage})
    c->SetVisible(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{f->PRODPanel, f->MainBarPanel, f->ZEBMORTitle,
                                                            f->TitleLabel, f->TaglineLabel, f->SplashImage,
                                                            f->StartImage, f->StartLabel})
    c->SetVisible(false);
}

// ---------------------------------------------------------------------------------------------
// TVORNForm: the menu's and the main bar's handlers.

// Start reads the settings and opens the menu for the first time, with the opening notice in
// its description area.
void TVORNForm::StartImageClick(ui::Control* Sender) {
  (void)Sender;
  const int s = Round(ui::Screen::LayoutWidth() / 100.0L);
  TitleLabel->SetVisible(false);
  LoadSettings();
  ReturnToMainMenu();
  // The splash is never shown again.
  SplashImage->SetPicture(ui::Picture());
  BgdImage->SetVisible(true);
  ApplyUnitSystem(UnitSystem);
  ShowCoefMethodInputs();
  DescImage->SetTransparent(false);
  ClearImage(*DescImage, ui::clYellow);
  DrawMnuSection("@IMPORTANT", *DescImage, 20, 20, std::uint16_t(2 * s));
}

// The main bar's button pictures are kept with the window, in the forms folder; a missing
// one leaves its button plain.
void TVORNForm::LoadMainBarGlyphs() {
  const std::string dir = ProgramFolder() + "forms/";
  for (ui::BitBtn* b : {ConfigBitBtn, kCalcBitBtn, InsuSizeBitBtn, InsCostBitBtn, CalcBitBtn}) {
    ui::Picture glyph;
    if (ui::LoadOptionalPicture(glyph, dir + b->Name() + ".bmp")) b->SetGlyph(glyph);
  }
}

void TVORNForm::ConnectMainMenu() {
  LoadMainBarGlyphs();
  BtnImage->OnMouseMove = [this](ui::Control* s, ui::TShiftState sh, int x, int y) { BtnImageMouseMove(s, sh, x, y); };
  BtnImage->OnClick = [this](ui::Control* s) { BtnImageClick(s); };
  BgdImage->OnMouseMove = [this](ui::Control* s, ui::TShiftState sh, int x, int y) { BgdImageMouseMove(s, sh, x, y); };
  MenuTimer->OnTimer = [this](ui::Timer* t) { MenuTimerTimer(t); };
  RetMainBitBtn->OnClick = [this](ui::Control* s) { RetBitBtnClick(s); };
  ConfigBitBtn->OnClick = [this](ui::Control* s) { ConfigBitBtnClick(s); };
  kCalcBitBtn->OnClick = [this](ui::Control* s) { kCalcBitBtnClick(s); };
  InsuSizeBitBtn->OnClick = [this](ui::Control* s) { InsuSizeBitBtnClick(s); };
  InsCostBitBtn->OnClick = [this](ui::Control* s) { InsCostBitBtnClick(s); };
  CalcBitBtn->OnClick = [this](ui::Control* s) { CalcBitBtnClick(s); };
  UnitSpdBtn->OnClick = [this](ui::Control* s) { UnitSpdBtnClick(s); };
}

void TVORNForm::DrawMenuCaption(std::uint16_t Item, ui::TColor Colour) { PaintMenuButton(Item, Colour); }

void TVORNForm::BtnImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender;
  (void)Shift;
  (void)X;
  // The description's white background lets the menu picture show through.
  DescImage->SetTransparent(true);
  const std::uint16_t item = MenuItemAt(Y);
  ui::Screen::SetCursor(item != NoMenuItem ? ui::TCursor::HandPoint : ui::TCursor::Default);
  if (item == HoverMenuItem) return;
  if (HoverMenuItem != NoMenuItem) {
    DrawMenuCaption(HoverMenuItem, ui::clWhite);
    MenuTimer->SetEnabled(false);
  }
  HoverMenuItem = item;
  if (item == NoMenuItem) return;
  DrawMenuCaption(item, ui::clRed);
  // One tick 10 ms after the last change of item.
  MenuTimer->SetEnabled(false);
  MenuTimer->SetEnabled(true);
}

void TVORNForm::MenuTimerTimer(ui::Timer* Sender) {
  (void)Sender;
  MenuTimer->SetEnabled(false);
  ClearImage(*DescImage, ui::clWhite);
  SetImageBrush(*DescImage, ui::clWhite, ui::TBrushStyle::Clear);
  const TMenuDescription d = MenuDescription(HoverMenuItem, ui::Screen::LayoutWidth());
  if (!d.Section) return;
  DrawMnuSection(d.Section, *DescImage, 5, d.FirstLineY, d.LineStep);
  if (HoverMenuItem == 9) {
    const int w = Round(DescImage->Width() / 1.2L), h = w / 10, Hd = DescImage->Height();
    ui::Picture quit;
    LoadPictureFile(quit, AppDir + "QULgraph\\" + "QUL.WMF");
    DrawImagePicture(*DescImage, 5, Hd - h, 5 + w, Hd, quit);
  }
}

void TVORNForm::BtnImageClick(ui::Control* Sender) {
  switch (HoverMenuItem) {
    case 0: OpenProductScreen(); break;
    case 1: OpenChillScreen(); break;
    case 2: OpenHotScreen(); break;
    case 3: OpenDuctScreen(); break;
    case 4: OpenStorageScreen(); break;
    case 5: OpenOprtScreen(); break;
    case 6: OpenRValueScreen(); break;
    case 7: OpenAppendixScreen(); break;
    case 8: OpenConversionScreen(); break;
    case 9: ExitLblClick(Sender); break;
    default: break;
  }
}

void TVORNForm::BgdImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender;
  (void)Shift;
  (void)X;
  (void)Y;
  ui::Screen::SetCursor(ui::TCursor::Default);
}

void TVORNForm::RetBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  ReturnToMainMenu();
}

void TVORNForm::ConfigBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  ShowModalForm(ParamDlg);
}

void TVORNForm::kCalcBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (kCalcDlg) kCalcDlg->SetVisible(true);
}

void TVORNForm::InsuSizeBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  ShowModalForm(InsuSzDlg);
}

void TVORNForm::InsCostBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  ShowModalForm(InsCostDlg);
}

void TVORNForm::CalcBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  char command[128];
  StrToCharBuf("Calc.exe", command);
  if (!ui::StartProgram(command)) ui::ShowMessage(NoCalculatorMessage());
}

