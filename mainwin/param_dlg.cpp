#include "mainwin/param_dlg.h"

#include <functional>

#include "foundation/vorn_var.h"
#include "mainwin/field_reader.h"
#include "platform/textfile.h"

TParamDlg::TParamDlg() : ui::Form("ParamDlg") {
  SetBorderStyle(ui::TBorderStyle::Dialog);
  SetPosition(ui::TPosition::ScreenCenter);
  SetClientSize(640, 480);
  SetCaption("-Parameters Setup");

  ParamPanel = new ui::Panel(this, "ParamPanel");
  ParamPanel->SetAlign(ui::TAlign::Right);
  ParamPanel->SetWidth(110);
  OKBitBtn = new ui::BitBtn(ParamPanel, "OKBitBtn");
  OKBitBtn->SetKind(ui::BitBtn::TKind::OK);
  OKBitBtn->SetBounds(10, 20, 90, 32);
  OKBitBtn->SetCaption("-OK");
  CancelBitBtn = new ui::BitBtn(ParamPanel, "CancelBitBtn");
  CancelBitBtn->SetKind(ui::BitBtn::TKind::Cancel);
  CancelBitBtn->SetBounds(10, 60, 90, 32);
  CancelBitBtn->SetCaption("-Cancel");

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

  SelPipeText = new ui::Label(PipeSheet, "SelPipeText");
  SelPipeText->SetBounds(8, 10, 150, 20);
  SelPipeText->SetCaption("-Select Pipe Type ");
  SelPipeComboBox = new ui::ComboBox(PipeSheet, "SelPipeComboBox");
  SelPipeComboBox->SetStyle(ui::ComboBox::TStyle::DropDownList);
  SelPipeComboBox->SetBounds(170, 6, 200, 24);
}

void TParamDlg::FormCreate(ui::Control* Sender) {
  (void)Sender;
  LoadParaFile();
  ParamPageControl->SetActivePageIndex(0);
}

std::string ParaFileName() { return AppDir + "VORNpara.qul"; }

namespace {

template <class List>
void ReadList(TFieldReader& in, List& list) {
  for (int i = List::Low; i <= List::High; ++i) list[i] = in.Value();
}

}  // namespace

void LoadParaFile() {
  for (auto& byUnit : PipeSizeTable)
    for (auto& table : byUnit) table.FillAll(TValueText());
  KChillTable.FillAll(TValueText());
  KHotTable.FillAll(TValueText());

  auto lines = ui::ReadTextLines(ui::ResolvePath(ParaFileName()), ui::CodePageOfLanguage(LanguageNo));
  if (!lines) return;
  TFieldReader in(std::move(*lines));

  for (int p = 1; p <= 2; ++p) {
    in.SkipHeader();
    for (int u = 1; u <= 3; ++u) {
      in.SkipHeader();
      for (int row = 1; row <= 40; ++row)
        for (int col = 1; col <= 3; ++col) PipeSizeTable[p][u][row][col] = in.Value();
    }
  }
  for (auto* table : {&KChillTable, &KHotTable})
    for (int u = 1; u <= 3; ++u) {
      in.SkipHeader();
      ReadList(in, (*table)[u]);
    }
  in.SkipHeader();
  ReadList(in, RHTable);
  for (int u = 1; u <= 3; ++u) {
    in.SkipHeader();
    for (int row = 1; row <= 10; ++row) {
      RValueTable[u][1][row] = in.Value();
      RValueTable[u][2][row] = in.Value();
    }
  }
  for (int u = 1; u <= 3; ++u) {
    in.SkipHeader();
    ReadList(in, TsufTable[u]);
  }
}
