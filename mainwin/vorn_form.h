#pragma once
// The main window: a borderless window filling the screen whose panels are the screens.
// From creation until Start it shows the splash picture with the title and the start button.
#include "base/editions.h"
#include "mainwin/forms.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/conversion_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/product_screen.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "platform/forms.h"
#include "platform/printer.h"

// The screens other than the water screens keep their controls and handlers in their own
// files (mainwin/screens/), as parts of this class.
class TVORNForm : public ui::Form,
                  public TDuctScreens,
                  public TStorageScreen,
                  public TRValueScreen,
                  public TProductScreen,
                  public TAppendixScreen,
                  public TConversionScreen {
 public:
  TVORNForm();
  ~TVORNForm() override;

  void FormCreate(ui::Control* Sender) override;
  void FormResize(ui::Control* Sender);
  void FormClose(ui::Control* Sender, ui::TCloseAction& Action);
  void ExitLblClick(ui::Control* Sender);

  // Start, the picture menu and the main bar (main_menu.cpp).
  void StartImageClick(ui::Control* Sender);
  void ConnectMainMenu();
  void LoadMainBarGlyphs();
  void BtnImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void MenuTimerTimer(ui::Timer* Sender);
  void BtnImageClick(ui::Control* Sender);
  void BgdImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void RetBitBtnClick(ui::Control* Sender);
  void ConfigBitBtnClick(ui::Control* Sender);
  void kCalcBitBtnClick(ui::Control* Sender);
  void InsuSizeBitBtnClick(ui::Control* Sender);
  void InsCostBitBtnClick(ui::Control* Sender);
  void CalcBitBtnClick(ui::Control* Sender);
  void DrawMenuCaption(std::uint16_t Item, ui::TColor Colour);
  // The unit button (unit_switch.cpp).
  void UnitSpdBtnClick(ui::Control* Sender);

  // TABLE and PRINT buttons of the chilled-water, hot-water and R-value screens
  // (report_buttons.cpp): the preview window and the printed graph pages.
  void ChillandHotTableBitBtnClick(ui::Control* Sender);
  void RValueTblBitBtnClick(ui::Control* Sender);
  void ChillPrintBitBtnClick(ui::Control* Sender);
  void HotPrintBitBtnClick(ui::Control* Sender);
  void RValuePrtGrhBitBtnClick(ui::Control* Sender);

  // Top-level controls in stacking order (later ones lie over earlier ones).
  ui::Image* BgdImage;
  ui::Image* SplashImage;
  ui::Image* LogoImage;
  ui::Image* LogoBgdImage;
  ui::Image* LogopImage;
  ui::Image* Logo2BgdImage;
  ui::Image* Logop2Image;
  ui::Image* Logo2Image;
  ui::Image* StartImage;
  ui::Label* ZEBMORTitle;
  ui::Label* TitleLabel;
  // The splash picture's tagline, in the edition's language (the picture holds no text).
  ui::Label* TaglineLabel;
  ui::Image* DescImage;
  ui::Image* BtnImage;
  ui::Label* StartLabel;

  // Main bar.
  ui::Panel* MainBarPanel;
  ui::BitBtn* RetMainBitBtn;
  ui::BitBtn* ConfigBitBtn;
  ui::BitBtn* kCalcBitBtn;
  ui::BitBtn* InsuSizeBitBtn;
  ui::BitBtn* InsCostBitBtn;
  ui::BitBtn* CalcBitBtn;
  ui::SpeedButton* UnitSpdBtn;
  ui::Image* ConnerImage;

  // Chilled-water screen.
  ui::Panel* ChillPanel;
  ui::Panel* ChillHeadPanel;
  ui::Image* ChillImage;
  ui::Panel* ChillkConstPanel;
  ui::Panel* ChillRHConstPanel;
  ui::Panel* ChillTsufPanel;
  ui::Panel* ChillTlnPanel;
  ui::Panel* ChillTtimePanel;
  ui::Panel* ChillEInsThPanel;
  ui::Panel* ChillECsInsThPanel;
  ui::Panel* ChillOvallCstPanel;

  // Hot-water screen.
  ui::Panel* HotPanel;
  ui::Panel* HotHeadPanel;
  ui::Image* HotImage;
  ui::Panel* HotkConstPanel;
  ui::Panel* HotTConstPanel;
  ui::Panel* HotTsufPanel;
  ui::Panel* HotTlnPanel;
  ui::Panel* HotTtimePanel;
  ui::Panel* HotElosPanel;
  ui::Panel* HotElosCstPanel;
  ui::Panel* HotOvallCstPanel;

  // Duct, operating-tank and storage-tank screens.
  ui::Panel* DuctPanel;
  ui::Panel* OprtPanel;
  ui::Panel* StoragePanel;
  ui::Panel* StorSqPanel;
  ui::Panel* StorCylPanel;
  ui::Panel* StorSphPanel;

  // R-value screen.
  ui::Panel* RValuePanel;
  ui::Panel* RValueCtrlPanel;
  ui::Image* RValueImage;
  ui::Panel* RValuekConstPanel;
  ui::Panel* RValueRConstPanel;

  // Product, appendix and conversion screens.
  ui::Panel* PRODPanel;
  ui::TabControl* PRODTabControl;
  ui::Panel* APDXPanel;
  ui::TabControl* APDXTabControl;
  ui::Panel* CONVPanel;
  ui::TabControl* CONVTabControl;

  // Chilled-water and hot-water screens: the frame (water_frame.cpp) and the input panels of
  // the sixteen calculations, each made by its kind's routines from its description
  // (water_inputs.cpp, water_calcs.h).
  void CreateWaterScreenControls();
  void CreateWaterPanels();
  // The change handler of every input of the sixteen panels: runs the calculation whose panel
  // holds Sender.
  void WaterWhenDataChange(ui::Control* Sender);
  void ChillMenuBitBtnClick(ui::Control* Sender);
  void HotMenuBitBtnClick(ui::Control* Sender);
  void ChillImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void HotImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  ui::Panel *ChillText, *ChillCtrlPanel, *HotText, *HotCtrlPanel;
  ui::BitBtn *ChillMenuBitBtn, *ChillPrintBitBtn, *ChillTableBitBtn;
  ui::BitBtn *HotMenuBitBtn, *HotPrintBitBtn, *HotTableBitBtn;
  ui::Shape *ChillPtShape, *HotPtShape;
  ui::StaticText *ChillPtLabel, *HotPtLabel;
  ui::Label *ChillkConstPpSzLabel1, *ChillkConstPpSzLabel2, *ChillkConstRHLabel1, *ChillkConstRHLabel2,
      *ChillkConstkLabel, *ChillkConstkUnitLabel;
  ui::ComboBox *ChillkConstPpSzFrComboBox, *ChillkConstPpSzToComboBox, *ChillkConstRHFrComboBox,
      *ChillkConstRHToComboBox, *ChillkConstkComboBox;
  ui::Label *ChillRHConstPpSzLabel1, *ChillRHConstPpSzLabel2, *ChillRHConstkLabel1, *ChillRHConstkLabel2,
      *ChillRHConstRHLabel;
  ui::ComboBox *ChillRHConstPpSzFrComboBox, *ChillRHConstPpSzToComboBox, *ChillRHConstkFrComboBox,
      *ChillRHConstkToComboBox, *ChillRHConstRHComboBox;
  ui::Label *HotkConstPpSzLabel1, *HotkConstPpSzLabel2, *HotkConstTsufLabel1, *HotkConstTsufLabel2,
      *HotkConstkLabel, *HotkConstkUnitLabel;
  ui::ComboBox *HotkConstPpSzFrComboBox, *HotkConstPpSzToComboBox, *HotkConstTsufFrComboBox,
      *HotkConstTsufToComboBox, *HotkConstkComboBox;
  ui::Label *HotTConstPpSzLabel1, *HotTConstPpSzLabel2, *HotTConstkLabel1, *HotTConstkLabel2, *HotTConstTsufLabel;
  ui::ComboBox *HotTConstPpSzFrComboBox, *HotTConstPpSzToComboBox, *HotTConstkFrComboBox, *HotTConstkToComboBox,
      *HotTConstTsufComboBox;
  ui::Label *ChillTsufPpSzLabel, *ChillTsufRHLabel, *ChillTsufkLabel, *ChillTsufkUnitLabel, *ChillTsufThLabel,
      *ChillTsufThUnitLabel;
  ui::ComboBox *ChillTsufPpSzComboBox, *ChillTsufRHComboBox, *ChillTsufkComboBox;
  ui::Edit* ChillTsufThEdit;
  ui::Label *HotTsufPpSzLabel, *HotTsufTsufLabel, *HotTsufkLabel, *HotTsufkUnitLabel, *HotTsufThLabel,
      *HotTsufThUnitLabel;
  ui::ComboBox *HotTsufPpSzComboBox, *HotTsufTsufComboBox, *HotTsufkComboBox;
  ui::Edit* HotTsufThEdit;

  // The water-temperature (water_tline.cpp), heat-flow (water_energy.cpp) and overall-cost
  // (water_cost.cpp) panels.
  ui::Label *ChillTlnPpSzLabel, *ChillTlnThLabel, *ChillTlnThUnitLabel, *ChillTlnLenLabel, *ChillTlnLenUnitLabel,
      *ChillTlnFlowLabel, *ChillTlnFlowUnitLabel, *ChillTlnkLabel, *ChillTlnkUnitLabel;
  ui::ComboBox *ChillTlnPpSzComboBox, *ChillTlnkComboBox;
  ui::Edit *ChillTlnThEdit, *ChillTlnLenEdit, *ChillTlnFlowEdit;
  ui::Label *HotTlnPpSzLabel, *HotTlnThLabel, *HotTlnThUnitLabel, *HotTlnLenLabel, *HotTlnLenUnitLabel,
      *HotTlnFlowLabel, *HotTlnFlowUnitLabel, *HotTlnkLabel, *HotTlnkUnitLabel;
  ui::ComboBox *HotTlnPpSzComboBox, *HotTlnkComboBox;
  ui::Edit *HotTlnThEdit, *HotTlnLenEdit, *HotTlnFlowEdit;
  ui::Label *ChillTtimePpSzLabel, *ChillTtimeTimeLabel, *ChillTtimekLabel, *ChillTtimekUnitLabel,
      *ChillTtimeThLabel, *ChillTtimeThUnitLabel;
  ui::ComboBox *ChillTtimePpSzComboBox, *ChillTtimekComboBox;
  ui::TrackBar* ChillTtimehrTrackBar;
  ui::Edit* ChillTtimeThEdit;
  ui::Label *HotTtimePpSzLabel, *HotTtimeTimeLabel, *HotTtimekLabel, *HotTtimekUnitLabel, *HotTtimeThLabel,
      *HotTtimeThUnitLabel;
  ui::ComboBox *HotTtimePpSzComboBox, *HotTtimekComboBox;
  ui::TrackBar* HotTtimehrTrackBar;
  ui::Edit* HotTtimeThEdit;
  ui::Label *ChillEInsThPpSzLabel, *ChillEInsThkLabel, *ChillEInsThkUnitLabel, *ChillEInsThThLabel,
      *ChillEInsThThUnitLabel;
  ui::ComboBox *ChillEInsThPpSzComboBox, *ChillEInsThkComboBox;
  ui::Edit* ChillEInsThThEdit;
  ui::Label *ChillECsInsThPpSzLabel, *ChillECsInsThkLabel, *ChillECsInsThkUnitLabel, *ChillECsInsThThLabel,
      *ChillECsInsThThUnitLabel;
  ui::ComboBox *ChillECsInsThPpSzComboBox, *ChillECsInsThkComboBox;
  ui::Edit* ChillECsInsThThEdit;
  ui::Label *HotElosPpSzLabel, *HotEloskLabel, *HotEloskUnitLabel, *HotElosThLabel, *HotElosThUnitLabel;
  ui::ComboBox *HotElosPpSzComboBox, *HotEloskComboBox;
  ui::Edit* HotElosThEdit;
  ui::Label *HotElosCstPpSzLabel, *HotElosCstkLabel, *HotElosCstkUnitLabel, *HotElosCstThLabel,
      *HotElosCstThUnitLabel;
  ui::ComboBox *HotElosCstPpSzComboBox, *HotElosCstkComboBox;
  ui::Edit* HotElosCstThEdit;
  ui::Label *ChillOvallCstPpSzLabel, *ChillOvallCstkLabel, *ChillOvallCstkUnitLabel, *ChillOvallCstThLabel,
      *ChillOvallCstThUnitLabel, *ChillOvallCstIntrLabel, *ChillOvallCstIntrUnitLabel, *ChillOvallCstYrLabel;
  ui::ComboBox *ChillOvallCstPpSzComboBox, *ChillOvallCstkComboBox;
  ui::Edit *ChillOvallCstThEdit, *ChillOvallCstIntrEdit, *ChillOvallCstYrEdit;
  ui::Label *HotOvallCstPpSzLabel, *HotOvallCstkLabel, *HotOvallCstkUnitLabel, *HotOvallCstThLabel,
      *HotOvallCstThUnitLabel, *HotOvallCstIntrLabel, *HotOvallCstIntrUnitLabel, *HotOvallCstYrLabel;
  ui::ComboBox *HotOvallCstPpSzComboBox, *HotOvallCstkComboBox;
  ui::Edit *HotOvallCstThEdit, *HotOvallCstIntrEdit, *HotOvallCstYrEdit;

  ui::Timer* MenuTimer;
  ui::PrintDialog* PrintDialog;

  // The chilled-water and hot-water input panels in the order of the companion dialogs' buttons.
  ui::Panel* const* ChillSubPanels() const { return chillSubPanels_; }
  ui::Panel* const* HotSubPanels() const { return hotSubPanels_; }
  static constexpr int SubPanelCount = 8;

  // The menu's background picture and button face, read the first time the menu is shown
  // (the splash does not show them); the buttons are painted with the face then. The
  // background is let go while a screen on its own ground covers the window
  // (ReleaseMenuBackground) and read again when the menu or a screen that stands on it shows;
  // a file missing then is not reported again. Nothing else is read again (a later layout
  // pass, the minimise at quit, reads nothing).
  void LoadMenuPictures();
  void ReleaseMenuBackground();

 private:
  void CreateSplashControls();
  void CreateMainBar();
  void CreateScreenPanels();
  void LoadFormPictures();
  void LoadCornerMark(const TBrand& Brand);
  void LayoutScreenPanels(int W, int H);
  void PaintMenuButtons();
  void PaintMenuButton(std::uint16_t Item, ui::TColor Colour);  // face, then caption

  ui::Panel* chillSubPanels_[SubPanelCount] = {};
  ui::Panel* hotSubPanels_[SubPanelCount] = {};
  bool quitting_ = false;
  bool menuPicturesRead_ = false;
  bool menuBackgroundHeld_ = false;
};

// The main window's control that a description names by its member; the main window must exist.
template <class C>
C& ControlOf(C* TVORNForm::*Member) {
  return *(VORNForm->*Member);
}
