#pragma once
// Code pages, text files and paths. Text files are in the ANSI code page of their language;
// the program works in UTF-8 and converts here, at the layer's boundary.
#include <optional>
#include <functional>
#include <string>
#include <vector>

namespace ui {

enum class CodePage { CP1252, CP936, CP932, CP874, CP437 };

// The code page of a language number 1..6 (EN, EU, CN, JP, THAI, SIMBREX); others: CP1252.
CodePage CodePageOfLanguage(int languageNo);
// Undefined bytes decode to U+FFFD and never stop the decoding.
std::string DecodeText(const std::string& bytes, CodePage cp);
// Characters the code page cannot hold become '?'; *lossless (if given) says whether any did.
std::string EncodeText(const std::string& utf8, CodePage cp, bool* lossless = nullptr);
// Whether the code page holds the text: its bytes read back as the same text.
bool HoldsText(const std::string& utf8, CodePage cp);

// Which bytes end a line: CR LF, LF or CR; or CR alone (one LF right after it is skipped, a
// lone LF is part of the text).
enum class TLineEnds { Any, CarriageReturn };
// How reading a file ended: read whole; nothing of that name; or there but not readable (a
// folder of that name, no permission, an I/O error).
enum class TReadStatus { Ok, Missing, Unreadable };
// A whole file's bytes (path as on the file system); Bytes is empty unless Status is Ok.
struct TFileContent {
  TReadStatus Status = TReadStatus::Missing;
  std::string Bytes;
};
TFileContent ReadWholeFile(const std::string& path);

// What the program says of a file that is there but cannot be read (path as on the file
// system), and the report itself: the standard error box, once per file in a run, after which
// the caller goes on as for a missing file. A file read again and again (a page's texts, a
// dialog's file at each showing) so says it once.
std::string UnreadableFileText(const std::string& path);
// The words of that report in the edition's language, once its texts are loaded; until then
// (and with an empty function) the built-in English words.
void SetUnreadableFileText(std::function<std::string(const std::string&)> text);
void ReportUnreadableFile(const std::string& path);

// Lines of a text file, decoded; nullopt when it cannot be read, *status (if given) says why.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, CodePage cp,
                                                      TLineEnds ends = TLineEnds::Any,
                                                      TReadStatus* status = nullptr);
// Writes lines with CR LF ends through a work file flushed to the disc and renamed over the old
// file; a symbolic link is written through, permissions are kept, a file without write
// permission is not replaced. Work files of this file's name that a process no longer running
// left behind (a save killed before its rename) are removed. False on failure, and for a line
// that holds a line break, the old file then as it was.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, CodePage cp);

// A path as the program writes it ("C:\dir\QULgraph\x.JPG", backslashes, any letter case)
// mapped onto the file system: each part is matched without regard to case, and a backslash
// separates parts unless it belongs to the name of an entry that exists (a program folder
// whose real name holds one). A part that does not exist is kept as written, with slashes.
std::string ResolvePath(const std::string& path);

}  // namespace ui
