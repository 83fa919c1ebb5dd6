// The three data files of the program folder, as the program loads them at start, then saved
// unchanged in an edition's code page (each, for a seed; see EditionsFor): every cell the file
// gave must come back byte for byte (a byte the code page does not define, a line longer than
// its cell takes), whatever is around it.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
// Gives back what a load took: a load that finds no file keeps no line of one.
void Release(const std::string& Path) {
  ::unlink(Path.c_str());
  Load();
}
#elif VORN_FUZZ_DATA_FILE == 2
bool Load() { return LoadInsuFile() || !InsuFileLeftUnread(); }
bool Save() { return SaveInsuFile(); }
void Release(const std::string& Path) {
  ::unlink(Path.c_str());
  Load();
}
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
// A load that finds no file keeps what the last one read: an empty file gives it back.
void Release(const std::string& Path) {
  fuzz::WriteInput(Path.substr(fuzz::ScratchDir().size()), nullptr, 0);
  Load();
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureApplication();
  AppDir = fuzz::ScratchDir();
  static const TLayout layout = Layout();
  static const std::vector<bool> header = [] {
    std::vector<bool> is(layout.Lines);
    for (std::size_t h : layout.Headers) is[h] = true;
    return is;
  }();
  const std::vector<std::string_view> given =
      fuzz::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  for (int edition : fuzz::EditionsFor(data, size)) {
    LanguageNo = std::uint16_t(edition);
    const std::string path = fuzz::WriteInput(layout.Name, data, size);
    // One the reader does not take (too large) is never written over: nothing to compare.
    if (!Load()) continue;
    if (!Save()) fuzz::Fail(std::string(layout.Name) + " read but not saved");
    const std::string savedBytes = fuzz::ReadFile(path);
    std::size_t i = 0;
    fuzz::ForEachLine(savedBytes, [&](std::string_view line) {
      if (i < given.size() && i < layout.Lines && !header[i] && line != given[i])
        fuzz::Fail("line " + std::to_string(i + 1) + " of " + layout.Name + " came back changed in edition " +
                   std::to_string(edition));
      ++i;
    });
    if (i != layout.Lines)
      fuzz::Fail("a save of " + std::string(layout.Name) + " has " + std::to_string(i) + " lines");
  }
  // Nothing of this input stays for the next: the next input is then read as at a start, and
  // libFuzzer, which runs an input again and then looks for leaks whenever a run ends with more
  // allocated than before, has no cause to.
  Release(fuzz::ScratchDir() + layout.Name);
  return 0;
}
