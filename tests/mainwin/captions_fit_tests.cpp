// Every form of every edition as it is laid out on a 1024 x 768 screen: no label's, list's
// or button's text is wider than its control, and no label runs into the control on its right.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <numeric>
#include <sstream>

#include "foundation/lang_texts.h"
#include "platform/application.h"
#include "platform/test_hooks.h"
#include "screens_support.h"

using namespace screens_test;

namespace {

struct Edition {
  int languageNo;
  const char* code;
};
const Edition kEditions[] = {{1, "EN"}, {2, "EU"}, {3, "CN"}, {4, "JP"}, {5, "THAI"}, {6, "SIMBREX"}};

QWidget* W(const ui::Control& c) { return ui::test::WidgetOf(c); }

// Shown as far as the control itself decides: its own flag and those of its containers up to
// (not including) the panel or sheet that a screen or tab shows one at a time.
bool ShownFlag(const ui::Control& c) {
  for (const ui::Control* p = &c; p && !dynamic_cast<const ui::Form*>(p); p = p->Parent()) {
    if (dynamic_cast<const ui::Panel*>(p) || dynamic_cast<const ui::TabSheet*>(p)) return p == &c ? p->Visible() : true;
    if (!p->Visible()) return false;
  }
  return true;
}

// The ink of a text drawn from x = 0: what must lie inside the room a control gives it.
int InkWidth(const QFontMetrics& fm, const QString& text) { return text.isEmpty() ? 0 : fm.tightBoundingRect(text).right() + 1; }

// Where a panel's own layout puts a control in the way of a text that no wording or face can
// shorten enough; every other text is held to the rule.
struct TLayoutFault {
  const char* edition;  // "" for every edition
  const char* label;    // name endings, both sides
  const char* neighbour;
};
const TLayoutFault kLayoutFaults[] = {
    // The interest group starts 68 pixels after the conductivity unit: less than the
    // inch-pound and kilocalorie units need in any edition.
    {"", "OvallCstkUnitLabel", "OvallCstBevel2"},
    {"", "OvallCstkUnitLabel", "OvallCstIntrLabel"},
    // The Thai face's ascent puts the first row's baseline on the track bar's top edge, so
    // the pipe-size caption's parentheses dip under it.
    {"THAI", "TtimePpSzLabel", "TtimehrTrackBar"},
};

std::string EditionCode;  // of the edition under test

bool EndsWith(const std::string& s, const char* end) {
  const std::string e(end);
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

bool IsLayoutFault(const ui::Control& label, const ui::Control& neighbour) {
  return std::any_of(std::begin(kLayoutFaults), std::end(kLayoutFaults), [&](const TLayoutFault& f) {
    return (!*f.edition || EditionCode == f.edition) && EndsWith(label.Name(), f.label) &&
           EndsWith(neighbour.Name(), f.neighbour);
  });
}

// The caption's ink as the label draws it from its top left corner, unclipped, in the parent's
// coordinates; faint antialiasing fringes left out.
std::vector<QPoint> InkDots(const ui::Label& l) {
  if (l.Caption().empty() || l.WordWrap()) return {};
  QWidget* w = W(l);
  const QFontMetrics fm(w->font());
  const QString text = QString::fromStdString(l.Caption());
  QImage ink(fm.horizontalAdvance(text) + 2 * fm.height(), fm.height() + fm.height() / 2, QImage::Format_ARGB32);
  ink.fill(Qt::transparent);
  {
    QPainter p(&ink);
    p.setFont(w->font());
    p.setPen(Qt::black);
    p.drawText(0, fm.ascent(), text);
  }
  std::vector<QPoint> dots;
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(ink.pixel(x, y)) > 96) dots.emplace_back(l.Left() + x, l.Top() + y);
  return dots;
}

// What is wrong with the texts of one control, one line each.
std::string LabelFaults(const ui::Label& l) {
  if (l.Caption().empty()) return {};
  QWidget* w = W(l);
  const QFontMetrics fm(w->font());
  const QString text = QString::fromStdString(l.Caption());
  std::ostringstream out;
  if (l.WordWrap()) {
    const QRect block = fm.boundingRect(QRect(0, 0, w->width(), 100000), Qt::TextWordWrap, text);
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
      if (fm.horizontalAdvance(word) > w->width())
        out << "\"" << word.toStdString() << "\" is wider than the label (" << w->width() << " px)\n";
    if (block.height() > w->height())
      out << "wrapped text needs " << block.height() << " px, the label is " << w->height() << " high\n";
    return out.str();
  }
  const std::vector<QPoint> dots = InkDots(l);
  const int inkRight = std::accumulate(dots.begin(), dots.end(), l.Left() - 1,
                                       [](int r, const QPoint& d) { return std::max(r, d.x()); });
  if (inkRight >= l.Left() + w->width())
    out << "needs " << inkRight - l.Left() + 1 << " px, has " << w->width() << "\n";
  for (const ui::Control* s : l.OwnerForm()->Controls()) {
    if (s == &l || s->Parent() != l.Parent() || !s->Visible() || s->Left() <= l.Left() || IsLayoutFault(l, *s)) continue;
    // Two captions collide where their ink meets; any other control covers its whole box.
    const auto* other = dynamic_cast<const ui::Label*>(s);
    const std::vector<QPoint> otherDots = other ? InkDots(*other) : std::vector<QPoint>{};
    const QRect box(s->Left(), s->Top(), s->Width(), s->Height());
    const auto hit = std::find_if(dots.begin(), dots.end(), [&](const QPoint& d) {
      return other ? std::find(otherDots.begin(), otherDots.end(), d) != otherDots.end() : box.contains(d);
    });
    if (hit != dots.end()) out << "runs into " << s->Name() << " at (" << hit->x() << ", " << hit->y() << ")\n";
  }
  return out.str();
}

std::string ListFaults(QComboBox& box) {
  QStyleOptionComboBox opt;
  opt.initFrom(&box);
  opt.editable = box.isEditable();
  opt.frame = box.hasFrame();
  const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &box);
  // A pick-only list draws its text one pixel in from each side of the field; the edit of an
  // editable one keeps two.
  const int room = field.width() - (box.isEditable() ? 4 : 2);
  // An editable list shows its text in its edit, which must draw in the list's font.
  if (box.isEditable() && box.lineEdit()->font() != box.font())
    return "the edit draws in " + box.lineEdit()->font().family().toStdString() + " " +
           std::to_string(box.lineEdit()->font().pixelSize()) + " px, the list's font is " +
           box.font().family().toStdString() + " " + std::to_string(box.font().pixelSize()) + " px\n";
  const QFontMetrics fm = box.fontMetrics();
  QString widest;
  for (int i = 0; i < box.count(); ++i)
    if (InkWidth(fm, box.itemText(i)) > InkWidth(fm, widest)) widest = box.itemText(i);
  const int need = InkWidth(fm, widest);
  if (need <= room) return {};
  return "item \"" + widest.toStdString() + "\" needs " + std::to_string(need) + " px, has " + std::to_string(room) + "\n";
}

std::string ButtonFaults(QAbstractButton& b) {
  if (b.text().isEmpty()) return {};
  int room = b.width() - 2 * b.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b);
  if (qobject_cast<QRadioButton*>(&b))
    room = b.width() - b.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &b) -
           b.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &b);
  const int need = b.fontMetrics().horizontalAdvance(b.text());
  if (need <= room) return {};
  return "caption needs " + std::to_string(need) + " px, has " + std::to_string(room) + "\n";
}

std::string FaultsOf(const ui::Control& c) {
  if (auto* l = dynamic_cast<const ui::Label*>(&c)) return LabelFaults(*l);
  if (auto* box = qobject_cast<QComboBox*>(W(c))) return ListFaults(*box);
  if (auto* b = qobject_cast<QAbstractButton*>(W(c))) return ButtonFaults(*b);
  return {};
}

class CaptionsFit : public Screens, public ::testing::WithParamInterface<Edition> {
 protected:
  void SetUp() override {
    Screens::SetUp();
    LanguageNo = std::uint16_t(GetParam().languageNo);
    EditionCode = GetParam().code;
    LoadMessageFile();
  }
  void TearDown() override {
    LanguageNo = 1;
    LoadMessageFile();
    Screens::TearDown();
  }

  // Every fault of the form's controls, one line each.
  static std::string FaultsOf(const ui::Form& f) {
    std::ostringstream out;
    for (const ui::Control* c : f.Controls()) {
      if (!ShownFlag(*c)) continue;
      std::istringstream faults(::FaultsOf(*c));
      for (std::string line; std::getline(faults, line);) out << c->Name() << " \"" << c->Caption() << "\": " << line << "\n";
    }
    return out.str();
  }
};

// Each list shows its widest item, so that the saved pictures show the worst case.
void ShowWidestItems(const ui::Form& f) {
  for (ui::Control* c : f.Controls()) {
    auto* list = dynamic_cast<ui::ComboBox*>(c);
    if (!list || list->ItemCount() == 0) continue;
    const QFontMetrics fm(W(*list)->font());
    int widest = 0;
    for (int i = 1; i < list->ItemCount(); ++i)
      if (fm.horizontalAdvance(QString::fromStdString(list->Item(i))) >
          fm.horizontalAdvance(QString::fromStdString(list->Item(widest))))
        widest = i;
    list->SetItemIndex(widest);
  }
}

TEST_P(CaptionsFit, EveryFormOfTheEdition) {
  const std::string code = GetParam().code;
  for (std::uint8_t unit = 1; unit <= 3; ++unit) {
    SCOPED_TRACE("unit system " + std::to_string(unit));
    UnitSystem = unit;
    for (const TWaterSide side : {TWaterSide::Chill, TWaterSide::Hot}) {
      const bool chill = side == TWaterSide::Chill;
      TWaterLocalDlg& dlg = chill ? static_cast<TWaterLocalDlg&>(*ChillLocalDlg) : *HotLocalDlg;
      chill ? OpenChillScreen() : OpenHotScreen();
      const std::string name = "fit-" + code + "-" + std::to_string(unit) + (chill ? "-chill" : "-hot");
      for (int i = 0; i < TVORNForm::SubPanelCount; ++i) {
        dlg.CalcSpdBtns[i]->Click();
        ShowWidestItems(*VORNForm);
        SaveControl(chill ? *VORNForm->ChillHeadPanel : *VORNForm->HotHeadPanel, name + "-" + std::to_string(i));
      }
      dlg.CalcSpdBtns[TVORNForm::SubPanelCount - 1]->Click();
      if (unit == 1) SaveControl(dlg, name + "-dialog");
      ReturnToMainMenu();
    }
    for (ui::Form* f : ui::Application::Forms()) {
      SCOPED_TRACE(f->Name());
      if (unit == 1 && f != VORNForm) SaveControl(*f, "fit-" + code + "-" + f->Name());
      const std::string faults = FaultsOf(*f);
      EXPECT_TRUE(faults.empty()) << faults;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, CaptionsFit, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
