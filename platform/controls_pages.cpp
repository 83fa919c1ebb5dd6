// Page control with tab sheets, tab control, scroll box. Pages are laid out by the layer
// itself, so their sizes are right before the window is first shown.
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>

#include "platform/qt/control_impl.h"
#include "platform/qt/control_paint.h"

namespace ui {

namespace {

// Lays out tabbed containers and a scrolling one on top of Qt widgets. The tabbed kinds share a
// base that puts a tab bar above a framed page area, and its Resized places the bar and then calls
// LayoutPages, which each kind fills in. One kind switches between sheets, the other keeps a
// single client area for all its tabs. Changes made by code block the bar's signals, so each such
// method must itself refresh whatever the signal would have refreshed.
constexpr int kPageMargin = 2;

// A tab bar along the top and the page area under it.
class TabbedImpl : public ControlImpl {
 public:
  explicit TabbedImpl(QWidget* parent) : ControlImpl(new PaintWidget(parent), StackLayer::Windowed) {
    auto* pw = static_cast<PaintWidget*>(widget);
    pw->paint = [this](QPainter& p) {
      p.fillRect(widget->rect(), ToQColor(EffectiveColor()));
      // The frame is drawn in the margin around the pages. In a 289 by 193 control with a bar 25
      // high, the page area is 285 by 164 at (2, 27) and the frame 289 by 168 at (0, 25).
      const QRect frame = PageArea().adjusted(-kPageMargin, -kPageMargin, kPageMargin, kPageMargin);
      DrawFrame3D(p, frame, clWhite, clGray, 1);
    };
    bar = new QTabBar(widget);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    // A click on a tab gives the tab bar the focus, so that the arrow keys then move from tab
    // to tab, as the tabs of the form library do.
    bar->setFocusPolicy(Qt::StrongFocus);
  }
  QTabBar* bar;

  // Without tabs the bar takes no height, so adding the first tab moves the page area down and has
  // to be followed by Resized.
  int BarHeight() const { return bar->count() > 0 ? bar->sizeHint().height() : 0; }
  QRect PageArea() const {
    const int top = BarHeight();
    return QRect(kPageMargin, top + kPageMargin, std::max(0, widget->width() - 2 * kPageMargin),
                 std::max(0, widget->height() - top - 2 * kPageMargin));
  }
  void ApplyFont() override {
    ControlImpl::ApplyFont();
    bar->setFont(widget->font());
    // A new font can change the bar's height, and with it the page area.
    Resized();
  }
  void Resized() override {
    bar->setGeometry(0, 0, widget->width(), BarHeight());
    LayoutPages();
    widget->update();
  }
  virtual void LayoutPages() {}
};

class PageImpl : public TabbedImpl {
 public:
  using TabbedImpl::TabbedImpl;
  std::vector<TabSheet*> pages;

  void Attach(Control* o) override {
    TabbedImpl::Attach(o);
    QObject::connect(bar, &QTabBar::currentChanged, bar, [this](int) {
      // The new page is shown first, so an OnChange handler already finds it in place.
      ShowActive();
      FireNotify(static_cast<PageControl*>(owner)->OnChange, owner);
    });
  }
  void LayoutPages() override {
    const QRect area = PageArea();
    for (TabSheet* s : pages) {
      QWidget* w = s->Impl().widget;
      // Only a sheet whose rectangle really changes is told of a new size.
      if (w->geometry() != area) {
        w->setGeometry(area);
        s->Impl().SizeChanged();
      }
    }
  }
  // A sheet is shown when its tab is the current one and its own visible flag is set. The position
  // in pages must therefore match the tab's position in the bar; with a current index of -1 no
  // sheet is shown.
  void ShowActive() {
    const int current = bar->currentIndex();
    for (size_t i = 0; i < pages.size(); ++i)
      pages[i]->Impl().widget->setVisible(int(i) == current && pages[i]->Impl().visibleFlag);
  }
  int IndexOf(const TabSheet* s) const {
    auto it = std::find(pages.begin(), pages.end(), s);
    return it == pages.end() ? -1 : int(it - pages.begin());
  }
};

class SheetImpl : public ControlImpl {
 public:
  explicit SheetImpl(QWidget* parent) : ControlImpl(new QWidget(parent), StackLayer::Windowed) {}
};

PageImpl& PI(const PageControl* p) { return static_cast<PageImpl&>(p->Impl()); }

}  // namespace

PageControl::PageControl(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<PageImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 289, 193);
}

int PageControl::PageCount() const { return int(PI(this).pages.size()); }
TabSheet* PageControl::Page(int index) const {
  const auto& p = PI(this).pages;
  return index >= 0 && index < int(p.size()) ? p[size_t(index)] : nullptr;
}
int PageControl::ActivePageIndex() const { return PI(this).bar->currentIndex(); }

// Switches without firing OnChange. An index out of range is ignored.
void PageControl::SetActivePageIndex(int index) {
  PageImpl& pi = PI(this);
  if (index < 0 || index >= int(pi.pages.size())) return;
  {
    const QSignalBlocker block(pi.bar);
    pi.bar->setCurrentIndex(index);
  }
  // The blocked signal would have done this.
  pi.ShowActive();
}

void PageControl::AddPageInternal(TabSheet* sheet) {
  PageImpl& pi = PI(this);
  // The sheet goes in at the end of the list just as its tab goes in at the end of the bar, which
  // keeps both indexes equal.
  pi.pages.push_back(sheet);
  {
    // Qt makes the first tab added the current one and signals it; without the block OnChange
    // would fire while the form is being built.
    const QSignalBlocker block(pi.bar);
    pi.bar->addTab(ToQ(sheet->Caption()));
  }
  pi.Resized();
  pi.ShowActive();
}

TabSheet::TabSheet(PageControl* owner, const std::string& name)
    : Control(owner, name, std::make_unique<SheetImpl>(ParentWidgetOf(owner))) {
  Attach();
  owner->AddPageInternal(this);
}

std::string TabSheet::Caption() const { return impl_->caption; }

void TabSheet::SetCaption(const std::string& text) {
  impl_->caption = text;
  auto* pc = static_cast<PageControl*>(Parent());
  PageImpl& pi = PI(pc);
  const int i = pi.IndexOf(this);
  if (i >= 0) pi.bar->setTabText(i, ToQ(text));
  pi.Resized();
}

// Hiding the current tab makes Qt choose another one. The signal for that is blocked, so
// ShowActive brings up the sheet of the new tab and OnChange stays silent.
void TabSheet::SetVisible(bool v) {
  impl_->visibleFlag = v;
  auto* pc = static_cast<PageControl*>(Parent());
  PageImpl& pi = PI(pc);
  const int i = pi.IndexOf(this);
  if (i >= 0) {
    const QSignalBlocker block(pi.bar);
    pi.bar->setTabVisible(i, v);
  }
  pi.ShowActive();
}

// ------------------------------------------------------------------------------------------
namespace {

// All tabs share one client widget, so a change of tab only fires OnChange and what the area shows
// is up to the handler.
class TabControlImpl : public TabbedImpl {
 public:
  explicit TabControlImpl(QWidget* parent) : TabbedImpl(parent) { area = new QWidget(widget); }
  QWidget* area;
  QWidget* ClientWidget() const override { return area; }
  void Attach(Control* o) override {
    TabbedImpl::Attach(o);
    QObject::connect(bar, &QTabBar::currentChanged, bar,
                     [this](int) { FireNotify(static_cast<TabControl*>(owner)->OnChange, owner); });
  }
  void LayoutPages() override {
    const QRect r = PageArea();
    if (area->geometry() != r) {
      area->setGeometry(r);
      Realign();
    }
  }
};

TabControlImpl& TI(const TabControl* t) { return static_cast<TabControlImpl&>(t->Impl()); }

}  // namespace

TabControl::TabControl(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<TabControlImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 289, 193);
}

void TabControl::SetTabs(const std::vector<std::string>& tabs) {
  TabControlImpl& ti = TI(this);
  {
    const QSignalBlocker block(ti.bar);
    // The selection is kept by position, not by text. With tab 2 selected, a new list of three
    // tabs selects tab 2 again, while a list of two leaves the first tab, which Qt selects when it
    // is added to an empty bar.
    const int keep = ti.bar->currentIndex();
    while (ti.bar->count() > 0) ti.bar->removeTab(ti.bar->count() - 1);
    for (const std::string& t : tabs) ti.bar->addTab(ToQ(t));
    if (keep >= 0 && keep < ti.bar->count()) ti.bar->setCurrentIndex(keep);
  }
  ti.Resized();
}

std::vector<std::string> TabControl::Tabs() const {
  std::vector<std::string> out;
  const QTabBar* bar = TI(this).bar;
  for (int i = 0; i < bar->count(); ++i) out.push_back(FromQ(bar->tabText(i)));
  return out;
}

int TabControl::TabIndex() const { return TI(this).bar->currentIndex(); }

void TabControl::SetTabIndex(int index) {
  TabControlImpl& ti = TI(this);
  if (index < -1 || index >= ti.bar->count()) return;
  const QSignalBlocker block(ti.bar);
  ti.bar->setCurrentIndex(index);
}

// ------------------------------------------------------------------------------------------
namespace {

class ScrollImpl : public ControlImpl {
 public:
  explicit ScrollImpl(QWidget* parent) : ControlImpl(new QScrollArea(parent), StackLayer::Windowed) {
    area = static_cast<QScrollArea*>(widget);
    // The content's size is set by Resized; the scroll area must not fit it to the viewport.
    area->setWidgetResizable(false);
    content = new QWidget;
    // The scroll area takes ownership of the content widget.
    area->setWidget(content);
  }
  QScrollArea* area;
  QWidget* content;
  int vertRange = 0, horzRange = 0;

  QWidget* ClientWidget() const override { return content; }
  void ApplyColor() override {
    ControlImpl::ApplyColor();
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, ToQColor(EffectiveColor()));
    content->setPalette(pal);
    content->setAutoFillBackground(true);
    // The viewport shows wherever the content does not cover it, so it gets the same colour.
    area->viewport()->setPalette(pal);
  }
  void Resized() override {
    const int frame = 2 * area->frameWidth();
    // The content fills the box but is never smaller than the range, and a scroll bar's width is
    // taken off only when the other direction overflows. In a box of 185 by 41 with a frame of 1,
    // a bar 16 wide and a vertical range of 200, the content is 185 - 2 - 16 = 167 wide and 200
    // high.
    const int w = std::max(horzRange, widget->width() - frame - (vertRange > widget->height() ? area->verticalScrollBar()->sizeHint().width() : 0));
    const int h = std::max(vertRange, widget->height() - frame - (horzRange > widget->width() ? area->horizontalScrollBar()->sizeHint().height() : 0));
    if (content->size() != QSize(w, h)) {
      content->resize(w, h);
      Realign();
    }
  }
};

ScrollImpl& SI(const ScrollBox* s) { return static_cast<ScrollImpl&>(s->Impl()); }

}  // namespace

ScrollBox::ScrollBox(Control* parent, const std::string& name)
    : Control(parent, name, std::make_unique<ScrollImpl>(ParentWidgetOf(parent))) {
  Attach();
  SetBounds(0, 0, 185, 41);
}

void ScrollBox::SetVertRange(int range) {
  // A negative range counts as 0, which means the content just follows the box.
  SI(this).vertRange = std::max(0, range);
  SI(this).Resized();
}
void ScrollBox::SetHorzRange(int range) {
  SI(this).horzRange = std::max(0, range);
  SI(this).Resized();
}
int ScrollBox::VertPosition() const { return SI(this).area->verticalScrollBar()->value(); }
int ScrollBox::HorzPosition() const { return SI(this).area->horizontalScrollBar()->value(); }
// The scroll box has no scroll event of its own: moving its bars tells nobody but the view.
void ScrollBox::SetVertPosition(int pos) { SI(this).area->verticalScrollBar()->setValue(pos); }
// Qt clamps the position to the bar's range, so a range has to be set before a position that
// depends on it.
void ScrollBox::SetHorzPosition(int pos) { SI(this).area->horizontalScrollBar()->setValue(pos); }

}  // namespace ui
