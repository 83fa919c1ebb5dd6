#pragma once
// Inside the layer only: the form library's key events on a Qt widget that takes typing.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QValidator>
#include <functional>

#include "platform/application.h"
#include "platform/qt/control_impl.h"

namespace ui {

// Key-down, the key filter and key-up of one control. A key-down handler that sets the key
// to 0, or a key filter that sets the character to 0, swallows the key; a filter that
// changes the character types the new one instead.
struct KeyHandlers {
  Control* sender = nullptr;
  const TKeyEvent* down = nullptr;
  const TKeyPressEvent* press = nullptr;
  const TKeyEvent* up = nullptr;
};

// Returns true when the event is swallowed. `retyped` receives a replacement character
// (0: none) that the caller delivers to the widget in place of the original.
inline bool RunKeyHandlers(const KeyHandlers& h, QKeyEvent* e, char32_t& retyped) {
  retyped = 0;
  const TShiftState shift = ShiftFromQt(e->modifiers(), Qt::NoButton);
  int vk = VirtualKeyFromQt(e->key());
  if (e->type() == QEvent::KeyRelease) {
    if (e->isAutoRepeat() || !h.up || !*h.up || vk == 0) return false;
    Application::Guard([&] { (*h.up)(h.sender, vk, shift); });
    return vk == 0;
  }
  if (e->type() != QEvent::KeyPress) return false;
  if (h.down && *h.down && vk != 0) {
    Application::Guard([&] { (*h.down)(h.sender, vk, shift); });
    if (vk == 0) return true;
  }
  const char32_t typed = TypedCharacter(e->text(), e->key());
  if (typed == 0 || !h.press || !*h.press) return false;
  char32_t key = typed;
  Application::Guard([&] { (*h.press)(h.sender, key); });
  if (key == 0) return true;
  if (key != typed) {
    retyped = key;
    return true;
  }
  return false;
}

// Delivers a character in place of a typed one, past the key handlers.
inline void Retype(QObject* target, char32_t c, bool& bypass) {
  Qt::Key key = Qt::Key_unknown;
  QString text = QString::fromUcs4(&c, 1);
  if (c == 8) key = Qt::Key_Backspace;
  else if (c == 13) key = Qt::Key_Return;
  else if (c == 27) key = Qt::Key_Escape;
  else if (c < 128) key = Qt::Key(QChar(char16_t(c)).toUpper().unicode());
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  bypass = true;
  QCoreApplication::sendEvent(target, &press);
  bypass = false;
}

// Whatever reaches a one-line edit's text (typed keys, a paste, a drop, the selection under
// the middle button, an input method) passes here once the edit holds it, as the key filter
// sees only typed keys: a line break or tab becomes a blank and other control characters are
// left out, so no stored text can be split; then each new character goes through the key
// filter as if typed, and what it refuses is left out. A typed key has been through the filter
// already and is not given to it again.
class TypedTextGuard : public QValidator {
 public:
  TypedTextGuard(QLineEdit* edit, Control* sender, const TKeyPressEvent* press);
  State validate(QString& input, int& pos) const override;
  // Text the program sets is taken as it is: it comes from the files, whose values are lines.
  bool programSet = false;
  // What the key on its way to the edit types, as the filter let it through (empty: none).
  mutable QString typed;

 private:
  Control* sender_;
  const TKeyPressEvent* press_;
  mutable QString before_;  // the text before the change being checked
};

// Installs the guard on an edit (once); the guard lives as long as the edit.
TypedTextGuard* GuardTypedText(QLineEdit* edit, Control* sender, const TKeyPressEvent* press);

// After the key handlers saw a key event for target: what the key now types, which target's
// guard (if it is a guarded edit) then takes as filtered. Empty for a swallowed key.
inline QString NoteTypedKey(QObject* target, const QKeyEvent* e, bool swallowed, char32_t retyped) {
  QString text;
  if (retyped) text = QString::fromUcs4(&retyped, 1);
  else if (e->type() == QEvent::KeyPress && !swallowed) text = e->text();
  if (auto* le = qobject_cast<QLineEdit*>(target))
    if (auto* g = dynamic_cast<const TypedTextGuard*>(le->validator())) g->typed = text;
  return text;
}

// Marks a program-side change of the edit's text while it lives.
class ProgramTextChange {
 public:
  explicit ProgramTextChange(const QLineEdit* edit);
  ~ProgramTextChange();
  ProgramTextChange(const ProgramTextChange&) = delete;
  ProgramTextChange& operator=(const ProgramTextChange&) = delete;

 private:
  TypedTextGuard* guard_;
  bool was_ = false;
};

}  // namespace ui
