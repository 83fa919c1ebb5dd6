/*
 * Builds a fixed-size window and turns clicks on it into program starts. The constructor creates
 * the controls and wires them to their handlers; FormCreate then finds the launcher's folder and
 * loads the pictures from it. A language panel or setup button looks up its path by control name,
 * and StartDiscProgram joins that path to LauncherDir, so the folder must be set before the first
 * click. Dragging the background picture moves the window, with the state of the drag kept in
 * globals between mouse events.
 */
#include "launcher/cd_form.h"

#include "foundation/engine/shared_text.h"
#include "platform/application.h"
#include "platform/picture.h"
#include "platform/process.h"

// Empty until FormCreate sets it; a path built earlier would be relative to the working directory.
std::string LauncherDir;
bool LauncherDragging = false;
int LauncherDragX = 0, LauncherDragY = 0;
TCDForm* CDForm = nullptr;

// The disc's layout: the installers lie beside the language folders, not inside them.
const TDiscProgram DiscPrograms[7] = {
    {"English", "English/VORN2001"},
    {"German", "German/VORN2001"},
    {"Chinese", "Chinese/VORN2001"},
    {"Japanese", "Japanese/VORN2001"},
    {"Thai", "Thai/VORN2001"},
    {"SetupBitBtn", "Install/Disk1/Setup"},
    {"SetpAcrobatBitBtn", "Acrobat Reader 4/ar40eng"},
};

// The match is exact and case-sensitive: "Thai" gives "Thai/VORN2001", while "thai" gives an empty
// path.
std::string DiscProgramPath(const std::string& controlName) {
  for (const TDiscProgram& p : DiscPrograms)
    if (controlName == p.Control) return p.Path;
  return std::string();
}

void StartDiscProgram(const std::string& RelativePath) {
  const std::string path = LauncherDir + RelativePath;
  // A failure is reported here and not returned, so the click handlers have nothing to check and
  // the window stays open for another choice.
  if (!ui::StartProgramFile(path))
    ui::ShowMessage("This program could not be started:\n" + path +
                    "\n\nIt is missing from the disc or cannot be run.");
}

namespace {

// Shared by the window and the picture, so the picture fills the client area.
constexpr int kClientWidth = 700, kClientHeight = 481;

ui::TFontSpec ButtonFont() {
  ui::TFontSpec f;
  f.name = "MS Sans Serif";
  f.height = -10;  // character height, without the internal leading
  f.style = ui::fsBold;
  return f;
}

}  // namespace

TCDForm::TCDForm() : ui::Form("CDForm") {
  // Without a border there is no title bar, so the picture's mouse handlers and the EXIT button
  // take over moving and closing.
  SetBorderStyle(ui::TBorderStyle::None);
  SetPosition(ui::TPosition::ScreenCenter);
  SetClientSize(kClientWidth, kClientHeight);
  SetColor(ui::clBlack);

  Image = new ui::Image(this, "Image");
  Image->SetBounds(0, 0, kClientWidth, kClientHeight);
  Image->OnMouseDown = [this](ui::Control* S, ui::TMouseButton B, ui::TShiftState Sh, int X, int Y) {
    ImageMouseDown(S, B, Sh, X, Y);
  };
  Image->OnMouseMove = [this](ui::Control* S, ui::TShiftState Sh, int X, int Y) { ImageMouseMove(S, Sh, X, Y); };
  Image->OnMouseUp = [this](ui::Control* S, ui::TMouseButton B, ui::TShiftState Sh, int X, int Y) {
    ImageMouseUp(S, B, Sh, X, Y);
  };

  Label1 = new ui::Label(this, "Label1");
  Label1->SetAutoSize(false);
  Label1->SetBounds(480, 358, 203, 16);
  Label1->SetTransparent(true);
  ui::TFontSpec labelFont;
  labelFont.size = 10;
  labelFont.color = ui::clWhite;
  labelFont.style = ui::fsBold;
  Label1->SetFont(labelFont);
  Label1->SetCaption("Click on desired language :");

  // Created first of the focusable controls: first in the tab order, focused at start.
  SetupBitBtn = NewButton("SetupBitBtn", 216, 372, 175, "Setup TEVRALON 2001");
  SetpAcrobatBitBtn = NewButton("SetpAcrobatBitBtn", 216, 406, 175, "Setup Acrobat Reader");
  ExitBitBtn = NewButton("ExitBitBtn", 216, 440, 61, "EXIT");
  ExitBitBtn->SetKind(ui::BitBtn::TKind::Cancel);  // Esc presses it
  SetupBitBtn->OnClick = [this](ui::Control* S) { SetupBitBtnClick(S); };
  SetpAcrobatBitBtn->OnClick = [this](ui::Control* S) { SetpAcrobatBitBtnClick(S); };
  ExitBitBtn->OnClick = [this](ui::Control* S) { ExitBitBtnClick(S); };

  // Two rows of panels 25 high: the first ends at 409 and the second starts at 416, which leaves 7
  // pixels between them.
  English = NewLanguagePanel("English", 454, 384, 80, "ENGLISH");
  German = NewLanguagePanel("German", 540, 384, 70, "GERMAN");
  Chinese = NewLanguagePanel("Chinese", 614, 384, 70, "CHINESE");
  Japanese = NewLanguagePanel("Japanese", 454, 416, 80, "JAPANESE");
  Thai = NewLanguagePanel("Thai", 540, 416, 70, "THAI");
  English->OnClick = [this](ui::Control* S) { EnglishClick(S); };
  German->OnClick = [this](ui::Control* S) { GermanClick(S); };
  Chinese->OnClick = [this](ui::Control* S) { ChineseClick(S); };
  Japanese->OnClick = [this](ui::Control* S) { JapaneseClick(S); };
  Thai->OnClick = [this](ui::Control* S) { ThaiClick(S); };
}

// Sets what the buttons share, the font and a height of 28; the tops passed in are 34 apart,
// leaving 6 pixels between neighbours. The caller still has to attach OnClick.
ui::BitBtn* TCDForm::NewButton(const char* name, int left, int top, int width, const char* caption) {
  auto* b = new ui::BitBtn(this, name);
  b->SetBounds(left, top, width, 28);
  b->SetFont(ButtonFont());
  b->SetCaption(caption);
  return b;
}

// Panels take no keyboard focus: the languages answer the mouse only.
ui::Panel* TCDForm::NewLanguagePanel(const char* name, int left, int top, int width, const char* caption) {
  auto* p = new ui::Panel(this, name);
  p->SetBounds(left, top, width, 25);
  p->SetBevelOuter(true);
  p->SetBevelWidth(2);
  p->SetAlignment(ui::TAlignment::Center);
  p->SetFont(ButtonFont());
  p->SetCaption(caption);
  return p;
}

// The background picture and the icon are kept with the window, in the forms folder beside
// the launcher. Without them the window still works on its black background.
void TCDForm::LoadFormPictures() {
  const std::string dir = LauncherDir + "forms/";
  // Picture and icon are guarded separately, so a failure of the first does not keep the second
  // from being tried.
  ui::Application::Guard([&] { Image->LoadPicture(dir + "CDImage.jpg"); });
  ui::Application::Guard([&] {
    ui::Picture icon;
    icon.LoadFromFile(dir + "CDIcon.bmp");
    SetIcon(icon);
  });
}

void TCDForm::FormCreate(ui::Control* Sender) {
  (void)Sender;
  // Must come before LoadFormPictures, which builds its folder from LauncherDir.
  LauncherDir = ExtractDir(ui::Application::ExeName());
  LoadFormPictures();
}

// The handlers pass a literal and ignore the sender, so this literal and the Control text in
// DiscPrograms have to change together.
void TCDForm::EnglishClick(ui::Control*) { StartDiscProgram(DiscProgramPath("English")); }
void TCDForm::GermanClick(ui::Control*) { StartDiscProgram(DiscProgramPath("German")); }
void TCDForm::ChineseClick(ui::Control*) { StartDiscProgram(DiscProgramPath("Chinese")); }
void TCDForm::JapaneseClick(ui::Control*) { StartDiscProgram(DiscProgramPath("Japanese")); }
void TCDForm::ThaiClick(ui::Control*) { StartDiscProgram(DiscProgramPath("Thai")); }
void TCDForm::SetupBitBtnClick(ui::Control*) { StartDiscProgram(DiscProgramPath("SetupBitBtn")); }
void TCDForm::SetpAcrobatBitBtnClick(ui::Control*) { StartDiscProgram(DiscProgramPath("SetpAcrobatBitBtn")); }

void TCDForm::ExitBitBtnClick(ui::Control* Sender) {
  (void)Sender;
  // Ends the whole application; Esc arrives here too, through the button's Cancel kind.
  ui::Application::Terminate();
}

// The button is not looked at, so a press of any mouse button starts a drag.
void TCDForm::ImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Button, (void)Shift;
  LauncherDragX = X;
  LauncherDragY = Y;
  LauncherDragging = true;
  ui::Screen::SetCursor(ui::TCursor::HandPoint);
}

// The press point is kept for the whole drag: moving the window by the mouse's offset from
// it brings the grabbed point of the picture back under the mouse.
void TCDForm::ImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Shift;
  // Moves without a press arrive here as well and must leave the window where it is.
  if (!LauncherDragging) return;
  // With a press at 100 and the mouse now at 130, the window moves 30 to the right and the mouse
  // is over picture point 100 again. Storing 130 as the new press point would make the next event
  // pull the window back.
  SetLeft(Left() + X - LauncherDragX);
  SetTop(Top() + Y - LauncherDragY);
}

// The press point is left as it is, since the next press overwrites it.
void TCDForm::ImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) {
  (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
  LauncherDragging = false;
  ui::Screen::SetCursor(ui::TCursor::Default);
}
