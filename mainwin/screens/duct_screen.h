#pragma once
// The duct and operating-tank screens: controls and handlers, a part of the main window. Each
// gives the flat-wall thickness that keeps the outer surface above the dew point of the room
// air; the operating tank also the heat gain through that wall.
#include "platform/controls.h"

class TVORNForm;

class TDuctScreens {
 public:
  // Creates the screen's controls on the main window's panels and binds their handlers.
  void CreateDuctScreens(TVORNForm& Form);

  void DuctWhenDataChange(ui::Control* Sender);
  void OprtWhenDataChange(ui::Control* Sender);
  void DuctPrintBitBtnClick(ui::Control* Sender);
  void OprtPrintBitBtnClick(ui::Control* Sender);

  // Duct screen.
  ui::Panel* DuctText;
  ui::Label *DuctLabel1, *DuctLabel2, *DuctLabel3, *DuctLabel4, *DuctLabel5;
  ui::Edit *DuctTdbEdit, *DuctTopEdit, *DucthaEdit;
  ui::ComboBox *DuctRHComboBox, *DuctkComboBox;
  ui::Label *DuctTdbUntLabel, *DuctTopUntLabel, *DuctRHUntLabel, *DucthaUntLabel, *DuctkUntLabel;
  ui::Label* DuctC680Label;
  ui::Label *DuctAnsTLabel, *DuctAnsLabel, *DuctAnsUntLabel;
  // A refused input's line in the answer's place, or one still to be typed beside it.
  ui::Label* DuctRefusalLabel;
  ui::Memo* DucthaHelp;
  ui::Image* DuctImage;
  ui::BitBtn *DuctRetBitBtn, *DuctPrintBitBtn;

  // Operating-tank screen.
  ui::Panel* OprtText;
  ui::Label *OprtLabel1, *OprtLabel4, *OprtLabel8, *OprtLabel6, *OprtLabel10;
  ui::Edit *OprtTdbEdit, *OprtTopEdit, *OprtHaEdit;
  ui::ComboBox *OprtRHComboBox, *OprtKComboBox;
  ui::Label *OprtTdbUntLabel, *OprtTopUntLabel, *OprtRHUntLabel, *OprtHaUntLabel, *OprtKUntLabel;
  ui::Label* OprtC680Label;
  ui::Label *OprtAnsTLabel, *OprtAnsThLabel, *OprtAnsThUntLabel;
  ui::Label *OprtAnsHLabel, *OprtAnsEnLabel, *OprtAnsEnUntLabel;
  ui::Label* OprtRefusalLabel;
  ui::Memo* OprtHaHelp;
  ui::BitBtn *OprtRetBitBtn, *OprtPrintBitBtn;
};

// The openers of the duct and operating-tank screens (menu items 3 and 5).
void OpenDuctScreen();
void OpenOprtScreen();
// Show the panel over the menu background, then prepare and calculate.
void ShowDuctPanel();
void ShowOprtPanel();
// Unit labels of the current unit system; the RH and conductivity lists refilled, each keeping
// its item index (fires nothing).
void PrepareDuctInputs();
void PrepareOprtInputs();
// The answer labels; nothing while the panel is hidden.
void CalcDuct();
void CalcOprt();
// The portrait sheets, inside an open print job.
void PrintDuctData();
void PrintOprtData();
