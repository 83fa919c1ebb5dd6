// Forms: visibility flags, alignment and stacking, window states, activation, modal showing.
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "forms_support.h"
#include "platform/printer.h"

namespace {

using ui::Form;
using ui::TModalResult;

// Visible answers for the control's own flag, while isVisible of the widget also depends on its
// parents. The label passes through both mixed cases: flag on under a hidden panel, and flag off
// under a shown one.
TEST_F(FormTest, VisibleIsTheControlsOwnFlag) {
  auto* panel = new ui::Panel(form.get(), "ChillPanel");
  auto* label = new ui::Label(panel, "haLabel");
  ShowForm();
  panel->Hide();
  EXPECT_FALSE(panel->Visible());
  EXPECT_TRUE(label->Visible()) << "a hidden parent leaves the child's flag alone";
  EXPECT_FALSE(W(label)->isVisible());
  label->Hide();
  panel->Show();
  EXPECT_FALSE(label->Visible());
  EXPECT_FALSE(W(label)->isVisible());
  label->Show();
  EXPECT_TRUE(W(label)->isVisible());
  // A form not shown yet: its controls still say visible.
  Form hidden("Hidden");
  auto* edit = new ui::Edit(&hidden, "TdbEdit");
  EXPECT_TRUE(edit->Visible());
  EXPECT_FALSE(hidden.Visible());
}

TEST_F(FormTest, AlignedControlsTakeTheirSpaceInCreationOrder) {
  auto* top1 = new ui::Panel(form.get(), "Top1");
  auto* bottom1 = new ui::Panel(form.get(), "Bottom1");
  auto* top2 = new ui::Panel(form.get(), "Top2");
  auto* bottom2 = new ui::Panel(form.get(), "Bottom2");
  auto* client = new ui::Panel(form.get(), "Client");
  auto* hiddenTop = new ui::Panel(form.get(), "HiddenTop");
  const struct { ui::Panel* p; ui::TAlign align; int height; } setup[] = {
      {top1, ui::TAlign::Top, 30}, {bottom1, ui::TAlign::Bottom, 50}, {top2, ui::TAlign::Top, 20},
      {bottom2, ui::TAlign::Bottom, 10}, {client, ui::TAlign::Client, 5}, {hiddenTop, ui::TAlign::Top, 40}};
  // Hidden before it is aligned, so its 40 pixels are never taken from the area; otherwise the
  // client panel would start lower than 50.
  hiddenTop->Hide();
  for (const auto& s : setup) {
    s.p->SetHeight(s.height);
    s.p->SetAlign(s.align);
  }
  struct Expect { ui::Panel* p; QRect rect; };
  // For 400 by 300 the top panels take 0 to 30 and 30 to 50, and the bottom ones start at 250 and
  // 240. The client panel gets the rest, 300 less 110, which is 190, whatever height it was given
  // before.
  auto check = [&](int w, int h) {
    const Expect expected[] = {{top1, QRect(0, 0, w, 30)},      {top2, QRect(0, 30, w, 20)},
                               {bottom1, QRect(0, h - 50, w, 50)}, {bottom2, QRect(0, h - 60, w, 10)},
                               {client, QRect(0, 50, w, h - 110)}};
    for (const Expect& e : expected)
      EXPECT_EQ(W(e.p)->geometry(), e.rect) << e.p->Name() << " in " << w << " x " << h;
  };
  check(400, 300);
  // The layout follows a new size even while the form has not been shown yet.
  form->SetClientSize(640, 480);
  check(640, 480);
  ShowForm();
  W(form.get())->resize(500, 350);  // as the window system resizes it
  Pump();
  check(500, 350);
  // Inside a panel with a bevel the aligned area is inset by the bevel.
  auto* inner = new ui::Panel(client, "ChillHeadPanel");
  // The bevel takes one pixel on each side. The client panel is now 240 high and 500 wide, so the
  // inner panel starts at 240 - 53 = 187 and is 498 wide.
  inner->SetHeight(52);
  inner->SetAlign(ui::TAlign::Bottom);
  EXPECT_EQ(W(inner)->geometry(), QRect(1, client->Height() - 53, client->Width() - 2, 52));
}

// A control aligned with margins keeps them free inside its share of the area; the next one
// starts after them.
TEST_F(FormTest, AlignMarginsAreKeptFreeAroundTheControl) {
  auto* bar = new ui::Panel(form.get(), "MainBarPanel");
  bar->SetHeight(50);
  bar->SetAlign(ui::TAlign::Bottom);
  // The bar keeps its 50 pixels at the bottom and takes 4 more above it, so 300 - 54 = 246 are
  // left for the picture. The picture's own margins cut its width from 400 to 300.
  bar->SetAlignMargins(0, 4, 0, 0);
  auto* picture = new ui::Image(form.get(), "BgdImage");
  picture->SetAlign(ui::TAlign::Client);
  picture->SetAlignMargins(60, 0, 40, 0);
  form->SetClientSize(400, 300);
  EXPECT_EQ(W(bar)->geometry(), QRect(0, 250, 400, 50));
  EXPECT_EQ(W(picture)->geometry(), QRect(60, 0, 300, 246));
  // A hidden bar gives back its margin along with its height, so the picture grows by 54 to the
  // full 300.
  bar->Hide();
  EXPECT_EQ(W(picture)->geometry(), QRect(60, 0, 300, 300)) << "the margins stay when the area grows";
  picture->SetAlignMargins(0, 0, 0, 0);
  EXPECT_EQ(W(picture)->geometry(), QRect(0, 0, 400, 300));
}

TEST_F(FormTest, PanelsLieOverPicturesAndLabelsLaterOverEarlier) {
  auto* panel = new ui::Panel(form.get(), "MainBarPanel");
  panel->SetBounds(0, 0, 100, 100);
  auto* image = new ui::Image(form.get(), "BgdImage");
  image->SetBounds(50, 50, 100, 100);
  auto* label = new ui::Label(form.get(), "StartLabel");
  // Without this the label could shrink to fit its text, and the point tested at 130, 130 might no
  // longer lie inside it.
  label->SetAutoSize(false);
  label->SetBounds(120, 120, 50, 50);
  auto* later = new ui::Panel(form.get(), "DuctPanel");
  later->SetBounds(80, 0, 50, 50);
  ShowForm();
  // Each point lies in exactly the two controls being compared: 60, 60 in the first panel and the
  // image, 130, 130 in the image and the label, 90, 10 in the two panels. What childAt returns is
  // the upper one.
  QWidget* fw = W(form.get());
  EXPECT_EQ(fw->childAt(60, 60), W(panel)) << "a panel over a later image";
  EXPECT_EQ(fw->childAt(130, 130), W(label)) << "a later label over an image";
  EXPECT_EQ(fw->childAt(90, 10), W(later)) << "a later panel over an earlier one";
  // Bringing to front works within a layer: the image rises over the later label but stays under
  // the panel.
  image->BringToFront();
  EXPECT_EQ(fw->childAt(60, 60), W(panel)) << "brought to front, still under panels";
  EXPECT_EQ(fw->childAt(130, 130), W(image));
}

TEST_F(FormTest, FindsControlsByNameInCreationOrder) {
  auto* panel = new ui::Panel(form.get(), "HotPanel");
  auto* edit = new ui::Edit(panel, "HotTopEdit");
  // The search covers controls nested in panels and ignores upper and lower case. Controls lists
  // them flat as well, in the order they were made.
  EXPECT_EQ(form->FindControl("HotTopEdit"), edit);
  EXPECT_EQ(form->FindControl("hottopedit"), edit);
  EXPECT_EQ(form->FindControl("Missing"), nullptr);
  EXPECT_EQ(form->Controls(), (std::vector<ui::Control*>{panel, edit}));
  EXPECT_EQ(edit->OwnerForm(), form.get());
  // A control deleted on its own takes itself out of the form's list, so the name is free of a
  // dangling pointer afterwards.
  delete edit;
  EXPECT_EQ(form->FindControl("HotTopEdit"), nullptr);
}

// Every kind joins its form once, under its name, when it is made: on a form already shown,
// where its widget shows at once.
TEST_F(FormTest, EveryKindOfControlJoinsItsFormOnceWhenMade) {
  ShowForm();
  std::vector<ui::Control*> made;
  // Records the control and hands it back with its own type, so that the panel and the page
  // control can serve as parents for the ones made after them.
  auto make = [&](auto* c) {
    made.push_back(c);
    return c;
  };
  auto* panel = make(new ui::Panel(form.get(), "KindPanel"));
  make(new ui::Control(panel, "KindControl"));
  make(new ui::Bevel(panel, "KindBevel"));
  make(new ui::Image(panel, "KindImage"));
  make(new ui::Label(panel, "KindLabel"));
  make(new ui::StaticText(panel, "KindStaticText"));
  make(new ui::Edit(panel, "KindEdit"));
  make(new ui::Memo(panel, "KindMemo"));
  make(new ui::ComboBox(panel, "KindComboBox"));
  make(new ui::StringGrid(panel, "KindStringGrid"));
  auto* pages = make(new ui::PageControl(panel, "KindPageControl"));
  make(new ui::TabSheet(pages, "KindTabSheet"));
  make(new ui::TabControl(panel, "KindTabControl"));
  make(new ui::ScrollBox(panel, "KindScrollBox"));
  make(new ui::SpeedButton(panel, "KindSpeedButton"));
  make(new ui::BitBtn(panel, "KindBitBtn"));
  make(new ui::RadioButton(panel, "KindRadioButton"));
  make(new ui::TrackBar(panel, "KindTrackBar"));
  make(new ui::Shape(panel, "KindShape"));
  // Comparing the whole lists catches a control that joined twice, one that is absent and one that
  // joined out of order.
  EXPECT_EQ(form->Controls(), made);
  for (ui::Control* c : made) {
    EXPECT_EQ(form->FindControl(c->Name()), c) << c->Name();
    EXPECT_EQ(c->OwnerForm(), form.get()) << c->Name();
    EXPECT_TRUE(W(c)->isVisible()) << c->Name();
  }
}

TEST(FormsScreen, IsTheFullDisplayAndHasOneCursorSlot) {
  EXPECT_EQ(ui::Screen::Width(), 1024);
  EXPECT_EQ(ui::Screen::Height(), 768);
  ui::Screen::SetCursor(ui::TCursor::HourGlass);
  // Qt keeps override cursors on a stack. This second call has to replace the hourglass and not
  // pile up on it, or the single return to the default below would bring the hourglass back.
  ui::Screen::SetCursor(ui::TCursor::HandPoint);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  ui::Screen::SetCursor(ui::TCursor::Default);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one slot, emptied at once";
  EXPECT_NE(ui::Application::ExeName().find("platform_forms_tests"), std::string::npos);
}

class WaitDlg : public Form {
 public:
  WaitDlg() : Form("VORNWaitDlg") { panel = new ui::Panel(this, "WaitPanel"); }
  // Finding the panel by name here proves that the constructor has finished before the handler
  // runs. The base class constructor could not call this override itself, so CreateForm has to do
  // it afterwards.
  void FormCreate(ui::Control*) override { createdWithPanel = FindControl("WaitPanel") == panel; }
  ui::Panel* panel;
  bool createdWithPanel = false;
};

TEST(FormsApplication, CreateFormRunsTheCreationHandlerInside) {
  WaitDlg* dlg = nullptr;  // lives for the whole run, as the application's forms do
  ui::Application::CreateForm(dlg);
  EXPECT_TRUE(dlg->createdWithPanel);
  EXPECT_EQ(ui::Application::FindForm("VORNWaitDlg"), dlg);
  // The main form is whichever stands first in the application's list, so this holds whether or
  // not other tests have made forms before.
  EXPECT_EQ(ui::Application::MainForm(), ui::Application::Forms().front());
}

// A destroyed form leaves the application's list, clears its program-wide pointer and
// takes the print dialog it owns with it.
class GoingDlg : public Form {
 public:
  GoingDlg() : Form("GoingDlg") {}
};

TEST(FormsApplication, DestroyedFormLeavesTheListAndClearsItsPointer) {
  static WaitDlg* main = nullptr;  // lives for the whole run
  // Makes sure another form is the main one before GoingDlg is made. Run alone, this test would
  // otherwise turn GoingDlg into the main form, and deleting it could not leave MainForm as it
  // was.
  if (!ui::Application::MainForm()) ui::Application::CreateForm(main);
  ui::Form* kept = ui::Application::MainForm();
  GoingDlg* gone = nullptr;
  ui::Application::CreateForm(gone);
  new ui::PrintDialog(gone, "PrintDialog");  // owned by the form
  ASSERT_EQ(ui::Application::FindForm("GoingDlg"), gone);
  const std::size_t before = ui::Application::Forms().size();
  // CreateForm has tied the form to the variable passed to it, so destroying the form sets gone to
  // null, which delete by itself does not do. The variable therefore has to live at least as long
  // as the form.
  delete gone;
  EXPECT_EQ(gone, nullptr);
  EXPECT_EQ(ui::Application::FindForm("GoingDlg"), nullptr);
  EXPECT_EQ(ui::Application::Forms().size(), before - 1);
  EXPECT_EQ(ui::Application::MainForm(), kept);
}

TEST(FormsWindow, MaximisedFormIsSizedToTheScreenAndResizesOnFirstShow) {
  Form main("VORNForm");
  main.SetBorderStyle(ui::TBorderStyle::None);
  auto* splash = new ui::Image(&main, "SplashImage");
  int resizes = 0;
  QSize seen;
  // The handler reads the client size at the moment it runs, so seen shows that the full 1024 by
  // 768 was already in place when the event fired.
  main.OnResize = [&](ui::Control*) {
    ++resizes;
    seen = QSize(main.ClientWidth(), main.ClientHeight());
  };
  // The form takes the screen's size at once, so the splash image aligned next is already 1024
  // wide, but OnResize is held back until the window shows and then fires once.
  main.SetWindowState(ui::TWindowState::Maximized);
  splash->SetAlign(ui::TAlign::Client);
  EXPECT_EQ(resizes, 0) << "the layout pass waits for the window to show";
  EXPECT_EQ(splash->Width(), 1024) << "aligned sizes are right before the first show";
  main.Show();
  Pump();
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(seen, QSize(1024, 768));
  EXPECT_EQ(main.Left(), 0);
  EXPECT_EQ(main.Top(), 0);
  EXPECT_TRUE(W(&main)->windowFlags() & Qt::FramelessWindowHint);
  // The second event comes directly from this call, without pumping any events in between.
  main.SetWindowState(ui::TWindowState::Minimized);
  EXPECT_EQ(resizes, 2) << "minimising runs the layout pass again";
}

TEST(FormsWindow, ScreenCenterAndClientSize) {
  Form wait("Wait");
  wait.SetBorderStyle(ui::TBorderStyle::None);
  wait.SetPosition(ui::TPosition::ScreenCenter);
  // The size is set after the position, so the centre has to be worked out from the final size:
  // 646 / 2 = 323 from the left and 720 / 2 = 360 from the top. With no border the client size is
  // the size of the whole window.
  wait.SetClientSize(378, 48);
  wait.Show();
  Pump();
  EXPECT_EQ(wait.Left(), (1024 - 378) / 2);
  EXPECT_EQ(wait.Top(), (768 - 48) / 2);
  EXPECT_EQ(wait.ClientWidth(), 378);
}

TEST(FormsWindow, ClosingADialogHidesIt) {
  Form dlg("kCalcDlg");
  dlg.SetFormStyle(ui::TFormStyle::StayOnTop);
  int closes = 0;
  // The first close is refused by setting the action to None; later ones leave the action as it
  // came in, which hides the form.
  dlg.OnClose = [&](ui::Control*, ui::TCloseAction& action) {
    if (++closes == 1) action = ui::TCloseAction::None;
  };
  dlg.Show();
  Pump();
  EXPECT_TRUE(W(&dlg)->windowFlags() & Qt::WindowStaysOnTopHint);
  dlg.Close();
  EXPECT_TRUE(dlg.Visible()) << "the handler kept it open";
  // A close from the window system takes the same path as Close, so the handler is asked again and
  // the count reaches 2.
  W(&dlg)->close();  // from the window system
  Pump();
  EXPECT_FALSE(dlg.Visible());
  EXPECT_EQ(closes, 2);
}

// A dialog without border icons has no close button; a close the window system still sends
// is its Cancel button, handler and all; a modal one ends with Cancel.
TEST(FormsWindow, DialogWithoutBorderIconsClosesThroughItsCancelButton) {
  Form dlg("ParamDlg");
  dlg.SetBorderStyle(ui::TBorderStyle::Dialog);
  dlg.SetBorderIcons(false);
  auto* cancel = new ui::BitBtn(&dlg, "CancelBitBtn");
  cancel->SetKind(ui::BitBtn::TKind::Cancel);
  int cancels = 0;
  cancel->OnClick = [&](ui::Control*) { ++cancels; };
  EXPECT_FALSE(W(&dlg)->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(W(&dlg)->windowFlags() & Qt::WindowSystemMenuHint);
  // ShowModal does not return until the dialog ends, so the close is queued beforehand and runs
  // inside the dialog's own event loop.
  QTimer::singleShot(0, [&] { W(&dlg)->close(); });
  // The close is turned into a press of the Cancel button, which runs OnClick once and gives the
  // dialog its result.
  EXPECT_EQ(dlg.ShowModal(), ui::TModalResult::Cancel);
  EXPECT_EQ(cancels, 1) << "the Cancel handler ran";
  EXPECT_FALSE(dlg.Visible());
}

// ---------------------------------------------------------------------------------------------

struct ActivationLog {
  std::vector<std::string> events;
  // The handler keeps a pointer to this log, so the log has to outlive the forms it watches. The
  // tests declare it before their forms, which are then destroyed first.
  void Watch(Form& f) {
    f.OnActivate = [this](ui::Control* s) { events.push_back(s->Name()); };
  }
};

TEST(FormsActivation, FiresOnShowingAndOnFocusBackFromAnotherForm) {
  ActivationLog log;
  Form main("Main"), local("ChillLocalDlg");
  main.SetBounds(0, 0, 600, 400);
  local.SetBounds(620, 0, 300, 200);
  log.Watch(main);
  log.Watch(local);
  main.Show();
  Pump();
  local.Show();
  Pump();
  EXPECT_EQ(log.events, (std::vector<std::string>{"Main", "ChillLocalDlg"})) << "each once, on showing";
  EXPECT_TRUE(local.IsActive());

  // Going back to a form that is already showing counts as an activation too, the third entry.
  W(&main)->activateWindow();  // the user clicks the main window
  Pump();
  EXPECT_EQ(log.events.back(), "Main");
  EXPECT_EQ(log.events.size(), 3u);

  // A window that is not one of our forms (a system dialog, another program) takes the
  // focus and gives it back: no activation.
  QDialog system;
  // A plain QDialog stands in for a foreign window. The main form was the last of our forms to be
  // active, so its return after the dialog is no change among them and adds no entry.
  system.resize(200, 100);
  system.show();
  system.activateWindow();
  Pump();
  system.hide();
  W(&main)->activateWindow();
  Pump();
  EXPECT_EQ(log.events.size(), 3u);

  // Hiding the active form hands the activation to the form active before it.
  W(&local)->activateWindow();
  Pump();
  EXPECT_EQ(log.events.size(), 4u);
  // The local form was activated last, which made the fourth entry, and the main form before it.
  // Hiding the local one therefore gives the fifth entry to the main form, with no call to
  // activate it.
  local.Hide();
  Pump();
  EXPECT_EQ(log.events.size(), 5u);
  EXPECT_EQ(log.events.back(), "Main");
}

TEST(FormsModal, BlocksOnlyTheWindowsVisibleWhenItOpens) {
  ActivationLog log;
  Form main("Main"), other("HotLocalDlg"), dlg("PreviewDlg"), later("Later");
  log.Watch(main);
  log.Watch(dlg);
  main.Show();
  other.Show();
  Pump();
  auto* ok = new ui::BitBtn(&dlg, "OKBitBtn");
  ok->SetKind(ui::BitBtn::TKind::OK);
  EXPECT_EQ(ok->Caption(), "OK");
  int okClicks = 0;
  ok->OnClick = [&](ui::Control*) { ++okClicks; };
  bool mainBlocked = false, otherBlocked = false, laterUsable = false, dlgUsable = false;
  // Runs once the dialog is open. The states are stored and checked after ShowModal has returned,
  // since by then the blocked windows are enabled again. The click on OK at the end is what lets
  // ShowModal return.
  QTimer::singleShot(0, [&] {
    mainBlocked = !W(&main)->isEnabled();
    otherBlocked = !W(&other)->isEnabled();
    dlgUsable = W(&dlg)->isEnabled();
    // Windows are blocked at the moment the dialog opens, so one shown afterwards stays usable.
    later.Show();
    laterUsable = W(&later)->isEnabled();
    QTest::mouseClick(W(ok), Qt::LeftButton);
  });
  // Clears what showing the main form logged, so that the first entry below belongs to the dialog.
  log.events.clear();
  const TModalResult r = dlg.ShowModal();
  EXPECT_EQ(r, TModalResult::OK);
  EXPECT_EQ(okClicks, 1);
  EXPECT_TRUE(mainBlocked);
  EXPECT_TRUE(otherBlocked);
  EXPECT_TRUE(dlgUsable);
  EXPECT_TRUE(laterUsable) << "a window shown from inside the dialog";
  EXPECT_TRUE(W(&main)->isEnabled());
  EXPECT_TRUE(W(&other)->isEnabled());
  // Blocking works on the widget and leaves the control's flag alone, so a form the program had
  // disabled itself would not be mixed up with one that was merely blocked.
  EXPECT_TRUE(main.Enabled()) << "the form's own flag is never touched";
  EXPECT_FALSE(dlg.Visible());
  EXPECT_EQ(log.events.front(), "PreviewDlg") << "activation on showing";
}

TEST(FormsModal, EndsOnCloseAndOnCloseMayKeepItOpen) {
  Form main("Main"), dlg("ParamDlg");
  main.Show();
  auto* cancel = new ui::BitBtn(&dlg, "CancelBitBtn");
  cancel->SetKind(ui::BitBtn::TKind::Cancel);
  int closes = 0;
  // Refuses the first attempt, made through the Cancel button, and lets the second, made by the
  // window system, go through.
  dlg.OnClose = [&](ui::Control*, ui::TCloseAction& action) {
    if (++closes == 1) action = ui::TCloseAction::None;
  };
  QTimer::singleShot(0, [&] {
    cancel->Click();  // kept open by OnClose
    // The second step is queued from inside the first, so the dialog's loop gets a turn to deal
    // with the refused close. After that the dialog is still showing and its result is back at
    // None, or the loop would end at once.
    QTimer::singleShot(0, [&] {
      EXPECT_TRUE(dlg.Visible());
      EXPECT_EQ(dlg.ModalResult(), TModalResult::None);
      W(&dlg)->close();
    });
  });
  EXPECT_EQ(dlg.ShowModal(), TModalResult::Cancel);
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(W(&main)->isEnabled());

  // Escape in an edit of the dialog presses its Cancel button.
  auto* edit = new ui::Edit(&dlg, "TmeanEdit");
  // The same dialog is shown modally a second time. OnClose is still attached, but its counter
  // stands at 2, so the next close counts as 3 and is not refused.
  int cancels = 0;
  cancel->OnClick = [&](ui::Control*) { ++cancels; };
  // The key goes to the edit and not to the button, so the dialog has to pass Escape on to Cancel,
  // whose handler then runs as it does for a click.
  QTimer::singleShot(0, [&] { QTest::keyClick(W(edit), Qt::Key_Escape); });
  EXPECT_EQ(dlg.ShowModal(), TModalResult::Cancel);
  EXPECT_EQ(cancels, 1);
}

}  // namespace
