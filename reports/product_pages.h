#pragma once
// The product pages: drawn on the product screen's page image and printed on a portrait page.

// Shows the product screen's panel and draws the page of its tab on the page image.
void ShowProductPage();
// Prints product page Tab (0 to 9) inside a portrait print job that the caller has set up.
void PrintProductPage(int Tab);
