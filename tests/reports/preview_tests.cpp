// The preview window and the chilled-water and hot-water result tables, driven from the
// screens as a user would: inputs typed, buttons pressed, TABLE, then the preview image read
// by pixels and the printed PDF by its words and their places.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include <unistd.h>

#include <QPixmap>
#include <QWidget>

#include "foundation/engine/numtext.h"
#include "mainwin/water/water_calc_ids.h"
#include "mainwin/water/water_lists.h"
#include "mainwin/water/water_panel.h"
#include "platform/test_hooks.h"
#include "tests/mainwin/water_drive.h"
#include "tests/reports/preview_support.h"
#include "tests/support/child_process.h"
#include "tests/support/program.h"
#include "tests/support/program_folder.h"
#include "foundation/message_slots.h"

namespace {

using namespace preview_test;

class Preview : public WaterScreens {
 protected:
  void TearDown() override {
    UnitSystem = 2;
    WaterScreens::TearDown();
  }
  // The chilled constant-k family over pipe items PFrom..PTo and RH items CFrom..CTo.
  static void DriveChillFamily(int PFrom, int PTo, int CFrom, int CTo) {
    OpenChillScreen();
    TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
    // A second press would raise the button.
    if (!ChillLocalDlg->CH_kConstSpdBtn->Down()) ChillLocalDlg->CH_kConstSpdBtn->Click();
    TVORNForm& f = *VORNForm;
    Choose(*f.ChillkConstPpSzFrComboBox, PFrom);
    Choose(*f.ChillkConstPpSzToComboBox, PTo);
    Choose(*f.ChillkConstRHFrComboBox, CFrom);
    Choose(*f.ChillkConstRHToComboBox, CTo);
    Choose(*f.ChillkConstkComboBox, 3);
    ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillkConst);
  }
  static ui::Image& Page() { return *PreviewDlg->PvwImage; }
  OwnPrintFolder print_;
};

// The printable origin on paper, mm, from a left-aligned text known to start at LeftMm.
double OriginX(const TWordBox& W, double LeftMm) { return W.xMin - LeftMm; }

TEST_F(Preview, WindowFollowsTheScreenAndDragScrollsThePage) {
  EXPECT_EQ(PreviewDlg->Width(), 640);
  EXPECT_EQ(PreviewDlg->Height(), ui::Screen::Height() == 768 ? 668 : 900);
  EXPECT_EQ(PreviewDlg->Caption(), "");
  EXPECT_EQ(PreviewDlg->CtrlPanel->Height(), 40);
  OpenChillScreen();
  WithPreview(*VORNForm->ChillTableBitBtn, [] {
    EXPECT_TRUE(PreviewChillHotTable);
    EXPECT_GE(Page().Width(), 600);
    EXPECT_EQ(Page().Height(), 850);
    ui::ScrollBox& box = *PreviewDlg->PvwScrollBox;
    box.SetVertPosition(0);
    box.SetHorzPosition(0);
    ui::Image& img = Page();
    img.OnMouseDown(&img, ui::TMouseButton::Right, 0, 100, 200);
    EXPECT_EQ(ui::Screen::Cursor(), ui::TCursor::HandPoint) << "any button starts a drag";
    img.OnMouseMove(&img, 0, 100, 150);
    EXPECT_EQ(box.VertPosition(), 50);
    EXPECT_EQ(box.HorzPosition(), 0);
    img.OnMouseMove(&img, 0, 100, 400);  // 50 + 200 - 400: clamped at the top
    EXPECT_EQ(box.VertPosition(), 0);
    img.OnMouseUp(&img, ui::TMouseButton::Right, 0, 100, 400);
    EXPECT_EQ(ui::Screen::Cursor(), ui::TCursor::Default);
    img.OnMouseMove(&img, 0, 100, 100);
    EXPECT_EQ(box.VertPosition(), 0) << "no drag after the release";
    // Esc is nobody's key here: the window stays open.
    QTest::keyClick(ui::test::WidgetOf(*PreviewDlg->CloseBitBtn), Qt::Key_Escape);
    ui::Application::ProcessMessages();
    EXPECT_TRUE(PreviewDlg->Visible());
    EXPECT_TRUE(PreviewChillHotTable);
    ui::test::WidgetOf(*PreviewDlg)->grab().save(QString::fromStdString((OutputDir() / "preview-window.png").string()));
  });
  EXPECT_FALSE(PreviewChillHotTable);
  EXPECT_FALSE(PreviewDlg->Visible());
}

TEST_F(Preview, NoButtonDownShowsAndPrintsTheBackgroundAlone) {
  OpenChillScreen();
  std::string pdf;
  WithPreview(*VORNForm->ChillTableBitBtn, [&] {
    Snapshot(Page());
    pdf = PressPrint();
    EXPECT_TRUE(PreviewDlg->Visible()) << "printing leaves the window open";
    EXPECT_TRUE(Unchanged(Page())) << "printing leaves the page as it was";
    DrawPreviewBackground(Page());
    EXPECT_TRUE(Unchanged(Page())) << "the page is the preview background alone";
  });
  ASSERT_FALSE(pdf.empty());
  const std::string info = InfoOf(pdf);
  EXPECT_NE(info.find("VORN2000-Table"), std::string::npos) << info;
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  EXPECT_TRUE(WordsOf(pdf).empty()) << "the portrait background has no text";
}

// A hot button down behind the chilled screen does not count; a close request of the window
// system ends the request as Close does, and the next opening shows its own page.
TEST_F(Preview, TheVisibleScreenChoosesThePage) {
  HotLocalDlg->HOT_kConstSpdBtn->SetDown(true);
  ChillLocalDlg->CH_TsurfSpdBtn->SetDown(true);
  OpenChillScreen();
  bool ran = false;
  QTimer::singleShot(0, [&] {
    ran = true;
    PreviewDlg->Close();  // as the window system's close command
  });
  VORNForm->ChillTableBitBtn->Click();
  ASSERT_TRUE(ran);
  EXPECT_FALSE(PreviewChillHotTable);
  EXPECT_FALSE(PreviewRValueTable);

  std::string pdf;
  WithPreview(*VORNForm->ChillTableBitBtn, [&] { pdf = PressPrint(); });
  const auto words = WordsOf(pdf);
  EXPECT_NE(FindWord(words, FirstWord(MessageTexts[Msg::ChillTsufTitle])), nullptr)
      << "the chilled surface-temperature title";
  EXPECT_EQ(FindWord(words, FirstWord(MessageTexts[Msg::HotMinThickTitle])), nullptr) << "no hot-water title";
  EXPECT_NE(InfoOf(pdf).find("Pages:           1"), std::string::npos);
}

// Family range 3..5 on screen and paper: header lines where the page puts them, headings and
// values in columns 3 to 5 only.
TEST_F(Preview, FamilyPageFillsOnlyItsColumns) {
  DriveChillFamily(4, 9, 2, 4);  // six sizes, RH slots 3..5
  const std::vector<int> chosen = ListRowRange(*VORNForm->ChillkConstRHFrComboBox, *VORNForm->ChillkConstRHToComboBox);
  ASSERT_EQ(chosen, (std::vector<int>{3, 4, 5}));
  std::string pdf;
  WithPreview(*VORNForm->ChillTableBitBtn, [&] {
    ui::Image& img = Page();
    SaveScreen(img, "preview-family");
    // Line 2 of this page has its right text only.
    EXPECT_FALSE(AnyPixel(img, 40, 147 - 14, 330, 147, ui::clBlue));
    EXPECT_TRUE(AnyPixel(img, 340, 147 - 14, 600, 147, ui::clBlue));
    for (int y : {105, 126, 168, 189}) {
      const int low = LowestRow(img, 40, y - 14, 330, y + 4, ui::clBlue);
      EXPECT_GE(low, y - 5) << "line " << y;
      EXPECT_LT(low, y) << "line " << y;
      const int left = LeftmostColumn(img, 40, y - 14, 100, y, ui::clBlue);
      EXPECT_GE(left, 45) << "line " << y;
      EXPECT_LE(left, 47) << "line " << y;
    }
    EXPECT_GE(LeftmostColumn(img, 335, 112, 400, 126, ui::clBlue), 340) << "the right column";
    EXPECT_LE(LeftmostColumn(img, 335, 112, 400, 126, ui::clBlue), 342);
    EXPECT_EQ(img.PixelAt(200, 212), ui::clBlack) << "table top";
    EXPECT_EQ(img.PixelAt(200, 254), ui::clBlack) << "under the band";
    EXPECT_EQ(img.PixelAt(200, 254 + 6 * 21), ui::clBlack) << "the frame closes under six rows";
    for (int c = 1; c <= 10; ++c) {
      const int x1 = 109 + 42 * (c - 1) + 2, x2 = 109 + 42 * c - 2;
      const bool filled = AnyPixel(img, x1, 256, x2, 254 + 6 * 21, ui::clBlue);
      EXPECT_EQ(filled, c >= 3 && c <= 5) << "column " << c;
    }
    pdf = PressPrint();
  });
  const auto words = WordsOf(pdf);
  const TWordBox* title = FindWord(words, FirstWord(MessageTexts[Msg::ChillMinThickTitle]));
  ASSERT_NE(title, nullptr);
  const double ox = OriginX(*title, 25);
  const std::string row1 = PipeNameCells()[ListRow(*VORNForm->ChillkConstPpSzFrComboBox, 4) - 1];
  const TWordBox* label = FindWord(words, row1);
  ASSERT_NE(label, nullptr) << row1;
  EXPECT_NEAR(label->xMax - ox, 45, 0.5) << "row labels end 2 mm inside the label column";
  const std::string v = FmtNum(0, 1, CurveFamily[3][ListRow(*VORNForm->ChillkConstPpSzFrComboBox, 4)]);
  const TWordBox* cell = nullptr;
  for (const TWordBox& w : words)
    if (w.text == v && std::abs(w.yMax - label->yMax) < 0.5) cell = &w;
  ASSERT_NE(cell, nullptr) << v;
  EXPECT_NEAR(cell->xMax - ox, 45 + 14 * 3, 0.5) << "column 3 ends at 87 mm";
  // Header lines 7 mm apart, the table's first row 4 lines under the last header line.
  const TWordBox* room = FindWord(words, FirstWord(MessageTexts[Msg::RoomTemp]));
  ASSERT_NE(room, nullptr);
  EXPECT_NEAR(room->xMin - ox, 25, 0.5);
  EXPECT_NEAR(label->yMax - room->yMax, 96 - 47, 0.5);
  const TWordBox* line = FindWord(words, FirstWord(MessageTexts[Msg::OperatingTemp]));
  ASSERT_NE(line, nullptr);
  EXPECT_NEAR(line->xMin - ox, 110, 0.5);
  EXPECT_EQ(FindWord(words, "(1/1)"), nullptr) << "a table of one page is not numbered";
  EXPECT_NEAR(line->yMax, room->yMax, 0.2);
}

// The pipe-size column of a family table is headed by the unit its names are given in, as
// the screens' pipe-size headings are: iron pipes in the thickness unit, copper tubes by their
// inch sizes in every unit system.
TEST_F(Preview, FamilyTableHeadsThePipeNamesWithTheirUnit) {
  for (const std::uint16_t pipe : {1, 2}) {
    SCOPED_TRACE(pipe == 1 ? "iron pipes" : "copper tubes");
    PipeType = pipe;
    DriveChillFamily(0, 3, 2, 4);
    const std::string unit = "(" + UnitLabels[pipe == 2 ? 1 : 2][Qty::Thickness] + ")";
    ASSERT_NE(VORNForm->ChillkConstPpSzLabel1->Caption().find(unit), std::string::npos) << "the screen's heading";
    std::string pdf;
    WithPreview(*VORNForm->ChillTableBitBtn, [&] { pdf = PressPrint(); });
    const auto words = WordsOf(pdf);
    const TWordBox* d = FindWord(words, MessageTexts[Msg::DiameterSymbol]);
    ASSERT_NE(d, nullptr);
    // The word under the column's first heading line.
    const auto under = std::find_if(words.begin(), words.end(), [&](const TWordBox& w) {
      return w.yMin > d->yMax - 0.5 && w.yMin < d->yMax + 5 && w.xMin < (d->xMin + d->xMax) / 2 &&
             w.xMax > (d->xMin + d->xMax) / 2;
    });
    ASSERT_NE(under, words.end());
    EXPECT_EQ(under->text, unit);
  }
  PipeType = 1;
}

// Forty sizes: the preview page grows to hold them, the print continues on a second page with
// the same title and header lines, and no row is lost.
TEST_F(Preview, FortySizesGrowThePreviewAndPrintOnTwoPages) {
  // The shipped SI table stops short of 40 sizes: the rows after its last are made up here.
  auto& sizes = PipeSizeTable[1][2];
  const auto saved = sizes;
  int last = 40;
  while (last > 1 && sizes[last][1].empty()) --last;
  for (int r = last + 1; r <= 40; ++r) {
    const long double od = StrToNum(sizes[r - 1][2]) + 100;
    sizes[r] = {"S" + std::to_string(r), FmtNum(0, 1, od), FmtNum(0, 1, od - 12)};
  }
  struct Restore {
    TArray2<TValueText, 1, 40, 1, 3>& t;
    TArray2<TValueText, 1, 40, 1, 3> v;
    ~Restore() { t = v; }
  } restore{sizes, saved};
  DriveChillFamily(0, 39, 3, 3);
  std::string pdf;
  WithPreview(*VORNForm->ChillTableBitBtn, [&] {
    ui::Image& img = Page();
    SaveScreen(img, "preview-family-40");
    const int last = 273 + 21 * 39;  // the text line of row 40
    ASSERT_GT(img.Height(), last + 10);
    EXPECT_TRUE(AnyPixel(img, 50, last - 12, 105, last, ui::clBlue)) << "row 40's label";
    EXPECT_EQ(img.PixelAt(200, 254 + 40 * 21), ui::clBlack) << "the frame under row 40";
    pdf = PressPrint();
  });
  ASSERT_FALSE(pdf.empty());
  EXPECT_NE(InfoOf(pdf).find("Pages:           2"), std::string::npos) << InfoOf(pdf);
  const auto p1 = PageWords(pdf, 1), p2 = PageWords(pdf, 2);
  const TCellList names = PipeNameCells();
  int onFirst = 0, onSecond = 0;
  for (int r = 1; r <= 40; ++r) {
    const int a = CountWord(p1, names[r - 1]), b = CountWord(p2, names[r - 1]);
    EXPECT_EQ(a + b, 1) << "row " << r << " " << names[r - 1];
    onFirst += a, onSecond += b;
  }
  EXPECT_EQ(onFirst, 27);
  EXPECT_EQ(onSecond, 13);
  for (const auto& [w, place] : {std::pair{&p1, "(1/2)"}, std::pair{&p2, "(2/2)"}}) {
    const TWordBox* title = FindWord(*w, FirstWord(MessageTexts[Msg::ChillMinThickTitle]));
    ASSERT_NE(title, nullptr) << "title on every page";
    const TWordBox* n = FindWord(*w, place);
    ASSERT_NE(n, nullptr) << place;
    EXPECT_NEAR(n->yMax, title->yMax, 0.3) << place << " after the title";
    EXPECT_GT(n->xMin, title->xMax);
    EXPECT_NE(FindWord(*w, FirstWord(MessageTexts[Msg::RoomTemp])), nullptr) << "header lines on every page";
  }
}

// The numbers of another calculation never show: the chilled family page after the hot family
// ran (the chilled inputs then refused) keeps its frame, headers and labels, and no values.
TEST_F(Preview, AnotherCalculationsNumbersAreNotShown) {
  DriveChillFamily(4, 6, 3, 3);
  Type(*ChillLocalDlg->TdbEdit, "");
  OpenHotScreen();
  TypeLocalInputs(*HotLocalDlg, "30", "80", "8");
  HotLocalDlg->HOT_kConstSpdBtn->Click();
  TVORNForm& f = *VORNForm;
  Choose(*f.HotkConstPpSzFrComboBox, 4);
  Choose(*f.HotkConstPpSzToComboBox, 6);
  Choose(*f.HotkConstTsufFrComboBox, 0);
  Choose(*f.HotkConstTsufToComboBox, 0);
  Choose(*f.HotkConstkComboBox, 3);
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::HotkConst);
  OpenChillScreen();
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::None) << "the chilled inputs are refused";
  WithPreview(*VORNForm->ChillTableBitBtn, [&] {
    ui::Image& img = Page();
    EXPECT_TRUE(AnyPixel(img, 50, 260, 105, 273, ui::clBlue)) << "the first row's label";
    // No values: the refusal's line in the middle row in their place.
    ASSERT_EQ(RefusalLine(TWaterCalc::ChillkConst), "still to be typed: Tdb");
    EXPECT_FALSE(AnyPixel(img, 109, 256, 529, 254 + 21, ui::clBlue)) << "no values";
    EXPECT_TRUE(AnyPixel(img, 109, 256 + 21, 529, 254 + 2 * 21, ui::clBlue)) << "the refusal's line";
    EXPECT_FALSE(AnyPixel(img, 109, 256 + 2 * 21, 529, 254 + 3 * 21, ui::clBlue)) << "no values";
    EXPECT_TRUE(AnyPixel(img, 45, 112, 330, 126, ui::clBlue)) << "header line 1";
  });
}

// Values only under the inputs that gave them: a list set without a recomputation (as a reload
// of the settings sets it) or a refused input leaves the header showing inputs that did not
// produce the work arrays, and the table's cells stay empty.
TEST_F(Preview, ValuesOnlyUnderTheInputsThatGaveThem) {
  ASSERT_NO_FATAL_FAILURE(DriveChillStandingTime());
  TVORNForm& f = *VORNForm;
  std::vector<TWordBox> words;
  // 12.00 hours: the last time of the table.
  const auto values = [&] {
    words = WordsOf(PrintPage(TWaterCalc::ChillTtime));
    return FindWord(words, "12.00") != nullptr;
  };
  EXPECT_TRUE(values());
  f.ChillTtimePpSzComboBox->SetItemIndex(9);  // fires nothing
  EXPECT_FALSE(values()) << "another pipe size in the header";
  EXPECT_NE(FindWord(words, f.ChillTtimePpSzComboBox->Text()), nullptr) << "the header shows it";
  f.ChillTtimePpSzComboBox->SetItemIndex(8);
  EXPECT_TRUE(values()) << "back to the size computed";
  Type(*ChillLocalDlg->TdbEdit, "5");
  EXPECT_FALSE(values()) << "a refused room temperature";
  // Its line in place of the cells.
  EXPECT_NE(FindWord(words, "must"), nullptr) << "Tdb must be above Top";
  EXPECT_NE(FindWord(words, "above"), nullptr);
  EXPECT_NE(FindWord(words, "5" + UnitLabels[2][Qty::Temperature]), nullptr) << "the header shows it";
}

// The third header line of the four family pages: the size axis in the left column and the
// thickness caption in the right one; the hot constant-temperature page names no size axis, its
// thickness caption in the left column.
TEST_F(Preview, FamilyPagesThirdHeaderLine) {
  const struct {
    TWaterCalc calc;
    bool sizeAxis;
  } cases[] = {{TWaterCalc::ChillkConst, true},
               {TWaterCalc::ChillRHConst, true},
               {TWaterCalc::HotkConst, true},
               {TWaterCalc::HotTConst, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.calc));
    Drive(c.calc);
    const auto words = WordsOf(PrintPage(c.calc));
    // The thickness caption: its words, then the thickness unit (the title has the same words).
    const std::string unit = "(" + UnitLabels[UnitSystem][Qty::Thickness] + ")";
    std::string last = MessageTexts[Msg::InsThickness];
    last.erase(last.find_last_not_of(' ') + 1);
    last.erase(0, last.rfind(' ') + 1);
    const auto caption = std::adjacent_find(words.begin(), words.end(), [&](const TWordBox& a, const TWordBox& b) {
      return a.text == last && b.text == unit;
    });
    ASSERT_NE(caption, words.end());
    const TWordBox* room = FindWord(words, FirstWord(MessageTexts[Msg::RoomTemp]));
    ASSERT_NE(room, nullptr);
    const TWordBox* axis = FindWord(words, FirstWord(MessageTexts[Msg::DiameterSymbol] + MessageTexts[Msg::PipeSize]));
    const std::string first = FirstWord(MessageTexts[Msg::InsThickness]);
    const auto start = std::find_if(std::make_reverse_iterator(caption), words.rend(),
                                    [&](const TWordBox& w) { return w.text == first; });
    ASSERT_NE(start, words.rend());
    if (c.sizeAxis) {
      ASSERT_NE(axis, nullptr);
      EXPECT_NEAR(axis->xMin, room->xMin, 0.5) << "the size axis in the left column";
      EXPECT_NEAR(axis->yMin, start->yMin, 0.5) << "on the thickness caption's line";
      EXPECT_GT(start->xMin, axis->xMax);
    } else {
      EXPECT_EQ(axis, nullptr);
      EXPECT_NEAR(start->xMin, room->xMin, 0.5) << "the thickness caption in the left column";
    }
  }
}

// The caption over the data columns of the four family pages names the list they range over,
// on the title row beside the diameter symbol.
TEST_F(Preview, FamilyPagesCaptionTheirSlotList) {
  const auto k = [] { return QuantityNames[Qty::Conductivity] + " " + UnitLabels[UnitSystem][Qty::Conductivity]; };
  const struct {
    TWaterCalc calc;
    std::string caption;
  } cases[] = {
      {TWaterCalc::ChillkConst,
       QuantityNames[Qty::RelHumidity] + " (" + UnitLabels[UnitSystem][Qty::RelHumidity] + ")"},
      {TWaterCalc::ChillRHConst, k()},
      {TWaterCalc::HotkConst, MessageTexts[Msg::HotTsufTitle] + " (" + UnitLabels[UnitSystem][Qty::Temperature] + ")"},
      {TWaterCalc::HotTConst, k()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Drive(c.calc);
    const auto words = WordsOf(PrintPage(c.calc));
    const TWordBox* d = FindWord(words, MessageTexts[Msg::DiameterSymbol]);
    ASSERT_NE(d, nullptr);
    std::vector<std::string> want;
    std::istringstream split(c.caption);
    for (std::string w; split >> w;) want.push_back(w);
    ASSERT_FALSE(want.empty());
    bool found = false;
    for (std::size_t i = 0; i + want.size() <= words.size() && !found; ++i) {
      if (std::abs(words[i].yMin - d->yMin) > 0.5) continue;
      found = true;
      for (std::size_t j = 0; j < want.size(); ++j) found = found && words[i + j].text == want[j];
    }
    EXPECT_TRUE(found) << "on the title row";
  }
}

// Cell texts: the family decimals by unit system, and N/A where nothing could be computed.
TEST_F(Preview, FamilyCellTexts) {
  DriveChillFamily(4, 4, 2, 2);
  const int p = ListRow(*VORNForm->ChillkConstPpSzFrComboBox, 4);
  struct Case {
    TUnitSystem unit;
    long double value;
    const char* text;
  } cases[] = {{1, 1.5L, "1.50"}, {2, 38.14L, "38.1"}, {3, 38.14L, "38.1"}, {2, InvalidResult, "N/A"}};
  for (const Case& c : cases) {
    UnitSystem = c.unit;
    WorkRecord.UnitSystem = c.unit;  // as if the family had run in that system
    CurveFamily[3][p] = c.value;
    const auto words = WordsOf(PrintPage(TWaterCalc::ChillkConst));
    EXPECT_NE(FindWord(words, c.text), nullptr) << c.text;
    EXPECT_EQ(FindWord(words, "99999"), nullptr);
  }
}

// A standing-time table of 12 hours: 0.30 at the top of the first block, 3.00 at its
// bottom, 12.00 at the bottom of the fourth; every block repeats the headings.
TEST_F(Preview, StandingTimeTable) {
  ASSERT_NO_FATAL_FAILURE(DriveChillStandingTime());
  std::string pdf;
  WithPreview(*VORNForm->ChillTableBitBtn, [&] {
    SaveScreen(Page(), "preview-curve");
    EXPECT_EQ(Page().PixelAt(300, 233), ui::clBlack) << "table top";
    EXPECT_EQ(Page().PixelAt(300, 464), ui::clBlack) << "table bottom";
    EXPECT_TRUE(AnyPixel(Page(), 60, 262, 104, 273, ui::clBlue)) << "point 1";
    pdf = PressPrint();
  });
  const auto words = WordsOf(pdf);
  const TWordBox *first = FindWord(words, "0.30"), *tenth = FindWord(words, "3.00"), *last = FindWord(words, "12.00");
  ASSERT_TRUE(first && tenth && last);
  EXPECT_NEAR(tenth->yMax - first->yMax, 63, 0.5);
  EXPECT_NEAR(last->yMax, tenth->yMax, 0.2);
  EXPECT_NEAR(last->xMax - first->xMax, 90, 0.5) << "block 3 lies 90 mm to the right";
  EXPECT_GE(CountWord(words, FirstWord(MessageTexts[Msg::TimeSymbol])), 4) << "a heading over every block";
}

// A heading broken into the lines its column holds: at blanks, between Thai words (which have
// no blanks between them), between characters only inside a word wider than the column, a
// Latin word then with a hyphen at each split; at most the lines asked for, the rest on the
// last. The lines put back together are the text.
TEST_F(Preview, FitLinesBreaksWhereALineMayEnd) {
  TScreenMedium M(Page());
  M.BodyFont();
  struct Case {
    const char* text;
    long double width;
    std::size_t maxLines, lines;
    const char* joint;  // between two lines in the text
    bool hyphens = false;  // every line but the last ends in a hyphen the text does not hold
  } cases[] = {
      {"Annual Cost of the Heat Gain", 114, 0, 2, " "},
      {"Annual Cost of the Heat Gain", 1000, 0, 1, " "},
      {"\u0E04\u0E48\u0E32\u0E43\u0E0A\u0E49\u0E08\u0E48\u0E32\u0E22\u0E15\u0E48\u0E2D\u0E1B\u0E35"
       "\u0E02\u0E2D\u0E07\u0E01\u0E32\u0E23\u0E2A\u0E39\u0E0D\u0E40\u0E2A\u0E35\u0E22",
       60, 0, 2, ""},
      {"Waermeuebergangskoeffizient", 60, 0, 3, "", true},
      {"a b c d e f g h i j k l m n o p", 12, 2, 2, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string> lines = FitLines(M, c.text, c.width, c.maxLines);
    EXPECT_GE(lines.size(), c.lines);
    if (c.maxLines) {
      EXPECT_EQ(lines.size(), c.maxLines);
    }
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i + 1 < lines.size() || !c.maxLines) {
        EXPECT_LE(M.TextWidth(lines[i]), c.width) << lines[i];
      }
      std::string line = lines[i];
      if (c.hyphens && i + 1 < lines.size()) {
        EXPECT_EQ(line.back(), '-') << line;
        line.pop_back();
      }
      joined += (i ? c.joint : "") + line;
    }
    EXPECT_EQ(joined, c.text);
  }
  EXPECT_EQ(FitLines(M, "", 50), std::vector<std::string>{""});
}

// The x column of a curve table takes the decimals its step needs: 50 mm in 40 steps of 1.25
// in SI (the page's own 0 decimals would read 1, 3, 4, 5 ...), 100 mm in steps of 2.5, 2.0 in.
// in steps of 0.05 in inch-pound (1 decimal would read 0.1, 0.1, 0.2 ...); no two rows read
// the same.
TEST_F(Preview, CurveTableXColumnTakesTheDecimalsOfItsStep) {
  EconomicInputs econ;
  struct Case {
    TUnitSystem unit;
    const char *xmax, *first, *last;
  } cases[] = {{2, "50", "1.25", "50.00"}, {2, "100", "2.5", "100.0"}, {1, "2.0", "0.05", "2.00"}, {2, "40", "1", "40"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xmax);
    UnitSystem = c.unit;
    TDriveInputs in = UsualInputs(TWaterCalc::ChillECsInsTh);
    in.Thickness = c.xmax;
    Drive(TWaterCalc::ChillECsInsTh, in);
    const auto words = WordsOf(PrintPage(TWaterCalc::ChillECsInsTh));
    const TWordBox* title = FindWord(words, FirstWord(MessageTexts[Msg::ChillECsInsThTitle]));
    ASSERT_NE(title, nullptr);
    const double ox = OriginX(*title, 25);
    std::vector<std::string> xs;  // the texts that end where the x values of a block end
    for (const TWordBox& w : words)
      for (int b = 0; b < 4; ++b)
        if (std::abs(w.xMax - ox - (38 + 30 * b)) < 0.4 && w.yMin > title->yMax + 40) xs.push_back(w.text);
    ASSERT_EQ(xs.size(), 40u);
    EXPECT_NE(std::find(xs.begin(), xs.end(), c.first), xs.end()) << c.first;
    EXPECT_NE(std::find(xs.begin(), xs.end(), c.last), xs.end()) << c.last;
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(std::adjacent_find(xs.begin(), xs.end()), xs.end()) << "two rows read the same";
  }
}

// The decimals of the curve tables in each unit system, where the step between the points
// needs no more: the thickness of the surface-temperature pages with 2 decimals in inch-pound
// units and 1 in SI and kCal, of the heat-flow and cost pages with 1 and none; the length
// with 1 and the hours with 2 in every system; the temperatures, heat flows and costs with 1;
// the chilled surface-temperature page's dew point with none in inch-pound units and 1
// otherwise (86 °F at 70 %: 75.07 °F; 30 °C: 23.93 °C).
TEST_F(Preview, CurveTablesTakeTheDecimalsOfTheirUnitSystem) {
  EconomicInputs econ;
  struct Case {
    TWaterCalc calc;
    TUnitSystem unit;
    const char* xmax;  // thickness, length or hours
    const char *first, *last;
    int xDecimals, yDecimals;  // -1: as the spread of the values needs
    const char* dewPoint;
  } cases[] = {
      {TWaterCalc::ChillTsuf, 1, "4", "0.10", "4.00", 2, 1, "75"},
      {TWaterCalc::ChillTsuf, 3, "40", "1.0", "40.0", 1, 1, "23.9"},
      {TWaterCalc::HotTsuf, 2, "40", "1.0", "40.0", 1, 1, nullptr},
      {TWaterCalc::ChillTln, 1, "2000", "50.0", "2000.0", 1, -1, nullptr},
      {TWaterCalc::HotTln, 3, "400", "10.0", "400.0", 1, -1, nullptr},
      {TWaterCalc::ChillTtime, 2, "12", "0.30", "12.00", 2, -1, nullptr},
      {TWaterCalc::HotTtime, 1, "12", "0.30", "12.00", 2, -1, nullptr},
      {TWaterCalc::ChillEInsTh, 1, "4", "0.1", "4.0", 1, 1, nullptr},
      {TWaterCalc::HotElos, 2, "40", "1", "40", 0, 1, nullptr},
      {TWaterCalc::HotElosCst, 3, "40", "1", "40", 0, 1, nullptr},
  };
  const auto decimals = [](const std::string& t) {
    const std::size_t point = t.find('.');
    return point == std::string::npos ? 0 : int(t.size() - point - 1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(WaterCalcDesc(c.calc).Prefix) + " in unit system " + std::to_string(c.unit));
    UnitSystem = c.unit;
    TDriveInputs in = UsualInputs(c.calc);
    if (c.unit == 1) {
      in.Tdb = IsChill(c.calc) ? "86" : "68";
      in.Top = IsChill(c.calc) ? "45" : "176";
      in.Ha = "1.4";
    }
    if (WaterCalcDesc(c.calc).Kind == TWaterKind::Ttime) in.Hours = std::stoi(c.xmax);
    else if (WaterCalcDesc(c.calc).Kind == TWaterKind::Tln) in.Length = c.xmax;
    else in.Thickness = c.xmax;
    Drive(c.calc, in);
    const auto words = WordsOf(PrintPage(c.calc));
    const TWordBox* title = FindWord(words, FirstWord(MessageTexts[WaterCalcDesc(c.calc).Title]));
    ASSERT_NE(title, nullptr);
    const double ox = OriginX(*title, 25);
    std::vector<std::string> xs, ys;  // the texts that end where a block's x and y values end
    for (const TWordBox& w : words)
      for (int b = 0; b < 4; ++b) {
        if (w.yMin < title->yMax + 40 || w.text[0] == '(') continue;
        if (std::abs(w.xMax - ox - (38 + 30 * b)) < 0.4) xs.push_back(w.text);
        if (std::abs(w.xMax - ox - (53 + 30 * b)) < 0.4) ys.push_back(w.text);
      }
    ASSERT_EQ(xs.size(), 40u);
    ASSERT_EQ(ys.size(), 40u);
    EXPECT_NE(std::find(xs.begin(), xs.end(), c.first), xs.end()) << c.first;
    EXPECT_NE(std::find(xs.begin(), xs.end(), c.last), xs.end()) << c.last;
    for (const std::string& x : xs) EXPECT_EQ(decimals(x), c.xDecimals) << x;
    for (const std::string& y : ys) {
      if (c.yDecimals >= 0) {
        EXPECT_EQ(decimals(y), c.yDecimals) << y;
      }
    }
    if (c.dewPoint) {
      EXPECT_NE(FindWord(words, c.dewPoint), nullptr) << "the dew point " << c.dewPoint;
    }
  }
}

// The temperature column of a line-temperature table takes the decimals its spread needs: a
// rise of less than a kelvin over 100 m reads in hundredths, over 10 m in thousandths (one
// decimal would read the same few values down 40 rows), a rise of kelvins keeps one decimal.
TEST_F(Preview, LineTemperatureColumnTakesTheDecimalsOfItsSpread) {
  struct Case {
    const char *length, *thickness;
    std::size_t decimals;
  } cases[] = {{"100", "50", 2}, {"10", "50", 3}, {"20000", "5", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    UnitSystem = 2;
    TDriveInputs in = UsualInputs(TWaterCalc::ChillTln);
    in.Length = c.length;
    in.Thickness = c.thickness;
    Drive(TWaterCalc::ChillTln, in);
    const std::string pdf = PrintPage(TWaterCalc::ChillTln);
    std::filesystem::copy_file(pdf, OutputDir() / ("line-temperature-" + std::string(c.length) + "m.pdf"),
                               std::filesystem::copy_options::overwrite_existing);
    const auto words = WordsOf(pdf);
    const TWordBox* title = FindWord(words, FirstWord(MessageTexts[Msg::ChillTlnTitle]));
    ASSERT_NE(title, nullptr);
    const double ox = OriginX(*title, 25);
    std::vector<std::string> ts;  // the texts that end where the temperatures of a block end
    for (const TWordBox& w : words)
      for (int b = 0; b < 4; ++b)
        if (std::abs(w.xMax - ox - (53 + 30 * b)) < 0.4 && w.yMin > title->yMax + 40 && w.text[0] != '(')
          ts.push_back(w.text);
    std::string all;
    for (const std::string& t : ts) all += t + " ";
    ASSERT_EQ(ts.size(), 40u) << all;
    for (const std::string& t : ts) EXPECT_EQ(t.size() - t.find('.') - 1, c.decimals) << t;
    if (c.decimals == 1) continue;  // near the room temperature the rows do meet
    std::sort(ts.begin(), ts.end());
    EXPECT_EQ(std::adjacent_find(ts.begin(), ts.end()), ts.end()) << "two rows read the same";
  }
}

// Under ASTM C680 the table's head names the method where the typed coefficient stood: the
// typed number was not used.
TEST_F(Preview, TableHeadNamesTheComputedCoefficient) {
  for (std::uint16_t method : {1, 2}) {
    SCOPED_TRACE(method);
    CoefMethod = method;
    TDriveInputs in = UsualInputs(TWaterCalc::ChillTln);
    in.Ha = "8.75";
    Drive(TWaterCalc::ChillTln, in);
    const std::string pdf = PrintPage(TWaterCalc::ChillTln);
    std::filesystem::copy_file(pdf, OutputDir() / ("table-head-method-" + std::to_string(method) + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
    const auto words = WordsOf(pdf);
    EXPECT_EQ(FindWord(words, "8.75") != nullptr, method == 1);
    EXPECT_EQ(FindWord(words, "C680") != nullptr, method == 2);
  }
  CoefMethod = 1;
}

// The overall-cost table's first row: "0", "0.0" and the yearly energy cost without
// insulation twice; a heading wider than its column takes a second line, and the table grows
// by that row.
TEST_F(Preview, OverallCostFirstRow) {
  EconomicInputs econ;
  OpenChillScreen();
  TypeLocalInputs(*ChillLocalDlg, "30", "7", "8");
  ChillLocalDlg->CH_OvallCstSpdBtn->Click();
  TVORNForm& f = *VORNForm;
  Choose(*f.ChillOvallCstPpSzComboBox, 8);
  Choose(*f.ChillOvallCstkComboBox, 3);
  Type(*f.ChillOvallCstIntrEdit, "8");
  Type(*f.ChillOvallCstYrEdit, "3");
  Type(*f.ChillOvallCstThEdit, "100");
  ASSERT_EQ(WorkRecord.Calc, TWaterCalc::ChillOvallCst);
  std::string pdf;
  WithPreview(*VORNForm->ChillTableBitBtn, [&] {
    SaveScreen(Page(), "preview-cost");
    EXPECT_EQ(Page().PixelAt(300, 611 + 21), ui::clBlack) << "table bottom";
    EXPECT_TRUE(AnyPixel(Page(), 290, 236, 400, 252, ui::clBlue)) << "the energy heading's first line";
    pdf = PressPrint();
  });
  const auto words = WordsOf(pdf);
  const TWordBox* title = FindWord(words, FirstWord(MessageTexts[Msg::OverallCostTableTitle]));
  ASSERT_NE(title, nullptr);
  const double ox = OriginX(*title, 25);
  const std::string bare = FmtNum(0, 1, CurveEnergy[0]);
  std::vector<const TWordBox*> row1;
  for (const TWordBox& w : words)
    if (w.text == "0" && std::abs(w.xMax - ox - 73) < 0.5) row1.push_back(&w);
  ASSERT_EQ(row1.size(), 1u);
  std::vector<double> ends;
  for (const TWordBox& w : words)
    if (std::abs(w.yMax - row1[0]->yMax) < 0.3) ends.push_back(w.xMax - ox);
  ASSERT_EQ(ends.size(), 4u);
  EXPECT_NEAR(ends[1], 103, 0.5);
  int bareCount = 0;
  for (const TWordBox& w : words)
    if (std::abs(w.yMax - row1[0]->yMax) < 0.3) bareCount += w.text == bare;
  EXPECT_EQ(bareCount, 2) << bare;
  EXPECT_NE(FindWord(words, "0.0"), nullptr);
  // The energy column's heading stands inside that column (105 to 135 mm), over the rows,
  // broken over as many lines as it needs.
  std::istringstream heading(MessageTexts[Msg::ChillECsInsThTitle]);
  int lines = 0;
  double lastY = -1;
  for (std::string word; heading >> word;) {
    const TWordBox* found = nullptr;
    for (const TWordBox& w : words)
      if (w.text == word && w.xMin - ox > 105 && w.xMin - ox < 135 && w.yMax < row1[0]->yMax) found = &w;
    ASSERT_NE(found, nullptr) << word;
    EXPECT_LT(found->xMax - ox, 135) << word;
    if (std::abs(found->yMax - lastY) > 0.3) ++lines, lastY = found->yMax;
  }
  EXPECT_GE(lines, 2) << "wider than its column: on more than one line";
}

// The overall-cost table of either screen as printed: under each heading its column of the 16
// rows, the costs to their one decimal, as worked by hand. SI, DN50 (r1 30.15 mm), k 0.035
// chilled (room 30 °C, water 7 °C) and 0.040 hot (room 20 °C, water 80 °C), ha 8, 0.1 per kWh
// for 8760 hours (0.876 a year per watt; chilled, 1.2 kW/TR x 0.284 of the heat gain).
// Energy cost per metre under t mm: r2 = 30.15 + t, Q = dT 2 pi r2 / 1000 k h / (r2 ln(r2 /
// 30.15) h / 1000 + k) W: bare 34.86 W chilled (10.41 a year), 90.93 W hot (79.65). Insulation
// of the test's own at 0.8 per metre and millimetre, repaid over 3 years at 8 % (capital
// recovery 0.388034): 0.93 a year for 3 mm, 31.04 for 100 mm. The total adds the two as
// rounded to 1 decimal.
struct CostTableCase {
  const char* name;
  TWaterCalc calc;
  Msg::TSlot energyHeading;
  const char* rows[16][3];  // insulation, energy, total: no insulation, then 3 to 100 mm
};
const CostTableCase CostTables[] = {
    {"chilled", TWaterCalc::ChillOvallCst, Msg::ChillECsInsThTitle,
     {{"0.0", "10.4", "10.4"}, {"0.9", "6.7", "7.6"},   {"1.9", "5.0", "6.9"},   {"3.1", "3.8", "6.9"},
      {"4.0", "3.3", "7.3"},   {"6.2", "2.5", "8.7"},   {"7.8", "2.2", "10.0"},  {"9.9", "1.9", "11.8"},
      {"11.8", "1.7", "13.5"}, {"13.7", "1.6", "15.3"}, {"15.5", "1.5", "17.0"}, {"17.4", "1.4", "18.8"},
      {"19.6", "1.3", "20.9"}, {"21.7", "1.2", "22.9"}, {"23.3", "1.2", "24.5"}, {"31.0", "1.0", "32.0"}}},
    {"hot", TWaterCalc::HotOvallCst, Msg::HotElosCstTitle,
     {{"0.0", "79.7", "79.7"}, {"0.9", "53.8", "54.7"}, {"1.9", "41.3", "43.2"}, {"3.1", "32.1", "35.2"},
      {"4.0", "27.8", "31.8"}, {"6.2", "21.7", "27.9"}, {"7.8", "19.0", "26.8"}, {"9.9", "16.4", "26.3"},
      {"11.8", "14.9", "26.7"}, {"13.7", "13.7", "27.4"}, {"15.5", "12.7", "28.2"}, {"17.4", "11.9", "29.3"},
      {"19.6", "11.2", "30.8"}, {"21.7", "10.6", "32.3"}, {"23.3", "10.2", "33.5"}, {"31.0", "8.8", "39.8"}}},
};

// The words of one printed line in the column from Left to Left + 30 mm, joined by blanks
// (the reader writes a quote mark as the entity).
std::string CellAt(const std::vector<TWordBox>& Words, double Ox, double Left, double Y) {
  std::string cell;
  for (const TWordBox& w : Words)
    if (std::abs(w.yMax - Y) < 0.3 && w.xMin - Ox >= Left && w.xMax - Ox <= Left + 30)
      cell += (cell.empty() ? "" : " ") + w.text;
  for (std::size_t q; (q = cell.find("&quot;")) != std::string::npos;) cell.replace(q, 6, "\"");
  return cell;
}

// A text with each run of blanks made one, as the printed words read it back.
std::string Words(const std::string& S) {
  std::istringstream in(S);
  std::string out;
  for (std::string w; in >> w;) out += (out.empty() ? "" : " ") + w;
  return out;
}

TEST_F(Preview, OverallCostRowsUnderTheirHeadings) {
  EconomicInputs econ;
  const TInsCostTable saved = InsCostIPS;
  for (int j = 1; j <= 15; ++j) InsCostIPS[9][j] = 0.8L * InsThicknessMM[j];  // DN50
  for (const CostTableCase& c : CostTables) {
    SCOPED_TRACE(c.name);
    Drive(c.calc);
    const auto words = WordsOf(PrintPage(c.calc));
    const TWordBox* title = FindWord(words, FirstWord(MessageTexts[Msg::OverallCostTableTitle]));
    ASSERT_NE(title, nullptr);
    const double ox = OriginX(*title, 25);
    // The columns stand from 45 mm, 30 mm each; row 1 begins with the "0" of no insulation.
    const double left[4] = {45, 75, 105, 135};
    const TWordBox* row1 = nullptr;
    for (const TWordBox& w : words)
      if (w.text == "0" && std::abs(w.xMax - ox - 73) < 0.5) row1 = &w;
    ASSERT_NE(row1, nullptr);
    const std::string heads[4] = {MessageTexts[Msg::ThicknessSymbol], MessageTexts[Msg::InsCostLegend],
                                  MessageTexts[c.energyHeading], MessageTexts[Msg::TotalCostLegend]};
    const std::string money = FirstWord("(" + water_panel::CostUnitText() + ")");
    for (int col = 0; col < 4; ++col) {
      bool head = false, unit = false;
      for (const TWordBox& w : words) {
        if (w.yMax >= row1->yMax - 1 || w.xMin - ox < left[col] || w.xMax - ox > left[col] + 30) continue;
        head |= w.text == FirstWord(heads[col]);
        unit |= w.text == money;
      }
      EXPECT_TRUE(head) << "column " << col + 1 << " is headed " << heads[col];
      EXPECT_EQ(unit, col > 0) << "the money unit under the costs' headings only";
    }
    for (int r = 0; r < 16; ++r) {
      const double y = row1->yMax + 7 * r;
      EXPECT_EQ(CellAt(words, ox, left[0], y), r == 0 ? "0" : Words(InsThicknessNames[r])) << "row " << r + 1;
      for (int col = 1; col < 4; ++col)
        EXPECT_EQ(CellAt(words, ox, left[col], y), c.rows[r][col - 1]) << "row " << r + 1 << ", column " << col + 1;
    }
  }
  InsCostIPS = saved;
}

// The hot-water surface-temperature, length and time tables carry their own screen's titles.
TEST_F(Preview, HotCurveTablesCarryHotTitles) {
  for (auto [calc, slot] : {std::pair{TWaterCalc::HotTsuf, Msg::HotTsufTitle},
                            {TWaterCalc::HotTln, Msg::HotTlnTitle},
                            {TWaterCalc::HotTtime, Msg::HotTtimeTitle}}) {
    const auto words = WordsOf(PrintPage(calc));
    EXPECT_NE(FindWord(words, FirstWord(MessageTexts[slot])), nullptr) << slot;
  }
}

}  // namespace

namespace {

// A table that fails on its second printed page: the job is aborted, the error shown, no
// file left, and the next print works.
TEST_F(Preview, FailureMidPrintAbortsAndTheNextPrintWorks) {
  DriveChillFamily(4, 9, 2, 2);
  std::vector<std::string> shown;
  ui::test::SetErrorSink([&](const std::string& m) { shown.push_back(m); });
  const std::filesystem::path& folder = print_.Folder();
  const bool ok = RunPrintJob("VORN2000-Table", TPageOrientation::Portrait, [] {
    TPaperMedium M;
    DrawWaterTablePage(M, TWaterCalc::ChillkConst);
    M.BeginPage(false, 0);
    throw std::runtime_error("paper jam");
  });
  EXPECT_FALSE(ok);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "paper jam");
  EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder)) << "no half-printed file";
  ui::test::SetErrorSink([this](const std::string& m) { errors_.push_back(m); });
  const std::string pdf = PrintPage(TWaterCalc::ChillkConst);
  ASSERT_FALSE(pdf.empty());
  EXPECT_NE(InfoOf(pdf).find("Pages:           1"), std::string::npos);
}

// The preview's print as its button starts it, stopped where a kill finds it: the page drawn,
// the job not yet ended.
const testsupport::ChildStep printTableAndWait("PrintTableAndWait", [](const std::string& Folder) {
  testsupport::ProgramRun program(Folder);
  RunPrintJob(*VORNForm->PrintDialog, "VORN2000-Table", TPageOrientation::Portrait, [] {
    PrintPreviewReport();
    testsupport::TellParent("page drawn");
    for (;;) ::pause();
  });
});

// A print killed before its job ended leaves no PDF under a finished print's name: its page
// is written under a work name, which takes no number from the next print, and which the next
// start or the next print removes. While the killed copy of the program still ran, another
// copy's start and print left that work file alone.
TEST(KilledPrint, LeavesNoPdfAndTheNextStartOrPrintRemovesItsWorkFile) {
  for (const bool nextIsStart : {true, false}) {
    SCOPED_TRACE(nextIsStart ? "then a start" : "then a print");
    testsupport::ProgramFolder folder("killed-print");
    const OwnPrintFolder prints;
    const auto left = [&prints] {
      std::vector<std::string> names;
      for (const auto& e : std::filesystem::directory_iterator(prints.Folder())) names.push_back(e.path().filename());
      std::sort(names.begin(), names.end());
      return names;
    };
    const auto print = [] {
      return RunPrintJob("VORN2000-Table", TPageOrientation::Portrait, PrintPreviewReport)
                 ? std::filesystem::path(ui::Printer::Instance().LastOutputFile()).filename().string()
                 : std::string();
    };
    testsupport::ChildProcess child("PrintTableAndWait", folder.Path());
    ASSERT_TRUE(child.WaitFor("page drawn"));
    const std::string work = "VORN2000-Table.pdf." + std::to_string(child.Pid()) + "-0.tmp~";
    EXPECT_EQ(left(), std::vector<std::string>{work}) << "the page is written under its work name";
    auto program = std::make_unique<testsupport::ProgramRun>(folder.Path());
    EXPECT_EQ(print(), "VORN2000-Table-1.pdf") << "the work file holds no number";
    EXPECT_EQ(left(), (std::vector<std::string>{"VORN2000-Table-1.pdf", work})) << "a copy still printing keeps it";
    child.Kill();
    EXPECT_EQ(left(), (std::vector<std::string>{"VORN2000-Table-1.pdf", work})) << "the killed print left no PDF";
    if (nextIsStart) {
      program.reset();
      program = std::make_unique<testsupport::ProgramRun>(folder.Path());
      EXPECT_EQ(left(), std::vector<std::string>{"VORN2000-Table-1.pdf"});
    } else {
      EXPECT_EQ(print(), "VORN2000-Table-2.pdf");
      EXPECT_EQ(left(), (std::vector<std::string>{"VORN2000-Table-1.pdf", "VORN2000-Table-2.pdf"}));
    }
  }
}

}  // namespace

namespace {

// Ranges as the lists may hold them when the page is drawn: reversed, unchosen or of one item
// draw what they can, never a read outside the lists or arrays.
TEST_F(Preview, FamilyRangesDrawWhatTheyCan) {
  DriveChillFamily(4, 9, 2, 4);
  struct Case {
    const char* name;
    int pFrom, pTo, cFrom, cTo;
    int rows;              // data rows drawn
    bool headings, values;  // in the data columns
  } cases[] = {
      {"pipes reversed", 9, 4, 2, 4, 0, true, false},
      {"no pipe chosen", -1, 4, 2, 4, 0, true, false},
      {"no curve chosen", 4, 9, -1, 4, 6, false, false},
      {"curves reversed", 4, 9, 4, 2, 6, false, false},
      {"one of each", 5, 5, 3, 3, 1, true, true},
  };
  TVORNForm& f = *VORNForm;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.ChillkConstPpSzFrComboBox->SetItemIndex(c.pFrom);
    f.ChillkConstPpSzToComboBox->SetItemIndex(c.pTo);
    f.ChillkConstRHFrComboBox->SetItemIndex(c.cFrom);
    f.ChillkConstRHToComboBox->SetItemIndex(c.cTo);
    // As a choice in the list would: the family computes, or refuses what it cannot draw.
    f.WaterWhenDataChange(f.ChillkConstRHToComboBox);
    ui::Image& img = Page();
    TScreenMedium M(img);
    DrawWaterTablePage(M, TWaterCalc::ChillkConst);
    const int bottom = 254 + 21 * c.rows;
    EXPECT_EQ(img.PixelAt(200, bottom), ui::clBlack) << "the frame closes under the last row";
    EXPECT_NE(img.PixelAt(200, bottom + 21), ui::clBlack);
    EXPECT_EQ(AnyPixel(img, 50, 256, 105, bottom, ui::clBlue), c.rows > 0) << "row labels";
    EXPECT_EQ(AnyPixel(img, 111, 236, 527, 252, ui::clBlue), c.headings) << "column headings";
    // A refused range: its line in the middle row in place of the values; without a row, on the
    // line below the headings.
    const int middle = 254 + 21 * std::max(1, (c.rows + 1) / 2);
    const bool line = !c.values;
    EXPECT_EQ(!RefusalLine(TWaterCalc::ChillkConst).empty(), !c.values) << "refused";
    EXPECT_EQ(AnyPixel(img, 111, middle - 19, 527, middle, ui::clBlue), c.values || line) << "values or the line";
    EXPECT_EQ(AnyPixel(img, 111, 256, 527, std::max(middle - 21, 257), ui::clBlue), c.values && c.rows > 1) << "values";
  }
}

}  // namespace
