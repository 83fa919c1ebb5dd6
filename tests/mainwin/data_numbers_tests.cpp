// The numbers of the three data files as the program reads them at start, hostile ones among
// them: 0, a negative number, 1e308, "nan", 40,000 digits, an inside diameter above the
// outside one. The calculation that reads such a cell refuses it as the cell of its dialog
// does, naming that cell, on the screen and on the printed table, where no number stands for
// it; the dialog shows the cell red, and its OK leaves the file as it was. A value of the rule
// is computed with, and the OK writes the file back byte for byte. In English (the lines as
// the refusals read) and in Thai (the screen's line is the dialog's).
#include <gtest/gtest.h>

#include <QTableWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/engine/numtext.h"
#include "foundation/ins_cost_file.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "reports/table_medium.h"
#include "reports/table_pages.h"
#include "reports/table_water.h"
#include "tests/mainwin/dialogs_support.h"
#include "tests/mainwin/water_drive.h"
#include "tests/reports/preview_support.h"

namespace {

namespace fs = std::filesystem;
using dialogs_test::MessageLog;
using watercalc_test::Enter;

// Where a cell stands in its file, 0-based, as the files' layouts have them (SI tables, iron
// pipes).
std::size_t SiPipeLine(int Row, int Col) { return 123 + std::size_t((Row - 1) * 3 + Col - 1); }
std::size_t RHLine(int Slot) { return 795 + std::size_t(Slot - 1); }
std::size_t SiKChillLine(int Slot) { return 740 + std::size_t(Slot - 1); }
std::size_t SiTsufLine(int Slot) { return 880 + std::size_t(Slot - 1); }
std::size_t SiRValueLine(int Slot) { return 828 + std::size_t(2 * (Slot - 1)); }
std::size_t SiSheetThicknessLine(int Row) { return 28 + std::size_t(2 * (Row - 1)); }
std::size_t SiTubeIDLine(int Tube) { return 160 + std::size_t(2 * (Tube - 1)); }
std::size_t SiWallLine(int Sheet, int Tube) { return 803 + std::size_t((Sheet - 1) * 40 + Tube - 1); }
std::size_t IPSCostLine(int Pipe, int Thickness) { return 2 + std::size_t((Pipe - 1) * 15 + Thickness - 1); }

const std::string kLongDigits(40000, '9');

struct TValue {
  std::string Text;
  std::string English;  // the refusal in English; empty: taken
};

enum class TReads { Water, RByThickness, ThicknessByR, Duct };

struct TCellCase {
  const char* Name;
  const char* File;
  std::size_t Line;
  const char* Form;  // the dialog and its grid cell that show the number
  const char* Grid;
  int Col, Row;
  TReads Reads;
  TWaterCalc Calc;  // for TReads::Water
  std::vector<TValue> Values;
};

// The refusals of a quantity's cell: its name with "must be above 0" (a low end excluded) or
// "must not be below" its Low, its high limit, no number.
std::vector<TValue> Refusals(const std::string& Name, bool ZeroRefused, bool NegativeRefused, const std::string& High,
                             const std::string& Long, const std::string& Low = "0") {
  const std::string low = ZeroRefused ? Name + " must be above 0" : Name + " must not be below " + Low;
  return {{"0", ZeroRefused ? low : ""},
          {"-5", NegativeRefused ? low : ""},
          {"1e308", Name + " must not be above " + High},
          {"nan", Name + " is not a number"},
          {kLongDigits, Long.empty() ? Name + " must not be above " + High : Long}};
}

std::vector<TValue> With(std::vector<TValue> V, const TValue& More) {
  V.push_back(More);
  return V;
}

const TCellCase kCases[] = {
    // The pipe-size family of the k-constant table: pipe rows 5..18, RH slots 3..6.
    {"OutsideDiameter", "VORNpara.qul", SiPipeLine(9, 2), "ParamDlg", "PpSzStrGrd", 2, 9, TReads::Water,
     TWaterCalc::ChillkConst, Refusals("the outside diameter in row 9", true, true, "5000 mm.", "")},
    // The overall cost reads the diameter of the pipe chosen, row 9.
    {"OutsideDiameterOfTheCost", "VORNpara.qul", SiPipeLine(9, 2), "ParamDlg", "PpSzStrGrd", 2, 9, TReads::Water,
     TWaterCalc::ChillOvallCst, Refusals("the outside diameter in row 9", true, true, "5000 mm.", "")},
    // The standing time reads the water a pipe holds: its inside diameter.
    {"InsideDiameter", "VORNpara.qul", SiPipeLine(9, 3), "ParamDlg", "PpSzStrGrd", 3, 9, TReads::Water,
     TWaterCalc::ChillTtime,
     With(Refusals("the inside diameter in row 9", true, true, "5000 mm.", ""),
          {"4999", "the inside diameter in row 9 must not be above the outside diameter in row 9"})},
    {"RelativeHumidity", "VORNpara.qul", RHLine(4), "ParamDlg", "RHStrGrd", 1, 4, TReads::Water,
     TWaterCalc::ChillkConst, Refusals("%RH in row 4", false, true, "100 %", "", "0 %")},
    // The duct screen's RH list, its fourth item chosen.
    {"RelativeHumidityOfTheDuct", "VORNpara.qul", RHLine(4), "ParamDlg", "RHStrGrd", 1, 4, TReads::Duct, {},
     Refusals("%RH in row 4", false, true, "100 %", "", "0 %")},
    // The RH-constant family: k slots 3..6.
    {"Conductivity", "VORNpara.qul", SiKChillLine(4), "ParamDlg", "kValStrGrd", 1, 4, TReads::Water,
     TWaterCalc::ChillRHConst, Refusals("k in row 4, column 1", true, true, "250 W/m.\u00B0C", "")},
    // The hot k-constant family: surface-temperature slots 3..6; below 0 °C is a temperature.
    {"SurfaceTemperature", "VORNpara.qul", SiTsufLine(4), "ParamDlg", "TsufStrGrd", 1, 4, TReads::Water,
     TWaterCalc::HotkConst, Refusals("the surface temperature in row 4", false, false, "1000 \u00B0C", "")},
    {"RValue", "VORNpara.qul", SiRValueLine(2), "ParamDlg", "RValStrGrd", 2, 2, TReads::ThicknessByR, {},
     Refusals("the R value in row 2", true, true, "100 \u00B0C.sq.m./W", "")},
    {"SheetThickness", "VORNInsu.qul", SiSheetThicknessLine(2), "InsuSzDlg", "InsuSzSheetStrGrd", 2, 2,
     TReads::RByThickness, {}, Refusals("the sheet thickness in row 2", true, true, "1000 mm.", "")},
    {"TubeInsideDiameter", "VORNInsu.qul", SiTubeIDLine(2), "InsuSzDlg", "InsuSzTubeIDStrGrd", 2, 2,
     TReads::RByThickness, {}, Refusals("the inside diameter in row 2", true, true, "5000 mm.", "")},
    {"TubeWall", "VORNInsu.qul", SiWallLine(2, 2), "InsuSzDlg", "InsuSzTubeThkActStrGrd", 2, 2, TReads::RByThickness,
     {}, Refusals("the actual thickness in row 2, column 2", true, true, "1000 mm.", "")},
    // The overall cost of pipe row 9 reads its 15 prices; the grid has a column per pipe row.
    {"InsulationCost", "VORNcost.qul", IPSCostLine(9, 5), "InsCostDlg", "IPSStringGrid", 9, 5, TReads::Water,
     TWaterCalc::ChillOvallCst,
     Refusals("the insulation cost in row 5, column 9", false, true, "1000000",
              "the insulation cost in row 5, column 9 does not fit its field")},
};

struct TEditionCase {
  const TCellCase* Cell;
  int Language;
};

void PrintTo(const TEditionCase& c, std::ostream* os) { *os << c.Cell->Name << "/" << c.Language; }

std::vector<TEditionCase> EditionCases() {
  std::vector<TEditionCase> all;
  for (const TCellCase& c : kCases)
    for (int language : {1, 5}) all.push_back({&c, language});
  return all;
}

// The lines of each file that are headers, 0-based: a save writes them in the edition's own
// words, every other line is a cell.
std::vector<std::size_t> HeaderLines(const std::string& File) {
  if (File == "VORNpara.qul")
    return {0, 1, 122, 243, 364, 365, 486, 607, 728, 739, 750, 761, 772, 783, 794, 805, 826, 847, 868, 879, 890};
  if (File == "VORNInsu.qul") return {0, 1, 26, 51, 76, 77, 158, 239, 320, 321, 802, 1283};
  return {1, 602};
}

// The lines of a file's bytes, split at CR LF, each header line left empty.
std::vector<std::string> Cells(const std::string& File, const std::string& Bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = Bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(Bytes.substr(start, end - start));
  for (std::size_t h : HeaderLines(File))
    if (h < lines.size()) lines[h].clear();
  return lines;
}

// The file with Value at Line, each line ending in CR LF as the program writes them.
std::string WithLine(const std::string& Bytes, std::size_t Line, const std::string& Value) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < Line; ++i) start = Bytes.find("\r\n", start) + 2;
  const std::size_t end = Bytes.find("\r\n", start);
  return Bytes.substr(0, start) + Value + Bytes.substr(end);
}

// A number no table cell shows: a run of digits beyond any cell's 10 characters, or one with an
// exponent.
bool HasLongNumber(const std::string& Text) {
  int run = 0;
  for (char ch : Text) {
    run = ch >= '0' && ch <= '9' ? run + 1 : 0;
    if (run > 10) return true;
  }
  return Text.find("e308") != std::string::npos || Text.find("e+") != std::string::npos;
}

class DataFileNumbers : public ::testing::Test, public ::testing::WithParamInterface<TEditionCase> {
 protected:
  void TearDown() override { Stop(); }
  fs::path File() const { return folder_.File(GetParam().Cell->File); }

  // A program started on a folder whose file holds Value at the cell's line; the one before
  // ends first.
  void Start(const std::string& Value) {
    Stop();
    const TCellCase& c = *GetParam().Cell;
    folder_.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=" + std::to_string(GetParam().Language) +
                          "\r\n[PARAMETERS]\r\nPipeSizes=1\r\n");
    const std::string shipped = testsupport::ReadBytes(testsupport::BuiltProgramDir() / c.File);
    written_ = WithLine(shipped, c.Line, Value);
    fs::remove(File());
    testsupport::WriteBytes(File(), written_);
    run_ = std::make_unique<testsupport::ProgramRun>(folder_.Path(), false);
    AppDir = folder_.Path();
    VORNForm->StartImageClick(VORNForm->StartImage);
    economy_.emplace();
  }
  void Stop() {
    economy_.reset();
    run_.reset();
    testsupport::RestoreProgramState();
  }

  // Drives the calculation that reads the cell; its refusal line, empty when it computed.
  std::string Calculate() {
    const TCellCase& c = *GetParam().Cell;
    if (c.Reads == TReads::Water) {
      Enter(c.Calc, watercalc_test::UsualInputs(c.Calc));
      refusedCalc_ = TWorkCalc(int(c.Calc));
    } else if (c.Reads == TReads::Duct) {
      OpenDuctScreen();
      testsupport::Choose(*VORNForm->DuctRHComboBox, 3);
      const ui::Label& refusal = *VORNForm->DuctRefusalLabel;
      return refusal.Visible() ? refusal.Caption() : std::string();
    } else {
      TVORNForm& f = *VORNForm;
      OpenRValueScreen();
      RValueDlg->kLblClick(RValueDlg->kLbl);
      testsupport::Type(*RValueDlg->kEdit, "0.035");
      const bool byThickness = c.Reads == TReads::RByThickness;
      ui::SpeedButton* mode = byThickness ? RValueDlg->kConstSpdBtn : RValueDlg->RConstSpdBtn;
      if (!mode->Down()) mode->Click();
      testsupport::Choose(*f.RValueNomIDFrCbBox, 0);
      testsupport::Choose(*f.RValueNomIDToCbBox, 4);
      testsupport::Choose(byThickness ? *f.RValueNomThFrCbBox : *f.RValueRValueFrCbBox, 0);
      testsupport::Choose(byThickness ? *f.RValueNomThToCbBox : *f.RValueRValueToCbBox, 3);
      refusedCalc_ = byThickness ? TWorkCalc::RValueByThickness : TWorkCalc::ThicknessByRValue;
    }
    return RefusalLine(refusedCalc_);
  }

  // The texts the screen and the printed table draw.
  std::vector<std::string> ScreenTexts() {
    std::vector<ui::test::TDrawnText> log;
    ui::test::SetTextLog(&log);
    const TCellCase& c = *GetParam().Cell;
    if (c.Reads == TReads::Duct) {
      // The answer's labels give way to the refusal's.
      const TVORNForm& f = *VORNForm;
      ui::test::SetTextLog(nullptr);
      std::vector<std::string> shown;
      const auto within = [&f](const ui::Control* c) {
        for (; c; c = c->Parent())
          if (c == f.DuctPanel) return true;
        return false;
      };
      for (const ui::Control* l : f.Controls())
        if (dynamic_cast<const ui::Label*>(l) && within(l) && ui::Reachable(*l)) shown.push_back(l->Caption());
      return shown;
    }
    if (c.Reads != TReads::Water) RefreshRValueScreen();
    else if (SideOf(c.Calc) == TWaterSide::Chill) RefreshChillScreen();
    else RefreshHotScreen();
    ui::test::SetTextLog(nullptr);
    std::vector<std::string> texts;
    for (const auto& t : log) texts.push_back(t.Text);
    return texts;
  }
  // The words of the printed table (the duct screen's printed sheet).
  std::string PrintedTable() {
    const TCellCase& c = *GetParam().Cell;
    const std::string before = ui::Printer::Instance().LastOutputFile();
    bool ok = false;
    if (c.Reads == TReads::Duct) {
      VORNForm->DuctPrintBitBtnClick(VORNForm->DuctPrintBitBtn);
      ok = ui::Printer::Instance().LastOutputFile() != before;
    } else {
      ok = RunPrintJob("VORN2000-Table", TPageOrientation::Portrait, [&c] {
        if (c.Reads != TReads::Water) {
          PrintRValueTable();
          return;
        }
        TPaperMedium M;
        DrawWaterTablePage(M, c.Calc);
      });
    }
    EXPECT_TRUE(ok) << "the table is printed";
    std::string words;
    for (const statetest::TWordBox& w : statetest::PdfWords(ui::Printer::Instance().LastOutputFile()))
      words += w.text + " ";
    return words;
  }

  ui::Form& Dialog() const { return *ui::Application::FindForm(GetParam().Cell->Form); }
  ui::StringGrid& Grid() const {
    return *dynamic_cast<ui::StringGrid*>(Dialog().FindControl(GetParam().Cell->Grid));
  }
  static bool ShownRed(ui::StringGrid& G, int Col, int Row) {
    auto* table = qobject_cast<QTableWidget*>(ui::test::WidgetOf(G));
    return table->item(Row, Col)->foreground().color() == QColor(255, 0, 0);
  }

  testsupport::ProgramStateScope state_;
  dialogs_test::ProgramFolder folder_;
  std::unique_ptr<testsupport::ProgramRun> run_;
  std::optional<watercalc_test::EconomicInputs> economy_;
  preview_test::OwnPrintFolder print_;
  std::string written_;
  TWorkCalc refusedCalc_ = TWorkCalc::None;
};

TEST_P(DataFileNumbers, RefusedAsTypedNamedOnScreenAndPaperRedInTheDialogKeptByOK) {
  const TCellCase& c = *GetParam().Cell;
  const bool english = GetParam().Language == 1;
  for (const TValue& v : c.Values) {
    SCOPED_TRACE(v.Text.size() > 20 ? "40,000 digits" : v.Text);
    Start(v.Text);
    const std::string line = Calculate();
    if (english) {
      EXPECT_EQ(line, v.English);
    } else {
      EXPECT_EQ(line.empty(), v.English.empty()) << line;
    }

    if (!line.empty()) {
      const std::vector<std::string> screen = ScreenTexts();
      EXPECT_NE(std::find(screen.begin(), screen.end(), line), screen.end()) << "the screen shows why";
      for (const std::string& t : screen) EXPECT_FALSE(HasLongNumber(t)) << t;
      const std::string paper = PrintedTable();
      if (english) {
        EXPECT_NE(paper.find(line), std::string::npos) << paper;
      }
      // The duct's sheet repeats each input as its list shows it, a refused one as a typed one.
      if (c.Reads != TReads::Duct) {
        EXPECT_FALSE(HasLongNumber(paper)) << paper;
      }
    } else if (c.Reads != TReads::Duct) {
      EXPECT_EQ(WorkRecord.Calc, refusedCalc_) << "computed with";
    }

    // The dialog shows the cell as the file gives it, red with the screen's line while refused.
    ui::Form& dlg = Dialog();
    dlg.SetVisible(true);
    if (&dlg == InsCostDlg) FillInsCostDlg();
    if (&dlg == InsuSzDlg) {
      SetupInsuSzGrids();
      ShowInsuSzGrids();
    }
    ui::StringGrid& g = Grid();
    EXPECT_EQ(ui::CellRefusal(g, c.Col, c.Row).Line, line);
    EXPECT_EQ(ShownRed(g, c.Col, c.Row), !line.empty());

    MessageLog log;
    dynamic_cast<ui::BitBtn*>(dlg.FindControl("OKBitBtn"))->Click();
    if (!line.empty()) {
      EXPECT_EQ(log.messages, std::vector<std::string>{line}) << "the OK names the cell";
      EXPECT_NE(dlg.ModalResult(), ui::TModalResult::OK) << "the dialog stays open";
    } else {
      EXPECT_TRUE(log.messages.empty()) << log.messages.front();
    }
    EXPECT_EQ(Cells(c.File, testsupport::ReadBytes(File())), Cells(c.File, written_)) << "every cell as the file had it";
    dlg.SetModalResult(ui::TModalResult::None);
    dlg.SetVisible(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, DataFileNumbers, ::testing::ValuesIn(EditionCases()),
                         [](const ::testing::TestParamInfo<TEditionCase>& i) {
                           return std::string(i.param.Cell->Name) + (i.param.Language == 1 ? "_English" : "_Thai");
                         });

}  // namespace
