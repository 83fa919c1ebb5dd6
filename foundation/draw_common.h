// What the screen primitives and their printer twins share: the alignment shift, the bands and
// the stroke order of the two striped painters, and the brick tiling of the page backgrounds.
// Each runs over a small surface adapter in pixels (screen) or millimetres (paper).
#pragma once

#include <cmath>
#include <cstdint>

#include "foundation/engine/engine_types.h"
#include "platform/types.h"

namespace draw_detail {

// How far a text of Size moves back for alignment code Code (halving truncates).
inline int AlignShift(std::uint16_t Code, int Size) {
  switch (Code) {
    case 1: return Size / 2;
    case 2: return Size;
    default: return 0;
  }
}

// Stripe colour of data row I (1-based): the first row is always the first colour.
inline ui::TColor StripeColour(const TArray1<ui::TColor, 1, 5>& Colours, int NColours, int I) {
  const int N = NColours < 1 ? 1 : (NColours > 5 ? 5 : NColours);
  return Colours[(I - 1) % N + 1];
}

// Surface: SetPen(colour, width), SetSolidBrush(colour), Rect(x1, y1, x2, y2),
// VLine(x, y1, y2), HLine(x1, x2, y); StripePen is the stripes' pen width.

// The heading band from Y0 to Yh in the background colour, then one stripe per data row under
// it, each the width of the table (X0 to XR).
template <class Surface, class Coord, class Width, class Spec>
void PaintBands(Surface& S, const Spec& T, const TArray1<ui::TColor, 1, 5>& Colours, Coord XR, Coord Yh,
                Width BandPen, Width StripePen) {
  S.SetPen(T.BgColour, BandPen);
  S.SetSolidBrush(T.BgColour);
  S.Rect(T.X0, T.Y0, XR, Yh);
  for (int I = 1; I <= T.Rd; ++I) {
    const ui::TColor C = StripeColour(Colours, T.NColours, I);
    S.SetPen(C, StripePen);
    S.SetSolidBrush(C);
    S.Rect(T.X0, Yh + (I - 1) * T.RowH, XR, Yh + I * T.RowH);
  }
}

template <class Surface, class Coord, class Width, class Spec>
void PaintTable(Surface& S, const Spec& T, const TArray1<ui::TColor, 1, 5>& Colours,
                Width BandPen, Width StripePen) {
  const Coord XR = T.X0 + T.W1 + T.W2 + T.Nd * T.Wd;
  const Coord Yt = T.Y0 + T.Rt * T.RowH;
  const Coord Yh = T.Y0 + (T.Rt + T.Rh) * T.RowH;
  const Coord YB = Yh + T.Rd * T.RowH;

  PaintBands<Surface, Coord>(S, T, Colours, XR, Yh, BandPen, StripePen);

  S.SetPen(T.LineColour, T.FramePenWidth);
  S.HLine(T.X0, XR, T.Y0);
  S.VLine(XR, T.Y0, YB);
  S.HLine(T.X0, XR, YB);
  S.VLine(T.X0, T.Y0, YB);
  S.HLine(T.X0, XR, Yh);

  S.SetPen(T.LineColour, T.InnerPenWidth);
  const Coord XData = T.X0 + T.W1 + T.W2;
  S.HLine(XData, XR, Yt);
  S.VLine(T.X0 + T.W1, T.Y0, YB);
  S.VLine(XData, T.Y0, YB);
  for (int J = 1; J < T.Nd; ++J) S.VLine(XData + J * T.Wd, Yt, YB);
}

template <class Surface, class Coord, class Width, class Spec>
void PaintGrid(Surface& S, const Spec& G, const TArray1<ui::TColor, 1, 5>& Colours,
               Width BandPen, Width StripePen) {
  const Coord XR = G.X0 + G.NGroups * G.GroupW;
  const Coord Yh = G.Y0 + G.Rh * G.RowH;
  const Coord YB = Yh + G.Rd * G.RowH;

  PaintBands<Surface, Coord>(S, G, Colours, XR, Yh, BandPen, StripePen);

  S.SetPen(G.LineColour, G.FramePenWidth);
  S.HLine(G.X0, XR, G.Y0);
  S.HLine(G.X0, XR, Yh);
  S.HLine(G.X0, XR, YB);
  for (int J = 0; J <= G.NGroups; ++J) S.VLine(G.X0 + J * G.GroupW, G.Y0, YB);

  S.SetPen(G.LineColour, G.InnerPenWidth);
  for (int J = 0; J < G.NGroups; ++J)
    for (int K = 1; K < G.NSub; ++K) S.VLine(G.X0 + J * G.GroupW + K * G.SubW, G.Y0, YB);
}

// Tiles of S x H in a brick pattern inside the frame (Left, Top)-(Right, Bottom): rows from
// Top + M every Step(2 H), odd rows shifted by Step(1.25 S), tiles every Step(2.5 S), a tile
// drawn only when it lies wholly inside. Step rounds on screen and is the identity on paper.
// A tile without size, or a frame that is not finite, draws nothing (the loops could not end).
template <class Coord, class StepFn, class DrawFn>
void BrickTiling(Coord Left, Coord Top, Coord Right, Coord Bottom, Coord S, Coord H, Coord M,
                 StepFn Step, DrawFn Draw) {
  const Coord RowStep = Step(2.0L * H);
  const Coord Shift = Step(1.25L * S);
  const Coord ColStep = Step(2.5L * S);
  if (!(RowStep > 0) || !(ColStep > 0)) return;
  if (!std::isfinite(static_cast<long double>(Right)) ||
      !std::isfinite(static_cast<long double>(Bottom)) ||
      !std::isfinite(static_cast<long double>(Left)) || !std::isfinite(static_cast<long double>(Top)))
    return;
  int Row = 0;
  for (Coord Y = Top + M; Y < Bottom; Y += RowStep, ++Row) {
    for (Coord X = Left + M + (Row % 2 == 1 ? Shift : Coord(0)); X < Right; X += ColStep)
      if (X + S < Right && Y + H < Bottom) Draw(X, Y, X + S, Y + H);
  }
}

}  // namespace draw_detail
