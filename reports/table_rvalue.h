#pragma once
// The R-value table page on a given medium (tests and benchmarks); the preview draws it on
// its image.
#include "reports/table_medium.h"

void DrawRValueTablePage(TTableMedium& M);
