#pragma once
// The companion dialogs of the chilled-water and hot-water screens share one layout: three
// coloured group captions over the eight calculation buttons, the room temperature, the
// operating temperature and the surface coefficient, the coefficient help and Close.
// Modeless and on top of the main window.
#include "mainwin/water/water_calc_ids.h"
#include "platform/forms.h"

class TWaterLocalDlg : public ui::Form {
 public:
  TWaterLocalDlg(const std::string& Name, TWaterSide Side);

  TWaterSide Side() const { return side_; }
  // The eight buttons in button order; at most one is down, all may be up.
  ui::SpeedButton* CalcSpdBtns[CalcsPerScreen] = {};
  // The calculation whose button is down, None with all up.
  TWaterCalc DownCalc() const;

  ui::Label* Label1;  // group captions: minimum thickness, temperature, economics
  ui::Label* Label2;
  ui::Label* Label3;
  ui::Shape* GroupStripShape;
  ui::Panel* LocalPanel;  // ChillLocalPanel / HotLocalPanel
  ui::Label* TdbLabel;
  ui::Label* TopLabel;
  ui::Label* haLabel;
  ui::Edit* TdbEdit;
  ui::Edit* TopEdit;
  ui::Edit* haEdit;
  ui::Label* TdbUnitLabel;
  ui::Label* TopUnitLabel;
  ui::Label* haUnitLabel;
  ui::StaticText* ASTMC680StaticText;
  ui::Memo* haHelp;
  ui::BitBtn* CloseBitBtn;

  void CloseBitBtnClick(ui::Control* Sender);
  // Room for the edition's captions where its face would not fit the design places.
  void FitCaptionsToEdition();

 protected:
  // The eight buttons in button order, named and held as the screen's descriptions say.
  void CreateCalcButtons();
  // A change of the three edits refreshes the screen; a button pressed hides the input panels
  // and refreshes the screen with the one whose button is down.
  void LocalEditChange(ui::Control* Sender);
  void CalcSpdBtnClick(ui::Control* Sender);

 private:
  TWaterSide side_;
};
