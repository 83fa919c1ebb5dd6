#include "reports/portrait_background.h"

#include "foundation/page_background.h"
#include "foundation/prn_draw.h"
#include "foundation/vorn_var.h"

void PrintPortraitBackground() {
  PrintPageWatermark();
  // The corner logo, 100 x 15 mm, its right edge 15 mm inside the page.
  if (const ui::Picture* Logo = MainWindowLogo(TLogo::Preview))
    PrnPicture(*Logo, PrintPageWidth - 115.0L, 10.0L, PrintPageWidth - 15.0L, 25.0L);
}
