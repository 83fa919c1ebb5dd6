// The storage-tank screen: the insulation that keeps the water of a box, cylinder or sphere
// within its band (chilled: it may warm from Tst to Tend; hot: cool from Tst to Tend) for the
// storage time.
#include "mainwin/screens/storage_screen.h"

#include "mainwin/caption_fit.h"

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/lang_texts.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screen_open.h"
#include "mainwin/screens/screen_inputs.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_record.h"

using namespace screen_inputs;

namespace {

// The shape panels stand at the right of the shape list (286, 36, as the main window lays
// them out), as high as their three rows: the seven inputs run below them, clear of them.
constexpr int kShapeRowStep = 34, kShapeEditLeft = 150, kShapeUnitLeft = 236;
// 8 above, two steps of 34, an edit of 24 and 8 below make 108. From 36 the panels end at 144,
// above the inputs at 216.
constexpr int kShapePanelHeight = 8 + 2 * kShapeRowStep + 24 + 8;
// Seven rows of 28 run from 216 to 412; the last edit starts at 384 and ends at 408.
constexpr int kInputTop = 216, kInputStep = 28;
// From 12 this column ends at 274, short of the shape panels at 286.
constexpr int kLeftWidth = 262;  // the column left of the shape panels

long double Num(const ui::Edit* E) { return StrToNum(E->Text()); }
// 0 is the box, 1 the cylinder, 2 the sphere. -1 means no form or no choice; the switches on it
// then take their default branch and no shape panel is shown.
int ShapeIndex() { return VORNForm ? VORNForm->StorageComboBox->ItemIndex() : -1; }

// One dimension row of a shape panel.
struct TDimRow {
  ui::Label* Caption;
  ui::Edit* Edit;
  ui::Label* Unit;
};
// Row counts from 0, so row 2 stands at 8 + 2 * 34 = 76. The labels sit 3 pixels lower than the
// edit to line up with its text. The returned members follow the order of TDimRow.
TDimRow NewDimRow(ui::Panel* P, const std::string& Caption, const std::string& Edit, const std::string& Unit, int Row,
                  const ui::TNotifyEvent& OnChange) {
  const int y = 8 + Row * kShapeRowStep;
  return {NewCaption(P, Caption, 8, y + 3), NewNumber(P, Edit, y, OnChange, kShapeEditLeft),
          NewUnit(P, Unit, kShapeUnitLeft, y + 3)};
}

}  // namespace

// The panels of Form must exist already, as the controls are created on them. The handlers capture
// this and Form by reference, so both must outlive the controls.
void TStorageScreen::CreateStorageScreen(TVORNForm& Form) {
  ui::Panel* P = Form.StoragePanel;
  // One handler serves all inputs, the answer included: each event refreshes the whole screen and
  // recalculates, so no control needs to know what depends on it.
  const ui::TNotifyEvent handler = [this](ui::Control* s) { StorageWhenDataChange(s); };
  StorageText = NewTitleStrip(P, "StorageText", ui::clTeal);
  StorageComboBox = NewPickList(P, "StorageComboBox", 44, handler, kCaptionLeft);
  StorageComboBox->SetWidth(kLeftWidth);
  ChillRadio = new ui::RadioButton(P, "ChillRadio");
  ChillRadio->SetBounds(kCaptionLeft, 78, kLeftWidth, 22);
  ChillRadio->SetCaption("-Chilled Water");
  // The first choice is set before OnClick is bound below, so it cannot start a calculation while
  // the edits it reads do not exist yet.
  ChillRadio->SetChecked(true);
  HotRadio = new ui::RadioButton(P, "HotRadio");
  HotRadio->SetBounds(kCaptionLeft, 104, kLeftWidth, 22);
  HotRadio->SetCaption("-Hot Water");
  for (ui::RadioButton* r : {ChillRadio, HotRadio}) {
    r->SetFont(ui::TFontSpec{"MS Sans Serif", 8, 15, ui::clBlack, ui::fsBold});
    r->OnClick = handler;
  }

  for (ui::Panel* s : {Form.StorSqPanel, Form.StorCylPanel, Form.StorSphPanel}) {
    s->SetBevelOuter(false);
    s->SetHeight(kShapePanelHeight);
  }
  // r is reused for each row, so its three pointers have to be stored in the members before the
  // next call overwrites them.
  TDimRow r = NewDimRow(Form.StorSqPanel, "StorSqLabel01", "StorSqWidEdit", "StorSqUntLabel01", 0, handler);
  StorSqLabel01 = r.Caption, StorSqWidEdit = r.Edit, StorSqUntLabel01 = r.Unit;
  r = NewDimRow(Form.StorSqPanel, "StorSqLabel02", "StorSqHghEdit", "StorSqUntLabel02", 1, handler);
  StorSqLabel02 = r.Caption, StorSqHghEdit = r.Edit, StorSqUntLabel02 = r.Unit;
  r = NewDimRow(Form.StorSqPanel, "StorSqLabel03", "StorSqLenEdit", "StorSqUntLabel03", 2, handler);
  StorSqLabel03 = r.Caption, StorSqLenEdit = r.Edit, StorSqUntLabel03 = r.Unit;
  r = NewDimRow(Form.StorCylPanel, "StorCylLabel01", "StorCylDiaEdit", "StorCylUntLabel01", 0, handler);
  StorCylLabel01 = r.Caption, StorCylDiaEdit = r.Edit, StorCylUntLabel01 = r.Unit;
  r = NewDimRow(Form.StorCylPanel, "StorCylLabel02", "StorCylLenEdit", "StorCylUntLabel02", 1, handler);
  StorCylLabel02 = r.Caption, StorCylLenEdit = r.Edit, StorCylUntLabel02 = r.Unit;
  r = NewDimRow(Form.StorSphPanel, "StorSphLabel", "StorSphDiaEdit", "StorSphUntLabel", 0, handler);
  StorSphLabel = r.Caption, StorSphDiaEdit = r.Edit, StorSphUntLabel = r.Unit;

  // The arrays hold the addresses of the member pointers, so the loop below fills the members
  // themselves. Their order fixes the rows: StorLabel01 is the top one, and the edits created
  // after the loop must keep to the same order.
  ui::Label** labels[7] = {&StorLabel01, &StorLabel02, &StorLabel03, &StorLabel04,
                           &StorLabel05, &StorLabel06, &StorLabel07};
  ui::Label** units[7] = {&StorUntLabel01, &StorUntLabel02, &StorUntLabel03, &StorUntLabel04,
                          &StorUntLabel05, &StorUntLabel06, &StorUntLabel07};
  for (int i = 0; i < 7; ++i) {
    const int y = kInputTop + i * kInputStep;
    const std::string n = "0" + std::to_string(i + 1);
    *labels[i] = NewCaption(P, "StorLabel" + n, kCaptionLeft, y + 3);
    *units[i] = NewUnit(P, "StorUntLabel" + n, kUnitLeft, y + 3);
  }
  StorTdbEdit = NewNumber(P, "StorTdbEdit", kInputTop, handler);
  StorTstEdit = NewNumber(P, "StorTstEdit", kInputTop + kInputStep, handler);
  StorhaEdit = NewNumber(P, "StorhaEdit", kInputTop + 2 * kInputStep, handler);
  // The third row holds two controls in one place, the typed coefficient and the notice that
  // stands in for it, which starts hidden.
  StorC680Label = NewC680Notice(P, "StorC680Label", kInputTop + 2 * kInputStep);
  StorTendEdit = NewNumber(P, "StorTendEdit", kInputTop + 3 * kInputStep, handler);
  StorKComboBox = NewPickList(P, "StorKComboBox", kInputTop + 4 * kInputStep, handler);
  StorTimeEdit = NewNumber(P, "StorTimeEdit", kInputTop + 5 * kInputStep, handler);
  StorPercEdit = NewNumber(P, "StorPercEdit", kInputTop + 6 * kInputStep, handler);
  // Hours and percent are the same in each unit system, so PrepareStorageInputs leaves these two
  // alone. The printed sheet reads its units for time and filling from them.
  StorUntLabel06->SetCaption("hr");
  StorUntLabel07->SetCaption("%");

  // The answer in the left column under the tank's kind, its caption above it.
  StorAnsLabel01 = NewCaption(P, "StorAnsLabel01", kCaptionLeft, 136);
  // NewCaption turns AutoSize on; it has to be off here for the text to wrap within the column.
  // The label ends at 176, just above the answer at 180.
  StorAnsLabel01->SetAutoSize(false);
  StorAnsLabel01->SetWordWrap(true);
  StorAnsLabel01->SetBounds(kCaptionLeft, 136, kLeftWidth, 40);
  StorAnsLabel01->SetFontStyle(ui::fsBold);
  StorAnsLabel02 = NewAnswer(P, "StorAnsLabel02", 180, handler, kCaptionLeft);
  StorAnsLabel02->SetCaption(NotAvailable);
  // The unit begins 6 pixels after the answer, at 98. ShowAnswers measures from its right edge to
  // place the line of an input still to be typed.
  StorAnsUntLabel = NewUnit(P, "StorAnsUntLabel", kCaptionLeft + kEditWidth + 6, 184);
  // In the answer's place, across the panel: the shape panels end above it.
  StorRefusalLabel = NewRefusalLine(P, "StorRefusalLabel", kCaptionLeft, 180, 600 - 10 - 2 * kCaptionLeft,
                                    kInputTop - 180 - 2);
  // 216 + 7 * 28 + 2 = 414, which puts the foot of the help, and of the buttons beside it, at 545.
  const int helpTop = kInputTop + 7 * kInputStep + 2;
  StorhaHelp = NewHelpMemo(P, "StorhaHelp", helpTop);
  // The buttons in the right column, their bottom with the memo's.
  const int bottom = helpTop + kHelpHeight, left = kCaptionLeft + kHelpWidth + 12, width = 600 - 10 - left;
  // 545 - 76 + 4 = 473, so this button ends at 507 and leaves 4 pixels to the print button at 511.
  StorRetBitBtn = NewScreenButton(P, "StorRetBitBtn", left, bottom - 2 * kButtonStep + 4);
  StoragePrintBitBtn = NewScreenButton(P, "StoragePrintBitBtn", left, bottom - kButtonHeight);
  // Replaces the shared button width of 178: the ground from 394 to 590 gives 196.
  for (ui::BitBtn* b : {StorRetBitBtn, StoragePrintBitBtn}) b->SetWidth(width);
  StorRetBitBtn->OnClick = [&Form](ui::Control* s) { Form.RetBitBtnClick(s); };
  StoragePrintBitBtn->OnClick = [this](ui::Control* s) { StoragePrintBitBtnClick(s); };
}

// The order matters: PrepareStorageInputs shows the panel of the chosen shape and fills the k
// list, and CalcStorage reads both.
void TStorageScreen::StorageWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  PrepareStorageInputs();
  CalcStorage();
}

void TStorageScreen::StoragePrintBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (!VORNForm) return;
  RunPrintJob(*VORNForm->PrintDialog, "VORN2000-Storage", TPageOrientation::Portrait, PrintStorageData);
}

void ShowStoragePanel() {
  if (!VORNForm) return;
  TVORNForm& f = *VORNForm;
  // The first opening has no shape chosen, which would leave all three size panels hidden. A
  // choice made earlier is kept.
  if (f.StorageComboBox->ItemIndex() < 0) f.StorageComboBox->SetItemIndex(0);
  f.StoragePanel->SetVisible(true);
  f.BgdImage->SetVisible(true);
  // Raised after the background image is shown, so the panel is not left behind it.
  f.StoragePanel->BringToFront();
  FillHaHelp(*f.StorhaHelp);
  LabelScreenButtons(*f.StorRetBitBtn, *f.StoragePrintBitBtn);
  // The captions have the ground from 12 to 222 less the gap of 16, so 194 pixels. Caption and
  // input positions must be the ones the controls were created with.
  FitCaptionColumn({f.StorLabel01, f.StorLabel02, f.StorLabel03, f.StorLabel04, f.StorLabel05, f.StorLabel06,
                    f.StorLabel07},
                   kCaptionLeft, kEditLeft, kCaptionGap);
  PrepareStorageInputs();
  CalcStorage();
}

// Brings units, shape panels and k list in line with the current unit system and choices. It
// computes no answer, so a caller that changes anything here must run CalcStorage afterwards.
void PrepareStorageInputs() {
  if (!VORNForm) return;
  TVORNForm& f = *VORNForm;
  for (ui::Label* l : {f.StorSqUntLabel01, f.StorSqUntLabel02, f.StorSqUntLabel03, f.StorCylUntLabel01,
                       f.StorCylUntLabel02, f.StorSphUntLabel})
    l->SetCaption(Unit(Qty::PipeLength));
  for (ui::Label* l : {f.StorUntLabel01, f.StorUntLabel02, f.StorUntLabel04}) l->SetCaption(Unit(Qty::Temperature));
  f.StorUntLabel03->SetCaption(Unit(Qty::SurfaceCoef));
  f.StorUntLabel05->SetCaption(Unit(Qty::Conductivity));
  f.StorAnsUntLabel->SetCaption(Unit(Qty::Thickness));
  const int shape = ShapeIndex();
  // At most one panel is visible. The visibility is more than looks: the three tank tests below
  // read it to tell which shape counts.
  f.StorSqPanel->SetVisible(shape == 0);
  f.StorCylPanel->SetVisible(shape == 1);
  f.StorSphPanel->SetVisible(shape == 2);
  // The hot table shows on red; the slot chosen stays chosen.
  const bool hot = f.HotRadio->Checked();
  // Refilled on each change, since chilled and hot water have tables of their own and the text of
  // the chosen item is the k the calculation uses.
  FillTableList(*f.StorKComboBox, hot ? KHotCells() : KChillCells());
  f.StorKComboBox->SetColor(hot ? ui::clRed : ui::clWhite);
}

// True needs the box panel visible and all three sizes above 0: 2 by 0 by 3 fails. As the panel
// stands for the choice, PrepareStorageInputs must have run since the shape last changed.
bool SquareTankInputValid() {
  if (!VORNForm) return false;
  const TVORNForm& f = *VORNForm;
  return f.StorSqPanel->Visible() && Num(f.StorSqWidEdit) > 0 && Num(f.StorSqHghEdit) > 0 && Num(f.StorSqLenEdit) > 0;
}

// Sizes typed earlier for another shape do not count, because that shape's panel is hidden.
bool CylinderTankInputValid() {
  if (!VORNForm) return false;
  const TVORNForm& f = *VORNForm;
  return f.StorCylPanel->Visible() && Num(f.StorCylDiaEdit) > 0 && Num(f.StorCylLenEdit) > 0;
}

bool SphereTankInputValid() {
  if (!VORNForm) return false;
  const TVORNForm& f = *VORNForm;
  return f.StorSphPanel->Visible() && Num(f.StorSphDiaEdit) > 0;
}

// A yes or no for StorageThickness, where StorageRefusal names the input at fault. The tank sizes
// are not part of it; the three tests above cover them.
bool StorageInputValid() {
  if (!VORNForm) return false;
  const TVORNForm& f = *VORNForm;
  for (const ui::Edit* e : {f.StorTdbEdit, f.StorTstEdit, f.StorTendEdit, f.StorTimeEdit, f.StorPercEdit})
    if (!NumTextGiven(e->Text())) return false;
  // The typed coefficient is required just when it is the one used; under another method the edit
  // may be empty.
  if (CoefMethod == 1 && !NumTextGiven(f.StorhaEdit->Text())) return false;
  if (!NumTextAccepted(f.StorKComboBox->Text())) return false;
  const long double Tdb = Num(f.StorTdbEdit), Tst = Num(f.StorTstEdit), Tend = Num(f.StorTendEdit);
  // Chilled water at 40 that may warm to 50 in a room at 90 passes; an end at 95 fails, since the
  // water cannot get warmer than the room. The comparisons are strict, so equal temperatures fail
  // too.
  if (f.ChillRadio->Checked()) return Tst < Tdb && Tst < Tend && Tend < Tdb;
  // The mirror image: hot water at 180 that may cool to 150 in a room at 70 passes, an end at 60
  // does not.
  if (f.HotRadio->Checked()) return Tdb < Tst && Tend < Tst && Tdb < Tend;
  return false;
}

namespace {

// The sizes of the shape in use, then the inputs below them, in their order on the screen.
std::vector<TScreenInput> StorageInputs() {
  // VORNForm is used untested here and in the helpers below, so their callers must have checked
  // it, as StorageRefusal, CalcStorage and PrintStorageData do.
  const TVORNForm& f = *VORNForm;
  std::vector<TScreenInput> in;
  // Sizes of the shapes not in use are left out, so a bad number in a hidden panel cannot refuse
  // the screen. With no shape chosen the list starts with the room temperature.
  switch (ShapeIndex()) {
    case 0: in = {{f.StorSqWidEdit, {}}, {f.StorSqHghEdit, {}}, {f.StorSqLenEdit, {}}}; break;
    case 1: in = {{f.StorCylDiaEdit, {}}, {f.StorCylLenEdit, {}}}; break;
    case 2: in = {{f.StorSphDiaEdit, {}}}; break;
    default: break;
  }
  // The order decides which input is reported when several are wrong, as the search stops at the
  // first. The true on StorhaEdit marks it as the typed coefficient, which ScreenInputsRefusal
  // treats apart.
  in.insert(in.end(), {{f.StorTdbEdit, {}},
                       {f.StorTstEdit, {}},
                       {f.StorhaEdit, {}, true},
                       {f.StorTendEdit, {}},
                       {f.StorKComboBox, Msg::Inputk, false,
                        [hot = f.HotRadio->Checked()](int Row) {
                          // The side was captured by value when the list was built, so Row is
                          // judged against the table of the water kind chosen at that moment.
                          return KCellRefusal(hot ? TWaterSide::Hot : TWaterSide::Chill, Row);
                        }},
                       {f.StorTimeEdit, {}},
                       {f.StorPercEdit, {}}});
  return in;
}

// The water's band on the right side of the room: chilled, Tst < Tend < Tdb; hot, the other
// way round.
TRefusal StorageBandRefusal() {
  const TVORNForm& f = *VORNForm;
  const long double Tdb = Num(f.StorTdbEdit), Tst = Num(f.StorTstEdit), Tend = Num(f.StorTendEdit);
  const bool hot = f.HotRadio->Checked();
  // Both kinds of water share the three tests and the pairs of names; the message alone differs,
  // "not above" for hot and "not below" for chilled. The first name belongs to the edit that gets
  // the blame.
  const auto rule = [hot](ui::Edit* E, Msg::TSlot A, Msg::TSlot B) -> TRefusal {
    return {E, ProgramText(hot ? Msg::RefusedNotAbove : Msg::RefusedNotBelow, ProgramText(A), ProgramText(B))};
  };
  // Written as a negated comparison, so that equal temperatures are refused as well as reversed
  // ones.
  if (hot ? !(Tst > Tdb) : !(Tst < Tdb)) return rule(f.StorTstEdit, Msg::InputTst, Msg::InputTdb);
  if (hot ? !(Tst > Tend) : !(Tst < Tend)) return rule(f.StorTstEdit, Msg::InputTst, Msg::InputTend);
  // Reached when Tst is on the right side of both others, so the fault lies with Tend. Chilled
  // with Tdb 90, Tst 40 and Tend 95 passes the first two tests and is refused here.
  if (hot ? !(Tend > Tdb) : !(Tend < Tdb)) return rule(f.StorTendEdit, Msg::InputTend, Msg::InputTdb);
  return {};
}

// The coefficient from the tank water's starting temperature.
long double StorageSurfaceCoef() {
  // Used by the calculation and by the printed sheet, so the sheet states the coefficient that
  // belongs to the answer.
  const TVORNForm& f = *VORNForm;
  return CalcSurfaceCoef(Num(f.StorhaEdit), 99999, Num(f.StorTstEdit), Num(f.StorTdbEdit));
}

// The thickness, or InvalidResult where the inputs give none.
long double StorageThickness() {
  const TVORNForm& f = *VORNForm;
  // Whichever test succeeds belongs to the visible shape, so the switch below reads sizes already
  // known to be above 0.
  if (!(SquareTankInputValid() || CylinderTankInputValid() || SphereTankInputValid())) return InvalidResult;
  if (!StorageInputValid()) return InvalidResult;
  const long double Tdb = Num(f.StorTdbEdit), Tst = Num(f.StorTstEdit), Tend = Num(f.StorTendEdit);
  const long double h = StorageSurfaceCoef();
  long double area = 0, volume = 0;
  switch (ShapeIndex()) {
    case 0: {
      const long double W = Num(f.StorSqWidEdit), H = Num(f.StorSqHghEdit), L = Num(f.StorSqLenEdit);
      area = BoxArea(L, W, H);
      volume = BoxVolume(L, W, H);
      break;
    }
    case 1:
      area = CylinderArea(Num(f.StorCylDiaEdit), Num(f.StorCylLenEdit));
      volume = CylinderVolume(Num(f.StorCylDiaEdit), Num(f.StorCylLenEdit));
      break;
    case 2:
      area = SphereArea(Num(f.StorSphDiaEdit));
      volume = SphereVolume(Num(f.StorSphDiaEdit));
      break;
    // With no shape, area and volume stay 0 and the test below turns that into InvalidResult.
    default: break;
  }
  // The filling reduces the water but not the surface: a volume of 200 filled to 75 percent counts
  // as 150, while heat still passes through the area of the whole tank.
  const long double water = volume * Num(f.StorPercEdit) / 100;
  // No surface, no water or no film coefficient: the tank routine would divide by zero.
  if (!(area > 0) || !(water > 0) || !IsPlottable(h) || !(h > 0)) return InvalidResult;
  return CalcTankThickness(area, water, Tdb, Tst, Tend, StrToNum(f.StorKComboBox->Text()), h, Num(f.StorTimeEdit));
}

}  // namespace

TRefusal StorageRefusal() {
  if (!VORNForm) return NoResultRefusal();
  // The single inputs come first, so the band is compared once each temperature has passed its own
  // field's rule.
  if (TRefusal r = ScreenInputsRefusal(StorageInputs())) return r;
  return StorageBandRefusal();
}

void CalcStorage() {
  if (!VORNForm) return;
  TVORNForm& f = *VORNForm;
  const TRefusal refused = StorageRefusal();
  // The thickness is computed just when nothing is refused. The two texts replace results at or
  // above 100 in. and 1000 mm.
  f.StorAnsLabel02->SetCaption(refused ? WithheldAnswer(refused) : ThicknessAnswer(StorageThickness(), "> 100", "> 1000"));
  // The unit label is passed twice: once to be hidden or shown with the answer, once as the
  // control that the line of an input still to be typed follows.
  ShowAnswers({f.StorAnsLabel02}, {f.StorAnsUntLabel}, {*f.StorRefusalLabel, kCaptionLeft, f.StorAnsUntLabel}, refused);
  std::vector<ui::Control*> inputs;
  // Built by the same function that StorageRefusal walks, so the marking covers the inputs that
  // were tested, with the sizes of the shape in use alone.
  for (const TScreenInput& in : StorageInputs()) inputs.push_back(in.Input);
  MarkRefusedInput(inputs, refused);
}

// The inputs are read from the controls, but the answer is the caption on the screen and is not
// computed again. CalcStorage must therefore have run since the last change, or the sheet would
// pair new inputs with an old answer.
void PrintStorageData() {
  if (!VORNForm) return;
  const TVORNForm& f = *VORNForm;
  const TUnitSystem u = UnitSystemForTables();
  PrintPortraitBackground();
  SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.25L);
  SetPrnBrush(ui::clWhite, ui::TBrushStyle::Clear);
  SetSheetFont(*f.StorageText, 18, 16);
  PrnText(0, 2, f.StorageText->Caption(), kSheetX, 40);
  long double y = 60;
  // y is captured by reference, so each call moves the next line down by 10 and the layout follows
  // the number of lines printed.
  const auto line = [&y](const std::string& Text) {
    PrnText(0, 2, Text, kSheetX, y);
    y += 10;
  };
  // Each line in the faces of the words it begins with (the tank shapes: L82..L84).
  const auto captionLine = [&](const ui::Label* L, const std::string& Rest) {
    SetSheetFont(*L, 20, 14);
    line(L->Caption() + Rest);
  };
  SetSheetFont(TextOfListLine(82), 20, 14);
  line(f.StorageComboBox->Text() + " - " + (f.HotRadio->Checked() ? f.HotRadio : f.ChillRadio)->Caption());
  const auto dim = [&](const ui::Label* L, const ui::Edit* E) {
    captionLine(L, " " + E->Text() + " " + UnitLabels[u][Qty::PipeLength]);
  };
  // The sheet lists the sizes of the chosen shape alone: three lines for a box, two for a
  // cylinder, one for a sphere.
  switch (ShapeIndex()) {
    case 0:
      dim(f.StorSqLabel01, f.StorSqWidEdit);
      dim(f.StorSqLabel02, f.StorSqHghEdit);
      dim(f.StorSqLabel03, f.StorSqLenEdit);
      break;
    case 1:
      dim(f.StorCylLabel01, f.StorCylDiaEdit);
      dim(f.StorCylLabel02, f.StorCylLenEdit);
      break;
    case 2: dim(f.StorSphLabel, f.StorSphDiaEdit); break;
    default: break;
  }
  captionLine(f.StorLabel01, " " + f.StorTdbEdit->Text() + UnitLabels[u][Qty::Temperature]);
  captionLine(f.StorLabel02, " " + f.StorTstEdit->Text() + UnitLabels[u][Qty::Temperature]);
  // Not printed through captionLine, because SheetSurfaceCoefText already puts the caption in
  // front and words the rest by the coefficient method.
  SetSheetFont(*f.StorLabel03, 20, 14);
  line(SheetSurfaceCoefText(f.StorLabel03->Caption(), f.StorhaEdit->Text(), StorageSurfaceCoef()));
  captionLine(f.StorLabel04, " " + f.StorTendEdit->Text() + UnitLabels[u][Qty::Temperature]);
  captionLine(f.StorLabel05, " " + f.StorKComboBox->Text() + " " + UnitLabels[u][Qty::Conductivity]);
  captionLine(f.StorLabel06, " " + f.StorTimeEdit->Text() + " " + f.StorUntLabel06->Caption());
  captionLine(f.StorLabel07, " " + f.StorPercEdit->Text() + " " + f.StorUntLabel07->Caption());
  SetSheetFont(*f.StorAnsLabel01, 20, 16, ui::fsBold);
  // An extra gap before the answer. For a box the lines run from 60 to 160, so the answer stands
  // at 180; for a cylinder at 170, for a sphere at 160.
  y += 10;
  // A refused input's line stands in place of the answer; the line of an input still to be
  // typed follows the answer, which reads "N/A".
  const TRefusal why = StorageRefusal();
  const bool refused = why && !why.ToBeTyped;
  line(f.StorAnsLabel01->Caption() + " " +
       (refused ? why.Line : f.StorAnsLabel02->Caption() + " " + UnitLabels[u][Qty::Thickness]));
  // The line that follows is a message and begins with no caption of the screen, so the font is
  // taken from the slot directly instead of through SetSheetFont.
  SetPrnFont(FontNames[20], 16, ui::clBlue, ui::fsBold);
  if (why.ToBeTyped) line(why.Line);
}

void OpenStorageScreen() {
  if (!VORNForm) return;
  // Run before ShowStoragePanel, which then makes the panel visible and raises it over the
  // background.
  BeginScreenOpen(TScreenGround::MenuPicture);
  ShowStoragePanel();
}
