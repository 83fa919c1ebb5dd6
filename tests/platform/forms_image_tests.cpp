// The image control (bitmap canvas, pictures, transparency, mouse in picture pixels), label
// auto-size, a small form rendered to a picture file, and the bevelled frames of panels, bevels,
// page controls and speed buttons.
#include <QFile>
#include <QImage>

#include "forms_support.h"
#include "platform/qt/canvas_qt.h"

namespace {

QImage Solid(int w, int h, QColor c) {
  // A QImage made from a size alone has undefined pixels, so the fill must come before any use.
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

TEST_F(FormTest, ImageCanvasIsAPersistentBitmapAtTheControlsSize) {
  auto* image = new ui::Image(form.get(), "ChillImage");
  image->SetBounds(0, 0, 120, 80);
  // The reference is kept across the resize below, so the image must go on using the same canvas
  // object when its bitmap grows.
  ui::Canvas& c = image->Canvas();
  EXPECT_EQ(image->BitmapWidth(), 120);
  EXPECT_EQ(image->BitmapHeight(), 80);
  EXPECT_EQ(c.Dpi(), 96);
  EXPECT_EQ(image->PixelAt(60, 40), ui::clWhite) << "a new bitmap is white";
  c.SetBrushColor(ui::clRed);
  // The right and bottom bounds are exclusive: the fill covers 10 to 19 both ways, which is why
  // (20, 20) is still white.
  c.FillRect(10, 10, 20, 20);
  ShowForm();
  EXPECT_EQ(image->PixelAt(15, 15), ui::clRed);
  EXPECT_EQ(image->PixelAt(20, 20), ui::clWhite);
  image->SetBounds(0, 0, 200, 150);
  EXPECT_EQ(image->BitmapWidth(), 200);
  EXPECT_EQ(image->PixelAt(15, 15), ui::clRed) << "resizing keeps what was drawn";
  EXPECT_EQ(image->PixelAt(190, 140), ui::clWhite);
  // The same canvas object draws on after the resize.
  c.FillRect(150, 100, 160, 110);
  EXPECT_EQ(image->PixelAt(155, 105), ui::clRed);
  // The image lies at the form's origin, so a pixel of the grabbed form has the same coordinates
  // as in the image.
  const QImage shown = W(form.get())->grab().toImage();
  EXPECT_EQ(shown.pixelColor(155, 105), QColor(255, 0, 0)) << "the widget shows the bitmap";
}

TEST_F(FormTest, ImageShowsPicturesStretchedAndReportsMouseInPicturePixels) {
  auto* image = new ui::Image(form.get(), "kCalcImage");
  image->SetBounds(0, 0, 200, 100);
  QImage pic = Solid(100, 50, Qt::blue);
  // One green pixel in the bottom-left corner of the blue picture shows which pixel
  // BottomLeftColor() reads. Qt::green is full green, the same colour as clLime.
  pic.setPixelColor(0, 49, Qt::green);
  image->SetPicture(ui::PictureFromImage(pic));
  image->SetStretch(true);
  std::vector<QPoint> downs;
  image->OnMouseDown = [&](ui::Control*, ui::TMouseButton, ui::TShiftState, int x, int y) { downs.emplace_back(x, y); };
  int clicks = 0;
  image->OnClick = [&](ui::Control*) { ++clicks; };
  ShowForm();
  // The control is twice the picture's size both ways, so a click at (60, 40) is reported as (30,
  // 20).
  QTest::mouseClick(W(image), Qt::LeftButton, {}, QPoint(60, 40));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0], QPoint(30, 20));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(image->BitmapWidth(), 100);
  // PixelAt takes control coordinates here: x 150 lies beyond the 100 pixels of the picture and is
  // blue only because of the stretch. BitmapWidth, by contrast, stays at the picture's own 100.
  EXPECT_EQ(image->PixelAt(150, 20), ui::clBlue) << "stretched over the whole control";
  EXPECT_EQ(image->Picture().BottomLeftColor(), ui::clLime);
  // A load that fails throws before the current picture is replaced, so the caller can catch the
  // error and go on showing the old one.
  EXPECT_THROW(image->LoadPicture(TestOutputDir() + "/missing.bmp"), ui::EPictureError);
  EXPECT_EQ(image->PixelAt(150, 20), ui::clBlue) << "a failed load leaves the picture";
}

TEST_F(FormTest, TransparentImageLetsWhatIsBehindShowThrough) {
  // The black form sets a hole through everything apart from the yellow of the panels: at (5, 5)
  // only yellow passes.
  form->SetColor(ui::clBlack);
  auto* under = new ui::Panel(form.get(), "Under");
  under->SetBounds(0, 0, 100, 100);
  under->SetColor(ui::clYellow);
  auto* panel = new ui::Panel(form.get(), "Holder");
  panel->SetBevelOuter(false);
  panel->SetBounds(0, 0, 100, 100);
  panel->SetColor(ui::clYellow);
  auto* image = new ui::Image(panel, "StartImage");
  image->SetBounds(0, 0, 64, 64);
  QImage pic = Solid(64, 64, Qt::white);  // white background: the bottom-left colour
  // The red square covers 16 to 47 both ways, so the probe at (5, 5) falls on the background and
  // the one at (30, 30) on the square.
  for (int y = 16; y < 48; ++y)
    for (int x = 16; x < 48; ++x) pic.setPixelColor(x, y, Qt::red);
  image->SetPicture(ui::PictureFromImage(pic));
  image->SetTransparent(true);
  ShowForm();
  const QImage shown = W(form.get())->grab().toImage();
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 255, 0)) << "the panel shows through";
  EXPECT_EQ(shown.pixelColor(30, 30), QColor(255, 0, 0));
  image->SetTransparent(false);
  // The same pixel turns white once transparency is off, so the yellow before came from leaving
  // out the background colour.
  EXPECT_EQ(W(form.get())->grab().toImage().pixelColor(5, 5), QColor(255, 255, 255));
}

TEST_F(FormTest, AutoSizeLabelFitsItsTextAndKeepsItsRightEdgeWhenRightJustified) {
  auto* label = new ui::Label(form.get(), "StartLabel");
  label->SetFontHeight(17);
  label->SetCaption("-START Programme");
  const int w1 = label->Width();
  EXPECT_GT(w1, 60);
  EXPECT_GE(label->Height(), 17);
  label->SetCaption("-START Programme and more");
  EXPECT_GT(label->Width(), w1);
  auto* right = new ui::Label(form.get(), "Right");
  right->SetAlignment(ui::TAlignment::RightJustify);
  right->SetCaption("a");
  // The label is moved at its present size, so only its place changes. The right edge is taken
  // after this, as the next caption has to keep it.
  right->SetBounds(100, 0, right->Width(), right->Height());
  const int edge = right->Left() + right->Width();
  right->SetCaption("a much longer text");
  EXPECT_EQ(right->Left() + right->Width(), edge);
  auto* fixed = new ui::Label(form.get(), "TitleLabel");
  // Auto-size is turned off before the bounds are set, and the long caption comes last, when it
  // could still have widened the label.
  fixed->SetAutoSize(false);
  fixed->SetBounds(0, 0, 207, 37);
  fixed->SetCaption("a text far wider than the label's fixed width");
  EXPECT_EQ(fixed->Width(), 207);
}

// The rows of a picture that hold a pixel far from its ground (the colour of its top-left
// corner): first and last, or {-1, -1}.
std::pair<int, int> InkRows(const QImage& img) {
  const QRgb ground = img.pixel(0, 0);
  int first = -1, last = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      // The three channel differences are added up, out of a possible 765. On white, a grey of 170
      // gives 255 and counts as ink, while one of 180 gives 225 and does not, so faint smoothing
      // at the edges of letters is passed over.
      if (std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) + std::abs(qBlue(p) - qBlue(ground)) > 240) {
        if (first < 0) first = y;
        // Rows are read downwards, so each inked row overwrites last and the final value is the
        // lowest one. The break leaves only the scan of this row, as one pixel is enough.
        last = y;
        break;
      }
    }
  return {first, last};
}

// A label shows its whole line: autosized, it is as tall as the faces its text takes set the
// line (a descender of a small face, a script the named face lacks), so that the line drawn
// alone on a taller ground takes the same rows; of the centre layout, its line stands in the
// middle of its box.
TEST_F(FormTest, LabelShowsItsWholeLine) {
  const char* texts[] = {"Typography gjpq,", "\u0E19\u0E34\u0E49\u0E27 \u0E04\u0E27\u0E32\u0E21\u0E0A\u0E37\u0E49\u0E19",
                         "\u5E73\u5747\u6E29\u5EA6"};
  ShowForm();
  for (const char* text : texts) {
    for (int px : {11, 17}) {
      SCOPED_TRACE(std::string(text) + " at " + std::to_string(px) + " px");
      auto* label = new ui::Label(form.get(), "AutoLabel");
      label->SetColor(ui::clWhite);
      label->SetFont(ui::PixelFont("MS Sans Serif", px, ui::clBlack));
      label->SetCaption(text);
      auto* tall = new ui::Label(form.get(), "TallLabel");
      tall->SetAutoSize(false);
      tall->SetColor(ui::clWhite);
      tall->SetFont(label->Font());
      // The second label has the same width and font but 40 pixels more height, so ink that the
      // auto-sized label would cut off has room to show here.
      tall->SetBounds(0, 100, label->Width(), label->Height() + 40);
      tall->SetCaption(text);
      Pump();
      const auto [top, bottom] = InkRows(W(tall)->grab().toImage());
      // InkRows gives -1 when nothing was drawn. Without this stop, two blank labels would agree
      // with each other and pass.
      ASSERT_GE(top, 0);
      EXPECT_LT(bottom, label->Height()) << "the line's ink reaches row " << bottom;
      EXPECT_EQ(InkRows(W(label)->grab().toImage()), std::make_pair(top, bottom));
      tall->SetLayout(ui::TTextLayout::Center);
      Pump();
      const auto [ctop, cbottom] = InkRows(W(tall)->grab().toImage());
      // Half the room below the line, to the pixel its fractional height leaves.
      EXPECT_NEAR(ctop - top, 20, 1) << "the line comes down by half the room below it";
      // The last row moves as far as the first, so the line was shifted whole and not clipped or
      // drawn at another size.
      EXPECT_EQ(cbottom - bottom, ctop - top);
      // Both labels go before the next round, which puts new ones with the same names on the same
      // form.
      delete label;
      delete tall;
    }
  }
}

TEST_F(FormTest, SmallFormRendersToAPicture) {
  form->SetCaption("Sample");
  form->SetClientSize(360, 220);
  form->SetColor(ui::clSilver);
  auto* bar = new ui::Panel(form.get(), "MainBarPanel");
  bar->SetHeight(40);
  // Aligned to the bottom of a client area 220 high, the bar takes rows 180 to 219, where the
  // probe at (5, 200) falls.
  bar->SetAlign(ui::TAlign::Bottom);
  bar->SetColor(ui::clNavy);
  bar->SetFontColor(ui::clWhite);
  bar->SetCaption("Main bar");
  auto* label = new ui::Label(form.get(), "TdbLabel");
  label->SetTransparent(true);
  label->SetCaption("Room temperature");
  label->SetLeft(10);
  label->SetTop(12);
  auto* edit = new ui::Edit(form.get(), "TdbEdit");
  edit->SetBounds(130, 8, 80, 22);
  edit->SetText("25.0");
  auto* combo = new ui::ComboBox(form.get(), "kComboBox");
  combo->SetBounds(220, 8, 120, 22);
  combo->SetItems({"0.035", "0.040"});
  combo->SetItemIndex(0);
  const char* names[] = {"kConst", "RHConst"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new ui::SpeedButton(form.get(), std::string(names[i]) + "SpdBtn");
    b->SetBounds(10 + 110 * i, 40, 105, 28);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    b->SetCaption(names[i]);
    b->SetFontColor(ui::clBlue);
  }
  // The name is put together in the loop above from kConst and SpdBtn. The cast is unchecked, so
  // the two spellings must stay in step.
  static_cast<ui::SpeedButton*>(form->FindControl("kConstSpdBtn"))->SetDown(true);
  auto* track = new ui::TrackBar(form.get(), "hrTrackBar");
  track->SetBounds(10, 75, 200, 30);
  track->SetRange(1, 48);
  track->SetPosition(12);
  auto* shape = new ui::Shape(form.get(), "PointShape");
  shape->SetShapeType(ui::Shape::TShapeType::Circle);
  // The circle's box puts its centre at (308, 88), the pixel probed below.
  shape->SetBounds(300, 80, 16, 16);
  shape->SetBrushColor(ui::clLime);
  auto* grid = new ui::StringGrid(form.get(), "kTbl1StrGrd");
  grid->SetBounds(10, 110, 340, 60);
  grid->SetColCount(4);
  grid->SetRowCount(2);
  grid->SetDefaultRowHeight(24);
  grid->SetCell(0, 0, "T");
  grid->SetCell(1, 0, "0");
  grid->SetCell(1, 1, "0.033");
  ShowForm();
  const QImage shot = W(form.get())->grab().toImage();
  const std::string file = TestOutputDir() + "/forms_sample.png";
  ASSERT_TRUE(shot.save(QString::fromStdString(file)));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(file)));
  // The picture has to be exactly the client size, since the probes below use form coordinates as
  // picture pixels.
  EXPECT_EQ(shot.size(), QSize(360, 220));
  EXPECT_EQ(shot.pixelColor(5, 200), QColor(0, 0, 128)) << "the bottom bar";
  // This point is clear of all controls: the shape ends at x 316 and the grid starts at y 110.
  EXPECT_EQ(shot.pixelColor(355, 100), QColor(192, 192, 192)) << "the form's colour";
  EXPECT_EQ(shot.pixelColor(308, 88), QColor(0, 255, 0)) << "the circle's inside";
  // Letters vary with the font, so no single pixel is fixed: one dark pixel within the label's box
  // is enough. The silver ground has a lightness of 192, far above the limit of 80.
  bool labelText = false;  // dark text pixels where the transparent label is
  for (int x = 10; x < 10 + label->Width(); ++x)
    for (int y = 12; y < 12 + label->Height(); ++y)
      if (shot.pixelColor(x, y).lightness() < 80) labelText = true;
  EXPECT_TRUE(labelText);
}

// Panels, bevels, page controls and speed buttons share one bevelled frame: lit along the top
// and left, shaded along the bottom and right, a ring a pixel of bevel width, inside the face.
TEST_F(FormTest, BevelledFramesAreLitTopLeftAndShadedBottomRight) {
  auto* panel = new ui::Panel(form.get(), "RaisedPanel");
  panel->SetBounds(0, 0, 60, 40);
  panel->SetColor(ui::clAqua);
  panel->SetBevelWidth(2);
  auto* bevel = new ui::Bevel(form.get(), "SunkenBevel");
  bevel->SetBounds(70, 0, 60, 40);
  auto* pages = new ui::PageControl(form.get(), "Pages");
  pages->SetBounds(140, 0, 100, 80);
  new ui::TabSheet(pages, "Sheet");
  auto* up = new ui::SpeedButton(form.get(), "UpButton");
  up->SetBounds(0, 100, 60, 30);
  auto* down = new ui::SpeedButton(form.get(), "DownButton");
  down->SetBounds(70, 100, 60, 30);
  // The button gets its group before it is pressed, as a speed button stays down only as a member
  // of a group.
  down->SetGroupIndex(1);
  down->SetDown(true);
  ShowForm();
  const QImage shot = W(form.get())->grab().toImage();
  const QColor white(255, 255, 255), grey(128, 128, 128);

  // One row for each control: the colour expected on the left edge, the one on the right and
  // bottom edges, and the number of rings. Sunken frames, the bevel and the pressed button, have
  // the two colours swapped.
  struct Case {
    const char* what;
    ui::Control* control;
    QColor lit, shaded;
    int rings;
  } cases[] = {{"raised panel", panel, white, grey, 2},
               {"bevel", bevel, grey, white, 1},
               {"page control", pages, white, grey, 1},
               {"speed button up", up, white, grey, 1},
               {"speed button down", down, grey, white, 1}};
  for (const Case& c : cases) {
    const int x = c.control->Left(), y = c.control->Top(), w = c.control->Width(), h = c.control->Height();
    const int midY = y + h / 2;
    // Ring i lies i pixels in from the outer edge. For the panel, 60 wide at x 0, ring 1 is read
    // at x 1 on the left and x 58 on the right.
    for (int i = 0; i < c.rings; ++i) {
      EXPECT_EQ(shot.pixelColor(x + i, midY), c.lit) << c.what << ", left edge, ring " << i;
      EXPECT_EQ(shot.pixelColor(x + w - 1 - i, midY), c.shaded) << c.what << ", right edge, ring " << i;
      EXPECT_EQ(shot.pixelColor(x + w / 2, y + h - 1 - i), c.shaded) << c.what << ", bottom edge, ring " << i;
      // The bottom-left corner of each ring belongs to the bottom edge: its pixel is shaded, so
      // the lit left edge stops one pixel above it.
      EXPECT_EQ(shot.pixelColor(x + i, y + h - 1 - i), c.shaded) << c.what << ", the shade ends the lit edge";
    }
  }
  // Two rings take x 0 and 1, so x 2 is the first column of the face and must already have the
  // panel's own colour.
  EXPECT_EQ(shot.pixelColor(panel->Left() + 2, 20), QColor(0, 255, 255)) << "the panel's face inside the rings";
  // Row 1 is the inner of the panel's two rings, so the lit top edge is shown to be as thick as
  // the bevel width.
  EXPECT_EQ(shot.pixelColor(30, 1), white) << "raised panel, top edge";
}

}  // namespace
