#pragma once
// The chilled-water and hot-water table pages on a given medium: any calculation's page, or
// (the preview) the page of the shown calculation.
#include "mainwin/water/water_calc_ids.h"
#include "reports/table_medium.h"

// The calculation whose page the preview shows: the down button of the visible screen's
// dialog; None when no water screen is shown or no button is down.
TWaterCalc ShownWaterCalc();
// The page of calculation C on medium M (None: the background alone). Rows that a printed page
// cannot hold continue on further pages of the job.
void DrawWaterTablePage(TTableMedium& M, TWaterCalc C);
