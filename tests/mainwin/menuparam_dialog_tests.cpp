// The parameters dialog: its grids with their key filters and live stores, the Enter check
// of the pipe sizes, row moving, the factor choices and the coefficient panel, OK and Cancel,
// the PARAMETERS section of the settings file, and the dialog as it is drawn.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <set>

#include "foundation/engine/param_source.h"
#include "foundation/lang_captions.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/settings_keys.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/settings_file.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "platform/application.h"
#include "platform/inifile.h"
#include "platform/test_hooks.h"
#include "tests/mainwin/menuparam_support.h"
#include "tests/support/input.h"

namespace fs = std::filesystem;
using namespace menuparam;

namespace {

class ParamDialog : public ProgramTest {
 protected:
  void SetUp() override {
    folder_ = &StartProgram();
    WriteBytes(folder_->ParaFile(), ReadBytes(BuiltProgramDir() / "VORNpara.qul"));
    fs::remove(folder_->Settings());
    LoadSettings();  // as Start does: the OK writes only a file that was read
    UnitSystem = 1;
    PipeType = 1;
    CoefMethod = 1;
    LoadParaFile();
    D().ParamPageControl->SetActivePageIndex(0);
    D().FormActivate(&D());
  }
  void TearDown() override { D().SetVisible(false); }
  TParamDlg& D() { return *ParamDlg; }

  // Types into a grid cell as the user does: the cell made current, keys sent to the grid.
  // The widget that takes the grid's keys: its in-place editor once one is open.
  static QWidget* KeyTarget(ui::StringGrid& g) {
    QWidget* table = ui::test::WidgetOf(g);
    QWidget* focus = QApplication::focusWidget();
    return focus && table->isAncestorOf(focus) ? focus : table;
  }
  static void TypeInto(ui::StringGrid& g, int col, int row, const char* keys) {
    g.SetRowCol(col, row);
    ui::test::WidgetOf(g)->setFocus();
    for (const char* k = keys; *k; ++k) {
      QTest::keyClick(KeyTarget(g), *k);
      ui::Application::ProcessMessages();
    }
  }
  static void PressEnter(ui::StringGrid& g) {
    QTest::keyClick(KeyTarget(g), Qt::Key_Return);
    ui::Application::ProcessMessages();
  }
  void ShowDialog() {
    D().Show();
    D().FormActivate(&D());
    ui::Application::ProcessMessages();
  }

  TestFolder* folder_ = nullptr;
};

TEST_F(ParamDialog, ShowsTheTablesOfTheUnitSystemAndPipeType) {
  ui::StringGrid& g = *D().PpSzStrGrd;
  EXPECT_EQ(g.RowCount(), 41);
  EXPECT_EQ(g.Cell(0, 1), "    1");
  EXPECT_EQ(g.Cell(0, 40), "   40");
  EXPECT_EQ(g.Cell(1, 1), PipeSizeTable[1][1][1][1]);
  EXPECT_EQ(g.Cell(3, 26), PipeSizeTable[1][1][26][3]);
  EXPECT_EQ(g.Cell(2, 0), MessageTexts[Msg::OutsideDiameterHead] + "(in.)");
  EXPECT_EQ(D().kValStrGrd->Cell(2, 0), "    " + MessageTexts[Msg::HotKHead]);
  EXPECT_EQ(D().kValStrGrd->Cell(2, 7), KHotTable[1][7]);
  EXPECT_EQ(D().RValStrGrd->Cell(1, 3), RValueTable[1][1][3]);
  EXPECT_EQ(D().TsufUnitStaticText->Caption(), "(\u00B0F)");

  D().SelPipeComboBox->SetItemIndex(1);
  D().SelPipeComboBoxChange(D().SelPipeComboBox);
  EXPECT_EQ(PipeType, 2);
  EXPECT_EQ(g.Cell(1, 1), PipeSizeTable[2][1][1][1]);

  UnitSystem = 2;
  D().FormActivate(&D());
  EXPECT_EQ(g.Cell(2, 1), PipeSizeTable[2][2][1][2]);
  EXPECT_EQ(D().kValStrGrd->Cell(1, 1), KChillTable[2][1]);
  EXPECT_EQ(D().WindUnitLabel->Caption(), UnitLabels[2][Qty::WindSpeed]);
}

// Keys typed into the grids: the numeric columns take only digits, "-", "." and ","; the name
// columns take everything; every key release stores the grid into its table, but never a number
// its field refuses: the table keeps the last text it took (null: the one it had).
TEST_F(ParamDialog, TypedKeysAreFilteredAndStoredAtRelease) {
  ShowDialog();
  struct Case {
    const char* name;
    ui::StringGrid* grid;
    int col;
    const char* typed;
    const char* kept;
    const char* stored;
    const TValueText& cell;
  } cases[] = {
      {"k chilled", D().kValStrGrd, 1, "0,0a31", "0,031", nullptr, KChillTable[1][1]},
      {"k hot", D().kValStrGrd, 2, "-1.5x", "-1.5", nullptr, KHotTable[1][1]},
      {"RH", D().RHStrGrd, 1, "8 5%", "85", "85", RHTable[1]},
      {"R name", D().RValStrGrd, 1, "R-8 x", "R-8 x", "R-8 x", RValueTable[1][1][1]},
      {"R value", D().RValStrGrd, 2, "8.0R", "8.0", "8.0", RValueTable[1][2][1]},
      {"surface temperature", D().TsufStrGrd, 1, "1e20", "120", "120", TsufTable[1][1]},
      {"pipe name", D().PpSzStrGrd, 1, "DN 15 x", "DN 15 x", "DN 15 x", PipeSizeTable[1][1][1][1]},
      {"pipe OD", D().PpSzStrGrd, 2, "2.3,75", "2.3,75", "2.3", PipeSizeTable[1][1][1][2]},
  };
  for (const Case& c : cases) {
    const std::string had = c.cell;
    TypeInto(*c.grid, c.col, 1, c.typed);
    EXPECT_EQ(c.grid->Cell(c.col, 1), c.kept) << c.name;
    EXPECT_EQ(c.cell, c.stored ? std::string(c.stored) : had) << c.name << ": stored at the key release";
    PressEnter(*c.grid);
  }
}

TEST_F(ParamDialog, StoreCutsATwelveCharacterNameToTen) {
  D().PpSzStrGrd->SetCell(1, 2, "ABCDEFGHIJKL");
  StorePipeSizeGrid();
  EXPECT_EQ(PipeSizeTable[1][1][2][1], "ABCDEFGHIJ");
  EXPECT_EQ(D().PpSzStrGrd->Cell(1, 2), "ABCDEFGHIJKL") << "the grid keeps what was typed";
}

// Enter in the name column copies the outside diameter into an inside diameter that is
// missing or larger; Enter in the diameter columns is swallowed by the numeric filter.
TEST_F(ParamDialog, EnterInTheNameColumnChecksTheInsideDiameters) {
  ShowDialog();
  ui::StringGrid& g = *D().PpSzStrGrd;
  struct Row {
    int row;
    const char* od;
    const char* id;
    const char* after;
  } rows[] = {{1, "2.375", "", "2.375"}, {2, "2.375", "2.5", "2.375"}, {3, "2.375", "2.067", "2.067"},
              {4, "1.9", "0", "1.9"},    {5, "", "", ""}};
  auto fill = [&] {
    for (const Row& r : rows) {
      g.SetCell(2, r.row, r.od);
      g.SetCell(3, r.row, r.id);
    }
  };
  fill();
  g.SetRowCol(2, 1);
  PressEnter(g);
  for (const Row& r : rows) EXPECT_EQ(g.Cell(3, r.row), r.id) << "Enter in the OD column, row " << r.row;

  g.SetRowCol(1, 1);
  PressEnter(g);
  for (const Row& r : rows) EXPECT_EQ(g.Cell(3, r.row), r.after) << "row " << r.row;
  EXPECT_EQ(PipeSizeTable[1][1][1][3], "2.375") << "the key release stores the checked grid";
}

// An inside diameter is judged against its row's outside one: a smaller outside diameter, typed
// or pasted from the editor's menu (no key release follows that), turns the untouched inside
// cell red at once, and a larger one clears it again.
TEST_F(ParamDialog, AnOutsideDiameterBelowItsRowsInsideOneTurnsTheInsideCellRed) {
  ShowDialog();
  ui::StringGrid& g = *D().PpSzStrGrd;
  auto* table = qobject_cast<QTableWidget*>(ui::test::WidgetOf(g));
  const auto insideRed = [&] { return table->item(3, 3)->foreground().color() == QColor(255, 0, 0); };
  g.SetCell(2, 3, "2.375");
  g.SetCell(3, 3, "2.067");
  struct Step {
    const char* od;
    bool pasted;
    bool red;
  } steps[] = {{"1.5", false, true}, {"2.067", false, false}, {"2", false, true}, {"3", false, false},
               {"1.5", true, true},  {"2.5", true, false}};
  for (const Step& s : steps) {
    const std::string how = std::string(s.pasted ? "pasted " : "typed ") + s.od;
    if (s.pasted) {
      QLineEdit* editor = testsupport::OpenCellEditor(g, 2, 3);
      ASSERT_NE(editor, nullptr);
      QGuiApplication::clipboard()->setText(s.od);
      editor->paste();
      ui::Application::ProcessMessages();
    } else {
      TypeInto(g, 2, 3, s.od);
    }
    EXPECT_EQ(insideRed(), s.red) << how;
    EXPECT_EQ(g.Cell(3, 3), "2.067") << how;
    EXPECT_EQ(ui::CellRefusal(g, 3, 3).Line,
              s.red ? "the inside diameter in row 3 must not be above the outside diameter in row 3" : "")
        << how;
    PressEnter(g);
  }
}

TEST_F(ParamDialog, MovingARowRenumbersAndStoresTheNewOrder) {
  ui::StringGrid& g = *D().PpSzStrGrd;
  const auto before = PipeSizeTable[1][1];
  g.MoveRow(5, 1);
  for (int row = 1; row <= 40; ++row) EXPECT_EQ(g.Cell(0, row), FmtNum(5, 0, row)) << row;
  for (int col = 1; col <= 3; ++col) {
    EXPECT_EQ(PipeSizeTable[1][1][1][col], before[5][col]);
    EXPECT_EQ(PipeSizeTable[1][1][2][col], before[1][col]);
    EXPECT_EQ(PipeSizeTable[1][1][5][col], before[4][col]);
    EXPECT_EQ(PipeSizeTable[1][1][6][col], before[6][col]);
  }
}

// Locked, the method box is a simple box on the button face, with no list to open and no
// typing taken; a click on its label makes it a list to choose from, on the window colour.
TEST_F(ParamDialog, LockedMethodBoxOpensOnlyAfterItsLabelIsClicked) {
  EXPECT_EQ(D().HaComboBox->Style(), ui::ComboBox::TStyle::Simple);
  EXPECT_EQ(D().HaComboBox->Color(), ui::clBtnFace);
  EXPECT_FALSE(D().HaComboBox->Enabled()) << "takes no typed text";
  D().HaLabel->OnClick(D().HaLabel);
  EXPECT_EQ(D().HaComboBox->Style(), ui::ComboBox::TStyle::DropDownList);
  EXPECT_EQ(D().HaComboBox->Color(), ui::clWhite);
  EXPECT_TRUE(D().HaComboBox->Enabled());
}

// On the factor page the coefficient panel grows and shrinks in steps of 10 between 50 and
// 300; the method reaches the variables with the other three choices.
TEST_F(ParamDialog, MethodChoiceSizesTheCoefficientPanel) {
  ShowDialog();
  EXPECT_EQ(D().HaPanel->Height(), 50);
  D().ParamPageControl->SetActivePageIndex(5);
  D().HaLabel->OnClick(D().HaLabel);
  D().SelPpShapeComboBox->SetItemIndex(3);
  D().EmComboBox->SetItemIndex(2);
  D().SourceComboBox->SetItemIndex(1);
  D().HaComboBox->SetItemIndex(1);
  D().HaComboBox->OnChange(D().HaComboBox);
  EXPECT_EQ(CoefMethod, 2);
  EXPECT_EQ(SurfaceShape, 3);
  EXPECT_EQ(EmittanceChoice, 3);
  EXPECT_EQ(EnergySource, 2);
  EXPECT_EQ(D().HaPanel->Height(), 300);
  EXPECT_EQ(D().EconPanel->Top(), 300) << "the economic inputs move down below it";
  SavePng(Grab(D()), "param-factors-c680.png");
  D().HaComboBox->SetItemIndex(0);
  D().HaComboBox->OnChange(D().HaComboBox);
  EXPECT_EQ(CoefMethod, 1);
  EXPECT_EQ(D().HaPanel->Height(), 50);
  EXPECT_EQ(D().EconPanel->Top(), 50);
  SavePng(Grab(D()), "param-factors-typed.png");
}

TEST_F(ParamDialog, CurrencyNamesThePriceUnits) {
  D().EconUnComboBox->SetText("EUR");
  D().EconUnComboBoxChange(D().EconUnComboBox);
  EXPECT_EQ(D().SrcUElecLabel->Caption(), "EUR/kW.hr");
  EXPECT_EQ(D().SrcUGasLabel->Caption(), "EUR/kg");
  EXPECT_EQ(D().SrcUOilLabel->Caption(), "EUR/Ltr");
  EXPECT_EQ(D().SrcUOthLabel->Caption(), "EUR/kW.hr");
}

TEST_F(ParamDialog, EngineReadsTheEditsThroughTheParameterSource) {
  ASSERT_NE(GetParamSource(), nullptr);
  D().WindEdit->SetText("12.5");
  D().SrcOilEdit->SetText("9.75");
  EXPECT_EQ(ParamValue(&TParamSource::WindEdit), 12.5L);
  EXPECT_EQ(ParamValue(&TParamSource::SrcOilEdit), 9.75L);
}

// OK: the grids stored, the factor choices taken before the settings are written, both
// files saved, the dialog closed with OK.
TEST_F(ParamDialog, OkSavesTheParameterFileAndTheChosenFactors) {
  D().kValStrGrd->SetCell(1, 1, "0.0299");
  D().SelPpShapeComboBox->SetItemIndex(4);
  D().EmComboBox->SetItemIndex(1);
  D().SourceComboBox->SetItemIndex(3);
  D().HaComboBox->SetItemIndex(1);
  D().EconUnComboBox->SetText("EUR");
  D().kWTREdit->SetText("1.2");
  D().SetModalResult(ui::TModalResult::None);
  Boxes boxes;
  D().OKBitBtn->Click();
  EXPECT_TRUE(boxes.messages.empty());
  EXPECT_EQ(D().ModalResult(), ui::TModalResult::OK);
  EXPECT_EQ(KChillTable[1][1], "0.0299");
  auto lines = ui::ReadTextLines(folder_->ParaFile().string(), ui::CodePage::CP1252);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 901u);
  EXPECT_EQ((*lines)[729], "0.0299");

  ui::IniFile ini(folder_->Settings().string());
  EXPECT_EQ(ini.ReadInteger("PARAMETERS", "Shape", -1), 4);
  EXPECT_EQ(ini.ReadInteger("PARAMETERS", "Emission", -1), 2);
  EXPECT_EQ(ini.ReadInteger("PARAMETERS", "Source", -1), 4);
  EXPECT_EQ(ini.ReadInteger("PARAMETERS", "FactorBy", -1), 2) << "the chosen method is kept for the next start";
  EXPECT_EQ(CoefMethod, 2);
  EXPECT_EQ(ini.ReadString("PARAMETERS", "currency", ""), "EUR");
  EXPECT_EQ(ini.ReadString("PARAMETERS", "kWTR", ""), "1.2");
  EXPECT_EQ(ini.ReadInteger("VORN2000", "Units", -1), 1);
}

TEST_F(ParamDialog, OkThatCannotWriteSaysSoAndStaysOpen) {
  AppDir = "/proc/vorn-no-such-folder/";
  D().SetModalResult(ui::TModalResult::None);
  Boxes boxes;
  D().OKBitBtn->Click();
  AppDir = folder_->Path();
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_NE(boxes.messages[0].find("VORNpara.qul"), std::string::npos);
  EXPECT_NE(boxes.messages[0].find("VORN2000.ini"), std::string::npos);
  EXPECT_EQ(D().ModalResult(), ui::TModalResult::None);
}

// Cancel puts back what the dialog changed while it was shown (its tables, choices and own
// texts), not what the files hold: the screens' unsaved inputs, the unit system and the
// insulation sizes stay as they are.
TEST_F(ParamDialog, CancelRestoresWhatTheDialogChanged) {
  folder_->WriteSettings("[VORN2000]\r\nUnits=1\r\n[PARAMETERS]\r\nPipeSizes=2\r\nWINDspd=5.0\r\n"
                         "[CHILLED-WATER]\r\nTop=7\r\n");
  UnitSystem = 2;
  ChillLocalDlg->TopEdit->SetText("7.5");
  VORNForm->ChillTsufThEdit->SetText("50");
  D().WindEdit->SetText("3.0");
  D().EconUnComboBox->SetText("RMB");
  EmittanceChoice = 2;
  EnergySource = 3;
  ShowDialog();
  const TValueText openedK = KChillTable[2][1];
  const TValueText openedPipe = PipeSizeTable[1][2][1][2];
  InsSheetTable[1][2][1] = "sentinel";

  D().kValStrGrd->SetCell(1, 1, "9.99");
  StoreKGrid();
  D().SelPipeComboBox->SetItemIndex(1);
  D().SelPipeComboBoxChange(D().SelPipeComboBox);
  PipeSizeTable[1][2][1][2] = "1.0";
  D().WindEdit->SetText("40");
  D().EconUnComboBox->SetText("DM");
  EmittanceChoice = 3;
  EnergySource = 1;
  CoefMethod = 2;
  ShowCoefMethodInputs();
  ASSERT_TRUE(ChillLocalDlg->ASTMC680StaticText->Visible());
  D().SetModalResult(ui::TModalResult::None);
  D().CancelBitBtn->Click();

  EXPECT_EQ(D().ModalResult(), ui::TModalResult::Cancel);
  EXPECT_EQ(KChillTable[2][1], openedK);
  EXPECT_EQ(PipeSizeTable[1][2][1][2], openedPipe);
  EXPECT_EQ(PipeType, 1);
  EXPECT_EQ(CoefMethod, 1);
  EXPECT_EQ(EmittanceChoice, 2);
  EXPECT_EQ(EnergySource, 3);
  EXPECT_EQ(D().WindEdit->Text(), "3.0");
  EXPECT_EQ(D().EconUnComboBox->Text(), "RMB");
  EXPECT_EQ(UnitSystem, 2) << "the unit system as it is, not as saved";
  EXPECT_EQ(ChillLocalDlg->TopEdit->Text(), "7.5") << "a screen's input as typed";
  EXPECT_EQ(VORNForm->ChillTsufThEdit->Text(), "50");
  EXPECT_TRUE(ChillLocalDlg->haEdit->Visible()) << "the typed method's edit back";
  EXPECT_FALSE(ChillLocalDlg->ASTMC680StaticText->Visible());
  EXPECT_EQ(InsSheetTable[1][2][1], "sentinel");
  InsSheetTable[1][2][1] = "";
}

// The PARAMETERS keys: defaults when missing, enumerated values outside their range taken as
// their defaults, texts back byte for byte.
TEST_F(ParamDialog, SettingsDefaultsRangesAndRoundTrip) {
  struct Case {
    const char* name;
    const char* file;
    int pipe, method, shape, emittance, source;
  } cases[] = {
      {"no file", nullptr, 2, 1, 0, 1, 1},
      {"in range", "PipeSizes=1\r\nFactorBy=2\r\nShape=6\r\nEmission=3\r\nSource=4\r\n", 1, 2, 6, 3, 4},
      {"outside", "PipeSizes=3\r\nFactorBy=0\r\nShape=7\r\nEmission=0\r\nSource=5\r\n", 2, 1, 0, 1, 1},
      {"negative", "PipeSizes=-1\r\nFactorBy=-2\r\nShape=-1\r\nEmission=-3\r\nSource=-4\r\n", 2, 1, 0, 1, 1},
      {"not numbers", "PipeSizes=x\r\nFactorBy=two\r\nShape=\r\nEmission=1.5\r\nSource=;\r\n", 2, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    if (c.file) folder_->WriteSettings(std::string("[PARAMETERS]\r\n") + c.file);
    else fs::remove(folder_->Settings());
    LoadSettingSection(ui::IniFile(folder_->Settings().string()), "PARAMETERS");
    EXPECT_EQ(PipeType, c.pipe) << c.name;
    EXPECT_EQ(CoefMethod, c.method) << c.name;
    EXPECT_EQ(SurfaceShape, c.shape) << c.name;
    EXPECT_EQ(EmittanceChoice, c.emittance) << c.name;
    EXPECT_EQ(EnergySource, c.source) << c.name;
  }
  fs::remove(folder_->Settings());
  LoadSettingSection(ui::IniFile(folder_->Settings().string()), "PARAMETERS");
  EXPECT_EQ(D().WindEdit->Text(), "0.0");
  EXPECT_EQ(D().EmCusEdit->Text(), "0.85");
  EXPECT_EQ(D().EconDpYEdit->Text(), "200");
  EXPECT_EQ(D().kWTREdit->Text(), "1.50");
  EXPECT_EQ(D().EconUnComboBox->Text(), "THB") << "the Western code page has no baht sign";

  D().EconHpDEdit->SetText("7.5");
  D().SrcGasEdit->SetText("");
  const auto save = [this] {
    ui::IniFile ini(folder_->Settings().string());
    ASSERT_TRUE(SaveSettingSection(ini, "PARAMETERS"));
  };
  save();
  std::string saved = ReadBytes(folder_->Settings());
  EXPECT_NE(saved.find("HourofDay=7.5\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("currency=THB\r\n"), std::string::npos);
  // A text its field refuses is not written: the key keeps what the file has.
  D().EconHpDEdit->SetText("7.5 h");
  save();
  saved = ReadBytes(folder_->Settings());
  EXPECT_NE(saved.find("HourofDay=7.5\r\n"), std::string::npos) << saved;
  D().EconHpDEdit->SetText("8");
  LoadSettingSection(ui::IniFile(folder_->Settings().string()), "PARAMETERS");
  EXPECT_EQ(D().EconHpDEdit->Text(), "7.5");
  EXPECT_EQ(D().SrcGasEdit->Text(), "");
}

// The dialog as it opens, each page drawn as the user sees it: only that page's grid shows,
// an entry of its table drawn as text in its cell; the factors page shows the coefficient and the
// economic panels side by side inside the dialog.
TEST_F(ParamDialog, RendersEveryPage) {
  ShowDialog();
  const struct {
    const char* name;
    ui::StringGrid* grid;
  } pages[] = {{"pipe", D().PpSzStrGrd}, {"k", D().kValStrGrd}, {"rh", D().RHStrGrd},
               {"r", D().RValStrGrd},    {"tsuf", D().TsufStrGrd}, {"factors", nullptr}};
  QWidget* dialog = ui::test::WidgetOf(D());
  QImage previous;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(pages[i].name);
    D().ParamPageControl->SetActivePageIndex(i);
    const QImage shot = Grab(D());
    SavePng(shot, std::string("param-") + pages[i].name + ".png");
    EXPECT_NE(shot, previous) << "each page draws its own";
    previous = shot;
    for (const auto& other : pages)
      if (other.grid) {
        EXPECT_EQ(ui::test::WidgetOf(*other.grid)->isVisible(), other.grid == pages[i].grid) << other.name;
      }
    if (pages[i].grid) {
      ui::StringGrid& g = *pages[i].grid;
      // The second entry: the first one's cell is the current one, drawn selected.
      ASSERT_NE(g.Cell(1, 2).find_first_not_of(' '), std::string::npos) << "an entry in the cell";
      auto* table = qobject_cast<QTableWidget*>(ui::test::WidgetOf(g));
      ASSERT_NE(table, nullptr);
      const QRect cell = table->visualItemRect(table->item(2, 1));
      const QPoint at = table->viewport()->mapTo(dialog, cell.topLeft());
      int dark = 0;
      for (int y = at.y(); y < at.y() + cell.height(); ++y)
        for (int x = at.x(); x < at.x() + cell.width(); ++x) dark += qGray(shot.pixel(x, y)) < 96;
      EXPECT_GT(dark, 8) << "the entry " << g.Cell(1, 2) << " drawn in its cell";
    } else {
      const QRect inside = dialog->rect();
      const auto place = [dialog](ui::Control& c) {
        QWidget* w = ui::test::WidgetOf(c);
        return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size());
      };
      const QRect ha = place(*D().HaPanel), econ = place(*D().EconPanel);
      EXPECT_TRUE(ui::test::WidgetOf(*D().HaPanel)->isVisible());
      EXPECT_TRUE(ui::test::WidgetOf(*D().EconPanel)->isVisible());
      EXPECT_TRUE(inside.contains(ha) && inside.contains(econ));
      EXPECT_FALSE(ha.intersects(econ));
    }
  }
}

// Every control the language loader captions on this dialog and on the main bar exists under
// the name the loader looks for.
class ParamDialogNames : public ProgramTest {};

TEST_F(ParamDialogNames, EveryLoaderNameIsAControl) {
  StartProgram();
  const std::set<std::string> mainBar = {"RetMainBitBtn", "ConfigBitBtn", "kCalcBitBtn", "InsuSizeBitBtn",
                                         "InsCostBitBtn", "CalcBitBtn",   "UnitSpdBtn"};
  int checked = 0;
  for (const TControlRef& ref : LoaderControls()) {
    const std::string form = ref.Form, control = ref.Control;
    if (form != "ParamDlg" && !(form == "VORNForm" && mainBar.count(control))) continue;
    if (control.empty()) continue;
    EXPECT_NE(ui::Application::FindForm(form)->FindControl(control), nullptr) << form << "." << control;
    ++checked;
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
