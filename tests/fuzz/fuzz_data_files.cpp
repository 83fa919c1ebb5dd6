// The three data files of the program folder, as the program loads them at start, then saved
// unchanged in an edition's code page (each, for a seed; see EditionsFor): every cell the file
// gave must come back byte for byte (a byte the code page does not define, a line longer than
// its cell takes), whatever is around it.
#include <algorithm>
#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/state_registry.h"
#include "foundation/ins_cost_file.h"
#include "foundation/vorn_var.h"
#include "mainwin/dialogs/insu_file.h"
#include "mainwin/dialogs/param_file.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "tests/fuzz/fuzz_support.h"

#ifndef VORN_FUZZ_DATA_FILE
#error "VORN_FUZZ_DATA_FILE names the file: 1 VORNpara, 2 VORNInsu, 3 VORNcost"
#endif

namespace {

// The file's name, its length in lines and the lines that are headers (0-based), as its
// layout has them; every other line holds a cell.
struct TLayout {
  const char* Name;
  std::size_t Lines;
  std::vector<std::size_t> Headers;
};

TLayout Layout() {
  if constexpr (VORN_FUZZ_DATA_FILE == 1) {
    // Per pipe kind a header, then per unit system a header and 40 rows of 3; the k lists of
    // both sides, the humidities, the R values (names and values) and the surface temperatures.
    return {"VORNpara.qul", 901, {0, 1, 122, 243, 364, 365, 486, 607, 728, 739, 750, 761, 772, 783, 794, 805, 826,
                                  847, 868, 879, 890}};
  } else if constexpr (VORN_FUZZ_DATA_FILE == 2) {
    // Sheets, tube diameters and tube walls, each a section line and per unit system a header.
    return {"VORNInsu.qul", 1764, {0, 1, 26, 51, 76, 77, 158, 239, 320, 321, 802, 1283}};
  } else {
    // The remark, then the iron-pipe and the copper prices under their headers.
    return {"VORNcost.qul", 1203, {1, 602}};
  }
}

// Loads the file as the program does at start: false when it was there but not read (too
// large), since such a file is never written over. Save then writes it back.
#if VORN_FUZZ_DATA_FILE == 1
bool Load() {
  LoadParaFile();
  return !ParaFileLeftUnread();
}
bool Save() { return SaveParaFile(); }
#elif VORN_FUZZ_DATA_FILE == 2
bool Load() { return LoadInsuFile() || !InsuFileLeftUnread(); }
bool Save() { return SaveInsuFile(); }
#else
// The remark goes into an edit of a form, as in the dialog.
ui::Edit& Remark() {
  static ui::Form* form = new ui::Form("FuzzForm");
  static ui::Edit* remark = new ui::Edit(form, "RemEdit");
  return *remark;
}
bool Load() {
  Remark().SetText("");
  return LoadInsCostFile(Remark()) || !InsCostFileLeftUnread();
}
bool Save() { return SaveInsCostFile(Remark()); }
#endif

// The variable in which a load keeps the file it read (its lines, each with its bytes).
#if VORN_FUZZ_DATA_FILE == 1
constexpr std::string_view kReadState = "ParaFileReadLines";
#elif VORN_FUZZ_DATA_FILE == 2
constexpr std::string_view kReadState = "InsuFileReadLines";
#else
constexpr std::string_view kReadState = "Read";
#endif

// That variable as it was before any load, to be put back after each input: the next input is
// then read as at a start, and libFuzzer, which runs an input again and then looks for leaks
// whenever a run ends with more allocated than before, has no cause to. The tables need no
// such care: a load gives every cell a text.
class TFreshRead {
 public:
  TFreshRead() {
    ForEachStateVar([this](std::string_view Name, const TStateVar& Var) {
      if (Name == kReadState) var_ = &Var;
    });
    if (!var_) fuzz::Fail("no program state named " + std::string(kReadState));
    fresh_ = var_->Save();
  }
  void Restore() const { var_->Restore(fresh_); }

 private:
  const TStateVar* var_ = nullptr;
  std::any fresh_;
};

// Every cell once holds the longest text it can (its ten characters, of three bytes each: a
// Thai letter), so that no later input grows a cell's room. libFuzzer takes a run that ends
// with more allocated than it began with for a possible leak and runs it again.
bool GrowCells(const TLayout& Layout, const TFreshRead& Fresh) {
  std::string thai;
  for (std::size_t i = 0; i < Layout.Lines; ++i) thai += std::string(ValueTextCapacity, '\xA1') + "\r\n";
  LanguageNo = 5;
  fuzz::WriteInput(Layout.Name, reinterpret_cast<const std::uint8_t*>(thai.data()), thai.size());
  Load();
  Fresh.Restore();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureApplication();
  AppDir = fuzz::ScratchDir();
  static const TFreshRead fresh;
  static const TLayout layout = Layout();
  [[maybe_unused]] static const bool grown = GrowCells(layout, fresh);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  for (int edition : fuzz::EditionsFor(data, size)) {
    LanguageNo = std::uint16_t(edition);
    const std::string path = fuzz::WriteInput(layout.Name, data, size);
    // One the reader does not take (too large) is never written over: nothing to compare.
    if (!Load()) continue;
    if (!Save()) fuzz::Fail(std::string(layout.Name) + " read but not saved");
    if (const auto line = fuzz::ChangedLine(input, fuzz::ReadFile(path), layout.Lines, layout.Headers))
      fuzz::Fail(*line < layout.Lines ? "line " + std::to_string(*line + 1) + " of " + layout.Name +
                                            " came back changed in edition " + std::to_string(edition)
                                      : "a save of " + std::string(layout.Name) + " has more lines than its layout");
  }
  fresh.Restore();
  return 0;
}
