#include "reports/graph_pages.h"

#include "foundation/page_background.h"

void PrintChillGraph() { PrintGraphPageBackground(); }
void PrintHotGraph() { PrintGraphPageBackground(); }
void PrintRValueGraph() { PrintGraphPageBackground(); }
