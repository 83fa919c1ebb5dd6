#pragma once
// The k-value calculator: conductivity of the insulation against its mean temperature, read
// off a point dragged along the k line of the graph picture, two tables at fixed
// temperatures and a typed mean temperature. Modeless, on top of the main window.
#include <cstdint>

#include "platform/forms.h"

class TkCalcDlg : public ui::Form {
 public:
  TkCalcDlg();

  // Rebuilds the dialog for the current unit system; the unit switch calls it while hidden too.
  void FormActivate(ui::Control* Sender);
  void PointShapeMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void PointShapeMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void PointShapeMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void TmeanEditChange(ui::Control* Sender);
  void CloseBitBtnClick(ui::Control* Sender);

  ui::StaticText* Head1StaticText;
  ui::StaticText* Head2StaticText;
  ui::StaticText* Head3StaticText;
  ui::Panel* kCalcPanel;
  ui::Image* kCalcImage;
  ui::Shape* PointShape;
  ui::Label* MoveTLabel;
  ui::Label* MovekLabel;
  ui::StaticText* TmeanStaticText;
  ui::StringGrid* kTbl1StrGrd;
  ui::StringGrid* kTbl2StrGrd;
  ui::Label* TmeanLabel;
  ui::Edit* TmeanEdit;
  ui::Label* TmeanULabel;
  ui::Label* kValLabel;
  ui::BitBtn* CloseBitBtn;
};

// The graph's geometry, in the coordinates of kCalcPanel: the point's centre runs from x 102
// to x 432 along the k line; the picture starts 4 pixels in from the panel's corner.
inline constexpr int KGraphLeftX = 102, KGraphRightX = 432;
inline constexpr int KImageInset = 4;
inline constexpr int KPointSize = 16;

// The top of the point whose left edge is X: Round(252 - 160 X / 324).
std::int32_t KGraphLineY(std::int32_t X);
// The mean temperature at the point's centre X, in the current unit system: half a step
// above the temperature axis' start at x 102, six steps above it at x 432.
long double KGraphTmeanAtX(std::int32_t X);
// AppDir + "QULgraph\kGrh.bmp".
std::string KGraphFileName();
