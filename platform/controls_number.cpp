// Number fields: the rule of what they take, the refusal their look shows, the refusal line
// of their form, and the way to a refused field.
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/qt/control_impl.h"

namespace ui {

// Runs the number rules of fields: it asks a rule for its refusal text, finds refused fields, and
// leads the user to them. Setting, reading and rechecking a rule go through the control's Impl,
// where a grid keeps one rule for each column it is given. A change of look enters at
// NumberLookChanged, which has the owning form pick the first reachable field with a shown refusal
// and put its line in the form's label. FocusField goes the other way, from a refusal back to its
// field.
bool HoldsNoEntry(const std::string& Text) { return Text.find_first_not_of(" \t") == std::string::npos; }

std::string RuleRefusal(const TNumberRule& Rule, const std::string& Text, bool Fits, int Col, int Row) {
  if (!Rule.Refusal) return {};
  std::string line;
  Application::Guard([&] { line = Rule.Refusal(Text, Fits, Col, Row); });
  return line;
}

// As QLineEdit lays out its text: inside the style's contents rectangle, less the text margins
// and the edit's own margin of 2 pixels on each side and the cursor's width.
int EditTextRoom(const QLineEdit& Edit) {
  QStyleOptionFrame opt;
  opt.initFrom(&Edit);
  opt.rect = Edit.rect();
  opt.lineWidth = Edit.hasFrame() ? Edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &Edit) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  const QRect contents = Edit.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &Edit);
  const QMargins m = Edit.textMargins();
  // The 2 * 2 is the edit's own margin on both sides and the 1 is the cursor. A contents width of
  // 100 with text margins of 3 and 3 leaves 100 - 6 - 4 - 1 = 89 pixels.
  return contents.width() - m.left() - m.right() - 2 * 2 - 1;
}

void NumberLookChanged(Control* Field) {
  if (!Field) return;
  if (Form* f = Field->OwnerForm()) f->UpdateRefusalLine();
}

// A plain control has a single rule, kept under column 0.
bool SetNumberRule(Control& C, TNumberRule Rule) { return C.Impl().TakeNumberRule(0, std::move(Rule)); }

void SetNumberRule(StringGrid& G, int Col, TNumberRule Rule) { G.Impl().TakeNumberRule(Col, std::move(Rule)); }

bool IsNumberField(const Control& C) { return C.Impl().HasNumberRule(); }

TFieldRefusal FieldRefusal(const Control& C) { return C.Impl().ReadRefusal(); }

TFieldRefusal CellRefusal(const StringGrid& G, int Col, int Row) { return G.Impl().ReadCellRefusal(Col, Row); }

void RecheckNumberFields() {
  for (Form* f : Application::Forms())
    for (Control* c : f->Controls())
      if (c->Impl().HasNumberRule()) c->Impl().Recheck();
}

bool Reachable(const Control& C) {
  for (const Control* c = &C; c; c = c->Parent()) {
    if (c->Impl().isForm) return true;
    // A tab page out of view comes to the front by its tab.
    if (!c->Visible() && !dynamic_cast<const TabSheet*>(c)) return false;
    const QWidget* w = c->Impl().widget;
    const QWidget* on = w ? w->parentWidget() : nullptr;
    // Both rectangles are in the parent widget's coordinates, and the whole control has to fit:
    // one that sticks out by a single pixel counts as out of reach.
    if (on && !dynamic_cast<const TabSheet*>(c) && !on->rect().contains(w->geometry())) return false;
  }
  return true;
}

void FocusField(const TFieldRefusal& R) {
  Control* field = R.Field;
  if (!field) return;
  // The walk covers all ancestors, so a field on a page inside another page gets both pages
  // opened. This comes before the scrolling and the focus, which need the field in view.
  for (Control* c = field; c; c = c->Parent())
    if (auto* sheet = dynamic_cast<TabSheet*>(c))
      if (auto* pages = dynamic_cast<PageControl*>(sheet->Parent()))
        for (int i = 0; i < pages->PageCount(); ++i)
          if (pages->Page(i) == sheet) pages->SetActivePageIndex(i);
  QWidget* w = field->Impl().widget;
  for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w);
  if (auto* grid = dynamic_cast<StringGrid*>(field)) grid->SetRowCol(R.Col, R.Row);
  field->SetFocus();
}

TFieldRefusal Form::FirstFieldRefusal(bool ReachableOnly) const {
  // The order of registration decides which refusal is the first.
  for (Control* c : controls_) {
    if (!c->Impl().HasNumberRule() || (ReachableOnly && !Reachable(*c))) continue;
    if (TFieldRefusal r = c->Impl().ReadRefusal()) return r;
  }
  return {};
}

void Form::SetRefusalLine(Label* L) {
  refusalLine_ = L;
  // The label's own colour is kept here, before UpdateRefusalLine can paint it in the refusal
  // colour.
  if (L) refusalLineColour_ = L->Font().color;
  UpdateRefusalLine();
}

void Form::UpdateRefusalLine() {
  // Children are deleted while the form is being destroyed, so nothing may be read from them then.
  if (!refusalLine_ || Impl().destroying) return;
  TFieldRefusal shown;
  for (Control* c : controls_)
    if (c->Impl().HasNumberRule() && Reachable(*c))
      if (const TFieldRefusal r = c->Impl().ShownRefusal()) {
        shown = r;
        break;
      }
  const TColor colour = shown.ToBeTyped ? refusalLineColour_ : RefusedTextColour;
  if (shown && refusalLine_->Font().color != colour) refusalLine_->SetFontColor(colour);
  // With no refusal the line is empty, so the old text is cleared as well as hidden.
  if (refusalLine_->Caption() != shown.Line) refusalLine_->SetCaption(shown.Line);
  refusalLine_->SetVisible(bool(shown));
}

}  // namespace ui
