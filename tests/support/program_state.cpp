#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include "foundation/engine/engine_types.h"
#include "foundation/engine/param_source.h"
#include "foundation/vorn_var.h"

namespace testsupport {

namespace {

// Every variable the program shares between its parts; constants are left out.
#define VORN_PROGRAM_STATE(X)                                                                      \
  X(LanguageNo) X(LogoFileName) X(MainMenuNames) X(UnitSystemNames) X(QuantityNames)              \
  X(PipeTypeNames) X(CoefMethodNames) X(SurfaceShapeNames) X(EmittanceChoiceNames)                 \
  X(EnergySourceNames) X(ProductChapterNames) X(AppendixChapterNames) X(ConversionNames)           \
  X(TankShapeNames) X(UnitLabels) X(MessageTexts) X(FontNames)                                     \
  X(AppDir) X(FontSize) X(GraphWidth) X(GraphHeight) X(GraphLeft) X(GraphTop) X(GraphRight)        \
  X(GraphBottom) X(HoverMenuItem) X(MenuFontSize) X(MenuTop) X(MenuItemWidth) X(MenuItemHeight)    \
  X(MenuItemPitch) X(MenuButtonBitmap) X(PrinterDPI) X(PrintPageWidth) X(PrintPageHeight)          \
  X(PipeSizeTable) X(KChillTable) X(KHotTable) X(RHTable) X(RValueTable) X(TsufTable)              \
  X(InsSheetTable) X(InsTubeIDTable) X(InsTubeThickTable) X(InsCostIPS) X(InsCostCopper)           \
  X(CurveX) X(CurveTemp) X(CurveEnergy) X(CurveXPix) X(CurveTempY) X(CurveEnergyY)                 \
  X(PrintCurveX) X(PrintCurveTempY) X(PrintCurveEnergyY) X(CurveFamily) X(CurveFamilyY)            \
  X(CurveFamilyX) X(PrintCurveFamilyY) X(PrintCurveFamilyX) X(AnnualInsCost) X(AnnualEnergyCost)   \
  X(AnnualTotalCost) X(AnnualInsCostY) X(AnnualEnergyCostY) X(AnnualTotalCostY) X(CostThicknessX)  \
  X(PrintAnnualInsCostY) X(PrintAnnualEnergyCostY) X(PrintAnnualTotalCostY) X(PrintCostThicknessX) \
  X(OptimumThicknessName) X(DewPointTemp) X(SheetRValues) X(TubeRValues) X(RValueK)                \
  X(TubeRValueY) X(TubeRValueX) X(PrintTubeRValueY) X(PrintTubeRValueX)                            \
  X(ChillkConstReady) X(ChillRHConstReady) X(ChillTsufReady) X(ChillTlnReady) X(ChillTtimeReady)   \
  X(ChillEInsThReady) X(ChillECsInsThReady) X(ChillOvallCstReady) X(HotkConstReady)                \
  X(HotTConstReady) X(HotTsufReady) X(HotTlnReady) X(HotTtimeReady) X(HotElosReady)                \
  X(HotElosCstReady) X(HotOvallCstReady) X(SavedChillReady) X(SavedHotReady)                       \
  X(RValuekConstReady) X(RValueRConstReady) X(PreviewChillHotTable) X(PreviewRValueTable)          \
  X(ImageDragging) X(DragOriginX) X(DragOriginY) X(PreviewDragging) X(PreviewDragX)                \
  X(PreviewDragY) X(KPointDragging) X(KPointDragX)                                                 \
  X(UnitSystem) X(PipeType) X(CoefMethod) X(SurfaceShape) X(EmittanceChoice) X(EnergySource)       \
  X(WorkRecord)

struct TProgramState {
#define VORN_FIELD(v) std::remove_cvref_t<decltype(::v)> v = ::v;
  VORN_PROGRAM_STATE(VORN_FIELD)
#undef VORN_FIELD
  const TParamSource* ParamSource = GetParamSource();
};

const TProgramState& InitialState() {
  static const TProgramState s;
  return s;
}

// Taken before the first test runs: what every later restore goes back to.
class TakeInitialState : public ::testing::Environment {
 public:
  void SetUp() override { InitialState(); }
};
[[maybe_unused]] ::testing::Environment* const Registered = ::testing::AddGlobalTestEnvironment(new TakeInitialState);

}  // namespace

void RestoreProgramState() {
  const TProgramState& s = InitialState();
#define VORN_PUT(v) ::v = s.v;
  VORN_PROGRAM_STATE(VORN_PUT)
#undef VORN_PUT
  SetParamSource(s.ParamSource);
}

}  // namespace testsupport
