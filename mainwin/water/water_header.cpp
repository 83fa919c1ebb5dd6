// The header lines of the water calculations' graphs and table pages.
#include "mainwin/water/water_header.h"

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
#include "foundation/img_draw.h"
#include "foundation/lang_captions.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_graph_page.h"
#include "mainwin/water/water_panel.h"
#include "mainwin/water/water_record.h"

namespace {

// C is a pointer to a member of the form, as the calculation's description holds it, so the
// control is looked up at the time of the call. An input the calculation lacks, a form that does
// not exist yet or a control that is null gives an empty text, and the header line then shows its
// caption without a value.
std::string ComboText(ui::ComboBox* TVORNForm::*C) {
  return C && VORNForm && VORNForm->*C ? (VORNForm->*C)->Text() : std::string();
}
// Edit boxes follow the same lookup, with the same empty text when there is nothing to read.
std::string EditText(ui::Edit* TVORNForm::*E) {
  return E && VORNForm && VORNForm->*E ? (VORNForm->*E)->Text() : std::string();
}
// The table pages set a caption's unit off by a blank.
std::string Spaced(const std::string& Unit) { return " (" + Unit + ")"; }
// For the unit "in" this gives "(in)", where Spaced puts a blank before the bracket.
std::string Close(const std::string& Unit) { return "(" + Unit + ")"; }

// A price the engine cannot give (gas or oil with an energy content of 0) reads as not
// available rather than as a number.
std::string PriceText() {
  // Fetched once, so that the value tested is also the value printed.
  const long double price = EnergyUnitCost();
  return IsPlottable(price) ? FmtNum(0, 3, price) : std::string("N/A");
}

}  // namespace

// Builds the text from the controls and settings as they stand, so a value changed after a run
// shows up at the next call. DewPoint is different: it prints a value left behind by a run, which
// is why it alone asks whose results are held.
std::string HeaderItemText(THeaderItem H, const TWaterCalcDesc& D, const TLocalInputs& In) {
  const bool chill = IsChill(D);
  switch (H) {
    case THeaderItem::None: return {};
    case THeaderItem::RoomTemp: return MessageTexts[Msg::RoomTemp] + In.TdbText + Unit(Qty::Temperature);
    case THeaderItem::LineTemp: return MessageTexts[Msg::OperatingTemp] + In.TopText + Unit(Qty::Temperature);
    case THeaderItem::SurfCoef: return SurfaceCoefText(In.haCaption, In.haText);
    case THeaderItem::FixedK:
      return QuantityNames[Qty::Conductivity] + " " + ComboText(D.In<TWaterInput::K>()) + " " + Unit(Qty::Conductivity);
    case THeaderItem::KName: return QuantityNames[Qty::Conductivity] + " " + Unit(Qty::Conductivity);
    case THeaderItem::FixedRH:
      // The Second input is the RH list on the chilled side and the surface-temperature list on
      // the hot side, so this case and FixedTsuf read the same input.
      return QuantityNames[Qty::RelHumidity] + " " + ComboText(D.In<TWaterInput::Second>()) + Unit(Qty::RelHumidity);
    case THeaderItem::FixedTsuf: return MessageTexts[Msg::HotTsufTitle] + ComboText(D.In<TWaterInput::Second>()) + Unit(Qty::Temperature);
    case THeaderItem::PipeSize: return MessageTexts[Msg::PipeSize] + ComboText(D.In<TWaterInput::PpSz>()) + Close(PipeSizeUnit());
    case THeaderItem::PipeSizeTable: return MessageTexts[Msg::PipeSize] + ComboText(D.In<TWaterInput::PpSz>()) + Spaced(PipeSizeUnit());
    case THeaderItem::Flow: return MessageTexts[Msg::FlowRate] + EditText(D.In<TWaterInput::Flow>()) + " " + Unit(Qty::FlowRate);
    case THeaderItem::FixedThick: return MessageTexts[Msg::InsThickness] + EditText(D.In<TWaterInput::Th>()) + Unit(Qty::Thickness);
    case THeaderItem::EnergyPrice:
      return MessageTexts[Msg::EnergyPrice] + " " + PriceText() + " " + water_panel::CurrencyText() + "/kWhr";
    case THeaderItem::OperatingTime:
      return MessageTexts[Msg::OperatingTime] + " " + ParamText(&TParamSource::EconHpDEdit) + " " +
             MessageTexts[Msg::HoursPerDay] + " x " + ParamText(&TParamSource::EconDpYEdit) + " " +
             MessageTexts[Msg::DaysPerYear];
    // The bracket names the unit system here, not a unit as in the two pipe-size cases above.
    case THeaderItem::SizeAxis:
      return MessageTexts[Msg::DiameterSymbol] + MessageTexts[Msg::PipeSize] +
             Spaced(UnitSystemNames[UnitSystemForTables()]);
    case THeaderItem::ThickCaption: return MessageTexts[Msg::InsThickness] + Spaced(Unit(Qty::Thickness));
    case THeaderItem::ThickAxis:
      return MessageTexts[Msg::ThicknessSymbol] + MessageTexts[Msg::InsThickness] + Spaced(Unit(Qty::Thickness));
    case THeaderItem::TempAxis:
      return MessageTexts[Msg::TemperatureSymbol] + MessageTexts[Msg::TemperatureWord] +
             Spaced(Unit(Qty::Temperature));
    case THeaderItem::LenAxis:
      return MessageTexts[Msg::LengthSymbol] + MessageTexts[Msg::LengthWord] + Spaced(Unit(Qty::PipeLength));
    case THeaderItem::TimeAxis: return MessageTexts[Msg::TimeSymbol] + MessageTexts[Msg::TimeWord] + Spaced(Unit(Qty::Time));
    // The wording is the title of the side's own heat-flow calculation, the slot its description
    // holds as Title; CostAxis does the same with the cost calculation.
    case THeaderItem::HeatFlowAxis:
      return MessageTexts[Msg::EnergySymbol] + MessageTexts[chill ? Msg::ChillEInsThTitle : Msg::HotElosTitle] +
             Spaced(Unit(Qty::HeatPerLength));
    case THeaderItem::CostAxis:
      return MessageTexts[Msg::CostSymbol] + MessageTexts[chill ? Msg::ChillECsInsThTitle : Msg::HotElosCstTitle] +
             Spaced(water_panel::CostUnitText());
    case THeaderItem::DewPoint:
      // DewPointTemp is shared between calculations, so without this check D's header could show
      // the dew point of another run.
      if (!WaterArraysHold(D.Id)) return {};
      // Beyond the saturation table the engine gives no dew point: not available, rather than
      // its marker as a number.
      return MessageTexts[Msg::DewPoint] + " " +
             (IsPlottable(DewPointTemp) ? UnitDecimals(DewPointTemp, 0, 1) : std::string("N/A")) + " " +
             Unit(Qty::Temperature);
  }
  // Reached only by a value outside the enumeration. The switch has no default, so compilers that
  // warn about unhandled enumerators can point at an item added without a text.
  return {};
}

namespace {

// Where the first piece of item H's text comes from in the message file.
TTextSource HeaderItemSource(THeaderItem Item, const TWaterCalcDesc& D) {
  using H = THeaderItem;
  // Has to stay in step with HeaderItemText: each case names the source of the words its text
  // begins with there. If a text is given another first piece, its case here changes too, or the
  // line may be drawn in a face chosen for other words.
  switch (Item) {
    case H::None: break;
    case H::RoomTemp: return TextOfSlot(Msg::RoomTemp);
    case H::LineTemp: return TextOfSlot(Msg::OperatingTemp);
    // This line begins with a dialog caption and not a message, so it is found by the dialog's
    // name and the label's name, and each side has its own dialog.
    case H::SurfCoef: return CaptionTextOf(IsChill(D) ? "ChillLocalDlg" : "HotLocalDlg", "haLabel");
    case H::FixedK:
    case H::KName: return QuantityNameText(Qty::Conductivity);
    case H::FixedRH: return QuantityNameText(Qty::RelHumidity);
    case H::FixedTsuf: return TextOfSlot(Msg::HotTsufTitle);
    case H::PipeSize:
    case H::PipeSizeTable: return TextOfSlot(Msg::PipeSize);
    case H::Flow: return TextOfSlot(Msg::FlowRate);
    case H::FixedThick:
    case H::ThickCaption: return TextOfSlot(Msg::InsThickness);
    case H::EnergyPrice: return TextOfSlot(Msg::EnergyPrice);
    case H::OperatingTime: return TextOfSlot(Msg::OperatingTime);
    case H::SizeAxis: return TextOfSlot(Msg::DiameterSymbol);
    case H::ThickAxis: return TextOfSlot(Msg::ThicknessSymbol);
    case H::TempAxis: return TextOfSlot(Msg::TemperatureSymbol);
    case H::LenAxis: return TextOfSlot(Msg::LengthSymbol);
    case H::TimeAxis: return TextOfSlot(Msg::TimeSymbol);
    case H::HeatFlowAxis: return TextOfSlot(Msg::EnergySymbol);
    case H::CostAxis: return TextOfSlot(Msg::CostSymbol);
    case H::DewPoint: return TextOfSlot(Msg::DewPoint);
  }
  // None ends up here. Its text is empty, so the source makes no visible difference, but one has
  // to be returned.
  return TextOfSlot(Msg::RoomTemp);
}

}  // namespace

std::string HeaderItemFace(THeaderItem H, const TWaterCalcDesc& D, int Slot) {
  return DrawnTextFace(HeaderItemSource(H, D), Slot);
}

namespace {

// A header position without its text, which GraphHeaderLines adds.
struct TPlace {
  int Row;
  bool Right;
  THeaderItem Item;
};

// Where each item of D's graph header stands.
std::vector<TPlace> GraphPlaces(const TWaterCalcDesc& D) {
  using H = THeaderItem;
  constexpr bool L = false, R = true;
  if (D.Kind == TWaterKind::Family) {
    std::vector<TPlace> p{{1, L, H::RoomTemp}, {1, R, H::LineTemp}};
    switch (FixedVar(D)) {
      // The quantity held fixed is shown with its chosen value. Where k varies from curve to curve
      // only its name and unit appear: ChillkConst gets k with its value in row 2, while
      // ChillRHConst gets the RH on the left and the bare k caption on the right.
      case TFamilyVar::K: p.push_back({2, R, H::FixedK}); break;
      case TFamilyVar::RH: p.insert(p.end(), {{2, L, H::FixedRH}, {2, R, H::KName}}); break;
      case TFamilyVar::Tsuf: p.insert(p.end(), {{2, L, H::FixedTsuf}, {2, R, H::KName}}); break;
    }
    p.push_back({3, R, H::SurfCoef});
    return p;
  }
  // Every other graph: the pipe size first, the temperatures on the second row, k on the
  // third, the coefficient on the fourth.
  std::vector<TPlace> p{{1, L, H::PipeSize}};
  if (D.Kind == TWaterKind::Tln) p.push_back({1, R, H::Flow});
  if (D.Kind == TWaterKind::OverallCost) p.push_back({1, R, H::EnergyPrice});
  p.insert(p.end(), {{2, L, H::RoomTemp}, {2, R, H::LineTemp}});
  // The hot surface-temperature graph has a Second list as well, but leaves this place empty.
  if (D.Kind == TWaterKind::Tsuf && IsChill(D)) p.push_back({3, L, H::FixedRH});
  if (D.Kind == TWaterKind::Tln || D.Kind == TWaterKind::Ttime) p.push_back({3, L, H::FixedThick});
  if (D.Kind == TWaterKind::OverallCost) p.push_back({3, L, H::OperatingTime});
  // Added last so that k follows whatever was put at the left of row 3, which keeps the lines in
  // row order, left before right. For Tln the rows come out as size and flow, the two
  // temperatures, thickness and k, then the coefficient.
  p.insert(p.end(), {{3, R, H::FixedK}, {4, R, H::SurfCoef}});
  return p;
}

}  // namespace

std::vector<THeaderLine> GraphHeaderLines(const TWaterCalcDesc& D, const TLocalInputs& In) {
  std::vector<THeaderLine> lines;
  for (const TPlace& p : GraphPlaces(D)) lines.push_back({p.Row, p.Right, p.Item, HeaderItemText(p.Item, D, In)});
  return lines;
}

// These titles carry no symbol and set the unit close up, unlike the table captions for the same
// quantities. The default covers the kinds plotted over insulation thickness.
std::string GraphXAxisTitle(const TWaterCalcDesc& D) {
  switch (D.Kind) {
    case TWaterKind::Family: return MessageTexts[Msg::PipeSize] + Close(UnitSystemNames[UnitSystemForTables()]);
    case TWaterKind::Tln: return MessageTexts[Msg::LengthWord] + Close(Unit(Qty::PipeLength));
    case TWaterKind::Ttime: return MessageTexts[Msg::TimeWord] + Close(Unit(Qty::Time));
    default: return MessageTexts[Msg::InsThickness] + Close(Unit(Qty::Thickness));
  }
}

void DrawGraphHeader(ui::Image& Img, const TGraphPage& P, const TWaterCalcDesc& D, const TLocalInputs& In) {
  // Line 1 is the title's; the coefficient keeps the fifth line on every screen, under the
  // fullest header's four.
  for (const THeaderLine& l : GraphHeaderLines(D, In)) {
    // Set anew for each line, since the face depends on where that item's words come from.
    SetImageFont(Img, HeaderItemFace(l.Item, D, GraphTextFontSlot), FontSize, ui::clBlue, 0);
    HeaderText(Img, P, l.Item == THeaderItem::SurfCoef ? 5 : l.Row + 1, l.Right, l.Text);
  }
  // XAxisTitle measures and draws in the font that is set, so the last item's face must not carry
  // over to it.
  SetImageFont(Img, FontNames[GraphTextFontSlot], FontSize, ui::clBlue, 0);
  XAxisTitle(Img, P, GraphXAxisTitle(D));
}
