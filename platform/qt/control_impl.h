#pragma once
// Inside the layer only: the Qt side of every control. A ControlImpl owns the control's
// widget, keeps the form library's own state (visible flag, font, colour, alignment) and
// turns Qt's input events into the control's events.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

class QLineEdit;
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/types.h"

namespace ui {

inline QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline std::string FromQ(const QString& s) {
  const QByteArray b = s.toUtf8();
  return std::string(b.constData(), size_t(b.size()));
}
inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQColor(const QColor& c) { return RGBColor(c.red(), c.green(), c.blue()); }

// Points to whole pixels at 96 dpi, halves away from zero (as MulDiv rounds).
int PointsToPixels96(int points);
// The Qt font of a control font.
QFont ControlQFont(const TFontSpec& font);
// Font metrics of a control font: whole-pixel advances, as the text is drawn.
int ControlTextAdvance(const TFontSpec& font, const std::string& text);
int ControlTextHeight(const TFontSpec& font);

Qt::Alignment ToQtAlignment(TAlignment a);
TShiftState ShiftFromQt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons);
// Qt key code to the virtual key code handlers see; 0 for keys the program never asks for.
int VirtualKeyFromQt(int qtKey);
// The character a key event types, as the key filter sees it (0: none). Backspace, Enter and
// Escape count as typed characters; Delete and the other keys without a character do not.
char32_t TypedCharacter(const QString& text, int qtKey);

// How a control is stacked among its siblings: graphic controls (images, labels, shapes,
// speed buttons) always lie under windowed ones (panels, edits, lists ...).
enum class StackLayer { Graphic, Windowed };

class ControlImpl : public QObject {
 public:
  ControlImpl(QWidget* widget, StackLayer layer);
  ~ControlImpl() override;

  // Called once, by the constructor of the control kind that made this impl, first thing in
  // its body: the owner is then an object of that kind, whose events the impl connects.
  virtual void Attach(Control* owner);

  Control* owner = nullptr;
  QWidget* widget = nullptr;  // owned
  StackLayer layer;
  bool isForm = false;
  bool visibleFlag = true;
  bool enabledFlag = true;
  TAlign align = TAlign::None;
  QMargins alignMargins;  // kept free around the control inside its aligned area
  std::vector<Control*> children;  // creation order
  bool destroying = false;
  int handling = 0;  // handlers of this control running now (see RunHandler)

  TFontSpec font;
  bool fontSet = false;  // false: the parent's font
  TColor color = clBtnFace;
  bool colorSet = false;  // false: the kind's default colour (labels: the parent's)
  std::string caption;
  std::string hint;
  bool showHint = true;

  // Mouse events on plain surfaces are handled here and go no further; controls with their
  // own mouse handling (edits, lists, buttons) let Qt see them too.
  bool consumeMouse = true;
  bool clickFromWidget = false;  // OnClick comes from the widget's own click signal

  // The widget that the children's widgets lie on.
  virtual QWidget* ClientWidget() const { return widget; }
  // The area aligned children share, in ClientWidget coordinates.
  virtual QRect AlignRect() const;
  virtual void ApplyFont();
  virtual void ApplyColor();
  virtual void ApplyCaption() {}
  virtual TColor DefaultColor() const { return clBtnFace; }
  virtual void Resized() {}  // after the widget's size changed
  // Makes what the control puts off until it is needed (an editable list's edit), for a
  // caller that reaches its widgets directly.
  virtual void Realize() {}
  // Mouse position in the control's own coordinates (an image: picture pixels).
  virtual QPoint MapMouse(const QPoint& p) const { return p; }
  virtual void SetVisibleFlag(bool v);

  // A number field: an edit or an editable list takes a rule for its text (Col 0), a grid one
  // for a column of its cells; false where the kind takes none.
  virtual bool TakeNumberRule(int Col, TNumberRule Rule) {
    (void)Col, (void)Rule;
    return false;
  }
  virtual bool HasNumberRule() const { return false; }
  // The refusal of its text read now, the look following it (a grid: its first refused cell).
  virtual TFieldRefusal ReadRefusal() { return {}; }
  // The refusal its look shows.
  virtual TFieldRefusal ShownRefusal() const { return {}; }
  // Its look read again where its rule follows the settings (RecheckNumberFields).
  virtual void Recheck() {}
  // A grid's cell read now.
  virtual TFieldRefusal ReadCellRefusal(int Col, int Row) {
    (void)Col, (void)Row;
    return {};
  }

  const TFontSpec& EffectiveFont() const;
  TColor EffectiveColor() const;
  void FontChangedFromParent();
  void SetFontFrom(const TFontSpec& f);

  void AddChild(Control* c);
  void RemoveChild(Control* c);
  void Realign();
  void Restack();  // puts this control's widget where its layer and creation order say
  void SizeChanged();  // realigns children and the parent, runs Resized

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool realigning_ = false;
  bool pressedInside_ = false;
};

// The form of a number field whose look changed brings its refusal line up to date.
void NumberLookChanged(Control* Field);
// The room a one-line edit has for its text (its frame and margins left out), in pixels.
int EditTextRoom(const QLineEdit& Edit);
// The refusal line of a number field's rule for Text (empty: taken).
std::string RuleRefusal(const TNumberRule& Rule, const std::string& Text, bool Fits, int Col, int Row);
// The text colour of a refused number field.
inline constexpr TColor RefusedTextColour = clRed;

// The widget a new control's widget is created on.
QWidget* ParentWidgetOf(Control* parent);

// Runs a handler of the control through the application's guard. The handler may destroy
// the control (a form freed from its own button): the widget Qt is still delivering an event
// to then leaves its window at once and is freed once that event is done. False when the
// control is gone; the caller then touches nothing of it.
bool RunHandler(ControlImpl& impl, const std::function<void()>& handler);
// Runs the notify handler e of sender (a copy of it: the control and e may go while it runs);
// false when sender was destroyed by it.
bool FireNotify(const TNotifyEvent& e, Control* sender);

}  // namespace ui
