// The program-wide state at start: built-in texts, initial values, empty tables.
#include <gtest/gtest.h>

#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"

namespace {

// Characters of a UTF-8 text.
std::size_t CharCount(const std::string& s) {
  std::size_t n = 0;
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "°F", three bytes long, gives
  // 2.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(ProgramState, BuiltinTextsAreTheEnglishLists) {
  ResetBuiltinTexts();
  EXPECT_EQ(MainMenuNames[1], "Product Data");
  EXPECT_EQ(MainMenuNames[10], "Quit");
  // The blanks around the unit names are part of the texts and are compared too.
  EXPECT_EQ(UnitSystemNames[1], "Eng. Unit ");
  EXPECT_EQ(UnitSystemNames[2], " SI Unit  ");
  EXPECT_EQ(UnitSystemNames[3], "kCal Unit");
  EXPECT_EQ(QuantityNames[Qty::FlowRate], "Flow Rate");
  EXPECT_EQ(QuantityNames[Qty::Resistance], "R,Resistant");
  // The list is read one place above the shape's number, so shape 3 is at index 4.
  EXPECT_EQ(SurfaceShapeNames[1 + 3], "Plates,Warmer,Upward");  // SurfaceShape 3
  EXPECT_EQ(EnergySourceNames[2], "GAS");
  EXPECT_EQ(ProductChapterNames[10], "10. International distribution");
  EXPECT_EQ(AppendixChapterNames[1], " 1. Abbreviations and Symbols");
  EXPECT_EQ(ConversionNames[18], "18. Volume flow rate");
  EXPECT_EQ(TankShapeNames[2], "CYLINDER TANK");
  for (const std::string& t : MessageTexts) EXPECT_TRUE(t.empty());
  for (const std::string& f : FontNames) EXPECT_TRUE(f.empty());
  EXPECT_EQ(LogoFileName, "TEVRALON.WMF");
}

// The limits are in characters, not bytes: a degree sign takes two bytes but only one place.
TEST(ProgramState, ShortTextsFitTheirCapacity) {
  ResetBuiltinTexts();
  for (const auto& t : UnitSystemNames) EXPECT_LE(CharCount(t), ShortText20);
  for (const auto& t : QuantityNames) EXPECT_LE(CharCount(t), ShortText30);
  for (const auto& t : SurfaceShapeNames) EXPECT_LE(CharCount(t), ShortText30);
  for (const auto& t : EmittanceChoiceNames) EXPECT_LE(CharCount(t), ShortText20);
  for (int u = 1; u <= 3; ++u)
    for (int q = 1; q <= 12; ++q) EXPECT_LE(CharCount(UnitLabels[u][q]), ShortText20) << u << "," << q;
}

TEST(ProgramState, UnitLabelsCarryDegreeAndSuperscriptAsSingleCharacters) {
  ResetBuiltinTexts();
  EXPECT_EQ(UnitLabels[1][Qty::Temperature], "°F");
  EXPECT_EQ(CharCount(UnitLabels[1][Qty::Temperature]), 2u);
  EXPECT_EQ(UnitLabels[2][Qty::SurfaceCoef], "W/m².°C");
  // Nine bytes but seven characters, as the superscript and the degree sign take two bytes each.
  EXPECT_EQ(CharCount(UnitLabels[2][Qty::SurfaceCoef]), 7u);
  EXPECT_EQ(UnitLabels[3][Qty::Resistance], "hr.sq.m.°C/kCal");
  EXPECT_EQ(UnitLabels[1][Qty::WindSpeed], "Mile/hr.");
  EXPECT_EQ(UnitLabels[3][Qty::WindSpeed], "km/hr.");
}

TEST(ProgramState, LanguageCodes) {
  EXPECT_EQ(LanguageCodes[6], "SIMBREX");
  // Code 6 stays out of the loop: its seven letters exceed the upper limit of four.
  for (int l = 1; l <= 5; ++l) {
    EXPECT_GE(LanguageCodes[l].size(), 2u);
    EXPECT_LE(LanguageCodes[l].size(), 4u);
  }
  EXPECT_EQ(LanguageCodes[5], "THAI");
}

// Nothing is reset here, so these values hold only while no earlier test in the same process has
// changed them.
TEST(ProgramState, InitialGeometryAndEmptyTables) {
  EXPECT_EQ(PrinterDPI, 600);
  // Right and bottom edges are checked against origin plus size, so the geometry may move as long
  // as the three values stay consistent.
  EXPECT_EQ(GraphRight, GraphLeft + GraphWidth);
  EXPECT_EQ(GraphBottom, GraphTop + GraphHeight);
  EXPECT_EQ(PreviewPageRight, PreviewPageLeft + PreviewPageWidth);
  EXPECT_EQ(HoverMenuItem, 99);
  EXPECT_EQ(TableFontSize, 8);
  EXPECT_TRUE(MenuButtonBitmap.Empty());
  EXPECT_TRUE(PipeSizeTable[2][3][40][3].empty());
  EXPECT_EQ(InsCostCopper[40][15], 0.0L);
  // One flag that is already set is enough to fail this, without telling which.
  EXPECT_FALSE(ChillkConstReady || HotOvallCstReady || PreviewChillHotTable || KPointDragging);
}

TEST(ProgramState, StripeColoursAreWhiteYellowSilverAquaLime) {
  const ui::TColor expected[] = {ui::RGBColor(255, 255, 255), ui::RGBColor(255, 255, 0),
                                 ui::RGBColor(192, 192, 192), ui::RGBColor(0, 255, 255),
                                 ui::RGBColor(0, 255, 0)};
  // The colour tables are read from 1 while the expected list starts at 0: stripe 2 is compared
  // with expected[1], yellow.
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(CellColors[i], expected[i - 1]) << i;
    EXPECT_EQ(PrintCellColors[i], expected[i - 1]) << i;
  }
  EXPECT_EQ(ProdTextColors[2], ui::clSilver);
}

TEST(ProgramState, UnitTablesAreReadOnlyWithAValidUnitSystem) {
  // UnitSystem is shared by the whole program, so it is put back at the end; a failed EXPECT does
  // not leave the test, so the restore is still reached.
  const TUnitSystem saved = UnitSystem;
  // Values just below and above the valid 1 to 3, and one far outside, must all fall back to
  // system 1, so that a table is never indexed with them.
  for (int u : {0, 4, 255}) {
    UnitSystem = static_cast<TUnitSystem>(u);
    EXPECT_EQ(UnitSystemForTables(), 1) << u;
  }
  // A valid value must come through unchanged; 3 also differs from the fallback, so a function
  // that always gave 1 would fail here.
  UnitSystem = 3;
  EXPECT_EQ(UnitSystemForTables(), 3);
  UnitSystem = saved;
}

}  // namespace
