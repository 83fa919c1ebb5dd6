#pragma once
// The ANSI code pages the program's text files are written in. They stand on the ground floor
// because an edition names its code page (base/editions.h); the text layer converts with them
// (platform/textfile.h).

namespace ui {

enum class CodePage { CP1252, CP936, CP932, CP874, CP437 };

}  // namespace ui
