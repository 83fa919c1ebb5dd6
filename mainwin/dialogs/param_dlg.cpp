// The parameters dialog: its controls, the grids' stores and shows, the key filters, the
// factor choices with the animated coefficient panel, OK and Cancel.
#include "mainwin/dialogs/param_dlg.h"

#include <cstdlib>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/lang_texts.h"
#include "foundation/engine/param_source.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/forms.h"
#include "mainwin/number_fields.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/settings_file.h"
#include "mainwin/settings_keys.h"
#include "mainwin/start_routines.h"
#include "mainwin/unit_switch.h"
#include "mainwin/vorn_form.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_frame.h"
#include "platform/application.h"

namespace {

using TParamText = std::string (TParamSource::*)() const;

// The dialog's edit of each number the source gives (the currency is a list: none).
ui::Edit* EditOf(const TParamDlg& d, TParamText Text) {
// One test for each entry of VORN_PARAM_TEXTS. An entry's name is at once a reader of TParamSource
// and a control of the dialog, so an entry without a control of that name does not compile. The
// cast gives null for a control that is not an edit.
#define VORN_PARAM_EDIT_OF(Reader, Own) \
  if (Text == &TParamSource::Reader) return dynamic_cast<ui::Edit*>(d.Reader);
  VORN_PARAM_TEXTS(VORN_PARAM_EDIT_OF)
#undef VORN_PARAM_EDIT_OF
  return nullptr;
}

// The program reads the dialog's texts through this, at every calculation; a number that its
// field refuses is refused to the program as well.
class TParamDlgSource : public TParamSource {
 public:
  // Keeps a reference, not a copy, so every read sees what the controls hold at that moment. The
  // dialog owns this object through source_ and withdraws it in its destructor.
  explicit TParamDlgSource(const TParamDlg& d) : d_(d) {}
  // The field is judged afresh at each call. A reader without an edit falls back on the base
  // class.
  bool Refuses(TParamText Text) const override {
    if (const ui::Edit* e = EditOf(d_, Text)) return bool(ui::FieldRefusal(*e));
    return TParamSource::Refuses(Text);
  }
// Overrides each reader with the unparsed text of the control of the same name. Whether that text
// is acceptable is a separate question, answered by Refuses.
#define VORN_PARAM_TEXT_OF_DIALOG(Reader, Own) \
  std::string Reader() const override { return d_.Reader->Text(); }
  // The controls give their texts here; the three sheets after this give the captions of their
  // tabs.
  VORN_PARAM_TEXTS(VORN_PARAM_TEXT_OF_DIALOG)
#undef VORN_PARAM_TEXT_OF_DIALOG
  std::string kSheet() const override { return d_.kSheet->Caption(); }
  std::string RHSheet() const override { return d_.RHSheet->Caption(); }
  std::string TsufSheet() const override { return d_.TsufSheet->Caption(); }

 private:
  const TParamDlg& d_;
};

// The row counts serve the grids as well as the loops over the tables, whose rows are counted from
// 1. A grid has one row more, for its headings.
constexpr int kPipeRows = 40;
constexpr int kListRows = 10;
constexpr int kRowHeight = 20;
constexpr int kLabelLeft = 10;
constexpr int kInputLeft = 210;
constexpr int kUnitLeft = 300;
constexpr int kRowPitch = 32;
constexpr int kRefusalStripHeight = 40;

// The single place where the dialog asks which system's tables to show and store, so that both
// directions use the same one.
TUnitSystem ShownUnitSystem() { return UnitSystemForTables(); }
// The table of the pipe type shown.
int P() { return PipeTableIndex(); }

// Works for any control type whose constructor takes a parent and a name. The position is relative
// to that parent.
template <class T>
T* Make(ui::Control* parent, const char* name, int left, int top, int width, int height) {
  auto* c = new T(parent, name);
  c->SetBounds(left, top, width, height);
  return c;
}

ui::Label* MakeLabel(ui::Control* parent, const char* name, int left, int top, int width, const char* caption) {
  auto* l = Make<ui::Label>(parent, name, left, top, width, 18);
  l->SetCaption(caption);
  return l;
}

ui::Edit* MakeEdit(ui::Control* parent, const char* name, int left, int top, const char* text) {
  auto* e = Make<ui::Edit>(parent, name, left, top, 80, 22);
  e->SetText(text);
  return e;
}

// Each column takes its width and one pixel for the grid line, with 4 pixels over for the border
// and 18 for a scroll bar. The pipe sizes, with widths 50 and three times 110, come to 4 + 51 +
// 333 + 18 = 406. Ten rows and the heading need 11 * 21 + 4 = 235 in height; a longer grid gets a
// fixed 388 and scrolls.
ui::StringGrid* MakeGrid(ui::TabSheet* sheet, const char* name, int top, int rows, const std::vector<int>& widths) {
  int width = 4;
  for (int w : widths) width += w + 1;
  const bool scrolls = rows > kListRows;
  if (scrolls) width += 18;
  const int height = scrolls ? 388 : (rows + 1) * (kRowHeight + 1) + 4;
  auto* g = Make<ui::StringGrid>(sheet, name, 10, top, width, height);
  g->SetDefaultRowHeight(kRowHeight);
  g->SetColCount(int(widths.size()));
  g->SetRowCount(rows + 1);
  // With headings in row 0 and numbers in column 0, a cell's row and column equal the table's
  // indexes, which the store and show functions rely on.
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  for (int c = 0; c < int(widths.size()); ++c) g->SetColWidth(c, widths[c]);
  g->SetEditing(true);
  return g;
}

// Column 0: the row numbers 1..n right-justified in 5 characters.
void NumberRows(ui::StringGrid& g) {
  // Starts below the heading. It has to run again after rows are moved, since the numbers are
  // ordinary cells.
  for (int row = 1; row < g.RowCount(); ++row) g.SetCell(0, row, FmtNum(5, 0, row));
}

void SetHeaders(ui::StringGrid& g, const std::vector<std::string>& heads) {
  for (int c = 0; c < int(heads.size()); ++c) g.SetCell(c, 0, heads[c]);
}

// The list's own bounds drive the loop and its index is the grid row, so a list must not start at
// 0, where the heading is. TakenCell is also given the text stored so far, and its answer replaces
// that text.
template <class List>
void StoreColumn(const ui::StringGrid& g, int col, List& list) {
  for (int row = List::Low; row <= List::High; ++row) list[row] = TakenCell(g, col, row, list[row]);
}

// The reverse of StoreColumn, over the same rows. It overwrites the cells, so anything typed must
// have been stored before.
template <class List>
void ShowColumn(ui::StringGrid& g, int col, const List& list) {
  for (int row = List::Low; row <= List::High; ++row) g.SetCell(col, row, list[row]);
}

// Fills in the names without choosing one. FormActivate calls ShowFactorChoices afterwards to set
// the choices again.
template <class Names>
void FillItems(ui::ComboBox& box, const Names& names) {
  box.ClearItems();
  for (const std::string& n : names) box.AddItem(n);
}

// Steps HaPanel's height towards the target, repainting the pages after each step when the
// factor page is in view; then sets it exactly. The steps are counted from the start height,
// so a height the panel does not take (or one that steps past) cannot keep it going.
void AnimateHaPanel(TParamDlg& d, int target) {
  // On any other page nobody would see the movement, so the height is set at once.
  if (d.ParamPageControl->Page(d.ParamPageControl->ActivePageIndex()) == d.FactorSheet) {
    const int start = d.HaPanel->Height();
    const int dir = target > start ? 1 : -1, distance = std::abs(target - start);
    // Rounded up so that a remainder gets a step of its own. With a distance of 25 and a step of
    // 10, (25 + 9) / 10 gives 3 steps, to 10, 20 and then 25, where std::min stops it from
    // overshooting. An equal height gives no steps.
    const int steps = (distance + TParamDlg::HaPanelStep - 1) / TParamDlg::HaPanelStep;
    for (int i = 1; i <= steps; ++i) {
      d.HaPanel->SetHeight(start + dir * std::min(distance, i * TParamDlg::HaPanelStep));
      d.ParamPageControl->Repaint();
    }
  }
  d.HaPanel->SetHeight(target);
}

// What the OK could not save, file by file, in one message.
std::string SaveFailureText(bool paraSaved, const std::vector<std::string>& paraUnheld, const TSettingsSave& settings) {
  using O = TSettingsSave::TOutcome;
  // Builds the message in paragraphs, with a blank line before each one that is not the first.
  // Files that were simply not written are gathered under one heading; the other cases follow with
  // their own.
  std::string text, unwritten;
  // A parameter file left unread, or one with texts it cannot hold, is explained in its own
  // paragraph below, so it is not listed here too.
  if (!paraSaved && !ParaFileLeftUnread() && paraUnheld.empty()) unwritten += "\n" + ParaFileName();
  if (settings.Outcome == O::NotWritten || settings.Outcome == O::NotRead) unwritten += "\n" + SettingsFileName();
  if (!unwritten.empty()) text += ProgramText(Msg::FilesNotSaved) + unwritten;
  if (ParaFileLeftUnread()) text += std::string(text.empty() ? "" : "\n\n") + DataFileLeftUnreadText(ParaFileName());
  if (!paraUnheld.empty()) {
    text += std::string(text.empty() ? "" : "\n\n") + ProgramText(Msg::SettingsUnheldTexts, ParaFileName());
    for (const std::string& t : paraUnheld) text += "\n\"" + t + "\"";
  }
  if (settings.Outcome == O::Unreadable)
    text += std::string(text.empty() ? "" : "\n\n") + ProgramText(Msg::SettingsLeftUnread) + "\n" +
            SettingsFileName();
  // Texts that could not be held are listed only when the settings were otherwise saved; any other
  // outcome has been reported already.
  if (settings.Outcome == O::Saved && !settings.UnheldTexts.empty()) {
    text += std::string(text.empty() ? "" : "\n\n") + ProgramText(Msg::SettingsUnheldTexts, SettingsFileName());
    for (const std::string& t : settings.UnheldTexts) text += "\n\"" + t + "\"";
  }
  return text;
}

// The cells of the tables the dialog shows in this unit system (the pipe sizes of both pipe
// types: the user brings either into view) whose text the file holds longer than the cell
// shows, in the file's order. A pipe size is named with its table; one of the pipe type not
// shown has no field in view.
std::vector<ui::TFieldRefusal> CutCells(const TParamDlg& d) {
  // Reads the tables, not the grid cells, so the grids must be stored first, as OKBitBtnClick
  // does.
  const TUnitSystem u = ShownUnitSystem();
  std::vector<ui::TFieldRefusal> cut;
  for (int p = 1; p <= 2; ++p)
    for (int row = 1; row <= kPipeRows; ++row)
      for (int col = 1; col <= 3; ++col)
        if (ParaCellCut(PipeSizeTable[p][u][row][col])) {
          cut.push_back(CutCellRefusal(*d.PpSzStrGrd, col, row, Msg::InputPipeSize, PipeTypeNames[p]));
          // The grid shows the other pipe type at this moment, so the same cell there would be the
          // wrong one to point at. AllOf passes over entries without a field when it looks for a
          // place to go.
          if (p != P()) cut.back().Field = nullptr;
        }
  // Column 1 is the chilled side and column 2 the hot one, as StoreKGrid has them.
  for (int col = 1; col <= 2; ++col)
    for (int row = 1; row <= kListRows; ++row)
      if (ParaCellCut((col == 1 ? KChillTable : KHotTable)[u][row]))
        cut.push_back(CutCellRefusal(*d.kValStrGrd, col, row, Msg::Inputk));
  // Relative humidity has one table for all unit systems, so there is no index by u.
  for (int row = 1; row <= kListRows; ++row)
    if (ParaCellCut(RHTable[row])) cut.push_back(CutCellRefusal(*d.RHStrGrd, 1, row, Msg::InputRH));
  // The index order differs from the pipe sizes: here the column comes before the row, there the
  // row before the column.
  for (int row = 1; row <= kListRows; ++row)
    for (int col = 1; col <= 2; ++col)
      if (ParaCellCut(RValueTable[u][col][row]))
        cut.push_back(CutCellRefusal(*d.RValStrGrd, col, row, Msg::InputRValue));
  for (int row = 1; row <= kListRows; ++row)
    if (ParaCellCut(TsufTable[u][row])) cut.push_back(CutCellRefusal(*d.TsufStrGrd, 1, row, Msg::InputTsuf));
  return cut;
}

// One refusal of them all, a line each, at the first of them in view.
ui::TFieldRefusal AllOf(const std::vector<ui::TFieldRefusal>& Cut) {
  ui::TFieldRefusal all;
  for (const ui::TFieldRefusal& r : Cut) {
    // The first entry that has a field gives the place; later ones add their lines only. If none
    // has a field, the lines are still shown together without a place. An empty list leaves the
    // result as it was constructed.
    if (!all.Field && r.Field) all.Field = r.Field, all.Col = r.Col, all.Row = r.Row;
    all.Line += (all.Line.empty() ? "" : "\n") + r.Line;
  }
  return all;
}

}  // namespace

// Builds the controls and connects their handlers; the parameter file is read later, in
// FormCreate. The sheets must exist before CreatePageControls and CreateFactorControls, which put
// their controls on them, and the design-time settings are applied last, when all the controks are
// there.
TParamDlg::TParamDlg() : ui::Form("ParamDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetBorderIcons(false);
  SetPosition(ui::TPosition::ScreenCenter);
  // The pages as designed, and below them a line for a refused field.
  SetClientSize(640, 480 + kRefusalStripHeight);
  SetCaption("-Parameters Setup");

  ParamPanel = new ui::Panel(this, "ParamPanel");
  ParamPanel->SetAlign(ui::TAlign::Right);
  ParamPanel->SetWidth(110);
  OKBitBtn = Make<ui::BitBtn>(ParamPanel, "OKBitBtn", 10, 20, 90, 32);
  OKBitBtn->SetCaption("-OK");
  OKBitBtn->OnClick = [this](ui::Control* s) { OKBitBtnClick(s); };
  CancelBitBtn = Make<ui::BitBtn>(ParamPanel, "CancelBitBtn", 10, 60, 90, 32);
  CancelBitBtn->SetKind(ui::BitBtn::TKind::Cancel);
  CancelBitBtn->SetCaption("-Cancel");
  CancelBitBtn->OnClick = [this](ui::Control* s) { CancelBitBtnClick(s); };
  // Under the pages, the line of the first refused field, in view from every page.
  RefusalPanel = new ui::Panel(this, "RefusalPanel");
  RefusalPanel->SetAlign(ui::TAlign::Bottom);
  RefusalPanel->SetHeight(kRefusalStripHeight);
  RefusalPanel->SetBevelOuter(false);
  // The width is the form's 640 less the 110 of the button panel and a margin of 8 on each side.
  RefusalLabel = NewRefusalLabel(RefusalPanel, "RefusalLabel", 8, 2, 640 - 110 - 16, kRefusalStripHeight - 4);

  ParamPageControl = new ui::PageControl(this, "ParamPageControl");
  ParamPageControl->SetAlign(ui::TAlign::Client);
  auto sheet = [this](const char* name, const char* caption) {
    auto* s = new ui::TabSheet(ParamPageControl, name);
    s->SetCaption(caption);
    return s;
  };
  PipeSheet = sheet("PipeSheet", "-Pipe Sizes");
  kSheet = sheet("kSheet", "- k Values");
  RHSheet = sheet("RHSheet", "-%RH Values");
  RSheet = sheet("RSheet", "- R Values");
  TsufSheet = sheet("TsufSheet", "-Surface Temperature");
  FactorSheet = sheet("FactorSheet", "-Misc. Factors");

  CreatePageControls();
  CreateFactorControls();
  // Two separate events: showing keeps the state that Cancel returns to, activation refreshes what
  // is displayed and can happen several times during one showing.
  OnShow = [this](ui::Control* s) { FormShow(s); };
  OnActivate = [this](ui::Control* s) { FormActivate(s); };
  SetDesignTimeSettings(*this);
}

// Withdraws the source before source_ is destroyed, or the program would go on reading through a
// dead pointer. A different source set in the meantime is left in place.
TParamDlg::~TParamDlg() {
  if (GetParamSource() == source_.get()) SetParamSource(nullptr);
}

// Every grid stores itself on key-up, so the tables follow the typing and FormActivate can refill
// the grids from them without losing it. Captions that depend on the unit system or the language
// tables are set there too.
void TParamDlg::CreatePageControls() {
  SelPipeText = MakeLabel(PipeSheet, "SelPipeText", 10, 12, 160, "-Select Pipe Type ");
  SelPipeComboBox = Make<ui::ComboBox>(PipeSheet, "SelPipeComboBox", 180, 8, 200, 24);
  SelPipeComboBox->SetStyle(ui::ComboBox::TStyle::DropDownList);
  SelPipeComboBox->OnChange = [this](ui::Control* s) { SelPipeComboBoxChange(s); };
  PpSzStrGrd = MakeGrid(PipeSheet, "PpSzStrGrd", 40, kPipeRows, {50, 110, 110, 110});
  // Rows can be dragged to another place; PpSzStrGrdRowMoved then renumbers them and stores the
  // new order.
  PpSzStrGrd->SetRowMoving(true);
  PpSzStrGrd->OnKeyPress = [this](ui::Control* s, char32_t& k) { PpSzStrGrdKeyPress(s, k); };
  PpSzStrGrd->OnKeyUp = [this](ui::Control* s, int& k, ui::TShiftState sh) { PpSzStrGrdKeyUp(s, k, sh); };
  PpSzStrGrd->OnRowMoved = [this](ui::Control* s, int from, int to) { PpSzStrGrdRowMoved(s, from, to); };

  kValStaticText = Make<ui::StaticText>(kSheet, "kValStaticText", 10, 12, 240, 18);
  kUnitStaticText = Make<ui::StaticText>(kSheet, "kUnitStaticText", 250, 12, 200, 18);
  kValStrGrd = MakeGrid(kSheet, "kValStrGrd", 40, kListRows, {50, 140, 140});
  kValStrGrd->OnKeyUp = [this](ui::Control* s, int& k, ui::TShiftState sh) { kValStrGrdKeyUp(s, k, sh); };
  // Placed 12 pixels below the grid, by the height MakeGrid worked out.
  kCalcBitBtn = Make<ui::BitBtn>(kSheet, "kCalcBitBtn", 10, 40 + kValStrGrd->Height() + 12, 48, 40);
  // The k-value calculator's button looks as on the main bar.
  if (ui::Picture glyph; ui::LoadOptionalPicture(glyph, ProgramFolder() + "forms/kCalcBitBtn.bmp"))
    kCalcBitBtn->SetGlyph(glyph);
  else
    kCalcBitBtn->SetCaption("k");
  kCalcBitBtn->OnClick = [this](ui::Control* s) { kCalcBitBtnClick(s); };

  RHStaticText = Make<ui::StaticText>(RHSheet, "RHStaticText", 10, 12, 300, 18);
  RHStaticText->SetCaption("-Relative Humidity (%)");
  RHStrGrd = MakeGrid(RHSheet, "RHStrGrd", 40, kListRows, {50, 160});
  RHStrGrd->OnKeyUp = [this](ui::Control* s, int& k, ui::TShiftState sh) { RHStrGrdKeyUp(s, k, sh); };

  RValStaticText = Make<ui::StaticText>(RSheet, "RValStaticText", 10, 12, 240, 18);
  RUnitStaticText = Make<ui::StaticText>(RSheet, "RUnitStaticText", 250, 12, 200, 18);
  RValStrGrd = MakeGrid(RSheet, "RValStrGrd", 40, kListRows, {50, 140, 140});
  RValStrGrd->OnKeyUp = [this](ui::Control* s, int& k, ui::TShiftState sh) { RValStrGrdKeyUp(s, k, sh); };

  TsufStaticText = Make<ui::StaticText>(TsufSheet, "TsufStaticText", 10, 12, 240, 18);
  TsufStaticText->SetCaption("-Surface Temperature");
  TsufUnitStaticText = Make<ui::StaticText>(TsufSheet, "TsufUnitStaticText", 250, 12, 120, 18);
  TsufStrGrd = MakeGrid(TsufSheet, "TsufStrGrd", 40, kListRows, {50, 160});
  TsufStrGrd->OnKeyUp = [this](ui::Control* s, int& k, ui::TShiftState sh) { TsufStrGrdKeyUp(s, k, sh); };
}

// Stacks two panels in a scroll box: the coefficient inputs above, the economic ones below. In
// each, y runs down the panel as the controls are made, so a row inserted in between moves those
// after it.
void TParamDlg::CreateFactorControls() {
  FactorsScrollBox = new ui::ScrollBox(FactorSheet, "FactorsScrollBox");
  FactorsScrollBox->SetAlign(ui::TAlign::Client);
  FactorsScrollBox->SetColor(ui::clBlack);

  HaPanel = new ui::Panel(FactorsScrollBox, "HaPanel");
  HaPanel->SetAlign(ui::TAlign::Top);
  // The controls for ASTM C680 are made in any case; the height of the panel decides whether they
  // are in view. ShowFactorChoices changes it with the method.
  HaPanel->SetHeight(HaPanelTypedHeight);
  HaLabel = MakeLabel(HaPanel, "HaLabel", kLabelLeft, 16, 190, "-Convection Coefficient");
  HaLabel->OnClick = [this](ui::Control* s) { HaLabelClick(s); };
  // Locked until its label is clicked: a simple box on the button face, with no list to open
  // and, disabled, no typing that could name no method.
  HaComboBox = Make<ui::ComboBox>(HaPanel, "HaComboBox", kInputLeft, 12, 200, 24);
  HaComboBox->SetStyle(ui::ComboBox::TStyle::Simple);
  HaComboBox->SetColor(ui::clBtnFace);
  HaComboBox->SetEnabled(false);
  HaComboBox->OnChange = [this](ui::Control* s) { HaComboBoxChange(s); };

  C680StaticText = Make<ui::StaticText>(HaPanel, "C680StaticText", kLabelLeft, 52, 400, 22);
  C680StaticText->SetAutoSize(false);
  C680StaticText->SetTransparent(false);
  // The bounds are given again now that auto-sizing is off, so that the bar has its full 400
  // pixels whatever happened to the first ones.
  C680StaticText->SetBounds(kLabelLeft, 52, 400, 22);
  C680StaticText->SetCaption("ASTM C680");
  C680StaticText->SetColor(ui::clNavy);
  C680StaticText->SetFontColor(ui::clWhite);
  C680StaticText->SetFontStyle(ui::fsBold);
  C680StaticText->SetAlignment(ui::TAlignment::Center);

  int y = 86;
  SelPpShapeLabel = MakeLabel(HaPanel, "SelPpShapeLabel", kLabelLeft, y + 4, 190, "-Select Surface Shape");
  SelPpShapeComboBox = Make<ui::ComboBox>(HaPanel, "SelPpShapeComboBox", kInputLeft, y, 200, 24);
  SelPpShapeComboBox->SetStyle(ui::ComboBox::TStyle::DropDownList);
  y += kRowPitch;
  WindLabel = MakeLabel(HaPanel, "WindLabel", kLabelLeft, y + 4, 190, "-Wind Velocity");
  WindEdit = MakeEdit(HaPanel, "WindEdit", kInputLeft, y, "0.0");
  WindUnitLabel = MakeLabel(HaPanel, "WindUnitLabel", kUnitLeft, y + 4, 120, "");
  y += kRowPitch;
  EmSymLabel = MakeLabel(HaPanel, "EmSymLabel", kLabelLeft, y + 2, 14, "");
  EmSymLabel->SetFontName("Terminal");
  EmSymLabel->SetFontHeight(16);
  EmLabel = MakeLabel(HaPanel, "EmLabel", kLabelLeft + 14, y + 4, 176, "-, Surface Emittance Value");
  EmComboBox = Make<ui::ComboBox>(HaPanel, "EmComboBox", kInputLeft, y, 200, 24);
  EmComboBox->SetStyle(ui::ComboBox::TStyle::DropDownList);
  // Holds the addresses of the member pointers, because the controls do not exist yet; the loop
  // makes them and writes them through these addresses. The rows follow at 182, 214 and 246.
  struct {
    ui::Label** label;
    const char* labelName;
    ui::Edit** edit;
    const char* editName;
    const char* text;
  } emittances[] = {{&EmNoJacketLabel, "EmNoJacketLabel", &EmNoJacketEdit, "EmNoJacketEdit", "0.95"},
                    {&EmJacketLabel, "EmJacketLabel", &EmJacketEdit, "EmJacketEdit", "0.05"},
                    {&EmCusLabel, "EmCusLabel", &EmCusEdit, "EmCusEdit", "0.85"}};
  for (const auto& e : emittances) {
    y += kRowPitch;
    *e.label = MakeLabel(HaPanel, e.labelName, kLabelLeft + 20, y + 4, 170, "");
    *e.edit = MakeEdit(HaPanel, e.editName, kInputLeft, y, e.text);
  }

  EconPanel = new ui::Panel(FactorsScrollBox, "EconPanel");
  EconPanel->SetAlign(ui::TAlign::Top);
  y = 12;
  EconUnLabel = MakeLabel(EconPanel, "EconUnLabel", kLabelLeft, y + 4, 190, "-Unit of currency");
  EconUnComboBox = Make<ui::ComboBox>(EconPanel, "EconUnComboBox", kInputLeft, y, 80, 24);
  // The style is not set to a plain list, so a currency can also be typed. That is why its key
  // presses are filtered and why the text, not the index, is read when it changes.
  EconUnComboBox->SetItems({"$", "DM", "YEN", "BAHT", "RMB"});
  EconUnComboBox->OnChange = [this](ui::Control* s) { EconUnComboBoxChange(s); };
  EconUnComboBox->OnKeyPress = [](ui::Control*, char32_t& Key) { RefuseUnstorableKey(Key); };
  y += kRowPitch;
  EconDpYLabel = MakeLabel(EconPanel, "EconDpYLabel", kLabelLeft, y + 4, 190, "-Working days per year");
  EconDpYEdit = MakeEdit(EconPanel, "EconDpYEdit", kInputLeft, y, "200");
  EconUnDpYLabel = MakeLabel(EconPanel, "EconUnDpYLabel", kUnitLeft, y + 4, 80, "-days");
  y += kRowPitch;
  EconHpDLabel = MakeLabel(EconPanel, "EconHpDLabel", kLabelLeft, y + 4, 190, "-Working hours per day");
  EconHpDEdit = MakeEdit(EconPanel, "EconHpDEdit", kInputLeft, y, "8");
  EconUnHpDLabel = MakeLabel(EconPanel, "EconUnHpDLabel", kUnitLeft, y + 4, 80, "-hr.");
  y += kRowPitch;
  SourceStaticText = Make<ui::StaticText>(EconPanel, "SourceStaticText", kLabelLeft, y + 4, 190, 18);
  SourceStaticText->SetCaption("-Source of Energy");
  SourceComboBox = Make<ui::ComboBox>(EconPanel, "SourceComboBox", kInputLeft, y, 160, 24);
  SourceComboBox->SetStyle(ui::ComboBox::TStyle::DropDownList);
  y += kRowPitch + 8;
  SrcSrcLabel = MakeLabel(EconPanel, "SrcSrcLabel", kLabelLeft, y, 190, "-Source of Energy");
  SrcSrcLabel->SetFontStyle(ui::fsBold);
  // The same scheme as for the emittances, with three controls to a row: the name, the price and
  // the unit. The unit stays empty until EconUnComboBoxChange writes the currency into it.
  struct {
    ui::Label** label;
    const char* labelName;
    const char* caption;
    ui::Edit** cost;
    const char* costName;
    const char* costText;
    ui::Label** unit;
    const char* unitName;
  } prices[] = {
      {&SrcElecLabel, "SrcElecLabel", "-Electricity", &SrcElecCostEdit, "SrcElecCostEdit", "3.0", &SrcUElecLabel, "SrcUElecLabel"},
      {&SrcGasLabel, "SrcGasLabel", "-Gas", &SrcGasCostEdit, "SrcGasCostEdit", "11.0", &SrcUGasLabel, "SrcUGasLabel"},
      {&SrcOilLabel, "SrcOilLabel", "-Oil Fuel", &SrcOilCostEdit, "SrcOilCostEdit", "10.0", &SrcUOilLabel, "SrcUOilLabel"},
      {&SrcOthLabel, "SrcOthLabel", "-Other", &SrcOthCostEdit, "SrcOthCostEdit", "2.0", &SrcUOthLabel, "SrcUOthLabel"},
  };
  // Takes back the extra 8 pixels added before the heading, which stands at 148, so the first
  // price row comes at 140 + 32 = 172.
  y -= 8;
  for (const auto& p : prices) {
    y += kRowPitch;
    *p.label = MakeLabel(EconPanel, p.labelName, kLabelLeft + 20, y + 4, 170, p.caption);
    *p.cost = MakeEdit(EconPanel, p.costName, kInputLeft, y, p.costText);
    *p.unit = MakeLabel(EconPanel, p.unitName, kUnitLeft, y + 4, 80, "");
  }
  // The energy one kg of gas and one litre of oil give, beside their prices.
  const int gasY = SrcGasCostEdit->Top(), oilY = SrcOilCostEdit->Top();
  SrcGasEdit = MakeEdit(EconPanel, "SrcGasEdit", kUnitLeft + 84, gasY, "6.0");
  SrcGasEdit->SetWidth(60);
  SrcGasEnLabel = MakeLabel(EconPanel, "SrcGasEnLabel", kUnitLeft + 150, gasY + 4, 80, "kW.hr/kg");
  SrcOilEdit = MakeEdit(EconPanel, "SrcOilEdit", kUnitLeft + 84, oilY, "7.0");
  SrcOilEdit->SetWidth(60);
  SrcOilEnLabel = MakeLabel(EconPanel, "SrcOilEnLabel", kUnitLeft + 150, oilY + 4, 80, "kW.hr/Ltr");
  y += kRowPitch + 8;
  StaticText1 = Make<ui::StaticText>(EconPanel, "StaticText1", kLabelLeft, y + 4, 320, 18);
  StaticText1->SetCaption("-Air Conditioning System Power Consumption");
  kWTREdit = MakeEdit(EconPanel, "kWTREdit", kInputLeft + 130, y, "1.50");
  kWTREdit->SetWidth(60);
  kWTRUnitLabel = MakeLabel(EconPanel, "kWTRUnitLabel", kInputLeft + 196, y + 4, 60, "kW/TR");
  // The last row lies at 308, so the panel becomes 348 high. The height is needed for the scroll
  // range set next.
  EconPanel->SetHeight(y + 40);
  SizeFactorsScrollBox();
}

// Both panels are aligned to the top, one under the other, so the range is the sum of their
// heights. It must be set again whenever HaPanel changes its height.
void TParamDlg::SizeFactorsScrollBox() { FactorsScrollBox->SetVertRange(HaPanel->Height() + EconPanel->Height()); }

// Needs the finished controls, since the source reads them. The source is in force before the file
// is loaded, so whatever is read through it from then on comes from this dialog. SetParamSource
// gets a bare pointer; ownership stays with source_.
void TParamDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  source_ = std::make_unique<TParamDlgSource>(*this);
  SetParamSource(source_.get());
  LoadParaFile();
  ParamPageControl->SetActivePageIndex(0);
}

// Taken on showing, not on activation: focus coming back from the k-value dialog activates
// the dialog again without a new showing.
void TParamDlg::FormShow(ui::Control* Sender) {
  (void)Sender;
  KeepOpenedState();
}

// Expands the same macro into a list of the controls themselves, so a text added to
// VORN_PARAM_TEXTS is kept and restored by Cancel without further code.
std::vector<ui::Control*> TParamDlg::OwnTextControls() const {
#define VORN_PARAM_TEXT_CONTROL(Reader, Own) Reader,
  return {VORN_PARAM_TEXTS(VORN_PARAM_TEXT_CONTROL)};
#undef VORN_PARAM_TEXT_CONTROL
}

// Copies what the dialog can change: the tables, the choices and the texts of its controls. For a
// number field with a converted quantity the units are copied too, since its text means nothing
// without them.
void TParamDlg::KeepOpenedState() {
  // Filled by position, so the order must match the members of TOpenedState. Neighbours of the
  // same type, such as the chilled and hot k tables, could be swapped without a complaint from the
  // compiler. The two empty braces are the texts and units added below.
  TOpenedState s{PipeSizeTable, KChillTable, KHotTable, TsufTable, RHTable, RValueTable, PipeType, CoefMethod,
                 SurfaceShape,  EmittanceChoice, EnergySource, {}, {}};
  for (ui::Control* c : OwnTextControls()) {
    s.Texts.emplace_back(c, c->Caption());
    if (const TNumberField* f = NumberFieldOf(Name(), c->Name()); f && ConvertedQuantity(f->Kind) != 0)
      s.Units.emplace_back(f, FieldUnitsOf(*f));
  }
  // Replaces the earlier state in one move, once the new one is complete.
  opened_ = std::move(s);
}

// Does nothing if no state was ever kept. The kept state is not used up, so it can be restored
// again. The grids are not redrawn here; FormActivate fills them from the restored tables.
void TParamDlg::RestoreOpenedState() {
  if (!opened_) return;
  const TOpenedState& s = *opened_;
  PipeSizeTable = s.PipeSizes;
  KChillTable = s.KChill;
  KHotTable = s.KHot;
  TsufTable = s.Tsuf;
  RHTable = s.RH;
  RValueTable = s.RValues;
  PipeType = s.PipeType;
  CoefMethod = s.CoefMethod;
  SurfaceShape = s.SurfaceShape;
  EmittanceChoice = s.EmittanceChoice;
  EnergySource = s.EnergySource;
  // A text put back is judged in the system it was typed in, and a value taken meanwhile is
  // dropped with it.
  for (const auto& [field, units] : s.Units) RestoreFieldUnits(*field, units);
  for (const auto& [control, text] : s.Texts) {
    control->SetCaption(text);
    // Called for the judging itself, with the answer dropped. The units must be back by then,
    // which is why their loop comes first.
    if (ui::IsNumberField(*control)) ui::FieldRefusal(*control);
  }
}

// Rewrites every heading, unit, grid and list for the current unit system, and runs at each
// activation. The grids come from the tables, the lists from the global choices, so both must hold
// what the user entered before this is called.
void TParamDlg::FormActivate(ui::Control* Sender) {
  (void)Sender;
  const TUnitSystem u = ShownUnitSystem();
  const auto& MT = MessageTexts;
  FactorsScrollBox->SetVertPosition(0);

  const std::string size = "(" + UnitLabels[u][Qty::Thickness] + ")";
  SetHeaders(*PpSzStrGrd, {MT[Msg::RowNumberHead], MT[Msg::NominalSizeHead], MT[Msg::OutsideDiameterHead] + size,
                           MT[Msg::InsideDiameterHead] + size});
  NumberRows(*PpSzStrGrd);
  // Pipe types count from 1 and list entries from 0; SelPipeComboBoxChange adds the 1 back.
  SelPipeComboBox->SetItemIndex(P() - 1);
  ShowPipeSizeGrid();

  kValStaticText->SetCaption(QuantityNames[Qty::Conductivity]);
  kUnitStaticText->SetCaption("(" + UnitLabels[u][Qty::Conductivity] + ")");
  SetHeaders(*kValStrGrd, {MT[Msg::RowNumberHead], " " + MT[Msg::ChillKHead], "    " + MT[Msg::HotKHead]});
  NumberRows(*kValStrGrd);
  ShowKGrid();

  SetHeaders(*RHStrGrd, {MT[Msg::RowNumberHead], QuantityNames[Qty::RelHumidity]});
  NumberRows(*RHStrGrd);
  ShowRHGrid();

  RValStaticText->SetCaption(QuantityNames[Qty::Resistance]);
  RUnitStaticText->SetCaption("(" + UnitLabels[u][Qty::Resistance] + ")");
  SetHeaders(*RValStrGrd, {MT[Msg::RowNumberHead], MT[Msg::RValueNameHead], MT[Msg::RValueHead]});
  NumberRows(*RValStrGrd);
  ShowRValueGrid();

  TsufUnitStaticText->SetCaption("(" + UnitLabels[u][Qty::Temperature] + ")");
  SetHeaders(*TsufStrGrd, {MT[Msg::RowNumberHead], QuantityNames[Qty::Temperature]});
  NumberRows(*TsufStrGrd);
  ShowTsufGrid();

  FillItems(*HaComboBox, CoefMethodNames);
  FillItems(*SelPpShapeComboBox, SurfaceShapeNames);
  FillItems(*EmComboBox, EmittanceChoiceNames);
  FillItems(*SourceComboBox, EnergySourceNames);

  WindUnitLabel->SetCaption(UnitLabels[u][Qty::WindSpeed]);
  EmSymLabel->SetCaption("\u03B5");  // the small epsilon of emittance
  // The three labels use the names of choices 1 to 3, so each edit reads the same as its entry in
  // the list above it.
  EmNoJacketLabel->SetCaption(EmittanceChoiceNames[1]);
  EmJacketLabel->SetCaption(EmittanceChoiceNames[2]);
  EmCusLabel->SetCaption(EmittanceChoiceNames[3]);

  // Has to follow the FillItems calls, since it picks entries in the lists they have just filled.
  ShowFactorChoices();
  // Called directly so that the price units carry the currency even though the user has not
  // touched the box.
  EconUnComboBoxChange(EconUnComboBox);
}

// The storage, duct and operating-tank answers follow the coefficient method and the factor
// choices; each computes only while its panel shows.
namespace {
void RecalcSheetScreens() {
  CalcStorage();
  CalcDuct();
  CalcOprt();
}
}  // namespace

// Goes through in stages: refused fields, then storing the grids, then cells too long to show,
// then the choices, the two files and the recalculation. Either check ends it before a file is
// written, and the dialog stays open.
void TParamDlg::OKBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  if (RefusedOnOK(*this)) return;
  // The key-up handlers have stored most of this already; storing all the grids again also takes
  // in a cell changed without a key.
  StorePipeSizeGrid();
  StoreKGrid();
  StoreRHGrid();
  StoreRValueGrid();
  StoreTsufGrid();
  // A text the file holds longer than its cell shows is kept, as a refused number is: named.
  if (const ui::TFieldRefusal cut = AllOf(CutCells(*this))) {
    RefuseOnOK(*this, cut);
    return;
  }
  // Taken before the settings are written, so the file holds what the user chose.
  ReadFactorChoices();
  std::vector<std::string> paraUnheld;
  // SaveSettings runs even if this fails, so that one file is not held back by the other and the
  // message can report on both.
  const bool paraSaved = SaveParaFile(&paraUnheld);
  const TSettingsSave settings = SaveSettings();
  ApplyUnitSystem(UnitSystem);
  // The open screen recomputes with the values now in force, saved or not.
  RefreshVisibleWaterScreen();
  RecalcSheetScreens();
  // The result that ends the dialog is set only when both files are saved. Otherwise the user gets
  // the message and can try again or cancel.
  if (paraSaved && settings) {
    SetModalResult(ui::TModalResult::OK);
    return;
  }
  ui::ShowMessage(SaveFailureText(paraSaved, paraUnheld, settings));
}

// Only what the dialog changed goes back: the screens' inputs typed since the last save and
// the unit system stay as they are.
void TParamDlg::CancelBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  RestoreOpenedState();
  // The method may just have gone back to the earlier one, so the screens' coefficient fields have
  // to follow before they are recalculated.
  ShowCoefMethodInputs();
  // The screens computed with the dialog's choices while it was open (the method box).
  RefreshChillScreen();
  RefreshHotScreen();
  RecalcSheetScreens();
}

void TParamDlg::SelPipeComboBoxChange(ui::Control* Sender) {
  (void)Sender;
  const int index = SelPipeComboBox->ItemIndex();
  // No entry is chosen: index -1 would otherwise become pipe type 0, while the types start at 1.
  if (index < 0) return;
  // Set before the grid is shown, because ShowPipeSizeGrid finds its table by the pipe type. The
  // sizes of the type just left are already in their own table.
  PipeType = std::uint8_t(index + 1);
  ShowPipeSizeGrid();
}

void TParamDlg::PpSzStrGrdRowMoved(ui::Control* Sender, int FromIndex, int ToIndex) {
  (void)Sender;
  (void)FromIndex;
  (void)ToIndex;
  // The numbers in column 0 are put back in order first, then the rows are stored where they now
  // stand, since a size is found in the table by its row.
  NumberRows(*PpSzStrGrd);
  StorePipeSizeGrid();
}

// This handler and the four after it store the whole grid, not just the edited cell, and do so for
// any key, so they need not know what was changed.
void TParamDlg::PpSzStrGrdKeyUp(ui::Control*, int&, ui::TShiftState) { StorePipeSizeGrid(); }
void TParamDlg::kValStrGrdKeyUp(ui::Control*, int&, ui::TShiftState) { StoreKGrid(); }
void TParamDlg::RHStrGrdKeyUp(ui::Control*, int&, ui::TShiftState) { StoreRHGrid(); }
void TParamDlg::RValStrGrdKeyUp(ui::Control*, int&, ui::TShiftState) { StoreRValueGrid(); }
void TParamDlg::TsufStrGrdKeyUp(ui::Control*, int&, ui::TShiftState) { StoreTsufGrid(); }

// The number columns take no Enter (their rule, number_fields.h): it checks from the name column.
void TParamDlg::PpSzStrGrdKeyPress(ui::Control* Sender, char32_t& Key) {
  (void)Sender;
  // The check corrects the cells only; the key-up of the same Enter then stores them in the table.
  if (Key == U'\r') CheckPipeSizeGrid();
}

void TParamDlg::HaComboBoxChange(ui::Control* Sender) {
  (void)Sender;
  // Must come first: ShowFactorChoices sets the box from CoefMethod, so with the old value still
  // in place it would undo the user's choice.
  ReadFactorChoices();
  ShowFactorChoices();
  ShowCoefMethodInputs();
  RefreshChillScreen();
  RefreshHotScreen();
  RecalcSheetScreens();
}

void TParamDlg::HaLabelClick(ui::Control* Sender) {
  (void)Sender;
  // The style changes from the simple box to a list, so a method can be picked but not typed. No
  // handler here locks it again afterwards.
  HaComboBox->SetStyle(ui::ComboBox::TStyle::DropDownList);
  HaComboBox->SetColor(ui::clWhite);
  HaComboBox->SetEnabled(true);
}

// Reads the text, so a typed currency works like a listed one: \"$\" gives \"$/kW.hr\" for
// electricity and other energy, \"$/kg\" for gas and \"$/Ltr\" for oil.
void TParamDlg::EconUnComboBoxChange(ui::Control* Sender) {
  (void)Sender;
  const std::string currency = EconUnComboBox->Text();
  SrcUElecLabel->SetCaption(currency + "/kW.hr");
  SrcUGasLabel->SetCaption(currency + "/kg");
  SrcUOilLabel->SetCaption(currency + "/Ltr");
  SrcUOthLabel->SetCaption(currency + "/kW.hr");
}

void TParamDlg::kCalcBitBtnClick(ui::Control* Sender) {
  // Passes the click to the main form's own handler, so both buttons do the same. Without a main
  // form nothing happens.
  if (VORNForm) VORNForm->kCalcBitBtnClick(Sender);
}

// Null has two meanings here: the dialog has not been made, or the reader has no edit.
ui::Edit* ParamEdit(std::string (TParamSource::*Text)() const) { return ParamDlg ? EditOf(*ParamDlg, Text) : nullptr; }

// Writes to the table of the pipe type and unit system in force at the call. It must therefore run
// before either of them changes, or the cells would land in the wrong table.
void StorePipeSizeGrid() {
  if (!ParamDlg) return;
  auto& table = PipeSizeTable[P()][ShownUnitSystem()];
  for (int col = 1; col <= 3; ++col)
    for (int row = 1; row <= kPipeRows; ++row) table[row][col] = TakenCell(*ParamDlg->PpSzStrGrd, col, row, table[row][col]);
}

void ShowPipeSizeGrid() {
  if (!ParamDlg) return;
  ui::StringGrid& g = *ParamDlg->PpSzStrGrd;
  // Goes back to the first size before the cells are replaced, so the selection does not stay on a
  // row of the table shown before.
  g.SetRowCol(1, 1);
  const auto& table = PipeSizeTable[P()][ShownUnitSystem()];
  for (int col = 1; col <= 3; ++col)
    for (int row = 1; row <= kPipeRows; ++row) g.SetCell(col, row, table[row][col]);
}

// Two separate tables share this grid, one to a column, both in the current unit system.
void StoreKGrid() {
  if (!ParamDlg) return;
  StoreColumn(*ParamDlg->kValStrGrd, 1, KChillTable[ShownUnitSystem()]);
  StoreColumn(*ParamDlg->kValStrGrd, 2, KHotTable[ShownUnitSystem()]);
}

void ShowKGrid() {
  if (!ParamDlg) return;
  ShowColumn(*ParamDlg->kValStrGrd, 1, KChillTable[ShownUnitSystem()]);
  ShowColumn(*ParamDlg->kValStrGrd, 2, KHotTable[ShownUnitSystem()]);
}

// Needs no unit system: a percentage reads the same in all of them.
void StoreRHGrid() {
  if (ParamDlg) StoreColumn(*ParamDlg->RHStrGrd, 1, RHTable);
}

void ShowRHGrid() {
  if (ParamDlg) ShowColumn(*ParamDlg->RHStrGrd, 1, RHTable);
}

// Both columns are kept per unit system, the names in column 1 as well as the values in column 2.
void StoreRValueGrid() {
  if (!ParamDlg) return;
  for (int col = 1; col <= 2; ++col) StoreColumn(*ParamDlg->RValStrGrd, col, RValueTable[ShownUnitSystem()][col]);
}

void ShowRValueGrid() {
  if (!ParamDlg) return;
  for (int col = 1; col <= 2; ++col) ShowColumn(*ParamDlg->RValStrGrd, col, RValueTable[ShownUnitSystem()][col]);
}

void StoreTsufGrid() {
  if (ParamDlg) StoreColumn(*ParamDlg->TsufStrGrd, 1, TsufTable[ShownUnitSystem()]);
}

void ShowTsufGrid() {
  if (ParamDlg) ShowColumn(*ParamDlg->TsufStrGrd, 1, TsufTable[ShownUnitSystem()]);
}

// Keeps the inside diameter from exceeding the outside one, working on the cells of the pipe type
// in view.
void CheckPipeSizeGrid() {
  if (!ParamDlg) return;
  ui::StringGrid& g = *ParamDlg->PpSzStrGrd;
  for (int row = 1; row <= kPipeRows; ++row) {
    const long double od = StrToNum(g.Cell(2, row));
    const long double id = StrToNum(g.Cell(3, row));
    // An inside diameter that is larger, or reads as 0, is replaced by the outside one: 60.3
    // outside and 65 inside gives 60.3 for both. The cell's text is copied, not the number, so it
    // keeps the form in which it was typed. An equal pair is left alone.
    if (id > od || id == 0.0L) g.SetCell(3, row, g.Cell(2, row));
  }
}

// Takes the four lists into the global choices; ShowFactorChoices goes the other way and must use
// the same offsets.
void ReadFactorChoices() {
  if (!ParamDlg) return;
  const TParamDlg& d = *ParamDlg;
  // A list without a choice leaves its variable: 0 is no method, emittance or source.
  auto take = [](const ui::ComboBox& box, int offset, std::uint16_t& v) {
    if (box.ItemIndex() >= 0) v = std::uint16_t(box.ItemIndex() + offset);
  };
  // Methods, emittances and sources count from 1, surface shapes from 0. The second method has
  // list index 1 and so becomes CoefMethod 2, the ASTM C680 one.
  take(*d.HaComboBox, 1, CoefMethod);
  take(*d.SelPpShapeComboBox, 0, SurfaceShape);
  take(*d.EmComboBox, 1, EmittanceChoice);
  take(*d.SourceComboBox, 1, EnergySource);
}

void ShowFactorChoices() {
  if (!ParamDlg) return;
  TParamDlg& d = *ParamDlg;
  // A method of 0 would give index -1, no choice, which ReadFactorChoices in turn leaves alone.
  d.HaComboBox->SetItemIndex(CoefMethod - 1);
  // Any other method leaves the panel as high as it is.
  if (CoefMethod == 1) AnimateHaPanel(d, TParamDlg::HaPanelTypedHeight);
  else if (CoefMethod == 2) AnimateHaPanel(d, TParamDlg::HaPanelC680Height);
  // Taken after the animation, when HaPanel has its final height; an earlier sum would leave the
  // scroll range too short or too long.
  d.FactorsScrollBox->SetVertRange(d.HaPanel->Height() + d.EconPanel->Height());
  d.SelPpShapeComboBox->SetItemIndex(SurfaceShape);
  d.EmComboBox->SetItemIndex(EmittanceChoice - 1);
  d.SourceComboBox->SetItemIndex(EnergySource - 1);
  // The C680 inputs came into view or went out of it.
  d.UpdateRefusalLine();
}

namespace {

// The typed surface-coefficient edit with its unit, and the note that stands in for both
// under ASTM C680 (a computed coefficient has no typed number for the unit to follow, and a
// long unit would show its tail beside the note), on each form now made.
struct TCoefInput {
  ui::Control* Edit;
  ui::Control* Unit;
  ui::Control* Notice;
};

// Collected anew at each call, so a form made since the last one is included and no pointer to a
// form is held in between.
std::vector<TCoefInput> CoefInputs() {
  std::vector<TCoefInput> inputs;
  // The casts bring both dialogs to their common base, so that one loop can go over them. Either
  // may not exist yet and is then passed over.
  for (const TWaterLocalDlg* d : {static_cast<const TWaterLocalDlg*>(ChillLocalDlg),
                                  static_cast<const TWaterLocalDlg*>(HotLocalDlg)})
    if (d) inputs.push_back({d->haEdit, d->haUnitLabel, d->ASTMC680StaticText});
  if (const TVORNForm* f = VORNForm) {
    inputs.push_back({f->DucthaEdit, f->DucthaUntLabel, f->DuctC680Label});
    inputs.push_back({f->StorhaEdit, f->StorUntLabel03, f->StorC680Label});
    inputs.push_back({f->OprtHaEdit, f->OprtHaUntLabel, f->OprtC680Label});
  }
  return inputs;
}

}  // namespace

// Switches the fields on the water dialogs and the main form to suit CoefMethod. Whoever changes
// the method has to call this, as HaComboBoxChange and CancelBitBtnClick do.
void ShowCoefMethodInputs() {
  // Every value but 2 counts as a typed coefficient, so the edit and its unit are shown for those.
  const bool computed = CoefMethod == 2;
  for (const TCoefInput& in : CoefInputs()) {
    in.Edit->SetVisible(!computed);
    in.Unit->SetVisible(!computed);
    in.Notice->SetVisible(computed);
  }
}
