// Every number field of every form, as the forms' descriptions list them (NumberFields), in
// the English and the German edition: what the field shows after typing "3,5", "1,250.5" and
// "12abc" and pasting "4" line break "2", whether it shows its text red, what its form's
// calculation reads of it, and what the dialog's OK or the settings file keep of it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPalette>
#include <QTableWidget>

#include <cmath>
#include <functional>
#include <string>

#include "foundation/engine/numtext.h"
#include "foundation/engine/param_source.h"
#include "foundation/lang_texts.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/number_fields.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/settings_file.h"
#include "mainwin/settings_keys.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/water/water_inputs.h"
#include "platform/application.h"
#include "platform/forms.h"
#include "platform/inifile.h"
#include "platform/test_hooks.h"
#include "tests/mainwin/dialogs_support.h"
#include "tests/support/input.h"

namespace {

using namespace dialogs_test;

// What is given to a field, and what it shows then in each edition.
struct TGiven {
  const char* Name;
  std::string Text;
  bool Pasted;
  const char *ShownEn, *ShownDe;
};
const TGiven kGiven[] = {
    {"decimal comma", "3,5", false, "3,5", "3.5"},
    {"thousands", "1,250.5", false, "1,250.5", "1.250.5"},
    {"letters", "12abc", false, "12", "12"},
    {"pasted line break", "4\n2", true, "42", "42"},
};

// The numbers the parameter source gives, to find the one a field of the dialog holds.
using TParamText = std::string (TParamSource::*)() const;
const TParamText kParamTexts[] = {
    &TParamSource::WindEdit,       &TParamSource::EmNoJacketEdit, &TParamSource::EmJacketEdit,
    &TParamSource::EmCusEdit,      &TParamSource::EconDpYEdit,    &TParamSource::EconHpDEdit,
    &TParamSource::SrcElecCostEdit, &TParamSource::SrcGasCostEdit, &TParamSource::SrcGasEdit,
    &TParamSource::SrcOilCostEdit, &TParamSource::SrcOilEdit,     &TParamSource::SrcOthCostEdit,
    &TParamSource::kWTREdit};

bool InRange(TNumberKind Kind, long double V) {
  const TNumberRange r = NumberRangeOf(Kind);
  return (r.LowExcluded ? V > r.Low : V >= r.Low) && V <= r.High;
}

class NumberFields : public ProgramTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    folder_.WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=" + std::to_string(GetParam()) + "\r\n");
    StartProgram();
    UnitSystem = 2;
    VORNForm->StartImageClick(VORNForm->StartImage);
    // A tank to compute (the settings file gives the shapes no sizes).
    TVORNForm& f = *VORNForm;
    for (ui::Edit* e : {f.StorSqWidEdit, f.StorSqHghEdit, f.StorSqLenEdit, f.StorCylDiaEdit, f.StorCylLenEdit,
                        f.StorSphDiaEdit})
      e->SetText("2");
  }
  void TearDown() override {
    for (ui::Form* f : Dialogs()) f->SetVisible(false);
    CoefMethod = 1;
  }
  static std::vector<ui::Form*> Dialogs() {
    return {ParamDlg, InsuSzDlg, InsCostDlg, kCalcDlg};
  }

  // Brings the field where the user types into it: its screen open with the calculation
  // that reads it, or its dialog shown. The calculation that reads it: its refusal line.
  std::function<std::string()> Open(const TNumberField& F, ui::Control& C) {
    const std::string form = F.Form;
    // The ASTM C680 inputs in view for the parameters dialog; the typed coefficient elsewhere,
    // where the screens read the ha edits.
    CoefMethod = form == "ParamDlg" ? 2 : 1;
    if (form == "ParamDlg" || form == "InsuSzDlg" || form == "InsCostDlg" || form == "kCalcDlg") {
      ui::Form& dlg = *ui::Application::FindForm(form);
      // One dialog at a time, as their modal showing has it.
      for (ui::Form* other : Dialogs())
        if (other != &dlg) other->SetVisible(false);
      if (!dlg.Visible()) dlg.SetVisible(true);
      if (&dlg == ParamDlg) ShowFactorChoices();
      ui::FocusField({&C, F.FromCol, 1, ""});
      if (&dlg == kCalcDlg) return [] { return kCalcDlg->kValLabel->Caption(); };
      return {};
    }
    if (form == "ChillLocalDlg" || form == "HotLocalDlg") return OpenWater(form == "HotLocalDlg" ? 8 + 2 : 2);
    if (form == "RValueDlg") {
      OpenRValueScreen();
      (F.Control == std::string("kEdit") ? RValueDlg->kRdoBtn : RValueDlg->TmeanRdoBtn)->SetChecked(true);
      if (!RValueDlg->kConstSpdBtn->Down()) RValueDlg->kConstSpdBtn->Click();
      return [] { return RefusalLine(TWorkCalc::RValueByThickness); };
    }
    // The main window: the water panel, duct, tank or appendix screen that holds it.
    TVORNForm& f = *VORNForm;
    for (const TWaterCalcDesc& d : WaterCalcDescs())
      if (Within(C, f.*d.Panel)) return OpenWater(int(d.Id));
    ReturnToMainMenu();
    if (Within(C, f.DuctPanel)) return OpenAnswer(OpenDuctScreen, *f.DuctRefusalLabel);
    if (Within(C, f.OprtPanel)) return OpenAnswer(OpenOprtScreen, *f.OprtRefusalLabel);
    if (Within(C, f.StoragePanel)) {
      const int shape = Within(C, f.StorCylPanel) ? 1 : Within(C, f.StorSphPanel) ? 2 : 0;
      f.StorageComboBox->SetItemIndex(shape);
      return OpenAnswer(OpenStorageScreen, *f.StorRefusalLabel);
    }
    if (Within(C, f.APDXPanel)) {
      OpenAppendixScreen();
      TVORNForm* form = &f;
      return [form] {
        for (ui::Label* l : {form->APDXApRHRefusalLabel, form->APDXApTdpRefusalLabel})
          if (l->Visible()) return l->Caption();
        return std::string();
      };
    }
    ADD_FAILURE() << form << "." << F.Control << " lies on no screen the test knows";
    return {};
  }
  static bool Within(const ui::Control& C, const ui::Control* P) {
    for (const ui::Control* c = &C; c; c = c->Parent())
      if (c == P) return true;
    return false;
  }
  std::function<std::string()> OpenWater(int Calc) {
    const TWaterCalc calc = TWaterCalc(Calc);
    ReturnToMainMenu();
    if (SideOf(calc) == TWaterSide::Chill) OpenChillScreen();
    else OpenHotScreen();
    ui::SpeedButton& b = *(ScreenForms(SideOf(calc)).Dlg->*WaterCalcDesc(calc).ButtonMember);
    if (!b.Down()) b.Click();
    return [calc] { return RefusalLine(calc); };
  }
  static std::function<std::string()> OpenAnswer(void (*Opener)(), ui::Label& Refusal) {
    Opener();
    return [&Refusal] { return Refusal.Visible() ? Refusal.Caption() : std::string(); };
  }

  // The field's text as it shows, and whether it shows it red.
  static std::string Shown(const ui::Control& C, int Col, int Row) {
    if (auto* g = dynamic_cast<const ui::StringGrid*>(&C)) return g->Cell(Col, Row);
    return C.Caption();
  }
  static bool ShownRed(ui::Control& C, int Col, int Row) {
    QColor colour;
    if (auto* table = qobject_cast<QTableWidget*>(ui::test::WidgetOf(C)))
      colour = table->item(Row, Col)->foreground().color();
    else
      colour = testsupport::LineEditOf(C)->palette().color(QPalette::Text);
    return colour == QColor(255, 0, 0);
  }

  static void Give(ui::Control& C, int Col, int Row, const TGiven& G) {
    if (auto* g = dynamic_cast<ui::StringGrid*>(&C)) {
      if (G.Pasted) testsupport::PasteInCell(*g, Col, Row, G.Text);
      else testsupport::TypeInCell(*g, Col, Row, G.Text);
    } else if (G.Pasted) {
      testsupport::Paste(C, G.Text);
    } else {
      testsupport::Type(C, G.Text);
    }
    ui::Application::ProcessMessages();
  }

  // The settings key of a field's text, or null.
  static const TSettingKey* KeyOf(const TNumberField& F) {
    for (const TSettingKey& k : SettingKeys())
      if (k.Form && k.Control && std::string(k.Form) == F.Form && std::string(k.Control) == F.Control &&
          (k.Kind == TSettingKind::Text || !k.TypedKey.empty()))
        return &k;
    return nullptr;
  }
  std::string StoredText(const TSettingKey& K) const {
    const ui::IniFile ini(folder_.Settings().string());
    return ini.ReadString(K.Section, K.Kind == TSettingKind::Text ? K.Key : K.TypedKey, "\x01none");
  }
  std::string DataFiles() const {
    std::string all;
    for (const char* f : {"VORN2000.ini", "VORNpara.qul", "VORNInsu.qul", "VORNcost.qul"})
      all += ReadBytes(folder_.File(f));
    return all;
  }
  static bool HasLine(const std::string& Bytes, const std::string& Line) {
    return ("\n" + Bytes).find("\n" + Line + "\r\n") != std::string::npos;
  }

  void Walk(const TNumberField& F, ui::Control& C, int Col, int Row, const TGiven& G) {
    const std::string where = std::string(F.Form) + "." + F.Control + (Col ? " column " + std::to_string(Col) : "") +
                              ", " + G.Name;
    SCOPED_TRACE(where);
    const std::function<std::string()> calcLine = Open(F, C);
    ASSERT_TRUE(ui::Reachable(C)) << where;
    Give(C, Col, Row, G);
    const std::string shown = Shown(C, Col, Row);
    EXPECT_EQ(shown, LanguageNo == 2 ? G.ShownDe : G.ShownEn);
    const ui::TFieldRefusal r =
        Col ? ui::CellRefusal(*dynamic_cast<ui::StringGrid*>(&C), Col, Row) : ui::FieldRefusal(C);

    // The rule: no number is taken, a number is refused beyond its quantity's range, and the
    // longest text where the field is too narrow to show it.
    const bool number = NumTextGiven(shown) && shown.find_first_of("0123456789") != std::string::npos;
    const bool tooLong = number && r.Line != NumberRefusalLine(F, shown, true, Col, Row);
    if (!number) {
      EXPECT_EQ(r.Line, NumberRefusalLine(F, shown, true, Col, Row)) << "no number is taken";
    } else if (tooLong) {
      EXPECT_EQ(std::string(G.Name), "thousands") << r.Line;
    } else {
      EXPECT_EQ(bool(r), !InRange(F.Kind, StrToNum(shown))) << r.Line;
    }
    if (!number) {
      EXPECT_TRUE(r);
    }
    // Red while refused; a number the field takes may still be red where its calculation
    // refuses it beside another input ("Tdb must be above Top").
    if (r) {
      EXPECT_TRUE(ShownRed(C, Col, Row)) << "red while refused";
    } else if (!calcLine || calcLine().empty()) {
      EXPECT_FALSE(ShownRed(C, Col, Row)) << "red only while refused";
    }

    // What its form's calculation reads.
    if (calcLine) {
      if (r) EXPECT_EQ(calcLine(), r.Line) << "the calculation refuses it, saying why";
      else EXPECT_NE(calcLine(), NumberRefusalLine(F, "x", true, Col, Row)) << "taken as a number";
    }
    ui::Form& form = *ui::Application::FindForm(F.Form);
    if (&form == ParamDlg && !Col)
      for (TParamText t : kParamTexts)
        if (ParamEdit(t) == &C) {
          const long double v = ParamValue(t);
          if (r) EXPECT_EQ(v, InvalidResult) << "a refused text is never read as a number";
          else EXPECT_EQ(v, StrToNum(shown));
        }

    // What OK keeps, or the settings file at quit.
    const std::string before = DataFiles();
    if (&form == ParamDlg || &form == InsuSzDlg || &form == InsCostDlg) {
      MessageLog log;
      ui::BitBtn* ok = dynamic_cast<ui::BitBtn*>(form.FindControl("OKBitBtn"));
      ok->Click();
      if (r) {
        EXPECT_EQ(form.ModalResult(), ui::TModalResult::None) << "the dialog stays open";
        EXPECT_EQ(log.messages, std::vector<std::string>{r.Line}) << "the OK names the field and its rule";
        EXPECT_EQ(DataFiles(), before) << "nothing refused is saved";
      } else {
        EXPECT_TRUE(log.messages.empty()) << log.messages.front();
        const std::string saved = &form == InsCostDlg ? FmtNum(0, 2, StrToNum(shown)) : shown;
        if (Col) {
          EXPECT_TRUE(HasLine(DataFiles(), saved)) << "the data file holds " << saved;
        }
      }
      form.SetModalResult(ui::TModalResult::None);
    } else if (KeyOf(F)) {
      SaveSettings();
    }
    if (const TSettingKey* k = KeyOf(F)) {
      if (r) EXPECT_NE(StoredText(*k), shown) << "nothing refused is saved";
      else EXPECT_EQ(StoredText(*k), shown);
    }
  }
};

TEST_P(NumberFields, EveryFieldTakesNumbersByOneRule) {
  ASSERT_FALSE(::NumberFields().empty());
  int walked = 0;
  for (const TNumberField& f : ::NumberFields()) {
    ui::Form* form = ui::Application::FindForm(f.Form);
    ASSERT_NE(form, nullptr) << f.Form;
    ui::Control* c = form->FindControl(f.Control);
    ASSERT_NE(c, nullptr) << f.Form << "." << f.Control;
    EXPECT_TRUE(ui::IsNumberField(*c)) << f.Form << "." << f.Control;
    const int row = f.FromCol ? 1 : 0;
    Open(f, *c);
    const std::string original = Shown(*c, f.FromCol, row);
    auto* list = dynamic_cast<ui::ComboBox*>(c);
    const int item = list ? list->ItemIndex() : -1;
    // A cell that may not exceed another of its row (the inside diameter) meets only its range:
    // the other one at the top of the range; and that other one's cell, none to exceed it.
    auto* grid = dynamic_cast<ui::StringGrid*>(c);
    int boundCol = f.NotAboveCol, boundedCol = 0;
    for (const TNumberField& g : ::NumberFields())
      if (grid && &g != &f && g.Form == f.Form && g.Control == f.Control && g.NotAboveCol == f.FromCol)
        boundedCol = g.FromCol;
    const std::string bound = grid && boundCol ? grid->Cell(boundCol, row) : std::string();
    const std::string bounded = grid && boundedCol ? grid->Cell(boundedCol, row) : std::string();
    if (boundCol) grid->SetCell(boundCol, row, FmtNum(0, 0, NumberRangeOf(f.Kind).High));
    if (boundedCol) grid->SetCell(boundedCol, row, "");
    for (const TGiven& g : kGiven) Walk(f, *c, f.FromCol, row, g);
    if (boundCol) grid->SetCell(boundCol, row, bound);
    if (boundedCol) grid->SetCell(boundedCol, row, bounded);
    // Left as it was, so that no refused text of one field stands in the way of the next.
    if (auto* g = dynamic_cast<ui::StringGrid*>(c)) g->SetCell(f.FromCol, row, original);
    else if (list && item >= 0) list->SetItemIndex(item);
    else c->SetCaption(original);
    ++walked;
  }
  EXPECT_EQ(walked, int(::NumberFields().size()));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, NumberFields, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& i) { return i.param == 2 ? "German" : "English"; });

}  // namespace
