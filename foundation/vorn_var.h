// Program-wide state: the built-in text lists the language loader replaces, the unit labels,
// the screen and page geometry, the tables loaded from the data files, the work arrays the
// calculation screens fill and the reports read, and the ready flags of the screens.
// The user choices and the fixed engineering tables the engine reads live in engine_types.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/editions.h"
#include "foundation/engine/engine_types.h"
#include "foundation/message_slots.h"
#include "platform/picture.h"
#include "platform/types.h"

// ---------------------------------------------------------------------------
// Index checks. Every table with a unit dimension is read only with a unit system of 1 to 3.

inline constexpr bool IsValidUnitSystem(int U) { return U >= 1 && U <= 3; }
// The current unit system when it is valid, else inch-pound (1): for reading unit tables.
TUnitSystem UnitSystemForTables();

// ---------------------------------------------------------------------------
// Language and edition.

// 1 English, 2 German, 3 Chinese, 4 Japanese, 5 Thai, 6 the second-brand edition.
extern std::uint16_t LanguageNo;  // initially 1
inline constexpr bool IsValidLanguageNo(int L) { return L >= FirstLanguageNo && L <= LastLanguageNo; }
// The traits of the edition LanguageNo names (base/editions.h).
inline const TEdition& Edition() { return EditionOf(LanguageNo); }
// Folder and file-name code of each LanguageNo, as its edition's row gives it.
extern const TArray1<std::string, 1, 6> LanguageCodes;
// The brand logo metafile of the product pages, in the picture folder.
extern std::string LogoFileName;  // the first brand's; the edition's brand's once its texts are read

// ---------------------------------------------------------------------------
// Built-in text lists (UTF-8). The loader overwrites them from the message file; when the
// file is missing the built-in English texts stay. Short texts keep at most their capacity
// in characters (cut with CutToChars).

inline constexpr std::size_t ShortText20 = 20;
inline constexpr std::size_t ShortText30 = 30;

extern TArray1<std::string, 1, 10> MainMenuNames;
extern TArray1<std::string, 1, 3> UnitSystemNames;        // short texts of 20
extern TArray1<std::string, 1, 12> QuantityNames;         // short texts of 30, by TQuantity
extern TArray1<std::string, 1, 2> PipeTypeNames;          // short texts of 20
extern TArray1<std::string, 1, 2> CoefMethodNames;        // short texts of 20
extern TArray1<std::string, 1, 7> SurfaceShapeNames;      // 30; entry i+1 is SurfaceShape i
extern TArray1<std::string, 1, 3> EmittanceChoiceNames;   // short texts of 20
extern TArray1<std::string, 1, 4> EnergySourceNames;      // short texts of 20
extern TArray1<std::string, 1, 10> ProductChapterNames;
extern TArray1<std::string, 1, 10> AppendixChapterNames;
extern TArray1<std::string, 1, 18> ConversionNames;
extern TArray1<std::string, 1, 3> TankShapeNames;
// [unit system][quantity], short texts of 20; the message file replaces all 36 in
// system-major order.
extern TArray2<std::string, 1, 3, 1, 12> UnitLabels;
// Empty until the loader fills them; every slot's role is fixed by the message file.
extern TArray1<std::string, 0, Msg::LastMessageSlot> MessageTexts;
extern TArray1<std::string, 0, 22> FontNames;

// The built-in content of every list above: set at start, and again to return to it.
void ResetBuiltinTexts();

// ---------------------------------------------------------------------------
// Colours of the table stripes (white, yellow, silver, aqua, lime).

extern const TArray1<ui::TColor, 1, 5> CellColors;       // screen tables and PrnGrid
extern const TArray1<ui::TColor, 1, 5> PrintCellColors;  // PrnTable
extern const TArray1<ui::TColor, 0, 2> ProdTextColors;   // printed packing tables, row mod 3

// ---------------------------------------------------------------------------
// Screen and page geometry (pixels unless noted).

// The program folder with its trailing path separator; prefix of every data path.
extern std::string AppDir;
extern std::uint16_t FontSize;                  // screen graphs: 8 or 10; initially 10
inline constexpr std::uint16_t TableFontSize = 8;  // preview table body
extern std::int32_t GraphWidth, GraphHeight, GraphLeft, GraphTop, GraphRight, GraphBottom;
// The fixed page area of the preview image.
inline constexpr std::int32_t PreviewPageWidth = 600, PreviewPageLeft = 5, PreviewPageTop = 5,
                              PreviewPageRight = 605, PreviewPageBottom = 845;
extern std::uint16_t HoverMenuItem;  // 0..9, 99 = none
inline constexpr std::uint16_t NoMenuItem = 99;
extern std::uint16_t MenuFontSize, MenuTop, MenuItemWidth, MenuItemHeight, MenuItemPitch;
extern ui::Picture MenuButtonBitmap;  // empty until loaded
extern std::uint16_t PrinterDPI;      // dots per inch; initially 600
// The logical printed page, millimetres (200 x 280 portrait, 280 x 200 landscape).
extern long double PrintPageWidth, PrintPageHeight;

// ---------------------------------------------------------------------------
// Tables loaded from the data files: empty texts or 0 until a file is read.

// [PipeType][unit system][pipe row 1..40][1 name, 2 outside, 3 inside diameter]
using TPipeSizeTable = TArray1<TArray1<TArray2<TValueText, 1, 40, 1, 3>, 1, 3>, 1, 2>;
extern TPipeSizeTable PipeSizeTable;
// The pipe table of the chosen pipe type (PipeSizeTable's first index, and the insulation-cost
// table of the same pipes): 2 copper, 1 iron pipe, which a type outside 1..2 reads as.
inline int PipeTableIndex() { return PipeType == 2 ? 2 : 1; }
extern TArray2<TValueText, 1, 3, 1, 10> KChillTable;  // [unit system][slot]
extern TArray2<TValueText, 1, 3, 1, 10> KHotTable;
extern TArray1<TValueText, 1, 10> RHTable;            // %, no unit dimension
using TRValueTable = TArray1<TArray2<TValueText, 1, 2, 1, 10>, 1, 3>;  // [u][column][slot]
extern TRValueTable RValueTable;
extern TArray2<TValueText, 1, 3, 1, 10> TsufTable;
using TInsSheetTable = TArray1<TArray2<TValueText, 1, 2, 1, 12>, 1, 3>;  // [u][column][row]
extern TInsSheetTable InsSheetTable;
using TInsTubeIDTable = TArray1<TArray2<TValueText, 1, 2, 1, 40>, 1, 3>;  // [u][column][tube]
extern TInsTubeIDTable InsTubeIDTable;
using TInsTubeThickTable = TArray1<TArray2<TValueText, 1, 12, 1, 40>, 1, 3>;  // [u][row][tube]
extern TInsTubeThickTable InsTubeThickTable;
extern TInsCostTable InsCostIPS, InsCostCopper;  // [pipe row][thickness index]
inline const TInsCostTable& InsCostTableOfPipes() { return PipeTableIndex() == 2 ? InsCostCopper : InsCostIPS; }

// ---------------------------------------------------------------------------
// Work arrays: what the last calculation of a screen left, read by its read-out, its table
// page and its printed page. Print* arrays hold millimetres on the printed page.

extern TCurve41 CurveX, CurveTemp, CurveEnergy;
extern TCurve41Pix CurveXPix, CurveTempY, CurveEnergyY;
extern TCurve41 PrintCurveX, PrintCurveTempY, PrintCurveEnergyY;
extern TCurveFamily CurveFamily;
extern TArray2<std::int32_t, 1, 10, 1, 40> CurveFamilyY;
extern TArray1<std::int32_t, 1, 40> CurveFamilyX;
extern TCurveFamily PrintCurveFamilyY;
extern TArray1<long double, 1, 40> PrintCurveFamilyX;
extern TCostByThickness AnnualInsCost, AnnualEnergyCost, AnnualTotalCost;
extern TArray1<std::int32_t, 1, 15> AnnualInsCostY, AnnualEnergyCostY, AnnualTotalCostY,
    CostThicknessX;
extern TCostByThickness PrintAnnualInsCostY, PrintAnnualEnergyCostY, PrintAnnualTotalCostY,
    PrintCostThicknessX;
extern std::string OptimumThicknessName;  // short text of 20
extern long double DewPointTemp;
extern TArray1<long double, 1, 12> SheetRValues;
extern TTubeRTable TubeRValues;
extern long double RValueK;
extern TArray2<std::int32_t, 1, 12, 1, 40> TubeRValueY;
extern TArray1<std::int32_t, 1, 40> TubeRValueX;
extern TTubeRTable PrintTubeRValueY;
extern TArray1<long double, 1, 40> PrintTubeRValueX;

// The calculations that fill the work arrays: the sixteen chilled-water and hot-water
// calculations in the order of their companion dialogs' buttons (TWaterCalc), then the two
// modes of the R-value screen.
enum class TWorkCalc : int {
  ChillkConst, ChillRHConst, ChillTsuf, ChillTln, ChillTtime, ChillEInsTh, ChillECsInsTh, ChillOvallCst,
  HotkConst, HotTConst, HotTsuf, HotTln, HotTtime, HotElos, HotElosCst, HotOvallCst,
  RValueByThickness, ThicknessByRValue,
  None
};

// What the work arrays hold: which calculation filled them, in which unit system, from which
// input texts (every text and choice it read, in an order fixed per calculation). Every
// calculation writes it whole; a refused input clears it. A page, a printed graph or a read-out
// shows the arrays only where the record names its calculation and the inputs it shows now.
struct TWorkRecord {
  TWorkCalc Calc = TWorkCalc::None;
  std::uint8_t UnitSystem = 0;
  std::vector<std::string> Inputs;
  bool operator==(const TWorkRecord&) const = default;
};
extern TWorkRecord WorkRecord;
// True when the record names calculation C, the current unit system and these input texts.
bool WorkRecordHolds(TWorkCalc C, const std::vector<std::string>& Inputs);

// Why the last run of a calculation refused its inputs: one line in the edition's language
// naming the first refused input and its rule. Its screen, printed graph and table page show
// it in place of the curves and cells. Set with the record's clearing, cleared when a
// calculation records its results.
struct TWorkRefusal {
  TWorkCalc Calc = TWorkCalc::None;
  std::string Line;
  bool ToBeTyped = false;  // the line names an empty input still to be typed: not shown red
};
extern TWorkRefusal WorkRefusal;
// The line of C's last refusal; empty unless C's last run refused its inputs.
std::string RefusalLine(TWorkCalc C);

// ---------------------------------------------------------------------------
// Flags (initially false).

// One per chilled-water and hot-water calculation, in the order of the companion dialogs'
// buttons: a change handler recomputes only while its flag is true.
extern bool ChillkConstReady, ChillRHConstReady, ChillTsufReady, ChillTlnReady, ChillTtimeReady,
    ChillEInsThReady, ChillECsInsThReady, ChillOvallCstReady;
extern bool HotkConstReady, HotTConstReady, HotTsufReady, HotTlnReady, HotTtimeReady,
    HotElosReady, HotElosCstReady, HotOvallCstReady;
extern bool SavedChillReady, SavedHotReady;
extern bool RValuekConstReady, RValueRConstReady;
extern bool PreviewChillHotTable, PreviewRValueTable;
extern bool ImageDragging;
extern std::int32_t DragOriginX, DragOriginY;
extern bool PreviewDragging;
extern std::int32_t PreviewDragX, PreviewDragY;
extern bool KPointDragging;
extern std::int32_t KPointDragX;
