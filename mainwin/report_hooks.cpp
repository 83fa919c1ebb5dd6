#include "mainwin/report_hooks.h"

#include "base/state_registry.h"

namespace {
TReportHooks hooks;
}  // namespace
VORN_STATE(hooks)

void SetReportHooks(const TReportHooks& Hooks) { hooks = Hooks; }

const TReportHooks& ReportHooks() { return hooks; }
