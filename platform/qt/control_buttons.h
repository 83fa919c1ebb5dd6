#pragma once
// Inside the layer only: the speed button's state, shared with its glyph code.
#include <QToolButton>
#include <vector>

#include "platform/qt/control_impl.h"

namespace ui {

class SpeedButtonImpl : public ControlImpl {
 public:
  explicit SpeedButtonImpl(QWidget* parent);
  void Attach(Control* o) override;
  void ApplyCaption() override;
  void ShowDown();
  void UpdateStyle();
  std::vector<SpeedButton*> Group() const;  // the other buttons of its group

  QToolButton* button;
  int groupIndex = 0;
  bool allowAllUp = false;
  bool down = false;
};

SpeedButtonImpl& SB(const SpeedButton* b);

// Escape on a form presses its shown Cancel button, as the form library's cancel kind does.
bool ClickCancelButton(Form* f);

}  // namespace ui
