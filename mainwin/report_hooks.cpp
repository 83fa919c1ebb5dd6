#include "mainwin/report_hooks.h"

namespace {
TReportHooks hooks;
}  // namespace

void SetReportHooks(const TReportHooks& Hooks) { hooks = Hooks; }

const TReportHooks& ReportHooks() { return hooks; }
