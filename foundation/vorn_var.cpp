/*
 * Defines the variables that the calculations, the screen and the printed pages share, gives them
 * their starting values, and answers a few questions about them. ResetBuiltinTexts fills the name
 * lists and unit labels; BuiltinTextsReady calls it during static initialisation, so the lists it
 * fills have to be defined above that constant. Each variable that can change is also named in a
 * VORN_STATE list, and a new one belongs in such a list too. WorkRecord and WorkRefusal are read
 * together: the one tells whether a calculation still matches its inputs, the other why it was
 * refused.
 */
#include "foundation/vorn_var.h"

#include "base/state_registry.h"

// An invalid UnitSystem is answered as 1, so the result can index a first dimension of 1..3 such
// as that of UnitLabels. The variable itself is not corrected.
TUnitSystem UnitSystemForTables() {
  return IsValidUnitSystem(UnitSystem) ? UnitSystem : TUnitSystem{1};
}

// Also the index into LanguageCodes, which runs from 1 to 6; PageTextFileName checks it with
// IsValidLanguageNo before using it so.
std::uint16_t LanguageNo = 1;
// Written out entry by entry: a further edition needs a new entry and a new upper bound here, and
// the assertion below stops the build until LastLanguageNo and this list are looked at together.
const TArray1<std::string, 1, 6> LanguageCodes{{Editions[1].Code, Editions[2].Code, Editions[3].Code, Editions[4].Code,
                                                Editions[5].Code, Editions[6].Code}};
static_assert(LastLanguageNo == 6, "LanguageCodes holds one code per edition");
std::string LogoFileName = FirstBrand.LogoFile;
VORN_STATE(LanguageNo, LogoFileName)

TArray1<std::string, 1, 10> MainMenuNames;
TArray1<std::string, 1, 3> UnitSystemNames;
TArray1<std::string, 1, 12> QuantityNames;
TArray1<std::string, 1, 2> PipeTypeNames;
TArray1<std::string, 1, 2> CoefMethodNames;
TArray1<std::string, 1, 7> SurfaceShapeNames;
TArray1<std::string, 1, 3> EmittanceChoiceNames;
TArray1<std::string, 1, 4> EnergySourceNames;
TArray1<std::string, 1, 10> ProductChapterNames;
TArray1<std::string, 1, 10> AppendixChapterNames;
TArray1<std::string, 1, 18> ConversionNames;
TArray1<std::string, 1, 3> TankShapeNames;
// First index the unit system, second the quantity in the order of QuantityNames: UnitLabels[2][9]
// is "W/m" and QuantityNames[9] is "Q,Energy per Length". Reordering one list means reordering the
// other.
TArray2<std::string, 1, 3, 1, 12> UnitLabels;
// The upper bound follows Msg::LastMessageSlot, so the array grows with the message list.
TArray1<std::string, 0, Msg::LastMessageSlot> MessageTexts;
// Used by slot number; DrawMnuSection, for one, takes the menu face from slot 10.
TArray1<std::string, 0, 22> FontNames;
VORN_STATE(MainMenuNames, UnitSystemNames, QuantityNames, PipeTypeNames, CoefMethodNames, SurfaceShapeNames,
           EmittanceChoiceNames, EnergySourceNames, ProductChapterNames, AppendixChapterNames, ConversionNames,
           TankShapeNames, UnitLabels, MessageTexts, FontNames)

namespace {

// The degree sign and the superscript two are single characters (UTF-8 here).
const char* const BuiltinUnitLabels[3][12] = {
    {"°F", "Btu.in/hr.sqft.°F", "Btu/hr.sqft.°F", "in.", "%", "Mile/hr.", "ft.", "GPM",
     "Btu/hr.ft", "hr.", "Btu/hr.sqft", "hr.sqft.°F/Btu"},
    {"°C", "W/m.°C", "W/m².°C", "mm.", "%", "Km/hr.", "m.", "cu.m./hr.", "W/m", "hr.", "W/m²",
     "°C.sq.m./W"},
    {"°C", "kCal/hr.m.°C", "kCal/hr.m².°C", "mm.", "%", "km/hr.", "m.", "cu.m./hr.",
     "kCal/hr.m.", "hr.", "kCal/hr.m²", "hr.sq.m.°C/kCal"},
};

// Fills the lists at start-up, before any form exists.
const bool BuiltinTextsReady = (ResetBuiltinTexts(), true);

}  // namespace

// Overwrites the lists whole, so texts put there since start-up are lost, while LanguageNo stays
// as it is. As it first runs during static initialisation, it may assign only to objects defined
// above BuiltinTextsReady: one defined further down may not be constructed yet.
void ResetBuiltinTexts() {
  MainMenuNames = {{"Product Data", "Chilled Water", "Hot Water", "Duct System", "Storage Tank",
                    "Operating Tank", "R Value", "Appendix", "Conversion", "Quit"}};
  UnitSystemNames = {{"Eng. Unit ", " SI Unit  ", "kCal Unit"}};
  QuantityNames = {{"T,Temperature", "k,Thermal Conductivity", "h,Convection Coefficient",
                    "t,Thickness", "RH,Relative Humidity", "Wind,Wind Speed", "Length,Length of Pipe",
                    "Flow Rate", "Q,Energy per Length", "t,Time", "Q,Energy per Area",
                    "R,Resistant"}};
  PipeTypeNames = {{"Iron Pipe (IPS)", "Copper Pipe"}};
  CoefMethodNames = {{"By Manual Input", "By ASTM C680"}};
  SurfaceShapeNames = {{"Horizontal cylinders", "Longer vertical cylinders", "Vertical plates",
                        "Plates,Warmer,Upward", "Plates,Warmer,Downward", "Plates,Cooler,Upward",
                        "Plates,Cooler,Downward"}};
  EmittanceChoiceNames = {{"No Jacket Value", "Jacket Cover Value", "Customize Value"}};
  EnergySourceNames = {{"Electricity", "GAS", "Oil Fuel", "Other"}};
  // The number is part of the text, with a blank before a single digit to match the width of
  // "10.", so a chapter put in between means renumbering those after it.
  ProductChapterNames = {{" 1. Introduction", " 2. Products and Application",
                          " 3. Characteristics and Main Advantages", " 4. Specifications",
                          " 5. Hot Water Piping", " 6. Chilled Water Piping",
                          " 7. In service worldwide", " 8. Standard packing (IMPERIAL SYSTEM)",
                          " 9. Standard packing (METRIC SYSTEM)", "10. International distribution"}};
  AppendixChapterNames = {{" 1. Abbreviations and Symbols", " 2. Heat Transfer",
                           " 3. Conduction Heat Transfer", " 4. Thermal Conductivity",
                           " 5. Convection Heat Transfer", " 6. Convection Coefficient of Air",
                           " 7. Psychrometrics", " 8. Thermodynamic Fundamentals",
                           " 9. Physical Constants", "10. Equation"}};
  ConversionNames = {{" 1. Acceleration", " 2. Area", " 3. Density", " 4. Energy or Work",
                      " 5. Flow rate (mass)", " 6. Flow rate (volume)",
                      " 7. Flow rate (volume/area)", " 8. Force", " 9. Heat flux",
                      "10. Heat loss coefficient of building", "11. Heat transfer coefficient",
                      "12. Length", "13. Mass", "14. Power", "15. Temperature",
                      "16. Thermal conductivity or resistance", "17. Volume",
                      "18. Volume flow rate"}};
  TankShapeNames = {{"SQUARE TANK", "CYLINDER TANK", "SPHERE TANK"}};
  // The built-in table counts from 0 and UnitLabels from 1, hence the - 1: UnitLabels[3][4] comes
  // from BuiltinUnitLabels[2][3], "mm.".
  for (int U = 1; U <= 3; ++U)
    for (int Q = 1; Q <= 12; ++Q) UnitLabels[U][Q] = BuiltinUnitLabels[U - 1][Q - 1];
  // Messages and fonts have no built-in values here; a reset leaves every slot an empty string.
  MessageTexts.Fill(std::string());
  FontNames.Fill(std::string());
  // The same value as at its definition, so that a later reset also returns to the first brand's
  // logo.
  LogoFileName = FirstBrand.LogoFile;
}

const TArray1<ui::TColor, 1, 5> CellColors{{ui::clWhite, ui::clYellow, ui::clSilver, ui::clAqua,
                                            ui::clLime}};
const TArray1<ui::TColor, 1, 5> PrintCellColors{{ui::clWhite, ui::clYellow, ui::clSilver,
                                                 ui::clAqua, ui::clLime}};
// Counts from 0, unlike the two palettes above, which count from 1.
const TArray1<ui::TColor, 0, 2> ProdTextColors{{ui::clWhite, ui::clYellow, ui::clSilver}};

std::string AppDir;
std::uint16_t FontSize = 10;
// The six values describe one rectangle: 655 - 5 is the width 650 and 475 - 5 the height 470.
// Nothing here keeps them in step, so code that changes an edge has to change the matching size
// too.
std::int32_t GraphWidth = 650, GraphHeight = 470, GraphLeft = 5, GraphTop = 5, GraphRight = 655,
             GraphBottom = 475;
std::uint16_t HoverMenuItem = NoMenuItem;
// The starting pitch of 28 is the item height of 25 plus a gap of 3; a pitch below the height
// would make items overlap.
std::uint16_t MenuFontSize = 10, MenuTop = 10, MenuItemWidth = 100, MenuItemHeight = 25,
              MenuItemPitch = 28;
ui::Picture MenuButtonBitmap;
// Holds until DetectPrinterDpi reads a usable resolution. It must not become 0, because DotsToMm
// divides by it.
std::uint16_t PrinterDPI = 600;
// Zero until SetPagePortrait or SetPageLandscape has run; afterwards 200 x 280 or 280 x 200, which
// stays after the job has ended.
long double PrintPageWidth = 0.0L, PrintPageHeight = 0.0L;
VORN_STATE(AppDir, FontSize, GraphWidth, GraphHeight, GraphLeft, GraphTop, GraphRight, GraphBottom, HoverMenuItem,
           MenuFontSize, MenuTop, MenuItemWidth, MenuItemHeight, MenuItemPitch, MenuButtonBitmap, PrinterDPI,
           PrintPageWidth, PrintPageHeight)

TPipeSizeTable PipeSizeTable;
TArray2<TValueText, 1, 3, 1, 10> KChillTable;
TArray2<TValueText, 1, 3, 1, 10> KHotTable;
TArray1<TValueText, 1, 10> RHTable;
TRValueTable RValueTable;
TArray2<TValueText, 1, 3, 1, 10> TsufTable;
TInsSheetTable InsSheetTable;
TInsTubeIDTable InsTubeIDTable;
TInsTubeThickTable InsTubeThickTable;
TInsCostTable InsCostIPS, InsCostCopper;
VORN_STATE(PipeSizeTable, KChillTable, KHotTable, RHTable, RValueTable, TsufTable, InsSheetTable, InsTubeIDTable,
           InsTubeThickTable, InsCostIPS, InsCostCopper)

TCurve41 CurveX, CurveTemp, CurveEnergy;
TCurve41Pix CurveXPix, CurveTempY, CurveEnergyY;
TCurve41 PrintCurveX, PrintCurveTempY, PrintCurveEnergyY;
TCurveFamily CurveFamily;
// Ten rows of 40 points that share the one row of X values below. Screen positions are whole
// numbers; the printed X row is long double, as MmToDots does the rounding for paper.
TArray2<std::int32_t, 1, 10, 1, 40> CurveFamilyY;
TArray1<std::int32_t, 1, 40> CurveFamilyX;
TCurveFamily PrintCurveFamilyY;
TArray1<long double, 1, 40> PrintCurveFamilyX;
TCostByThickness AnnualInsCost, AnnualEnergyCost, AnnualTotalCost;
TArray1<std::int32_t, 1, 15> AnnualInsCostY, AnnualEnergyCostY, AnnualTotalCostY, CostThicknessX;
TCostByThickness PrintAnnualInsCostY, PrintAnnualEnergyCostY, PrintAnnualTotalCostY,
    PrintCostThicknessX;
std::string OptimumThicknessName;
long double DewPointTemp = 0.0L;
TArray1<long double, 1, 12> SheetRValues;
TTubeRTable TubeRValues;
long double RValueK = 0.0L;
// Laid out like CurveFamilyY but with twelve rows, again over a single row of 40 X values.
TArray2<std::int32_t, 1, 12, 1, 40> TubeRValueY;
TArray1<std::int32_t, 1, 40> TubeRValueX;
TTubeRTable PrintTubeRValueY;
TArray1<long double, 1, 40> PrintTubeRValueX;
VORN_STATE(CurveX, CurveTemp, CurveEnergy, CurveXPix, CurveTempY, CurveEnergyY, PrintCurveX, PrintCurveTempY,
           PrintCurveEnergyY, CurveFamily, CurveFamilyY, CurveFamilyX, PrintCurveFamilyY, PrintCurveFamilyX,
           AnnualInsCost, AnnualEnergyCost, AnnualTotalCost, AnnualInsCostY, AnnualEnergyCostY, AnnualTotalCostY,
           CostThicknessX, PrintAnnualInsCostY, PrintAnnualEnergyCostY, PrintAnnualTotalCostY, PrintCostThicknessX,
           OptimumThicknessName, DewPointTemp, SheetRValues, TubeRValues, RValueK, TubeRValueY, TubeRValueX,
           PrintTubeRValueY, PrintTubeRValueX)

TWorkRecord WorkRecord;
VORN_STATE(WorkRecord)
TWorkRefusal WorkRefusal;
VORN_STATE(WorkRefusal)

std::string RefusalLine(TWorkCalc C) {
  // A refusal shows only while no calculation is on record: once WorkRecord.Calc is anything but
  // None the answer is an empty string, even if the refusal belongs to C. The test for None comes
  // first because a WorkRefusal whose Calc is None would otherwise match it.
  return C != TWorkCalc::None && WorkRefusal.Calc == C && WorkRecord.Calc == TWorkCalc::None ? WorkRefusal.Line
                                                                                            : std::string();
}

bool WorkRecordHolds(TWorkCalc C, const std::vector<std::string>& Inputs) {
  // The inputs are compared as strings, in order and number, so "1" and "1.0" count as different
  // although the values are equal. A change of UnitSystem alone also ends the match.
  return C != TWorkCalc::None && WorkRecord.Calc == C && WorkRecord.UnitSystem == UnitSystem &&
         WorkRecord.Inputs == Inputs;
}

// These flags start false, and ResetBuiltinTexts does not touch them, so resetting the texts
// leaves their state as it was.
bool ChillkConstReady = false, ChillRHConstReady = false, ChillTsufReady = false,
     ChillTlnReady = false, ChillTtimeReady = false, ChillEInsThReady = false,
     ChillECsInsThReady = false, ChillOvallCstReady = false;
bool HotkConstReady = false, HotTConstReady = false, HotTsufReady = false, HotTlnReady = false,
     HotTtimeReady = false, HotElosReady = false, HotElosCstReady = false,
     HotOvallCstReady = false;
bool SavedChillReady = false, SavedHotReady = false;
bool RValuekConstReady = false, RValueRConstReady = false;
bool PreviewChillHotTable = false, PreviewRValueTable = false;
bool ImageDragging = false;
std::int32_t DragOriginX = 0, DragOriginY = 0;
bool PreviewDragging = false;
std::int32_t PreviewDragX = 0, PreviewDragY = 0;
// This drag keeps only an X position, where the two above keep X and Y. Each drag has its own flag
// and numbers, so they do not overwrite one another.
bool KPointDragging = false;
std::int32_t KPointDragX = 0;
VORN_STATE(ChillkConstReady, ChillRHConstReady, ChillTsufReady, ChillTlnReady, ChillTtimeReady, ChillEInsThReady,
           ChillECsInsThReady, ChillOvallCstReady, HotkConstReady, HotTConstReady, HotTsufReady, HotTlnReady,
           HotTtimeReady, HotElosReady, HotElosCstReady, HotOvallCstReady, SavedChillReady, SavedHotReady,
           RValuekConstReady, RValueRConstReady, PreviewChillHotTable, PreviewRValueTable, ImageDragging,
           DragOriginX, DragOriginY, PreviewDragging, PreviewDragX, PreviewDragY, KPointDragging, KPointDragX)
