#pragma once
// The reading screens (product, appendix, conversion): a panel filling the client area with a
// tab control whose tabs choose the page, a white scroll box and a tall page image on which
// the page is drawn. Drag scrolling: one drag state serves the three images, each scrolling
// its own scroll box.
#include <string>

#include "platform/controls.h"

struct TReadingPage {
  ui::ScrollBox* ScrollBox;
  ui::Image* Image;
};

// Lays out a reading screen: Panel and Tabs fill their parents, and in the tab control's page
// area a white scroll box (named Prefix + "ScrollBox") with the vertical range VertRange and
// no range of its own making, holding the page image (Prefix + "Image") that fills it.
TReadingPage CreateReadingPage(ui::Panel& Panel, ui::TabControl& Tabs, const std::string& Prefix,
                               int VertRange);

// Makes the page image the size of its scroll box at VertRange again and clears it white, so a
// page longer than the one before is not cut at the old page's end.
void ResetReadingPage(const TReadingPage& Page, int VertRange);

// The page images of the three reading screens let go of their pixels (each page is drawn
// afresh when its screen opens): a page is kept at full page size only while it is shown.
void ReleaseReadingPages();

// The wait box shown while a long page is drawn; it closes when the scope ends, whatever
// happened in between.
class TWaitBoxScope {
 public:
  TWaitBoxScope();
  ~TWaitBoxScope();
  TWaitBoxScope(const TWaitBoxScope&) = delete;
  TWaitBoxScope& operator=(const TWaitBoxScope&) = delete;
};

// The press: remembers where the page was grabbed and shows the hand.
void ImageDragDown(int X, int Y);
// A move while the button is held: the scroll box moves by the mouse's offset from the grab
// point. The point is not updated: the page moves with the scroll, so the grabbed spot
// follows the mouse.
void ImageDragMove(ui::ScrollBox& Box, int X, int Y);
// The release, wherever it happens.
void ImageDragUp();
