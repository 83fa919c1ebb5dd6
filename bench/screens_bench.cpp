// One keystroke on the duct, operating-tank, storage-tank and R-value screens, offscreen at
// 1920 x 1080: the typed text reaches the change handler, which prepares the inputs (refilling
// the lists), computes and shows the answer or redraws the whole graph, and the window
// repaints. The R-value keystroke is a digit of the typed k in the dialog.
//
// What it leaves out: the key event's way from the keyboard through the X server, the copy of
// the window's pixels to a server (offscreen nothing is flushed), and a cold cache (the
// screen's bitmaps stay in the processor's cache from one keystroke to the next). The whole
// path, a real key press to the last pixel on an X server, is build/bench/realpath_bench.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/screen_bench_start.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"

namespace {

// Alternates the edit between two texts, one keystroke's change each time.
void Keystrokes(benchmark::State& State, ui::Edit& E, const char* A, const char* B, const ui::Label& Answer) {
  bool second = false;
  for (auto _ : State) {
    second = !second;
    E.SetText(second ? B : A);
    ui::Application::ProcessMessages();
  }
  if (Answer.Caption().empty() || Answer.Caption() == "N/A") State.SkipWithError("no answer was computed");
}

// From the first item over Count items (all of them when Count is 0).
void ChooseRange(ui::ComboBox& Fr, ui::ComboBox& To, int Count) {
  Fr.SetItemIndex(0);
  To.SetItemIndex(Count > 0 && Count < To.ItemCount() ? Count - 1 : To.ItemCount() - 1);
}

void DuctKeystroke(benchmark::State& State) {
  ReturnToMainMenu();
  OpenDuctScreen();
  TVORNForm& f = *VORNForm;
  f.DuctTopEdit->SetText("7");
  f.DuctRHComboBox->SetItemIndex(4);
  f.DuctkComboBox->SetItemIndex(3);
  f.DucthaEdit->SetText("8");
  Keystrokes(State, *f.DuctTdbEdit, "30", "31", *f.DuctAnsLabel);
}

void OprtKeystroke(benchmark::State& State) {
  ReturnToMainMenu();
  OpenOprtScreen();
  TVORNForm& f = *VORNForm;
  f.OprtTopEdit->SetText("7");
  f.OprtRHComboBox->SetItemIndex(4);
  f.OprtKComboBox->SetItemIndex(3);
  f.OprtHaEdit->SetText("8");
  Keystrokes(State, *f.OprtTdbEdit, "30", "31", *f.OprtAnsThLabel);
}

void StorageKeystroke(benchmark::State& State) {
  ReturnToMainMenu();
  OpenStorageScreen();
  TVORNForm& f = *VORNForm;
  f.ChillRadio->SetChecked(true);
  f.StorageComboBox->SetItemIndex(1);
  f.StorCylDiaEdit->SetText("1.2");
  f.StorCylLenEdit->SetText("2.5");
  f.StorTdbEdit->SetText("30");
  f.StorTstEdit->SetText("5");
  f.StorTendEdit->SetText("10");
  f.StorhaEdit->SetText("8");
  f.StorKComboBox->SetItemIndex(3);
  f.StorPercEdit->SetText("100");
  Keystrokes(State, *f.StorTimeEdit, "24", "25", *f.StorAnsLabel02);
}

// One keystroke, on its own so that a profile can pick it out (--toggle-collect='*TypeOnce*').
[[gnu::noinline]] void TypeOnceRValue(const char* Text) {
  RValueDlg->kEdit->SetText(Text);
  ui::Application::ProcessMessages();
}

// Tubes and Rows 0: every entry of the tables (40 tubes, 12 walls or 10 R values).
void RValueKeystroke(benchmark::State& State, bool RMode, int Tubes, int Rows) {
  ReturnToMainMenu();
  RValueDlg->kConstSpdBtn->SetDown(false);
  RValueDlg->RConstSpdBtn->SetDown(false);
  OpenRValueScreen();
  RValueDlg->kLblClick(RValueDlg->kLbl);
  RValueDlg->kEdit->SetText("0.035");
  (RMode ? RValueDlg->kConstSpdBtn : RValueDlg->RConstSpdBtn)->Click();
  TVORNForm& f = *VORNForm;
  ChooseRange(*f.RValueNomIDFrCbBox, *f.RValueNomIDToCbBox, Tubes);
  ChooseRange(*f.RValueNomThFrCbBox, *f.RValueNomThToCbBox, Rows);
  ChooseRange(*f.RValueRValueFrCbBox, *f.RValueRValueToCbBox, Rows);
  RValueK = 0;
  bool second = false;
  for (auto _ : State) {
    second = !second;
    TypeOnceRValue(second ? "0.036" : "0.035");
  }
  if (RValueK <= 0 || RValueTubeRows().empty() || RValueCurveRows().empty())
    State.SkipWithError("the graph was not drawn");
}

// The graph page's background alone, the share of the R-value keystroke that every graph
// screen pays. The screen is opened first, so that the image is shown at the screen's size
// whichever benchmark ran before (or none).
void RValueBackground(benchmark::State& State) {
  ReturnToMainMenu();
  OpenRValueScreen();
  ui::Application::ProcessMessages();
  for (auto _ : State) {
    DrawScreenBackground(*VORNForm->RValueImage);
    ui::Application::ProcessMessages();
  }
}

}  // namespace

int main(int argc, char** argv) {
  StartBenchProgram(argc, argv, "screens-bench");
  UnitSystem = 2;
  CoefMethod = 1;
  TimedBenchmark("Keystroke/Duct", DuctKeystroke);
  TimedBenchmark("Keystroke/OperatingTank", OprtKeystroke);
  TimedBenchmark("Keystroke/StorageTank", StorageKeystroke);
  // 26 tubes by 10 curves as the water screens' family benchmarks, and every table entry.
  TimedBenchmark("Keystroke/RValueByThickness/26x10", RValueKeystroke, true, 26, 10);
  TimedBenchmark("Keystroke/RValueByThickness/40x12", RValueKeystroke, true, 0, 0);
  TimedBenchmark("Keystroke/ThicknessByRValue/26x10", RValueKeystroke, false, 26, 10);
  TimedBenchmark("Keystroke/ThicknessByRValue/40x10", RValueKeystroke, false, 0, 0);
  TimedBenchmark("Part/RValueGraphBackground", RValueBackground);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
