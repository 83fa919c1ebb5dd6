#pragma once
// The duct, tank and R-value screens as a user drives them: the program's forms on the built
// program folder (as the water-screen tests build them), values typed with key events, list
// items chosen as a click would, and the printed sheets read back from their PDF.
#include <gtest/gtest.h>

#include <QPixmap>
#include <QWidget>

#include <string>
#include <vector>

#include "foundation/engine/engine.h"
#include "foundation/engine/numtext.h"
#include "foundation/vorn_var.h"
#include "mainwin/forms.h"
#include "mainwin/main_menu.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "mainwin/screens/rvalue_screen.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/printer.h"
#include "platform/test_hooks.h"
#include "tests/foundation/state_support.h"
#include "water_support.h"

namespace screens_test {

using water_test::Choose;
using water_test::OutputDir;
using water_test::Type;

// The forms once per process; each test starts from the menu with SI units, the typed
// coefficient method and no error box.
class Screens : public water_test::WaterScreens {
 protected:
  void SetUp() override {
    WaterScreens::SetUp();
    ResetRValueDialog();
  }

  static void ResetRValueDialog() {
    RValueDlg->kConstSpdBtn->SetDown(false);
    RValueDlg->RConstSpdBtn->SetDown(false);
    RValueDlg->TmeanRdoBtn->SetChecked(true);
  }

  // What the control shows on screen, as a PNG in the test output folder, for a look.
  static void SaveControl(ui::Control& C, const std::string& Name) {
    ui::Application::ProcessMessages();
    ui::test::WidgetOf(C)->grab().save(QString::fromStdString((OutputDir() / (Name + ".png")).string()));
  }

  // The line a screen shows in the answers' place; empty while it shows answers.
  static std::string RefusalShown(const ui::Label& L) { return L.Visible() ? L.Caption() : std::string(); }

  // The index of the list item with this text; -1 when there is none.
  static int ItemOf(const ui::ComboBox& Box, const std::string& Text) {
    for (int i = 0; i < Box.ItemCount(); ++i)
      if (Box.Item(i) == Text) return i;
    return -1;
  }
  static void ChooseText(ui::ComboBox& Box, const std::string& Text) {
    const int i = ItemOf(Box, Text);
    ASSERT_GE(i, 0) << Box.Name() << " has no item " << Text;
    Choose(Box, i);
  }

  // The words of the last printed PDF whose text is Word.
  static std::vector<statetest::TWordBox> WordsOf(const std::string& Pdf, const std::string& Word) {
    std::vector<statetest::TWordBox> found;
    for (const auto& w : statetest::PdfWords(Pdf))
      if (w.text == Word) found.push_back(w);
    return found;
  }
};

}  // namespace screens_test
