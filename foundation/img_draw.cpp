#include "foundation/img_draw.h"

#include <map>
#include <optional>

#include "base/state_registry.h"
#include "foundation/draw_common.h"
#include "foundation/vorn_var.h"
#include "platform/textfile.h"

using draw_detail::AlignShift;

void ClearImage(ui::Image& Image, ui::TColor Colour) {
  ui::Canvas& C = Image.Canvas();
  C.SetBrushColor(Colour);
  C.SetBrushStyle(ui::TBrushStyle::Solid);
  C.SetPenColor(Colour);
  C.SetPenWidth(1);
  C.Rectangle(0, 0, C.Width(), C.Height());
}

ui::TColor ColorOfIndex(int Index) {
  static constexpr ui::TColor Standard[16] = {
      ui::clBlack, ui::clMaroon, ui::clGreen,  ui::clOlive,   ui::clNavy, ui::clPurple,
      ui::clTeal,  ui::clSilver, ui::clGray,   ui::clRed,     ui::clLime, ui::clYellow,
      ui::clBlue,  ui::clFuchsia, ui::clAqua,  ui::clWhite};
  return Index >= 0 && Index <= 15 ? Standard[Index] : ui::clBlack;
}

void SetImageFont(ui::Image& Image, const std::string& Name, std::uint16_t Size, ui::TColor Colour,
                  ui::TFontStyles Style) {
  ui::Canvas& C = Image.Canvas();
  C.SetFontName(Name);
  C.SetFontSize(Size);
  C.SetFontColor(Colour);
  C.SetFontStyle(Style);
}

void SetImageFontDefCharset(ui::Image& Image, const std::string& Name, std::uint16_t Size,
                            ui::TColor Colour, ui::TFontStyles Style) {
  SetImageFont(Image, Name, Size, Colour, Style);
  Image.Canvas().SetFontCharset(DefaultCharset);
}

void SetImageBrush(ui::Image& Image, ui::TColor Colour, ui::TBrushStyle Style) {
  ui::Canvas& C = Image.Canvas();
  C.SetBrushColor(Colour);
  C.SetBrushStyle(Style);
}

void SetImagePen(ui::Image& Image, ui::TColor Colour, ui::TPenStyle Style, std::uint16_t Width) {
  ui::Canvas& C = Image.Canvas();
  C.SetPenColor(Colour);
  C.SetPenStyle(Style);
  C.SetPenWidth(Width);
}

void DrawImageLine(ui::Image& Image, int X1, int Y1, int X2, int Y2, ui::TColor Colour) {
  ui::Canvas& C = Image.Canvas();
  C.SetPenColor(Colour);
  C.MoveTo(X1, Y1);
  C.LineTo(X2, Y2);
}

void DrawImageRect(ui::Image& Image, int X1, int Y1, int X2, int Y2, ui::TColor Colour) {
  ui::Canvas& C = Image.Canvas();
  C.SetPenColor(Colour);
  C.Rectangle(X1, Y1, X2, Y2);
}

void DrawImageDot(ui::Image& Image, int X, int Y, int R) {
  Image.Canvas().RoundRect(X - R, Y - R, X + R, Y + R, 2 * R, 2 * R);
}

void DrawImageText(ui::Image& Image, TTextAlign HAlign, TTextAlign VAlign, int X, int Y,
                   const std::string& Text) {
  ui::Canvas& C = Image.Canvas();
  X -= AlignShift(HAlign, C.TextWidth(Text));
  Y -= AlignShift(VAlign, C.TextHeight(Text));
  C.TextOut(X, Y, Text);
}

namespace {

// Byte length of the UTF-8 character starting at Text[Pos]; a broken sequence counts as one
// byte so the walk always moves on.
std::size_t Utf8Length(const std::string& Text, std::size_t Pos) {
  const unsigned char Lead = static_cast<unsigned char>(Text[Pos]);
  std::size_t N = Lead < 0x80 ? 1 : (Lead >> 5) == 0x6 ? 2 : (Lead >> 4) == 0xE ? 3
                                  : (Lead >> 3) == 0x1E ? 4 : 1;
  if (Pos + N > Text.size()) return 1;
  for (std::size_t I = 1; I < N; ++I)
    if ((static_cast<unsigned char>(Text[Pos + I]) & 0xC0) != 0x80) return 1;
  return N;
}

constexpr int RichSizeStep = 4;  // points

struct TRichState {
  int Base;
  int Size;
  int Offset = 0;
  bool Shadow = false;
};

void ApplyRichCode(char Code, int Third, TRichState& S) {
  switch (Code) {
    case 'B': case 'b':
      if (S.Size == S.Base) S.Size = S.Base + RichSizeStep;
      else if (S.Size > S.Base) S.Size = S.Base;
      break;
    case 'S': case 's':
      if (S.Size == S.Base) S.Size = S.Base - RichSizeStep;
      else if (S.Size < S.Base) S.Size = S.Base;
      break;
    case 'U': case 'u':
    case 'D': case 'd':
      if (S.Size == S.Base) {
        S.Size = S.Base - RichSizeStep;
        S.Offset = (Code == 'U' || Code == 'u') ? -Third : Third;
      } else if (S.Size < S.Base) {
        S.Size = S.Base;
        S.Offset = 0;
      }
      break;
    case 'G': case 'g':
      S.Shadow = !S.Shadow;
      break;
    default:
      break;
  }
}

}  // namespace

void DrawRichText(ui::Image& Image, int X, int Y, const std::string& Text) {
  if (Text.empty()) return;
  ui::Canvas& C = Image.Canvas();
  const int BaseSize = C.FontSize();
  const ui::TFontStyles Style = C.FontStyle();
  const ui::TColor Colour = C.FontColor();
  const int H = C.TextHeight(Text);
  TRichState S{BaseSize, BaseSize};
  int X0 = X;

  for (std::size_t Pos = 0; Pos < Text.size();) {
    const std::size_t Len = Utf8Length(Text, Pos);
    if (Text[Pos] == '\\') {
      Pos += 1;
      if (Pos < Text.size()) {
        const std::size_t CodeLen = Utf8Length(Text, Pos);
        if (CodeLen == 1) ApplyRichCode(Text[Pos], H / 3, S);
        Pos += CodeLen;
      }
      continue;
    }
    const std::string Ch = Text.substr(Pos, Len);
    Pos += Len;
    C.SetBrushStyle(ui::TBrushStyle::Clear);
    C.SetFontSize(S.Size);
    C.SetFontStyle(Style);
    const int Yc = Y + H - C.TextHeight(Ch) + S.Offset;
    if (S.Shadow) {
      C.SetFontColor(ui::clGray);
      C.TextOut(X0 + 2, Yc + 2, Ch);
    }
    C.SetFontColor(Colour);
    C.TextOut(X0, Yc, Ch);
    X0 += C.TextWidth(Ch);
  }
  C.SetFontSize(BaseSize);
  C.SetFontStyle(Style);
  C.SetFontColor(Colour);
}

void DrawImagePicture(ui::Image& Image, int X1, int Y1, int X2, int Y2, const ui::Picture& Graphic) {
  Image.Canvas().StretchDraw(X1, Y1, X2, Y2, Graphic);
}

void LoadPictureFile(ui::Picture& Picture, const std::string& FileName) {
  ui::Picture Loaded;
  try {
    Loaded.LoadFromFile(FileName);
  } catch (const ui::EPictureError& e) {
    // Pages that show a picture again at every draw would say so at every draw; the page is
    // drawn on without it.
    ui::ReportPictureError(e);
  }
  Picture = Loaded;
}

namespace {

struct TKeptPicture {
  ui::TFileStamp Stamp;
  ui::Picture Picture;
};

}  // namespace

namespace {
std::map<std::string, TKeptPicture> kept;  // by resolved path, at most 8
}  // namespace
VORN_STATE(kept)

void LoadPictureFileKept(ui::Picture& Picture, const std::string& FileName) {
  const std::string path = ui::ResolvePath(FileName);
  const std::optional<ui::TFileStamp> stamp = ui::StampOf(path);
  if (!stamp || !stamp->Regular()) {
    kept.erase(path);
    LoadPictureFile(Picture, FileName);  // reports the file as LoadPictureFile does
    return;
  }
  if (const auto it = kept.find(path); it != kept.end() && it->second.Stamp == *stamp) {
    Picture = it->second.Picture;
    return;
  }
  kept.erase(path);
  LoadPictureFile(Picture, FileName);
  if (kept.size() >= 8) kept.clear();
  kept[path] = {*stamp, Picture};
}

namespace {

struct TImageSurface {
  ui::Image& Image;
  void SetPen(ui::TColor Colour, int Width) {
    SetImagePen(Image, Colour, ui::TPenStyle::Solid, static_cast<std::uint16_t>(Width));
  }
  void SetSolidBrush(ui::TColor Colour) { SetImageBrush(Image, Colour, ui::TBrushStyle::Solid); }
  void Rect(int X1, int Y1, int X2, int Y2) { Image.Canvas().Rectangle(X1, Y1, X2, Y2); }
  void VLine(int X, int Y1, int Y2) { DrawTableVLine(Image, X, Y1, Y2); }
  void HLine(int X1, int X2, int Y) { DrawTableHLine(Image, X1, X2, Y); }
};

}  // namespace

void DrawTableVLine(ui::Image& Image, int X, int Y1, int Y2) {
  ui::Canvas& C = Image.Canvas();
  C.MoveTo(X, Y1);
  C.LineTo(X, Y2);
}

void DrawTableHLine(ui::Image& Image, int X1, int X2, int Y) {
  ui::Canvas& C = Image.Canvas();
  C.MoveTo(X1, Y);
  C.LineTo(X2, Y);
}

void DrawImageTable(ui::Image& Image, const TImageTable& Table) {
  TImageSurface S{Image};
  draw_detail::PaintTable<TImageSurface, int, int>(S, Table, CellColors, 0, 0);
}

void DrawImageGrid(ui::Image& Image, const TImageGrid& Grid) {
  TImageSurface S{Image};
  draw_detail::PaintGrid<TImageSurface, int, int>(S, Grid, CellColors, 0, 0);
}
