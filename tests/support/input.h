#pragma once
// Input as a user gives it, through real Qt events on the widget behind a control: typing
// into an edit or an editable list, a choice from a list's drop-down, a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTest>

#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/test_hooks.h"

namespace testsupport {

inline QLineEdit* LineEditOf(ui::Control& C) {
  QWidget* w = ui::test::WidgetOf(C);
  if (auto* box = qobject_cast<QComboBox*>(w)) return box->lineEdit();
  return qobject_cast<QLineEdit*>(w);
}

// Replaces the text of an edit or an editable list by typing: End, Backspace over the old
// text, then the new characters, each as a key press the key filter sees.
inline void Type(ui::Control& C, const std::string& Text) {
  QLineEdit* le = LineEditOf(C);
  ASSERT_NE(le, nullptr) << C.Name();
  le->setFocus();
  QTest::keyClick(le, Qt::Key_End);
  for (int n = int(le->text().size()); n > 0; --n) QTest::keyClick(le, Qt::Key_Backspace);
  QTest::keyClicks(le, QString::fromStdString(Text));
}

// Types Text as Type does, with Before called just ahead of the last key event: what that
// one keystroke changes is then seen on its own.
inline void TypeWithLastKey(ui::Control& C, const std::string& Text, const std::function<void()>& Before) {
  QLineEdit* le = LineEditOf(C);
  ASSERT_NE(le, nullptr) << C.Name();
  le->setFocus();
  QTest::keyClick(le, Qt::Key_End);
  const int old = int(le->text().size());
  if (Text.empty()) {
    for (int n = old; n > 1; --n) QTest::keyClick(le, Qt::Key_Backspace);
    Before();
    if (old > 0) QTest::keyClick(le, Qt::Key_Backspace);
    return;
  }
  for (int n = old; n > 0; --n) QTest::keyClick(le, Qt::Key_Backspace);
  QTest::keyClicks(le, QString::fromStdString(Text.substr(0, Text.size() - 1)));
  Before();
  QTest::keyClicks(le, QString::fromStdString(Text.substr(Text.size() - 1)));
}

// Pastes Text where the widget's cursor is, as the user does: the text on the clipboard, then
// Ctrl+V, which types the control character 0x16 as the X server sends it.
inline void PasteInto(QWidget* W, const std::string& Text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
  W->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
  QApplication::sendEvent(W, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
  QApplication::sendEvent(W, &release);
}
// Replaces the text of an edit or an editable list by a paste: the old text selected, then
// pasted over.
inline void Paste(ui::Control& C, const std::string& Text) {
  QLineEdit* le = LineEditOf(C);
  ASSERT_NE(le, nullptr) << C.Name();
  le->setFocus();
  le->selectAll();
  PasteInto(le, Text);
}

// The in-place editor of a grid's current cell, opened as the user opens it (F2), the cell
// emptied first; null when the grid does not open one.
// The grid's cell emptied and current, the focus on the grid (in its active window), so that an
// editor still open on another cell closes and the next key opens one on this cell.
inline QWidget* FocusCell(ui::StringGrid& G, int Col, int Row) {
  QWidget* table = ui::test::WidgetOf(G);
  table->window()->activateWindow();
  QApplication::processEvents();
  G.SetCell(Col, Row, "");
  // Its tab page to the front, as the user brings it.
  ui::FocusField({&G, Col, Row, ""});
  table->setFocus();
  QApplication::processEvents();
  return table;
}
inline QLineEdit* OpenEditorOf(QWidget* Table);
inline QLineEdit* OpenCellEditor(ui::StringGrid& G, int Col, int Row) {
  QWidget* table = FocusCell(G, Col, Row);
  QTest::keyClick(table, Qt::Key_F2);
  return OpenEditorOf(table);
}
// The grid's open in-place editor (an editor closed before may linger until deleted).
inline QLineEdit* OpenEditorOf(QWidget* Table) {
  for (QLineEdit* e : Table->findChildren<QLineEdit*>())
    if (e->isVisible()) return e;
  return nullptr;
}
// Types Text into a grid's cell, each character a key press the key filter sees: into the
// grid until a key opens the editor (as typing on a cell does), then into the editor.
inline void TypeInCell(ui::StringGrid& G, int Col, int Row, const std::string& Text) {
  QWidget* table = FocusCell(G, Col, Row);
  QLineEdit* editor = nullptr;
  for (const QChar c : QString::fromStdString(Text)) {
    QTest::keyClicks(editor ? static_cast<QWidget*>(editor) : table, QString(c));
    if (!editor) editor = OpenEditorOf(table);
  }
}
// Pastes Text into a grid's cell through its editor.
inline void PasteInCell(ui::StringGrid& G, int Col, int Row, const std::string& Text) {
  QLineEdit* editor = OpenCellEditor(G, Col, Row);
  ASSERT_NE(editor, nullptr) << G.Name() << ": no editor opened";
  PasteInto(editor, Text);
}

// The user picks item Index of the list's drop-down.
inline void Choose(ui::ComboBox& Box, int Index) {
  auto* box = qobject_cast<QComboBox*>(ui::test::WidgetOf(Box));
  ASSERT_NE(box, nullptr);
  ASSERT_LT(Index, box->count()) << Box.Name();
  {
    const QSignalBlocker block(box);
    box->setCurrentIndex(Index);
  }
  emit box->activated(Index);
}

// A click of the left mouse button on the control.
inline void ClickOn(ui::Control& C) {
  QWidget* w = ui::test::WidgetOf(C);
  ASSERT_NE(w, nullptr) << C.Name();
  QTest::mouseClick(w, Qt::LeftButton);
}

}  // namespace testsupport
