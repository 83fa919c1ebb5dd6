#pragma once
// Drag scrolling of the reading screens' page images (product, appendix, conversion): one
// drag state serves the three images, each scrolling its own scroll box.
#include "platform/controls.h"

// The press: remembers where the page was grabbed and shows the hand.
void ImageDragDown(int X, int Y);
// A move while the button is held: the scroll box moves by the mouse's offset from the grab
// point. The point is not updated: the page moves with the scroll, so the grabbed spot
// follows the mouse.
void ImageDragMove(ui::ScrollBox& Box, int X, int Y);
// The release, wherever it happens.
void ImageDragUp();
