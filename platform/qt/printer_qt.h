#pragma once
// Inside the layer only: the Qt printer beneath the printer object.
#include "platform/printer.h"

class QPrinter;

namespace ui {

// The Qt printer of the print dialog and of a job, made on first use.
QPrinter& QtPrinterOfImpl(Printer::PrinterImpl& Impl);

}  // namespace ui
