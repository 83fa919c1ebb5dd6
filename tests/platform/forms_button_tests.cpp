// Track bar, radio buttons, speed-button groups, bit buttons, timer.
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <malloc.h>
#include <string>
#include <vector>

#include "forms_support.h"
#include "platform/test_hooks.h"

namespace {

// Drives one bar through its range, its change count and the keyboard; `changes` is a running
// total, so each check also depends on the steps before it.
TEST_F(FormTest, TrackBarClampsAndFiresOnlyOnChange) {
  auto* bar = new ui::TrackBar(form.get(), "ChillTtimehrTrackBar");
  int changes = 0;
  bar->OnChange = [&](ui::Control*) { ++changes; };
  bar->SetRange(1, 48);
  EXPECT_EQ(bar->Position(), 1) << "the range clamps the position silently";
  EXPECT_EQ(changes, 0);
  struct Step { int set, expected, changes; };
  // Both 100 and 60 clamp to 48, so the first moves the bar and counts while the second finds it
  // already there and does not. -3 clamps to 1 and counts, and the following 1 changes nothing.
  const Step steps[] = {{24, 24, 1}, {24, 24, 1}, {100, 48, 2}, {60, 48, 2}, {-3, 1, 3}, {1, 1, 3}};
  for (const Step& s : steps) {
    bar->SetPosition(s.set);
    EXPECT_EQ(bar->Position(), s.expected) << "set " << s.set;
    EXPECT_EQ(changes, s.changes) << "set " << s.set;
  }
  ShowForm();
  W(bar)->setFocus();
  // The steps leave the bar at 1 with three changes counted, so one Right key must give position 2
  // and a fourth change.
  QTest::keyClick(W(bar), Qt::Key_Right);
  EXPECT_EQ(bar->Position(), 2);
  EXPECT_EQ(changes, 4) << "the user's step";
}

TEST_F(FormTest, CheckingARadioButtonClicksItOnceAndUnchecksItsSiblings) {
  auto* box = new ui::Panel(form.get(), "StoragePanel");
  auto* other = new ui::Panel(form.get(), "OtherPanel");
  box->SetBounds(0, 0, 200, 100);
  other->SetBounds(0, 120, 200, 100);
  ui::RadioButton* r[3];
  // The first three slots count the buttons in `box`, and the last counts the one under the other
  // panel.
  int clicks[4] = {0, 0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    r[i] = new ui::RadioButton(box, "Rdo" + std::to_string(i));
    r[i]->SetBounds(5, 5 + 25 * i, 150, 20);
    // `i` is captured by value because the handler runs after the loop has ended; `clicks`
    // outlives the clicks, so a reference is enough.
    r[i]->OnClick = [&clicks, i](ui::Control*) { ++clicks[i]; };
  }
  auto* elsewhere = new ui::RadioButton(other, "Elsewhere");
  elsewhere->OnClick = [&clicks](ui::Control*) { ++clicks[3]; };
  // Checking from code fires the click handler just as the mouse does, which is why its count is
  // already 1 and must still be 1 after the other panel's buttons change.
  elsewhere->SetChecked(true);
  ShowForm();

  r[0]->SetChecked(true);
  r[1]->SetChecked(true);
  EXPECT_FALSE(r[0]->Checked());
  EXPECT_TRUE(r[1]->Checked());
  r[1]->SetChecked(true);
  EXPECT_EQ(clicks[0], 1);
  EXPECT_EQ(clicks[1], 1) << "checking a checked button fires nothing";
  r[1]->SetChecked(false);
  EXPECT_EQ(clicks[1], 1) << "unchecking fires nothing";
  EXPECT_TRUE(elsewhere->Checked()) << "buttons of another parent are not touched";
  EXPECT_EQ(clicks[3], 1);

  // At this point no button in `box` is checked, because the one that was has just been unchecked
  // from code. The point is in the button's own coordinates.
  QTest::mouseClick(W(r[2]), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_TRUE(r[2]->Checked());
  EXPECT_EQ(clicks[2], 1);
  QTest::mouseClick(W(r[2]), Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_TRUE(r[2]->Checked()) << "a click never unchecks";
  EXPECT_EQ(clicks[2], 1);
}

TEST_F(FormTest, SpeedButtonGroupCanBeAllUp) {
  ui::SpeedButton* b[3];
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    b[i] = new ui::SpeedButton(form.get(), "CH_" + std::to_string(i) + "SpdBtn");
    // Places the buttons at (10,10), (170,50) and (10,90), so none covers another and each mouse
    // click reaches its target.
    b[i]->SetBounds(10 + 160 * (i % 2), 10 + 40 * i, 155, 30);
    // The first two buttons share group 1, and the third is alone in group 2 to show that groups
    // do not affect each other.
    b[i]->SetGroupIndex(i < 2 ? 1 : 2);
    b[i]->SetAllowAllUp(true);
    b[i]->OnClick = [&log](ui::Control* s) {
      // Logs the state seen inside the handler, so the test also fixes that the button has changed
      // before its click is reported.
      log.push_back(s->Name() + (static_cast<ui::SpeedButton*>(s)->Down() ? " down" : " up"));
    };
  }
  b[2]->SetDown(true);
  ShowForm();
  QTest::mouseClick(W(b[0]), Qt::LeftButton);
  QTest::mouseClick(W(b[1]), Qt::LeftButton);
  EXPECT_FALSE(b[0]->Down());
  EXPECT_TRUE(b[1]->Down());
  QTest::mouseClick(W(b[1]), Qt::LeftButton);
  EXPECT_FALSE(b[0]->Down());
  EXPECT_FALSE(b[1]->Down()) << "clicking the down button raises it";
  EXPECT_TRUE(b[2]->Down()) << "another group";
  // Raising the first button by pressing the second leaves no entry: only the clicked button
  // reports, not the neighbour it pushes up.
  EXPECT_EQ(log, (std::vector<std::string>{"CH_0SpdBtn down", "CH_1SpdBtn down", "CH_1SpdBtn up"}));

  b[0]->SetDown(true);
  b[1]->SetDown(true);
  EXPECT_FALSE(b[0]->Down());
  EXPECT_EQ(log.size(), 3u) << "setting the state fires nothing";
}

// Without SetAllowAllUp, neither a second click nor SetDown(false) raises the pressed button;
// pressing another button of the group does.
TEST_F(FormTest, SpeedButtonWithoutAllUpStaysDown) {
  auto* a = new ui::SpeedButton(form.get(), "A");
  auto* c = new ui::SpeedButton(form.get(), "B");
  a->SetGroupIndex(3);
  c->SetGroupIndex(3);
  a->Click();
  a->Click();
  EXPECT_TRUE(a->Down());
  a->SetDown(false);
  EXPECT_TRUE(a->Down());
  c->Click();
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(c->Down());
}

TEST_F(FormTest, TimerReenabledRestartsItsInterval) {
  ui::Timer* timer = new ui::Timer(form.get(), "MenuTimer");
  timer->SetEnabled(false);
  timer->SetInterval(300);
  std::vector<std::string> order;
  timer->OnTimer = [&](ui::Timer*) { order.push_back("timer"); };
  EXPECT_EQ(ui::test::RemainingMs(*timer), -1);
  EXPECT_FALSE(ui::test::Tick(*timer)) << "a stopped timer does not tick";
  // The lookup by name ignores case.
  EXPECT_EQ(form->FindTimer("menutimer"), timer);

  // Re-enabled 200 ms into its interval, it starts the interval again: a mark set 200 ms
  // after that comes first. Had it kept the 100 ms left, it would tick before the mark. The
  // order of the two holds however late the events are handled.
  QTimer first, second;
  // Precise timers keep the 200 ms delays close to their nominal length, as the order of events is
  // what gets compared.
  for (QTimer* t : {&first, &second}) {
    t->setSingleShot(true);
    t->setTimerType(Qt::PreciseTimer);
  }
  QObject::connect(&first, &QTimer::timeout, [&] {
    order.push_back("re-enabled");
    timer->SetEnabled(false);
    EXPECT_EQ(ui::test::RemainingMs(*timer), -1);
    // Counted from the start, this runs at 200 ms, so the restarted timer is due at 500 and the
    // mark at 400. An unrestarted interval would have ended at 300, ahead of the mark.
    timer->SetEnabled(true);
    second.start(200);
  });
  QObject::connect(&second, &QTimer::timeout, [&] { order.push_back("mark"); });
  timer->SetEnabled(true);
  first.start(200);
  // Processes events until three entries exist; the 10 second limit makes a timer that never ticks
  // fail here instead of hanging.
  ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 3; }, 10000));
  timer->SetEnabled(false);
  EXPECT_EQ(order, (std::vector<std::string>{"re-enabled", "mark", "timer"}));

  // A tick without waiting: the handler runs and the interval starts again.
  order.clear();
  timer->SetEnabled(true);
  EXPECT_TRUE(ui::test::Tick(*timer));
  EXPECT_EQ(order, std::vector<std::string>{"timer"});
  EXPECT_NE(ui::test::RemainingMs(*timer), -1);
  timer->SetEnabled(false);
}

TEST_F(FormTest, HandlerExceptionGoesToTheErrorBoxAndTheProgramGoesOn) {
  auto* button = new ui::BitBtn(form.get(), "PrintBitBtn");
  int runs = 0;
  button->OnClick = [&](ui::Control*) {
    ++runs;
    throw ui::EPictureError("Cannot open QULgraph\\kGrh.bmp");
  };
  ShowForm();
  QTest::mouseClick(W(button), Qt::LeftButton);
  QTest::mouseClick(W(button), Qt::LeftButton);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(errors, (std::vector<std::string>{"Cannot open QULgraph\\kGrh.bmp", "Cannot open QULgraph\\kGrh.bmp"}));
  // Guard must also catch a thrown value that is no exception object. Only the number of errors is
  // checked, since an int carries no message.
  ui::Application::Guard([] { throw 42; });
  EXPECT_EQ(errors.size(), 3u);
}

// A handler may destroy the control whose mouse event it handles, or the whole form: the
// event ends there, nothing freed is touched again, and the program goes on.
TEST(FormsDestroyedByAHandler, DuringAMouseEvent) {
  // Freed memory is scribbled over, so that any use of it shows.
  mallopt(M_PERTURB, 0xA5);
  struct Case {
    const char* name;
    // Builds the control and ties `destroy` to the event under test. The callback is passed in
    // because the control to be deleted does not exist yet.
    std::function<ui::Control*(ui::Form*, const std::function<void()>& destroy)> make;
  };
  using Destroy = std::function<void()>;
  const Case cases[] = {
      {"panel freed on mouse down",
       [](ui::Form* f, const Destroy& d) {
         auto* c = new ui::Panel(f, "Panel");
         // `d` is copied into the handler: it refers to a temporary that is gone once `make`
         // returns, long before the mouse event.
         c->OnMouseDown = [d](ui::Control*, ui::TMouseButton, ui::TShiftState, int, int) { d(); };
         return c;
       }},
      {"image freed on click",
       [](ui::Form* f, const Destroy& d) {
         auto* c = new ui::Image(f, "Image");
         c->OnClick = [d](ui::Control*) { d(); };
         return c;
       }},
      {"label freed on mouse up",
       [](ui::Form* f, const Destroy& d) {
         auto* c = new ui::Label(f, "Label");
         c->SetCaption("label");
         c->OnMouseUp = [d](ui::Control*, ui::TMouseButton, ui::TShiftState, int, int) { d(); };
         return c;
       }},
      {"bit button freed on click",
       [](ui::Form* f, const Destroy& d) {
         auto* c = new ui::BitBtn(f, "BitBtn");
         c->OnClick = [d](ui::Control*) { d(); };
         return c;
       }},
      {"speed button freed on click",
       [](ui::Form* f, const Destroy& d) {
         auto* c = new ui::SpeedButton(f, "SpeedButton");
         c->OnClick = [d](ui::Control*) { d(); };
         return c;
       }},
  };
  for (const Case& k : cases)
    for (const bool wholeForm : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (wholeForm ? ", with its form" : ""));
      auto* form = new ui::Form("DestroyForm");
      form->SetBounds(10, 10, 300, 200);
      ui::Control* control = nullptr;
      bool destroyed = false;
      // `control` is captured by reference because it is still null here and gets its value when
      // `make` returns; the click comes later.
      control = k.make(form, [&] {
        destroyed = true;
        if (wholeForm)
          delete form;
        else
          delete control;
      });
      control->SetBounds(20, 20, 120, 40);
      form->Show();
      Pump();
      // QPointer becomes null when the widget is destroyed, so the checks after the click can ask
      // about it without touching freed memory.
      QPointer<QWidget> widget = W(control);
      QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(30, 15));
      Pump();
      EXPECT_TRUE(destroyed);
      // Accepts a widget that is already destroyed as well as one that is merely hidden.
      EXPECT_TRUE(widget.isNull() || !widget->isVisible()) << "the widget left the screen";
      // When the handler deleted the form, a second delete here would free it twice; otherwise the
      // form has outlived its control and is freed now.
      if (!wholeForm) delete form;
      Pump();
    }
}

}  // namespace
