// The slots of MessageTexts: line n of the language's message file is slot n, and each slot
// has one role in every edition. Slots 0, 32 and 62 are read but used by nothing.
#pragma once

namespace Msg {
enum TSlot : int {
  ChillMinThickTitle = 1,   // the two chilled-water minimum-thickness graphs and tables
  RoomTemp = 2,             // "Tdb = " in headers and on reference lines
  OperatingTemp = 3,        // "Top = ", as RoomTemp
  PipeSize = 4,             // pipe-size captions and headers; insulation-cost grid heads
  DiameterSymbol = 5,       // x-axis symbol of the family tables
  InsThickness = 6,         // thickness prefix of headers; insulation-cost grid corner
  ChillTsufTitle = 7,       // also the hot-water surface-temperature table
  ThicknessSymbol = 8,
  TemperatureSymbol = 9,
  TemperatureWord = 10,
  ChillTlnTitle = 11,
  FlowRate = 12,            // flow prefix of the line-temperature headers
  LengthSymbol = 13,
  LengthWord = 14,          // x-axis title of the by-length graphs
  DewPoint = 15,            // dew-point line of the chilled-water surface-temperature graph
  ChillTtimeTitle = 16,
  TimeSymbol = 17,
  TimeWord = 18,            // x-axis title of the by-time graphs
  ChillEInsThTitle = 19,    // the chiller power that removes the heat gain
  ChillECsInsThTitle = 20,  // the yearly cost of that chiller power
  PerYear = 21,             // suffix of the cost units: currency/length per year
  OverallCostTableTitle = 22,
  EnergySymbol = 23,
  CostSymbol = 24,
  HotTsufInput = 25,        // the hot-water surface-temperature inputs, + "," + unit
  HotMinThickTitle = 26,    // the two hot-water minimum-thickness graphs and tables
  HotTsufTitle = 27,        // also the label of its limit-temperature line
  HotTlnTitle = 28,
  HotTtimeTitle = 29,
  HotElosTitle = 30,        // heat loss
  HotElosCstTitle = 31,     // cost of the heat loss
  InsCostHeading = 33,      // heading of the insulation-cost dialog, + "(currency/length)"
  ChillOvallCstTitle = 34,
  OperatingTime = 35,       // OperatingTime hours HoursPerDay x days DaysPerYear
  HoursPerDay = 36,
  DaysPerYear = 37,
  InsCostLegend = 38,       // the annual insulation-cost curve
  TotalCostLegend = 39,     // the annual total-cost curve
  EconomicThickness = 40,   // note before the economic thickness's name
  EnergyPrice = 41,         // energy-price prefix of the overall-cost headers
  HotOvallCstTitle = 42,
  SplashTitle = 43,
  HaHelpTitle = 44,         // first line of the surface-coefficient help
  HaHelpGuide1 = 45,        // the three guide lines, each + its range of HaRanges
  HaHelpGuide2 = 46,
  HaHelpGuide3 = 47,
  RowNumberHead = 48,       // parameter and insulation-size grids
  NominalSizeHead = 49,     // pipe-size grid
  OutsideDiameterHead = 50,
  ChillKHead = 51,          // k grid
  HotKHead = 52,
  KValueReadout = 53,       // k dialog: slot + " " + k + unit
  KAxisTitle = 54,
  MeanTempAxisTitle = 55,
  InsideDiameterHead = 56,
  TubeSizeWord1 = 57,       // tube-size heading TubeSizeWord1 + " " + TubeSizeWord2; name column
  RValueNameHead = 58,      // R-value grid
  RValueHead = 59,          // also the axis title of the thickness-by-R graph
  InsSizeThicknessHead = 60,
  TubeSizeWord2 = 61,
  RByThicknessTitle = 63,
  RMeanTempPrefix = 64,     // sub-title of the R-value pages, + the mean temperature
  TubeSizeAxisTitle = 65,   // x axis of the R-value graphs
  ThicknessByRTitle = 66,
  SheetRTableHead = 67,     // the R-value table pages
  TubeRTableHead = 68,
  InsulationHead = 69,
  TubeSizeHead = 70,
  SheetThicknessTableHead = 71,
  TubeThicknessTableHead = 72,

  // The program's own messages, after the slots every message file has: a file without them
  // still loads, and a slot it does not give reads as its built-in English text (ProgramText).
  // %1 and %2 stand for what the message names.
  RefusedNotANumber = 73,   // a refused input: "%1 is not a number"
  RefusedNotAbove0 = 74,
  RefusedNotAbove = 75,     // %1 must be above %2
  RefusedNotBelow = 76,     // %1 must be below %2
  RefusedFromAfterTo = 77,
  RefusedNotChosen = 78,
  RefusedAbove = 79,        // %1 must not be above %2
  RefusedNoResult = 80,     // inputs each accepted, but no curve follows from them
  InputTdb = 81,            // the inputs those lines name
  InputTop = 82,
  Inputha = 83,
  InputPipeSize = 84,
  Inputk = 85,
  InputRH = 86,
  InputTsuf = 87,
  InputThickness = 88,
  InputLength = 89,
  InputFlowRate = 90,
  InputTime = 91,
  InputInterest = 92,
  InputYears = 93,
  InputMeanTemp = 94,
  InputTubeSize = 95,
  InputNominalThickness = 96,
  InputRValue = 97,
  FileUnreadable = 98,      // %1 the file
  FileNotSaved = 99,
  FilesNotSaved = 100,      // followed by the files, one a line
  SettingsLeftUnread = 101, // followed by the settings file
  SettingsUnheldTexts = 102,  // %1 the settings file; followed by the inputs
  NoCalculator = 103,       // two lines
  NoCalculatorHelp = 104,
  PrintNotStarted = 105,    // %1 the job, %2 why
  PrintFolderMissing = 106, // %1 the folder
  PrintFolderIsFile = 107,
  PrintFolderDenied = 108,
  PrintFolderReadOnly = 109,
  PrintFolderFull = 110,
  PrintFolderFault = 111,   // %2 the system's words
  PrintNoPaperArea = 112,
  PrintPrinterRefused = 113,
  PageNotPrinted = 114,
  PrintNotWhole = 115,      // %1 the job
  TableNextPageFailed = 116,
  RemarkUnheld = 117,       // %1 the insulation-cost file; followed by the remark
  SplashTagline = 118,      // on the splash picture, below the wordmark
  CreditLine = 119,         // the strip along the splash's bottom edge
  FileNotRegular = 120,     // %1 the file: a named pipe, a device
  FileTooLarge = 121,
  PictureMissing = 122,
  PictureDamaged = 123,
  PictureTooLarge = 124,    // too many pixels, or too much work to decode or draw
  FileLeftUnread = 125,     // a data dialog's OK: %1 the file it did not write over
  MessageFileShort = 126,   // %1 the message file
};
inline constexpr int LastMessageSlot = 126;
inline constexpr int FirstProgramMessageSlot = 73;
}  // namespace Msg
