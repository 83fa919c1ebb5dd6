// The screen frame: graph area and plot frames, the first opening, the companion dialogs, the
// descriptions of the panels, the 41-point scale, the read-out distance and the lists that keep
// their table rows.
#include <QImage>

#include <algorithm>

#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/water/water_calcs.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_record.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_curve41.h"
#include "mainwin/water/water_readout.h"
#include "mainwin/water/water_inputs.h"
#include "water_support.h"

using namespace water_test;

namespace {

struct AreaCase {
  const char* name;
  int width;
  int fontSize, graphWidth, graphHeight, graphLeft, graphRight, graphBottom;
  int l2, t2, r2, b2;  // mode-2 frame
  int r1, b1;          // mode-1 right and bottom (left and top as mode 2)
};

class GraphArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(GraphArea, FromTheDisplayWidth) {
  const AreaCase& c = GetParam();
  SetupGraphAreaForWidth(c.width);
  EXPECT_EQ(FontSize, c.fontSize);
  EXPECT_EQ(GraphWidth, c.graphWidth);
  EXPECT_EQ(GraphHeight, c.graphHeight);
  EXPECT_EQ(GraphLeft, c.graphLeft);
  EXPECT_EQ(GraphTop, 5);
  EXPECT_EQ(GraphRight, c.graphRight);
  EXPECT_EQ(GraphBottom, c.graphBottom);
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(2, L, T, R, B);
  EXPECT_EQ(L, c.l2);
  EXPECT_EQ(T, c.t2);
  EXPECT_EQ(R, c.r2);
  EXPECT_EQ(B, c.b2);
  GetPlotFrame(1, L, T, R, B);
  EXPECT_EQ(L, c.l2);
  EXPECT_EQ(T, c.t2);
  EXPECT_EQ(R, c.r1);
  EXPECT_EQ(B, c.b1);
  for (std::int16_t mode : {0, 3}) {
    std::int32_t l = -1, t = -2, r = -3, b = -4;
    GetPlotFrame(mode, l, t, r, b);
    EXPECT_EQ(l, -1) << "mode " << mode;
    EXPECT_EQ(t, -2);
    EXPECT_EQ(r, -3);
    EXPECT_EQ(b, -4);
  }
  SetupGraphArea();
}

// 1024: 0.1 x (102 + 921) = 102.3, 0.1 x 595 = 59.5 rounds to 60 (halves to even).
// 800: width 640, height Round(457.14) = 457, left 80; SX = 800, SY = 467.
INSTANTIATE_TEST_SUITE_P(
    Widths, GraphArea,
    ::testing::Values(AreaCase{"w1024", 1024, 10, 819, 585, 102, 921, 590, 204, 124, 768, 530, 717, 501},
                      AreaCase{"w800", 800, 8, 640, 457, 80, 720, 462, 160, 98, 600, 415, 560, 392},
                      AreaCase{"w811", 811, 10, 649, 464, 81, 730, 469, 162, 100, 608, 422, 568, 398}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurveScale, XAxisExactlyToTheTypedMaximumYWidened) {
  TCurveScale s;
  long double yMin = 0, yMax = 0;
  TemperatureRange(30, 5, yMin, yMax);  // chilled: Tdb 30, Top 5
  ASSERT_TRUE(MakeCurveScale(25, yMin, yMax, 564, 406, s));
  EXPECT_EQ(s.Xmax, 25);
  EXPECT_EQ(XOffset(s, 25), 564) << "the last point on the right edge";
  EXPECT_LE(s.YMin, 3.5L);
  EXPECT_GE(s.YMax, 33.0L);
  EXPECT_GT(s.YStep, 0);
  EXPECT_EQ(YOffset(s, s.YMin), 0);
  EXPECT_EQ(YOffset(s, s.YMax), 406);
}

TEST(CurveScale, RefusesWhatCannotBeScaled) {
  TCurveScale s;
  s.Xmax = 7;
  struct {
    const char* name;
    long double xMax, tdb, top;
  } cases[] = {
      {"zero maximum", 0, 30, 5},
      {"negative maximum", -3, 30, 5},
      // Both below zero with 1.15 x the warmer below the colder: the range is inverted.
      {"inverted y range", 10, -110, -100},
  };
  for (const auto& c : cases) {
    long double yMin = 0, yMax = 0;
    TemperatureRange(c.tdb, c.top, yMin, yMax);
    EXPECT_FALSE(MakeCurveScale(c.xMax, yMin, yMax, 564, 406, s)) << c.name;
    EXPECT_EQ(s.Xmax, 7) << c.name << ": nothing written";
  }
}

TEST(ReadOut, DistanceIsRoundedAndNearestFirstWins) {
  EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(PointDistance(0, 0, 6, 0), 6);
  EXPECT_EQ(PointDistance(10, 10, 5, 6), 6);  // sqrt(41) = 6.40
  TReadOut ro;
  ro.X = 100;
  ro.Y = 100;
  int labels = 0;
  ro.Measure(110, 100, [&] { return ++labels, std::string("far"); });  // 10: not below 10
  EXPECT_FALSE(ro.Found);
  ro.Measure(104, 100, [&] { return ++labels, std::string("first"); });
  ro.Measure(100, 104, [&] { return ++labels, std::string("tie"); });
  EXPECT_TRUE(ro.Found);
  EXPECT_EQ(ro.Text, "first") << "a tie keeps the point found first";
  EXPECT_EQ(labels, 1) << "labels are made only for a nearer point";
}

TEST_F(WaterScreens, FirstOpeningDrawsOnlyTheBackground) {
  ClearImage(*VORNForm->ChillImage, ui::clRed);
  OpenChillScreen();
  EXPECT_TRUE(VORNForm->ChillPanel->Visible());
  EXPECT_TRUE(ChillLocalDlg->Visible());
  EXPECT_TRUE(VORNForm->MainBarPanel->Visible());
  for (int i = 0; i < TVORNForm::SubPanelCount; ++i) EXPECT_FALSE(VORNForm->ChillSubPanels()[i]->Visible());
  const std::string shown = (OutputDir() / "first-opening.png").string();
  VORNForm->ChillImage->SaveToPng(shown);
  DrawScreenBackground(*VORNForm->ChillImage);
  const std::string expected = (OutputDir() / "first-opening-background.png").string();
  VORNForm->ChillImage->SaveToPng(expected);
  EXPECT_EQ(QImage(QString::fromStdString(shown)), QImage(QString::fromStdString(expected)));
}

TEST_F(WaterScreens, CompanionDialogsAsDesigned) {
  for (TWaterLocalDlg* d : {static_cast<TWaterLocalDlg*>(ChillLocalDlg), static_cast<TWaterLocalDlg*>(HotLocalDlg)}) {
    SCOPED_TRACE(d->Name());
    EXPECT_EQ(d->ClientWidth(), 482);
    EXPECT_EQ(d->ClientHeight(), 379);
    EXPECT_EQ(d->TdbEdit->Left(), 232);
    EXPECT_EQ(d->haHelp->Top(), 248);
    // Buttons of one group, all up allowed: pressing the down one raises it.
    d->CalcSpdBtns[2]->Click();
    EXPECT_EQ(d->DownCalc(), CalcOf(d->Side(), 2));
    d->CalcSpdBtns[4]->Click();
    EXPECT_EQ(d->DownCalc(), CalcOf(d->Side(), 4));
    d->CalcSpdBtns[4]->Click();
    EXPECT_EQ(d->DownCalc(), TWaterCalc::None);
    // The key filter of the temperatures: letters never reach the text; a comma stays.
    d->TdbEdit->SetText("");
    Type(*d->TdbEdit, "1,2a-3.5");
    EXPECT_EQ(d->TdbEdit->Text(), "1,2-3.5");
    Type(*d->haEdit, "1,5");
    EXPECT_EQ(d->haEdit->Text(), "1,5") << "the coefficient edit has no filter";
  }
}

// Each description names the inputs of its own panel, and all of them: every edit, list and
// bar on the panel is one of its inputs, under the name the settings file keeps it by.
TEST_F(WaterScreens, DescriptionsNameEveryInputOfTheirPanel) {
  for (const TWaterCalcDesc& d : WaterCalcDescs()) {
    SCOPED_TRACE(d.Prefix);
    const ui::Panel* panel =
        (d.Side == TWaterSide::Chill ? VORNForm->ChillSubPanels() : VORNForm->HotSubPanels())[ButtonIndexOf(d.Id)];
    EXPECT_EQ(panel->Name(), std::string(d.Prefix) + "Panel");
    std::vector<const ui::Control*> described;
    for (int i = 0; i < WaterInputCount; ++i) {
      const ui::Control* c = WaterInputControl(d.Id, TWaterInput(i));
      const std::string& name = WaterInputName(d.Id, TWaterInput(i));
      EXPECT_EQ(c != nullptr, !name.empty()) << "input " << i;
      if (!c) continue;
      EXPECT_EQ(c->Name(), name);
      EXPECT_EQ(c->Parent(), panel) << name;
      described.push_back(c);
    }
    std::size_t inputs = 0;
    for (const ui::Control* c : VORNForm->Controls())
      if (c->Parent() == panel && (dynamic_cast<const ui::Edit*>(c) || dynamic_cast<const ui::ComboBox*>(c) ||
                                   dynamic_cast<const ui::TrackBar*>(c))) {
        ++inputs;
        EXPECT_NE(std::find(described.begin(), described.end(), c), described.end()) << c->Name();
      }
    EXPECT_EQ(inputs, described.size());
  }
}

// Every input of a panel runs its own calculation, and no other: the one change handler finds
// the calculation from the panel that holds the input, and its kind's routines run for it.
TEST_F(WaterScreens, EveryInputRunsTheCalculationOfItsPanel) {
  for (const TWaterCalcDesc& d : WaterCalcDescs()) {
    for (int i = 0; i < WaterInputCount; ++i) {
      ui::Control* c = WaterInputControl(d.Id, TWaterInput(i));
      if (!c) continue;
      SCOPED_TRACE(c->Name());
      for (const TWaterCalcDesc& other : WaterCalcDescs()) ReadyFlag(other.Id) = true;
      WorkRecord = {};
      WorkRefusal = {};
      if (auto* e = dynamic_cast<ui::Edit*>(c)) e->OnChange(c);
      else if (auto* b = dynamic_cast<ui::ComboBox*>(c)) b->OnChange(c);
      else dynamic_cast<ui::TrackBar&>(*c).OnChange(c);
      EXPECT_TRUE(WorkRecord.Calc == d.Id || WorkRefusal.Calc == d.Id);
      EXPECT_NE(WorkRecord.Calc == d.Id, WorkRefusal.Calc == d.Id) << "computed or refused, not both";
    }
  }
  for (const TWaterCalcDesc& d : WaterCalcDescs()) ReadyFlag(d.Id) = false;
}

// A control outside the sixteen panels is not silently taken for an input: the handler says so.
TEST_F(WaterScreens, AControlOutsideThePanelsIsNoWaterInput) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{VORNForm->ChillTsufPanel, ChillLocalDlg->TdbEdit,
                                                           VORNForm->ChillHeadPanel, nullptr}) {
    if (c == VORNForm->ChillTsufPanel) {
      EXPECT_EQ(WaterCalcOfControl(c), &WaterCalcDesc(TWaterCalc::ChillTsuf)) << "the panel itself is its own";
      continue;
    }
    EXPECT_EQ(WaterCalcOfControl(c), nullptr);
    EXPECT_THROW(VORNForm->WaterWhenDataChange(c), std::logic_error);
  }
}

// Each companion-dialog button shows its own calculation's panel, and only that one; its Init
// routine refills the panel's lists.
TEST_F(WaterScreens, EachButtonShowsItsOwnPanel) {
  for (const TWaterCalcDesc& d : WaterCalcDescs()) {
    SCOPED_TRACE(d.Button);
    if (IsChill(d)) OpenChillScreen();
    else OpenHotScreen();
    TWaterLocalDlg& dlg = *ScreenForms(d.Side).Dlg;
    ui::SpeedButton* button = dlg.*d.ButtonMember;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Name(), d.Button);
    button->Click();
    EXPECT_EQ(dlg.DownCalc(), d.Id);
    for (const TWaterCalcDesc& other : WaterCalcDescs())
      EXPECT_EQ((VORNForm->*other.Panel)->Visible(), &other == &d) << other.Prefix;
    ui::ComboBox& pipes = ControlOf(d.In<TWaterInput::PpSz>() ? d.In<TWaterInput::PpSz>() : d.In<TWaterInput::PpSzFr>());
    pipes.ClearItems();
    InitWaterPanel(d.Id);
    const TCellList cells = PipeNameCells();
    EXPECT_EQ(pipes.Items().size(), std::size_t(std::count_if(cells.begin(), cells.end(), [](const std::string& n) {
                                      return !n.empty();
                                    })));
    button->Click();
    ReturnToMainMenu();
  }
}

// Only the sixteen water calculations index their tables; None and the R-value calculations
// are refused, never read past the end.
// The record of the work arrays keeps every text of the parameters dialog that a calculation
// reads: after any of them changed, a page shows no numbers of the run before.
TEST_F(WaterScreens, TheRecordKeepsEveryParameterText) {
  const char* texts[] = {"WindEdit",       "EmNoJacketEdit", "EmJacketEdit",   "EmCusEdit",  "EconDpYEdit",
                         "EconHpDEdit",    "SrcElecCostEdit", "SrcGasCostEdit", "SrcGasEdit", "SrcOilCostEdit",
                         "SrcOilEdit",     "SrcOthCostEdit", "kWTREdit",       "EconUnComboBox"};
  for (const char* name : texts) {
    ui::Control* c = ParamDlg->FindControl(name);
    ASSERT_NE(c, nullptr) << name;
    const std::string was = c->Caption();
    const std::vector<std::string> before = WaterInputTexts(TWaterCalc::ChillTsuf);
    c->SetCaption(was + "1");
    EXPECT_NE(WaterInputTexts(TWaterCalc::ChillTsuf), before) << name;
    c->SetCaption(was);
  }
}

TEST(WaterCalcIndex, RefusesEveryOtherCalculation) {
  for (TWaterCalc c : {TWaterCalc::None, TWaterCalc::RValueByThickness, TWaterCalc::ThicknessByRValue, TWaterCalc(-1)}) {
    SCOPED_TRACE(int(c));
    EXPECT_FALSE(TWaterCalcIndex::IsWater(c));
    EXPECT_THROW(WaterCalcDesc(c), std::out_of_range);
    EXPECT_THROW(WaterInputName(c, TWaterInput::PpSz), std::out_of_range);
    EXPECT_THROW(ReadyFlag(c), std::out_of_range);
  }
  for (TWaterCalc c : {TWaterCalc::ChillkConst, TWaterCalc::HotOvallCst}) EXPECT_EQ(WaterCalcDesc(c).Id, c);
}

// A list item stands for the row it names, even with an empty row before it.
TEST_F(WaterScreens, ListItemsKeepTheirTableRows) {
  ui::ComboBox& from = *VORNForm->ChillkConstRHFrComboBox;
  ui::ComboBox& to = *VORNForm->ChillkConstRHToComboBox;
  FillTableList(from, {"50", "", "70", "", "", "85"});
  CopyListItems(to, from);
  EXPECT_EQ(from.Items(), (std::vector<std::string>{"50", "70", "85"}));
  EXPECT_EQ(ListRow(from, 0), 1);
  EXPECT_EQ(ListRow(from, 1), 3);
  EXPECT_EQ(ListRow(to, 2), 6);
  EXPECT_EQ(ListRow(from, 3), 0) << "no such item";
  from.SetItemIndex(1);
  to.SetItemIndex(2);
  EXPECT_EQ(ListRowRange(from, to), (std::vector<int>{3, 6}));
  // A refill keeps the chosen index.
  FillTableList(from, {"50", "", "70", "", "", "85"});
  EXPECT_EQ(from.ItemIndex(), 1);
  to.SetItemIndex(0);
  EXPECT_TRUE(ListRowRange(from, to).empty()) << "From after To";
  from.SetItemIndex(-1);
  to.SetItemIndex(-1);
}

}  // namespace
