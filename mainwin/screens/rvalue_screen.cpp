// The R-value screen: the R value of every nominal wall of the insulation tubes (and sheets),
// or the wall that each R value of the list needs, for the k of the R-value dialog. The graph
// follows the pipe-size family graphs of the water screens: one curve per table row over a
// range of tube sizes.
#include "mainwin/screens/rvalue_screen.h"

#include <algorithm>
#include <cmath>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/lang_captions.h"
#include "foundation/lang_texts.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/number_fields.h"
#include "mainwin/screen_open.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/column_graph.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_readout.h"
#include "mainwin/water/water_record.h"

namespace {

// Thicknesses and diameters of the insulation-size tables are in inches or millimetres; the
// R unit is per metre in SI and kCal, so the millimetres are taken as metres.
long double MmFactor() { return UnitSystem == 1 ? 1.0L : 1000.0L; }

TCellList TubeNameCells() {
  TCellList c;
  for (int j = 1; j <= 40; ++j) c.push_back(InsTubeIDTable[UnitSystemForTables()][1][j]);
  return c;
}
TCellList SheetNameCells() {
  TCellList c;
  for (int i = 1; i <= 12; ++i) c.push_back(InsSheetTable[UnitSystemForTables()][1][i]);
  return c;
}
TCellList RValueNameCells() {
  TCellList c;
  for (int i = 1; i <= 10; ++i) c.push_back(RValueTable[UnitSystemForTables()][1][i]);
  return c;
}
long double TubeInsideDiameter(int j) { return StrToNum(InsTubeIDTable[UnitSystemForTables()][2][j]); }

bool KModeDown() { return RValueDlg && RValueDlg->kConstSpdBtn->Down(); }
bool RModeDown() { return RValueDlg && RValueDlg->RConstSpdBtn->Down(); }

// What the two graph pages differ in.
struct TRGraphDesc {
  bool RMode;  // true: R value by nominal thickness
  Msg::TSlot Title;
  int EngDecimals, OtherDecimals;
  int LegendDivisor;
};
constexpr TRGraphDesc RByThickness{true, Msg::RByThicknessTitle, 1, 2, 29};
constexpr TRGraphDesc ThicknessByR{false, Msg::ThicknessByRTitle, 2, 1, 26};

struct TRGraphRun {
  std::vector<int> Tubes, Rows;
  TArray1<std::int32_t, 1, 40> X{};
  TArray2<std::int32_t, 1, 12, 1, 40> Y{};
  TColumnScale Scale;
};

// The first tube on the plot's left edge, the last on its right edge; a range of one tube is
// drawn as one column in the middle. Values up from 0 to the axis top (points truncated).
bool ScaleRGraph(TRGraphRun& Run, int W, int H) {
  const auto point = [](int r, int c, long double& v) { return std::isfinite(v = TubeRValues[r][c]); };
  return ScaleScreenColumns(Run.Rows, Run.Tubes, W, H, point, 0, Run.X, Run.Y, Run.Scale);
}

TGraphPage BeginRGraphPage(ui::Image& Img, const TRGraphDesc& D) {
  TGraphPage P{};
  BeginScreenPicture(Img);
  GetScreenTextLayout(P.X1, P.X2, P.Y, P.S);
  GetPlotFrame(1, P.L, P.T, P.R, P.B);
  SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
  SetImageFont(Img, FontNames[1], std::uint16_t(FontSize + 2), ui::clBlue, 0);
  DrawImageText(Img, 0, 2, P.X1, P.Y, MessageTexts[D.Title]);
  P.Y += P.S;  // the k line stands two line steps below the title
  // The k line begins with a quantity name: English where the message file ends before it,
  // and then drawn in the English edition's face, as the water graphs' header lines are.
  SetImageFont(Img, DrawnTextFace(QuantityNameText(Qty::Conductivity), GraphTextFontSlot), FontSize, ui::clBlue, 0);
  std::string line =
      QuantityNames[Qty::Conductivity] + " " + FmtNum(0, 4, GetRValueK()) + " " + Unit(Qty::Conductivity);
  if (RValueDlg->TmeanRdoBtn->Checked())
    line += " " + MessageTexts[Msg::RMeanTempPrefix] + " " + RValueDlg->TmeanEdit->Text() + Unit(Qty::Temperature);
  HeaderText(Img, P, 2, false, line);
  SetImageFont(Img, FontNames[GraphTextFontSlot], FontSize, ui::clBlue, 0);
  XAxisTitle(Img, P, MessageTexts[Msg::TubeSizeAxisTitle]);
  return P;
}

void DrawRGraphAxes(ui::Image& Img, const TGraphPage& P, const TRGraphDesc& D, const TRGraphRun& Run) {
  // 6 or more size steps take two lines of names
  const int lastY = DrawColumnGrid(Img, P, TubeNameCells(), Run.Tubes, Run.X, Run.Tubes.size() >= 7,
                                   Run.Scale.Top, Run.Scale.Step, Run.Scale.Factor, UnitSystem == 1 ? D.EngDecimals : D.OtherDecimals);
  const int titleY = P.B - lastY - 2 * FontSize;
  if (D.RMode)
    DrawImageText(Img, 0, 1, P.L - 3 * FontSize, titleY, "(" + Unit(Qty::Resistance) + ")");
  else
    DrawImageText(Img, 2, 1, P.L - FontSize, titleY, "(" + Unit(Qty::Thickness) + ")");
  DrawGraphFrame(Img, P);
  const std::string legend = D.RMode ? MessageTexts[Msg::TubeSizeWord1] + " " + MessageTexts[Msg::TubeSizeWord2]
                                     : MessageTexts[Msg::RValueHead];
  DrawImageText(Img, 0, 0, P.R + Round(GraphWidth / 30.0L), P.T, legend);
}

void DrawRGraphCurves(ui::Image& Img, const TGraphPage& P, const TRGraphDesc& D, const TRGraphRun& Run) {
  const TCellList names = D.RMode ? SheetNameCells() : RValueNameCells();
  const int slot = Round(static_cast<long double>(GraphWidth) / D.LegendDivisor);
  const int Lx = P.R + Round(GraphWidth / 30.0L), stroke = Round(GraphWidth / 40.0L);
  const int radius = FontSize / 2;
  for (int r : Run.Rows) {
    const auto px = [&](int c) { return P.L + Run.X[c]; };
    const auto py = [&](int c) { return P.B - Run.Y[r][c]; };
    SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 2);
    SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
    for (std::size_t i = 1; i < Run.Tubes.size(); ++i)
      DrawImageLine(Img, px(Run.Tubes[i - 1]), py(Run.Tubes[i - 1]), px(Run.Tubes[i]), py(Run.Tubes[i]), ui::clBlack);
    // The legend slot belongs to the row number, wherever the range starts.
    const int Ly = P.B - r * slot, last = Run.Tubes.back();
    DrawImageLine(Img, px(last), py(last), Lx, Ly, ui::clBlack);
    DrawImageLine(Img, Lx, Ly, Lx + stroke, Ly, ui::clBlack);
    DrawImageText(Img, 0, 1, Lx + stroke + FontSize, Ly, names[std::size_t(r - 1)]);
    SetImagePen(Img, ui::clBlack, ui::TPenStyle::Solid, 1);
    SetImageBrush(Img, ColorOfIndex(r), ui::TBrushStyle::Solid);
    for (int c : Run.Tubes) DrawImageDot(Img, px(c), py(c), radius);
  }
  SetImageBrush(Img, ui::clWhite, ui::TBrushStyle::Clear);
}

void DrawRGraph(const TRGraphDesc& D) {
  if (!VORNForm || !RValueDlg) return;
  if (D.RMode)
    CalcRValuesByThickness();
  else
    CalcThicknessesByRValue();
  TRGraphRun run;
  run.Tubes = RValueTubeRows();
  run.Rows = D.RMode ? ListRowRange(*VORNForm->RValueNomThFrCbBox, *VORNForm->RValueNomThToCbBox)
                     : ListRowRange(*VORNForm->RValueRValueFrCbBox, *VORNForm->RValueRValueToCbBox);
  ui::Image& img = *VORNForm->RValueImage;
  const TGraphPage P = BeginRGraphPage(img, D);
  TubeRValueX = {};
  TubeRValueY = {};
  WorkRecord = {D.RMode ? TWorkCalc::RValueByThickness : TWorkCalc::ThicknessByRValue, UnitSystem,
                RValueInputTexts(D.RMode)};
  WorkRefusal = {};
  MarkRefusedInput(RValueInputControls(), {});
  if (run.Rows.empty() || !ScaleRGraph(run, P.R - P.L, P.B - P.T)) {
    // A tube range that runs backwards: the frame alone, with the axis CalcAxisScale gives 0 .. 0.
    long double bottom = 0;
    run.Scale.Top = 0;
    run.Scale.Step = CalcAxisScale(bottom, run.Scale.Top);
    run.Scale.Factor = run.Scale.Top > 0 ? (P.B - P.T) / run.Scale.Top : 0;
    run.Tubes.clear();
    if (run.Scale.Step > 0 && run.Scale.Factor > 0) DrawRGraphAxes(img, P, D, run);
    return;
  }
  TubeRValueX = run.X;
  TubeRValueY = run.Y;
  DrawRGraphAxes(img, P, D, run);
  DrawRGraphCurves(img, P, D, run);
}

// A refused input: nothing of the last run may show, the image has the bare background and
// the refusal's line.
void RefuseRValueInputs(TWorkCalc C, const TRefusal& Why) {
  WorkRecord = {};
  WorkRefusal = {C, Why.Line, Why.ToBeTyped};
  MarkRefusedInput(RValueInputControls(), Why);
  if (!VORNForm) return;
  BeginScreenPicture(*VORNForm->RValueImage);
  DrawRefusalLine(*VORNForm->RValueImage, WorkRefusal);
}

// A number of the insulation-size or parameter tables as the dialog's cell that shows it
// refuses it.
std::string SizeCellRefusal(const char* Grid, int Col, int Row, const std::string& Text) {
  return StoredNumberRefusal("InsuSzDlg", Grid, Col, Row, Text);
}

// The tube range and the mode's own range must be chosen and run forwards, and the numbers
// the tables give them pass the rule of their dialogs: the inside diameters of the tubes, and
// the sheet thicknesses and the tubes' walls (by thickness) or the R values.
TRefusal RValueModeRefusal(ui::ComboBox& From, ui::ComboBox& To, Msg::TSlot Name) {
  if (TRefusal r = RValueInputRefusal()) return r;
  const TVORNForm& f = *VORNForm;
  if (TRefusal r = RangeRefusal(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox, Msg::InputTubeSize)) return r;
  if (TRefusal r = RangeRefusal(From, To, Name)) return r;
  const TUnitSystem u = UnitSystemForTables();
  const std::vector<int> tubes = ListRowRange(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox);
  const std::vector<int> rows = ListRowRange(From, To);
  for (int j : tubes)
    if (std::string line = SizeCellRefusal("InsuSzTubeIDStrGrd", 2, j, InsTubeIDTable[u][2][j]); !line.empty())
      return {f.RValueNomIDFrCbBox, line};
  const bool byThickness = &From == f.RValueNomThFrCbBox;
  for (int i : rows) {
    std::string line = byThickness ? SizeCellRefusal("InsuSzSheetStrGrd", 2, i, InsSheetTable[u][2][i])
                                   : StoredNumberRefusal("ParamDlg", "RValStrGrd", 2, i, RValueTable[u][2][i]);
    for (std::size_t n = 0; line.empty() && byThickness && n < tubes.size(); ++n)
      line = SizeCellRefusal("InsuSzTubeThkActStrGrd", tubes[n], i, InsTubeThickTable[u][i][tubes[n]]);
    if (!line.empty()) return {&From, line};
  }
  return {};
}

// A list's choice as its text and its item.
void AppendChoice(std::vector<std::string>& T, const ui::ComboBox& Box) {
  T.push_back(Box.Text());
  T.push_back(std::to_string(Box.ItemIndex()));
}

ui::Label* NewLabel(ui::Panel* P, const char* Name, int X, int Y) {
  ui::Label* l = new ui::Label(P, Name);
  l->SetAutoSize(true);
  l->SetBounds(X, Y, 120, 17);
  return l;
}

ui::ComboBox* NewRangeList(TVORNForm& Form, ui::Panel* P, const char* Name, int X, int Y) {
  ui::ComboBox* c = new ui::ComboBox(P, Name);
  c->SetStyle(ui::ComboBox::TStyle::DropDownList);
  c->SetBounds(X, Y, 72, 22);
  c->SetDropDownCount(12);
  c->SetFont(ui::PixelFont("MS Sans Serif", 14, ui::clBlue));
  c->OnChange = [&Form](ui::Control* s) { Form.RValueWhenDataChange(s); };
  return c;
}

}  // namespace

void TRValueScreen::CreateRValueScreen(TVORNForm& Form) {
  RValueLabel = new ui::Label(Form.RValuePanel, "RValueLabel");
  RValueLabel->SetAutoSize(false);
  RValueLabel->SetHeight(24);
  RValueLabel->SetAlign(ui::TAlign::Top);
  RValueLabel->SetAlignment(ui::TAlignment::Center);
  RValueLabel->SetColor(ui::clNavy);
  RValueLabel->SetFont(ui::PixelFont("MS Sans Serif", 17, ui::clWhite, ui::fsBold));
  RValueLabel->SetCaption("-R VALUE");

  RValuePtShape = new ui::Shape(Form.RValuePanel, "RValuePtShape");
  RValuePtShape->SetShapeType(ui::Shape::TShapeType::Circle);
  RValuePtShape->SetPenColor(ui::clRed);
  RValuePtShape->SetPenWidth(2);
  RValuePtShape->SetBrushColor(ui::clWhite);
  RValuePtShape->SetBounds(0, 0, 12, 12);
  RValuePtShape->SetCursor(ui::TCursor::HandPoint);
  RValuePtShape->SetVisible(false);
  RValuePtLabel = new ui::StaticText(Form.RValuePanel, "RValuePtLabel");
  RValuePtLabel->SetAutoSize(true);
  RValuePtLabel->SetBorderStyle(ui::StaticText::TBorderStyle::Single);
  RValuePtLabel->SetColor(ui::clRed);
  RValuePtLabel->SetFont(ui::PixelFont("Courier New", 17, ui::clWhite, ui::fsBold));
  RValuePtLabel->SetVisible(false);

  ui::Panel* ctrl = Form.RValueCtrlPanel;
  ctrl->SetColor(ui::clSilver);
  Panel1 = new ui::Panel(ctrl, "Panel1");
  Panel1->SetAlign(ui::TAlign::Left);
  Panel1->SetWidth(190);
  Panel1->SetColor(ui::clSilver);
  RValueMenuBitBtn = new ui::BitBtn(Panel1, "RValueMenuBitBtn");
  RValueMenuBitBtn->SetBounds(1, 2, 66, 22);
  RValueMenuBitBtn->SetCaption("-Menu");
  RValuePrtGrhBitBtn = new ui::BitBtn(Panel1, "RValuePrtGrhBitBtn");
  RValuePrtGrhBitBtn->SetBounds(68, 2, 120, 22);
  RValuePrtGrhBitBtn->SetCaption("-Print");
  RValueTblBitBtn = new ui::BitBtn(Panel1, "RValueTblBitBtn");
  RValueTblBitBtn->SetBounds(68, 26, 120, 22);
  RValueTblBitBtn->SetCaption("-Table");
  RValueMenuBitBtn->OnClick = [this](ui::Control* s) { RValueMenuBitBtnClick(s); };
  RValuePrtGrhBitBtn->OnClick = [&Form](ui::Control* s) { Form.RValuePrtGrhBitBtnClick(s); };
  RValueTblBitBtn->OnClick = [&Form](ui::Control* s) { Form.RValueTblBitBtnClick(s); };

  RValueNomIDLbl = NewLabel(ctrl, "RValueNomIDLbl", 196, 5);
  RValueNomIDFrCbBox = NewRangeList(Form, ctrl, "RValueNomIDFrCbBox", 352, 2);
  RValueNomIDtoLbl = NewLabel(ctrl, "RValueNomIDtoLbl", 428, 5);
  RValueNomIDToCbBox = NewRangeList(Form, ctrl, "RValueNomIDToCbBox", 460, 2);
  RValueNomThkLbl = NewLabel(Form.RValuekConstPanel, "RValueNomThkLbl", 4, 3);
  RValueNomThFrCbBox = NewRangeList(Form, Form.RValuekConstPanel, "RValueNomThFrCbBox", 160, 1);
  RValueNomThktoLbl = NewLabel(Form.RValuekConstPanel, "RValueNomThktoLbl", 236, 3);
  RValueNomThToCbBox = NewRangeList(Form, Form.RValuekConstPanel, "RValueNomThToCbBox", 268, 1);
  RValueRValueLbl = NewLabel(Form.RValueRConstPanel, "RValueRValueLbl", 4, 3);
  RValueRValueFrCbBox = NewRangeList(Form, Form.RValueRConstPanel, "RValueRValueFrCbBox", 160, 1);
  RValueRValuetoLbl = NewLabel(Form.RValueRConstPanel, "RValueRValuetoLbl", 236, 3);
  RValueRValueToCbBox = NewRangeList(Form, Form.RValueRConstPanel, "RValueRValueToCbBox", 268, 1);
  for (ui::Panel* p : {Form.RValuekConstPanel, Form.RValueRConstPanel}) {
    p->SetBevelOuter(false);
    p->SetColor(ui::clSilver);
    p->SetVisible(false);
  }

  Form.RValueImage->OnMouseMove = [this](ui::Control* s, ui::TShiftState sh, int x, int y) {
    RValueImageMouseMove(s, sh, x, y);
  };
}

void TRValueScreen::RValueMenuBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (RValueDlg) RValueDlg->SetVisible(true);
}

void TRValueScreen::RValueWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  if (!VORNForm || !RValueDlg) return;
  const TVORNForm& f = *VORNForm;
  // A mode recomputes only while it is ready (not while its lists are refilled); refused
  // inputs leave the bare background with the refusal's line.
  if (KModeDown() && RValuekConstReady) {
    if (TRefusal r = RValueModeRefusal(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox, Msg::InputNominalThickness))
      RefuseRValueInputs(TWorkCalc::RValueByThickness, r);
    else
      DrawRValueGraph();
  }
  if (RModeDown() && RValueRConstReady) {
    if (TRefusal r = RValueModeRefusal(*f.RValueRValueFrCbBox, *f.RValueRValueToCbBox, Msg::InputRValue))
      RefuseRValueInputs(TWorkCalc::ThicknessByRValue, r);
    else
      DrawThicknessGraph();
  }
}

void TRValueScreen::RValueImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender;
  (void)Shift;
  if (!VORNForm) return;
  TReadOut ro;
  ro.X = X;
  ro.Y = Y;
  const bool kMode = KModeDown();
  if ((kMode || RModeDown()) && RValueArraysHold(kMode)) {
    std::int32_t L = 0, T = 0, R = 0, B = 0;
    GetPlotFrame(1, L, T, R, B);
    const std::vector<int> rows = RValueCurveRows(), tubes = RValueTubeRows();
    for (int r : rows)
      for (int c : tubes)
        ro.Measure(L + TubeRValueX[c], B - TubeRValueY[r][c], [&] {
          const long double v = TubeRValues[r][c];
          return " " + (kMode ? UnitDecimals(v, 2, 4) + " " + Unit(Qty::Resistance)
                              : UnitDecimals(v, 2, 1) + " " + Unit(Qty::Thickness));
        });
  }
  ui::Shape* shape = RValuePtShape;
  ui::Label* label = RValuePtLabel;
  ShowReadOut(*shape, *label, *VORNForm->RValueImage, ro);
}

void ShowKAtTmean() {
  if (!RValueDlg) return;
  const std::string t = RValueDlg->TmeanEdit->Text();
  // A refused text has no k (an empty one reads as 0).
  const bool refused = !t.empty() && ui::FieldRefusal(*RValueDlg->TmeanEdit);
  const long double k = !refused && NumTextAccepted(t) ? CalcKAtMeanTemp(StrToNum(t)) : InvalidResult;
  RValueDlg->kValueTmeanLbl->SetCaption(std::isfinite(k) && k != InvalidResult ? FmtNum(0, 4, k) : "");
}

long double GetRValueK() {
  if (!RValueDlg) return 0;
  const TRValueDlg& d = *RValueDlg;
  long double k = 0;
  if (d.TmeanRdoBtn->Checked() && !d.TmeanEdit->Text().empty()) k = StrToNum(d.kValueTmeanLbl->Caption());
  // A typed k that its field refuses gives none.
  if (d.kRdoBtn->Checked() && !ui::FieldRefusal(*d.kEdit) && StrToNum(d.kEdit->Text()) > 0) k = StrToNum(d.kEdit->Text());
  return k;
}

bool RValueInputValid() { return !RValueInputRefusal(); }

TRefusal RValueInputRefusal() {
  if (!RValueDlg) return NoResultRefusal();
  const TRValueDlg& d = *RValueDlg;
  // Every R of the R mode is divided by this k: a mean temperature whose k shows as 0.0000
  // or below is refused like a typed k of 0.
  if (d.TmeanRdoBtn->Checked() && !d.TmeanEdit->Text().empty()) {
    if (TRefusal r = FieldRefusalOf(*d.TmeanEdit)) return r;
    if (GetRValueK() > 0) return {};
    return {d.TmeanEdit, ProgramText(Msg::RefusedNotAbove0, ProgramText(Msg::Inputk))};
  }
  // An empty mean temperature is still to be typed, as its field names it.
  if (!d.kRdoBtn->Checked()) {
    if (TRefusal r = FieldRefusalOf(*d.TmeanEdit)) return r;
    return {d.TmeanEdit, ProgramText(Msg::RefusedNotANumber, ProgramText(Msg::InputMeanTemp))};
  }
  // Its field refuses a k that is no number, not above 0 or above its limit (40 in inch-pound
  // units, 250 in SI and kCal).
  if (TRefusal r = FieldRefusalOf(*d.kEdit)) return r;
  return PositiveRefusal(*d.kEdit, Msg::Inputk);
}

std::vector<ui::Control*> RValueInputControls() {
  std::vector<ui::Control*> all;
  if (RValueDlg) all = {RValueDlg->TmeanEdit, RValueDlg->kEdit};
  if (VORNForm)
    for (ui::ComboBox* b : {VORNForm->RValueNomIDFrCbBox, VORNForm->RValueNomIDToCbBox, VORNForm->RValueNomThFrCbBox,
                            VORNForm->RValueNomThToCbBox, VORNForm->RValueRValueFrCbBox, VORNForm->RValueRValueToCbBox})
      all.push_back(b);
  return all;
}

void FillRValueLists() {
  if (!VORNForm) return;
  const bool kReady = RValuekConstReady, rReady = RValueRConstReady;
  RValuekConstReady = false;
  RValueRConstReady = false;
  TVORNForm& f = *VORNForm;
  const TCellList tubes = TubeNameCells(), sheets = SheetNameCells(), rvalues = RValueNameCells();
  FillTableList(*f.RValueNomIDFrCbBox, tubes);
  FillTableList(*f.RValueNomIDToCbBox, tubes);
  FillTableList(*f.RValueNomThFrCbBox, sheets);
  FillTableList(*f.RValueNomThToCbBox, sheets);
  FillTableList(*f.RValueRValueFrCbBox, rvalues);
  FillTableList(*f.RValueRValueToCbBox, rvalues);
  RValuekConstReady = kReady;
  RValueRConstReady = rReady;
}

void CalcRValuesByThickness() {
  const TUnitSystem u = UnitSystemForTables();
  RValueK = GetRValueK();
  SheetRValues = {};
  TubeRValues = {};
  const long double k = RValueK;
  if (!(k > 0)) return;
  for (int i = 1; i <= 12; ++i) SheetRValues[i] = StrToNum(InsSheetTable[u][2][i]) / k / MmFactor();
  for (int i = 1; i <= 12; ++i) {
    if (InsSheetTable[u][1][i].empty()) continue;
    for (int j = 1; j <= 40; ++j) {
      if (InsTubeIDTable[u][1][j].empty()) continue;
      const long double r1 = TubeInsideDiameter(j) / 2;
      const long double r2 = r1 + StrToNum(InsTubeThickTable[u][i][j]);
      const long double R = r1 > 0 && r2 > 0 ? r2 * std::log(r2 / r1) / k / MmFactor() : 0;
      TubeRValues[i][j] = std::isfinite(R) ? R : 0;
    }
  }
}

void CalcThicknessesByRValue() {
  const TUnitSystem u = UnitSystemForTables();
  RValueK = GetRValueK();
  SheetRValues = {};
  TubeRValues = {};
  const long double k = RValueK;
  for (int i = 1; i <= 10; ++i) SheetRValues[i] = StrToNum(RValueTable[u][2][i]) * k * MmFactor();
  for (int i = 1; i <= 10; ++i) {
    if (RValueTable[u][1][i].empty()) continue;
    const long double X = StrToNum(RValueTable[u][2][i]) * k * MmFactor();
    for (int j = 1; j <= 40; ++j) {
      if (InsTubeIDTable[u][1][j].empty()) continue;
      const long double r1 = TubeInsideDiameter(j) / 2;
      // A tube without an inside diameter has no wall to solve for.
      const long double r2 = r1 > 0 && X > 0 ? SolveOuterRadius(X, r1) : 0;
      TubeRValues[i][j] = r2 > r1 ? r2 - r1 : 0;
    }
  }
}

void DrawRValueGraph() { DrawRGraph(RByThickness); }
void DrawThicknessGraph() { DrawRGraph(ThicknessByR); }

void RefreshRValueScreen() {
  if (TScreenRefreshHold::Held()) return;
  if (!VORNForm || !RValueDlg || !VORNForm->RValuePanel->Visible()) return;
  TVORNForm& f = *VORNForm;
  RValueDlg->TmeanUnitLbl->SetCaption(Unit(Qty::Temperature));
  RValueDlg->kUnitLbl->SetCaption(Unit(Qty::Conductivity));
  ShowKAtTmean();
  // The lists first, so that the mode computes with the tables of the current unit system.
  FillRValueLists();
  // The mode that is down draws its own page, or the bare background where it refuses.
  if (!KModeDown() && !RModeDown()) BeginScreenPicture(*f.RValueImage);
  if (KModeDown()) {
    f.RValuekConstPanel->SetVisible(true);
    RValuekConstReady = true;
    f.RValueWhenDataChange(RValueDlg->kConstSpdBtn);
  }
  if (RModeDown()) {
    f.RValueRConstPanel->SetVisible(true);
    RValueRConstReady = true;
    f.RValueWhenDataChange(RValueDlg->RConstSpdBtn);
  }
}

int RValuePointDistance(int X1, int Y1, int X2, int Y2) { return PointDistance(X1, Y1, X2, Y2); }

std::vector<std::string> RValueInputTexts(bool RMode) {
  std::vector<std::string> t;
  if (!VORNForm || !RValueDlg) return t;
  const TRValueDlg& d = *RValueDlg;
  const TVORNForm& f = *VORNForm;
  t = {d.TmeanRdoBtn->Checked() ? "1" : "0", d.TmeanEdit->Text(), d.kRdoBtn->Checked() ? "1" : "0", d.kEdit->Text(),
       d.kValueTmeanLbl->Caption()};
  AppendChoice(t, *f.RValueNomIDFrCbBox);
  AppendChoice(t, *f.RValueNomIDToCbBox);
  AppendChoice(t, RMode ? *f.RValueNomThFrCbBox : *f.RValueRValueFrCbBox);
  AppendChoice(t, RMode ? *f.RValueNomThToCbBox : *f.RValueRValueToCbBox);
  return t;
}

bool RValueArraysHold(bool RMode) {
  const TWorkCalc c = RMode ? TWorkCalc::RValueByThickness : TWorkCalc::ThicknessByRValue;
  return WorkRecord.Calc == c && WorkRecordHolds(c, RValueInputTexts(RMode));
}

std::vector<int> RValueTubeRows() {
  if (!VORNForm) return {};
  return ListRowRange(*VORNForm->RValueNomIDFrCbBox, *VORNForm->RValueNomIDToCbBox);
}

std::vector<int> RValueCurveRows() {
  if (!VORNForm) return {};
  if (KModeDown()) return ListRowRange(*VORNForm->RValueNomThFrCbBox, *VORNForm->RValueNomThToCbBox);
  if (RModeDown()) return ListRowRange(*VORNForm->RValueRValueFrCbBox, *VORNForm->RValueRValueToCbBox);
  return {};
}

void OpenRValueScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  if (RValueDlg) {
    // The dialog's title strip repeats the title the language file gives the dialog.
    if (!RValueDlg->Caption().empty()) RValueDlg->RValueMenuLabel->SetCaption(RValueDlg->Caption());
    RValueDlg->SetVisible(true);
  }
  VORNForm->RValuePanel->SetAlign(ui::TAlign::Client);
  VORNForm->RValuePanel->SetVisible(true);
  SetupGraphArea();
  RefreshRValueScreen();
}
