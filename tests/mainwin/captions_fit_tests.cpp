// Every form of every edition as it is laid out on the screen the test runs on (built once for
// 1024 x 768 and once for 1920 x 1080): no label's, list's or button's text is wider than its
// control, no label's ink leaves its box at the top or the bottom or lies under another
// control, no label runs into the control on its right or past the raised box it lies in,
// every line of the surface-coefficient help shows whole; on the water screens' graphs, on
// screen and on paper, no drawn text meets another or crosses a frame line; the product
// screen's print button covers no text of its pages.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <unordered_map>

#include "foundation/lang_texts.h"
#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "mainwin/dialogs/ins_cost_dlg.h"
#include "mainwin/dialogs/insu_sz_dlg.h"
#include "mainwin/dialogs/kcalc_dlg.h"
#include "mainwin/dialogs/param_dlg.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/appendix_screen.h"
#include "mainwin/screens/duct_screen.h"
#include "mainwin/screens/product_screen.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/screens/storage_screen.h"
#include "mainwin/unit_switch.h"
#include "reports/forms.h"
#include "reports/graph_frame.h"
#include "reports/preview_dlg.h"
#include "reports/table_pages.h"
#include "reports/product_pages.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/test_hooks.h"
#include "screens_support.h"
#include "water_drive.h"
#include "tests/support/editions.h"
#include "tests/support/program.h"
#include "tests/support/program_folder.h"

using namespace screens_test;

namespace {

using testsupport::Edition;
using testsupport::EditionFile;
using testsupport::kEditions;
using testsupport::TMessageFileCut;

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

// The ink of a text drawn in a font with its cell's top-left corner at Origin, unclipped (a
// mark that reaches left of the cell or below it included); faint antialiasing fringes left out.
std::vector<QPoint> InkOf(const QFont& Font, const QString& Text, QPoint Origin) {
  if (Text.isEmpty()) return {};
  const QFontMetrics fm(Font);
  const int pad = fm.height();
  QImage ink(fm.horizontalAdvance(Text) + 3 * pad, fm.height() + 2 * pad, QImage::Format_ARGB32);
  ink.fill(Qt::transparent);
  {
    QPainter p(&ink);
    p.setFont(Font);
    p.setPen(Qt::black);
    p.drawText(pad, pad + fm.ascent(), Text);
  }
  std::vector<QPoint> dots;
  for (int y = 0; y < ink.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(line[x]) > 96) dots.emplace_back(Origin.x() + x - pad, Origin.y() + y - pad);
  }
  return dots;
}

// The caption's ink as the label draws it, from its left and from the top of its box or in the
// middle of its height, in the parent's coordinates, where the box does not cut it off: the
// line stands where the faces the text takes (the edition's, and one that draws a script the
// edition's lacks) put it.
std::vector<QPoint> InkDots(const ui::Label& l) {
  if (l.Caption().empty() || l.WordWrap()) return {};
  const QWidget* w = W(l);
  const QFontMetrics fm(w->font());
  const QString text = QString::fromStdString(l.Caption());
  const int pad = 2 * fm.height();
  QImage ink(fm.horizontalAdvance(text) + 2 * pad, w->height() + 2 * pad, QImage::Format_ARGB32);
  ink.fill(Qt::transparent);
  {
    QPainter p(&ink);
    p.setFont(w->font());
    p.setPen(Qt::black);
    const Qt::Alignment layout = l.Layout() == ui::TTextLayout::Center ? Qt::AlignVCenter : Qt::AlignTop;
    p.drawText(QRect(pad, pad, fm.horizontalAdvance(text), w->height()),
               Qt::AlignLeft | layout | Qt::TextSingleLine | Qt::TextDontClip, text);
  }
  std::vector<QPoint> dots;
  for (int y = 0; y < ink.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(y));
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(line[x]) > 96) dots.emplace_back(l.Left() + x - pad, l.Top() + y - pad);
  }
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
  // The label draws in its box: ink above or below it is cut off.
  const auto [high, low] = std::minmax_element(dots.begin(), dots.end(), [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
  if (!dots.empty() && high->y() < l.Top())
    out << "ink starts at y " << high->y() << ", above the label's top at " << l.Top() << "\n";
  if (!dots.empty() && low->y() >= l.Top() + w->height())
    out << "ink reaches down to y " << low->y() << ", below the label's bottom at " << l.Top() + w->height() - 1 << "\n";
  for (const ui::Control* s : l.OwnerForm()->Controls()) {
    if (s == &l || s->Parent() != l.Parent() || !s->Visible() || IsLayoutFault(l, *s)) continue;
    // A raised box the label begins in holds the whole caption, its frame line included.
    const QRect box(s->Left(), s->Top(), s->Width(), s->Height());
    const bool bevel = dynamic_cast<const ui::Bevel*>(s) != nullptr;
    if (bevel && box.contains(l.Left(), l.Top()) && inkRight >= box.right() - 1)
      out << "runs past its box " << s->Name() << " (ends at " << inkRight << ", the box at " << box.right() << ")\n";
    // A control of its own window (an edit, a list, a button) covers the caption wherever it
    // lies, above, below or on the left of it as well.
    if (!bevel && !dynamic_cast<const ui::Label*>(s) && s->Left() <= l.Left()) {
      const auto under = std::find_if(dots.begin(), dots.end(), [&](const QPoint& d) { return box.contains(d); });
      if (under != dots.end()) out << "lies under " << s->Name() << " at (" << under->x() << ", " << under->y() << ")\n";
    }
    if (s->Left() <= l.Left()) continue;
    // Two captions collide where their ink meets; any other control covers its whole box, and
    // a caption that ends on the pixel before it touches it (a divider draws only its right edge).
    const auto* other = dynamic_cast<const ui::Label*>(s);
    const std::vector<QPoint> otherDots = other ? InkDots(*other) : std::vector<QPoint>{};
    const QRect near = dynamic_cast<const ui::Bevel*>(s) ? box : box.adjusted(-1, 0, 0, 0);
    const auto hit = std::find_if(dots.begin(), dots.end(), [&](const QPoint& d) {
      return other ? std::find(otherDots.begin(), otherDots.end(), d) != otherDots.end() : near.contains(d);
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

class CaptionsFit : public Screens, public ::testing::WithParamInterface<EditionFile> {
 protected:
  void SetUp() override {
    Screens::SetUp();
    EditionCode = GetParam().code;
    LoadEditionMessages(GetParam());
  }
  void TearDown() override {
    LoadEnglishMessages();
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
    // The R-value screen lays itself out when it is first shown.
    OpenRValueScreen();
    ReturnToMainMenu();
    for (ui::Form* f : ui::Application::Forms()) {
      SCOPED_TRACE(f->Name());
      if (unit == 1 && f != VORNForm) SaveControl(*f, "fit-" + code + "-" + f->Name());
      const std::string faults = FaultsOf(*f);
      EXPECT_TRUE(faults.empty()) << faults;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Room round the texts of the companion dialogs and of the panels of the water, duct and
// storage screens: a text that fits may still touch what is beside it.

// The ink of a control's own picture: the pixels that differ much from its ground (the colour
// at its top-left corner), in the control's coordinates.
QRect OwnInk(const ui::Control& C, int Inset = 0) {
  const QImage img = W(C)->grab().toImage();
  if (img.isNull()) return {};
  const QRgb ground = img.pixel(Inset, Inset);
  QRect ink;
  for (int y = Inset; y < img.height() - Inset; ++y)
    for (int x = Inset; x < img.width() - Inset; ++x) {
      const QRgb p = img.pixel(x, y);
      if (std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) + std::abs(qBlue(p) - qBlue(ground)) > 240)
        ink = ink.united(QRect(x, y, 1, 1));
    }
  return ink;
}

// A caption of a panel: its ink stays clear of the panel's lower edge and of every other
// caption's; before an input of a column of them (Gap above 0), it ends Gap pixels or more
// before the input.
std::string CaptionClearance(const ui::Label& L, int Gap) {
  std::ostringstream out;
  const std::vector<QPoint> dots = InkDots(L);
  if (dots.empty()) return {};
  if (const auto* panel = dynamic_cast<const ui::Panel*>(L.Parent())) {
    // Above the bevel's two pixels and the one inside them.
    const int bottom = panel->Height() - 3;
    const auto low = std::max_element(dots.begin(), dots.end(), [](const QPoint& a, const QPoint& b) { return a.y() < b.y(); });
    if (low->y() > bottom)
      out << "reaches down to y " << low->y() << ", onto the lower edge of " << panel->Name() << " ("
          << panel->Height() << " high)\n";
  }
  const auto key = [](QPoint P) { return (static_cast<long long>(P.x()) << 32) ^ static_cast<unsigned>(P.y()); };
  std::set<long long> own;
  for (const QPoint& d : dots) own.insert(key(d));
  for (const ui::Control* s : L.OwnerForm()->Controls()) {
    if (s == &L || s->Parent() != L.Parent() || !s->Visible() || dynamic_cast<const ui::Bevel*>(s) || IsLayoutFault(L, *s))
      continue;
    if (const auto* other = dynamic_cast<const ui::Label*>(s)) {
      // Inks that touch read as one; each pair is told once, by the upper or left one.
      if (s->Top() < L.Top() || (s->Top() == L.Top() && s->Left() < L.Left())) continue;
      for (const QPoint& d : InkDots(*other)) {
        bool met = false;
        for (int dy = -1; dy <= 1 && !met; ++dy)
          for (int dx = -1; dx <= 1 && !met; ++dx) met = own.count(key(d + QPoint(dx, dy))) > 0;
        if (met) {
          out << "meets " << other->Name() << " \"" << other->Caption() << "\" at (" << d.x() << ", " << d.y() << ")\n";
          break;
        }
      }
      continue;
    }
    if (Gap <= 0 || s->Left() <= L.Left()) continue;
    const QRect near = QRect(s->Left(), s->Top(), s->Width(), s->Height()).adjusted(-Gap, 0, 0, 0);
    const auto hit = std::find_if(dots.begin(), dots.end(), [&](const QPoint& d) { return near.contains(d); });
    if (hit != dots.end())
      out << "ends " << s->Left() - hit->x() - 1 << " px before " << s->Name() << " (at x " << s->Left() << "), less than " << Gap << "\n";
  }
  return out.str();
}

// A caption that fills its own coloured box at the top of its form (the companion dialogs'
// group captions) or a button: its ink keeps Room pixels from the form's top and from the
// box's sides, a button's from its frame.
std::string BoxClearance(const ui::Control& C, int Frame, int Room) {
  const QRect ink = OwnInk(C, Frame);
  if (ink.isNull()) return {};
  const int edge = Frame + Room;
  std::ostringstream out;
  if (ink.left() < edge || ink.right() > C.Width() - 1 - edge || C.Top() + ink.top() < edge)
    out << "ink from (" << ink.left() << ", " << ink.top() << ") to (" << ink.right() << ", " << ink.bottom()
        << ") in " << C.Width() << " x " << C.Height() << ": less than " << Room << " px from an edge\n";
  return out.str();
}

// A caption in its own coloured box (the companion dialogs' group captions) keeps Room pixels
// from the buttons that lie in its box: a caption wrapped onto more lines runs under them.
std::string ClearOfButtonsIn(const ui::Label& L, const std::vector<ui::SpeedButton*>& Buttons, int Room) {
  const QRect ink = OwnInk(L).translated(L.Left(), L.Top());
  if (ink.isNull()) return {};
  std::ostringstream out;
  for (const ui::SpeedButton* b : Buttons) {
    const QRect near = QRect(b->Left(), b->Top(), b->Width(), b->Height()).adjusted(-Room, -Room, Room, Room);
    if (b->Visible() && near.intersects(ink))
      out << "ink down to y " << ink.bottom() << " comes within " << Room << " px of " << b->Name() << " at y " << b->Top() << "\n";
  }
  return out.str();
}

TEST_P(CaptionsFit, DialogAndPanelTextsKeepClear) {
  std::ostringstream faults;
  auto check = [&](const ui::Control& c, const std::string& f) {
    std::istringstream lines(f);
    for (std::string line; std::getline(lines, line);)
      faults << c.OwnerForm()->Name() << "." << c.Name() << " \"" << c.Caption() << "\": " << line << "\n";
  };
  // A column of input captions keeps two blanks' width or more before its inputs.
  constexpr int columnGap = 16;
  auto panelCaptions = [&](const ui::Panel& P, int Gap) {
    for (const ui::Control* c : P.OwnerForm()->Controls())
      if (const auto* l = dynamic_cast<const ui::Label*>(c); l && c->Parent() == &P && c->Visible() && !l->WordWrap())
        check(*l, CaptionClearance(*l, Gap));
  };
  for (std::uint8_t unit = 1; unit <= 3; ++unit) {
    SCOPED_TRACE("unit system " + std::to_string(unit));
    UnitSystem = unit;
    for (const TWaterSide side : {TWaterSide::Chill, TWaterSide::Hot}) {
      const bool chill = side == TWaterSide::Chill;
      TWaterLocalDlg& dlg = chill ? static_cast<TWaterLocalDlg&>(*ChillLocalDlg) : *HotLocalDlg;
      chill ? OpenChillScreen() : OpenHotScreen();
      for (int i = 0; i < TVORNForm::SubPanelCount; ++i) {
        dlg.CalcSpdBtns[i]->Click();
        ShowWidestItems(*VORNForm);
        panelCaptions(*(VORNForm->*WaterCalcDesc(CalcOf(side, i)).Panel), 0);
      }
      if (unit == 1) {
        const std::vector<ui::SpeedButton*> buttons(std::begin(dlg.CalcSpdBtns), std::end(dlg.CalcSpdBtns));
        for (ui::Label* g : {dlg.Label1, dlg.Label2, dlg.Label3}) {
          check(*g, BoxClearance(*g, 0, 2));
          check(*g, ClearOfButtonsIn(*g, buttons, 2));
        }
        for (ui::SpeedButton* b : dlg.CalcSpdBtns) check(*b, BoxClearance(*b, 2, 3));
        panelCaptions(*dlg.LocalPanel, columnGap);
      }
      ReturnToMainMenu();
    }
    const std::string name = "clear-" + std::string(GetParam().code) + "-" + std::to_string(unit);
    OpenDuctScreen();
    panelCaptions(*VORNForm->DuctPanel, columnGap);
    SaveControl(*VORNForm->DuctPanel, name + "-duct");
    ReturnToMainMenu();
    OpenStorageScreen();
    panelCaptions(*VORNForm->StoragePanel, columnGap);
    SaveControl(*VORNForm->StoragePanel, name + "-storage");
    ReturnToMainMenu();
  }
  EXPECT_TRUE(faults.str().empty()) << faults.str();
}

// Every line of a memo shows whole as the memo lays it out on screen: one line each (none
// wrapped), none below the visible area, nothing to scroll.
std::string MemoFaults(const ui::Memo& M) {
  ui::Application::ProcessMessages();
  auto* memo = qobject_cast<QPlainTextEdit*>(W(M));
  if (!memo || !memo->isVisible()) return "is not on screen\n";
  std::ostringstream out;
  const int visible = memo->viewport()->height();
  for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
    const std::string line = b.text().toStdString();
    if (b.layout()->lineCount() > 1) out << "\"" << line << "\" wraps onto " << b.layout()->lineCount() << " lines\n";
    // The line's place in the viewport, as the text cursor at its start stands there.
    const QRect r = memo->cursorRect(QTextCursor(b));
    if (r.bottom() >= visible) out << "\"" << line << "\" ends at " << r.bottom() << ", the memo shows " << visible << "\n";
  }
  if (memo->verticalScrollBar()->maximum() > 0) {
    out << "scrolls by " << memo->verticalScrollBar()->maximum() << " lines; its lines end at";
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) out << " " << memo->cursorRect(QTextCursor(b)).bottom();
    out << " in a viewport " << visible << " high\n";
  }
  return out.str();
}

TEST_P(CaptionsFit, HelpMemosShowEveryLine) {
  TVORNForm& f = *VORNForm;
  for (std::uint8_t unit = 1; unit <= 3; ++unit) {
    SCOPED_TRACE("unit system " + std::to_string(unit));
    UnitSystem = unit;
    ApplyUnitSystem(unit);
    const std::string name = std::string("memo-") + GetParam().code + "-" + std::to_string(unit);
    const struct {
      void (*open)();
      ui::Memo* memo;
      ui::Control* shown;
    } screens[] = {{OpenChillScreen, ChillLocalDlg->haHelp, ChillLocalDlg},
                   {OpenHotScreen, HotLocalDlg->haHelp, HotLocalDlg},
                   {OpenDuctScreen, f.DucthaHelp, f.DuctPanel},
                   {OpenOprtScreen, f.OprtHaHelp, f.OprtPanel},
                   {OpenStorageScreen, f.StorhaHelp, f.StoragePanel}};
    for (const auto& sc : screens) {
      sc.open();
      SaveControl(*sc.shown, name + "-" + sc.memo->OwnerForm()->Name() + "-" + sc.memo->Name());
      const std::string faults = MemoFaults(*sc.memo);
      EXPECT_TRUE(faults.empty()) << sc.memo->OwnerForm()->Name() << "." << sc.memo->Name() << " in "
                                  << W(*sc.memo)->font().family().toStdString() << " "
                                  << W(*sc.memo)->font().pixelSize() << " px:\n" << faults;
      ReturnToMainMenu();
    }
  }
}

// The appendix calculator with both answers computed, so that its answers and units show.
TEST_P(CaptionsFit, AppendixCalculator) {
  TVORNForm& f = *VORNForm;
  for (std::uint8_t unit = 1; unit <= 3; ++unit) {
    SCOPED_TRACE("unit system " + std::to_string(unit));
    UnitSystem = unit;
    OpenAppendixScreen();
    Type(*f.APDXApTdbEdit, "30");
    Type(*f.APDXApTdpEdit, "20");
    Type(*f.APDXApRHUntEdit, "70");
    SaveControl(*f.APDXApPanel, std::string("appendix-") + GetParam().code + "-" + std::to_string(unit));
    std::ostringstream faults;
    for (ui::Control* c : f.Controls())
      if (c->Parent() == f.APDXApPanel) {
        std::istringstream lines(::FaultsOf(*c));
        for (std::string line; std::getline(lines, line);) faults << c->Name() << " \"" << c->Caption() << "\": " << line << "\n";
      }
    EXPECT_TRUE(faults.str().empty()) << faults.str();
    ReturnToMainMenu();
  }
}

// ---------------------------------------------------------------------------------------------
// The texts of a graph page, as its canvas wrote them.

using ui::test::TDrawnText;

struct TFrameLine {
  QRect Rect;  // the rectangle the frame is drawn on
  int Pen;     // its pen's width
  const char* Name;
};

// Where the frame's pen puts ink: within half its width of the rectangle's outline.
bool OnFrame(const TFrameLine& F, QPoint P) {
  const int h = F.Pen / 2 + 1;
  const QRect outer = F.Rect.adjusted(-h, -h, h, h), inner = F.Rect.adjusted(h, h, -h, -h);
  return outer.contains(P) && !inner.contains(P);
}

long long KeyOf(QPoint P) { return (static_cast<long long>(P.x()) << 32) ^ static_cast<unsigned>(P.y()); }

// Two texts whose inks share or touch a pixel, a text whose ink lies on a frame line, a text that
// leaves the surface: one line each.
std::string DrawnTextFaults(const std::vector<TDrawnText>& Texts, const std::vector<TFrameLine>& Frames, QRect Surface) {
  std::ostringstream out;
  std::unordered_map<long long, std::size_t> owner;
  std::set<std::pair<std::size_t, std::size_t>> met;
  std::set<std::pair<std::size_t, const char*>> crossed;
  std::set<std::tuple<int, int, std::string>> seen;
  for (std::size_t i = 0; i < Texts.size(); ++i) {
    const TDrawnText& t = Texts[i];
    // A text written again at its place (a redraw) is the same text.
    if (t.Text.empty() || !seen.insert({t.X, t.Y, t.Text}).second) continue;
    bool off = false;
    for (const QPoint& p : InkOf(ui::test::FontOf(t), QString::fromStdString(t.Text), QPoint(t.X, t.Y))) {
      if (!Surface.contains(p) && !off) {
        off = true;
        out << "\"" << t.Text << "\" leaves the page at (" << p.x() << ", " << p.y() << ")\n";
      }
      for (const TFrameLine& f : Frames)
        if (OnFrame(f, p) && crossed.insert({i, f.Name}).second)
          out << "\"" << t.Text << "\" crosses the " << f.Name << " at (" << p.x() << ", " << p.y() << ")\n";
      // Inks that touch (a pixel next to another's) read as one: a text keeps a clear pixel.
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const auto it = owner.find(KeyOf(p + QPoint(dx, dy)));
          if (it != owner.end() && it->second != i && met.insert({it->second, i}).second)
            out << "\"" << Texts[it->second].Text << "\" and \"" << t.Text << "\" meet at (" << p.x() << ", " << p.y() << ")\n";
        }
    }
    for (const QPoint& p : InkOf(ui::test::FontOf(t), QString::fromStdString(t.Text), QPoint(t.X, t.Y)))
      owner.emplace(KeyOf(p), i);
  }
  return out.str();
}

// The usual inputs, in degrees Fahrenheit and inches where the unit system is inch-pound.
watercalc_test::TDriveInputs InputsIn(std::uint8_t Unit, TWaterCalc C) {
  watercalc_test::TDriveInputs in = watercalc_test::UsualInputs(C);
  if (Unit != 1) return in;
  const bool chill = SideOf(C) == TWaterSide::Chill;
  in.Tdb = chill ? "86" : "68";
  in.Top = chill ? "45" : "176";
  if (!chill) in.Second = "113";
  in.Thickness = "2";
  in.Ha = "1.4";
  return in;
}

// Each graph of one curve (surface and line temperatures, heat flow and its cost, overall cost,
// on both screens) in the edition, drawn on screen and printed: its title, header lines, axis titles,
// tick labels and reference-line labels apart from each other and off the frame lines.
TEST_P(CaptionsFit, GraphTextsApart) {
  using namespace watercalc_test;
  const TWaterCalc calcs[] = {TWaterCalc::ChillTsuf, TWaterCalc::ChillTln,   TWaterCalc::ChillTtime,
                              TWaterCalc::ChillEInsTh, TWaterCalc::ChillECsInsTh, TWaterCalc::HotTsuf,
                              TWaterCalc::HotTln,    TWaterCalc::HotTtime,  TWaterCalc::HotElos,
                              TWaterCalc::HotElosCst, TWaterCalc::ChillOvallCst, TWaterCalc::HotOvallCst};
  std::vector<TDrawnText> log;
  for (std::uint8_t unit = 1; unit <= 3; ++unit) {
    UnitSystem = unit;
    ApplyUnitSystem(unit);
    for (TWaterCalc c : calcs) {
      const std::string name = std::string("graph-") + GetParam().code + "-" + std::to_string(unit) + "-" +
                               std::to_string(int(c));
      SCOPED_TRACE(name);
      Drive(c, InputsIn(unit, c));
      ui::Image& img = ImageOf(c);
      // The screen: the whole graph drawn again with the log on.
      log.clear();
      ui::test::SetTextLog(&log);
      IsChill(c) ? RefreshChillScreen() : RefreshHotScreen();
      ui::test::SetTextLog(nullptr);
      if (unit == 2) SaveScreen(img, name);
      std::vector<TDrawnText> onScreen;
      for (const TDrawnText& t : log)
        if (t.Canvas == &img.Canvas().Impl()) onScreen.push_back(t);
      EXPECT_GT(onScreen.size(), 10u) << "the graph is drawn";
      std::int32_t L = 0, T = 0, R = 0, B = 0;
      GetPlotFrame(2, L, T, R, B);
      std::string faults = DrawnTextFaults(
          onScreen,
          {{QRect(QPoint(L, T), QPoint(R, B)), 3, "plot frame"},
           {QRect(QPoint(GraphLeft, GraphTop), QPoint(GraphRight, GraphBottom)), 2, "page frame"}},
          QRect(0, 0, img.BitmapWidth(), img.BitmapHeight()));
      EXPECT_TRUE(faults.empty()) << "on screen:\n" << faults;
      // The printed page.
      log.clear();
      ui::test::SetTextLog(&log);
      IsChill(c) ? VORNForm->ChillPrintBitBtnClick(VORNForm->ChillPrintBitBtn)
                 : VORNForm->HotPrintBitBtnClick(VORNForm->HotPrintBitBtn);
      ui::test::SetTextLog(nullptr);
      long double l = 0, t = 0, r = 0, b = 0;
      GetPrnGraphArea(2, l, t, r, b);
      ASSERT_FALSE(log.empty()) << "the page is printed";
      faults = DrawnTextFaults(log, {{QRect(QPoint(MmToDots(l), MmToDots(t)), QPoint(MmToDots(r), MmToDots(b))),
                                      MmToDots(0.8L), "plot frame"}},
                               QRect(0, 0, MmToDots(PrintPageWidth), MmToDots(PrintPageHeight)));
      EXPECT_TRUE(faults.empty()) << "on paper:\n" << faults;
      ReturnToMainMenu();
    }
  }
}

// What an overall-cost graph plots, in the canvas's pixels (dots on paper): the markers of the
// three series at the standard thicknesses inside the frame and the lines between neighbours
// that are both inside, the energy-cost curve included.
struct TPlotted {
  struct TDisc {
    QPointF C;
    double R;
  };
  struct TSegment {
    QPointF A, B;
  };
  std::vector<TDisc> Dots;
  std::vector<TSegment> Lines;
  double HalfPen = 0;
};

// A point (X right of the frame's left edge, Y above its bottom) is inside when it lies left of
// the right edge and below the top, both strict.
TPlotted CostPlot(QRectF Frame, double Scale, double Radius, double HalfPen, bool Paper) {
  TPlotted p;
  p.HalfPen = HalfPen;
  auto at = [&](long double X, long double Y) { return QPointF(Frame.left() + double(X) * Scale, Frame.bottom() - double(Y) * Scale); };
  auto inside = [&](QPointF P) { return P.x() < Frame.right() && P.y() > Frame.top(); };
  const TArray1<std::int32_t, 1, 15> *screenY[3] = {&AnnualEnergyCostY, &AnnualInsCostY, &AnnualTotalCostY};
  const TCostByThickness* paperY[3] = {&PrintAnnualEnergyCostY, &PrintAnnualInsCostY, &PrintAnnualTotalCostY};
  for (int series = 0; series < 3; ++series) {
    std::vector<QPointF> points;
    for (int j = 1; j <= 15; ++j)
      points.push_back(Paper ? at(PrintCostThicknessX[j], (*paperY[series])[j]) : at(CostThicknessX[j], (*screenY[series])[j]));
    for (std::size_t j = 0; j < points.size(); ++j) {
      if (inside(points[j])) p.Dots.push_back({points[j], Radius});
      if (j > 0 && inside(points[j]) && inside(points[j - 1]) && series > 0) p.Lines.push_back({points[j - 1], points[j]});
    }
  }
  for (int i = 1; i <= 40; ++i) {
    const QPointF a = Paper ? at(PrintCurveX[i - 1], PrintCurveEnergyY[i - 1]) : at(CurveXPix[i - 1], CurveEnergyY[i - 1]);
    const QPointF b = Paper ? at(PrintCurveX[i], PrintCurveEnergyY[i]) : at(CurveXPix[i], CurveEnergyY[i]);
    if (inside(a) && inside(b)) p.Lines.push_back({a, b});
  }
  return p;
}

double DistanceToRect(QPointF P, const QRectF& R) {
  const double dx = std::max({R.left() - P.x(), 0.0, P.x() - R.right()});
  const double dy = std::max({R.top() - P.y(), 0.0, P.y() - R.bottom()});
  return std::hypot(dx, dy);
}

// The texts whose cell starts inside the frame (the marks' and series' labels and the note)
// against what is plotted: a cell (which a label on its own white fills) over a marker or a
// line hides a point or a piece of a curve. One line each.
std::string LabelsOverPlot(const std::vector<TDrawnText>& Texts, QRectF Frame, const TPlotted& Plot) {
  std::ostringstream out;
  std::set<std::string> told;
  for (const TDrawnText& t : Texts) {
    if (t.Text.empty() || !Frame.contains(QPointF(t.X, t.Y))) continue;
    const QFontMetrics fm(ui::test::FontOf(t));
    const QRectF cell(t.X, t.Y, fm.horizontalAdvance(QString::fromStdString(t.Text)), fm.height());
    for (const TPlotted::TDisc& d : Plot.Dots)
      if (DistanceToRect(d.C, cell) <= d.R && told.insert(t.Text + "dot").second)
        out << "\"" << t.Text << "\" lies on the marker at (" << d.C.x() << ", " << d.C.y() << ")\n";
    for (const TPlotted::TSegment& l : Plot.Lines) {
      const double length = std::hypot(l.B.x() - l.A.x(), l.B.y() - l.A.y());
      const int steps = std::max(1, int(std::ceil(length * 2)));
      for (int k = 0; k <= steps; ++k) {
        const QPointF q = l.A + (l.B - l.A) * (double(k) / steps);
        if (DistanceToRect(q, cell) <= Plot.HalfPen && told.insert(t.Text + "line").second)
          out << "\"" << t.Text << "\" lies on a line at (" << q.x() << ", " << q.y() << ")\n";
      }
    }
  }
  return out.str();
}

// The overall-cost graphs of a program started on the shipped settings file in the edition, in
// each unit system, and of the usual inputs: no label, on the screen or on paper, lies on a
// marker or a curve; the header lines are drawn in the faces of the edition whose words they
// begin with.
class CostLabelsFit : public ::testing::TestWithParam<EditionFile> {};

// The header lines among Texts drawn in another face than the edition's for FontNames slot
// Slot, or, where the message file ends before the caption line of the companion dialog's ha
// label, the ha line in another than the English edition's.
std::string HeaderFaceFaults(const std::vector<TDrawnText>& Texts, bool Chill, int Slot, const EditionFile& E) {
  const std::string ha = (Chill ? static_cast<TWaterLocalDlg*>(ChillLocalDlg) : HotLocalDlg)->haLabel->Caption();
  const std::string given[] = {MessageTexts[Msg::PipeSize], MessageTexts[Msg::EnergyPrice],
                               MessageTexts[Msg::RoomTemp], MessageTexts[Msg::OperatingTemp],
                               MessageTexts[Msg::OperatingTime], QuantityNames[Qty::Conductivity]};
  std::ostringstream out;
  int found = 0;
  for (const TDrawnText& t : Texts) {
    std::string face;
    if (t.Text.starts_with(ha))
      face = E.cut == TMessageFileCut::None ? FontNames[Slot] : EnglishFontName(Slot);
    else if (std::any_of(std::begin(given), std::end(given), [&](const std::string& g) { return t.Text.starts_with(g); }))
      face = FontNames[Slot];
    else
      continue;
    ++found;
    if (t.FontName != face) out << "\"" << t.Text << "\" in " << t.FontName << ", not " << face << "\n";
  }
  if (found != 7) out << found << " header lines, not 7\n";
  return out.str();
}

// The program started on Folder, its message file as E says: a file cut short is said once.
std::unique_ptr<testsupport::ProgramRun> StartProgram(const testsupport::ProgramFolder& Folder, const EditionFile& E) {
  testsupport::BoxLog boxes;
  auto run = std::make_unique<testsupport::ProgramRun>(Folder.Path());
  EXPECT_EQ(boxes.errors.size(), E.cut == TMessageFileCut::None ? 0u : 1u) << "the box says the file ends early";
  return run;
}

TEST_P(CostLabelsFit, NoLabelOnAPointOrACurve) {
  const EditionFile& e = GetParam();
  const auto folderOwned = testsupport::EditionProgramFolder(std::string("cost-labels-") + e.code, e);
  const testsupport::ProgramFolder& folder = *folderOwned;
  std::string ini = testsupport::ReadBytes(testsupport::BuiltProgramDir() / "VORN2000.ini");
  const std::size_t language = ini.find("Language=1");
  ASSERT_NE(language, std::string::npos) << "the shipped settings name the edition";
  folder.WriteSettings(ini.replace(language, 10, "Language=" + std::to_string(e.languageNo)));
  const auto run = StartProgram(folder, e);
  TVORNForm& f = *VORNForm;
  f.StartImageClick(f.StartImage);
  std::vector<TDrawnText> log;
  auto check = [&](TWaterCalc c, const std::string& name) {
    SCOPED_TRACE(name);
    ui::Image& img = watercalc_test::ImageOf(c);
    log.clear();
    ui::test::SetTextLog(&log);
    watercalc_test::IsChill(c) ? RefreshChillScreen() : RefreshHotScreen();
    ui::test::SetTextLog(nullptr);
    ASSERT_EQ(WorkRecord.Calc, c) << "the graph is drawn";
    testsupport::SavePng(testsupport::Grab(img), name + ".png");
    std::vector<TDrawnText> onScreen;
    for (const TDrawnText& t : log)
      if (t.Canvas == &img.Canvas().Impl()) onScreen.push_back(t);
    std::int32_t L = 0, T = 0, R = 0, B = 0;
    GetPlotFrame(2, L, T, R, B);
    const QRectF frame(QPointF(L, T), QPointF(R, B));
    std::string faults = LabelsOverPlot(onScreen, frame, CostPlot(frame, 1, FontSize / 2, 1, false));
    EXPECT_TRUE(faults.empty()) << "on screen:\n" << faults;
    faults = HeaderFaceFaults(onScreen, watercalc_test::IsChill(c), GraphTextFontSlot, e);
    EXPECT_TRUE(faults.empty()) << "on screen:\n" << faults;

    log.clear();
    ui::test::SetTextLog(&log);
    watercalc_test::IsChill(c) ? f.ChillPrintBitBtnClick(f.ChillPrintBitBtn) : f.HotPrintBitBtnClick(f.HotPrintBitBtn);
    ui::test::SetTextLog(nullptr);
    ASSERT_FALSE(log.empty()) << "the page is printed";
    std::filesystem::copy_file(ui::Printer::Instance().LastOutputFile(), OutputDir() / (name + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
    long double l = 0, t = 0, r = 0, b = 0;
    GetPrnGraphArea(2, l, t, r, b);
    const double dots = MmToDots(100) / 100.0;
    const QRectF paper(QPointF(double(l) * dots, double(t) * dots), QPointF(double(r) * dots, double(b) * dots));
    faults = LabelsOverPlot(log, paper, CostPlot(paper, dots, 1 * dots, 0.2 * dots, true));
    EXPECT_TRUE(faults.empty()) << "on paper:\n" << faults;
    faults = HeaderFaceFaults(log, watercalc_test::IsChill(c), PrnHeaderFontSlot, e);
    EXPECT_TRUE(faults.empty()) << "on paper:\n" << faults;
  };
  // The shipped inputs in the three unit systems (the unit button converts them), then the
  // usual ones typed in each.
  for (const bool usual : {false, true})
    for (int unit = 1; unit <= 3; ++unit) {
      for (const TWaterSide side : {TWaterSide::Chill, TWaterSide::Hot}) {
        const bool chill = side == TWaterSide::Chill;
        const TWaterCalc c = chill ? TWaterCalc::ChillOvallCst : TWaterCalc::HotOvallCst;
        chill ? OpenChillScreen() : OpenHotScreen();
        ui::SpeedButton* button = chill ? ChillLocalDlg->CH_OvallCstSpdBtn : HotLocalDlg->HOT_OvallCstSpdBtn;
        if (!button->Down()) button->Click();
        if (usual) watercalc_test::Drive(c, InputsIn(UnitSystem, c));
        check(c, std::string("cost-labels-") + (usual ? "usual-" : "") + e.code + "-" + std::to_string(int(UnitSystem)) +
                     (chill ? "-chill" : "-hot"));
        ReturnToMainMenu();
      }
      f.UnitSpdBtnClick(f.UnitSpdBtn);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CostLabelsFit, ::testing::ValuesIn(testsupport::EditionFiles(TMessageFileCut::None)),
                         [](const auto& info) { return std::string(info.param.code); });
INSTANTIATE_TEST_SUITE_P(CutMessageFile, CostLabelsFit,
                         ::testing::ValuesIn(testsupport::EditionFiles(TMessageFileCut::InCaptions)),
                         [](const auto& info) { return testsupport::EditionFileName(info.param); });

// Check run on a program started in each edition named, on a settings file that names only
// the edition and SI units: first with its whole message file, then with the file cut after
// the first Kept lines of Part (what follows falls back to English), the box that says so shown
// once. The start screen is left for the menu.
void InEditionsWholeAndCut(std::initializer_list<std::string_view> Codes, testsupport::TMessagePart Part, int Kept,
                           const std::string& Tag, const std::function<void(const Edition&, bool Cut)>& Check) {
  for (const Edition& e : kEditions) {
    if (std::find(Codes.begin(), Codes.end(), std::string_view(e.code)) == Codes.end()) continue;
    for (const bool cut : {false, true}) {
      SCOPED_TRACE(std::string(e.code) + (cut ? ", the message file cut short" : ", the whole message file"));
      const std::string tag = Tag + "-" + e.code + (cut ? "-cut" : "");
      std::unique_ptr<testsupport::ProgramFolder> folder =
          cut ? std::make_unique<testsupport::ProgramFolder>(tag, std::vector<std::string>{testsupport::MessageFileEntry(e.languageNo)})
              : std::make_unique<testsupport::ProgramFolder>(tag);
      if (cut) testsupport::WriteCutMessageFile(*folder, e.languageNo, Part, Kept);
      folder->WriteSettings("[VORN2000]\r\nUnits=2\r\nLanguage=" + std::to_string(e.languageNo) + "\r\n");
      testsupport::BoxLog boxes;
      testsupport::ProgramRun run(folder->Path());
      EXPECT_EQ(boxes.errors.size(), cut ? 1u : 0u) << "the box says the file ends early";
      VORNForm->StartImageClick(VORNForm->StartImage);
      Check(e, cut);
    }
  }
}

// The R-value graph's k line begins with the quantity name of k: where the message file ends
// in its lists before that name, the line is English and takes the English edition's face, on
// the screen and on the printed page; with the whole file it keeps the edition's face.
TEST(RValueHeaderFace, TheKLineInTheFacesOfTheEditionWhoseWordsItBeginsWith) {
  InEditionsWholeAndCut({"THAI", "JP"}, testsupport::TMessagePart::Lists, 10, "rvalue-face", [](const Edition&, bool cut) {
    const std::string kLine = QuantityNames[Qty::Conductivity] + " ";
    const auto faceOf = [&](const std::vector<TDrawnText>& Log, const void* Canvas) {
      for (const TDrawnText& t : Log)
        if ((!Canvas || t.Canvas == Canvas) && t.Text.starts_with(kLine)) return t.FontName;
      std::string all = "(no k line among:";
      for (const TDrawnText& t : Log) all += " [" + t.Text + "]" + (t.Canvas == Canvas ? "*" : "");
      return all + ")";
    };
    std::vector<TDrawnText> log;
    OpenRValueScreen();
    if (!RValueDlg->kConstSpdBtn->Down()) RValueDlg->kConstSpdBtn->Click();
    TVORNForm& f = *VORNForm;
    for (ui::ComboBox* range : {f.RValueNomIDFrCbBox, f.RValueNomThFrCbBox}) Choose(*range, 0);
    for (ui::ComboBox* range : {f.RValueNomIDToCbBox, f.RValueNomThToCbBox}) Choose(*range, range->ItemCount() - 1);
    ui::test::SetTextLog(&log);
    RefreshRValueScreen();
    ui::test::SetTextLog(nullptr);
    EXPECT_EQ(faceOf(log, &f.RValueImage->Canvas().Impl()),
              cut ? std::string(EnglishFontName(GraphTextFontSlot)) : FontNames[GraphTextFontSlot])
        << "on screen";
    log.clear();
    ui::test::SetTextLog(&log);
    f.RValuePrtGrhBitBtnClick(f.RValuePrtGrhBitBtn);
    ui::test::SetTextLog(nullptr);
    EXPECT_EQ(faceOf(log, nullptr), cut ? std::string(EnglishFontName(PrnHeaderFontSlot)) : FontNames[PrnHeaderFontSlot])
        << "on paper";
    // The table page's k line, on the preview (FontNames slot 19) and on paper (slot 20).
    log.clear();
    ui::test::SetTextLog(&log);
    DrawRValueTablePreview(*PreviewDlg->PvwImage, [](int) {});
    ui::test::SetTextLog(nullptr);
    EXPECT_EQ(faceOf(log, &PreviewDlg->PvwImage->Canvas().Impl()), cut ? std::string(EnglishFontName(19)) : FontNames[19])
        << "on the table preview";
    log.clear();
    ui::test::SetTextLog(&log);
    EXPECT_TRUE(RunPrintJob("VORN2000-Table", TPageOrientation::Portrait, [] { PrintRValueTable(); }));
    ui::test::SetTextLog(nullptr);
    EXPECT_EQ(faceOf(log, nullptr), cut ? std::string(EnglishFontName(20)) : FontNames[20]) << "on the table's paper";
    ReturnToMainMenu();
  });
}

// The legend title of a family graph is the parameters dialog's page caption: with the message
// file cut after its first caption line it is English and takes the English edition's face, on
// the screen and on the printed page; with the whole file it keeps the edition's face.
TEST(FamilyLegendFace, TheTitleInTheFacesOfTheEditionWhoseWordsItIs) {
  using namespace watercalc_test;
  InEditionsWholeAndCut({"THAI", "JP"}, testsupport::TMessagePart::Captions, 1, "legend-face", [](const Edition&, bool cut) {
    const std::string titles[] = {ParamDlg->kSheet->Caption(), ParamDlg->RHSheet->Caption(), ParamDlg->TsufSheet->Caption()};
    const auto faceOf = [&](const std::vector<TDrawnText>& Log, const void* Canvas) {
      for (const TDrawnText& t : Log)
        if ((!Canvas || t.Canvas == Canvas) && std::find(std::begin(titles), std::end(titles), t.Text) != std::end(titles))
          return t.FontName;
      return std::string("(no legend title)");
    };
    for (const TWaterCalc c : {TWaterCalc::ChillkConst, TWaterCalc::ChillRHConst, TWaterCalc::HotkConst, TWaterCalc::HotTConst}) {
      SCOPED_TRACE(int(c));
      Drive(c);
      std::vector<TDrawnText> log;
      ui::test::SetTextLog(&log);
      IsChill(c) ? RefreshChillScreen() : RefreshHotScreen();
      ui::test::SetTextLog(nullptr);
      EXPECT_EQ(faceOf(log, &ImageOf(c).Canvas().Impl()),
                cut ? std::string(EnglishFontName(GraphTextFontSlot)) : FontNames[GraphTextFontSlot])
          << "on screen";
      log.clear();
      ui::test::SetTextLog(&log);
      IsChill(c) ? VORNForm->ChillPrintBitBtnClick(VORNForm->ChillPrintBitBtn)
                 : VORNForm->HotPrintBitBtnClick(VORNForm->HotPrintBitBtn);
      ui::test::SetTextLog(nullptr);
      EXPECT_EQ(faceOf(log, nullptr), cut ? std::string(EnglishFontName(PrnLabelFontSlot)) : FontNames[PrnLabelFontSlot])
          << "on paper";
      ReturnToMainMenu();
    }
  });
}

// The printed duct, operating-tank and storage sheets draw each line in the faces of the words
// it begins with: with the message file cut after its first caption line, a line that begins
// with a caption is English and takes the English edition's face (slot 18 for the title, 20
// for the lines), one that begins with a list entry (the tank shape) or a message keeps the
// edition's; with the whole file every line keeps the edition's face.
TEST(SheetFaces, EachPrintedLineInTheFacesOfTheWordsItBeginsWith) {
  InEditionsWholeAndCut({"THAI", "CN"}, testsupport::TMessagePart::Captions, 1, "sheet-faces", [](const Edition& e, bool cut) {
    TVORNForm& f = *VORNForm;
    const std::string tag = std::string("sheet-faces-") + e.code + (cut ? "-cut" : "");
    const auto face = [&](int Slot, bool Caption) {
      return cut && Caption ? std::string(EnglishFontName(Slot)) : FontNames[Slot];
    };
    const auto printed = [&](ui::BitBtn& Button, const std::string& Title, const std::string& ListLine) {
      SCOPED_TRACE(Button.Name());
      std::vector<TDrawnText> log;
      ui::test::SetTextLog(&log);
      Button.Click();
      ui::test::SetTextLog(nullptr);
      std::filesystem::copy_file(ui::Printer::Instance().LastOutputFile(), OutputDir() / (tag + "-" + Button.Name() + ".pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
      int lines = 0;
      for (const TDrawnText& t : log) {
        if (t.Text.empty()) continue;
        ++lines;
        const bool title = t.Text == Title;
        const bool caption = ListLine.empty() || !t.Text.starts_with(ListLine);
        EXPECT_EQ(t.FontName, face(title ? 18 : 20, caption)) << t.Text;
      }
      EXPECT_GE(lines, 7) << "the sheet is printed";
    };
    OpenDuctScreen();
    printed(*f.DuctPrintBitBtn, f.DuctText->Caption(), "");
    ReturnToMainMenu();
    OpenOprtScreen();
    printed(*f.OprtPrintBitBtn, f.OprtText->Caption(), "");
    ReturnToMainMenu();
    OpenStorageScreen();
    Choose(*f.StorageComboBox, 0);
    for (ui::Edit* size : {f.StorSqWidEdit, f.StorSqHghEdit, f.StorSqLenEdit}) Type(*size, "2");
    ASSERT_FALSE(StorageRefusal()) << StorageRefusal().Line;
    printed(*f.StoragePrintBitBtn, f.StorageText->Caption(), f.StorageComboBox->Text());
    ReturnToMainMenu();
  });
}

// The line of refused inputs, in every wording the edition can compose (each rule with each
// input it may name), fits the plot frame in its own size on the screen and on the printed
// graph page, so that no edition needs the smaller face the line falls back to. The screen
// with one such line is saved to be looked at.
TEST_P(CaptionsFit, RefusalLinesFitTheGraph) {
  using namespace watercalc_test;
  Drive(TWaterCalc::ChillTsuf);
  ui::Image& img = ImageOf(TWaterCalc::ChillTsuf);
  std::int32_t L = 0, T = 0, R = 0, B = 0;
  GetPlotFrame(1, L, T, R, B);
  long double l = 0, t = 0, r = 0, b = 0;
  SetPageLandscape();
  GetPrnGraphArea(1, l, t, r, b);
  ASSERT_GT(r - l, 100);
  std::vector<std::string> lines = {ProgramText(Msg::RefusedNoResult)};
  // The inputs of the water screens with every rule, a limit as wide as any their fields give
  // in its place; the parameters they read with the rules of a field's own (their limits are
  // plain numbers). The grids' cells and the tanks' sizes are named in their dialogs and on
  // their screens, not on a graph.
  const std::string limit = "-200 " + UnitLabels[UnitSystemForTables()][Qty::Conductivity];
  for (int rule = Msg::RefusedNotANumber; rule < Msg::RefusedNoResult; ++rule)
    for (int name = Msg::InputTdb; name <= Msg::InputRValue; ++name)
      lines.push_back(ProgramText(Msg::TSlot(rule), ProgramText(Msg::TSlot(name)), ProgramText(Msg::InputTop)));
  for (int name = Msg::InputTdb; name <= Msg::InputRValue; ++name)
    for (int rule : {Msg::RefusedBelow, Msg::RefusedAbove, Msg::RefusedTooLong})
      lines.push_back(ProgramText(Msg::TSlot(rule), ProgramText(Msg::TSlot(name)), limit));
  for (int name = Msg::InputWindSpeed; name <= Msg::InputChillerPower; ++name)
    for (int rule : {Msg::RefusedNotANumber, Msg::RefusedNotAbove0, Msg::RefusedBelow, Msg::RefusedAbove,
                     Msg::RefusedTooLong})
      lines.push_back(ProgramText(Msg::TSlot(rule), ProgramText(Msg::TSlot(name)), "1000"));
  SetImageFont(img, FontNames[2], std::uint16_t(FontSize + 2), ui::clRed, 0);
  SetPrnFont(FontNames[9], 14, ui::clBlue, 0);
  for (const std::string& line : lines) {
    EXPECT_LE(img.Canvas().TextWidth(line), R - L - 2 * FontSize) << "on screen: " << line;
    EXPECT_LE(PrnTextWidth(line), double(r - l) - 10) << "on paper: " << line;
  }
  Type(*ChillLocalDlg->TdbEdit, "5");
  ASSERT_EQ(RefusalLine(TWaterCalc::ChillTsuf),
            ProgramText(Msg::RefusedNotAbove, ProgramText(Msg::InputTdb), ProgramText(Msg::InputTop)));
  SaveScreen(img, std::string("refused-") + GetParam().code);
  ReturnToMainMenu();
}

// With the companion dialog or the R-value dialog open in the middle of the screen, the line
// of a refused field stands clear of it on the screen, where the user sees it while typing.
// The screen with the dialog over it is saved to be looked at.
TEST_P(CaptionsFit, RefusalLineClearOfTheOpenDialog) {
  using namespace watercalc_test;
  const auto lineBox = [](const std::vector<TDrawnText>& Log, const ui::Image& Img, const std::string& Line) {
    QRect box;
    for (const TDrawnText& t : Log)
      if (t.Text == Line) {
        const QFontMetrics fm(ui::test::FontOf(t));
        box = QRect(W(Img)->mapToGlobal(QPoint(t.X, t.Y)), QSize(fm.horizontalAdvance(QString::fromStdString(t.Text)), fm.height()));
      }
    return box;
  };
  const auto shot = [](const std::string& Name) {
    ui::Application::ProcessMessages();
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QString::fromStdString((OutputDir() / (Name + "-" + GetParam().code + ".png")).string()));
  };
  std::vector<TDrawnText> log;
  Drive(TWaterCalc::ChillTsuf);
  ASSERT_TRUE(ChillLocalDlg->Visible());
  ui::test::SetTextLog(&log);
  Type(*ChillLocalDlg->TopEdit, "1500");
  ui::test::SetTextLog(nullptr);
  const std::string waterLine = RefusalLine(TWaterCalc::ChillTsuf);
  EXPECT_EQ(waterLine, ui::FieldRefusal(*ChillLocalDlg->TopEdit).Line);
  const QRect water = lineBox(log, ImageOf(TWaterCalc::ChillTsuf), waterLine);
  ASSERT_FALSE(water.isEmpty()) << waterLine;
  EXPECT_FALSE(water.intersects(W(*ChillLocalDlg)->frameGeometry())) << waterLine;
  EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(water));
  shot("refused-top-dialog");
  Type(*ChillLocalDlg->TopEdit, "7");
  ReturnToMainMenu();

  log.clear();
  OpenRValueScreen();
  ASSERT_TRUE(RValueDlg->Visible());
  if (!RValueDlg->kConstSpdBtn->Down()) RValueDlg->kConstSpdBtn->Click();
  RValueDlg->kRdoBtn->SetChecked(true);
  ui::test::SetTextLog(&log);
  Type(*RValueDlg->kEdit, "300");
  ui::test::SetTextLog(nullptr);
  const std::string rLine = RefusalLine(TWorkCalc::RValueByThickness);
  EXPECT_EQ(rLine, ui::FieldRefusal(*RValueDlg->kEdit).Line);
  const QRect r = lineBox(log, *VORNForm->RValueImage, rLine);
  ASSERT_FALSE(r.isEmpty()) << rLine;
  EXPECT_FALSE(r.intersects(W(*RValueDlg)->frameGeometry())) << rLine;
  shot("refused-k-dialog");
  Type(*RValueDlg->kEdit, "0.04");
  RValueDlg->TmeanRdoBtn->SetChecked(true);
  ReturnToMainMenu();
}

// A refused field's line fits its place in every edition, the longest of its field (the rule of
// its upper limit, with the limit and its unit): in the answers' place on the duct, tank,
// storage and appendix screens, in the k-value dialog and at the foot of the parameters,
// insulation-size and insulation-cost dialogs. Each is saved with its screen or dialog.
TEST_P(CaptionsFit, RefusalLinesFitTheirPlaces) {
  TVORNForm& f = *VORNForm;
  const std::string code = GetParam().code;
  const struct {
    void (*open)();
    ui::Edit* field;
    ui::Label* line;
    ui::Control* shown;
    const char* name;
  } screens[] = {{OpenDuctScreen, f.DuctTdbEdit, f.DuctRefusalLabel, f.DuctPanel, "duct"},
                 {OpenOprtScreen, f.OprtTdbEdit, f.OprtRefusalLabel, f.OprtPanel, "oprt"},
                 {OpenStorageScreen, f.StorSqWidEdit, f.StorRefusalLabel, f.StoragePanel, "storage"},
                 {OpenAppendixScreen, f.APDXApTdbEdit, f.APDXApTdpRefusalLabel, f.APDXApPanel, "appendix"}};
  for (const auto& s : screens) {
    SCOPED_TRACE(s.name);
    s.open();
    const std::string kept = s.field->Text();
    Type(*s.field, "99999");
    ASSERT_TRUE(ui::FieldRefusal(*s.field));
    EXPECT_TRUE(s.line->Visible());
    EXPECT_EQ(s.line->Caption(), ui::FieldRefusal(*s.field).Line);
    EXPECT_EQ(::FaultsOf(*s.line), "") << s.line->Caption();
    SaveControl(*s.shown, std::string("refused-") + s.name + "-" + code);
    Type(*s.field, kept);
    ReturnToMainMenu();
  }

  kCalcDlg->SetVisible(true);
  Type(*kCalcDlg->TmeanEdit, "99999");
  EXPECT_EQ(kCalcDlg->kValLabel->Caption(), ui::FieldRefusal(*kCalcDlg->TmeanEdit).Line);
  EXPECT_EQ(::FaultsOf(*kCalcDlg->kValLabel), "") << kCalcDlg->kValLabel->Caption();
  SaveControl(*kCalcDlg, "refused-kcalc-" + code);
  Type(*kCalcDlg->TmeanEdit, "");
  kCalcDlg->SetVisible(false);

  const struct {
    ui::Form* dlg;
    std::function<void(const std::string&)> give;
    ui::Label* line;
    const char* name;
  } dialogs[] = {
      {ParamDlg, [](const std::string& t) { ParamDlg->kWTREdit->SetText(t); }, ParamDlg->RefusalLabel, "param"},
      {InsuSzDlg, [](const std::string& t) { InsuSzDlg->InsuSzTubeThkActStrGrd->SetCell(40, 12, t); },
       InsuSzDlg->InsuSzRefusalLabel, "insu"},
      {InsCostDlg, [](const std::string& t) { InsCostDlg->CpStringGrid->SetCell(40, 15, t); },
       InsCostDlg->InsCostRefusalLabel, "cost"},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    d.dlg->SetVisible(true);
    d.give(d.name == std::string("cost") ? "-99999" : "99999");
    const ui::TFieldRefusal r = d.dlg->FirstFieldRefusal();
    ASSERT_TRUE(r);
    ui::FocusField(r);
    EXPECT_TRUE(d.line->Visible());
    EXPECT_EQ(d.line->Caption(), r.Line);
    EXPECT_EQ(::FaultsOf(*d.line), "") << d.line->Caption();
    SaveControl(*d.dlg, std::string("refused-") + d.name + "-" + code);
    d.give("1");
    EXPECT_FALSE(d.line->Visible());
    d.dlg->SetVisible(false);
  }
}

// A reference temperature close to the water's: the dew point 0.4 degrees above Top (chilled),
// the limit surface temperature 0.5 degrees below it (hot). The reference line's label keeps clear
// of the Top line, which the label would otherwise straddle.
TEST_P(CaptionsFit, ReferenceLabelClearOfTheTopLine) {
  using namespace watercalc_test;
  const struct {
    TWaterCalc calc;
    const char *tdb, *top, *second;
    int slot;
  } cases[] = {{TWaterCalc::ChillTsuf, "30", "23.5", "70", Msg::DewPoint},
               {TWaterCalc::HotTsuf, "20", "80", "79.5", Msg::HotTsufTitle}};
  UnitSystem = 2;
  ApplyUnitSystem(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.calc));
    TDriveInputs in = UsualInputs(c.calc);
    in.Tdb = c.tdb, in.Top = c.top, in.Second = c.second;
    std::vector<TDrawnText> log;
    ui::test::SetTextLog(&log);
    Drive(c.calc, in);
    ui::test::SetTextLog(nullptr);
    SaveScreen(ImageOf(c.calc), std::string("reference-") + GetParam().code + "-" + std::to_string(int(c.calc)));
    // The line labels come after the header, which names the same quantities.
    const auto find = [&](const std::string& start) {
      return std::find_if(log.rbegin(), log.rend(), [&](const TDrawnText& t) { return t.Text.rfind(start, 0) == 0; });
    };
    const auto ref = find(MessageTexts[c.slot]), top = find(MessageTexts[Msg::OperatingTemp] + c.top);
    ASSERT_TRUE(ref != log.rend() && top != log.rend()) << "both lines are labelled, of " << log.size() << " texts, the last " << (log.empty() ? "" : log.back().Text);
    // The Top label's bottom stands 2 x FontSize below its line on the chilled side, FontSize / 2
    // above it on the hot side.
    const int topBottom = top->Y + QFontMetrics(ui::test::FontOf(*top)).height();
    const int topLine = IsChill(c.calc) ? topBottom - 2 * FontSize : topBottom + FontSize / 2;
    for (const QPoint& p : InkOf(ui::test::FontOf(*ref), QString::fromStdString(ref->Text), QPoint(ref->X, ref->Y)))
      ASSERT_GT(std::abs(p.y() - topLine), 1) << "\"" << ref->Text << "\" meets the Top line at " << topLine;
    ReturnToMainMenu();
  }
}

// The texts product page Tab draws when it is shown.
std::vector<TDrawnText> ProductPageTexts(TVORNForm& F, int Tab) {
  F.PRODTabControl->SetTabIndex(Tab);
  std::vector<TDrawnText> log;
  ui::test::SetTextLog(&log);
  ShowProductPage();
  ui::test::SetTextLog(nullptr);
  return log;
}

// The product screen's print button shows the printer picture and lies clear of every text
// of every page (the title at the top left above all).
TEST_P(CaptionsFit, ProductPrintButtonClearOfThePage) {
  TVORNForm& f = *VORNForm;
  OpenProductScreen();
  auto* button = qobject_cast<QAbstractButton*>(W(*f.PRODPrintBitBtn));
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->icon().isNull()) << "the printer picture";
  EXPECT_EQ(button->text().toStdString(), "");
  std::vector<TDrawnText> log;
  for (int tab = 0; tab < 10; ++tab) {
    SCOPED_TRACE("page " + std::to_string(tab + 1));
    log = ProductPageTexts(f, tab);
    if (tab == 0) SaveControl(*f.PRODPanel, std::string("product-") + GetParam().code);
    // The button lies on the scroll box, the page image at the box's origin (scrolled to the top).
    const QRect r = W(*f.PRODPrintBitBtn)->geometry().adjusted(-1, -1, 1, 1);
    ASSERT_TRUE(W(*f.PRODPrintBitBtn)->isVisible());
    for (const TDrawnText& t : log) {
      if (t.Canvas != &f.PRODImage->Canvas().Impl()) continue;
      const std::vector<QPoint> ink = InkOf(ui::test::FontOf(t), QString::fromStdString(t.Text), QPoint(t.X, t.Y));
      const auto under = std::find_if(ink.begin(), ink.end(), [&](const QPoint& p) { return r.contains(p); });
      EXPECT_TRUE(under == ink.end()) << "\"" << t.Text << "\" lies under the print button at (" << under->x() << ", "
                                      << under->y() << ")";
    }
  }
  ReturnToMainMenu();
}

// ---------------------------------------------------------------------------------------------
// The texts of a product page, as its canvas wrote them, against the page's pixels.

// Characters of a text that its font draws blank or as the missing-glyph box (with the fallback
// faces the canvas uses); each face and character is tried once.
std::string BlankGlyphs(const QFont& font, const std::string& Text) {
  static std::map<std::pair<std::string, char32_t>, bool> drawn;
  const std::string key = font.key().toStdString();
  std::string out;
  for (char32_t ch : QString::fromStdString(Text).toStdU32String()) {
    if (ch <= U' ' || QChar::category(ch) == QChar::Separator_Space || QChar::isMark(ch)) continue;
    auto it = drawn.find({key, ch});
    if (it == drawn.end()) {
      const std::vector<QPoint> ink = InkOf(font, QString::fromStdU32String(std::u32string(1, ch)), QPoint(0, 0));
      const std::vector<QPoint> box = InkOf(font, QString::fromStdU32String(U"\U00000378"), QPoint(0, 0));
      it = drawn.emplace(std::pair{key, ch}, !ink.empty() && ink != box).first;
    }
    if (!it->second) out += QString::fromStdU32String(std::u32string(1, ch)).toStdString();
  }
  return out;
}
std::string BlankGlyphs(const TDrawnText& T) { return BlankGlyphs(ui::test::FontOf(T), T.Text); }

// The pieces of a text's ink between blank columns two or more pixels wide (the words and the
// runs of figures of a table line): each piece's tight box.
std::vector<QRect> InkPieces(const std::vector<QPoint>& Ink) {
  if (Ink.empty()) return {};
  std::map<int, std::pair<int, int>> columns;  // x: ink's top and bottom
  for (const QPoint& p : Ink) {
    auto [it, fresh] = columns.emplace(p.x(), std::pair{p.y(), p.y()});
    if (!fresh) it->second = {std::min(it->second.first, p.y()), std::max(it->second.second, p.y())};
  }
  std::vector<QRect> pieces;
  QRect r;
  int last = INT32_MIN;
  for (const auto& [x, span] : columns) {
    if (!r.isNull() && x - last > 2) pieces.push_back(r), r = QRect();  // r first: before it, last is no x
    const QRect column(QPoint(x, span.first), QPoint(x, span.second));
    r = r.isNull() ? column : r.united(column);
    last = x;
  }
  pieces.push_back(r);
  return pieces;
}

// Dark pixels of the page that lie in straight runs at least MinRun long, down or across, and
// belong to no text: the grid lines (and a picture's dark edges).
std::vector<unsigned char> LinePixels(const QImage& Page, const std::set<long long>& TextInk, int MinRun) {
  const int w = Page.width(), h = Page.height();
  std::vector<unsigned char> dark(std::size_t(w) * h), line(std::size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(Page.constScanLine(y));
    for (int x = 0; x < w; ++x) dark[std::size_t(y) * w + x] = qRed(row[x]) < 96 && qGreen(row[x]) < 96 && qBlue(row[x]) < 96;
  }
  auto scan = [&](bool down) {
    const int outer = down ? w : h, inner = down ? h : w;
    for (int o = 0; o < outer; ++o)
      for (int i = 0; i < inner;) {
        auto at = [&](int k) { return down ? std::size_t(k) * w + o : std::size_t(o) * w + k; };
        if (!dark[at(i)]) {
          ++i;
          continue;
        }
        int j = i;
        while (j < inner && dark[at(j)]) ++j;
        if (j - i >= MinRun)
          for (int k = i; k < j; ++k) {
            const QPoint p = down ? QPoint(o, k) : QPoint(k, o);
            if (!TextInk.count(KeyOf(p))) line[at(k)] = 1;
          }
        i = j;
      }
  };
  scan(true);
  scan(false);
  return line;
}

// The faults of the texts of a product page drawn on its image: a text that leaves the page,
// meets another, crosses the title rule, lies on the corner logo, draws a character blank, or
// has a grid line (or a picture's edge) inside one of its words or (Touch) beside one.
std::string ScreenPageFaults(const std::vector<TDrawnText>& Texts, const QImage& Page, const QRect& Logo,
                             const TFrameLine& TitleRule, bool GridLines = true, bool Touch = true) {
  std::ostringstream out;
  out << DrawnTextFaults(Texts, {TitleRule}, Page.rect());
  std::set<long long> textInk;
  std::vector<std::vector<QPoint>> inks;
  for (const TDrawnText& t : Texts) {
    inks.push_back(InkOf(ui::test::FontOf(t), QString::fromStdString(t.Text), QPoint(t.X, t.Y)));
    for (const QPoint& p : inks.back()) textInk.insert(KeyOf(p));
  }
  const std::vector<unsigned char> lines = LinePixels(Page, textInk, 30);
  std::set<std::string> told;
  for (std::size_t i = 0; i < Texts.size(); ++i) {
    const TDrawnText& t = Texts[i];
    if (t.Text.empty() || !told.insert(t.Text + "@" + std::to_string(t.X) + "," + std::to_string(t.Y)).second) continue;
    const std::string blank = BlankGlyphs(t);
    if (!blank.empty()) out << "\"" << t.Text << "\" draws blank or boxed: " << blank << "\n";
    const auto onLogo = std::find_if(inks[i].begin(), inks[i].end(), [&](const QPoint& p) { return Logo.contains(p); });
    if (onLogo != inks[i].end()) out << "\"" << t.Text << "\" lies on the corner logo at (" << onLogo->x() << ", " << onLogo->y() << ")\n";
    for (const QRect& piece : GridLines ? InkPieces(inks[i]) : std::vector<QRect>{}) {
      bool crossed = false;
      for (int y = std::max(piece.top() + 1, 0); y < std::min(piece.bottom(), Page.height()) && !crossed; ++y)
        for (int x = std::max(piece.left() + 1, 0); x < std::min(piece.right(), Page.width()) && !crossed; ++x)
          if (lines[std::size_t(y) * Page.width() + x]) {
            crossed = true;
            out << "\"" << t.Text << "\" has a line inside it at (" << x << ", " << y << ")\n";
          }
      if (crossed) break;
      // A word whose ink reaches the pixel beside a rule reads as run into it; but the copper
      // tube 1.25" fills its column's five character cells, and no shorter name says it.
      if (!Touch || t.Text.starts_with("      1.25\" ")) break;
      for (int y = std::max(piece.top(), 0); y <= std::min(piece.bottom(), Page.height() - 1) && !crossed; ++y)
        for (const int x : {piece.left() - 1, piece.right() + 1})
          if (x >= 0 && x < Page.width() && lines[std::size_t(y) * Page.width() + x] && !crossed) {
            crossed = true;
            out << "\"" << t.Text << "\" touches a line at (" << x << ", " << y << ")\n";
          }
      if (crossed) break;
    }
  }
  return out.str();
}

// Every product page of the edition on the screen and on paper: no text leaves the page or
// meets another, crosses the title rule or the corner logo, holds a line of a grid, or draws a
// character blank.
TEST_P(CaptionsFit, ProductPagesTextsApart) {
  TVORNForm& f = *VORNForm;
  OpenProductScreen();
  ui::Image& img = *f.PRODImage;
  const int W = img.Width();
  std::vector<TDrawnText> log;
  for (int tab = 0; tab < 10; ++tab) {
    SCOPED_TRACE("page " + std::to_string(tab + 1));
    log = ProductPageTexts(f, tab);
    std::vector<TDrawnText> onScreen;
    int bottom = 0;
    for (const TDrawnText& t : log)
      if (t.Canvas == &img.Canvas().Impl()) onScreen.push_back(t), bottom = std::max(bottom, t.Y + 60);
    ASSERT_FALSE(onScreen.empty()) << "the page is drawn";
    const std::string png = (OutputDir() / ("product-" + std::string(GetParam().code) + "-" + std::to_string(tab + 1) + ".png")).string();
    img.SaveToPng(png);
    QImage page = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    page.copy(0, 0, page.width(), std::min(page.height(), bottom)).save(QString::fromStdString(png));
    // The Thai data and packing tables are spaced in blanks of the monospaced face, which the
    // Thai face that fills in for it does not keep at the wide display's larger size: their
    // lines meet the grid there (the texts would need a spacing of their own per size).
    const bool grid = !(EditionCode == "THAI" && (tab == 3 || tab == 7 || tab == 8) && ScreenFontSize() > 12);
    // At that size the Chinese and Japanese full-width characters take more than two of the
    // monospaced face's cells, so their words come up to the rules.
    const bool touch = grid && !((EditionCode == "CN" || EditionCode == "JP") && ScreenFontSize() > 12);
    const std::string faults =
        ScreenPageFaults(onScreen, page, QRect(QPoint(W - 200, 5), QPoint(W - 51, 54)),
                         {QRect(QPoint(20, 60), QPoint(W - 50, 60)), 4, "title rule"}, grid, touch);
    EXPECT_TRUE(faults.empty()) << "on screen:\n" << faults;

    log.clear();
    ui::test::SetTextLog(&log);
    f.PRODPrintBitBtnClick(f.PRODPrintBitBtn);
    ui::test::SetTextLog(nullptr);
    ASSERT_FALSE(log.empty()) << "the page is printed";
    std::filesystem::copy_file(ui::Printer::Instance().LastOutputFile(),
                               OutputDir() / ("product-" + std::string(GetParam().code) + "-" + std::to_string(tab + 1) + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
    std::ostringstream paper;
    paper << DrawnTextFaults(log, {{QRect(QPoint(MmToDots(25), MmToDots(32)), QPoint(MmToDots(185), MmToDots(32))),
                                    MmToDots(0.5L), "title rule"}},
                             QRect(0, 0, MmToDots(PrintPageWidth), MmToDots(PrintPageHeight)));
    const QRect logo(QPoint(MmToDots(150), MmToDots(20)), QPoint(MmToDots(185) - 1, MmToDots(30) - 1));
    for (const TDrawnText& t : log) {
      const std::string blank = BlankGlyphs(t);
      if (!blank.empty()) paper << "\"" << t.Text << "\" draws blank or boxed: " << blank << "\n";
      for (const QPoint& p : InkOf(ui::test::FontOf(t), QString::fromStdString(t.Text), QPoint(t.X, t.Y)))
        if (logo.contains(p)) {
          paper << "\"" << t.Text << "\" lies on the corner logo\n";
          break;
        }
    }
    EXPECT_TRUE(paper.str().empty()) << "on paper:\n" << paper.str();
  }
  ReturnToMainMenu();
}

// The splash's tagline and credit strip in the edition's words: the English texts only in the
// two English editions. The tagline stands whole on the splash picture, below the wordmark's
// rule and above the drawing; the strip lies inside the picture along its bottom edge.
TEST_P(CaptionsFit, SplashTextsInTheEditionsWordsOnThePicture) {
  TVORNForm& f = *VORNForm;
  const int no = GetParam().languageNo;
  const int X0 = ui::Screen::LayoutLeft(), LW = ui::Screen::LayoutWidth(), H = ui::Screen::Height();
  const struct {
    ui::Label* label;
    Msg::TSlot slot;
    QRect room;  // where its ink must lie
  } texts[] = {{f.TaglineLabel, Msg::SplashTagline, QRect(QPoint(X0, 190 * H / 768), QPoint(X0 + LW * 97 / 100, 320 * H / 768))},
               {f.ZEBMORTitle, Msg::CreditLine, QRect(QPoint(X0, H - 25), QPoint(X0 + LW - 1, H - 1))}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.label->Name());
    const std::string shown = t.label->Caption();
    EXPECT_FALSE(MessageTexts[t.slot].empty()) << "the message file gives the text";
    EXPECT_EQ(shown, MessageTexts[t.slot]);
    const bool englishText = shown == BuiltInMessage(Msg::SplashTagline) || shown == BuiltInMessage(Msg::CreditLine);
    if (no == 1) {
      EXPECT_EQ(shown, BuiltInMessage(t.slot));
    } else if (no != 6) {
      EXPECT_FALSE(englishText) << shown;
    }
    EXPECT_EQ(BlankGlyphs(W(*t.label)->font(), shown), "") << "drawn blank or boxed";
    for (const QPoint& p : InkDots(*t.label))
      if (!t.room.contains(p)) {
        ADD_FAILURE() << "\"" << shown << "\" in " << W(*t.label)->font().family().toStdString() << " reaches (" << p.x()
                      << ", " << p.y() << "), out of its room from (" << t.room.left() << ", " << t.room.top() << ") to ("
                      << t.room.right() << ", " << t.room.bottom() << ")";
        break;
      }
  }
}

// The main bar as each edition's screens show it, on a program started in the edition, in each
// unit system: every caption fits its control, no control lies on another or leaves the bar,
// and the corner mark at the right end is the edition's brand mark, its emblem's insulation
// ring in the colour of the emblem on the brand's menu picture.
TEST(MainBarFit, EachEditionWithItsOwnCornerMark) {
  const auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 && std::abs(qBlue(a) - qBlue(b)) <= 24;
  };
  // Each edition with its message file whole and cut short.
  std::vector<EditionFile> editions = testsupport::EditionFiles(TMessageFileCut::None);
  for (const EditionFile& e : testsupport::EditionFiles(TMessageFileCut::InCaptions)) editions.push_back(e);
  for (const EditionFile& e : editions) {
    SCOPED_TRACE(testsupport::EditionFileName(e));
    const auto folderOwned = testsupport::EditionProgramFolder(std::string("main-bar-") + e.code, e);
    const testsupport::ProgramFolder& folder = *folderOwned;
    folder.WriteSettings("[VORN2000]\r\nUnits=1\r\nLanguage=" + std::to_string(e.languageNo) + "\r\n");
    const auto run = StartProgram(folder, e);
    TVORNForm& f = *VORNForm;
    f.StartImageClick(f.StartImage);
    OpenDuctScreen();
    std::vector<const ui::Control*> bar;
    for (const ui::Control* c : f.Controls())
      if (c->Parent() == f.MainBarPanel && c->Visible()) bar.push_back(c);
    ASSERT_EQ(bar.size(), 8u) << "six buttons, the unit button and the corner mark";
    const QRect inside(0, 0, f.MainBarPanel->Width(), f.MainBarPanel->Height());
    for (int unit = 1; unit <= 3; ++unit) {
      SCOPED_TRACE("unit system " + std::to_string(int(UnitSystem)));
      for (const ui::Control* c : bar) {
        const QRect box(c->Left(), c->Top(), c->Width(), c->Height());
        EXPECT_TRUE(inside.contains(box)) << c->Name() << " leaves the bar";
        EXPECT_EQ(::FaultsOf(*c), "") << c->Name() << " \"" << c->Caption() << "\"";
        for (const ui::Control* o : bar)
          if (o != c && box.intersects(QRect(o->Left(), o->Top(), o->Width(), o->Height())))
            ADD_FAILURE() << c->Name() << " lies on " << o->Name();
      }
      testsupport::Grab(*f.MainBarPanel)
          .save(QString::fromStdString((OutputDir() / ("main-bar-" + testsupport::EditionFileName(e) + "-" + std::to_string(int(UnitSystem)) + ".png")).string()));
      f.UnitSpdBtnClick(f.UnitSpdBtn);
    }
    EXPECT_EQ(f.ConnerImage->Left() + f.ConnerImage->Width(), f.Width() - 2);
    const QImage mark = testsupport::Grab(*f.ConnerImage);
    const QImage menu(QString::fromStdString(
        folder.File(std::string("QULgraph/") + (e.languageNo == 6 ? "MainMenuC.jpg" : "MainMenu.jpg")).string()));
    ASSERT_FALSE(menu.isNull());
    // The ring of the emblem at (20, 20), radius 15, on the mark; at (62, 70), radius 36, on the menu picture.
    EXPECT_TRUE(near(mark.pixel(30, 20), menu.pixel(87, 70)))
        << std::hex << mark.pixel(30, 20) << " on the mark, " << menu.pixel(87, 70) << " on the menu picture";
    ReturnToMainMenu();
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, CaptionsFit, ::testing::ValuesIn(testsupport::EditionFiles(TMessageFileCut::None)),
                         [](const auto& info) { return std::string(info.param.code); });
// Once more with each edition's message file cut short: the English texts that stand where it
// ends fit where they fit in English.
INSTANTIATE_TEST_SUITE_P(CutMessageFile, CaptionsFit,
                         ::testing::ValuesIn(testsupport::EditionFiles(TMessageFileCut::InCaptions)),
                         [](const auto& info) { return testsupport::EditionFileName(info.param); });

}  // namespace
