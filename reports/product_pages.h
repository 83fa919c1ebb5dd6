#pragma once
// The product pages: drawn on the product screen's page image and printed on a portrait page.

// Shows the product screen's panel and draws the page of its tab on the page image. A picture
// that cannot be loaded ends the page there and is reported once in the error box.
void ShowProductPage();
// Draws page TabIndex + 1 (TabIndex 0 to 9) over the page image and sets the scroll range;
// any other index draws only the top-right logo. Raises the picture error of a picture that
// cannot be loaded, after closing the wait box.
void DrawProductPage(int TabIndex);
// Prints product page Tab (0 to 9) inside a portrait print job that the caller has set up.
// A picture that cannot be loaded raises its error after the wait box is closed: the caller's
// job (RunPrintJob) aborts and reports it.
void PrintProductPage(int Tab);
