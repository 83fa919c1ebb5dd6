// The main window: its controls as designed, its creation, the layout pass that sizes the
// menu from the display, and quit.
#include "mainwin/vorn_form.h"

#include "foundation/engine/numtext.h"
#include "foundation/img_draw.h"
#include "foundation/ins_cost_file.h"
#include "foundation/lang_texts.h"
#include "foundation/page_background.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/dialogs/param_file.h"
#include "mainwin/settings_file.h"
#include "mainwin/settings_keys.h"
#include "mainwin/start_routines.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_inputs.h"
#include "platform/application.h"
#include "platform/inifile.h"
#include "platform/printer.h"
#include "platform/textfile.h"

namespace {

// Runs one step that loads a picture: a missing or unreadable file shows the error box and
// the rest of the creation or layout pass goes on.
template <class Step>
void PictureStep(Step step) {
  ui::Application::Guard(step);
}

std::string PictureFolder() { return AppDir + "QULgraph\\"; }

// A save killed before its rename leaves its work file beside the file it wrote; a later save
// of that file removes it, and so does the next start, whether or not it saves anything.
void RemoveLeftWorkFilesOfTheProgramFolder() {
  for (const std::string& file : {SettingsFileName(), ParaFileName(), InsuFileName(), InsCostFileName()})
    ui::RemoveLeftWorkFiles(file);
}

// A picture that fills the window's height shows in the centred 4:3 area of a wider display, so
// that it keeps its proportions; the window's black shows beside it.
void AlignToLayoutArea(ui::Control& C) {
  const int left = ui::Screen::LayoutLeft();
  C.SetAlign(ui::TAlign::Client);
  C.SetAlignMargins(left, 0, ui::Screen::Width() - left - ui::Screen::LayoutWidth(), 0);
}

}  // namespace

TVORNForm::TVORNForm() : ui::Form("VORNForm") {
  SetBorderStyle(ui::TBorderStyle::None);
  SetFont(ui::PixelFont("MS Sans Serif", 17, ui::clBlack));
  SetColor(ui::clBtnFace);
  CreateSplashControls();
  CreateMainBar();
  CreateScreenPanels();
  CreateWaterScreenControls();
  CreateDuctScreens(*this);
  CreateStorageScreen(*this);
  CreateRValueScreen(*this);
  CreateProductScreen(*this);
  CreateAppendixScreen(*this);
  CreateConversionScreen(*this);
  MenuTimer = new ui::Timer(this, "MenuTimer");
  MenuTimer->SetEnabled(false);
  MenuTimer->SetInterval(10);
  PrintDialog = new ui::PrintDialog(this, "PrintDialog");
  LoadFormPictures();
  ConnectMainMenu();

  OnResize = [this](ui::Control* s) { FormResize(s); };
  OnClose = [this](ui::Control* s, ui::TCloseAction& a) { FormClose(s, a); };
  SetDesignTimeSettings(*this);
}

void TVORNForm::CreateSplashControls() {
  BgdImage = new ui::Image(this, "BgdImage");
  BgdImage->SetStretch(true);
  SplashImage = new ui::Image(this, "SplashImage");
  SplashImage->SetStretch(true);

  // Kept for the page backgrounds and the printed pages; never shown.
  ui::Image** logos[] = {&LogoImage, &LogoBgdImage, &LogopImage, &Logo2BgdImage, &Logop2Image, &Logo2Image};
  const char* logoNames[] = {"LogoImage", "LogoBgdImage", "LogopImage", "Logo2BgdImage", "Logop2Image", "Logo2Image"};
  for (int i = 0; i < 6; ++i) {
    *logos[i] = new ui::Image(this, logoNames[i]);
    (*logos[i])->SetBounds(0, 0, 100, 20);
    (*logos[i])->SetVisible(false);
  }
  SetMainWindowLogos({{{LogoBgdImage, LogoImage, LogopImage}, {Logo2BgdImage, Logo2Image, Logop2Image}}});

  StartImage = new ui::Image(this, "StartImage");
  StartImage->SetBounds(900, 5, 64, 64);
  StartImage->SetStretch(true);
  StartImage->SetTransparent(true);
  StartImage->SetCursor(ui::TCursor::HandPoint);
  StartImage->OnClick = [this](ui::Control* s) { StartImageClick(s); };

  ZEBMORTitle = new ui::Label(this, "ZEBMORTitle");
  ZEBMORTitle->SetFont(ui::PixelFont("Arial", 13, ui::clWhite));
  ZEBMORTitle->SetColor(ui::clBlack);
  ZEBMORTitle->SetAutoSize(true);
  ZEBMORTitle->SetVisible(false);

  TitleLabel = new ui::Label(this, "TitleLabel");
  TitleLabel->SetAutoSize(false);
  TitleLabel->SetBounds(8, 600, 207, 37);
  TitleLabel->SetAlignment(ui::TAlignment::RightJustify);
  TitleLabel->SetFont(ui::PixelFont("Times New Roman", 33, ui::clLime, ui::fsBold));
  TitleLabel->SetTransparent(true);
  TitleLabel->SetCaption("-The advanced");

  TaglineLabel = new ui::Label(this, "TaglineLabel");
  TaglineLabel->SetAutoSize(true);
  TaglineLabel->SetTransparent(true);

  DescImage = new ui::Image(this, "DescImage");
  DescImage->SetTransparent(true);
  BtnImage = new ui::Image(this, "BtnImage");
  BtnImage->SetStretch(true);

  StartLabel = new ui::Label(this, "StartLabel");
  StartLabel->SetAutoSize(true);
  StartLabel->SetFont(ui::PixelFont("MS Sans Serif", 17, ui::clYellow));
  StartLabel->SetTransparent(true);
  StartLabel->SetCursor(ui::TCursor::HandPoint);
  StartLabel->SetCaption("-START Programme");
  StartLabel->SetBounds(900, 5, StartLabel->Width(), StartLabel->Height());
  StartLabel->OnClick = [this](ui::Control* s) { StartImageClick(s); };
}

void TVORNForm::CreateMainBar() {
  MainBarPanel = new ui::Panel(this, "MainBarPanel");
  MainBarPanel->SetAlign(ui::TAlign::Bottom);
  MainBarPanel->SetHeight(50);
  MainBarPanel->SetVisible(false);

  auto button = [this](const char* name, int left, int width) {
    auto* b = new ui::BitBtn(MainBarPanel, name);
    b->SetBounds(left, 6, width, 40);
    b->SetShowHint(true);
    return b;
  };
  RetMainBitBtn = button("RetMainBitBtn", 8, 228);
  RetMainBitBtn->SetCaption("-Return to Mainmenu");
  ConfigBitBtn = button("ConfigBitBtn", 238, 48);
  kCalcBitBtn = button("kCalcBitBtn", 288, 48);
  InsuSizeBitBtn = button("InsuSizeBitBtn", 337, 48);
  InsCostBitBtn = button("InsCostBitBtn", 386, 48);
  CalcBitBtn = button("CalcBitBtn", 434, 48);

  UnitSpdBtn = new ui::SpeedButton(MainBarPanel, "UnitSpdBtn");
  UnitSpdBtn->SetBounds(780, 4, 116, 40);
  UnitSpdBtn->SetCaption(UnitSystemNames[1]);
  ConnerImage = new ui::Image(MainBarPanel, "ConnerImage");
  ConnerImage->SetBounds(900, 2, 100, 46);
}

void TVORNForm::CreateScreenPanels() {
  auto panel = [](ui::Control* parent, const std::string& name) {
    auto* p = new ui::Panel(parent, name);
    p->SetVisible(false);
    return p;
  };

  // The head panel is created before the picture so that it takes its strip at the bottom
  // and the picture fills what is left.
  // The input panels in the order of the companion dialog's buttons, as the descriptions name them.
  auto waterScreen = [&](TWaterSide side, ui::Panel*& screen, ui::Panel*& head, ui::Image*& image,
                         ui::Panel** subPanels) {
    const std::string prefix = side == TWaterSide::Chill ? "Chill" : "Hot";
    screen = panel(this, prefix + "Panel");
    head = new ui::Panel(screen, prefix + "HeadPanel");
    image = new ui::Image(screen, prefix + "Image");
    for (int i = 0; i < SubPanelCount; ++i) {
      const TWaterCalcDesc& d = WaterCalcDesc(CalcOf(side, i));
      subPanels[i] = this->*d.Panel = panel(head, std::string(d.Prefix) + "Panel");
    }
  };
  waterScreen(TWaterSide::Chill, ChillPanel, ChillHeadPanel, ChillImage, chillSubPanels_);
  waterScreen(TWaterSide::Hot, HotPanel, HotHeadPanel, HotImage, hotSubPanels_);

  DuctPanel = panel(this, "DuctPanel");
  OprtPanel = panel(this, "OprtPanel");
  StoragePanel = panel(this, "StoragePanel");
  StorSqPanel = new ui::Panel(StoragePanel, "StorSqPanel");
  StorCylPanel = panel(StoragePanel, "StorCylPanel");
  StorSphPanel = panel(StoragePanel, "StorSphPanel");
  for (ui::Panel* p : {StorSqPanel, StorCylPanel, StorSphPanel}) p->SetBounds(286, 36, 300, 200);

  RValuePanel = panel(this, "RValuePanel");
  RValueCtrlPanel = new ui::Panel(RValuePanel, "RValueCtrlPanel");
  RValueImage = new ui::Image(RValuePanel, "RValueImage");
  RValuekConstPanel = new ui::Panel(RValueCtrlPanel, "RValuekConstPanel");
  RValueRConstPanel = panel(RValueCtrlPanel, "RValueRConstPanel");

  PRODPanel = panel(this, "PRODPanel");
  PRODTabControl = new ui::TabControl(PRODPanel, "PRODTabControl");
  APDXPanel = panel(this, "APDXPanel");
  APDXTabControl = new ui::TabControl(APDXPanel, "APDXTabControl");
  CONVPanel = panel(this, "CONVPanel");
  CONVTabControl = new ui::TabControl(CONVPanel, "CONVTabControl");
}

// The start picture, the logos and the main bar's corner pictures are kept with the window, in
// the forms folder beside the program.
void TVORNForm::LoadFormPictures() {
  const std::string dir = ProgramFolder() + "forms/";
  struct {
    ui::Image* image;
    const char* file;
  } pictures[] = {{StartImage, "StartImage.bmp"},     {LogoImage, "LogoImage.wmf"},
                  {LogoBgdImage, "LogoBgdImage.wmf"}, {LogopImage, "LogopImage.wmf"},
                  {Logo2BgdImage, "Logo2BgdImage.wmf"}, {Logop2Image, "Logop2Image.wmf"},
                  {Logo2Image, "Logo2Image.wmf"}};
  for (const auto& p : pictures) {
    ui::Image* image = p.image;
    const std::string path = dir + p.file;
    PictureStep([&] { image->LoadPicture(path); });
  }
}

// The main bar's corner picture is the edition's brand mark, as the splash is; it keeps its
// own size.
void TVORNForm::LoadCornerMark(const TBrand& Brand) {
  const std::string path = ProgramFolder() + "forms/" + Brand.CornerMark;
  PictureStep([&] { ConnerImage->LoadPicture(path); });
  if (!ConnerImage->Picture().Empty())
    ConnerImage->SetBounds(ConnerImage->Left(), 5, ConnerImage->Picture().Width(), ConnerImage->Picture().Height());
}

TVORNForm::~TVORNForm() { SetMainWindowLogos({}); }

void TVORNForm::FormCreate(ui::Control* Sender) {
  (void)Sender;
  const int W = ui::Screen::Width(), H = ui::Screen::Height();
  SetWindowState(ui::TWindowState::Maximized);
  AppDir = ProgramFolder();
  RemoveLeftWorkFilesOfTheProgramFolder();
  // So does a print killed before its page was whole, in the folder prints go to.
  ui::RemoveLeftPrintWorkFiles();
  SetColor(ui::clBlack);
  ui::TReadStatus settings = ui::TReadStatus::Ok;
  LanguageNo = ReadLanguageNo(&settings);
  // The rest of the file is read at Start; until then nothing may be written into it.
  SettingsFileState = TSettingsFileState::NotRead;
  // A settings file that is there but cannot be read counts as none; it is said once, here.
  if (ui::IsUnread(settings)) ui::ReportUnreadFile(ui::ResolvePath(SettingsFileName()), settings);

  AlignToLayoutArea(*SplashImage);
  const TBrand& brand = *Edition().Brand;
  PictureStep([&] { SplashImage->LoadPicture(PictureFolder() + brand.Splash); });
  SetCaption(brand.Caption);
  LoadCornerMark(brand);

  // What lies on the splash keeps to the splash picture.
  const int X0 = ui::Screen::LayoutLeft(), LW = ui::Screen::LayoutWidth();
  ZEBMORTitle->SetLeft(X0 + 5);
  ZEBMORTitle->SetTop(H - 25);
  ZEBMORTitle->SetVisible(true);

  // The tagline stands where the splash picture leaves room for it below the wordmark's rule
  // (from x 168, y 198 of its 1024 x 768), in the picture's proportions.
  TaglineLabel->SetFont(
      ui::PixelFont("Arial", Round(24.0L * LW / 1024), ui::RGBColor(brand.Tagline.R, brand.Tagline.G, brand.Tagline.B)));
  TaglineLabel->SetLeft(X0 + Round(168.0L * LW / 1024));
  TaglineLabel->SetTop(Round(198.0L * H / 768));

  TitleLabel->SetCaption(MessageTexts[Msg::SplashTitle]);
  // Right-justified, the title keeps a margin from the picture's right edge, where a glyph's
  // overhang would otherwise touch it or be cut.
  TitleLabel->SetWidth(LW - Round(0.03L * LW));
  TitleLabel->SetLeft(X0);
  TitleLabel->SetTop(H - Round(2.5L * TitleLabel->Height()));
  // From here the label takes the size of the text and face the language gives it, its right
  // edge kept: a taller face (Thai, Chinese) is not cut at the bottom.
  TitleLabel->SetAutoSize(true);
  TitleLabel->SetVisible(Edition().ShowsSplashTitle);

  StartLabel->SetLeft(X0 + LW - Round(1.5L * StartLabel->Width()));
  StartLabel->SetTop(5);
  StartImage->SetWidth(Round(0.0625L * ui::Screen::LayoutWidth()));
  StartImage->SetHeight(StartImage->Width());
  StartImage->SetLeft(StartLabel->Left() - StartImage->Width());
  StartImage->SetTop(5);

  MainBarPanel->SetHeight(50);
  LayoutScreenPanels(W, H);
}

void TVORNForm::LayoutScreenPanels(int W, int H) {
  auto screen = [&](ui::Image* image, ui::Panel* head, ui::Panel* const* inputs, int count) {
    // Aligned before it is cleared: the bitmap is made once, at the size it keeps.
    image->SetWidth(W);
    image->SetHeight(H);
    image->SetAlign(ui::TAlign::Client);
    // Cleared white; its memory is taken when the screen first draws on it.
    image->SetBlank(ui::clWhite);
    head->SetHeight(52);
    head->SetAlign(ui::TAlign::Bottom);
    for (int i = 0; i < count; ++i) inputs[i]->SetAlign(ui::TAlign::Client);
  };
  screen(ChillImage, ChillHeadPanel, chillSubPanels_, SubPanelCount);
  screen(HotImage, HotHeadPanel, hotSubPanels_, SubPanelCount);

  // The duct and tank screens have fixed sizes, centred in the screen above the main bar.
  auto centre = [&](ui::Panel* p, int width, int height) {
    p->SetBounds((W - width) / 2, (H - height - MainBarPanel->Height()) / 2, width, height);
  };
  centre(DuctPanel, 650, 400);
  centre(StoragePanel, 600, 550);
  // The tall storage panel keeps below the menu picture's header band (its top 144 of 768
  // rows, the logo on it) where the screen has the room: centred in what is left.
  const int below = H - MainBarPanel->Height(), header = Round(144.0L * below / 768);
  if (StoragePanel->Top() < header && header + 550 <= below) StoragePanel->SetTop(header + (below - header - 550) / 2);
  for (ui::Panel* p : {StorSqPanel, StorCylPanel, StorSphPanel}) {
    p->SetLeft(286);
    p->SetTop(36);
  }
  centre(OprtPanel, 650, 500);

  screen(RValueImage, RValueCtrlPanel, nullptr, 0);
  for (ui::Panel* p : {RValuekConstPanel, RValueRConstPanel}) p->SetBounds(192, 26, 350, 28);
}

void TVORNForm::FormResize(ui::Control* Sender) {
  (void)Sender;
  // On a display wider than 4:3 the menu lies in the 4:3 area of its height, centred.
  const int W = ui::Screen::LayoutWidth(), H = ui::Screen::Height(), X0 = ui::Screen::LayoutLeft();

  AlignToLayoutArea(*BgdImage);
  BgdImage->SetVisible(false);

  DescImage->SetBounds(X0 + Round(0.22L * W), Round(0.22L * H), Round(0.7L * W), Round(0.7L * H));
  DescImage->SetVisible(false);
  DescImage->SetBlank(ui::clWhite);

  BtnImage->SetBounds(X0 + Round(0.02L * W), Round(0.2L * H), Round(0.16L * W), Round(0.75L * H));
  BtnImage->SetVisible(false);

  MenuFontSize = std::uint16_t(Round(W / 100.0L + 1));
  MenuTop = std::uint16_t(Round(0.03L * BtnImage->Height()));
  MenuItemWidth = std::uint16_t(BtnImage->Width());
  MenuItemHeight = std::uint16_t(Round(0.25L * MenuItemWidth));
  MenuItemPitch = std::uint16_t(Round(0.08L * BtnImage->Height()));
  if (menuPicturesRead_) PaintMenuButtons();

  for (ui::Panel* p : {PRODPanel, APDXPanel, CONVPanel, RValuePanel}) {
    p->SetAlign(ui::TAlign::Client);
    p->SetVisible(false);
  }
  for (ui::TabControl* t : {PRODTabControl, APDXTabControl, CONVTabControl}) t->SetAlign(ui::TAlign::Client);

  ConnerImage->SetLeft(Width() - ConnerImage->Width() - 2);
  UnitSpdBtn->SetLeft(ConnerImage->Left() - 120);
}

void TVORNForm::LoadMenuPictures() {
  if (!menuBackgroundHeld_) {
    menuBackgroundHeld_ = true;
    const std::string file = PictureFolder() + Edition().Brand->MenuPicture;
    ui::Picture again;
    if (!menuPicturesRead_)
      PictureStep([&] { BgdImage->LoadPicture(file); });
    else if (ui::LoadOptionalPicture(again, file))
      BgdImage->SetPicture(again);
  }
  if (menuPicturesRead_) return;
  menuPicturesRead_ = true;
  PictureStep([&] { LoadPictureFile(MenuButtonBitmap, PictureFolder() + "Btn.bmp"); });
  PaintMenuButtons();
}

// A full-screen picture that nothing shows is not worth its memory while a screen is open.
void TVORNForm::ReleaseMenuBackground() {
  if (!menuBackgroundHeld_) return;
  menuBackgroundHeld_ = false;
  BgdImage->SetPicture(ui::Picture());
}

void TVORNForm::PaintMenuButtons() {
  ClearImage(*BtnImage, ui::clBlack);
  for (std::uint16_t i = 0; i <= 9; ++i) PaintMenuButton(i, ui::clWhite);
}

// The face first, so that a caption drawn again never lands on the antialiased edges of the
// one before it.
void TVORNForm::PaintMenuButton(std::uint16_t Item, ui::TColor Colour) {
  const int top = Item * MenuItemPitch + MenuTop;
  if (!MenuButtonBitmap.Empty())
    DrawImagePicture(*BtnImage, 0, top, MenuItemWidth, top + MenuItemHeight, MenuButtonBitmap);
  else {
    SetImageBrush(*BtnImage, ui::clBlack, ui::TBrushStyle::Solid);
    DrawImageRect(*BtnImage, 0, top, MenuItemWidth, top + MenuItemHeight, ui::clBlack);
  }
  // A name the message file does not reach is English, drawn as the English edition draws it.
  const TTextFaces faces = FacesOfText(TextOfListLine(Item + 1));
  SetImageFont(*BtnImage, faces.Face(0), MenuButtonFontSize(*faces.Edition), Colour, 0);
  SetImageBrush(*BtnImage, ui::clBlack, ui::TBrushStyle::Clear);
  DrawImageText(*BtnImage, 1, 1, MenuItemWidth / 2, top + MenuItemHeight / 2, MainMenuNames[Item + 1]);
}

void TVORNForm::ExitLblClick(ui::Control* Sender) {
  (void)Sender;
  // Closing the window while quitting comes back here: save once.
  if (quitting_) return;
  quitting_ = true;
  SaveSettings();
  SetWindowState(ui::TWindowState::Minimized);
  ui::Application::Terminate();
}

void TVORNForm::FormClose(ui::Control* Sender, ui::TCloseAction& Action) {
  (void)Action;
  ExitLblClick(Sender);
}
