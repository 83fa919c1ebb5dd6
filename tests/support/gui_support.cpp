/*
 * Diverts error and message boxes to sinks, or lets one open for real, reads it and clicks it
 * away, and takes pictures of controls. One error sink and one message sink are in force at a
 * time, so code that replaces them has to put others back when it is done.
 */
#include "tests/support/gui_support.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "platform/application.h"
#include "platform/test_hooks.h"
#include "tests/support/env.h"

namespace testsupport {

// A modal box would wait for a click that never comes.
void UseDefaultMessageSink() {
  ui::test::SetMessageSink([](const std::string& m) { std::fprintf(stderr, "message box: %s\n", m.c_str()); });
}

void UseDefaultBoxSinks() {
  ui::test::SetErrorSink([](const std::string& m) { ADD_FAILURE() << "unexpected error box: " << m; });
  UseDefaultMessageSink();
}

BoxLog::BoxLog() {
  // Both sinks hold this object's address and must be replaced before it goes, which the
  // destructor does. The end of an inner log brings the defaults, not an outer log's sinks.
  ui::test::SetErrorSink([this](const std::string& m) { errors.push_back(m); });
  ui::test::SetMessageSink([this](const std::string& m) { messages.push_back(m); });
}

BoxLog::~BoxLog() { UseDefaultBoxSinks(); }

ShownBox ShowBox(const std::function<void()>& Show) {
  ShownBox seen;
  // Copies, so that a BoxLog around this call collects again afterwards.
  const auto errors = ui::test::ErrorSink(), messages = ui::test::MessageSink();
  ui::test::SetErrorSink({});
  ui::test::SetMessageSink({});
  // The box opens inside Show and runs its own event loop: the timer reads it from there.
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    // Only the first box is read and closed; Show must not open a second one that waits for a
    // click.
    look.stop();
    seen.Shown = true;
    seen.Text = box->text().toStdString();
    for (QAbstractButton* b : box->buttons()) seen.Buttons.push_back(b->text().toStdString());
    if (!box->buttons().isEmpty()) box->buttons().first()->click();
  });
  look.start();
  Show();
  look.stop();
  ui::test::SetErrorSink(errors);
  ui::test::SetMessageSink(messages);
  return seen;
}

QImage Grab(ui::Control& c) {
  ui::Application::ProcessMessages();
  return ui::test::WidgetOf(c)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void SavePng(const QImage& img, const std::string& name) {
  img.save(QString::fromStdString((OutputDir() / name).string()));
}

int RedPixels(const QImage& img) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      // (230, 40, 40) counts; (255, 200, 200) does not, as red leads by only 55.
      n += qRed(p) > 200 && qRed(p) - qGreen(p) > 80 && qRed(p) - qBlue(p) > 80;
    }
  return n;
}

}  // namespace testsupport
