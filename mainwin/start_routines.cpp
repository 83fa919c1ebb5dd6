// The program folder and the menu caption size of the edition.
#include "mainwin/start_routines.h"

#include "foundation/engine/shared_text.h"
#include "foundation/vorn_var.h"
#include "platform/application.h"

std::string ProgramFolder() { return ExtractDir(ui::Application::ExeName()); }

std::uint16_t MenuButtonFontSize(const TEdition& E) {
  return std::uint16_t(MenuFontSize + E.MenuFontStep);
}
