// The disc launcher's one window: a borderless picture with the buttons that start the
// calculator of a language, the calculator's installer or the PDF reader's installer from
// their folders beside the launcher.
#pragma once

#include <string>

#include "platform/controls.h"
#include "platform/forms.h"

// Folder of the running launcher with its trailing separator; every program it starts lies
// below it, so the disc works wherever it is mounted.
extern std::string LauncherDir;
// Between a mouse press on the picture and its release; the press point in picture pixels.
extern bool LauncherDragging;
extern int LauncherDragX, LauncherDragY;

// One program of the disc: the control that starts it and its path below LauncherDir.
struct TDiscProgram {
  const char* Control;
  const char* Path;
};
extern const TDiscProgram DiscPrograms[7];
// Path below LauncherDir of the program the named control starts; empty for other names.
std::string DiscProgramPath(const std::string& controlName);

// Starts LauncherDir + RelativePath as it stands (no shell, no splitting at blanks, no length
// limit) in its own folder; a program that cannot be started is reported with its path.
void StartDiscProgram(const std::string& RelativePath);

class TCDForm : public ui::Form {
 public:
  TCDForm();
  void FormCreate(ui::Control* Sender) override;

  ui::Image* Image;
  ui::Label* Label1;
  ui::BitBtn* SetupBitBtn;
  ui::BitBtn* SetpAcrobatBitBtn;
  ui::BitBtn* ExitBitBtn;
  ui::Panel* English;
  ui::Panel* German;
  ui::Panel* Chinese;
  ui::Panel* Japanese;
  ui::Panel* Thai;

  void EnglishClick(ui::Control* Sender);
  void GermanClick(ui::Control* Sender);
  void ChineseClick(ui::Control* Sender);
  void JapaneseClick(ui::Control* Sender);
  void ThaiClick(ui::Control* Sender);
  void SetupBitBtnClick(ui::Control* Sender);
  void SetpAcrobatBitBtnClick(ui::Control* Sender);
  void ExitBitBtnClick(ui::Control* Sender);
  void ImageMouseDown(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);
  void ImageMouseMove(ui::Control* Sender, ui::TShiftState Shift, int X, int Y);
  void ImageMouseUp(ui::Control* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y);

 private:
  ui::BitBtn* NewButton(const char* name, int left, int top, int width, const char* caption);
  ui::Panel* NewLanguagePanel(const char* name, int left, int top, int width, const char* caption);
  void LoadFormPictures();
};

extern TCDForm* CDForm;
