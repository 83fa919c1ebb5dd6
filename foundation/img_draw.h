// Screen drawing primitives: whole pixels on the canvas of an image control. They hold no
// state of their own; what they set on the canvas stays set for the caller's next call.
#pragma once

#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/picture.h"
#include "platform/types.h"

// Alignment code of DrawImageText and PrnText. Horizontal: 0 text starts at X, 1 centred on X,
// 2 ends at X. Vertical: 0 top at Y, 1 centred on Y, 2 bottom at Y. Any other code acts as 0.
using TTextAlign = std::uint16_t;

// The Windows default character set, set by the ...DefCharset font setters.
inline constexpr int DefaultCharset = 1;

// Fills the whole image: brush and pen of that colour, pen width 1.
void ClearImage(ui::Image& Image, ui::TColor Colour);
// The sixteen standard colours for 0..15; every other index gives black.
ui::TColor ColorOfIndex(int Index);

void SetImageFont(ui::Image& Image, const std::string& Name, std::uint16_t Size, ui::TColor Colour,
                  ui::TFontStyles Style);
void SetImageFontDefCharset(ui::Image& Image, const std::string& Name, std::uint16_t Size,
                            ui::TColor Colour, ui::TFontStyles Style);
void SetImageBrush(ui::Image& Image, ui::TColor Colour, ui::TBrushStyle Style);
void SetImagePen(ui::Image& Image, ui::TColor Colour, ui::TPenStyle Style, std::uint16_t Width);

// The pen takes Colour; its style and width stay.
void DrawImageLine(ui::Image& Image, int X1, int Y1, int X2, int Y2, ui::TColor Colour);
// Outlined with the pen (which takes Colour) and filled with the current brush.
void DrawImageRect(ui::Image& Image, int X1, int Y1, int X2, int Y2, ui::TColor Colour);
// A circle of radius R centred on (X, Y) with the current pen and brush: the graph markers.
void DrawImageDot(ui::Image& Image, int X, int Y, int R);
void DrawImageText(ui::Image& Image, TTextAlign HAlign, TTextAlign VAlign, int X, int Y,
                   const std::string& Text);
// Text with inline codes after a backslash: \B bigger, \S smaller, \U raised, \D lowered
// (each 4 points, toggling back to the base size), \G gray shadow on or off. Steps through
// whole UTF-8 characters. The brush is left clear.
void DrawRichText(ui::Image& Image, int X, int Y, const std::string& Text);
// Stretched into (X1, Y1)-(X2, Y2) without keeping proportions.
void DrawImagePicture(ui::Image& Image, int X1, int Y1, int X2, int Y2, const ui::Picture& Graphic);
// Loads a bitmap, JPEG or metafile by the file's extension. A file that does not load (missing,
// unreadable, damaged, of an unknown kind, or asking for more than a picture may) is reported
// once for the whole run (ui::ReportPictureError) and leaves the picture empty: the page goes
// on without it.
void LoadPictureFile(ui::Picture& Picture, const std::string& FileName);
// As LoadPictureFile, for a picture shown again at every unit switch: a file loaded before and
// unchanged since (ui::TFileStamp) is not decoded again.
void LoadPictureFileKept(ui::Picture& Picture, const std::string& FileName);

// A striped table: Rt title rows and Rh header rows (one band), Rd data rows, two label
// columns W1 and W2, then Nd data columns of width Wd. Fill it with designated initializers
// (.X0 = ..., .Y0 = ...) so that no two numbers can change places unnoticed.
struct TImageTable {
  int X0, Y0, W1, W2, Wd;
  std::uint16_t Nd, Rt, Rh, Rd;
  int RowH;
  ui::TColor LineColour, BgColour;
  std::uint16_t NColours;  // stripe colours used, 1..5 of CellColors
  std::uint16_t FramePenWidth, InnerPenWidth;
};
void DrawImageTable(ui::Image& Image, const TImageTable& Table);

// NGroups column groups of GroupW, each split into NSub sub-columns of SubW.
struct TImageGrid {
  int X0, Y0, GroupW, SubW;
  std::uint16_t NGroups, NSub, Rh, Rd;
  int RowH;
  ui::TColor LineColour, BgColour;
  std::uint16_t NColours;
  std::uint16_t FramePenWidth, InnerPenWidth;
};
void DrawImageGrid(ui::Image& Image, const TImageGrid& Grid);

// The line helpers of the two painters, with the canvas's current pen.
void DrawTableVLine(ui::Image& Image, int X, int Y1, int Y2);
void DrawTableHLine(ui::Image& Image, int X1, int X2, int Y);
