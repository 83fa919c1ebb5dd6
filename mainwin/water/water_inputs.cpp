/*
 * Describes every chilled and hot water calculation in one constant table: its panel, button,
 * ready flag, title, inputs and labels. Controls are stored as pointers to members of the form, so
 * the table is built and checked at compile time and a control is looked up on the live form only
 * when asked for. The functions after the table derive the rest from it: which quantity a family
 * holds fixed, which one its slots run over, the names of the controls and the kind of number an
 * input takes. SavePanelReady and RestorePanelReady work as a pair around one saved flag per side.
 */
#include "mainwin/water/water_inputs.h"

#include <vector>

#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "foundation/message_slots.h"
#include "mainwin/water/water_calc_ids.h"

namespace {

using C = TWaterCalc;
using I = TWaterInput;
using S = TWaterSide;
using K = TWaterKind;
using V = TFamilyVar;

// The kind of control an input is, as a run-time value.
enum class TInputKind { List, Edit, Bar };
// Takes the kind from the control type that TWaterInputControl assigns to the input, so there is
// no second list of kinds to keep in step. A type that is neither a track bar nor an edit box
// counts as a list.
template <TWaterInput In>
constexpr TInputKind KindOf() {
  if constexpr (std::is_same_v<TWaterInputControl<In>, ui::TrackBar>) return TInputKind::Bar;
  else if constexpr (std::is_same_v<TWaterInputControl<In>, ui::Edit>) return TInputKind::Edit;
  else return TInputKind::List;
}
// Calls KindOf once for each input number from 0 up to WaterInputCount - 1. KindOf needs its input
// as a template argument, while the check in Inputs has it only as a value in a loop, so the
// answers are laid out in an array first.
template <std::size_t... N>
constexpr std::array<TInputKind, WaterInputCount> InputKinds(std::index_sequence<N...>) {
  return {KindOf<TWaterInput(N)>()...};
}
// Indexed by the number of the input: the entry for Hours is Bar and the entry for Th is Edit.
constexpr auto kInputKinds = InputKinds(std::make_index_sequence<WaterInputCount>());

// One pair of the lists in kDescs: which input it is, and the form member that holds its control.
struct TInputAt {
  TWaterInput Input;
  // Exactly one of its List, Edit and Bar pointers is set, which Inputs checks against the kind
  // expected for the input.
  TWaterInputMember Member;
};

// A panel's inputs put in their places; an input given twice or held in a member of another
// kind of control does not compile.
constexpr TWaterInputs Inputs(std::initializer_list<TInputAt> Given) {
  // Starts with all members empty, so an input the panel does not list stays empty and tests
  // false. The functions below rely on that to find out what a calculation has.
  TWaterInputs a{};
  for (const TInputAt& g : Given) {
    TWaterInputMember& m = a[std::size_t(g.Input)];
    // A throw reached while a constant is being evaluated is a compile error. Inputs is called
    // only for the constexpr table kDescs, so these two throws stop the build and do not occur at
    // run time.
    if (m) throw "an input given twice";
    const TInputKind kind = kInputKinds[std::size_t(g.Input)];
    // All three comparisons have to agree. For Th, whose kind is Edit, the Edit pointer must be
    // set and both List and Bar must be null; a combo box given for Th fails at the first
    // comparison already.
    if ((kind == TInputKind::List) != bool(g.Member.List) || (kind == TInputKind::Edit) != bool(g.Member.Edit) ||
        (kind == TInputKind::Bar) != bool(g.Member.Bar))
      throw "an input in a control of another kind";
    m = g.Member;
  }
  return a;
}

// A button member of either companion dialog, reached through the dialog both derive from.
template <class Dlg>
constexpr ui::SpeedButton* TWaterLocalDlg::*DlgButton(ui::SpeedButton* Dlg::*Member) {
  // Casting to a member of the base class lets one table hold the buttons of both dialogs. The
  // language allows such a pointer to be used only on an object that really has the member, so a
  // chilled entry's button may be applied only to a chilled dialog and a hot entry's only to a hot
  // one. The entry's Side tells which.
  return static_cast<ui::SpeedButton* TWaterLocalDlg::*>(Member);
}

// Entries stand in the order of TWaterCalc, because they are looked up by position. Designated
// fields must follow the order of their declaration, and a field left out takes its default, so a
// missing label is simply empty. In a family the inputs carry meaning: with a K input, k is fixed
// and the slots run over the side's own list, as in ChillkConst; without one, Second is fixed and
// the slots run over k, as in ChillRHConst. Ready refers to a flag outside the table, so the flag
// can change although the table is constant.
constexpr TWaterCalcArray<TWaterCalcDesc> kDescs = {{{
    {.Id = C::ChillkConst,
     .Side = S::Chill,
     .Kind = K::Family,
     .Title = Msg::ChillMinThickTitle,
     .Prefix = "ChillkConst",
     .Panel = &TVORNForm::ChillkConstPanel,
     .Ready = ChillkConstReady,
     .Button = "CH_kConstSpdBtn",
     .ButtonMember = DlgButton(&TChillLocalDlg::CH_kConstSpdBtn),
     .Inputs = Inputs({{I::PpSzFr, &TVORNForm::ChillkConstPpSzFrComboBox},
                       {I::PpSzTo, &TVORNForm::ChillkConstPpSzToComboBox},
                       {I::K, &TVORNForm::ChillkConstkComboBox},
                       {I::SlotFr, &TVORNForm::ChillkConstRHFrComboBox},
                       {I::SlotTo, &TVORNForm::ChillkConstRHToComboBox}}),
     .PpSzLabel = &TVORNForm::ChillkConstPpSzLabel1,
     .PpSzToLabel = &TVORNForm::ChillkConstPpSzLabel2,
     .kLabel = &TVORNForm::ChillkConstkLabel,
     .kUnitLabel = &TVORNForm::ChillkConstkUnitLabel,
     .SlotLabel = &TVORNForm::ChillkConstRHLabel1,
     .SlotToLabel = &TVORNForm::ChillkConstRHLabel2},
    {.Id = C::ChillRHConst,
     .Side = S::Chill,
     .Kind = K::Family,
     .Title = Msg::ChillMinThickTitle,
     .Prefix = "ChillRHConst",
     .Panel = &TVORNForm::ChillRHConstPanel,
     .Ready = ChillRHConstReady,
     .Button = "CH_RHConstSpdBtn",
     .ButtonMember = DlgButton(&TChillLocalDlg::CH_RHConstSpdBtn),
     .Inputs = Inputs({{I::PpSzFr, &TVORNForm::ChillRHConstPpSzFrComboBox},
                       {I::PpSzTo, &TVORNForm::ChillRHConstPpSzToComboBox},
                       {I::Second, &TVORNForm::ChillRHConstRHComboBox},
                       {I::SlotFr, &TVORNForm::ChillRHConstkFrComboBox},
                       {I::SlotTo, &TVORNForm::ChillRHConstkToComboBox}}),
     .PpSzLabel = &TVORNForm::ChillRHConstPpSzLabel1,
     .PpSzToLabel = &TVORNForm::ChillRHConstPpSzLabel2,
     .SecondLabel = &TVORNForm::ChillRHConstRHLabel,
     .SlotLabel = &TVORNForm::ChillRHConstkLabel1,
     .SlotToLabel = &TVORNForm::ChillRHConstkLabel2},
    {.Id = C::ChillTsuf,
     .Side = S::Chill,
     .Kind = K::Tsuf,
     .Title = Msg::ChillTsufTitle,
     .Prefix = "ChillTsuf",
     .Panel = &TVORNForm::ChillTsufPanel,
     .Ready = ChillTsufReady,
     .Button = "CH_TsurfSpdBtn",
     .ButtonMember = DlgButton(&TChillLocalDlg::CH_TsurfSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::ChillTsufPpSzComboBox},
                       {I::K, &TVORNForm::ChillTsufkComboBox},
                       {I::Second, &TVORNForm::ChillTsufRHComboBox},
                       {I::Th, &TVORNForm::ChillTsufThEdit}}),
     .PpSzLabel = &TVORNForm::ChillTsufPpSzLabel,
     .kLabel = &TVORNForm::ChillTsufkLabel,
     .kUnitLabel = &TVORNForm::ChillTsufkUnitLabel,
     .SecondLabel = &TVORNForm::ChillTsufRHLabel,
     .ThLabel = &TVORNForm::ChillTsufThLabel,
     .ThUnitLabel = &TVORNForm::ChillTsufThUnitLabel},
    {.Id = C::ChillTln,
     .Side = S::Chill,
     .Kind = K::Tln,
     .Title = Msg::ChillTlnTitle,
     .Prefix = "ChillTln",
     .Panel = &TVORNForm::ChillTlnPanel,
     .Ready = ChillTlnReady,
     .Button = "CH_TlenSpdBtn",
     .ButtonMember = DlgButton(&TChillLocalDlg::CH_TlenSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::ChillTlnPpSzComboBox},
                       {I::K, &TVORNForm::ChillTlnkComboBox},
                       {I::Th, &TVORNForm::ChillTlnThEdit},
                       {I::Len, &TVORNForm::ChillTlnLenEdit},
                       {I::Flow, &TVORNForm::ChillTlnFlowEdit}}),
     .PpSzLabel = &TVORNForm::ChillTlnPpSzLabel,
     .kLabel = &TVORNForm::ChillTlnkLabel,
     .kUnitLabel = &TVORNForm::ChillTlnkUnitLabel,
     .ThLabel = &TVORNForm::ChillTlnThLabel,
     .ThUnitLabel = &TVORNForm::ChillTlnThUnitLabel,
     .LenLabel = &TVORNForm::ChillTlnLenLabel,
     .LenUnitLabel = &TVORNForm::ChillTlnLenUnitLabel,
     .FlowLabel = &TVORNForm::ChillTlnFlowLabel,
     .FlowUnitLabel = &TVORNForm::ChillTlnFlowUnitLabel},
    {.Id = C::ChillTtime,
     .Side = S::Chill,
     .Kind = K::Ttime,
     .Title = Msg::ChillTtimeTitle,
     .Prefix = "ChillTtime",
     .Panel = &TVORNForm::ChillTtimePanel,
     .Ready = ChillTtimeReady,
     .Button = "CH_TtimeSpdBtn",
     .ButtonMember = DlgButton(&TChillLocalDlg::CH_TtimeSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::ChillTtimePpSzComboBox},
                       {I::K, &TVORNForm::ChillTtimekComboBox},
                       {I::Th, &TVORNForm::ChillTtimeThEdit},
                       {I::Hours, &TVORNForm::ChillTtimehrTrackBar}}),
     .PpSzLabel = &TVORNForm::ChillTtimePpSzLabel,
     .kLabel = &TVORNForm::ChillTtimekLabel,
     .kUnitLabel = &TVORNForm::ChillTtimekUnitLabel,
     .ThLabel = &TVORNForm::ChillTtimeThLabel,
     .ThUnitLabel = &TVORNForm::ChillTtimeThUnitLabel,
     .TimeLabel = &TVORNForm::ChillTtimeTimeLabel},
    {.Id = C::ChillEInsTh,
     .Side = S::Chill,
     .Kind = K::HeatFlow,
     .Title = Msg::ChillEInsThTitle,
     .Prefix = "ChillEInsTh",
     .Panel = &TVORNForm::ChillEInsThPanel,
     .Ready = ChillEInsThReady,
     .Button = "CH_EInsThSpdBtn",
     .ButtonMember = DlgButton(&TChillLocalDlg::CH_EInsThSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::ChillEInsThPpSzComboBox},
                       {I::K, &TVORNForm::ChillEInsThkComboBox},
                       {I::Th, &TVORNForm::ChillEInsThThEdit}}),
     .PpSzLabel = &TVORNForm::ChillEInsThPpSzLabel,
     .kLabel = &TVORNForm::ChillEInsThkLabel,
     .kUnitLabel = &TVORNForm::ChillEInsThkUnitLabel,
     .ThLabel = &TVORNForm::ChillEInsThThLabel,
     .ThUnitLabel = &TVORNForm::ChillEInsThThUnitLabel},
    {.Id = C::ChillECsInsTh,
     .Side = S::Chill,
     .Kind = K::HeatFlowCost,
     .Title = Msg::ChillECsInsThTitle,
     .Prefix = "ChillECsInsTh",
     .Panel = &TVORNForm::ChillECsInsThPanel,
     .Ready = ChillECsInsThReady,
     .Button = "CH_ECsInsThSpdBtn",
     .ButtonMember = DlgButton(&TChillLocalDlg::CH_ECsInsThSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::ChillECsInsThPpSzComboBox},
                       {I::K, &TVORNForm::ChillECsInsThkComboBox},
                       {I::Th, &TVORNForm::ChillECsInsThThEdit}}),
     .PpSzLabel = &TVORNForm::ChillECsInsThPpSzLabel,
     .kLabel = &TVORNForm::ChillECsInsThkLabel,
     .kUnitLabel = &TVORNForm::ChillECsInsThkUnitLabel,
     .ThLabel = &TVORNForm::ChillECsInsThThLabel,
     .ThUnitLabel = &TVORNForm::ChillECsInsThThUnitLabel},
    {.Id = C::ChillOvallCst,
     .Side = S::Chill,
     .Kind = K::OverallCost,
     .Title = Msg::ChillOvallCstTitle,
     .Prefix = "ChillOvallCst",
     .Panel = &TVORNForm::ChillOvallCstPanel,
     .Ready = ChillOvallCstReady,
     .Button = "CH_OvallCstSpdBtn",
     .ButtonMember = DlgButton(&TChillLocalDlg::CH_OvallCstSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::ChillOvallCstPpSzComboBox},
                       {I::K, &TVORNForm::ChillOvallCstkComboBox},
                       {I::Th, &TVORNForm::ChillOvallCstThEdit},
                       {I::Intr, &TVORNForm::ChillOvallCstIntrEdit},
                       {I::Yr, &TVORNForm::ChillOvallCstYrEdit}}),
     .PpSzLabel = &TVORNForm::ChillOvallCstPpSzLabel,
     .kLabel = &TVORNForm::ChillOvallCstkLabel,
     .kUnitLabel = &TVORNForm::ChillOvallCstkUnitLabel,
     .ThLabel = &TVORNForm::ChillOvallCstThLabel,
     .ThUnitLabel = &TVORNForm::ChillOvallCstThUnitLabel,
     .IntrLabel = &TVORNForm::ChillOvallCstIntrLabel,
     .IntrUnitLabel = &TVORNForm::ChillOvallCstIntrUnitLabel,
     .YrLabel = &TVORNForm::ChillOvallCstYrLabel},

    {.Id = C::HotkConst,
     .Side = S::Hot,
     .Kind = K::Family,
     .Title = Msg::HotMinThickTitle,
     .Prefix = "HotkConst",
     .Panel = &TVORNForm::HotkConstPanel,
     .Ready = HotkConstReady,
     .Button = "HOT_kConstSpdBtn",
     .ButtonMember = DlgButton(&THotLocalDlg::HOT_kConstSpdBtn),
     .Inputs = Inputs({{I::PpSzFr, &TVORNForm::HotkConstPpSzFrComboBox},
                       {I::PpSzTo, &TVORNForm::HotkConstPpSzToComboBox},
                       {I::K, &TVORNForm::HotkConstkComboBox},
                       {I::SlotFr, &TVORNForm::HotkConstTsufFrComboBox},
                       {I::SlotTo, &TVORNForm::HotkConstTsufToComboBox}}),
     .PpSzLabel = &TVORNForm::HotkConstPpSzLabel1,
     .PpSzToLabel = &TVORNForm::HotkConstPpSzLabel2,
     .kLabel = &TVORNForm::HotkConstkLabel,
     .kUnitLabel = &TVORNForm::HotkConstkUnitLabel,
     .SlotLabel = &TVORNForm::HotkConstTsufLabel1,
     .SlotToLabel = &TVORNForm::HotkConstTsufLabel2},
    {.Id = C::HotTConst,
     .Side = S::Hot,
     .Kind = K::Family,
     .Title = Msg::HotMinThickTitle,
     .Prefix = "HotTConst",
     .Panel = &TVORNForm::HotTConstPanel,
     .Ready = HotTConstReady,
     .Button = "HOT_TConstSpdBtn",
     .ButtonMember = DlgButton(&THotLocalDlg::HOT_TConstSpdBtn),
     .Inputs = Inputs({{I::PpSzFr, &TVORNForm::HotTConstPpSzFrComboBox},
                       {I::PpSzTo, &TVORNForm::HotTConstPpSzToComboBox},
                       {I::Second, &TVORNForm::HotTConstTsufComboBox},
                       {I::SlotFr, &TVORNForm::HotTConstkFrComboBox},
                       {I::SlotTo, &TVORNForm::HotTConstkToComboBox}}),
     .PpSzLabel = &TVORNForm::HotTConstPpSzLabel1,
     .PpSzToLabel = &TVORNForm::HotTConstPpSzLabel2,
     .SecondLabel = &TVORNForm::HotTConstTsufLabel,
     .SlotLabel = &TVORNForm::HotTConstkLabel1,
     .SlotToLabel = &TVORNForm::HotTConstkLabel2,
     .PpSzUnitBlank = false,
     .PpSzToTop = 4,
     .TableNamesSizeAxis = false},
    {.Id = C::HotTsuf,
     .Side = S::Hot,
     .Kind = K::Tsuf,
     .Title = Msg::HotTsufTitle,
     .Prefix = "HotTsuf",
     .Panel = &TVORNForm::HotTsufPanel,
     .Ready = HotTsufReady,
     .Button = "HOT_TsufSpdBtn",
     .ButtonMember = DlgButton(&THotLocalDlg::HOT_TsufSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::HotTsufPpSzComboBox},
                       {I::K, &TVORNForm::HotTsufkComboBox},
                       {I::Second, &TVORNForm::HotTsufTsufComboBox},
                       {I::Th, &TVORNForm::HotTsufThEdit}}),
     .PpSzLabel = &TVORNForm::HotTsufPpSzLabel,
     .kLabel = &TVORNForm::HotTsufkLabel,
     .kUnitLabel = &TVORNForm::HotTsufkUnitLabel,
     .SecondLabel = &TVORNForm::HotTsufTsufLabel,
     .ThLabel = &TVORNForm::HotTsufThLabel,
     .ThUnitLabel = &TVORNForm::HotTsufThUnitLabel},
    {.Id = C::HotTln,
     .Side = S::Hot,
     .Kind = K::Tln,
     .Title = Msg::HotTlnTitle,
     .Prefix = "HotTln",
     .Panel = &TVORNForm::HotTlnPanel,
     .Ready = HotTlnReady,
     .Button = "HOT_TlnSpdBtn",
     .ButtonMember = DlgButton(&THotLocalDlg::HOT_TlnSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::HotTlnPpSzComboBox},
                       {I::K, &TVORNForm::HotTlnkComboBox},
                       {I::Th, &TVORNForm::HotTlnThEdit},
                       {I::Len, &TVORNForm::HotTlnLenEdit},
                       {I::Flow, &TVORNForm::HotTlnFlowEdit}}),
     .PpSzLabel = &TVORNForm::HotTlnPpSzLabel,
     .kLabel = &TVORNForm::HotTlnkLabel,
     .kUnitLabel = &TVORNForm::HotTlnkUnitLabel,
     .ThLabel = &TVORNForm::HotTlnThLabel,
     .ThUnitLabel = &TVORNForm::HotTlnThUnitLabel,
     .LenLabel = &TVORNForm::HotTlnLenLabel,
     .LenUnitLabel = &TVORNForm::HotTlnLenUnitLabel,
     .FlowLabel = &TVORNForm::HotTlnFlowLabel,
     .FlowUnitLabel = &TVORNForm::HotTlnFlowUnitLabel},
    {.Id = C::HotTtime,
     .Side = S::Hot,
     .Kind = K::Ttime,
     .Title = Msg::HotTtimeTitle,
     .Prefix = "HotTtime",
     .Panel = &TVORNForm::HotTtimePanel,
     .Ready = HotTtimeReady,
     .Button = "HOT_TtimeSpdBtn",
     .ButtonMember = DlgButton(&THotLocalDlg::HOT_TtimeSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::HotTtimePpSzComboBox},
                       {I::K, &TVORNForm::HotTtimekComboBox},
                       {I::Th, &TVORNForm::HotTtimeThEdit},
                       {I::Hours, &TVORNForm::HotTtimehrTrackBar}}),
     .PpSzLabel = &TVORNForm::HotTtimePpSzLabel,
     .kLabel = &TVORNForm::HotTtimekLabel,
     .kUnitLabel = &TVORNForm::HotTtimekUnitLabel,
     .ThLabel = &TVORNForm::HotTtimeThLabel,
     .ThUnitLabel = &TVORNForm::HotTtimeThUnitLabel,
     .TimeLabel = &TVORNForm::HotTtimeTimeLabel},
    {.Id = C::HotElos,
     .Side = S::Hot,
     .Kind = K::HeatFlow,
     .Title = Msg::HotElosTitle,
     .Prefix = "HotElos",
     .Panel = &TVORNForm::HotElosPanel,
     .Ready = HotElosReady,
     .Button = "HOT_ElosSpdBtn",
     .ButtonMember = DlgButton(&THotLocalDlg::HOT_ElosSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::HotElosPpSzComboBox},
                       {I::K, &TVORNForm::HotEloskComboBox},
                       {I::Th, &TVORNForm::HotElosThEdit}}),
     .PpSzLabel = &TVORNForm::HotElosPpSzLabel,
     .kLabel = &TVORNForm::HotEloskLabel,
     .kUnitLabel = &TVORNForm::HotEloskUnitLabel,
     .ThLabel = &TVORNForm::HotElosThLabel,
     .ThUnitLabel = &TVORNForm::HotElosThUnitLabel},
    {.Id = C::HotElosCst,
     .Side = S::Hot,
     .Kind = K::HeatFlowCost,
     .Title = Msg::HotElosCstTitle,
     .Prefix = "HotElosCst",
     .Panel = &TVORNForm::HotElosCstPanel,
     .Ready = HotElosCstReady,
     .Button = "HOT_ElosCstSpdBtn",
     .ButtonMember = DlgButton(&THotLocalDlg::HOT_ElosCstSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::HotElosCstPpSzComboBox},
                       {I::K, &TVORNForm::HotElosCstkComboBox},
                       {I::Th, &TVORNForm::HotElosCstThEdit}}),
     .PpSzLabel = &TVORNForm::HotElosCstPpSzLabel,
     .kLabel = &TVORNForm::HotElosCstkLabel,
     .kUnitLabel = &TVORNForm::HotElosCstkUnitLabel,
     .ThLabel = &TVORNForm::HotElosCstThLabel,
     .ThUnitLabel = &TVORNForm::HotElosCstThUnitLabel},
    {.Id = C::HotOvallCst,
     .Side = S::Hot,
     .Kind = K::OverallCost,
     .Title = Msg::HotOvallCstTitle,
     .Prefix = "HotOvallCst",
     .Panel = &TVORNForm::HotOvallCstPanel,
     .Ready = HotOvallCstReady,
     .Button = "HOT_OvallCstSpdBtn",
     .ButtonMember = DlgButton(&THotLocalDlg::HOT_OvallCstSpdBtn),
     .Inputs = Inputs({{I::PpSz, &TVORNForm::HotOvallCstPpSzComboBox},
                       {I::K, &TVORNForm::HotOvallCstkComboBox},
                       {I::Th, &TVORNForm::HotOvallCstThEdit},
                       {I::Intr, &TVORNForm::HotOvallCstIntrEdit},
                       {I::Yr, &TVORNForm::HotOvallCstYrEdit}}),
     .PpSzLabel = &TVORNForm::HotOvallCstPpSzLabel,
     .kLabel = &TVORNForm::HotOvallCstkLabel,
     .kUnitLabel = &TVORNForm::HotOvallCstkUnitLabel,
     .ThLabel = &TVORNForm::HotOvallCstThLabel,
     .ThUnitLabel = &TVORNForm::HotOvallCstThUnitLabel,
     .IntrLabel = &TVORNForm::HotOvallCstIntrLabel,
     .IntrUnitLabel = &TVORNForm::HotOvallCstIntrUnitLabel,
     .YrLabel = &TVORNForm::HotOvallCstYrLabel},
}}};

// Run by the static_assert below, at compile time. An entry out of place would hand out the panel,
// controls and ready flag of another calculation, with nothing at run time to show it.
constexpr bool InButtonOrder() {
  for (int i = 0; i < WaterCalcCount; ++i) {
    const TWaterCalcDesc& d = kDescs.Items[std::size_t(i)];
    // The side is compared with SideOf because both are in use: the saved ready flags go by
    // SideOf, the lists and texts by the entry's Side.
    if (int(d.Id) != i || d.Side != SideOf(TWaterCalc(i)) || !d.Panel || !d.Button || !d.ButtonMember)
      return false;
  }
  return true;
}
// (The ready flag is a reference: an entry cannot leave it out.)
static_assert(InButtonOrder(), "entry i describes calculation i, on its own side, with its panel and button");
// The arrays indexed by input have WaterInputCount elements, and this ties that number to the last
// input. An input inserted before Yr fails here until the count is raised; one added after Yr has
// to take its place in this line.
static_assert(int(TWaterInput::Yr) + 1 == WaterInputCount, "every input counted");

// The part of an input's name after the prefix, by input; the lists of the side and of the
// family's slots take their list's name before it.
struct TInputPart {
  // Null exactly where one of the two flags below is set, since the list's name then takes its
  // place.
  const char* Before;  // or null
  // At most one of the two is set in a row of kParts; InputPart looks at OfSideList first.
  bool OfSideList, OfSlotList;  // the list's name stands before After
  const char* After;
};
// One row for each input, in the order of TWaterInput. The position is the only link between the
// two, so a row moved here gives inputs the names of other controls. The three rows without a
// first part belong to Second, SlotFr and SlotTo, whose names depend on the calculation.
constexpr TInputPart kParts[WaterInputCount] = {
    {"PpSz", false, false, "ComboBox"},  {"PpSz", false, false, "FrComboBox"}, {"PpSz", false, false, "ToComboBox"},
    {"k", false, false, "ComboBox"},     {nullptr, true, false, "ComboBox"},   {nullptr, false, true, "FrComboBox"},
    {nullptr, false, true, "ToComboBox"}, {"Th", false, false, "Edit"},        {"Len", false, false, "Edit"},
    {"Flow", false, false, "Edit"},      {"hr", false, false, "TrackBar"},     {"Intr", false, false, "Edit"},
    {"Yr", false, false, "Edit"}};

// For SlotFr of ChillkConst the slots run over RH, so the part is "RH" and "FrComboBox", and with
// the prefix it makes ChillkConstRHFrComboBox, the name of the form member in the table. For
// HotTConst the slots run over k, and the same input becomes HotTConstkFrComboBox.
std::string InputPart(const TWaterCalcDesc& D, TWaterInput In) {
  const TInputPart& p = kParts[std::size_t(In)];
  // Before is used only when neither flag is set. That order matters, as a std::string must not be
  // made from a null pointer.
  const std::string list = p.OfSideList ? ListName(SideList(D.Side)) : p.OfSlotList ? ListName(SlotVar(D)) : p.Before;
  return list + p.After;
}

}  // namespace

// Applies the stored member pointer to the form as it is now. The result is null when there is no
// form, when the calculation lacks the input, or when the form's own pointer is null, so callers
// check it before use.
ui::Control* TWaterInputMember::Control() const {
  if (!VORNForm) return nullptr;
  if (List) return VORNForm->*List;
  if (Edit) return VORNForm->*Edit;
  if (Bar) return VORNForm->*Bar;
  return nullptr;
}

// Each side has one quantity that it pairs with k, and this is the one place that says which. The
// fixed quantity, the slots and the names of the lists all follow from it.
TFamilyVar SideList(TWaterSide Side) { return Side == S::Chill ? V::RH : V::Tsuf; }

// These are pieces of control names and not texts for the user, so their spelling, with the
// lower-case k, has to match the form's members.
const char* ListName(TFamilyVar Var) {
  switch (Var) {
    case V::RH: return "RH";
    case V::K: return "k";
    // Stands for Tsuf, the remaining quantity, and gives the function a result on every path.
    default: return "Tsuf";
  }
}

const TWaterCalcArray<TWaterCalcDesc>& WaterCalcDescs() { return kDescs; }

// The reference points into the constant table, so it can be kept for as long as the program runs.
const TWaterCalcDesc& WaterCalcDesc(TWaterCalcIndex C) { return kDescs[C]; }

// Gives write access through a constant entry: Ready is itself a reference, and the constness of
// the entry does not extend to the flag it refers to.
bool& ReadyFlag(TWaterCalcIndex C) { return WaterCalcDesc(C).Ready; }

namespace {
// All panels of a side share one saved flag, so saving a second panel of the same side overwrites
// what was saved for the first. The two sides do not disturb each other.
bool& SavedReadyOf(TWaterCalc C) { return SideOf(C) == TWaterSide::Chill ? SavedChillReady : SavedHotReady; }
}  // namespace

// The flag is saved before it is cleared; the other way round the saved value would be false every
// time. Calling this twice for one calculation without a restore in between has the same effect,
// since the second call saves the false that the first one wrote.
void SavePanelReady(TWaterCalc C) {
  SavedReadyOf(C) = ReadyFlag(C);
  ReadyFlag(C) = false;
}

// Expects the calculation that was saved last on its side. Another calculation of that side would
// be given a flag that is not its own. The saved value stays as it is, so restoring twice gives
// the same result.
void RestorePanelReady(TWaterCalc C) { ReadyFlag(C) = SavedReadyOf(C); }

// Whether the entry has a K input decides it. HotkConst has one, so k is fixed and the slots run
// over Tsuf; HotTConst has none, so Tsuf is fixed and the slots run over k.
TFamilyVar FixedVar(const TWaterCalcDesc& D) { return D.In<I::K>() ? V::K : SideList(D.Side); }
// The opposite choice to FixedVar on the same test, so together the two name k and the side's own
// quantity once each.
TFamilyVar SlotVar(const TWaterCalcDesc& D) { return D.In<I::K>() ? SideList(D.Side) : V::K; }
// Makes the same choice as FixedVar, so the list read belongs to the quantity named. An entry
// without K must therefore have a Second input, or the result is a null member pointer.
ui::ComboBox* TVORNForm::*FixedList(const TWaterCalcDesc& D) {
  return D.In<I::K>() ? D.In<I::K>() : D.In<I::Second>();
}
// Has to follow the same test as FixedList, or the label would describe another list than the one
// beside it.
ui::Label* TVORNForm::*FixedLabel(const TWaterCalcDesc& D) { return D.In<I::K>() ? D.kLabel : D.SecondLabel; }
// Among the families this holds for HotkConst alone, the one whose slots are surface temperatures;
// slots over RH or k give false.
bool LegendDown(const TWaterCalcDesc& D) { return SlotVar(D) == V::Tsuf; }

// The whole table of names is built on the first call and kept, so the reference returned stays
// valid. An input the calculation does not have gives an empty string and not an error.
const std::string& WaterInputName(TWaterCalcIndex C, TWaterInput In) {
  static const auto names = [] {
    // A vector per calculation: clang 14 crashes on a table of arrays of strings.
    TWaterCalcArray<std::vector<std::string>> n;
    for (const TWaterCalcDesc& d : kDescs) {
      // Makes room for every input, including those the panel lacks, so that the lookup by input
      // number at the end stays within the vector.
      n[d.Id].resize(WaterInputCount);
      for (int i = 0; i < WaterInputCount; ++i)
        if (d.Input(TWaterInput(i))) n[d.Id][std::size_t(i)] = d.Prefix + InputPart(d, TWaterInput(i));
    }
    return n;
  }();
  return names[C][std::size_t(In)];
}

// Null for an input the calculation does not have, because an empty member has no control to give.
ui::Control* WaterInputControl(TWaterCalcIndex C, TWaterInput In) { return WaterCalcDesc(C).Input(In).Control(); }

// Tells how the text typed for an input is to be read and by which message slot the input is
// named. Kind and Name are written only when the result is true; after false they still hold what
// the caller passed in, so the result has to be tested first.
bool WaterNumberInput(const TWaterCalcDesc& D, TWaterInput In, TNumberKind& Kind, Msg::TSlot& Name) {
  // A kind is given only for inputs the calculation really has: Flow asked of HotTsuf ends here,
  // although Flow is a number elsewhere.
  if (!D.Input(In)) return false;
  const bool chill = IsChill(D);
  switch (In) {
    case I::K: Kind = TNumberKind::Conductivity, Name = Msg::Inputk; return true;
    // The list beside the pipe size takes a typed RH (chilled) or surface temperature (hot).
    case I::Second:
      // The split by side has to agree with SideList, which names the same list.
      Kind = chill ? TNumberKind::RelHumidity : TNumberKind::Temperature;
      Name = chill ? Msg::InputRH : Msg::InputTsuf;
      return true;
    case I::Th: Kind = TNumberKind::Thickness, Name = Msg::InputThickness; return true;
    case I::Len: Kind = TNumberKind::PipeLength, Name = Msg::InputLength; return true;
    case I::Flow: Kind = TNumberKind::FlowRate, Name = Msg::InputFlowRate; return true;
    case I::Intr: Kind = TNumberKind::Interest, Name = Msg::InputInterest; return true;
    case I::Yr: Kind = TNumberKind::Years, Name = Msg::InputYears; return true;
    // Left over are the pipe-size lists, the From and To slot lists and the hours track bar, for
    // which this function gives no kind of number.
    default: return false;
  }
}
