#include "mainwin/number_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

#include "base/state_registry.h"
#include "foundation/engine/numtext.h"
#include "foundation/engine/unit_convert.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/dialog_keys.h"
#include "mainwin/water/water_inputs.h"
#include "platform/application.h"
#include "platform/forms.h"

namespace {

using K = TNumberKind;
constexpr long double kNoLimit = std::numeric_limits<long double>::infinity();

// The range of a kind by unit system (inch-pound, SI, kCal) and the unit its limits are
// written with (a quantity's label, or a fixed text).
struct TKindRange {
  TNumberKind Kind;  // its row's kind: the table is read by position
  std::array<long double, 3> Low, High;
  bool LowExcluded;
  TQuantity Unit;  // 0: FixedUnit, or none
  const char* FixedUnit = "";
};
constexpr std::array<long double, 3> kZero{0, 0, 0};
constexpr std::array<long double, 3> All(long double V) { return {V, V, V}; }
constexpr TQuantity kNoQty = TQuantity(0);

// A room from absolute cold to well past any pipe the program is for; the physical
// quantities from their zero to what an insulation calculation can mean.
constexpr TKindRange kRanges[] = {
    {K::Temperature, {-328, -200, -200}, {1832, 1000, 1000}, false, Qty::Temperature},
    {K::Conductivity, kZero, {40, 250, 250}, true, Qty::Conductivity},
    // The unit button converts the surface coefficient and the wind speed: their limits are
    // the same in every system, exactly (the inch-pound one times the factor), so that what
    // the conversion writes of a value in range, with its three decimals, is in range. A
    // coefficient that its three decimals would write as 0 is no coefficient of a surface.
    {K::SurfaceCoef, {0.01L, 0.05674L, 0.04875L}, {175, 992.95L, 853.125L}, false, Qty::SurfaceCoef},
    // As far as the thickness answers go: beyond, they read "N/A" or "> 100" / "> 1000".
    {K::Thickness, kZero, {100, 1000, 1000}, true, Qty::Thickness},
    {K::Diameter, kZero, {200, 5000, 5000}, true, Qty::Thickness},
    {K::RelHumidity, kZero, All(100), false, Qty::RelHumidity},
    {K::WindSpeed, kZero, {180, 289.62L, 289.62L}, false, Qty::WindSpeed},
    {K::PipeLength, kZero, {300000, 100000, 100000}, true, Qty::PipeLength},
    {K::FlowRate, kZero, {400000, 100000, 100000}, true, Qty::FlowRate},
    {K::Hours, kZero, All(1000000), true, Qty::Time},
    {K::Resistance, kZero, {500, 100, 100}, true, Qty::Resistance},
    {K::TankSize, kZero, {3000, 1000, 1000}, true, Qty::PipeLength},
    {K::Emittance, kZero, All(1), false, kNoQty},
    {K::DaysPerYear, kZero, All(366), false, kNoQty},
    {K::HoursPerDay, kZero, All(24), false, kNoQty},
    {K::Price, kZero, All(kNoLimit), false, kNoQty},
    {K::EnergyContent, kZero, All(1000), true, kNoQty},
    {K::ChillerPower, kZero, All(100), false, kNoQty},
    {K::Interest, kZero, All(100), true, kNoQty, "%"},
    {K::Years, kZero, All(100), true, kNoQty},
    {K::WaterShare, kZero, All(100), true, kNoQty, "%"},
    // Per unit of length, in any currency the program offers.
    {K::Cost, kZero, All(1000000), false, kNoQty},
};
constexpr bool EachRowAtItsKind() {
  for (std::size_t i = 0; i < std::size(kRanges); ++i)
    if (std::size_t(kRanges[i].Kind) != i) return false;
  return true;
}
static_assert(std::size(kRanges) == std::size_t(K::Cost) + 1, "a range for every kind");
static_assert(EachRowAtItsKind(), "each kind's range stands at the kind's place");

const TKindRange& RangeOfKind(TNumberKind Kind) { return kRanges[std::size_t(Kind)]; }

TUnitSystem ValidSystem(TUnitSystem U) { return IsValidUnitSystem(U) ? U : TUnitSystem{1}; }

TNumberRange RangeIn(TNumberKind Kind, TUnitSystem U) {
  const TKindRange& r = RangeOfKind(Kind);
  const std::size_t i = ValidSystem(U) - 1;
  return {r.Low[i], r.High[i], r.LowExcluded};
}

// Whether a kind's verdict on a text can change with the unit system: its limits or its unit.
bool FollowsUnits(TNumberKind Kind) {
  const TKindRange& r = RangeOfKind(Kind);
  return r.Unit != kNoQty || r.Low[0] != r.Low[1] || r.Low[1] != r.Low[2] || r.High[0] != r.High[1] ||
         r.High[1] != r.High[2];
}

// A limit with its unit in system U: whole numbers without decimals, others with what they
// need.
std::string LimitText(TNumberKind Kind, long double V, TUnitSystem U) {
  const TKindRange& r = RangeOfKind(Kind);
  std::string text = FmtNum(0, std::floor(V) == V ? 0 : 6, V);
  if (text.find('.') != std::string::npos) TrimTrailingZeros(text);
  if (r.Unit != kNoQty) return text + " " + UnitLabels[ValidSystem(U)][r.Unit];
  return text + r.FixedUnit;
}

// A refused text that the unit button kept as it was typed, and the system it was typed in:
// its field goes on judging it there for as long as the text stays.
std::map<const TNumberField*, TTextInUnits> KeptTypedIn;
// The values of each converted field (the Kept member unused: that is KeptTypedIn's).
std::map<const TNumberField*, TFieldUnits> ConvertedValues;
VORN_STATE(KeptTypedIn, ConvertedValues)

// The system a field's text is judged in: the one it was typed in. A kept text left behind
// by a change of the text is forgotten.
TUnitSystem JudgedIn(const TNumberField& F, const std::string& Text) {
  const auto kept = KeptTypedIn.find(&F);
  if (kept == KeptTypedIn.end()) return UnitSystemForTables();
  if (kept->second.Text == Text) return kept->second.System;
  KeptTypedIn.erase(kept);
  return UnitSystemForTables();
}

// The widest texts the unit button's conversion writes of a value in the range of Kind, in
// any system: as many whole digits as the largest limit has, three decimals; each digit in
// turn, as the edition's face may draw one wider than the others.
std::vector<std::string> ConvertedTexts(TNumberKind Kind) {
  const TKindRange& r = RangeOfKind(Kind);
  const long double high = *std::max_element(r.High.begin(), r.High.end());
  const std::size_t whole = FmtNum(0, 0, std::floor(high)).size();
  std::vector<std::string> texts;
  for (char d = '0'; d <= '9'; ++d) texts.push_back(std::string(whole, d) + "." + std::string(3, d));
  return texts;
}

bool HasDigit(const std::string& Text) {
  return std::any_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FieldName(const TNumberField& F, int Col, int Row) {
  const std::string name = ProgramText(F.Name);
  if (F.FromCol == 0) return name;
  if (F.FromCol == F.ToCol) return ProgramText(Msg::RefusedInRow, name, std::to_string(Row));
  return ProgramText(Msg::RefusedInCell, name, std::to_string(Row), std::to_string(Col));
}

// The fields of the forms other than the water panels, form by form.
std::vector<TNumberField> FormFields() {
  using M = Msg::TSlot;
  std::vector<TNumberField> f;
  for (const char* dlg : {"ChillLocalDlg", "HotLocalDlg"}) {
    f.push_back({dlg, "TdbEdit", K::Temperature, M::InputTdb});
    f.push_back({dlg, "TopEdit", K::Temperature, M::InputTop});
    f.push_back({dlg, "haEdit", K::SurfaceCoef, M::Inputha});
  }
  f.insert(f.end(), {
      {"VORNForm", "DuctTdbEdit", K::Temperature, M::InputTdb},
      {"VORNForm", "DuctTopEdit", K::Temperature, M::InputTop},
      {"VORNForm", "DucthaEdit", K::SurfaceCoef, M::Inputha},
      {"VORNForm", "OprtTdbEdit", K::Temperature, M::InputTdb},
      {"VORNForm", "OprtTopEdit", K::Temperature, M::InputTop},
      {"VORNForm", "OprtHaEdit", K::SurfaceCoef, M::Inputha},
      {"VORNForm", "StorSqWidEdit", K::TankSize, M::InputWidth},
      {"VORNForm", "StorSqHghEdit", K::TankSize, M::InputHeight},
      {"VORNForm", "StorSqLenEdit", K::TankSize, M::InputLength},
      {"VORNForm", "StorCylDiaEdit", K::TankSize, M::InputDiameter},
      {"VORNForm", "StorCylLenEdit", K::TankSize, M::InputLength},
      {"VORNForm", "StorSphDiaEdit", K::TankSize, M::InputDiameter},
      {"VORNForm", "StorTdbEdit", K::Temperature, M::InputTdb},
      {"VORNForm", "StorTstEdit", K::Temperature, M::InputTst},
      {"VORNForm", "StorhaEdit", K::SurfaceCoef, M::Inputha},
      {"VORNForm", "StorTendEdit", K::Temperature, M::InputTend},
      {"VORNForm", "StorTimeEdit", K::Hours, M::InputTime},
      {"VORNForm", "StorPercEdit", K::WaterShare, M::InputWaterShare},
      // The calculator answers what it can from what is typed: an empty edit is no refusal.
      {"VORNForm", "APDXApTdbEdit", K::Temperature, M::InputTdb, true},
      {"VORNForm", "APDXApTdpEdit", K::Temperature, M::InputTdp, true},
      {"VORNForm", "APDXApRHUntEdit", K::RelHumidity, M::InputRH, true},
      {"RValueDlg", "TmeanEdit", K::Temperature, M::InputMeanTemp},
      {"RValueDlg", "kEdit", K::Conductivity, M::Inputk},
      {"kCalcDlg", "TmeanEdit", K::Temperature, M::InputMeanTemp, true},
      {"ParamDlg", "WindEdit", K::WindSpeed, M::InputWindSpeed},
      {"ParamDlg", "EmNoJacketEdit", K::Emittance, M::InputEmNoJacket},
      {"ParamDlg", "EmJacketEdit", K::Emittance, M::InputEmJacket},
      {"ParamDlg", "EmCusEdit", K::Emittance, M::InputEmCustom},
      {"ParamDlg", "EconDpYEdit", K::DaysPerYear, M::InputDaysPerYear},
      {"ParamDlg", "EconHpDEdit", K::HoursPerDay, M::InputHoursPerDay},
      {"ParamDlg", "SrcElecCostEdit", K::Price, M::InputElecPrice},
      {"ParamDlg", "SrcGasCostEdit", K::Price, M::InputGasPrice},
      {"ParamDlg", "SrcGasEdit", K::EnergyContent, M::InputGasEnergy},
      {"ParamDlg", "SrcOilCostEdit", K::Price, M::InputOilPrice},
      {"ParamDlg", "SrcOilEdit", K::EnergyContent, M::InputOilEnergy},
      {"ParamDlg", "SrcOthCostEdit", K::Price, M::InputOtherPrice},
      {"ParamDlg", "kWTREdit", K::ChillerPower, M::InputChillerPower},
      // The tables' cells: an empty row is no entry.
      {"ParamDlg", "PpSzStrGrd", K::Diameter, M::InputOutsideDiameter, true, 2, 2},
      // Enter copies the outside diameter into an inside one not below it: equal is taken.
      {"ParamDlg", "PpSzStrGrd", K::Diameter, M::InputInsideDiameter, true, 3, 3, 2},
      {"ParamDlg", "kValStrGrd", K::Conductivity, M::Inputk, true, 1, 2},
      {"ParamDlg", "RHStrGrd", K::RelHumidity, M::InputRH, true, 1, 1},
      {"ParamDlg", "RValStrGrd", K::Resistance, M::InputRValue, true, 2, 2},
      {"ParamDlg", "TsufStrGrd", K::Temperature, M::InputTsuf, true, 1, 1},
      {"InsuSzDlg", "InsuSzSheetStrGrd", K::Thickness, M::InputSheetThickness, true, 2, 2},
      {"InsuSzDlg", "InsuSzTubeIDStrGrd", K::Diameter, M::InputInsideDiameter, true, 2, 2},
      {"InsuSzDlg", "InsuSzTubeThkActStrGrd", K::Thickness, M::InputActualThickness, true, 1, 40},
      {"InsCostDlg", "IPSStringGrid", K::Cost, M::InputInsCost, true, 1, 40},
      {"InsCostDlg", "CpStringGrid", K::Cost, M::InputInsCost, true, 1, 40},
  });
  return f;
}

}  // namespace

const std::vector<TNumberField>& NumberFields() {
  static const std::vector<TNumberField> fields = [] {
    std::vector<TNumberField> f = FormFields();
    for (const TWaterCalcDesc& d : WaterCalcDescs())
      for (int i = 0; i < WaterInputCount; ++i) {
        TNumberKind kind{};
        Msg::TSlot name{};
        if (WaterNumberInput(d, TWaterInput(i), kind, name))
          f.push_back({"VORNForm", WaterInputName(d.Id, TWaterInput(i)).c_str(), kind, name});
      }
    return f;
  }();
  return fields;
}

const TNumberField* NumberFieldOf(const std::string& Form, const std::string& Control) {
  for (const TNumberField& f : NumberFields())
    if (Form == f.Form && Control == f.Control) return &f;
  return nullptr;
}

TNumberRange NumberRangeOf(TNumberKind Kind) { return RangeIn(Kind, UnitSystemForTables()); }

TQuantity ConvertedQuantity(TNumberKind Kind) {
  switch (Kind) {
    case K::SurfaceCoef: return Qty::SurfaceCoef;
    case K::WindSpeed: return Qty::WindSpeed;
    default: return kNoQty;
  }
}

void KeepTypedIn(const TNumberField& F, const std::string& Text, TUnitSystem U) {
  KeptTypedIn[&F] = {Text, U};
}

void ForgetTypedIn(const TNumberField& F) { KeptTypedIn.erase(&F); }

TUnitSystem TypedInSystem(const TNumberField& F, const std::string& Text, TUnitSystem Otherwise) {
  const auto kept = KeptTypedIn.find(&F);
  return kept != KeptTypedIn.end() && kept->second.Text == Text ? kept->second.System : Otherwise;
}

namespace {

bool Extends(const std::string& Longer, const std::string& Shorter) {
  return Longer.size() > Shorter.size() && Longer.compare(0, Shorter.size(), Shorter) == 0;
}

// A converted field's text, read by its rule. The texts a user passes through typing on at the
// end of a text, or deleting on from its end, are no values of the field: a text taken becomes
// its last value once the field shows another that is not one of those steps.
void NoteJudged(const TNumberField& F, const std::string& Text, bool Taken) {
  TFieldUnits& v = ConvertedValues[&F];
  const TTextInUnits shown{Text, TypedInSystem(F, Text, UnitSystemForTables())};
  if (!v.Shown) {
    v.Shown = shown, v.ShownTaken = Taken;
    if (Taken) v.Taken = shown;
    return;
  }
  // Read again for the same text (limits, font or room changed): the verdict and system follow.
  if (Text != v.Shown->Text) {
    const bool typingOn = Extends(Text, v.Shown->Text), deleting = Extends(v.Shown->Text, Text);
    if (v.ShownTaken && !typingOn && !(deleting && v.ReachedByDeleting)) v.Taken = v.Shown;
    v.ReachedByDeleting = deleting;
  }
  v.Shown = shown, v.ShownTaken = Taken;
}

}  // namespace

std::optional<std::string> LastTakenIn(const TNumberField& F, TUnitSystem U) {
  const auto values = ConvertedValues.find(&F);
  if (values == ConvertedValues.end() || !values->second.Taken) return std::nullopt;
  const TTextInUnits& t = *values->second.Taken;
  if (t.System == U || !NumTextGiven(t.Text)) return t.Text;
  return ConvertUnitText(t.Text, ConvertedQuantity(F.Kind), t.System, U);
}

namespace {

// The text the field's rule read last becomes its value; a refused one only where EvenRefused.
void TakeShown(const TNumberField& F, bool EvenRefused) {
  const auto values = ConvertedValues.find(&F);
  if (values == ConvertedValues.end() || !values->second.Shown || !(values->second.ShownTaken || EvenRefused)) return;
  values->second.Taken = values->second.Shown;
  values->second.ReachedByDeleting = false;
}

}  // namespace

void TakeLoadedValue(const TNumberField& F) { TakeShown(F, true); }
void TakeShownValue(const TNumberField& F) { TakeShown(F, false); }

TFieldUnits FieldUnitsOf(const TNumberField& F) {
  TFieldUnits u;
  if (const auto values = ConvertedValues.find(&F); values != ConvertedValues.end()) u = values->second;
  if (const auto kept = KeptTypedIn.find(&F); kept != KeptTypedIn.end()) u.Kept = kept->second;
  return u;
}

void RestoreFieldUnits(const TNumberField& F, const TFieldUnits& U) {
  ConvertedValues[&F] = U;
  ConvertedValues[&F].Kept.reset();
  if (U.Kept) KeptTypedIn[&F] = *U.Kept;
  else KeptTypedIn.erase(&F);
}

const TNumberField* GridFieldOf(const std::string& Form, const std::string& Grid, int Col) {
  for (const TNumberField& f : NumberFields())
    if (Form == f.Form && Grid == f.Control && Col >= f.FromCol && Col <= f.ToCol) return &f;
  return nullptr;
}

std::string NumberRefusalLine(const TNumberField& F, const std::string& Text, bool Fits, int Col, int Row,
                              const std::string& Bound) {
  const auto name = [&] { return FieldName(F, Col, Row); };
  // An empty field is still to be typed, not refused (ui::TFieldRefusal::ToBeTyped).
  if (ui::HoldsNoEntry(Text)) return F.MayBeEmpty ? std::string() : ProgramText(Msg::ToBeTyped, name());
  // A text without a digit reads as 0, but it is no number to the user.
  if (!NumTextGiven(Text) || !HasDigit(Text)) return ProgramText(Msg::RefusedNotANumber, name());
  if (!Fits) return ProgramText(Msg::RefusedTooLong, name());
  const long double v = StrToNum(Text);
  const TUnitSystem u = JudgedIn(F, Text);
  const TNumberRange r = RangeIn(F.Kind, u);
  if (r.LowExcluded && !(v > r.Low))
    return r.Low == 0 ? ProgramText(Msg::RefusedNotAbove0, name())
                      : ProgramText(Msg::RefusedNotAbove, name(), LimitText(F.Kind, r.Low, u));
  if (!r.LowExcluded && v < r.Low) return ProgramText(Msg::RefusedBelow, name(), LimitText(F.Kind, r.Low, u));
  if (v > r.High) return ProgramText(Msg::RefusedAbove, name(), LimitText(F.Kind, r.High, u));
  if (F.NotAboveCol && NumTextGiven(Bound) && HasDigit(Bound) && v > StrToNum(Bound))
    if (const TNumberField* other = GridFieldOf(F.Form, F.Control, F.NotAboveCol))
      return ProgramText(Msg::RefusedAbove, name(), FieldName(*other, F.NotAboveCol, Row));
  return {};
}

std::string StoredNumberRefusal(const char* Form, const char* Grid, int Col, int Row, const std::string& Text,
                                const std::string& Bound) {
  const TNumberField* f = GridFieldOf(Form, Grid, Col);
  if (!f) return {};
  // As the dialog's cell shows it, where there is the dialog.
  const ui::Form* form = ui::Application::FindForm(Form);
  const auto* grid = form ? dynamic_cast<const ui::StringGrid*>(form->FindControl(Grid)) : nullptr;
  const bool fits = MakeValueText(Text).size() == Text.size() && (!grid || grid->FitsCell(Col, Text));
  return NumberRefusalLine(*f, Text, fits, Col, Row, Bound);
}

void ApplyNumberFields() {
  for (const TNumberField& f : NumberFields()) {
    ui::Form* form = ui::Application::FindForm(f.Form);
    ui::Control* c = form ? form->FindControl(f.Control) : nullptr;
    // A name no form has is reported with the other tables' names (ReportMissingControls).
    if (!c) continue;
    const TNumberField* field = &f;
    ui::TNumberRule rule;
    rule.Keys = PassNumberKeysOnly;
    // What the unit button writes is never too long for the field it writes into.
    if (ConvertedQuantity(f.Kind) != kNoQty) rule.RoomFor = ConvertedTexts(f.Kind);
    rule.FollowsSettings = FollowsUnits(f.Kind);
    rule.TakesEmpty = f.MayBeEmpty;
    if (auto* grid = dynamic_cast<ui::StringGrid*>(c)) {
      rule.Refusal = [field, grid](const std::string& Text, bool Fits, int Col, int Row) {
        const std::string bound = field->NotAboveCol ? grid->Cell(field->NotAboveCol, Row) : std::string();
        return NumberRefusalLine(*field, Text, Fits, Col, Row, bound);
      };
      rule.ReadsRow = f.NotAboveCol != 0;
      for (int col = f.FromCol; col <= f.ToCol; ++col) ui::SetNumberRule(*grid, col, rule);
      continue;
    }
    rule.Refusal = [field](const std::string& Text, bool Fits, int Col, int Row) {
      std::string line = NumberRefusalLine(*field, Text, Fits, Col, Row);
      // A save keeps the last value of a converted field while it refuses a later text.
      if (ConvertedQuantity(field->Kind) != kNoQty) NoteJudged(*field, Text, line.empty());
      return line;
    };
    ui::SetNumberRule(*c, rule);
  }
}

ui::Label* NewRefusalLabel(ui::Control* Parent, const std::string& Name, int X, int Y, int W, int H) {
  auto* l = new ui::Label(Parent, Name);
  l->SetAutoSize(false);
  l->SetWordWrap(true);
  l->SetBounds(X, Y, W, H);
  // The dialog's ordinary text colour: the form library shows a refusal red.
  l->SetFontColor(ui::clBlack);
  l->SetFontStyle(ui::fsBold);
  l->SetVisible(false);
  if (ui::Form* f = Parent->OwnerForm()) f->SetRefusalLine(l);
  return l;
}

bool RefusedOnOK(ui::Form& Dlg) {
  const ui::TFieldRefusal r = Dlg.FirstFieldRefusal();
  if (!r) return false;
  RefuseOnOK(Dlg, r);
  return true;
}

void RefuseOnOK(ui::Form& Dlg, const ui::TFieldRefusal& R) {
  Dlg.SetModalResult(ui::TModalResult::None);
  ui::FocusField(R);
  ui::ShowMessage(R.Line);
}

std::string NumberFieldName(const TNumberField& F, int Col, int Row) { return FieldName(F, Col, Row); }

ui::TFieldRefusal CutCellRefusal(ui::StringGrid& G, int Col, int Row, Msg::TSlot Name, const std::string& Table) {
  const ui::Form* form = G.OwnerForm();
  const TNumberField* f = form ? GridFieldOf(form->Name(), G.Name(), Col) : nullptr;
  std::string name =
      f ? FieldName(*f, Col, Row) : ProgramText(Msg::RefusedInRow, ProgramText(Name), std::to_string(Row));
  if (!Table.empty()) name = ProgramText(Msg::RefusedInTable, name, Table);
  return {&G, Col, Row, ProgramText(Msg::RefusedTooLong, name)};
}

std::string TakenCell(const ui::StringGrid& G, int Col, int Row, const std::string& Kept) {
  if (ui::CellRefusal(G, Col, Row)) return Kept;
  return MakeValueText(G.Cell(Col, Row));
}
