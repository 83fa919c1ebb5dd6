#include "mainwin/screens/appendix_screen.h"

#include <algorithm>
#include <string>

#include "foundation/engine/numtext.h"
#include "foundation/engine/psychrometrics.h"
#include "foundation/img_draw.h"
#include "foundation/page_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screen_open.h"
#include "mainwin/screens/screen_inputs.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_checks.h"
#include "platform/application.h"

namespace {

constexpr int ConvCoefPage = 5;      // the page with the chart of the air's surface coefficient
constexpr int ConvCoefChartHeight = 530;
constexpr int TdpEditLeft = 248, TdpUnitLeft = 300;  // the dew point's edit and unit, as designed
constexpr int BoxInset = 4;                          // kept free inside the raised box's edge

ui::TFontSpec CourierFont(int Pixels, ui::TColor Colour, ui::TFontStyles Style) {
  ui::TFontSpec f;
  f.name = "Courier New";
  f.height = Pixels;
  f.color = Colour;
  f.style = Style;
  return f;
}

ui::Label* PlainLabel(ui::Control* Parent, const char* Name, int X, int Y) {
  auto* l = new ui::Label(Parent, Name);
  l->SetAutoSize(true);
  l->SetLeft(X);
  l->SetTop(Y);
  return l;
}

ui::Label* UnitLabel(ui::Control* Parent, const char* Name, int X, int Y) {
  ui::Label* l = PlainLabel(Parent, Name, X, Y);
  l->SetFont(CourierFont(17, ui::clBlack, ui::fsBold));
  return l;
}

// The answers: a black box with the number centred in it.
ui::Label* AnswerLabel(ui::Control* Parent, const char* Name, int X, int Y, int W, ui::TColor Colour) {
  auto* l = new ui::Label(Parent, Name);
  l->SetAutoSize(false);
  l->SetBounds(X, Y, W, 25);
  l->SetTransparent(false);
  l->SetColor(ui::clBlack);
  l->SetFont(CourierFont(20, Colour, 0));
  l->SetAlignment(ui::TAlignment::Center);
  l->SetCaption("N/A");
  return l;
}

}  // namespace

void TAppendixScreen::CreateAppendixScreen(TVORNForm& Form) {
  auto* self = this;
  // The strips above the pages lie on top of the tab control, in this order.
  APDXLabel = new ui::Label(Form.APDXPanel, "APDXLabel");
  APDXLabel->SetAutoSize(false);
  APDXLabel->SetHeight(24);
  APDXLabel->SetAlign(ui::TAlign::Top);
  APDXLabel->SetTransparent(false);
  APDXLabel->SetColor(ui::clYellow);
  APDXLabel->SetAlignment(ui::TAlignment::Center);
  APDXApPanel = new ui::Panel(Form.APDXPanel, "APDXApPanel");
  APDXApPanel->SetHeight(105);
  APDXApPanel->SetAlign(ui::TAlign::Top);
  StaticText2 = new ui::StaticText(Form.APDXPanel, "StaticText2");
  StaticText2->SetAutoSize(false);
  StaticText2->SetHeight(8);
  StaticText2->SetAlign(ui::TAlign::Top);
  StaticText2->SetTransparent(false);
  StaticText2->SetColor(ui::clYellow);
  StaticText2->SetCaption("");

  const TReadingPage page = CreateReadingPage(*Form.APDXPanel, *Form.APDXTabControl, "APDX", AppendixDesignRange);
  APDXScrollBox = page.ScrollBox;
  APDXImage = page.Image;
  Form.APDXTabControl->OnChange = [self](ui::Control* s) { self->APDXTabControlChange(s); };
  APDXImage->OnMouseDown = [self](ui::Control* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    self->APDXImageMouseDown(s, b, sh, x, y);
  };
  APDXImage->OnMouseMove = [self](ui::Control* s, ui::TShiftState sh, int x, int y) {
    self->APDXImageMouseMove(s, sh, x, y);
  };
  APDXImage->OnMouseUp = [self](ui::Control* s, ui::TMouseButton b, ui::TShiftState sh, int x, int y) {
    self->APDXImageMouseUp(s, b, sh, x, y);
  };

  ui::Panel* P = APDXApPanel;
  // The raised boxes first: the labels lie over them.
  Bevel23 = new ui::Bevel(P, "Bevel23");
  Bevel23->SetBounds(0, 36, 345, 69);
  Bevel25 = new ui::Bevel(P, "Bevel25");
  Bevel25->SetBounds(352, 36, 345, 69);

  auto edit = [&](const char* Name, int X, int Y) {
    auto* e = new ui::Edit(P, Name);
    e->SetBounds(X, Y, 50, 28);
    e->OnChange = [self](ui::Control* s) { self->APDXApWhenDataChange(s); };
    return e;
  };
  APDXApTdbLabel = PlainLabel(P, "APDXApTdbLabel", 148, 4);
  APDXApTdbEdit = edit("APDXApTdbEdit", 356, 4);
  APDXApTdbUntLabel = UnitLabel(P, "APDXApTdbUntLabel", 416, 8);

  APDXApTdpLabel1 = PlainLabel(P, "APDXApTdpLabel1", 20, 40);
  APDXApTdpEdit = edit("APDXApTdpEdit", TdpEditLeft, 40);
  APDXApTdpUntLabel = UnitLabel(P, "APDXApTdpUntLabel", TdpUnitLeft, 44);
  APDXApRHLabel1 = PlainLabel(P, "APDXApRHLabel1", 20, 76);
  APDXApRHAnsLabel = AnswerLabel(P, "APDXApRHAnsLabel", 228, 76, 110, ui::clLime);

  APDXApRHLabel2 = PlainLabel(P, "APDXApRHLabel2", 372, 48);
  APDXApRHUntEdit = edit("APDXApRHUntEdit", 600, 44);
  APDXApRHUntLabel2 = UnitLabel(P, "APDXApRHUntLabel2", 652, 48);
  APDXApRHUntLabel2->SetCaption("%");
  APDXApTdpLabel2 = PlainLabel(P, "APDXApTdpLabel2", 372, 76);
  // As wide as the other answer: a dew point with its unit in words (Thai) needs the room.
  APDXApTdpAnsLabel = AnswerLabel(P, "APDXApTdpAnsLabel", 582, 76, 110, ui::clYellow);
  for (ui::Label* answer : {APDXApRHAnsLabel, APDXApTdpAnsLabel})
    answer->OnClick = [self](ui::Control* s) { self->APDXApWhenDataChange(s); };
  // A refused input's line in the place of a box's answer row.
  const int rowTop = 72, rowHeight = 105 - rowTop - 1;
  APDXApRHRefusalLabel = screen_inputs::NewRefusalLine(P, "APDXApRHRefusalLabel", Bevel23->Left() + 2 * BoxInset,
                                                       rowTop, Bevel23->Width() - 4 * BoxInset, rowHeight);
  APDXApTdpRefusalLabel = screen_inputs::NewRefusalLine(P, "APDXApTdpRefusalLabel", Bevel25->Left() + 2 * BoxInset,
                                                        rowTop, Bevel25->Width() - 4 * BoxInset, rowHeight);
}

void TAppendixScreen::APDXTabControlChange(ui::Control* Sender) {
  (void)Sender;
  ShowAppendixPanel();
}

void TAppendixScreen::APDXApWhenDataChange(ui::Control* Sender) {
  (void)Sender;
  CalcAppendixDewPoint();
}

void TAppendixScreen::APDXImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                                         int X, int Y) {
  (void)Sender, (void)Button, (void)Shift;
  ImageDragDown(X, Y);
}

void TAppendixScreen::APDXImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Shift;
  ImageDragMove(*APDXScrollBox, X, Y);
}

void TAppendixScreen::APDXImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift,
                                       int X, int Y) {
  (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
  ImageDragUp();
}

void OpenAppendixScreen() {
  if (!VORNForm) return;
  BeginScreenOpen();
  ShowAppendixPanel();
}

void ShowAppendixPanel() {
  if (!VORNForm) return;
  TVORNForm& F = *VORNForm;
  F.APDXPanel->SetVisible(true);
  ResetReadingPage({F.APDXScrollBox, F.APDXImage}, AppendixDesignRange);
  SetAppendixUnitLabels();
  CalcAppendixDewPoint();
  DrawAppendixPage(std::max(0, F.APDXTabControl->TabIndex()));
}

void SetAppendixUnitLabels() {
  if (!VORNForm || !VORNForm->APDXApTdbUntLabel) return;
  const std::string& label = UnitLabels[UnitSystemForTables()][Qty::Temperature];
  VORNForm->APDXApTdbUntLabel->SetCaption(label);
  VORNForm->APDXApTdpUntLabel->SetCaption(label);
  // A unit too wide for the room after its edit moves both to the left, so that the unit
  // still ends inside the dew point's box.
  TVORNForm& F = *VORNForm;
  const int boxRight = F.Bevel23->Left() + F.Bevel23->Width() - BoxInset;
  const int shift = std::max(0, TdpUnitLeft + F.APDXApTdpUntLabel->Width() - boxRight);
  F.APDXApTdpEdit->SetLeft(TdpEditLeft - shift);
  F.APDXApTdpUntLabel->SetLeft(TdpUnitLeft - shift);
}

void CalcAppendixDewPoint() {
  if (!VORNForm || !VORNForm->APDXApTdbEdit) return;
  TVORNForm& F = *VORNForm;
  const TUnitSystem u = UnitSystemForTables();
  F.APDXApRHAnsLabel->SetCaption("N/A");
  F.APDXApTdpAnsLabel->SetCaption("N/A");
  // A refused input gives its box no answer: the line says why (Tdb's in both boxes).
  const TRefusal tdb = FieldRefusalOf(*F.APDXApTdbEdit);
  const TRefusal tdp = tdb ? tdb : FieldRefusalOf(*F.APDXApTdpEdit);
  const TRefusal rh = tdb ? tdb : FieldRefusalOf(*F.APDXApRHUntEdit);
  // Its answers keep their own colours: an empty edit is no entry here, never named.
  screen_inputs::ShowAnswers({}, {F.APDXApRHLabel1, F.APDXApRHAnsLabel},
                             {*F.APDXApRHRefusalLabel, F.APDXApRHRefusalLabel->Left(), nullptr}, tdp);
  screen_inputs::ShowAnswers({}, {F.APDXApTdpLabel2, F.APDXApTdpAnsLabel},
                             {*F.APDXApTdpRefusalLabel, F.APDXApTdpRefusalLabel->Left(), nullptr}, rh);
  const std::string tdbText = F.APDXApTdbEdit->Caption();
  if (tdb || !NumTextGiven(tdbText)) return;
  const long double Tdb = StrToNum(tdbText);
  const std::string tdpText = F.APDXApTdpEdit->Caption();
  if (!tdp && NumTextGiven(tdpText)) {
    const long double RH = CalcRelHumidity(Tdb, StrToNum(tdpText));
    if (RH != InvalidResult) F.APDXApRHAnsLabel->SetCaption(FmtNum(0, 0, RH) + UnitLabels[u][Qty::RelHumidity]);
  }
  const std::string rhText = F.APDXApRHUntEdit->Caption();
  if (!rh && NumTextGiven(rhText)) {
    const long double Tdp = CalcDewPoint(Tdb, StrToNum(rhText));
    if (Tdp != InvalidResult) F.APDXApTdpAnsLabel->SetCaption(FmtNum(0, 1, Tdp) + UnitLabels[u][Qty::Temperature]);
  }
}

void DrawAppendixPage(int Tab) {
  if (!VORNForm) return;
  const TWaitBoxScope wait;
  ui::Image& image = *VORNForm->APDXImage;
  SetImagePen(image, ui::clBlue, ui::TPenStyle::Solid, 4);
  SetImageBrush(image, ui::clWhite, ui::TBrushStyle::Clear);
  SetImageFontDefCharset(image, FontNames[4], 12, ui::clBlack, 0);
  const std::string tag = "@APDX" + std::to_string(Tab + 1);
  std::int32_t y = DrawApdSection(tag, image, 20, 20, 25);
  DrawImageLine(image, 20, 60, image.Width() - 50, 60, ui::clBlue);
  if (Tab == ConvCoefPage) {
    // A missing chart shows its error once; the page keeps its text and its length.
    ui::Application::Guard([&] {
      ui::Picture chart;
      LoadPictureFile(chart, AppDir + "QULgraph\\ha.jpg");
      DrawImagePicture(image, 10, y, 10 + chart.Width(), y + chart.Height(), chart);
    });
    y += ConvCoefChartHeight;
  }
  VORNForm->APDXScrollBox->SetVertRange(y);
}
