// Every number field of every form, from a table of our own written from the screens' and
// dialogs' descriptions and the README (the quantity, its range in each unit system, whether the
// low end is excluded, the name a refusal gives it), against the table the program applies
// (NumberFields) row by row; each field typed just below, at and just above each limit in each
// unit system; and, in the English and the German edition, what the field shows after typing
// "3,5", "1,250.5" and "12abc" and pasting "4" line break "2", whether it shows its text red,
// what its form's calculation reads of it, and what the dialog's OK or the settings file keep.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPalette>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/number_fields.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/settings_file.h"
#include "mainwin/settings_keys.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_inputs.h"
#include "platform/application.h"
#include "platform/forms.h"
#include "platform/inifile.h"
#include "platform/test_hooks.h"
#include "tests/mainwin/dialogs_support.h"
#include "tests/support/gui_support.h"
#include "tests/support/input.h"


namespace {

using namespace dialogs_test;
using K = TNumberKind;
constexpr long double kNone = std::numeric_limits<long double>::infinity();

// The range of a quantity in inch-pound, SI and kCal units. The README names the temperature
// (-200 to 1000 °C, -328 to 1832 °F), the thickness (up to 1000 mm), the emittance (0 to 1) and
// the hours a day; the screens' checks need k, ha, thickness, length, flow, time, interest and
// years above 0. The others are ours, wide enough for any real input: a storm's wind
// (180 mph), a line of 300,000 ft or 100 km, a tank of 1000 m. The unit button converts the wind
// speed and ha, so theirs are one range in every system, the inch-pound limit times the
// conversion factor (1.609 km/hr a mph; 5.674 W/m².°C and 4.875 kCal/hr.m².°C a
// Btu/hr.sqft.°F), and ha starts at 0.01 Btu/hr.sqft.°F, the least that three decimals still
// write as a number in every system.
struct TLimits {
  TNumberKind Kind;
  const char* Quantity;
  long double Low[3], High[3];
  bool LowExcluded;
};
const TLimits kLimits[] = {
    {K::Temperature, "temperature", {-328, -200, -200}, {1832, 1000, 1000}, false},
    {K::Conductivity, "conductivity", {0, 0, 0}, {40, 250, 250}, true},
    {K::SurfaceCoef, "surface coefficient", {0.01L, 0.05674L, 0.04875L}, {175, 992.95L, 853.125L}, false},
    {K::Thickness, "thickness", {0, 0, 0}, {100, 1000, 1000}, true},
    {K::Diameter, "diameter", {0, 0, 0}, {200, 5000, 5000}, true},
    {K::RelHumidity, "relative humidity", {0, 0, 0}, {100, 100, 100}, false},
    {K::WindSpeed, "wind speed", {0, 0, 0}, {180, 289.62L, 289.62L}, false},
    {K::PipeLength, "pipe length", {0, 0, 0}, {300000, 100000, 100000}, true},
    {K::FlowRate, "flow rate", {0, 0, 0}, {400000, 100000, 100000}, true},
    {K::Hours, "storage time", {0, 0, 0}, {1000000, 1000000, 1000000}, true},
    {K::Resistance, "R value", {0, 0, 0}, {500, 100, 100}, true},
    {K::TankSize, "tank size", {0, 0, 0}, {3000, 1000, 1000}, true},
    {K::Emittance, "emittance", {0, 0, 0}, {1, 1, 1}, false},
    {K::DaysPerYear, "days a year", {0, 0, 0}, {366, 366, 366}, false},
    {K::HoursPerDay, "hours a day", {0, 0, 0}, {24, 24, 24}, false},
    {K::Price, "energy price", {0, 0, 0}, {kNone, kNone, kNone}, false},
    {K::EnergyContent, "energy content", {0, 0, 0}, {1000, 1000, 1000}, true},
    {K::ChillerPower, "chiller power", {0, 0, 0}, {100, 100, 100}, false},
    {K::Interest, "interest", {0, 0, 0}, {100, 100, 100}, true},
    {K::Years, "years", {0, 0, 0}, {100, 100, 100}, true},
    {K::WaterShare, "share of water", {0, 0, 0}, {100, 100, 100}, true},
    {K::Cost, "insulation cost", {0, 0, 0}, {1000000, 1000000, 1000000}, false},
};
const TLimits& LimitsOf(TNumberKind Kind) {
  for (const TLimits& l : kLimits)
    if (l.Kind == Kind) return l;
  throw std::logic_error("a kind without limits in the test's table");
}

// A field: where it is, what it holds, what a refusal calls it (its message and the English
// words), whether an empty text is no entry, and a grid's columns.
struct TFieldRow {
  const char* Form;
  const char* Control;
  TNumberKind Kind;
  Msg::TSlot Name;
  const char* NameEn;
  bool MayBeEmpty = false;
  int FromCol = 0, ToCol = 0;
  int NotAboveCol = 0;  // the column of its row whose number this one's may not exceed
};
using M = Msg::TSlot;
const TFieldRow kFields[] = {
    // The companion dialogs of the water screens.
    {"ChillLocalDlg", "TdbEdit", K::Temperature, M::InputTdb, "Tdb"},
    {"ChillLocalDlg", "TopEdit", K::Temperature, M::InputTop, "Top"},
    {"ChillLocalDlg", "haEdit", K::SurfaceCoef, M::Inputha, "ha"},
    {"HotLocalDlg", "TdbEdit", K::Temperature, M::InputTdb, "Tdb"},
    {"HotLocalDlg", "TopEdit", K::Temperature, M::InputTop, "Top"},
    {"HotLocalDlg", "haEdit", K::SurfaceCoef, M::Inputha, "ha"},
    // Duct, operating tank, storage tank, appendix calculator.
    {"VORNForm", "DuctTdbEdit", K::Temperature, M::InputTdb, "Tdb"},
    {"VORNForm", "DuctTopEdit", K::Temperature, M::InputTop, "Top"},
    {"VORNForm", "DucthaEdit", K::SurfaceCoef, M::Inputha, "ha"},
    {"VORNForm", "OprtTdbEdit", K::Temperature, M::InputTdb, "Tdb"},
    {"VORNForm", "OprtTopEdit", K::Temperature, M::InputTop, "Top"},
    {"VORNForm", "OprtHaEdit", K::SurfaceCoef, M::Inputha, "ha"},
    {"VORNForm", "StorSqWidEdit", K::TankSize, M::InputWidth, "the width"},
    {"VORNForm", "StorSqHghEdit", K::TankSize, M::InputHeight, "the height"},
    {"VORNForm", "StorSqLenEdit", K::TankSize, M::InputLength, "the length"},
    {"VORNForm", "StorCylDiaEdit", K::TankSize, M::InputDiameter, "the diameter"},
    {"VORNForm", "StorCylLenEdit", K::TankSize, M::InputLength, "the length"},
    {"VORNForm", "StorSphDiaEdit", K::TankSize, M::InputDiameter, "the diameter"},
    {"VORNForm", "StorTdbEdit", K::Temperature, M::InputTdb, "Tdb"},
    {"VORNForm", "StorTstEdit", K::Temperature, M::InputTst, "Tst"},
    {"VORNForm", "StorhaEdit", K::SurfaceCoef, M::Inputha, "ha"},
    {"VORNForm", "StorTendEdit", K::Temperature, M::InputTend, "Tend"},
    {"VORNForm", "StorTimeEdit", K::Hours, M::InputTime, "the time"},
    {"VORNForm", "StorPercEdit", K::WaterShare, M::InputWaterShare, "the share of water"},
    {"VORNForm", "APDXApTdbEdit", K::Temperature, M::InputTdb, "Tdb", true},
    {"VORNForm", "APDXApTdpEdit", K::Temperature, M::InputTdp, "Tdp", true},
    {"VORNForm", "APDXApRHUntEdit", K::RelHumidity, M::InputRH, "%RH", true},
    // The R-value dialog and the k-value calculator.
    {"RValueDlg", "TmeanEdit", K::Temperature, M::InputMeanTemp, "the mean temperature"},
    {"RValueDlg", "kEdit", K::Conductivity, M::Inputk, "k"},
    {"kCalcDlg", "TmeanEdit", K::Temperature, M::InputMeanTemp, "the mean temperature", true},
    // The parameters dialog: the factors, then the tables' cells.
    {"ParamDlg", "WindEdit", K::WindSpeed, M::InputWindSpeed, "the wind speed"},
    {"ParamDlg", "EmNoJacketEdit", K::Emittance, M::InputEmNoJacket, "the emittance without jacket"},
    {"ParamDlg", "EmJacketEdit", K::Emittance, M::InputEmJacket, "the emittance of the jacket"},
    {"ParamDlg", "EmCusEdit", K::Emittance, M::InputEmCustom, "the custom emittance"},
    {"ParamDlg", "EconDpYEdit", K::DaysPerYear, M::InputDaysPerYear, "the working days per year"},
    {"ParamDlg", "EconHpDEdit", K::HoursPerDay, M::InputHoursPerDay, "the working hours per day"},
    {"ParamDlg", "SrcElecCostEdit", K::Price, M::InputElecPrice, "the price of electricity"},
    {"ParamDlg", "SrcGasCostEdit", K::Price, M::InputGasPrice, "the price of gas"},
    {"ParamDlg", "SrcGasEdit", K::EnergyContent, M::InputGasEnergy, "the energy per kg of gas"},
    {"ParamDlg", "SrcOilCostEdit", K::Price, M::InputOilPrice, "the price of oil"},
    {"ParamDlg", "SrcOilEdit", K::EnergyContent, M::InputOilEnergy, "the energy per litre of oil"},
    {"ParamDlg", "SrcOthCostEdit", K::Price, M::InputOtherPrice, "the price of the other energy"},
    {"ParamDlg", "kWTREdit", K::ChillerPower, M::InputChillerPower, "the power per ton of refrigeration"},
    {"ParamDlg", "PpSzStrGrd", K::Diameter, M::InputOutsideDiameter, "the outside diameter", true, 2, 2},
    {"ParamDlg", "PpSzStrGrd", K::Diameter, M::InputInsideDiameter, "the inside diameter", true, 3, 3, 2},
    {"ParamDlg", "kValStrGrd", K::Conductivity, M::Inputk, "k", true, 1, 2},
    {"ParamDlg", "RHStrGrd", K::RelHumidity, M::InputRH, "%RH", true, 1, 1},
    {"ParamDlg", "RValStrGrd", K::Resistance, M::InputRValue, "the R value", true, 2, 2},
    {"ParamDlg", "TsufStrGrd", K::Temperature, M::InputTsuf, "the surface temperature", true, 1, 1},
    // The insulation-size and insulation-cost dialogs.
    {"InsuSzDlg", "InsuSzSheetStrGrd", K::Thickness, M::InputSheetThickness, "the sheet thickness", true, 2, 2},
    {"InsuSzDlg", "InsuSzTubeIDStrGrd", K::Diameter, M::InputInsideDiameter, "the inside diameter", true, 2, 2},
    {"InsuSzDlg", "InsuSzTubeThkActStrGrd", K::Thickness, M::InputActualThickness, "the actual thickness", true, 1,
     40},
    {"InsCostDlg", "IPSStringGrid", K::Cost, M::InputInsCost, "the insulation cost", true, 1, 40},
    {"InsCostDlg", "CpStringGrid", K::Cost, M::InputInsCost, "the insulation cost", true, 1, 40},
    // The chilled-water panels: the typed k, RH and the numbers of each calculation.
    {"VORNForm", "ChillkConstkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "ChillRHConstRHComboBox", K::RelHumidity, M::InputRH, "%RH"},
    {"VORNForm", "ChillTsufkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "ChillTsufRHComboBox", K::RelHumidity, M::InputRH, "%RH"},
    {"VORNForm", "ChillTsufThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "ChillTlnkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "ChillTlnThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "ChillTlnLenEdit", K::PipeLength, M::InputLength, "the length"},
    {"VORNForm", "ChillTlnFlowEdit", K::FlowRate, M::InputFlowRate, "the flow rate"},
    {"VORNForm", "ChillTtimekComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "ChillTtimeThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "ChillEInsThkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "ChillEInsThThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "ChillECsInsThkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "ChillECsInsThThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "ChillOvallCstkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "ChillOvallCstThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "ChillOvallCstIntrEdit", K::Interest, M::InputInterest, "the interest"},
    {"VORNForm", "ChillOvallCstYrEdit", K::Years, M::InputYears, "the years"},
    // The hot-water panels: the typed k, the surface temperature and the numbers.
    {"VORNForm", "HotkConstkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "HotTConstTsufComboBox", K::Temperature, M::InputTsuf, "the surface temperature"},
    {"VORNForm", "HotTsufkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "HotTsufTsufComboBox", K::Temperature, M::InputTsuf, "the surface temperature"},
    {"VORNForm", "HotTsufThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "HotTlnkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "HotTlnThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "HotTlnLenEdit", K::PipeLength, M::InputLength, "the length"},
    {"VORNForm", "HotTlnFlowEdit", K::FlowRate, M::InputFlowRate, "the flow rate"},
    {"VORNForm", "HotTtimekComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "HotTtimeThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "HotEloskComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "HotElosThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "HotElosCstkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "HotElosCstThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "HotOvallCstkComboBox", K::Conductivity, M::Inputk, "k"},
    {"VORNForm", "HotOvallCstThEdit", K::Thickness, M::InputThickness, "the thickness"},
    {"VORNForm", "HotOvallCstIntrEdit", K::Interest, M::InputInterest, "the interest"},
    {"VORNForm", "HotOvallCstYrEdit", K::Years, M::InputYears, "the years"},
};

std::string RowName(const TFieldRow& F) {
  return std::string(F.Form) + "." + F.Control + (F.FromCol ? " column " + std::to_string(F.FromCol) : "");
}
// The name a refusal gives the field's cell in row 1 (or the field), in English.
std::string RefusedName(const TFieldRow& F) {
  std::string name = F.NameEn;
  if (F.FromCol && F.FromCol == F.ToCol) name += " in row 1";
  else if (F.FromCol) name += " in row 1, column " + std::to_string(F.FromCol);
  return name;
}

// Values are held in hundred-thousandths, the finest step a limit of the table needs
// (0.05674 W/m².°C); Typed writes one as a user types it: "-200.01", "300", "0.05674".
constexpr long long kUnit = 100000;
long long Units(long double V) { return std::llround(V * kUnit); }
std::string Typed(long long V) {
  const long long a = V < 0 ? -V : V;
  std::string t = (V < 0 ? "-" : "") + std::to_string(a / kUnit);
  if (const long long frac = a % kUnit) {
    std::string digits = std::to_string(frac);
    digits.insert(0, 5 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    t += "." + digits;
  }
  return t;
}

// What the rule says of a value (in hundred-thousandths) in unit system U: empty when the
// field takes it, else the words of its refusal after the field's name.
std::string RuleWords(const TLimits& L, int U, long long V) {
  const long long low = Units(L.Low[U - 1]);
  if (L.LowExcluded && V <= low) return low == 0 ? " must be above 0" : " must be above " + Typed(low);
  if (!L.LowExcluded && V < low) return " must not be below " + Typed(low);
  if (std::isfinite(L.High[U - 1]) && V > Units(L.High[U - 1]))
    return " must not be above " + Typed(Units(L.High[U - 1]));
  return {};
}
// Whether a refusal line says those words of that name: the limit may be followed by its unit,
// never by more digits.
bool SaysRule(const std::string& Line, const std::string& Name, const std::string& Words) {
  const std::string said = Name + Words;
  if (Line.rfind(said, 0) != 0) return false;
  return Line.size() == said.size() || Line[said.size()] == ' ' || Line[said.size()] == '%';
}

// What is given to a field, what it shows then in each edition, and the number the user means
// by it there (none: no number).
struct TGiven {
  const char* Name;
  std::string Text;
  bool Pasted;
  const char *ShownEn, *ShownDe;
  std::optional<long long> HundredthsEn, HundredthsDe;
};
const TGiven kGiven[] = {
    {"decimal comma", "3,5", false, "3,5", "3.5", std::nullopt, 350},
    {"thousands", "1,250.5", false, "1,250.5", "1.250.5", 125050, std::nullopt},
    {"letters", "12abc", false, "12", "12", 1200, 1200},
    {"pasted line break", "4\n2", true, "42", "42", 4200, 4200},
};

// The numbers the parameter source gives, to find the one a field of the dialog holds.
using TParamText = std::string (TParamSource::*)() const;
const TParamText kParamTexts[] = {
    &TParamSource::WindEdit,       &TParamSource::EmNoJacketEdit, &TParamSource::EmJacketEdit,
    &TParamSource::EmCusEdit,      &TParamSource::EconDpYEdit,    &TParamSource::EconHpDEdit,
    &TParamSource::SrcElecCostEdit, &TParamSource::SrcGasCostEdit, &TParamSource::SrcGasEdit,
    &TParamSource::SrcOilCostEdit, &TParamSource::SrcOilEdit,     &TParamSource::SrcOthCostEdit,
    &TParamSource::kWTREdit};

// The program's table of fields against ours, row by row, and the ranges of its quantities in
// each unit system.
TEST(NumberFieldTable, EveryFieldAndRangeIsTheOneWritten) {
  testsupport::ProgramStateScope state;
  const auto same = [](const TNumberField& A, const TFieldRow& B) {
    return std::string(A.Form) == B.Form && std::string(A.Control) == B.Control && A.FromCol == B.FromCol;
  };
  for (const TFieldRow& row : kFields) {
    const TNumberField* found = nullptr;
    for (const TNumberField& f : ::NumberFields())
      if (same(f, row)) found = &f;
    if (!found) {
      ADD_FAILURE() << RowName(row) << " takes no number in the program's table";
      continue;
    }
    EXPECT_EQ(found->Kind, row.Kind) << RowName(row) << ": the quantity";
    EXPECT_EQ(found->Name, row.Name) << RowName(row) << ": the name, \"" << BuiltInMessage(found->Name)
                                      << "\" where \"" << row.NameEn << "\" was meant";
    EXPECT_EQ(BuiltInMessage(row.Name), std::string(row.NameEn)) << RowName(row) << ": the name's English";
    EXPECT_EQ(found->MayBeEmpty, row.MayBeEmpty) << RowName(row) << ": empty is no entry";
    EXPECT_EQ(found->ToCol, row.ToCol) << RowName(row) << ": the last column";
    EXPECT_EQ(found->NotAboveCol, row.NotAboveCol) << RowName(row) << ": the column it may not exceed";
  }
  for (const TNumberField& f : ::NumberFields()) {
    const bool written = std::any_of(std::begin(kFields), std::end(kFields), [&](const TFieldRow& r) { return same(f, r); });
    EXPECT_TRUE(written) << f.Form << "." << f.Control << " column " << f.FromCol
                         << " takes a number that the test's table does not know";
  }
  for (const TLimits& l : kLimits)
    for (int u = 1; u <= 3; ++u) {
      UnitSystem = u;
      const TNumberRange r = NumberRangeOf(l.Kind);
      const std::string where = std::string(l.Quantity) + " in unit system " + std::to_string(u);
      EXPECT_EQ(r.Low, l.Low[u - 1]) << where << ": the low end";
      EXPECT_EQ(r.High, l.High[u - 1]) << where << ": the high end";
      EXPECT_EQ(r.LowExcluded, l.LowExcluded) << where << ": whether the low end is excluded";
    }
}

// While a grid's cell is walked it meets only its own range: the cell of its row that it may
// not exceed (the outside diameter, for the inside one) stands at the top of that range, and a
// cell that may not exceed it is empty; both are put back after.
class TRowBoundsFreed {
 public:
  TRowBoundsFreed(ui::Control& C, const TFieldRow& F, int Row) : grid_(dynamic_cast<ui::StringGrid*>(&C)) {
    if (!grid_) return;
    for (const TFieldRow& g : kFields) {
      if (&g == &F || std::string(g.Form) != F.Form || std::string(g.Control) != F.Control) continue;
      if (F.NotAboveCol && g.FromCol == F.NotAboveCol) Free(g.FromCol, Row, Typed(Units(LimitsOf(g.Kind).High[UnitSystem - 1])));
      if (g.NotAboveCol && g.NotAboveCol == F.FromCol) Free(g.FromCol, Row, "");
    }
  }
  ~TRowBoundsFreed() {
    for (const auto& [col, row, text] : kept_) grid_->SetCell(col, row, text);
  }
  TRowBoundsFreed(const TRowBoundsFreed&) = delete;
  TRowBoundsFreed& operator=(const TRowBoundsFreed&) = delete;

 private:
  void Free(int Col, int Row, const std::string& Text) {
    kept_.emplace_back(Col, Row, grid_->Cell(Col, Row));
    grid_->SetCell(Col, Row, Text);
  }
  ui::StringGrid* grid_;
  std::vector<std::tuple<int, int, std::string>> kept_;
};

// A program of the forms in one edition and unit system, and the ways to reach each field.
class FieldWalk : public ProgramTest {
 protected:
  void Start(int Language, int Units) {
    folder_.WriteSettings("[VORN2000]\r\nUnits=" + std::to_string(Units) + "\r\nLanguage=" + std::to_string(Language) +
                          "\r\n");
    StartProgram();
    UnitSystem = Units;
    VORNForm->StartImageClick(VORNForm->StartImage);
    // A tank to compute (the settings file gives the shapes no sizes).
    TVORNForm& f = *VORNForm;
    for (ui::Edit* e : {f.StorSqWidEdit, f.StorSqHghEdit, f.StorSqLenEdit, f.StorCylDiaEdit, f.StorCylLenEdit,
                        f.StorSphDiaEdit})
      e->SetText("2");
  }
  void TearDown() override {
    for (ui::Form* f : Dialogs()) f->SetVisible(false);
    CoefMethod = 1;
  }
  static std::vector<ui::Form*> Dialogs() {
    return {ParamDlg, InsuSzDlg, InsCostDlg, kCalcDlg};
  }
  // The control of a row; null (and a failure) where no form has it.
  static ui::Control* ControlOf(const TFieldRow& F) {
    ui::Form* form = ui::Application::FindForm(F.Form);
    ui::Control* c = form ? form->FindControl(F.Control) : nullptr;
    EXPECT_NE(c, nullptr) << RowName(F) << ": no such control";
    return c;
  }
  static ui::TFieldRefusal RefusalOf(ui::Control& C, int Col, int Row) {
    return Col ? ui::CellRefusal(*dynamic_cast<ui::StringGrid*>(&C), Col, Row) : ui::FieldRefusal(C);
  }
  // Puts back what the field showed, so that no refused text stands in the way of the next.
  struct TKept {
    std::string Text;
    int Item;
  };
  static TKept Keep(ui::Control& C, int Col, int Row) {
    auto* list = dynamic_cast<ui::ComboBox*>(&C);
    return {Shown(C, Col, Row), list ? list->ItemIndex() : -1};
  }
  static void PutBack(ui::Control& C, int Col, int Row, const TKept& K) {
    auto* list = dynamic_cast<ui::ComboBox*>(&C);
    if (auto* g = dynamic_cast<ui::StringGrid*>(&C)) g->SetCell(Col, Row, K.Text);
    else if (list && K.Item >= 0) list->SetItemIndex(K.Item);
    else C.SetCaption(K.Text);
  }

  // Brings the field where the user types into it: its screen open with the calculation
  // that reads it, or its dialog shown. The calculation that reads it: its refusal line.
  std::function<std::string()> Open(const TFieldRow& F, ui::Control& C) {
    const std::string form = F.Form;
    // The ASTM C680 inputs in view for the parameters dialog; the typed coefficient elsewhere,
    // where the screens read the ha edits.
    CoefMethod = form == "ParamDlg" ? 2 : 1;
    if (form == "ParamDlg" || form == "InsuSzDlg" || form == "InsCostDlg" || form == "kCalcDlg") {
      ui::Form& dlg = *ui::Application::FindForm(form);
      // One dialog at a time, as their modal showing has it.
      for (ui::Form* other : Dialogs())
        if (other != &dlg) other->SetVisible(false);
      if (!dlg.Visible()) dlg.SetVisible(true);
      if (&dlg == ParamDlg) ShowFactorChoices();
      ui::FocusField({&C, F.FromCol, 1, ""});
      if (&dlg == kCalcDlg) return [] { return kCalcDlg->kValLabel->Caption(); };
      return {};
    }
    if (form == "ChillLocalDlg" || form == "HotLocalDlg") return OpenWater(form == "HotLocalDlg" ? 8 + 2 : 2);
    if (form == "RValueDlg") {
      OpenRValueScreen();
      (F.Control == std::string("kEdit") ? RValueDlg->kRdoBtn : RValueDlg->TmeanRdoBtn)->SetChecked(true);
      if (!RValueDlg->kConstSpdBtn->Down()) RValueDlg->kConstSpdBtn->Click();
      return [] { return RefusalLine(TWorkCalc::RValueByThickness); };
    }
    // The main window: the water panel, duct, tank or appendix screen that holds it.
    TVORNForm& f = *VORNForm;
    for (const TWaterCalcDesc& d : WaterCalcDescs())
      if (Within(C, f.*d.Panel)) return OpenWater(int(d.Id));
    ReturnToMainMenu();
    if (Within(C, f.DuctPanel)) return OpenAnswer(OpenDuctScreen, *f.DuctRefusalLabel);
    if (Within(C, f.OprtPanel)) return OpenAnswer(OpenOprtScreen, *f.OprtRefusalLabel);
    if (Within(C, f.StoragePanel)) {
      const int shape = Within(C, f.StorCylPanel) ? 1 : Within(C, f.StorSphPanel) ? 2 : 0;
      f.StorageComboBox->SetItemIndex(shape);
      return OpenAnswer(OpenStorageScreen, *f.StorRefusalLabel);
    }
    if (Within(C, f.APDXPanel)) {
      OpenAppendixScreen();
      TVORNForm* form = &f;
      return [form] {
        for (ui::Label* l : {form->APDXApRHRefusalLabel, form->APDXApTdpRefusalLabel})
          if (l->Visible()) return l->Caption();
        return std::string();
      };
    }
    ADD_FAILURE() << form << "." << F.Control << " lies on no screen the test knows";
    return {};
  }
  static bool Within(const ui::Control& C, const ui::Control* P) {
    for (const ui::Control* c = &C; c; c = c->Parent())
      if (c == P) return true;
    return false;
  }
  std::function<std::string()> OpenWater(int Calc) {
    const TWaterCalc calc = TWaterCalc(Calc);
    ReturnToMainMenu();
    if (SideOf(calc) == TWaterSide::Chill) OpenChillScreen();
    else OpenHotScreen();
    ui::SpeedButton& b = *(ScreenForms(SideOf(calc)).Dlg->*WaterCalcDesc(calc).ButtonMember);
    if (!b.Down()) b.Click();
    return [calc] { return RefusalLine(calc); };
  }
  static std::function<std::string()> OpenAnswer(void (*Opener)(), ui::Label& Refusal) {
    Opener();
    return [&Refusal] { return Refusal.Visible() ? Refusal.Caption() : std::string(); };
  }

  // The field's text as it shows, and whether it shows it red.
  static std::string Shown(const ui::Control& C, int Col, int Row) {
    if (auto* g = dynamic_cast<const ui::StringGrid*>(&C)) return g->Cell(Col, Row);
    return C.Caption();
  }
  static bool ShownRed(ui::Control& C, int Col, int Row) {
    QColor colour;
    if (auto* table = qobject_cast<QTableWidget*>(ui::test::WidgetOf(C)))
      colour = table->item(Row, Col)->foreground().color();
    else
      colour = testsupport::LineEditOf(C)->palette().color(QPalette::Text);
    return colour == QColor(255, 0, 0);
  }

  static void Give(ui::Control& C, int Col, int Row, const TGiven& G) {
    if (auto* g = dynamic_cast<ui::StringGrid*>(&C)) {
      if (G.Pasted) testsupport::PasteInCell(*g, Col, Row, G.Text);
      else testsupport::TypeInCell(*g, Col, Row, G.Text);
    } else if (G.Pasted) {
      testsupport::Paste(C, G.Text);
    } else {
      testsupport::Type(C, G.Text);
    }
    ui::Application::ProcessMessages();
  }

  // The settings key of a field's text, or null.
  static const TSettingKey* KeyOf(const TFieldRow& F) {
    for (const TSettingKey& k : SettingKeys())
      if (k.Form && k.Control && std::string(k.Form) == F.Form && std::string(k.Control) == F.Control &&
          (k.Kind == TSettingKind::Text || !k.TypedKey.empty()))
        return &k;
    return nullptr;
  }
  std::string StoredText(const TSettingKey& K) const {
    const ui::IniFile ini(folder_.Settings().string());
    return ini.ReadString(K.Section, K.Kind == TSettingKind::Text ? K.Key : K.TypedKey, "\x01none");
  }
  std::string DataFiles() const {
    std::string all;
    for (const char* f : {"VORN2000.ini", "VORNpara.qul", "VORNInsu.qul", "VORNcost.qul"})
      all += ReadBytes(folder_.File(f));
    return all;
  }
  static bool HasLine(const std::string& Bytes, const std::string& Line) {
    return ("\n" + Bytes).find("\n" + Line + "\r\n") != std::string::npos;
  }

  void Walk(const TFieldRow& F, ui::Control& C, int Col, int Row, const TGiven& G) {
    const std::string where = RowName(F) + ", " + G.Name;
    SCOPED_TRACE(where);
    const std::function<std::string()> calcLine = Open(F, C);
    ASSERT_TRUE(ui::Reachable(C)) << where;
    Give(C, Col, Row, G);
    const bool german = LanguageNo == 2;
    const std::string shown = Shown(C, Col, Row);
    EXPECT_EQ(shown, german ? G.ShownDe : G.ShownEn);
    const std::optional<long long> meant = german ? G.HundredthsDe : G.HundredthsEn;
    const ui::TFieldRefusal r = RefusalOf(C, Col, Row);

    // The rule: no number is taken, a number is refused beyond its quantity's range, and the
    // longest text where the field is too narrow to show it. The English edition names it.
    const bool english = LanguageNo == 1;
    if (!meant) {
      EXPECT_TRUE(r) << "no number is taken";
      if (english) {
        EXPECT_EQ(r.Line, RefusedName(F) + " is not a number");
      }
    } else if (english && r.Line == RefusedName(F) + " does not fit its field") {
      EXPECT_EQ(std::string(G.Name), "thousands") << r.Line;
    } else {
      const std::string words = RuleWords(LimitsOf(F.Kind), UnitSystem, *meant * (kUnit / 100));
      EXPECT_EQ(bool(r), !words.empty()) << r.Line;
      if (english && r) {
        EXPECT_TRUE(SaysRule(r.Line, RefusedName(F), words)) << r.Line;
      }
    }
    // Red while refused; a number the field takes may still be red where its calculation
    // refuses it beside another input ("Tdb must be above Top").
    if (r) {
      EXPECT_TRUE(ShownRed(C, Col, Row)) << "red while refused";
    } else if (!calcLine || calcLine().empty()) {
      EXPECT_FALSE(ShownRed(C, Col, Row)) << "red only while refused";
    }

    // What its form's calculation reads.
    if (calcLine) {
      if (r) {
        EXPECT_EQ(calcLine(), r.Line) << "the calculation refuses it, saying why";
      } else if (english) {
        EXPECT_NE(calcLine(), RefusedName(F) + " is not a number") << "taken as a number";
      }
    }
    ui::Form& form = *ui::Application::FindForm(F.Form);
    if (&form == ParamDlg && !Col)
      for (TParamText t : kParamTexts)
        if (ParamEdit(t) == &C) {
          const long double v = ParamValue(t);
          if (r) {
            EXPECT_EQ(v, InvalidResult) << "a refused text is never read as a number";
          } else if (meant) {
            EXPECT_EQ(v, *meant / 100.0L);
          }
        }

    // What OK keeps, or the settings file at quit.
    const std::string before = DataFiles();
    if (&form == ParamDlg || &form == InsuSzDlg || &form == InsCostDlg) {
      MessageLog log;
      ui::BitBtn* ok = dynamic_cast<ui::BitBtn*>(form.FindControl("OKBitBtn"));
      ok->Click();
      if (r) {
        EXPECT_EQ(form.ModalResult(), ui::TModalResult::None) << "the dialog stays open";
        EXPECT_EQ(log.messages, std::vector<std::string>{r.Line}) << "the OK names the field and its rule";
        EXPECT_EQ(DataFiles(), before) << "nothing refused is saved";
      } else {
        EXPECT_TRUE(log.messages.empty()) << log.messages.front();
        // The cost file keeps two decimals.
        const std::string saved = &form == InsCostDlg && meant ? CostText(*meant) : shown;
        if (Col) {
          EXPECT_TRUE(HasLine(DataFiles(), saved)) << "the data file holds " << saved;
        }
      }
      form.SetModalResult(ui::TModalResult::None);
    } else if (KeyOf(F)) {
      SaveSettings();
    }
    if (const TSettingKey* k = KeyOf(F)) {
      if (r) EXPECT_NE(StoredText(*k), shown) << "nothing refused is saved";
      else EXPECT_EQ(StoredText(*k), shown);
    }
  }
  static std::string CostText(long long V) {
    std::string t = std::to_string(V / 100) + ".";
    const long long c = V % 100;
    return t + (c < 10 ? "0" : "") + std::to_string(c);
  }
};

// In each edition, every field of the table takes numbers by the one rule.
class NumberFields : public FieldWalk, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { Start(GetParam(), 2); }
};

TEST_P(NumberFields, EveryFieldTakesNumbersByOneRule) {
  for (const TFieldRow& f : kFields) {
    ui::Control* c = ControlOf(f);
    if (!c) continue;
    EXPECT_TRUE(ui::IsNumberField(*c)) << RowName(f) << " takes numbers by the rule";
    const int row = f.FromCol ? 1 : 0;
    Open(f, *c);
    const TKept kept = Keep(*c, f.FromCol, row);
    const TRowBoundsFreed freed(*c, f, row);
    for (const TGiven& g : kGiven) Walk(f, *c, f.FromCol, row, g);
    PutBack(*c, f.FromCol, row, kept);
  }
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, NumberFields, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 2 ? "German" : "English"; });

// In each edition, every field cleared as a user clears it. One that may be empty (a table's
// unused row, a calculator that answers what it can) takes it. Any other is still to be typed,
// never refused: its text and its line are not red, its screen or dialog names it in the
// ordinary colour (the answers of the duct and tank screens read "N/A"), and a dialog's OK
// stays open on it and saves nothing.
class EmptyFields : public FieldWalk, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { Start(GetParam(), 2); }

  static void Clear(ui::Control& C, int Col, int Row) {
    if (auto* g = dynamic_cast<ui::StringGrid*>(&C)) g->SetCell(Col, Row, "");
    else testsupport::Type(C, "");
    ui::Application::ProcessMessages();
  }
  // The screen image a calculation that reads the field draws on; null for the other fields.
  static ui::Image* ImageOf(const TFieldRow& F, ui::Control& C) {
    const std::string form = F.Form;
    if (form == "ChillLocalDlg") return VORNForm->ChillImage;
    if (form == "HotLocalDlg") return VORNForm->HotImage;
    if (form == "RValueDlg") return VORNForm->RValueImage;
    if (form != "VORNForm") return nullptr;
    for (const TWaterCalcDesc& d : WaterCalcDescs())
      if (Within(C, VORNForm->*d.Panel)) return ScreenForms(SideOf(d.Id)).Image;
    return nullptr;
  }
  // The line of the duct, tank or storage screen that holds the field, with its answers.
  struct TPanelLine {
    ui::Label* Line = nullptr;
    std::vector<ui::Label*> Answers;
  };
  static TPanelLine PanelLineOf(ui::Control& C) {
    TVORNForm& f = *VORNForm;
    if (Within(C, f.DuctPanel)) return {f.DuctRefusalLabel, {f.DuctAnsLabel}};
    if (Within(C, f.OprtPanel)) return {f.OprtRefusalLabel, {f.OprtAnsThLabel, f.OprtAnsEnLabel}};
    if (Within(C, f.StoragePanel)) return {f.StorRefusalLabel, {f.StorAnsLabel02}};
    return {};
  }
};

TEST_P(EmptyFields, AreStillToBeTypedNeverRefused) {
  for (const TFieldRow& f : kFields) {
    ui::Control* c = ControlOf(f);
    if (!c) continue;
    SCOPED_TRACE(RowName(f));
    const int row = f.FromCol ? 1 : 0;
    const std::function<std::string()> calcLine = Open(f, *c);
    const TKept kept = Keep(*c, f.FromCol, row);
    const TRowBoundsFreed freed(*c, f, row);
    Clear(*c, f.FromCol, row);
    const ui::TFieldRefusal r = RefusalOf(*c, f.FromCol, row);
    EXPECT_FALSE(ShownRed(*c, f.FromCol, row));
    EXPECT_NE(c->Font().color, ui::clRed);
    if (f.MayBeEmpty) {
      EXPECT_FALSE(r) << r.Line;
      if (calcLine) {
        EXPECT_EQ(calcLine(), "") << "nothing named";
      }
      PutBack(*c, f.FromCol, row, kept);
      continue;
    }
    EXPECT_TRUE(r.ToBeTyped) << r.Line;
    EXPECT_EQ(r.Line, ProgramText(Msg::ToBeTyped, ProgramText(f.Name)));
    if (LanguageNo == 1) {
      EXPECT_EQ(r.Line, "still to be typed: " + RefusedName(f));
    }
    if (calcLine) {
      EXPECT_EQ(calcLine(), r.Line) << "its screen names it";
    }
    if (ui::Image* img = ImageOf(f, *c)) {
      EXPECT_TRUE(WorkRefusal.ToBeTyped);
      const QImage drawn = testsupport::Grab(*img);
      EXPECT_EQ(testsupport::RedPixels(drawn), 0) << "the line drawn in place of the graph";
      if (testsupport::RedPixels(drawn)) testsupport::SavePng(drawn, f.Control + std::string(".png"));
    }
    if (const TPanelLine p = PanelLineOf(*c); p.Line) {
      EXPECT_EQ(p.Line->Font().color, ui::clBlack);
      for (const ui::Label* a : p.Answers) {
        EXPECT_EQ(a->Caption(), "N/A") << a->Name();
        EXPECT_NE(a->Font().color, ui::clRed) << a->Name();
      }
    }
    ui::Form& form = *ui::Application::FindForm(f.Form);
    if (&form == ParamDlg) {
      EXPECT_TRUE(ParamDlg->RefusalLabel->Visible());
      EXPECT_EQ(ParamDlg->RefusalLabel->Caption(), r.Line);
      EXPECT_EQ(ParamDlg->RefusalLabel->Font().color, ui::clBlack);
      const std::string before = DataFiles();
      MessageLog log;
      ParamDlg->OKBitBtn->Click();
      EXPECT_EQ(form.ModalResult(), ui::TModalResult::None) << "the dialog stays open";
      EXPECT_EQ(log.messages, std::vector<std::string>{r.Line}) << "the OK names the field";
      EXPECT_EQ(DataFiles(), before) << "nothing is saved";
      form.SetModalResult(ui::TModalResult::None);
    }
    PutBack(*c, f.FromCol, row, kept);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, EmptyFields, ::testing::Values(1, 2, 5),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 1 ? "English" : i.param == 2 ? "German" : "Thai");
                         });

// In each unit system, every field typed just below, at and just above each end of its range:
// taken inside, refused outside with the name and the limit.
class NumberLimits : public FieldWalk, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { Start(1, GetParam()); }
  // Typed limits step by a hundredth below 10, a tenth below 1000, by 1 beyond (what the
  // narrowest field still shows), and by the limit's own last decimal where it has more.
  static long long Step(long long End) {
    const long long a = End < 0 ? -End : End;
    long long step = a >= 1000 * kUnit ? kUnit : a >= 10 * kUnit ? kUnit / 10 : kUnit / 100;
    while (step > 1 && a % step != 0) step /= 10;
    return step;
  }
};

TEST_P(NumberLimits, EachEndOfEveryRangeIsWhereTheTableSays) {
  const int u = GetParam();
  for (const TFieldRow& f : kFields) {
    ui::Control* c = ControlOf(f);
    if (!c) continue;
    const TLimits& l = LimitsOf(f.Kind);
    const int row = f.FromCol ? 1 : 0;
    Open(f, *c);
    const TKept kept = Keep(*c, f.FromCol, row);
    const TRowBoundsFreed freed(*c, f, row);
    std::vector<long long> ends{Units(l.Low[u - 1])};
    if (std::isfinite(l.High[u - 1])) ends.push_back(Units(l.High[u - 1]));
    for (long long end : ends)
      for (long long v : {end - Step(end), end, end + Step(end)}) {
        const std::string text = Typed(v);
        SCOPED_TRACE(RowName(f) + " given " + text);
        if (auto* g = dynamic_cast<ui::StringGrid*>(c)) testsupport::TypeInCell(*g, f.FromCol, row, text);
        else testsupport::Type(*c, text);
        ui::Application::ProcessMessages();
        ASSERT_EQ(Shown(*c, f.FromCol, row), text);
        const ui::TFieldRefusal r = RefusalOf(*c, f.FromCol, row);
        const std::string words = RuleWords(l, u, v);
        EXPECT_EQ(bool(r), !words.empty()) << (r ? r.Line : "taken");
        if (r) {
          EXPECT_TRUE(SaysRule(r.Line, RefusedName(f), words)) << r.Line;
        }
      }
    PutBack(*c, f.FromCol, row, kept);
  }
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, NumberLimits, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return std::string(i.param == 1 ? "InchPound" : i.param == 2 ? "SI" : "kCal");
                         });

}  // namespace
