// The caption-line table and the font tables of the language loader.
#include "foundation/lang_captions.h"
#include "foundation/message_slots.h"
#include "foundation/vorn_var.h"

#include <string_view>
#include <vector>

namespace {

using P = TCaptionProp;

// The row order is part of the data: BuiltInCaption reads row Line - 1 without looking at the Line
// field, so the rows must run 1, 2, 3 and on with no gap, repeat or swap. Nine rows (137, 139,
// 156, 173, 180, 187, 218, 221 and 228) have an empty form name, property None and no text; they
// keep the numbers after them in place. A row with a form but an empty control name, such as 140,
// still counts as a real entry for CollectLoaderControls and CaptionTextOf.
constexpr TCaptionLine kCaptionLines[] = {
    {1, "VORNForm", "ChillText", P::Caption, 22, "Chilled Water Calculation"},
    {2, "VORNForm", "APDXApRHLabel1", P::Caption, 22, "RH,Relative Humidity"},
    {3, "VORNForm", "APDXApRHLabel2", P::Caption, 22, "RH,Relative Humidity"},
    {4, "VORNForm", "APDXApTdbLabel", P::Caption, 22, "Tdb,Room Temperature"},
    {5, "VORNForm", "APDXApTdpLabel1", P::Caption, 22, "Tdp,Dew Point Temperature"},
    {6, "VORNForm", "APDXApTdpLabel2", P::Caption, 22, "Tdp,Dew Point Temperature"},
    {7, "VORNForm", "APDXLabel", P::Caption, 22, "Appendix"},
    {8, "VORNForm", "ChillECsInsThkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {9, "VORNForm", "ChillECsInsThPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {10, "VORNForm", "ChillECsInsThThLabel", P::Caption, 22, "Insul. Thickness 0.0 to"},
    {11, "VORNForm", "ChillEInsThkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {12, "VORNForm", "ChillEInsThPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {13, "VORNForm", "ChillEInsThThLabel", P::Caption, 22, "Insul. Thickness 0.0 to"},
    {14, "VORNForm", "ChillkConstkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {15, "VORNForm", "ChillkConstPpSzLabel1", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {16, "VORNForm", "ChillkConstPpSzLabel2", P::Caption, 22, " to "},
    {17, "VORNForm", "ChillkConstRHLabel1", P::Caption, 22, "%RH,Relative Humidity"},
    {18, "VORNForm", "ChillkConstRHLabel2", P::Caption, 22, " to "},
    {19, "VORNForm", "ChillMenuBitBtn", P::Caption, 22, "MENU"},
    {20, "VORNForm", "ChillOvallCstIntrLabel", P::Caption, 22, "Interest"},
    {21, "VORNForm", "ChillOvallCstkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {22, "VORNForm", "ChillOvallCstPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {23, "VORNForm", "ChillOvallCstThLabel", P::Caption, 22, "Insul. Thickness 0.0 to"},
    {24, "VORNForm", "ChillOvallCstYrLabel", P::Caption, 22, "Year"},
    {25, "VORNForm", "ChillPrintBitBtn", P::Caption, 22, "PRINT Graph"},
    {26, "VORNForm", "ChillRadio", P::Caption, 22, "Chilled Water"},
    {27, "VORNForm", "ChillRHConstkLabel1", P::Caption, 22, "k,Thermal conductivity"},
    {28, "VORNForm", "ChillRHConstkLabel2", P::Caption, 22, " to "},
    {29, "VORNForm", "ChillRHConstPpSzLabel1", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {30, "VORNForm", "ChillRHConstPpSzLabel2", P::Caption, 22, " to "},
    {31, "VORNForm", "ChillRHConstRHLabel", P::Caption, 22, "%RH,Relative Humidity"},
    {32, "VORNForm", "ChillTableBitBtn", P::Caption, 22, "TABLE Data"},
    {33, "VORNForm", "ChillTlnFlowLabel", P::Caption, 22, "Flow Rate"},
    {34, "VORNForm", "ChillTlnkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {35, "VORNForm", "ChillTlnLenLabel", P::Caption, 22, "Pipe Length"},
    {36, "VORNForm", "ChillTlnPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {37, "VORNForm", "ChillTlnThLabel", P::Caption, 22, "Insulation Thickness"},
    {38, "VORNForm", "ChillTsufkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {39, "VORNForm", "ChillTsufPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {40, "VORNForm", "ChillTsufRHLabel", P::Caption, 22, "%RH,Relative Humidity"},
    {41, "VORNForm", "ChillTsufThLabel", P::Caption, 22, "Insul. Thickness 0.0 to"},
    {42, "VORNForm", "ChillTtimekLabel", P::Caption, 22, "k,Thermal conductivity"},
    {43, "VORNForm", "ChillTtimePpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {44, "VORNForm", "ChillTtimeThLabel", P::Caption, 22, "Insulation Thickness"},
    {45, "VORNForm", "ChillTtimeTimeLabel", P::Caption, 22, "Time"},
    {46, "VORNForm", "DuctAnsTLabel", P::Caption, 22, "Answer: Minimum Insulation Thickness"},
    {47, "VORNForm", "DuctLabel1", P::Caption, 22, "Tdb,Room Temperature"},
    {48, "VORNForm", "DuctLabel2", P::Caption, 22, "Top,Operating Temperature"},
    {49, "VORNForm", "DuctLabel3", P::Caption, 22, "%RH,Relative Humidity"},
    {50, "VORNForm", "DuctLabel4", P::Caption, 22, "ha,Convection Coefficient"},
    {51, "VORNForm", "DuctLabel5", P::Caption, 22, "k,Thermal conductivity"},
    {52, "VORNForm", "DuctText", P::Caption, 22, "Duct System"},
    {53, "VORNForm", "HotElosCstkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {54, "VORNForm", "HotElosCstPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {55, "VORNForm", "HotElosCstThLabel", P::Caption, 22, "Insul. Thickness 0.0 to"},
    {56, "VORNForm", "HotEloskLabel", P::Caption, 22, "k,Thermal conductivity"},
    {57, "VORNForm", "HotElosPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {58, "VORNForm", "HotElosThLabel", P::Caption, 22, "Insul. Thickness 0.0 to"},
    {59, "VORNForm", "HotkConstkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {60, "VORNForm", "HotkConstPpSzLabel1", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {61, "VORNForm", "HotkConstPpSzLabel2", P::Caption, 22, " to "},
    {62, "VORNForm", "HotkConstTsufLabel1", P::Caption, 22, "Surface Temp.,°C"},
    {63, "VORNForm", "HotkConstTsufLabel2", P::Caption, 22, " to "},
    {64, "VORNForm", "HotMenuBitBtn", P::Caption, 22, "MENU"},
    {65, "VORNForm", "HotOvallCstIntrLabel", P::Caption, 22, "Interest"},
    {66, "VORNForm", "HotOvallCstkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {67, "VORNForm", "HotOvallCstPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {68, "VORNForm", "HotOvallCstThLabel", P::Caption, 22, "Insul. Thickness 0.0 to"},
    {69, "VORNForm", "HotOvallCstYrLabel", P::Caption, 22, "Year"},
    {70, "VORNForm", "HotPrintBitBtn", P::Caption, 22, "PRINT Graph"},
    {71, "VORNForm", "HotRadio", P::Caption, 22, "Hot Water"},
    {72, "VORNForm", "HotTableBitBtn", P::Caption, 22, "TABLE Data"},
    {73, "VORNForm", "HotTConstkLabel1", P::Caption, 22, "k,Thermal conductivity"},
    {74, "VORNForm", "HotTConstkLabel2", P::Caption, 22, " to "},
    {75, "VORNForm", "HotTConstPpSzLabel1", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {76, "VORNForm", "HotTConstPpSzLabel2", P::Caption, 22, " to "},
    {77, "VORNForm", "HotTConstTsufLabel", P::Caption, 22, "Surface Temp.,°C"},
    {78, "VORNForm", "HotText", P::Caption, 22, "Hot Water Calculation"},
    {79, "VORNForm", "HotTlnFlowLabel", P::Caption, 22, "Flow Rate"},
    {80, "VORNForm", "HotTlnkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {81, "VORNForm", "HotTlnLenLabel", P::Caption, 22, "Pipe Length"},
    {82, "VORNForm", "HotTlnPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {83, "VORNForm", "HotTlnThLabel", P::Caption, 22, "Insulation Thickness"},
    {84, "VORNForm", "HotTsufkLabel", P::Caption, 22, "k,Thermal conductivity"},
    {85, "VORNForm", "HotTsufPpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {86, "VORNForm", "HotTsufThLabel", P::Caption, 22, "Insul. Thickness 0.0 to"},
    {87, "VORNForm", "HotTsufTsufLabel", P::Caption, 22, "Surface Temp.,°C"},
    {88, "VORNForm", "HotTtimekLabel", P::Caption, 22, "k,Thermal conductivity"},
    {89, "VORNForm", "HotTtimePpSzLabel", P::Caption, 22, "Nominal Pipe Size (mm.)"},
    {90, "VORNForm", "HotTtimeThLabel", P::Caption, 22, "Insulation Thickness"},
    {91, "VORNForm", "HotTtimeTimeLabel", P::Caption, 22, "Time"},
    {92, "VORNForm", "StorSqLabel03", P::Caption, 22, "Length"},
    {93, "VORNForm", "OprtAnsTLabel", P::Caption, 22, "Recommended Minimum Insulation Thickness to Prevent Condensation"},
    {94, "VORNForm", "OprtLabel1", P::Caption, 22, "Tdb,Room Temperature"},
    {95, "VORNForm", "OprtLabel10", P::Caption, 22, "k,Thermal conductivity"},
    {96, "VORNForm", "OprtLabel4", P::Caption, 22, "Top,Operating Temperature"},
    {97, "VORNForm", "OprtLabel6", P::Caption, 22, "ha,Convection Coefficient"},
    {98, "VORNForm", "OprtLabel8", P::Caption, 22, "%RH,Relative Humidity"},
    {99, "VORNForm", "OprtText", P::Caption, 22, "Operating Tank (Low Temperature)"},
    {100, "VORNForm", "StartLabel", P::Caption, 22, "START Program"},
    {101, "VORNForm", "OprtAnsHLabel", P::Caption, 22, "Heat Gain"},
    {102, "VORNForm", "StorageText", P::Caption, 22, "Storage Tank"},
    {103, "VORNForm", "StorAnsLabel01", P::Caption, 22, "Answer: Minimum Insulation Thickness"},
    {104, "VORNForm", "StorCylLabel01", P::Caption, 22, "Diameter"},
    {105, "VORNForm", "StorCylLabel02", P::Caption, 22, "Length"},
    {106, "VORNForm", "StorLabel01", P::Caption, 22, "Tdb,Room Temperature"},
    {107, "VORNForm", "StorLabel02", P::Caption, 22, "Tst,Storage Temperature"},
    {108, "VORNForm", "StorLabel03", P::Caption, 22, "ha,Convection Coefficient"},
    {109, "VORNForm", "StorLabel04", P::Caption, 22, "Tend,Final Temperature"},
    {110, "VORNForm", "StorLabel05", P::Caption, 22, "k,Thermal conductivity"},
    {111, "VORNForm", "StorLabel06", P::Caption, 22, "Storage Time"},
    {112, "VORNForm", "StorLabel07", P::Caption, 22, "Percent Filled with Water"},
    {113, "VORNForm", "StorSphLabel", P::Caption, 22, "Diameter"},
    {114, "VORNForm", "StorSqLabel01", P::Caption, 22, "Width"},
    {115, "VORNForm", "StorSqLabel02", P::Caption, 22, "Height"},
    {116, "VORNForm", "TitleLabel", P::Caption, 8, "Insulation Thickness Calculator"},
    {117, "VORNForm", "RetMainBitBtn", P::Hint, 22, "Return to Main Menu"},
    {118, "VORNForm", "ConfigBitBtn", P::Hint, 22, "Parameters Setup"},
    {119, "VORNForm", "kCalcBitBtn", P::Hint, 22, "TEVRALON k Value"},
    {120, "VORNForm", "InsCostBitBtn", P::Hint, 22, "Insulation Cost"},
    {121, "VORNForm", "InsuSizeBitBtn", P::Hint, 22, "Insulation Size"},
    {122, "VORNForm", "CalcBitBtn", P::Hint, 22, "Calculator"},
    {123, "VORNForm", "StorRetBitBtn", P::Hint, 22, "Return to Main Menu"},
    {124, "VORNForm", "DuctRetBitBtn", P::Hint, 22, "Return to Main Menu"},
    {125, "VORNForm", "OprtRetBitBtn", P::Hint, 22, "Return to Main Menu"},
    {126, "VORNForm", "PRODPrintBitBtn", P::Hint, 22, "Print data"},
    {127, "VORNForm", "RValueLabel", P::Caption, 22, "R Value"},
    {128, "VORNForm", "RValueMenuBitBtn", P::Caption, 22, "MENU"},
    {129, "VORNForm", "RValuePrtGrhBitBtn", P::Caption, 22, "PRINT Graph"},
    {130, "VORNForm", "RValueTblBitBtn", P::Caption, 22, "TABLE Data"},
    {131, "VORNForm", "RValueNomIDLbl", P::Caption, 22, "Nominal ID"},
    {132, "VORNForm", "RValueNomIDtoLbl", P::Caption, 22, "to"},
    {133, "VORNForm", "RValueNomThkLbl", P::Caption, 22, "Nominal Thickness"},
    {134, "VORNForm", "RValueNomThktoLbl", P::Caption, 22, "to"},
    {135, "VORNForm", "RValueRValueLbl", P::Caption, 22, "R Value"},
    {136, "VORNForm", "RValueRValuetoLbl", P::Caption, 22, "to"},
    {137, "", "", P::None, 22},
    {138, "VORNWaitDlg", "WaitPanel", P::Caption, 22, "One moment please .........."},
    {139, "", "", P::None, 22},
    {140, "ChillLocalDlg", "", P::Caption, 22, "Chilled Water Calculation"},
    {141, "ChillLocalDlg", "CH_ECsInsThSpdBtn", P::Caption, 22, "Energy Gain Cost"},
    {142, "ChillLocalDlg", "CH_EInsThSpdBtn", P::Caption, 22, "Energy Gain"},
    {143, "ChillLocalDlg", "CH_kConstSpdBtn", P::Caption, 22, "k Constant"},
    {144, "ChillLocalDlg", "CH_OvallCstSpdBtn", P::Caption, 22, "Overall Cost"},
    {145, "ChillLocalDlg", "CH_RHConstSpdBtn", P::Caption, 22, "%RH Constant"},
    {146, "ChillLocalDlg", "CH_TlenSpdBtn", P::Caption, 22, "Line Temp. by Length"},
    {147, "ChillLocalDlg", "CH_TsurfSpdBtn", P::Caption, 22, "Surface Temperature"},
    {148, "ChillLocalDlg", "CH_TtimeSpdBtn", P::Caption, 22, "Line Temp. by Time"},
    {149, "ChillLocalDlg", "CloseBitBtn", P::Caption, 22, "Close"},
    {150, "ChillLocalDlg", "haLabel", P::Caption, 22, "ha,Convection Coefficient of Air"},
    {151, "ChillLocalDlg", "Label1", P::Caption, 22, "Condensation Minimum Thickness Recommendation"},
    {152, "ChillLocalDlg", "Label2", P::Caption, 22, "Temperature Control"},
    {153, "ChillLocalDlg", "Label3", P::Caption, 22, "Economic Thickness Recommendation"},
    {154, "ChillLocalDlg", "TdbLabel", P::Caption, 22, "Tdb,Room Temperature"},
    {155, "ChillLocalDlg", "TopLabel", P::Caption, 22, "Top,Operating Temperature"},
    {156, "", "", P::None, 22},
    {157, "HotLocalDlg", "", P::Caption, 22, "Hot Water Calculation"},
    {158, "HotLocalDlg", "CloseBitBtn", P::Caption, 22, "Close"},
    {159, "HotLocalDlg", "haLabel", P::Caption, 22, "ha,Convection Coefficient of Air"},
    {160, "HotLocalDlg", "HOT_ElosCstSpdBtn", P::Caption, 22, "Energy Loss Cost"},
    {161, "HotLocalDlg", "HOT_ElosSpdBtn", P::Caption, 22, "Energy Loss"},
    {162, "HotLocalDlg", "HOT_kConstSpdBtn", P::Caption, 22, "k Constant"},
    {163, "HotLocalDlg", "HOT_OvallCstSpdBtn", P::Caption, 22, "Overall Cost"},
    {164, "HotLocalDlg", "HOT_TConstSpdBtn", P::Caption, 22, "Temperature Constant"},
    {165, "HotLocalDlg", "HOT_TlnSpdBtn", P::Caption, 22, "Line Temp. by Length"},
    {166, "HotLocalDlg", "HOT_TsufSpdBtn", P::Caption, 22, "Surface Temperature"},
    {167, "HotLocalDlg", "HOT_TtimeSpdBtn", P::Caption, 22, "Line Temp. by Time"},
    {168, "HotLocalDlg", "Label1", P::Caption, 22, "Minimum Thickness Recommendation"},
    {169, "HotLocalDlg", "Label2", P::Caption, 22, "Temperature Control"},
    {170, "HotLocalDlg", "Label3", P::Caption, 22, "Economic Thickness Recommendation"},
    {171, "HotLocalDlg", "TdbLabel", P::Caption, 22, "Tdb,Room Temperature"},
    {172, "HotLocalDlg", "TopLabel", P::Caption, 22, "Top,Operating Temperature"},
    {173, "", "", P::None, 22},
    {174, "InsCostDlg", "", P::Caption, 22, "Insulation Cost"},
    {175, "InsCostDlg", "CancelBitBtn", P::Caption, 22, "Cancel"},
    {176, "InsCostDlg", "IPSTabSheet", P::Caption, 22, "IPS"},
    {177, "InsCostDlg", "CpTabSheet", P::Caption, 22, "Copper Pipe"},
    {178, "InsCostDlg", "OKBitBtn", P::Caption, 22, "OK"},
    {179, "InsCostDlg", "RemLabel", P::Caption, 22, "Remark"},
    {180, "", "", P::None, 22},
    {181, "kCalcDlg", "", P::Caption, 22, "TEVRALON k Value"},
    {182, "kCalcDlg", "CloseBitBtn", P::Caption, 22, "Close"},
    {183, "kCalcDlg", "Head1StaticText", P::Caption, 22, "TEVRALON k values, thermal conductivity of the insulation"},
    {184, "kCalcDlg", "Head2StaticText", P::Caption, 22, "at different mean temperatures"},
    {185, "kCalcDlg", "kValLabel", P::Caption, 22, "k Value is"},
    {186, "kCalcDlg", "TmeanLabel", P::Caption, 22, "Mean Temperature"},
    {187, "", "", P::None, 22},
    {188, "ParamDlg", "", P::Caption, 22, "Parameters Setup"},
    {189, "ParamDlg", "CancelBitBtn", P::Caption, 22, "Cancel"},
    {190, "ParamDlg", "EconDpYLabel", P::Caption, 22, "Working days per year"},
    {191, "ParamDlg", "EconHpDLabel", P::Caption, 22, "Working hours per day"},
    {192, "ParamDlg", "EconUnDpYLabel", P::Caption, 22, "days"},
    {193, "ParamDlg", "EconUnHpDLabel", P::Caption, 22, "hr."},
    {194, "ParamDlg", "EconUnLabel", P::Caption, 22, "Unit of currency"},
    {195, "ParamDlg", "EmCusLabel", P::Caption, 22, "Customized"},
    {196, "ParamDlg", "EmJacketLabel", P::Caption, 22, "Cover"},
    {197, "ParamDlg", "EmLabel", P::Caption, 22, ", Surface Emittance Value"},
    {198, "ParamDlg", "EmNoJacketLabel", P::Caption, 22, "No Jacket"},
    {199, "ParamDlg", "HaLabel", P::Caption, 22, "Convection Coefficient"},
    {200, "ParamDlg", "kSheet", P::Caption, 22, "k Values"},
    {201, "ParamDlg", "OKBitBtn", P::Caption, 22, "OK"},
    {202, "ParamDlg", "PipeSheet", P::Caption, 22, "Pipe Sizes"},
    {203, "ParamDlg", "RHSheet", P::Caption, 22, "%RH Values"},
    {204, "ParamDlg", "RHStaticText", P::Caption, 22, "Relative Humidity (%)"},
    {205, "ParamDlg", "RSheet", P::Caption, 22, "R Values"},
    {206, "ParamDlg", "SelPipeText", P::Caption, 22, "Select Pipe Type"},
    {207, "ParamDlg", "SelPpShapeLabel", P::Caption, 22, "Select Surface Shape"},
    {208, "ParamDlg", "SourceStaticText", P::Caption, 22, "Source of Energy"},
    {209, "ParamDlg", "SrcElecLabel", P::Caption, 22, "Electricity"},
    {210, "ParamDlg", "SrcGasLabel", P::Caption, 22, "Gas"},
    {211, "ParamDlg", "SrcOilLabel", P::Caption, 22, "Oil Fuel"},
    {212, "ParamDlg", "SrcOthLabel", P::Caption, 22, "Other"},
    {213, "ParamDlg", "StaticText1", P::Caption, 22, "Air Conditioning System Power Consumption"},
    {214, "ParamDlg", "TsufSheet", P::Caption, 22, "Surface Temperature"},
    {215, "ParamDlg", "TsufStaticText", P::Caption, 22, "Surface Temperature"},
    {216, "ParamDlg", "WindLabel", P::Caption, 22, "Wind Velocity"},
    {217, "ParamDlg", "FactorSheet", P::Caption, 22, "Misc. Factors"},
    {218, "", "", P::None, 22},
    {219, "PreviewDlg", "CloseBitBtn", P::Caption, 22, "Close"},
    {220, "PreviewDlg", "PrintBitBtn", P::Hint, 22, "Print data"},
    {221, "", "", P::None, 22},
    {222, "RValueDlg", "", P::Caption, 22, "R Value Calculation"},
    {223, "RValueDlg", "kConstSpdBtn", P::Caption, 22, "Vary Nominal Thickness"},
    {224, "RValueDlg", "RConstSpdBtn", P::Caption, 22, "Vary R Value"},
    {225, "RValueDlg", "TmeanLbl", P::Caption, 22, "Mean Temperature"},
    {226, "RValueDlg", "kLbl", P::Caption, 22, "k,Thermal conductivity"},
    {227, "RValueDlg", "CloseBitBtn", P::Caption, 22, "Close"},
    {228, "", "", P::None, 22},
    {229, "InsuSzDlg", "", P::Caption, 22, "Insulation Size"},
    {230, "InsuSzDlg", "InsuSzSheetTabSheet", P::Caption, 22, "Sheet"},
    {231, "InsuSzDlg", "InsuSzTubeIDTabSheet", P::Caption, 22, "ID of Insulation Tube"},
    {232, "InsuSzDlg", "InsuSzTubeActTabSheet", P::Caption, 22, "Insulation Tube Actual Thickness"},
    {233, "InsuSzDlg", "InsuSzHd02StaticText", P::Caption, 22, "Input Actual Thickness of Insulation Tube"},
    {234, "InsuSzDlg", "InsuSzHd03StaticText", P::Caption, 22, "Thickness"},
    {235, "InsuSzDlg", "InsuSzREMLabel", P::Caption, 22, "Please refer to the TEVRALON standard sizes"},
    {236, "InsuSzDlg", "OKBitBtn", P::Caption, 22, "OK"},
    {237, "InsuSzDlg", "CancelBitBtn", P::Caption, 22, "Cancel"},
};
// Stops the build when rows are added or removed without changing CaptionLineCount, the upper
// bound BuiltInCaption checks before it indexes the table. It compares only the number of rows:
// two rows in the wrong order or a repeated Line still compile, so the numbering has to be kept by
// hand. A new row in the middle also shifts the lines named by plain number elsewhere: the sources
// 117, 126 and 231 in kCaptionCopies, 24 and 69 in kUnitFontControls, and the rows of
// kSecondBrandCaptions.
static_assert(sizeof(kCaptionLines) / sizeof(kCaptionLines[0]) == CaptionLineCount);

// Texts repeated on further controls: the return button shows its hint as its caption,
// the sheet print buttons share the product page's print hint, the cost grids' heads read
// the pipe-size caption, and both tube heads of the size dialog read the inside-diameter tab.
using S = TCopySource;
constexpr TCaptionCopy kCaptionCopies[] = {
    {117, "VORNForm", "RetMainBitBtn", P::Caption, S::CaptionLine, 117},
    {126, "VORNForm", "DuctPrintBitBtn", P::Hint, S::CaptionLine, 126},
    {126, "VORNForm", "StoragePrintBitBtn", P::Hint, S::CaptionLine, 126},
    {126, "VORNForm", "OprtPrintBitBtn", P::Hint, S::CaptionLine, 126},
    {179, "InsCostDlg", "InsCostIPSHeadLabel", P::Caption, S::MessageText, Msg::PipeSize},
    {179, "InsCostDlg", "InsCostCPHeadLabel", P::Caption, S::MessageText, Msg::PipeSize},
    {237, "InsuSzDlg", "InsuSzHd01StaticText", P::Caption, S::CaptionLine, 231},
    {237, "InsuSzDlg", "InsuSzHd04StaticText", P::Caption, S::CaptionLine, 231},
};

using F = TFontChoice;
// The refusal lines: a rule and the input it names, from the program's own messages.
// The help memos: their first line and guide lines, then the ranges in the unit labels.
constexpr TTextSource HaHelp = TextOfSlot(Msg::HaHelpTitle);
// One source shared by eight rows, five in kPanelFontRows and three in kDialogFontRows, so the
// refusal lines of the pages and the dialogs cannot drift apart. Changing the slot here changes it
// for all eight.
constexpr TTextSource Refusals = TextOfSlot(Msg::RefusedNotANumber);
// Controls of the main form with the font they take and the source of the text they show, so that
// a font can be matched to the text. The rows take their text from list lines, caption lines,
// message slots or the unit labels, which is why the source is a field and not a plain number.
// ChillPtLabel, HotPtLabel and StorUntLabel06 are listed here with the caption font and again in
// kUnitFontControls with the unit font, so code that walks both tables meets them twice, with
// different choices.
constexpr TFontRow kPanelFontRows[] = {
    {"VORNForm", "PRODTabControl", F::Caption, TextOfListLine(44)},
    {"VORNForm", "APDXTabControl", F::Caption, TextOfListLine(54)},
    {"VORNForm", "CONVTabControl", F::Caption, TextOfListLine(64)},
    {"VORNForm", "UnitSpdBtn", F::Caption, TextOfListLine(11)},
    {"VORNForm", "ChillPtLabel", F::Caption, UnitLabelTexts},
    {"VORNForm", "HotPtLabel", F::Caption, UnitLabelTexts},
    {"VORNForm", "StorageComboBox", F::Caption, TextOfListLine(82)},
    {"VORNForm", "StorUntLabel06", F::Caption, TextOfCaptionLine(HourUnitLine)},
    {"VORNForm", "DucthaHelp", F::HelpMemo, HaHelp},
    {"VORNForm", "OprtHaHelp", F::HelpMemo, HaHelp},
    {"VORNForm", "StorhaHelp", F::HelpMemo, HaHelp},
    // The lines of refused inputs, in the answers' places.
    {"VORNForm", "DuctRefusalLabel", F::Caption, Refusals},
    {"VORNForm", "OprtRefusalLabel", F::Caption, Refusals},
    {"VORNForm", "StorRefusalLabel", F::Caption, Refusals},
    {"VORNForm", "APDXApRHRefusalLabel", F::Caption, Refusals},
    {"VORNForm", "APDXApTdpRefusalLabel", F::Caption, Refusals},
};

constexpr TFontRow kUnitFontControls[] = {
    {"ChillLocalDlg", "haHelp", F::Unit, HaHelp},
    {"ChillLocalDlg", "TdbUnitLabel", F::Unit, UnitLabelTexts},
    {"ChillLocalDlg", "TopUnitLabel", F::Unit, UnitLabelTexts},
    {"ChillLocalDlg", "haUnitLabel", F::Unit, UnitLabelTexts},
    {"HotLocalDlg", "haHelp", F::Unit, HaHelp},
    {"HotLocalDlg", "TdbUnitLabel", F::Unit, UnitLabelTexts},
    {"HotLocalDlg", "TopUnitLabel", F::Unit, UnitLabelTexts},
    {"HotLocalDlg", "haUnitLabel", F::Unit, UnitLabelTexts},
    {"RValueDlg", "TmeanUnitLbl", F::Unit, UnitLabelTexts},
    {"RValueDlg", "kUnitLbl", F::Unit, UnitLabelTexts},
    {"kCalcDlg", "Head3StaticText", F::Unit, TextOfSlot(Msg::KAxisTitle)},
    {"kCalcDlg", "MovekLabel", F::Unit, UnitLabelTexts},
    {"kCalcDlg", "MoveTLabel", F::Unit, UnitLabelTexts},
    {"kCalcDlg", "TmeanStaticText", F::Unit, TextOfSlot(Msg::MeanTempAxisTitle)},
    {"kCalcDlg", "kTbl1StrGrd", F::Unit, UnitLabelTexts},
    {"kCalcDlg", "kTbl2StrGrd", F::Unit, UnitLabelTexts},
    {"kCalcDlg", "TmeanULabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillPtLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillkConstkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillTsufkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillTsufThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillTlnFlowUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillTlnkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillTtimekUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillTtimeThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillEInsThkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillEInsThThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillECsInsThkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillECsInsThThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillOvallCstkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "ChillOvallCstYrLabel", F::Unit, TextOfCaptionLine(24)},
    {"VORNForm", "ChillOvallCstThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotkConstTsufLabel1", F::Unit, TextOfSlot(Msg::HotTsufInput)},
    {"VORNForm", "HotTConstTsufLabel", F::Unit, TextOfSlot(Msg::HotTsufInput)},
    {"VORNForm", "HotTsufTsufLabel", F::Unit, TextOfSlot(Msg::HotTsufInput)},
    {"VORNForm", "HotPtLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotkConstkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotTsufkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotTsufThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotTlnFlowUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotTlnkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotTtimekUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotTtimeThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotEloskUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotElosThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotElosCstkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotElosCstThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotOvallCstkUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "HotOvallCstYrLabel", F::Unit, TextOfCaptionLine(69)},
    {"VORNForm", "HotOvallCstThUnitLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "StorUntLabel01", F::Unit, UnitLabelTexts},
    {"VORNForm", "StorUntLabel02", F::Unit, UnitLabelTexts},
    {"VORNForm", "StorUntLabel03", F::Unit, UnitLabelTexts},
    {"VORNForm", "StorUntLabel04", F::Unit, UnitLabelTexts},
    {"VORNForm", "StorUntLabel05", F::Unit, UnitLabelTexts},
    {"VORNForm", "StorUntLabel06", F::Unit, TextOfCaptionLine(HourUnitLine)},
    {"VORNForm", "StorUntLabel07", F::Unit, UnitLabelTexts},
    {"VORNForm", "StorAnsUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "OprtTdbUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "OprtTopUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "OprtHaUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "OprtKUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "OprtAnsEnUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "DuctTdbUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "DuctTopUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "DucthaUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "DuctkUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "DuctAnsUntLabel", F::Unit, UnitLabelTexts},
};

// A mixed table, so neither the form nor the font can be taken for granted: five rows belong to
// the appendix page of VORNForm, not to a dialog, and eight of the eighteen rows choose the unit
// font while the other ten choose the caption font. Code that uses it has to read the form and the
// font choice from each row.
constexpr TFontRow kDialogFontRows[] = {
    {"ParamDlg", "kValStaticText", F::Caption, TextOfListLine(15)},
    {"ParamDlg", "SelPipeComboBox", F::Caption, TextOfCaptionLine(IronPipeTabLine)},
    {"ParamDlg", "HaComboBox", F::Caption, TextOfListLine(28)},
    {"ParamDlg", "SourceComboBox", F::Caption, TextOfListLine(40)},
    {"ParamDlg", "SrcSrcLabel", F::Caption, TextOfCaptionLine(SourceHeadingLine)},
    {"ParamDlg", "kUnitStaticText", F::Unit, UnitLabelTexts},
    {"ParamDlg", "TsufUnitStaticText", F::Unit, UnitLabelTexts},
    {"ParamDlg", "RValStaticText", F::Caption, TextOfListLine(25)},
    {"ParamDlg", "RUnitStaticText", F::Unit, UnitLabelTexts},
    {"VORNForm", "APDXApTdbUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "APDXApTdpUntLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "APDXApRHUntLabel2", F::Unit, UnitLabelTexts},
    {"VORNForm", "APDXApRHAnsLabel", F::Unit, UnitLabelTexts},
    {"VORNForm", "APDXApTdpAnsLabel", F::Unit, UnitLabelTexts},
    {"InsCostDlg", "HdInsCostLabel", F::Caption, TextOfSlot(Msg::InsCostHeading)},
    // The lines of refused fields.
    {"ParamDlg", "RefusalLabel", F::Caption, Refusals},
    {"InsuSzDlg", "InsuSzRefusalLabel", F::Caption, Refusals},
    {"InsCostDlg", "InsCostRefusalLabel", F::Caption, Refusals},
};

// These two controls take their text straight from a message slot and carry a font name of their
// own in place of a TFontChoice. They stand in no other table of this file, so this is the only
// one through which they reach LoaderControls.
constexpr TMessageCaption kMessageCaptions[] = {
    {"VORNForm", "TaglineLabel", Msg::SplashTagline, "Arial"},
    {"VORNForm", "ZEBMORTitle", Msg::CreditLine, "Arial"},
};

std::vector<TControlRef> CollectLoaderControls() {
  std::vector<TControlRef> all;
  for (const TCaptionLine& c : kCaptionLines)
    if (*c.Form) all.push_back({c.Form, c.Control});
  // No filter is needed from here on, since every row of the remaining tables names both a form
  // and a control. A spacer row added to one of them would put an empty pair into the list.
  for (const TCaptionCopy& c : kCaptionCopies) all.push_back({c.Form, c.Control});
  for (const TFontRow& f : kPanelFontRows) all.push_back({f.Form, f.Control});
  // ChillPtLabel, HotPtLabel and StorUntLabel06 enter the list a second time here, after the loop
  // over the panel rows.
  for (const TFontRow& f : kUnitFontControls) all.push_back({f.Form, f.Control});
  for (const TFontRow& f : kDialogFontRows) all.push_back({f.Form, f.Control});
  for (const TMessageCaption& m : kMessageCaptions) all.push_back({m.Form, m.Control});
  // Seven controls that are named by constants and not by a row of a table. The braces form a
  // temporary list that lives until the loop ends, so binding a reference to its elements is
  // sound; the elements must all have the same type, or the list's type cannot be deduced and the
  // loop does not compile.
  for (const TControlRef& r : {ProductTabsRef, AppendixTabsRef, ConversionTabsRef, StorageShapeListRef,
                               StorageHourUnitRef, SourceHeadingRef, PipeTypeListRef})
    all.push_back(r);
  return all;
}

// The lines whose English text names the brand, as the second brand's edition has them.
struct TBrandCaption {
  // Caption line number, counted from 1 as in kCaptionLines. It is matched by value, so the order
  // of these rows does not matter, but a line moved in the main table must be renumbered here too.
  int Line;
  // Replaces the BuiltIn text of that line as a whole, so it has to repeat the words around the
  // brand name as well.
  const char* Text;
};
// The four lines are exactly those whose text in kCaptionLines carries the first brand's name. A
// new caption with the brand in it needs a row here as well; without one BuiltInCaption falls
// through to the main table and the second brand's edition gets the first brand's wording.
constexpr TBrandCaption kSecondBrandCaptions[] = {
    {119, "SIMBREX k Value"},
    {181, "SIMBREX k Value"},
    {183, "SIMBREX k values, thermal conductivity of the insulation"},
    {235, "Please refer to the SIMBREX standard sizes"},
};

}  // namespace

// A view of the table itself, without a copy, good for the whole run. It includes the spacer rows,
// so a caller has to skip those with an empty form. The BuiltIn field seen through it is always
// the first brand's text; BuiltInCaption is the way to the text that fits the edition.
std::span<const TCaptionLine> CaptionLines() { return kCaptionLines; }
TTextSource CaptionTextOf(const char* Form, const char* Control) {
  // A linear search that ends at the first match. Rows that set a hint are passed over, and so are
  // the spacer rows, whose property is None, so a pair of empty names matches nothing. The copies
  // are not searched: RetMainBitBtn has only a hint row here, and asking for its caption ends in
  // the fallback although kCaptionCopies gives it one.
  for (const TCaptionLine& l : kCaptionLines)
    if (l.Prop == TCaptionProp::Caption && std::string_view(l.Form) == Form && std::string_view(l.Control) == Control)
      return TextOfCaptionLine(l.Line);
  return TextOfCaptionLine(0);
}
const char* BuiltInCaption(int Line) {
  // Must come before the indexing below. The valid range is 1 to 237, which becomes index 0 to
  // 236; 0, negative numbers and 238 upwards give an empty text, never a null pointer.
  if (Line < 1 || Line > CaptionLineCount) return "";
  // The edition is asked on every call, so no brand is remembered here between calls. Its Brand
  // pointer is followed without a test and must be set before the first call with a valid line
  // number.
  if (Edition().Brand->OwnCaptions)
    for (const TBrandCaption& b : kSecondBrandCaptions)
      if (b.Line == Line) return b.Text;
  return kCaptionLines[Line - 1].BuiltIn;
}
// Kept apart from CaptionLines because these rows name their source by kind and number, where a
// caption line carries its own built-in text. A loader that walks only CaptionLines leaves these
// eight properties untouched.
std::span<const TCaptionCopy> CaptionCopies() { return kCaptionCopies; }
// The rows mix the caption font and the help memo font, so the choice has to be taken from each
// row.
std::span<const TFontRow> PanelFontRows() { return kPanelFontRows; }
// The whole table as it stands, including the three labels that PanelFontRows also lists; where
// both tables are applied, the later one decides the font of those labels.
std::span<const TFontRow> UnitFontControls() { return kUnitFontControls; }
// Holds rows of the main form's appendix page besides those of the dialogs, so a caller cannot
// pick the form by the table's name.
std::span<const TFontRow> DialogFontRows() { return kDialogFontRows; }
// The rows give a message slot and a font name, not a caption line, so BuiltInCaption has no text
// for these controls.
std::span<const TMessageCaption> MessageCaptions() { return kMessageCaptions; }
// The combined list of all the tables, for code that needs to know which controls the loader deals
// with and not how. It depends neither on the language nor on the edition, so one list serves the
// whole run.
std::span<const TControlRef> LoaderControls() {
  // Built at the first call and then kept; the language guarantees that this happens once even if
  // two threads arrive together. It has to be static because the function returns a view: with an
  // ordinary local vector the span would point at memory already released on return.
  static const std::vector<TControlRef> all = CollectLoaderControls();
  // Converts to a read-only span over the vector's elements, without copying them. As the vector
  // is const and never grows after it is built, a caller may keep the span and its pointers for as
  // long as the program runs normally; only code that runs during the destruction of static
  // objects at exit must not rely on it.
  return all;
}
