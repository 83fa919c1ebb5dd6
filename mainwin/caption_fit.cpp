/*
 * Measures captions and shifts labels or widens buttons where the text would not fit. Rows and
 * columns move as one, by the largest need among their labels, so they stay aligned.
 */
#include "mainwin/caption_fit.h"

#include <algorithm>

#include "platform/forms.h"

namespace {

// A label counts as lower when its top exceeds a third of Height: at 60, a top of 21 does and 20
// does not.
std::vector<ui::Label*> LowerRow(ui::Panel& P, int Height) {
  std::vector<ui::Label*> row;
  for (ui::Control* c : P.OwnerForm()->Controls())
    if (auto* l = dynamic_cast<ui::Label*>(c); l && c->Parent() == &P && !l->WordWrap() && c->Top() > Height / 3)
      row.push_back(l);
  return row;
}

}  // namespace

void KeepLowerRowAboveEdge(ui::Panel& P, int Height) {
  // The bevel's two pixels and one of ground above them.
  const int limit = Height - 2;
  const std::vector<ui::Label*> row = LowerRow(P, Height);
  int over = 0;
  for (const ui::Label* l : row)
    if (!l->Caption().empty()) over = std::max(over, l->Top() + l->TextExtent(l->Caption()).InkBottom - limit);
  if (over > 0)
    for (ui::Label* l : row) l->SetTop(l->Top() - over);
}

void KeepRowAboveInputs(const std::vector<ui::Label*>& Row, int DesignTop, const std::vector<const ui::Control*>& Inputs) {
  int over = 0;
  for (const ui::Label* l : Row) {
    if (l->Caption().empty()) continue;
    const int inkBottom = DesignTop + l->TextExtent(l->Caption()).InkBottom;  // one past the last row
    for (const ui::Control* in : Inputs)
      if (in->Left() < l->Left() + l->Width() && l->Left() < in->Left() + in->Width() && in->Top() > DesignTop)
        over = std::max(over, inkBottom + 1 - in->Top());
  }
  // Design top 4, ink bottom at 20 and an input at 18 give a shift of 3; the cap at DesignTop
  // stops the row at 0.
  const int top = DesignTop - std::min(over, DesignTop);
  for (ui::Label* l : Row) l->SetTop(top);
}

void FitCaptionColumn(const std::vector<ui::Label*>& Captions, int DesignLeft, int InputLeft, int Gap) {
  int widest = 0;
  for (const ui::Label* l : Captions) widest = std::max(widest, l->TextExtent(l->Caption()).Advance);
  // An input at 120, a gap of 6 and a widest caption of 100 give 14 when DesignLeft is larger.
  const int left = std::max(0, std::min(DesignLeft, InputLeft - Gap - widest));
  for (ui::Label* l : Captions) l->SetLeft(left);
}

void FitButtonCaption(ui::Control& Button, int DesignWidth, int Frame, int Room, int MaxWidth) {
  const int need = Button.TextExtent(Button.Caption()).Advance + 2 * (Frame + Room);
  // The inner max keeps the bounds in order, as std::clamp requires, when MaxWidth is below
  // DesignWidth.
  const int width = std::clamp(need, DesignWidth, std::max(DesignWidth, MaxWidth));
  Button.SetBounds(Button.Left() + (Button.Width() - width) / 2, Button.Top(), width, Button.Height());
}

void KeepCaptionBelowTop(ui::Label& L, int DesignTop, int DesignHeight, int Room) {
  // Ink starting at 1 with Room 3 moves the top down 2 and takes 2 off the height.
  const int down = std::max(0, Room - L.TextExtent(L.Caption()).InkTop);
  L.SetBounds(L.Left(), DesignTop + down, L.Width(), DesignHeight - down);
}
