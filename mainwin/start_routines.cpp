// The program folder and the menu caption size of the edition.
#include "mainwin/start_routines.h"

#include "foundation/engine/shared_text.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"

namespace {

std::string& ProgramFolderOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string ProgramFolder() {
  if (!ProgramFolderOverride().empty()) return ProgramFolderOverride();
  return ExtractDir(ui::Application::ExeName());
}

void OverrideProgramFolder(const std::string& folder) {
  std::string f = folder;
  if (!f.empty() && f.back() != '/' && f.back() != '\\') f += '/';
  ProgramFolderOverride() = f;
}

std::uint16_t MenuButtonFontSize() {
  return std::uint16_t(MenuFontSize + (LanguageNo == 3 ? 2 : 0));
}
