// The three data files of the program folder, as the program loads them at start.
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EnsureApplication();
  AppDir = fuzz::ScratchDir();
  LanguageNo = 1;
  if constexpr (VORN_FUZZ_DATA_FILE == 1) {
    fuzz::WriteInput("VORNpara.qul", data, size);
    LoadParaFile();
    ParaFileLines();
  } else if constexpr (VORN_FUZZ_DATA_FILE == 2) {
    fuzz::WriteInput("VORNInsu.qul", data, size);
    LoadInsuFile();
  } else {
    static ui::Form* form = new ui::Form("FuzzForm");
    static ui::Edit* remark = new ui::Edit(form, "RemEdit");
    fuzz::WriteInput("VORNcost.qul", data, size);
    LoadInsCostFile(*remark);
  }
  return 0;
}
