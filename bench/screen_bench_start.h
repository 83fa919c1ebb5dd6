#pragma once
// Start of the screen benchmarks: the program's forms on a 1920 x 1080 offscreen screen,
// shown, with the program folder of the build.
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/program_forms.h"
#include "mainwin/forms.h"
#include "mainwin/start_routines.h"
#include "mainwin/vorn_form.h"
#include "platform/application.h"

inline void StartProgramOffscreen1920(int& argc, char** argv, const std::string& benchName) {
  const std::string config = "/tmp/vorn-" + benchName + "-1920x1080.json";
  std::ofstream(config) << "{ \"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, "
                           "\"screens\": [ { \"name\": \"bench\", \"x\": 0, \"y\": 0, \"width\": 1920, "
                           "\"height\": 1080, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n";
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  setenv("FONTCONFIG_FILE", VORN_BENCH_FONTS_CONF, 0);
  ui::Application::Initialize(argc, argv);
  OverrideProgramFolder(VORN_BENCH_APP_DIR);
  // A missing picture would wait on the error box; the screens are timed without it.
  ui::Application::SetErrorSink([](const std::string&) {});
  CreateProgramForms();
  VORNForm->Show();
  ui::Application::ProcessMessages();
}
