#pragma once
// The R-value table page on a given medium: the preview's image or paper.
#include "reports/table_medium.h"

void DrawRValueTablePage(TTableMedium& M);
