// Every table page and the printed overall-cost graph pages of every edition, in every unit
// system, with usual results: no text crosses a line of its table or of the page (its column,
// its cell, the page frame, the plot frame), runs into the text beside it, or leaves the page,
// and on the screen no text's ink (a tall face's marks above and below its line included)
// touches a line or another text;
// on the overall-cost graphs, on the screen and on paper, no curve or marker runs through a
// series label. The preview image is read by its pixels, the printed pages by their words and
// lines.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "foundation/lang_texts.h"
#include "mainwin/main_menu.h"
#include "mainwin/water/water_frame.h"
#include "mainwin/screens/rvalue_dlg.h"
#include "platform/printer.h"
#include "platform/test_hooks.h"
#include "reports/graph_pages.h"
#include "reports/table_rvalue.h"
#include "tests/mainwin/water_drive.h"
#include "tests/reports/fit_support.h"
#include "tests/reports/preview_support.h"
#include "tests/support/editions.h"

namespace {

using namespace preview_test;
using namespace fit_test;

using testsupport::EditionFile;
using testsupport::TMessageFileCut;

// The usual inputs of a calculation in the unit system U.
TDriveInputs InputsFor(TWaterCalc C, TUnitSystem U) {
  TDriveInputs in = UsualInputs(C);
  if (U == 1) {
    in.Tdb = IsChill(C) ? "86" : "68";
    in.Top = IsChill(C) ? "45" : "176";
    in.Ha = "1.4";
    in.Second = IsChill(C) ? "70" : "113";
    in.Thickness = in.Thickness == "100" ? "4.0" : "2.0";
    in.Length = "6000";
    in.Flow = "8";
  } else if (U == 3) {
    in.Ha = "7";
  }
  return in;
}

std::string CalcName(TWaterCalc C) {
  static const char* names[] = {"ChillkConst", "ChillRHConst", "ChillTsuf",  "ChillTln",   "ChillTtime", "ChillEInsTh",
                                "ChillECsInsTh", "ChillOvallCst", "HotkConst", "HotTConst", "HotTsuf",    "HotTln",
                                "HotTtime",    "HotElos",     "HotElosCst", "HotOvallCst"};
  return names[int(C)];
}

// Where the logical page's origin lies on the paper of a job in the orientation O, mm.
std::pair<double, double> OriginOf(TPageOrientation O) {
  RunPrintJob("origin", O, [] {
    SetPrnPen(ui::clBlack, ui::TPenStyle::Solid, 0.0L);
    SetPrnBrush(ui::clBlack, ui::TBrushStyle::Solid);
    PrnRect(0, 0, 5, 5);
  });
  const TRaster r = statetest::RenderPdfPage(ui::Printer::Instance().LastOutputFile());
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x)
      if (r.At(x, y) == ui::clBlack) return {x / 10.0, y / 10.0};
  return {0, 0};
}

// The texts a page draws above its first table (its header lines), in the medium's unit.
struct THeaderText {
  int Page;
  std::string Text;
  long double X1, X2, Y;
};
class THeaderRecord {
 public:
  std::vector<THeaderText> Texts;
  void Begin() { ++page_, table_ = false; }
  // The first table of the page: what was drawn on its rows (the column headings over it) is
  // not of the header.
  void Table(long double Top) {
    if (table_) return;
    table_ = true;
    std::erase_if(Texts, [&](const THeaderText& t) { return t.Page == page_ && t.Y > Top; });
  }
  void Put(TTableMedium& M, TTextAlign H, long double X, long double Y, const std::string& S) {
    if (table_ || S.empty()) return;
    const long double w = M.TextWidth(S), x = X - (H == 1 ? w / 2 : H == 2 ? w : 0);
    Texts.push_back({page_, S, x, x + w, Y});
  }

 private:
  int page_ = 0;
  bool table_ = false;
};

// Texts of one header line nearer each other than Least: they read as one.
std::vector<std::string> HeaderGaps(const std::vector<THeaderText>& Texts, long double Least) {
  std::vector<std::string> out;
  for (const THeaderText& a : Texts)
    for (const THeaderText& b : Texts)
      if (a.Page == b.Page && std::abs(a.Y - b.Y) < 0.01L && a.X2 <= b.X1 && b.X1 - a.X2 < Least) {
        std::ostringstream s;
        s.precision(1);
        s << std::fixed << "\"" << a.Text << "\" ends " << double(b.X1 - a.X2) << " before \"" << b.Text << "\"";
        out.push_back(s.str());
      }
  return out;
}

// A medium that keeps its header lines' texts: a page's first table or grid ends them.
template <class Medium>
class TRecordingHeader : public Medium {
 public:
  using Medium::Medium;
  THeaderRecord Header;
  void Table(const TTableShape& T) override {
    Header.Table(T.Y0);
    Medium::Table(T);
  }
  void Grid(const TGridShape& G) override {
    Header.Table(G.Y0);
    Medium::Grid(G);
  }
};

// The preview image medium, keeping the cell of every text it draws.
class TRecordingScreen : public TRecordingHeader<TScreenMedium> {
 public:
  explicit TRecordingScreen(ui::Image& Img) : TRecordingHeader(Img), img_(Img) {}
  std::vector<TTextCell> Cells;
  void BeginPage(bool First, long double Bottom) override {
    Header.Begin();
    TScreenMedium::BeginPage(First, Bottom);
  }

 protected:
  void PutText(TTextAlign H, TTextAlign V, long double X, long double Y, const std::string& S) override {
    Header.Put(*this, H, X, Y, S);
    ui::Canvas& c = img_.Canvas();
    const int w = c.TextWidth(S), h = c.TextHeight(S);
    const int x = int(std::lround(X)) - (H == 1 ? w / 2 : H == 2 ? w : 0);
    const int y = int(std::lround(Y)) - (V == 1 ? h / 2 : V == 2 ? h : 0);
    Cells.push_back({S, x, y, x + w, y + h});
    TScreenMedium::PutText(H, V, X, Y, S);
  }

 private:
  ui::Image& img_;
};

// The paper medium of a job that prints several tables one after another: each table begins
// on a page of its own, and every page is named after its table.
class TJobPaper : public TRecordingHeader<TPaperMedium> {
 public:
  TJobPaper(std::vector<std::string>& Pages, std::string Name) : pages_(Pages), name_(std::move(Name)) {}
  void BeginPage(bool First, long double Bottom) override {
    Header.Begin();
    TPaperMedium::BeginPage(First && pages_.empty(), Bottom);
    pages_.push_back(name_);
  }

 protected:
  void PutText(TTextAlign H, TTextAlign V, long double X, long double Y, const std::string& S) override {
    Header.Put(*this, H, X, Y, S);
    TPaperMedium::PutText(H, V, X, Y, S);
  }

 private:
  std::vector<std::string>& pages_;
  std::string name_;
};

// What is wrong with a drawn preview page: a text across a line of its table or the page
// frame, or over another text.
std::vector<std::string> ScreenFaults(ui::Image& Img, const std::vector<TTextCell>& Cells) {
  const TPixels px = PixelsOf(Img);
  std::vector<std::string> out;
  for (const TCrossing& c : Crossings(px, FindLines(px, 15), 2)) out.push_back(c.Text());
  for (const std::string& f : CellOverlaps(Cells)) out.push_back(f);
  return out;
}

// The ink of a text as the canvas draws it, its cell's top-left corner at (X, Y) and its line's
// baseline the font's ascent below: its pixels, faint fringes left out.
std::vector<QPoint> TextInk(const QFont& Font, const std::string& S, int X, int Y) {
  const QString text = QString::fromStdString(S);
  if (text.isEmpty()) return {};
  const QFontMetrics fm(Font);
  const int pad = fm.height();
  QImage ink(fm.horizontalAdvance(text) + 2 * pad, 3 * pad, QImage::Format_ARGB32);
  ink.fill(Qt::transparent);
  {
    QPainter p(&ink);
    p.setFont(Font);
    p.setPen(Qt::black);
    p.drawText(QPoint(pad, pad + fm.ascent()), text);
  }
  std::vector<QPoint> dots;
  for (int y = 0; y < ink.height(); ++y)
    for (int x = 0; x < ink.width(); ++x)
      if (qAlpha(ink.pixel(x, y)) > 96) dots.emplace_back(X + x - pad, Y + y - pad);
  return dots;
}

// The ink of every text of a page, above and below its line as well (the marks of a tall face):
// a text whose ink lies on or next to a line of its table or the page, or next to another
// text's ink, reads as cut or run together. One line each.
std::vector<std::string> InkClearance(const TLineMask& Lines, const std::vector<ui::test::TDrawnText>& Texts) {
  std::vector<std::string> out;
  std::vector<std::vector<QPoint>> inks;
  std::unordered_map<long long, std::size_t> owner;  // ink pixel -> text
  auto key = [](int x, int y) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(y); };
  for (const ui::test::TDrawnText& t : Texts) {
    inks.push_back(TextInk(ui::test::FontOf(t), t.Text, t.X, t.Y));
    for (const QPoint& d : inks.back()) owner.emplace(key(d.x(), d.y()), inks.size() - 1);
  }
  for (std::size_t i = 0; i < inks.size(); ++i) {
    bool line = false, met = false;
    for (const QPoint& d : inks[i])
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = d.x() + dx, y = d.y() + dy;
          if (!line && (Lines.At(false, x, y) || Lines.At(true, x, y))) {
            line = true;
            out.push_back("\"" + Texts[i].Text + "\" has ink next to a line at (" + std::to_string(x) + ", " +
                          std::to_string(y) + ")");
          }
          const auto o = owner.find(key(x, y));
          if (!met && o != owner.end() && o->second > i && Texts[o->second].Text != Texts[i].Text) {
            met = true;
            out.push_back("\"" + Texts[i].Text + "\" meets \"" + Texts[o->second].Text + "\" at (" + std::to_string(x) +
                          ", " + std::to_string(y) + ")");
          }
        }
  }
  return out;
}

std::string Joined(const std::vector<std::string>& Faults, const std::string& Where) {
  std::string s;
  for (const std::string& f : Faults) s += Where + ": " + f + "\n";
  return s;
}

#ifndef VORN_FIT_SCREEN_ONLY
// The printed overall-cost table: the headings of its top row stand midway between the band's
// top line and the row's lower edge (a heading broken into as many lines as the band has rows
// stands in the top row), as much room above their cells as below.
void HeadingsClearOfTheBandTop(const std::string& Name, const std::vector<TWordBox>& Words, const TRaster& R,
                               double Oy) {
  if (Name != "ChillOvallCst" && Name != "HotOvallCst") return;
  const double pxPerMm = TableLines.PxPerMm();
  const TLineMask lines = FindLines(PixelsOf(R), int(TableLines.MinMm * pxPerMm),
                                    int(std::lround((Oy + TableLines.FromMm) * pxPerMm)), TableLines.Darkest);
  int top = -1;  // the band's top line: the first grid line
  for (int y = 0; y < R.height && top < 0; ++y)
    for (int x = 0; x < R.width; ++x)
      if (lines.At(false, x, y)) {
        top = y;
        break;
      }
  ASSERT_GE(top, 0) << Name << ": no grid";
  const double bandTop = (top + 0.5) / pxPerMm, rowBottom = bandTop + double(PaperFrame.Step);
  int inTopRow = 0;
  for (const TWordBox& w : Words) {
    if (w.yMin < bandTop - 0.5 || w.yMax > rowBottom + 0.5) continue;
    ++inTopRow;
    const double above = w.yMin - bandTop, below = rowBottom - w.yMax;
    EXPECT_NEAR(above, below, 0.5) << Name << ": " << Describe(w) << " in the band's top row from "
                                   << bandTop << " to " << rowBottom << " mm";
  }
  EXPECT_GT(inTopRow, 0) << Name << ": no heading in the band's top row";
}
#endif

// An edition, its message file whole or cut short, in a unit system.
using TCase = std::tuple<EditionFile, int>;

class TablesFit : public WaterScreens, public ::testing::WithParamInterface<TCase> {
 protected:
  void SetUp() override {
    WaterScreens::SetUp();
    LoadEditionMessages(std::get<0>(GetParam()));
    UnitSystem = TUnitSystem(std::get<1>(GetParam()));
    currency_ = ParamText("EconUnComboBox");
  }
  void TearDown() override {
    SetCurrency(currency_);
    UnitSystem = 2;
    LoadEnglishMessages();
    RValueDlg->kConstSpdBtn->SetDown(false);
    RValueDlg->RConstSpdBtn->SetDown(false);
    WaterScreens::TearDown();
  }
  static std::string ParamText(const std::string& Name) {
    return ParamControl<ui::ComboBox>(Name).Text();
  }
  static void SetCurrency(const std::string& Text) { ParamControl<ui::ComboBox>("EconUnComboBox").SetText(Text); }

  // The R-value screen in one mode: every column of the mode and a printed page of tubes
  // chosen, so that the columns continue on a second page.
  static void DriveRValue(bool KMode) {
    OpenRValueScreen();
    TRValueDlg& d = *RValueDlg;
    d.kRdoBtn->SetChecked(true);
    Type(*d.kEdit, "0.035");
    if (!(KMode ? d.kConstSpdBtn : d.RConstSpdBtn)->Down()) (KMode ? d.kConstSpdBtn : d.RConstSpdBtn)->Click();
    TVORNForm& f = *VORNForm;
    ui::ComboBox &from = KMode ? *f.RValueNomThFrCbBox : *f.RValueRValueFrCbBox,
                 &to = KMode ? *f.RValueNomThToCbBox : *f.RValueRValueToCbBox;
    Choose(*f.RValueNomIDFrCbBox, 0);
    Choose(*f.RValueNomIDToCbBox, std::min(f.RValueNomIDToCbBox->ItemCount(), 25) - 1);
    Choose(from, 0);
    Choose(to, to.ItemCount() - 1);
  }

  // Checks each page of a printed job; Names: what each page shows. Also, where given, what a
  // page's name asks of it (its words, its picture, where the page's origin lies on it).
  using TPageCheck = std::function<void(const std::string& Name, const std::vector<TWordBox>& Words, const TRaster& R,
                                        double Oy)>;
  static void CheckPaper(const std::string& Pdf, const std::vector<std::string>& Names, TPageOrientation O,
                         const TPageCheck& Also = {}) {
    ASSERT_FALSE(Pdf.empty());
    static const auto portrait = OriginOf(TPageOrientation::Portrait), landscape = OriginOf(TPageOrientation::Landscape);
    const auto [ox, oy] = O == TPageOrientation::Portrait ? portrait : landscape;
    const double w = O == TPageOrientation::Portrait ? 200 : 280, h = O == TPageOrientation::Portrait ? 280 : 200;
    const TPaperLines& lines = O == TPageOrientation::Portrait ? TableLines : GraphLines;
    const auto words = PdfPageWords(Pdf);
    const auto rasters = RenderPdfPages(Pdf, lines.Dpi, lines.Smooth);
    ASSERT_EQ(words.size(), Names.size());
    ASSERT_EQ(rasters.size(), Names.size());
    for (std::size_t p = 0; p < Names.size(); ++p) {
      const TRaster r = ReadPpm(rasters[p]);
      const std::vector<std::string> faults = PaperFaults(words[p], r, ox, oy, w, h, lines);
      EXPECT_TRUE(faults.empty()) << Joined(faults, Names[p] + " on paper");
      if (Also) Also(Names[p], words[p], r, oy);
    }
  }

  std::string Look(const std::string& Name) const {
    return "fit-" + std::string(std::get<0>(GetParam()).code) + "-" + Name + "-" + std::to_string(std::get<1>(GetParam()));
  }

  OwnPrintFolder print_;
  std::string currency_;
};

// Every table page on screen and, all printed on one job, on paper; the ha line of the water
// pages in the faces of the edition whose words it begins with.
TEST_P(TablesFit, TablePages) {
  EconomicInputs econ;
  SetCurrency("EUR");
  ui::Image& img = *PreviewDlg->PvwImage;
  std::vector<std::string> printed;  // what each printed page shows
  int haLines = 0;
  // The texts of a header line keep three blanks' width of the body font apart, or more.
  auto check = [&](const std::string& Name, const std::function<void(TTableMedium&)>& Draw) {
    TRecordingScreen S(img);
    std::vector<ui::test::TDrawnText> log;
    ui::test::SetTextLog(&log);
    Draw(S);
    ui::test::SetTextLog(nullptr);
    SaveScreen(img, Look(Name));
    std::vector<std::string> faults = ScreenFaults(img, S.Cells);
    std::erase_if(log, [&](const ui::test::TDrawnText& t) { return t.Canvas != &img.Canvas().Impl(); });
    for (const std::string& f : InkClearance(FindLines(PixelsOf(img), 15), log)) faults.push_back(f);
    for (const std::string& f : HeaderGaps(S.Header.Texts, 12)) faults.push_back(f + " px");
    // The ha line begins with the companion dialog's caption: English where the message file
    // ends before it, and then in the English edition's face.
    const bool cut = std::get<0>(GetParam()).cut != TMessageFileCut::None;
    const std::string face = cut ? EnglishFontName(S.Geo.BodyFont) : FontNames[S.Geo.BodyFont];
    for (const ui::test::TDrawnText& t : log) {
      if (!t.Text.starts_with(ChillLocalDlg->haLabel->Caption()) && !t.Text.starts_with(HotLocalDlg->haLabel->Caption()))
        continue;
      ++haLines;
      if (t.FontName != face) faults.push_back("\"" + t.Text + "\" in " + t.FontName + ", not " + face);
    }
    EXPECT_TRUE(faults.empty()) << Joined(faults, Name + " on screen");
#ifndef VORN_FIT_SCREEN_ONLY
    TJobPaper M(printed, Name);
    Draw(M);
    const std::vector<std::string> gaps = HeaderGaps(M.Header.Texts, 3);
    EXPECT_TRUE(gaps.empty()) << Joined(gaps, Name + " on paper (mm)");
#endif
  };
  auto all = [&] {
    for (int c = 0; c < WaterCalcCount; ++c) {
      const TWaterCalc C = TWaterCalc(c);
      Drive(C, InputsFor(C, UnitSystem));
      check(CalcName(C), [C](TTableMedium& M) { DrawWaterTablePage(M, C); });
    }
    for (bool kMode : {true, false}) {
      DriveRValue(kMode);
      check(kMode ? "RValuekConst" : "RValueRConst", [](TTableMedium& M) { DrawRValueTablePage(M); });
    }
  };
#ifdef VORN_FIT_SCREEN_ONLY
  all();
#else
  ASSERT_TRUE(RunPrintJob("VORN2000-Table", TPageOrientation::Portrait, all));
  const std::string pdf = ui::Printer::Instance().LastOutputFile();
  std::filesystem::copy_file(pdf, OutputDir() / (Look("tables") + ".pdf"), std::filesystem::copy_options::overwrite_existing);
  CheckPaper(pdf, printed, TPageOrientation::Portrait, HeadingsClearOfTheBandTop);
#endif
  EXPECT_GT(haLines, 0) << "the water pages show ha";
}

// The x maxima of the overall-cost graphs in a unit system: the usual one, one that ends on
// a standard thickness (drawn on the frame on no medium), one just beyond the 75 mm thickness.
std::vector<std::string> CostXMaxima(TUnitSystem U) {
  if (U == 1) return {"4.0", "2.0", "3.0"};
  return {"100", "50", "76"};
}

// On the screen: each series label's text cell holds no pixel of a curve or a marker.
std::vector<std::string> ScreenSeriesLabelFaults(ui::Image& Img, const std::vector<ui::test::TDrawnText>& Log) {
  std::vector<std::string> out;
  const TPixels px = PixelsOf(Img);
  for (const std::string& label : {MessageTexts[Msg::InsCostLegend], MessageTexts[Msg::TotalCostLegend]}) {
    const auto t = std::find_if(Log.rbegin(), Log.rend(), [&](const ui::test::TDrawnText& d) {
      return d.Canvas == &Img.Canvas().Impl() && d.Text == label;
    });
    if (t == Log.rend()) {
      out.push_back("\"" + label + "\" is not drawn");
      continue;
    }
    const QFontMetrics fm(ui::test::FontOf(*t));
    const std::string at = CurveInkIn(px, t->X, t->Y, t->X + fm.horizontalAdvance(QString::fromStdString(label)) - 1,
                                      t->Y + fm.height() - 1);
    if (!at.empty()) out.push_back("\"" + label + "\" meets a curve or a marker " + at);
  }
  return out;
}

#ifndef VORN_FIT_SCREEN_ONLY
// On paper: no curve or marker within 0.2 mm of a series label's ink.
void PaperSeriesLabelsClear(const std::string& Name, const std::vector<TWordBox>& Words, const TRaster& R, double) {
  std::vector<std::string> faults;
  const double pxPerMm = GraphLines.PxPerMm();
  for (const std::string& label : {MessageTexts[Msg::InsCostLegend], MessageTexts[Msg::TotalCostLegend]}) {
    const TWordBox w = PhraseBox(Words, label);
    if (w.text.empty()) {
      faults.push_back("\"" + label + "\" is not printed");
      continue;
    }
    const TWordBox ink = InkBox(w, R, pxPerMm);
    auto px = [&](double mm) { return int(std::lround(mm * pxPerMm)); };
    const std::string at =
        CurveInkIn(PixelsOf(R), px(ink.xMin - 0.2), px(ink.yMin - 0.2), px(ink.xMax + 0.2), px(ink.yMax + 0.2), true);
    if (!at.empty()) faults.push_back(Describe(ink) + " meets a curve or a marker " + at);
  }
  EXPECT_TRUE(faults.empty()) << Joined(faults, Name + " on paper");
}
#endif

// The chilled-water and the hot-water overall-cost graph for each x maximum, on the screen and
// printed on one job: each series label clear of every curve and marker, every text of the
// printed page inside its box.
TEST_P(TablesFit, OverallCostGraphs) {
  EconomicInputs econ;
  SetCurrency("EUR");
  const TUnitSystem u = UnitSystem;
  std::vector<std::string> pages;
  auto each = [&](bool Print) {
    for (const std::string& xmax : CostXMaxima(u))
      for (TWaterCalc c : {TWaterCalc::ChillOvallCst, TWaterCalc::HotOvallCst}) {
        const std::string name = CalcName(c) + " graph to " + xmax;
        TDriveInputs in = InputsFor(c, u);
        in.Thickness = xmax;
        Drive(c, in);
        std::vector<ui::test::TDrawnText> log;
        ui::test::SetTextLog(&log);
        IsChill(c) ? RefreshChillScreen() : RefreshHotScreen();
        ui::test::SetTextLog(nullptr);
        SaveScreen(ImageOf(c), Look(CalcName(c) + "-graph-" + xmax));
        const std::vector<std::string> faults = ScreenSeriesLabelFaults(ImageOf(c), log);
        EXPECT_TRUE(faults.empty()) << Joined(faults, name + " on screen");
        if (!Print) continue;
        if (!pages.empty()) ui::Printer::Instance().NewPage();
        IsChill(c) ? PrintChillGraph() : PrintHotGraph();
        pages.push_back(name);
      }
  };
#ifdef VORN_FIT_SCREEN_ONLY
  each(false);
#else
  ASSERT_TRUE(RunPrintJob("VORN2000-GRAPH", TPageOrientation::Landscape, [&] { each(true); }));
  const std::string pdf = ui::Printer::Instance().LastOutputFile();
  std::filesystem::copy_file(pdf, OutputDir() / (Look("graph") + ".pdf"), std::filesystem::copy_options::overwrite_existing);
  CheckPaper(pdf, pages, TPageOrientation::Landscape, PaperSeriesLabelsClear);
#endif
}

std::string CaseName(const ::testing::TestParamInfo<TCase>& Info) {
  return testsupport::EditionFileName(std::get<0>(Info.param)) + "_units" + std::to_string(std::get<1>(Info.param));
}

INSTANTIATE_TEST_SUITE_P(Editions, TablesFit,
                         ::testing::Combine(::testing::ValuesIn(testsupport::EditionFiles(TMessageFileCut::None)),
                                            ::testing::Values(1, 2, 3)),
                         CaseName);
// Once more with each edition's message file cut short.
INSTANTIATE_TEST_SUITE_P(CutMessageFile, TablesFit,
                         ::testing::Combine(::testing::ValuesIn(testsupport::EditionFiles(TMessageFileCut::InCaptions)),
                                            ::testing::Values(1, 2, 3)),
                         CaseName);

}  // namespace
