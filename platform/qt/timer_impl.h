#pragma once
// Inside the layer only: the Qt timer beneath a Timer.
#include <QTimer>

#include "platform/controls.h"

namespace ui {

class Timer::TimerImpl {
 public:
  Form* owner = nullptr;
  QTimer timer;
  bool enabled = true;
  int interval = 1000;
};

}  // namespace ui
