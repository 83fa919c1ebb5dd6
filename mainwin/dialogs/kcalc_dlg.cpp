/*
 * Shows how the insulation's k value varies with mean temperature in three ways: a graph point to
 * drag, two fixed tables and a typed number. All three end in CalcKAtMeanTemp, so they agree for
 * one temperature. The constructor builds and places the controls; FormActivate then fills in
 * whatever depends on the unit system, and must run again when that system changes. The mouse
 * handlers share KPointDragging and KPointDragX: pressing starts a drag, moving shifts the point
 * and its two labels, releasing ends it.
 */
#include "mainwin/dialogs/kcalc_dlg.h"

#include <string>

#include "foundation/engine/tanks_economics.h"
#include "foundation/img_draw.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/dialog_keys.h"

namespace {

constexpr int kFormWidth = 590, kFormHeight = 570;
constexpr int kImageWidth = 550, kImageHeight = 264;
// Six columns of 90 make 540 pixels, and KTable adds 4 to that. The temperature arrays take their
// length from kTableCols, so a new column needs a new temperature in each row of both.
constexpr int kTableCols = 6, kTableColWidth = 90;
// Dark blue of the graph picture, carried on around it by the panel.
constexpr ui::TColor kGraphBackground = ui::RGBColor(18, 34, 70);

// The mean temperatures of the two tables: inch-pound in °F, SI and kCal in °C.
constexpr long double kTableTempsEng[2][kTableCols] = {{-80.0L, -60.0L, -40.0L, -20.0L, 0.0L, 20.0L},
                                                        {40.0L, 60.0L, 80.0L, 100.0L, 120.0L, 140.0L}};
// Serves every unit system other than 1, not just one of them; see the choice in FormActivate.
constexpr long double kTableTempsMetric[2][kTableCols] = {{-50.0L, -40.0L, -30.0L, -20.0L, -10.0L, 0.0L},
                                                           {10.0L, 20.0L, 30.0L, 40.0L, 50.0L, 60.0L}};

// Auto-sizing goes off before the bounds are set, so the bar spans the form whatever its caption.
// The three bars are stacked by tops 22 apart, which is also their height.
ui::StaticText* HeadBar(ui::Form* f, const char* name, int top) {
  auto* s = new ui::StaticText(f, name);
  s->SetAutoSize(false);
  s->SetBounds(0, top, kFormWidth, 22);
  s->SetColor(ui::clNavy);
  s->SetFontColor(ui::clWhite);
  s->SetFontSize(10);
  s->SetFontStyle(ui::fsBold);
  s->SetAlignment(ui::TAlignment::Center);
  // In the middle of the bar: a face whose marks rise above its line (the Japanese edition's)
  // keeps them.
  s->SetLayout(ui::TTextLayout::Center);
  return s;
}

// Centred on the form: 6 * 90 + 4 gives a width of 544, so the left edge is (590 - 544) / 2 = 23.
// The constructor lines its bottom row up with that edge.
ui::StringGrid* KTable(ui::Form* f, const char* name, int top) {
  auto* g = new ui::StringGrid(f, name);
  g->SetDefaultColWidth(kTableColWidth);
  g->SetDefaultRowHeight(22);
  g->SetColCount(kTableCols);
  g->SetRowCount(2);
  // The temperature row is not a fixed row: a fixed row is drawn on the button face, where
  // the yellow text would not read. Nothing in the tables is editable, so nothing is lost.
  g->SetFixedCols(0);
  g->SetFixedRows(0);
  g->SetEditing(false);
  g->SetColor(ui::clNavy);
  g->SetFontColor(ui::clYellow);
  g->SetFontStyle(ui::fsBold);
  g->SetBounds((kFormWidth - kTableCols * kTableColWidth - 4) / 2, top, kTableCols * kTableColWidth + 4, 2 * 22 + 4);
  return g;
}

// The temperatures must already be in unit system u, because they are labelled with its unit and
// handed to CalcKAtMeanTemp unconverted. Row 0 gets the temperature, row 1 the k below it.
void FillKTable(ui::StringGrid& g, const long double (&temps)[kTableCols], TUnitSystem u) {
  for (int i = 0; i < kTableCols; ++i) {
    g.SetCell(i, 0, FmtNum(0, 1, temps[i]) + UnitLabels[u][Qty::Temperature]);
    g.SetCell(i, 1, FmtNum(0, 4, CalcKAtMeanTemp(temps[i])));
  }
  g.SetRowCol(-1, -1);  // a read-out, with no cell picked
}

}  // namespace

// Takes the left edge of the point, not its centre. With the 16-pixel point centred on x 102 the
// left edge is 94, and 252 - 160 * 94 / 324 = 205.58 gives a top of 206; at the right end, left
// edge 424 gives 43. The long double constants keep the division from being cut to whole numbers.
std::int32_t KGraphLineY(std::int32_t X) { return Round(252.0L - 160.0L * X / 324.0L); }

// Interpolates linearly over the 330 pixels between the two ends. They lie 5.5 steps apart, so one
// step takes 60 pixels, the same spacing FormActivate gives the axis numbers. X is not limited
// here: the caller keeps it between KGraphLeftX and KGraphRightX.
long double KGraphTmeanAtX(std::int32_t X) {
  const TUnitSystem u = UnitSystemForTables();
  const long double start = TAxisScale[u][1], step = TAxisScale[u][2];
  const long double tl = start + step / 2.0L, tr = start + 6.0L * step;
  return tl + (tr - tl) * (X - KGraphLeftX) / static_cast<long double>(KGraphRightX - KGraphLeftX);
}

// No separator is added after AppDir, so AppDir has to end with one.
std::string KGraphFileName() { return AppDir + "QULgraph\\" + "kGrh.bmp"; }

TkCalcDlg::TkCalcDlg() : ui::Form("kCalcDlg") {
  SetBorderStyle(ui::TBorderStyle::Single);
  SetFormStyle(ui::TFormStyle::StayOnTop);
  SetPosition(ui::TPosition::ScreenCenter);
  SetClientSize(kFormWidth, kFormHeight);
  SetCaption("-TEVRALON k Value");

  Head1StaticText = HeadBar(this, "Head1StaticText", 0);
  Head2StaticText = HeadBar(this, "Head2StaticText", 22);
  Head3StaticText = HeadBar(this, "Head3StaticText", 44);

  kCalcPanel = new ui::Panel(this, "kCalcPanel");
  // The panel is 558 by 294: the picture with its inset on each side, and 22 pixels more at the
  // bottom for the line of the temperature axis' title.
  kCalcPanel->SetBounds((kFormWidth - kImageWidth - 2 * KImageInset) / 2, 74, kImageWidth + 2 * KImageInset,
                        kImageHeight + 2 * KImageInset + 22);
  kCalcPanel->SetBevelWidth(2);
  kCalcPanel->SetColor(kGraphBackground);
  kCalcImage = new ui::Image(kCalcPanel, "kCalcImage");
  kCalcImage->SetBounds(KImageInset, KImageInset, kImageWidth, kImageHeight);
  PointShape = new ui::Shape(kCalcPanel, "PointShape");
  PointShape->SetShapeType(ui::Shape::TShapeType::Circle);
  PointShape->SetBrushColor(ui::clLime);
  PointShape->SetPenColor(ui::clBlack);
  PointShape->SetCursor(ui::TCursor::HandPoint);
  // Starts with its centre on KGraphLeftX. KGraphLineY gets the same left edge that is passed as
  // the first bound, as it expects.
  PointShape->SetBounds(KGraphLeftX - KPointSize / 2, KGraphLineY(KGraphLeftX - KPointSize / 2), KPointSize,
                        KPointSize);
  MoveTLabel = new ui::Label(kCalcPanel, "MoveTLabel");
  MoveTLabel->SetAutoSize(true);
  MoveTLabel->SetColor(ui::clWhite);
  MoveTLabel->SetFontColor(ui::clBlue);
  MovekLabel = new ui::Label(kCalcPanel, "MovekLabel");
  MovekLabel->SetAutoSize(true);
  MovekLabel->SetColor(kGraphBackground);
  MovekLabel->SetFontColor(ui::clAqua);
  TmeanStaticText = new ui::StaticText(kCalcPanel, "TmeanStaticText");
  TmeanStaticText->SetAutoSize(false);
  TmeanStaticText->SetBounds(KImageInset, KImageInset + kImageHeight, kImageWidth, 20);
  TmeanStaticText->SetAlignment(ui::TAlignment::Center);
  TmeanStaticText->SetColor(kGraphBackground);
  TmeanStaticText->SetFontColor(ui::clWhite);

  kTbl1StrGrd = KTable(this, "kTbl1StrGrd", 382);
  kTbl2StrGrd = KTable(this, "kTbl2StrGrd", 438);

  // The bottom row is measured from the tables' left edge, and its Close button ends at their
  // right edge, so a change of the column width moves them together.
  const int rowTop = 512, left = kTbl1StrGrd->Left();
  TmeanLabel = new ui::Label(this, "TmeanLabel");
  TmeanLabel->SetBounds(left, rowTop + 6, 130, 20);
  TmeanLabel->SetCaption("-Mean Temperature");
  TmeanEdit = new ui::Edit(this, "TmeanEdit");
  TmeanEdit->SetBounds(left + 134, rowTop + 2, 70, 24);
  TmeanULabel = new ui::Label(this, "TmeanULabel");
  TmeanULabel->SetBounds(left + 208, rowTop + 6, 40, 20);
  kValLabel = new ui::Label(this, "kValLabel");
  // Two lines, for the line of a refused temperature.
  kValLabel->SetAutoSize(false);
  kValLabel->SetWordWrap(true);
  const int closeLeft = left + kTbl1StrGrd->Width() - 90;
  // Fills what is left between the unit label and the button: from 277 to 8 pixels before 477,
  // which is 192 wide.
  kValLabel->SetBounds(left + 254, rowTop + 6, closeLeft - 8 - (left + 254), 40);
  kValLabel->SetFontColor(ui::clBlue);
  kValLabel->SetFontStyle(ui::fsBold);
  CloseBitBtn = new ui::BitBtn(this, "CloseBitBtn");
  CloseBitBtn->SetBounds(closeLeft, rowTop, 90, 30);
  CloseBitBtn->SetCaption("-Close");

  // Connected once all the controls exist, since the handlers use several of them through the
  // members.
  OnActivate = [this](ui::Control* s) { FormActivate(s); };
  PointShape->OnMouseDown = [this](ui::Control* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    PointShapeMouseDown(s, b, sh, x, y);
  };
  PointShape->OnMouseMove = [this](ui::Control* s, ui::TShiftState sh, int x, int y) { PointShapeMouseMove(s, sh, x, y); };
  PointShape->OnMouseUp = [this](ui::Control* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    PointShapeMouseUp(s, b, sh, x, y);
  };
  TmeanEdit->OnChange = [this](ui::Control* s) { TmeanEditChange(s); };
  CloseBitBtn->OnClick = [this](ui::Control* s) { CloseBitBtnClick(s); };
}

// Brings everything that depends on the unit system up to date and puts the point back at the left
// end of the line. The typed temperature is kept as text and is not converted here; its k is
// worked out again at the end.
void TkCalcDlg::FormActivate(ui::Control* Sender) {
  (void)Sender;
  const TUnitSystem u = UnitSystemForTables();
  // The same two entries drive KGraphTmeanAtX, so the numbers drawn on the axis and the
  // temperature shown while dragging rest on one scale.
  const long double tStart = TAxisScale[u][1], tStep = TAxisScale[u][2];
  const long double kStart = KAxisScale[u][1], kStep = KAxisScale[u][2];
  // A drag still open would go on from a grab position that belongs to the point's old place.
  KPointDragging = false;
  Head3StaticText->SetCaption(MessageTexts[Msg::KAxisTitle] + " , " + UnitLabels[u][Qty::Conductivity]);
  SetClientSize(kFormWidth, kFormHeight);
  const int left = KGraphLeftX - PointShape->Width() / 2;
  PointShape->SetBounds(left, KGraphLineY(left), PointShape->Width(), PointShape->Height());
  // Emptied, the travelling labels are hidden: an empty label would still paint its colour.
  for (ui::Label* l : {MovekLabel, MoveTLabel}) {
    l->SetCaption("");
    l->SetVisible(false);
  }
  TmeanStaticText->SetCaption(MessageTexts[Msg::MeanTempAxisTitle] + " (" + UnitLabels[u][Qty::Temperature] + ")");

  // A fresh copy of the picture wipes the labels of the previous unit system.
  ui::Picture graph;
  LoadPictureFileKept(graph, KGraphFileName());
  kCalcImage->SetPicture(graph);
  ui::Image& img = *kCalcImage;
  // Font and brush are set on the image before any text is drawn. The clear brush style leaves the
  // picture visible behind the numbers.
  SetImageFont(img, FontNames[17], 10, ui::clWhite, 0);
  SetImageBrush(img, ui::clWhite, ui::TBrushStyle::Clear);
  // Eight temperatures, from the start to seven steps above it, run rightwards from x 72 to x 492.
  // The nine k values in the next line run upwards from y 232 to y 40, because y grows downwards.
  for (int i = 0; i <= 7; ++i) DrawImageText(img, 1, 2, 72 + 60 * i, 254, FmtNum(0, 0, tStart + i * tStep));
  for (int i = 0; i <= 8; ++i) DrawImageText(img, 2, 2, 58, 232 - 24 * i, FmtNum(0, 4, kStart + i * kStep));

  // Unit system 1 is the inch-pound one; the others share the Celsius temperatures.
  const auto& temps = u == 1 ? kTableTempsEng : kTableTempsMetric;
  FillKTable(*kTbl1StrGrd, temps[0], u);
  FillKTable(*kTbl2StrGrd, temps[1], u);
  TmeanULabel->SetCaption(UnitLabels[u][Qty::Temperature]);
  // Called directly because the text has not changed, yet its k and unit depend on the system.
  TmeanEditChange(TmeanEdit);
}

void TkCalcDlg::PointShapeMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X,
                                    int Y) {
  (void)Sender, (void)Button, (void)Shift, (void)Y;
  KPointDragging = true;
  // X is counted from the point's own left edge, so this is the spot where the point was grabbed.
  KPointDragX = X;
}

// Works without a button check of its own: KPointDragging alone tells a drag from a mouse merely
// passing over the point.
void TkCalcDlg::PointShapeMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Shift, (void)Y;
  if (!KPointDragging) return;
  const TUnitSystem u = UnitSystemForTables();
  const int half = PointShape->Width() / 2;
  int left = PointShape->Left();
  // Grabbed at 5 with the mouse now at 9, the point moves 4 to the right. The mouse is then at 5
  // within the point again, so KPointDragX needs no update during the drag.
  if (X != KPointDragX) left += X - KPointDragX;
  // The limits hold for the centre, so the left edge stays between 94 and 424 however far the
  // mouse goes.
  if (left + half < KGraphLeftX) left = KGraphLeftX - half;
  if (left + half > KGraphRightX) left = KGraphRightX - half;
  const int top = KGraphLineY(left);
  PointShape->SetBounds(left, top, PointShape->Width(), PointShape->Height());

  // The temperature belongs to the centre, whereas the height above was taken from the left edge;
  // the two functions expect different positions.
  const long double t = KGraphTmeanAtX(left + half);
  MoveTLabel->SetCaption(FmtNum(0, 1, t) + " " + UnitLabels[u][Qty::Temperature]);
  MoveTLabel->SetLeft(left + 20);
  MoveTLabel->SetTop(top + 10);
  MovekLabel->SetCaption(FmtNum(0, 4, CalcKAtMeanTemp(t)) + " " + UnitLabels[u][Qty::Conductivity]);
  MovekLabel->SetLeft(left + 20);
  MovekLabel->SetTop(top - 10);
  // Shown last, once both labels have their text and place, so no empty or misplaced label appears
  // at the first move.
  MoveTLabel->SetVisible(true);
  MovekLabel->SetVisible(true);
}

// The labels stay in view with the last reading; FormActivate is what hides them.
void TkCalcDlg::PointShapeMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
  KPointDragging = false;
}

// Ends in one of three states: the reason for a refusal in red, nothing for an empty field, or the
// k in blue. StrToNum is reached only by a text that is given and not refused.
void TkCalcDlg::TmeanEditChange(ui::Control* Sender) {
  (void)Sender;
  const std::string text = TmeanEdit->Text();
  // A refused temperature has no k: the line says why, in the k's place.
  const ui::TFieldRefusal refused = ui::FieldRefusal(*TmeanEdit);
  kValLabel->SetFontColor(refused ? ui::clRed : ui::clBlue);
  if (refused) kValLabel->SetCaption(refused.Line);
  else if (!NumTextGiven(text)) kValLabel->SetCaption("");
  else kValLabel->SetCaption(MessageTexts[Msg::KValueReadout] + " " + FmtNum(0, 4, CalcKAtMeanTemp(StrToNum(text))));
}

void TkCalcDlg::CloseBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  // Hidden, not destroyed: FormActivate can still be called on it, and the typed temperature is
  // there at the next showing.
  Hide();
}
