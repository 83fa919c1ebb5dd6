/*
 * Each entry prints the page background, then the page of the calculation whose button is down,
 * and last any refusal line, centred over the frame just drawn. Water pages are chosen by the kind
 * in their description, R-value pages by two separate buttons. PrintGraphHeader is called back
 * from the page printers and reads the inputs at print time.
 */
#include "reports/graph_pages.h"

#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/water/chill_local_dlg.h"
#include "mainwin/water/hot_local_dlg.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_checks.h"
#include "mainwin/water/water_header.h"
#include "reports/graph_frame.h"
#include "reports/graph_page_list.h"
#include "reports/graph_rvalue.h"

void PrintGraphHeader(const TWaterCalcDesc& D) {
  for (const THeaderLine& l : GraphHeaderLines(D, ReadLocalInputs(SideOf(D.Id)))) {
    // The face can differ per item, so it is set before each line and put back afterwards for the
    // axis title, which prints in the current font.
    SetPrnHeaderFont(HeaderItemFace(l.Item, D, PrnHeaderFontSlot));
    PrintHeaderLine(l.Row, l.Right, l.Text);
  }
  SetPrnHeaderFont(FontNames[PrnHeaderFontSlot]);
  PrintXAxisTitle(GraphXAxisTitle(D));
}

namespace {

void PrintWaterPage(const TWaterCalcDesc& D) {
  switch (D.Kind) {
    case TWaterKind::Family: PrintFamilyPage(D); break;
    case TWaterKind::OverallCost: PrintCostPage(D); break;
    default: PrintCurvePage(D); break;
  }
  const std::string refused = RefusalLine(D.Id);
  // The layout must match the page's own, 1 for the family page and 2 for the curve page, or the
  // line is centred on the wrong frame.
  if (!refused.empty()) PrintRefusalLine(PrnPlotFrame(D.Kind == TWaterKind::Family ? 1 : 2), refused);
}

void PrintRValueRefusal(TWorkCalc C) {
  const std::string refused = RefusalLine(C);
  if (!refused.empty()) PrintRefusalLine(PrnPlotFrame(1), refused);
}

// Each button is looked at on its own, in button order; at most one is down.
void PrintWaterGraph(TWaterSide Side, const TWaterLocalDlg* Dlg) {
  PrintGraphPageBackground();
  if (!Dlg) return;
  // The index b picks both the button and, through CalcOf, the calculation, so the two orders must
  // agree.
  for (int b = 0; b < CalcsPerScreen; ++b)
    if (Dlg->CalcSpdBtns[b] && Dlg->CalcSpdBtns[b]->Down()) PrintWaterPage(WaterCalcDesc(CalcOf(Side, b)));
}

}  // namespace

void PrintChillGraph() { PrintWaterGraph(TWaterSide::Chill, ChillLocalDlg); }
void PrintHotGraph() { PrintWaterGraph(TWaterSide::Hot, HotLocalDlg); }
void PrintRValueGraph() {
  PrintGraphPageBackground();
  if (!RValueDlg) return;
  if (RValueDlg->kConstSpdBtn->Down()) {
    PrintRValuePage();
    PrintRValueRefusal(TWorkCalc::RValueByThickness);
  }
  if (RValueDlg->RConstSpdBtn->Down()) {
    PrintThicknessPage();
    PrintRValueRefusal(TWorkCalc::ThicknessByRValue);
  }
}
