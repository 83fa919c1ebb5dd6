// The loader's tables of forms and controls: complete, in file order, and every name one that
// the forms really give their controls (a misspelt name would silently caption nothing).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "foundation/lang_captions.h"
#include "platform/application.h"

namespace {

// The control names of each form that the message file's caption part, the unit-font list
// and the loader's later steps refer to, as the forms' designs name them.
const std::map<std::string, std::set<std::string>>& DesignedNames() {
  static const std::map<std::string, std::set<std::string>> names{
    {"ChillLocalDlg", {
        "CH_ECsInsThSpdBtn", "CH_EInsThSpdBtn", "CH_OvallCstSpdBtn", "CH_RHConstSpdBtn",
        "CH_TlenSpdBtn", "CH_TsurfSpdBtn", "CH_TtimeSpdBtn", "CH_kConstSpdBtn", "CloseBitBtn",
        "Label1", "Label2", "Label3", "TdbLabel", "TdbUnitLabel", "TopLabel", "TopUnitLabel",
        "haHelp", "haLabel", "haUnitLabel",
    }},
    {"HotLocalDlg", {
        "CloseBitBtn", "HOT_ElosCstSpdBtn", "HOT_ElosSpdBtn", "HOT_OvallCstSpdBtn",
        "HOT_TConstSpdBtn", "HOT_TlnSpdBtn", "HOT_TsufSpdBtn", "HOT_TtimeSpdBtn",
        "HOT_kConstSpdBtn", "Label1", "Label2", "Label3", "TdbLabel", "TdbUnitLabel", "TopLabel",
        "TopUnitLabel", "haHelp", "haLabel", "haUnitLabel",
    }},
    {"InsCostDlg", {
        "CancelBitBtn", "CpTabSheet", "HdInsCostLabel", "IPSTabSheet", "InsCostCPHeadLabel",
        "InsCostIPSHeadLabel", "OKBitBtn", "RemLabel",
    }},
    {"InsuSzDlg", {
        "CancelBitBtn", "InsuSzHd01StaticText", "InsuSzHd02StaticText", "InsuSzHd03StaticText",
        "InsuSzHd04StaticText", "InsuSzREMLabel", "InsuSzSheetTabSheet", "InsuSzTubeActTabSheet",
        "InsuSzTubeIDTabSheet", "OKBitBtn",
    }},
    {"ParamDlg", {
        "CancelBitBtn", "EconDpYLabel", "EconHpDLabel", "EconUnDpYLabel", "EconUnHpDLabel",
        "EconUnLabel", "EmCusLabel", "EmJacketLabel", "EmLabel", "EmNoJacketLabel", "FactorSheet",
        "HaComboBox", "HaLabel", "OKBitBtn", "PipeSheet", "RHSheet", "RHStaticText", "RSheet",
        "RUnitStaticText", "RValStaticText", "SelPipeComboBox", "SelPipeText", "SelPpShapeLabel",
        "SourceComboBox", "SourceStaticText", "SrcElecLabel", "SrcGasLabel", "SrcOilLabel",
        "SrcOthLabel", "SrcSrcLabel", "StaticText1", "TsufSheet", "TsufStaticText",
        "TsufUnitStaticText", "WindLabel", "kSheet", "kUnitStaticText", "kValStaticText",
    }},
    {"PreviewDlg", {
        "CloseBitBtn", "PrintBitBtn",
    }},
    {"RValueDlg", {
        "CloseBitBtn", "RConstSpdBtn", "TmeanLbl", "TmeanUnitLbl", "kConstSpdBtn", "kLbl",
        "kUnitLbl",
    }},
    {"VORNForm", {
        "APDXApRHAnsLabel", "APDXApRHLabel1", "APDXApRHLabel2", "APDXApRHUntLabel2",
        "APDXApTdbLabel", "APDXApTdbUntLabel", "APDXApTdpAnsLabel", "APDXApTdpLabel1",
        "APDXApTdpLabel2", "APDXApTdpUntLabel", "APDXLabel", "APDXTabControl", "CONVTabControl",
        "CalcBitBtn", "ChillECsInsThPpSzLabel", "ChillECsInsThThLabel",
        "ChillECsInsThThUnitLabel", "ChillECsInsThkLabel", "ChillECsInsThkUnitLabel",
        "ChillEInsThPpSzLabel", "ChillEInsThThLabel", "ChillEInsThThUnitLabel",
        "ChillEInsThkLabel", "ChillEInsThkUnitLabel", "ChillMenuBitBtn", "ChillOvallCstIntrLabel",
        "ChillOvallCstPpSzLabel", "ChillOvallCstThLabel", "ChillOvallCstThUnitLabel",
        "ChillOvallCstYrLabel", "ChillOvallCstkLabel", "ChillOvallCstkUnitLabel",
        "ChillPrintBitBtn", "ChillPtLabel", "ChillRHConstPpSzLabel1", "ChillRHConstPpSzLabel2",
        "ChillRHConstRHLabel", "ChillRHConstkLabel1", "ChillRHConstkLabel2", "ChillRadio",
        "ChillTableBitBtn", "ChillText", "ChillTlnFlowLabel", "ChillTlnFlowUnitLabel",
        "ChillTlnLenLabel", "ChillTlnPpSzLabel", "ChillTlnThLabel", "ChillTlnkLabel",
        "ChillTlnkUnitLabel", "ChillTsufPpSzLabel", "ChillTsufRHLabel", "ChillTsufThLabel",
        "ChillTsufThUnitLabel", "ChillTsufkLabel", "ChillTsufkUnitLabel", "ChillTtimePpSzLabel",
        "ChillTtimeThLabel", "ChillTtimeThUnitLabel", "ChillTtimeTimeLabel", "ChillTtimekLabel",
        "ChillTtimekUnitLabel", "ChillkConstPpSzLabel1", "ChillkConstPpSzLabel2",
        "ChillkConstRHLabel1", "ChillkConstRHLabel2", "ChillkConstkLabel",
        "ChillkConstkUnitLabel", "ConfigBitBtn", "DuctAnsTLabel", "DuctAnsUntLabel", "DuctLabel1",
        "DuctLabel2", "DuctLabel3", "DuctLabel4", "DuctLabel5", "DuctPrintBitBtn",
        "DuctRetBitBtn", "DuctTdbUntLabel", "DuctText", "DuctTopUntLabel", "DucthaHelp",
        "DucthaUntLabel", "DuctkUntLabel", "HotElosCstPpSzLabel", "HotElosCstThLabel",
        "HotElosCstThUnitLabel", "HotElosCstkLabel", "HotElosCstkUnitLabel", "HotElosPpSzLabel",
        "HotElosThLabel", "HotElosThUnitLabel", "HotEloskLabel", "HotEloskUnitLabel",
        "HotMenuBitBtn", "HotOvallCstIntrLabel", "HotOvallCstPpSzLabel", "HotOvallCstThLabel",
        "HotOvallCstThUnitLabel", "HotOvallCstYrLabel", "HotOvallCstkLabel",
        "HotOvallCstkUnitLabel", "HotPrintBitBtn", "HotPtLabel", "HotRadio",
        "HotTConstPpSzLabel1", "HotTConstPpSzLabel2", "HotTConstTsufLabel", "HotTConstkLabel1",
        "HotTConstkLabel2", "HotTableBitBtn", "HotText", "HotTlnFlowLabel", "HotTlnFlowUnitLabel",
        "HotTlnLenLabel", "HotTlnPpSzLabel", "HotTlnThLabel", "HotTlnkLabel", "HotTlnkUnitLabel",
        "HotTsufPpSzLabel", "HotTsufThLabel", "HotTsufThUnitLabel", "HotTsufTsufLabel",
        "HotTsufkLabel", "HotTsufkUnitLabel", "HotTtimePpSzLabel", "HotTtimeThLabel",
        "HotTtimeThUnitLabel", "HotTtimeTimeLabel", "HotTtimekLabel", "HotTtimekUnitLabel",
        "HotkConstPpSzLabel1", "HotkConstPpSzLabel2", "HotkConstTsufLabel1",
        "HotkConstTsufLabel2", "HotkConstkLabel", "HotkConstkUnitLabel", "InsCostBitBtn",
        "InsuSizeBitBtn", "OprtAnsEnUntLabel", "OprtAnsHLabel", "OprtAnsTLabel", "OprtHaHelp",
        "OprtHaUntLabel", "OprtKUntLabel", "OprtLabel1", "OprtLabel10", "OprtLabel4",
        "OprtLabel6", "OprtLabel8", "OprtPrintBitBtn", "OprtRetBitBtn", "OprtTdbUntLabel",
        "OprtText", "OprtTopUntLabel", "PRODPrintBitBtn", "PRODTabControl", "RValueLabel",
        "RValueMenuBitBtn", "RValueNomIDLbl", "RValueNomIDtoLbl", "RValueNomThkLbl",
        "RValueNomThktoLbl", "RValuePrtGrhBitBtn", "RValueRValueLbl", "RValueRValuetoLbl",
        "RValueTblBitBtn", "RetMainBitBtn", "StartLabel", "StorAnsLabel01", "StorAnsUntLabel",
        "StorCylLabel01", "StorCylLabel02", "StorLabel01", "StorLabel02", "StorLabel03",
        "StorLabel04", "StorLabel05", "StorLabel06", "StorLabel07", "StorRetBitBtn",
        "StorSphLabel", "StorSqLabel01", "StorSqLabel02", "StorSqLabel03", "StorUntLabel01",
        "StorUntLabel02", "StorUntLabel03", "StorUntLabel04", "StorUntLabel05", "StorUntLabel06",
        "StorUntLabel07", "StorageComboBox", "StoragePrintBitBtn", "StorageText", "StorhaHelp",
        "TaglineLabel", "TitleLabel", "UnitSpdBtn", "ZEBMORTitle", "kCalcBitBtn",
    }},
    {"VORNWaitDlg", {
        "WaitPanel",
    }},
    {"kCalcDlg", {
        "CloseBitBtn", "Head1StaticText", "Head2StaticText", "Head3StaticText", "MoveTLabel",
        "MovekLabel", "TmeanLabel", "TmeanStaticText", "TmeanULabel", "kTbl1StrGrd",
        "kTbl2StrGrd", "kValLabel",
    }},
  };
  return names;
}

const std::set<std::string> kForms{"VORNForm",    "ParamDlg",   "ChillLocalDlg", "kCalcDlg",
                                   "InsCostDlg",  "HotLocalDlg", "PreviewDlg",   "InsuSzDlg",
                                   "RValueDlg",   "VORNWaitDlg"};

TEST(CaptionTable, HasEveryLineInFileOrderWithSeparatorsBeforeEachDialog) {
  const std::set<int> separators{137, 139, 156, 173, 180, 187, 218, 221, 228};
  auto lines = CaptionLines();
  ASSERT_EQ(lines.size(), 237u);
  std::set<std::tuple<std::string, std::string, TCaptionProp>> seen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TCaptionLine& row = lines[i];
    SCOPED_TRACE("caption line " + std::to_string(row.Line));
    EXPECT_EQ(row.Line, int(i) + 1);
    bool separator = separators.count(row.Line) > 0;
    EXPECT_EQ(row.Prop == TCaptionProp::None, separator);
    EXPECT_EQ(*row.Form == '\0', separator);
    if (separator) continue;
    EXPECT_TRUE(kForms.count(row.Form)) << row.Form;
    EXPECT_TRUE(seen.insert({row.Form, row.Control, row.Prop}).second) << "set twice";
    EXPECT_EQ(row.FontSlot, std::string(row.Control) == "TitleLabel" ? 8 : 22);
  }
}

// Each group of the caption part belongs to one form, in the order the forms are created.
TEST(CaptionTable, GroupsFollowTheirForms) {
  struct Group { int first, last; const char* form; };
  const Group groups[] = {{1, 136, "VORNForm"},     {138, 138, "VORNWaitDlg"},
                          {140, 155, "ChillLocalDlg"}, {157, 172, "HotLocalDlg"},
                          {174, 179, "InsCostDlg"},  {181, 186, "kCalcDlg"},
                          {188, 217, "ParamDlg"},    {219, 220, "PreviewDlg"},
                          {222, 227, "RValueDlg"},   {229, 237, "InsuSzDlg"}};
  auto lines = CaptionLines();
  for (const Group& g : groups)
    for (int n = g.first; n <= g.last; ++n)
      EXPECT_STREQ(lines[n - 1].Form, g.form) << "caption line " << n;
}

TEST(CaptionTable, RepeatedTextsComeFromTheRightLines) {
  auto lines = CaptionLines();
  auto control = [&](int line) {
    return std::string(lines[line - 1].Form) + "." + lines[line - 1].Control;
  };
  EXPECT_EQ(control(HourUnitLine), "ParamDlg.EconUnHpDLabel");
  EXPECT_EQ(control(SourceHeadingLine), "ParamDlg.SourceStaticText");
  EXPECT_EQ(control(IronPipeTabLine), "InsCostDlg.IPSTabSheet");
  EXPECT_EQ(control(CopperPipeTabLine), "InsCostDlg.CpTabSheet");
  EXPECT_EQ(control(116), "VORNForm.TitleLabel");
  int previous = 0;
  for (const TCaptionCopy& copy : CaptionCopies()) {
    SCOPED_TRACE(std::string(copy.Form) + "." + copy.Control);
    EXPECT_GE(copy.AfterLine, previous) << "copies are applied in file order";
    previous = copy.AfterLine;
    EXPECT_STREQ(lines[copy.AfterLine - 1].Form, copy.Form);
    if (copy.Source == TCopySource::CaptionLine) {
      EXPECT_LE(copy.SourceIndex, copy.AfterLine) << "a copy repeats a line already read";
      EXPECT_NE(lines[copy.SourceIndex - 1].Prop, TCaptionProp::None);
    } else {
      EXPECT_EQ(copy.SourceIndex, 4) << "the pipe-size caption";
    }
  }
  EXPECT_EQ(control(231), "InsuSzDlg.InsuSzTubeIDTabSheet");
}

TEST(CaptionTable, EveryNameIsADesignedControlOfItsForm) {
  for (const TControlRef& ref : LoaderControls()) {
    SCOPED_TRACE(std::string(ref.Form) + "." + ref.Control);
    ASSERT_TRUE(kForms.count(ref.Form));
    if (!*ref.Control) continue;  // the form itself
    auto form = DesignedNames().find(ref.Form);
    ASSERT_NE(form, DesignedNames().end());
    EXPECT_TRUE(form->second.count(ref.Control)) << "not a control of " << ref.Form;
  }
  // And the other way round: every designed name is one the loader uses.
  std::set<std::pair<std::string, std::string>> used;
  for (const TControlRef& ref : LoaderControls()) used.insert({ref.Form, ref.Control});
  for (const auto& [form, controls] : DesignedNames())
    for (const std::string& c : controls)
      EXPECT_TRUE(used.count({form, c})) << form << "." << c << " is never set";
}

}  // namespace
