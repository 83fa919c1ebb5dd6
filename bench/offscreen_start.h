#pragma once
// Start of the benchmarks that draw without the program's forms: offscreen Qt with the
// project's fonts, print jobs written as PDF files into a folder of their own (emptied first,
// so that they do not pile up), then the application object.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/application.h"

inline void StartOffscreenBench(int& argc, char** argv, const std::string& pdfFolderName) {
  std::filesystem::create_directories(VORN_BENCH_OUTPUT);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 0);
  const std::string fonts = std::string(VORN_BENCH_APP_DIR) + "fonts/fonts.conf";
  if (std::filesystem::exists(fonts)) setenv("FONTCONFIG_FILE", fonts.c_str(), 0);
  const std::string pdfFolder = std::string(VORN_BENCH_OUTPUT) + "/" + pdfFolderName;
  std::filesystem::remove_all(pdfFolder);
  setenv("VORN_PRINT_TO_PDF", pdfFolder.c_str(), 0);
  ui::Application::Initialize(argc, argv);
}
