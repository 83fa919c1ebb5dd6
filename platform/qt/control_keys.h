#pragma once
// Inside the layer only: the form library's key events on a Qt widget that takes typing.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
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

}  // namespace ui
