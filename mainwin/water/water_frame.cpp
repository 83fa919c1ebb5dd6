/*
 * Builds the frame of the chilled-water and hot-water screens, lays out the graph area and keeps
 * the shown calculation up to date. Opening a screen makes its panel visible, sets the shared
 * graph measures and then refreshes; the refresh refills the input lists, makes the calculation
 * whose button is down ready and runs it. Changes in an input are routed to the routines of its
 * calculation's kind, and mouse moves over the image to the read-out. GetPlotFrame is the one
 * source of the plot's edges, so that drawing and read-out agree on the pixels.
 */
#include "mainwin/water/water_frame.h"

#include "mainwin/caption_fit.h"

#include "base/state_registry.h"
#include "foundation/engine/numtext.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screen_open.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_inputs.h"
#include "mainwin/water/water_readout.h"
#include "platform/application.h"

namespace {

struct TScreenLook {
  ui::TColor TextBack, TextColour, CtrlBack;
};

// The frame controls of one screen, named with its prefix.
struct TFrameControls {
  ui::Panel* Text;
  ui::Panel* CtrlPanel;
  ui::BitBtn* MenuBitBtn;
  ui::BitBtn* PrintBitBtn;
  ui::BitBtn* TableBitBtn;
  ui::Shape* PtShape;
  ui::StaticText* PtLabel;
};

// Both screens get the same geometry and differ only in the colours and in Prefix, which makes the
// control names distinct. The pointers are returned for the form to keep. The marker and the label
// lie on the screen panel, not on the head panel, because ShowReadOut places them over the image.
TFrameControls CreateFrameControls(ui::Panel* Panel, ui::Panel* HeadPanel, const std::string& Prefix,
                                   const TScreenLook& Look) {
  TFrameControls c{};
  c.Text = new ui::Panel(Panel, Prefix + "Text");
  c.Text->SetAlign(ui::TAlign::Top);
  c.Text->SetHeight(24);
  c.Text->SetBevelOuter(ui::Panel::TBevelCut::Lowered);
  c.Text->SetColor(Look.TextBack);
  c.Text->SetFont(ui::PixelFont("MS Sans Serif", 17, Look.TextColour));
  c.Text->SetAlignment(ui::TAlignment::Center);

  c.CtrlPanel = new ui::Panel(HeadPanel, Prefix + "CtrlPanel");
  c.CtrlPanel->SetAlign(ui::TAlign::Left);
  c.CtrlPanel->SetWidth(190);
  c.CtrlPanel->SetColor(Look.CtrlBack);
  c.MenuBitBtn = new ui::BitBtn(c.CtrlPanel, Prefix + "MenuBitBtn");
  // The buttons fit the panel's width of 190: the menu button ends at 1 + 66 = 67, and the two
  // others run from 68 to 188, one below the other.
  c.MenuBitBtn->SetBounds(1, 2, 66, 22);
  c.PrintBitBtn = new ui::BitBtn(c.CtrlPanel, Prefix + "PrintBitBtn");
  c.PrintBitBtn->SetBounds(68, 2, 120, 22);
  c.TableBitBtn = new ui::BitBtn(c.CtrlPanel, Prefix + "TableBitBtn");
  c.TableBitBtn->SetBounds(68, 26, 120, 22);

  c.PtShape = new ui::Shape(Panel, Prefix + "PtShape");
  c.PtShape->SetShapeType(ui::Shape::TShapeType::Circle);
  c.PtShape->SetPenColor(ui::clRed);
  c.PtShape->SetPenWidth(2);
  c.PtShape->SetBrushColor(ui::clWhite);
  // The width is also the reach of the read-out: ShowReadOut hides the marker when the nearest
  // point is more than 12 / 2 = 6 pixels away.
  c.PtShape->SetBounds(0, 0, 12, 12);
  c.PtShape->SetCursor(ui::TCursor::HandPoint);
  c.PtShape->SetVisible(false);

  c.PtLabel = new ui::StaticText(Panel, Prefix + "PtLabel");
  // ShowReadOut centres the label by its width right after setting the caption, so the label has
  // to follow its text.
  c.PtLabel->SetAutoSize(true);
  c.PtLabel->SetBorderStyle(ui::StaticText::TBorderStyle::Single);
  c.PtLabel->SetColor(ui::clRed);
  c.PtLabel->SetFont(ui::PixelFont("Courier New", 17, ui::clWhite, ui::fsBold));
  c.PtLabel->SetVisible(false);
  return c;
}

// The main form and the side's companion dialog must exist. The order counts: the refresh does
// nothing for a hidden panel, so the panel is shown first, and the page is drawn with the measures
// SetupGraphArea sets, so these come before the refresh.
void OpenWaterScreen(TWaterSide S) {
  BeginScreenOpen();
  const TWaterScreenForms f = ScreenForms(S);
  f.Dlg->FitCaptionsToEdition();
  f.Dlg->SetVisible(true);
  f.Panel->SetAlign(ui::TAlign::Client);
  f.Panel->SetVisible(true);
  SetupGraphArea();
  RefreshWaterScreen(S);
  // The captions as the lists' set-up left them, in the edition's face; the panels are 50
  // pixels high once the screen is laid out.
  for (int i = 0; i < CalcsPerScreen; ++i) KeepLowerRowAboveEdge(*(VORNForm->*WaterCalcDesc(CalcOf(S, i)).Panel), 50);
}

// Button is the same index that CalcOf and CalcSpdBtns take, so the three must keep the same
// order.
ui::Panel* SubPanel(TWaterSide S, int Button) {
  return (S == TWaterSide::Chill ? VORNForm->ChillSubPanels() : VORNForm->HotSubPanels())[Button];
}

}  // namespace

// The screen panels, head panels and images must already exist. The frame controls are stored in
// the form's members before the handlers are attached, and the input panels are filled last.
void TVORNForm::CreateWaterScreenControls() {
  const TFrameControls chill =
      CreateFrameControls(ChillPanel, ChillHeadPanel, "Chill", {ui::clAqua, ui::clBlack, ui::clAqua});
  ChillText = chill.Text;
  ChillCtrlPanel = chill.CtrlPanel;
  ChillMenuBitBtn = chill.MenuBitBtn;
  ChillPrintBitBtn = chill.PrintBitBtn;
  ChillTableBitBtn = chill.TableBitBtn;
  ChillPtShape = chill.PtShape;
  ChillPtLabel = chill.PtLabel;
  const TFrameControls hot = CreateFrameControls(HotPanel, HotHeadPanel, "Hot", {ui::clRed, ui::clYellow, ui::clRed});
  HotText = hot.Text;
  HotCtrlPanel = hot.CtrlPanel;
  HotMenuBitBtn = hot.MenuBitBtn;
  HotPrintBitBtn = hot.PrintBitBtn;
  HotTableBitBtn = hot.TableBitBtn;
  HotPtShape = hot.PtShape;
  HotPtLabel = hot.PtLabel;

  ChillMenuBitBtn->OnClick = [this](ui::Control* s) { ChillMenuBitBtnClick(s); };
  HotMenuBitBtn->OnClick = [this](ui::Control* s) { HotMenuBitBtnClick(s); };
  // Both table buttons share one handler, which is passed the button that was clicked.
  ChillTableBitBtn->OnClick = [this](ui::Control* s) { ChillandHotTableBitBtnClick(s); };
  HotTableBitBtn->OnClick = [this](ui::Control* s) { ChillandHotTableBitBtnClick(s); };
  ChillPrintBitBtn->OnClick = [this](ui::Control* s) { ChillPrintBitBtnClick(s); };
  HotPrintBitBtn->OnClick = [this](ui::Control* s) { HotPrintBitBtnClick(s); };
  ChillImage->OnMouseMove = [this](ui::Control* s, ui::TShiftState sh, int x, int y) { ChillImageMouseMove(s, sh, x, y); };
  HotImage->OnMouseMove = [this](ui::Control* s, ui::TShiftState sh, int x, int y) { HotImageMouseMove(s, sh, x, y); };

  CreateWaterPanels();
}

// A kind is recognised by the address of its routines, so a descriptor's panel is filled once, in
// the turn of its kind. A new kind must be added to this list, or its panels stay without inputs.
void TVORNForm::CreateWaterPanels() {
  // Kind by kind, as the screens were designed, so that the controls stand in the form's list
  // in the order they always had.
  for (const TWaterKindRoutines* kind : {&FamilyRoutines, &TsufRoutines, &TlineRoutines, &EnergyRoutines, &CostRoutines})
    for (const TWaterCalcDesc& d : WaterCalcDescs())
      if (&KindRoutines(d.Kind) == kind) kind->Create(*this, d, this->*d.Panel);
}

// The common entry for a change in a panel's input. A control that belongs to no calculation is a
// programming error and throws, rather than being silently ignored.
void TVORNForm::WaterWhenDataChange(ui::Control* Sender) {
  const TWaterCalcDesc* d = WaterCalcOfControl(Sender);
  if (!d) throw std::logic_error("a water input outside every calculation's panel");
  KindRoutines(d->Kind).Change(*d);
}

void TVORNForm::ChillMenuBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (ChillLocalDlg) ChillLocalDlg->SetVisible(true);
}

void TVORNForm::HotMenuBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (HotLocalDlg) HotLocalDlg->SetVisible(true);
}

void TVORNForm::ChillImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender;
  (void)Shift;
  WaterImageMouseMove(TWaterSide::Chill, X, Y);
}

void TVORNForm::HotImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender;
  (void)Shift;
  WaterImageMouseMove(TWaterSide::Hot, X, Y);
}

void OpenChillScreen() { OpenWaterScreen(TWaterSide::Chill); }
void OpenHotScreen() { OpenWaterScreen(TWaterSide::Hot); }

// Sets the shared measures that the graphs are drawn with. For W = 1000 and Left = 0: font size
// 10, width 800, height 571, left 100, right 900, top 5 and bottom 576. The right and bottom edges
// are derived last, from the values just set.
void SetupGraphAreaForWidth(int W, int Left) {
  FontSize = W < 811 ? 8 : 10;
  GraphWidth = Round(0.8L * W);
  GraphHeight = Round(GraphWidth / 1.4L);
  GraphLeft = Left + Round(0.1L * W);
  GraphTop = 5;
  GraphRight = GraphLeft + GraphWidth;
  GraphBottom = GraphTop + GraphHeight;
  if (VORNForm && VORNForm->ChillPtLabel) VORNForm->ChillPtLabel->SetFontSize(FontSize);
  FillRValueLists();
}

void SetupGraphArea() { SetupGraphAreaForWidth(ui::Screen::LayoutWidth(), ui::Screen::LayoutLeft()); }

// The margins are shares of the sums left + right and top + bottom, not of the graph's width and
// height. Mode 1 keeps a wider margin on the right, where the curve families have their legend.
void GetPlotFrame(std::int16_t Mode, std::int32_t& L, std::int32_t& T, std::int32_t& R, std::int32_t& B) {
  if (Mode != 1 && Mode != 2) return;
  // For the area of a 1000 pixel layout (100 to 900, 5 to 576) SX is 1000 and SY 581. Mode 1 then
  // gives L 200, T 121, R 700, B 489; mode 2 has the same L and T with R 750 and B 518.
  const std::int32_t SX = GraphLeft + GraphRight, SY = GraphTop + GraphBottom;
  L = GraphLeft + Round(0.1L * SX);
  T = GraphTop + Round(0.2L * SY);
  if (Mode == 1) {
    R = GraphRight - 2 * Round(0.1L * SX);
    B = GraphBottom - Round(0.15L * SY);
  } else {
    R = GraphRight - Round(0.15L * SX);
    B = GraphBottom - Round(0.1L * SY);
  }
}

namespace {

void InitPanels(TWaterSide S) {
  for (int i = 0; i < CalcsPerScreen; ++i) InitWaterPanel(CalcOf(S, i));
}

}  // namespace

void InitChillPanels() { InitPanels(TWaterSide::Chill); }
void InitHotPanels() { InitPanels(TWaterSide::Hot); }

namespace {
// A count, not a flag, so that holds can nest: when an inner one ends, the outer one still keeps
// the refreshes off.
int refreshHolds = 0;
}  // namespace
VORN_STATE(refreshHolds)

TScreenRefreshHold::TScreenRefreshHold() { ++refreshHolds; }
// Ending the last hold refreshes nothing by itself; the holder has to ask for the refresh
// afterwards, since those asked for meanwhile were dropped.
TScreenRefreshHold::~TScreenRefreshHold() { --refreshHolds; }
bool TScreenRefreshHold::Held() { return refreshHolds > 0; }

// Returns without a trace while a hold is active, before the form or dialog exists, or when the
// screen is hidden, so callers need not test for these.
void RefreshWaterScreen(TWaterSide S) {
  if (TScreenRefreshHold::Held()) return;
  const TWaterScreenForms f = ScreenForms(S);
  if (!VORNForm || !f.Panel || !f.Panel->Visible() || !f.Dlg) return;
  // The lists are refilled before the shown calculation runs, so that it reads them in the
  // current unit system (a switch made on another screen would otherwise show stale values).
  InitPanels(S);
  // The shown calculation draws its own page, or the bare background where it refuses.
  if (f.Dlg->DownCalc() == TWaterCalc::None) BeginScreenPicture(*f.Image);
  // The panel and the ready flag come before the calculation: InitPanels has put back each flag as
  // it was, possibly false, and WaterCalcChange ignores a calculation that is not ready.
  for (int i = 0; i < CalcsPerScreen; ++i) {
    if (!f.Dlg->CalcSpdBtns[i]->Down()) continue;
    const TWaterCalc c = CalcOf(S, i);
    SubPanel(S, i)->SetVisible(true);
    ReadyFlag(c) = true;
    WaterCalcDataChange(c);
  }
}

void RefreshChillScreen() { RefreshWaterScreen(TWaterSide::Chill); }
void RefreshHotScreen() { RefreshWaterScreen(TWaterSide::Hot); }

// Each refresh tests its own panel, so calling both redraws only what is shown.
void RefreshVisibleWaterScreen() {
  RefreshChillScreen();
  RefreshHotScreen();
}

// X and Y are pixels of the image. The calculation whose button is down offers its points to one
// TReadOut, which keeps the nearest, and ShowReadOut then places or hides the marker. Where the
// work arrays no longer match the inputs, the family and energy routines offer no point.
void WaterImageMouseMove(TWaterSide S, int X, int Y) {
  const TWaterScreenForms f = ScreenForms(S);
  if (!VORNForm || !f.Dlg) return;
  const bool chill = S == TWaterSide::Chill;
  ui::Shape* shape = chill ? VORNForm->ChillPtShape : VORNForm->HotPtShape;
  ui::Label* label = chill ? VORNForm->ChillPtLabel : VORNForm->HotPtLabel;
  TReadOut ro;
  ro.X = X;
  ro.Y = Y;
  for (int i = 0; i < CalcsPerScreen; ++i)
    if (f.Dlg->CalcSpdBtns[i]->Down())
      ReadOutWaterCalc(CalcOf(S, i), ro);
  ShowReadOut(*shape, *label, *f.Image, ro);
}
