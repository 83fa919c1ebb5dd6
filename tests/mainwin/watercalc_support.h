#pragma once
// What the water-temperature, heat-flow and overall-cost tests share: the screen of a
// calculation, its button, the plot frame, pixel checks, the read-out and the economic inputs
// of the parameters dialog.
#include <cmath>
#include <string>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/water/water_calcs.h"
#include "water_support.h"

namespace watercalc_test {

using namespace water_test;

inline TWaterLocalDlg& DialogOf(TWaterCalc C) { return *ScreenForms(SideOf(C)).Dlg; }
inline ui::Image& ImageOf(TWaterCalc C) { return *ScreenForms(SideOf(C)).Image; }
inline void OpenScreenOf(TWaterCalc C) {
  if (SideOf(C) == TWaterSide::Chill)
    OpenChillScreen();
  else
    OpenHotScreen();
}
inline bool IsChill(TWaterCalc C) { return SideOf(C) == TWaterSide::Chill; }

struct Frame {
  std::int32_t L = 0, T = 0, R = 0, B = 0;
};
inline Frame PlotFrame() {
  Frame f;
  GetPlotFrame(2, f.L, f.T, f.R, f.B);
  return f;
}

// Colour C within one pixel of (X, Y): a 2-pixel line passes a rounded midpoint that close.
inline bool Near(ui::Image& Img, int X, int Y, ui::TColor C) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (Img.PixelAt(X + dx, Y + dy) == C) return true;
  return false;
}

// How many of the 40 segments of a 41-point curve show black at their midpoint.
inline int BlackMidpoints(ui::Image& Img, const TCurve41Pix& X, const TCurve41Pix& Y) {
  const Frame f = PlotFrame();
  int black = 0;
  for (int i = 0; i < 40; ++i)
    if (Near(Img, f.L + (X[i] + X[i + 1]) / 2, f.B - (Y[i] + Y[i + 1]) / 2, ui::clBlack)) ++black;
  return black;
}

// The read-out label with the mouse on image pixel (X, Y); empty when the marker is hidden.
inline std::string ReadOutAt(TWaterCalc C, int X, int Y) {
  ui::Image& img = ImageOf(C);
  img.OnMouseMove(&img, 0, X, Y);
  ui::Shape* shape = IsChill(C) ? VORNForm->ChillPtShape : VORNForm->HotPtShape;
  ui::Label* label = IsChill(C) ? VORNForm->ChillPtLabel : VORNForm->HotPtLabel;
  return shape->Visible() ? label->Caption() : std::string();
}

// The parameters dialog's control Name, made here where that dialog has none yet.
template <class C>
C& ParamControl(const std::string& Name) {
  ui::Form* form = ui::Application::FindForm("ParamDlg");
  if (auto* c = dynamic_cast<C*>(form->FindControl(Name))) return *c;
  return *new C(form, Name);
}

// The economic inputs a calculation reads: electricity at Price per kWh, Hours a day all year,
// the chiller power per ton.
class EconomicInputs {
 public:
  EconomicInputs() : previous_(GetParamSource()), texts_(previous_), previousSource_(EnergySource) {
    texts_.SrcElecCost = "0.1";
    texts_.EconDpY = "365";
    texts_.EconHpD = "24";
    // Calm air and no radiation under ASTM C680: a text that is no number would be refused.
    texts_.Wind = texts_.EmNoJacket = texts_.EmJacket = texts_.EmCus = "0";
    SetParamSource(&texts_);
    EnergySource = 1;
    ParamDlg->kWTREdit->SetText("1.2");
  }
  ~EconomicInputs() {
    SetParamSource(previous_);
    EnergySource = previousSource_;
  }
  TParamTexts& Texts() { return texts_; }

 private:
  // The engine's texts of the fixture; the chiller power, the currency and the page titles
  // stay what the dialog shows, so that a test may set them there.
  struct TEconomicTexts : TParamTexts {
    explicit TEconomicTexts(const TParamSource* Dialog) : dialog(Dialog) {}
    std::string kWTREdit() const override { return dialog->kWTREdit(); }
    std::string EconUnComboBox() const override { return dialog->EconUnComboBox(); }
    std::string kSheet() const override { return dialog->kSheet(); }
    std::string RHSheet() const override { return dialog->RHSheet(); }
    std::string TsufSheet() const override { return dialog->TsufSheet(); }
    const TParamSource* dialog;
  };
  const TParamSource* previous_;
  TEconomicTexts texts_;
  std::uint16_t previousSource_;
};

}  // namespace watercalc_test
