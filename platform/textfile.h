#pragma once
// Code pages, text files and paths. Text files are in the ANSI code page of their language;
// the program works in UTF-8 and converts here, at the layer's boundary.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/code_page.h"

namespace ui {

// The code page of the edition a language number names (base/editions.h); CP1252 for a number
// that names none.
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
// How reading a file ended: read whole; nothing of that name; or there but not taken: it cannot
// be read (a folder of that name, no permission, a link loop, an I/O error, or a text file whose
// bytes are no text, IsNoText), it is no regular file (a named pipe, a device, a link to one), or
// it is larger than its reader takes.
enum class TReadStatus { Ok, Missing, Unreadable, NotRegular, TooLarge };
// Whether the file is there but was not read: the program goes on as without it, and never
// writes over it.
inline bool IsUnread(TReadStatus s) { return s != TReadStatus::Ok && s != TReadStatus::Missing; }

// No text or data file of the program comes near a megabyte; a larger one is refused unread.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t(1) << 20;

// A whole file's bytes (path as on the file system); Bytes is empty unless Status is Ok. The
// file is opened without waiting (a named pipe without a writer, a device), taken only when it
// is a regular file, and read up to maxBytes.
struct TFileContent {
  TReadStatus Status = TReadStatus::Missing;
  std::string Bytes;
};
TFileContent ReadWholeFile(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);
// Whether a text file's bytes are no text of any edition's code page: a UTF-16 or UTF-32
// byte-order mark at the start (an editor's "Unicode" save), or a NUL byte anywhere (UTF-16
// without its mark, a file of random bytes). Text in CP1252, CP936, CP932 and CP874 has no NUL
// byte, a double-byte character's trail byte included, and none begins with such a mark (but
// for CP1252's "ÿþ", which begins no word). A UTF-8 mark is text.
bool IsNoText(std::string_view bytes);
// ReadWholeFile for a text file: bytes that are no text (IsNoText) are not taken, Unreadable.
TFileContent ReadTextFile(const std::string& path);

// What the program says of a file it goes on without, in the words of the report.
enum class TFileReport { Unreadable, NotRegular, TooLarge, PictureMissing, PictureDamaged, PictureTooLarge };
// The report of a file that is there but was not read (IsUnread(status)).
TFileReport ReportOfStatus(TReadStatus status);
// The words of a report (path as on the file system), in the edition's language once its texts
// are loaded (SetFileReportTexts); until then, and with an empty function, in English.
std::string FileReportText(TFileReport what, const std::string& path);
void SetFileReportTexts(std::function<std::string(TFileReport, const std::string&)> texts);
// Where the reports go: the program's standard error box, which the application sets as the
// sink at start. Without a sink a report is shown nowhere.
void SetFileReportSink(std::function<void(const std::string& text)> sink);
// Hands a report's words to the sink as they stand: for a fault that names no file.
void DeliverFileReport(const std::string& text);
// The report itself: to the sink, once per file in a run, after which the caller goes on as for
// a missing file. A file read again and again (a page's picture, a dialog's file at each
// showing) so says it once.
void ReportFile(TFileReport what, const std::string& path);
// The same for a file that is there but was not read.
void ReportUnreadFile(const std::string& path, TReadStatus status);
// While held, reports wait (in their order) instead of showing; ReleaseFileReports shows them in
// the words set then. The program holds them while it makes its forms, before its texts are read.
void HoldFileReports();
void ReleaseFileReports();
// The words of the report of a file that cannot be read.
std::string UnreadableFileText(const std::string& path);

// What tells one state of a file from another without reading it: the file it is (device and
// inode), its kind, size and times of change. A file written again differs in one of them.
struct TFileStamp {
  unsigned long long Device = 0, Inode = 0;
  unsigned Mode = 0;
  long long Size = 0;
  long long ModifiedSec = 0, ModifiedNsec = 0, ChangedSec = 0, ChangedNsec = 0;
  bool Regular() const;
  bool operator==(const TFileStamp&) const = default;
};
// The stamp of what path names now (a link followed); nullopt when there is nothing of that name.
std::optional<TFileStamp> StampOf(const std::string& path);

// Lines of a text file, decoded; nullopt when it cannot be read, *status (if given) says why.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, CodePage cp,
                                                      TLineEnds ends = TLineEnds::Any,
                                                      TReadStatus* status = nullptr);
// The lines of a text file as they were read: each line's bytes, and its text in the file's
// code page. One buffer holds the file's bytes, then the texts that differ from their bytes: a
// line whose bytes are its text (ASCII in a code page that keeps it, most lines of every file)
// is a part of the file for both.
class TKeptLines {
 public:
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view Bytes(std::size_t i) const { return Part(lines_[i].Bytes); }
  std::string_view Text(std::size_t i) const { return Part(lines_[i].Text); }
  // The bytes of the file, line ends included.
  std::size_t FileBytes() const { return fileBytes_; }
  void clear();

 private:
  friend std::optional<TKeptLines> ReadKeptLines(const std::string&, CodePage, TLineEnds, TReadStatus*);
  // Offsets into the buffer: a file the readers take (kMaxTextFileBytes), and the texts of its
  // lines at three bytes a byte at most, stay far below 4 GB.
  struct TPart {
    std::uint32_t Start, Length;
  };
  static_assert(kMaxTextFileBytes * 4 < (std::uint64_t(1) << 32));
  struct TLine {
    TPart Bytes, Text;
  };
  std::string_view Part(TPart p) const { return std::string_view(buffer_.data() + p.Start, p.Length); }
  std::string buffer_;
  std::size_t fileBytes_ = 0;
  std::vector<TLine> lines_;
};
// The lines of a file with their bytes: a line written back unchanged can keep them whatever the
// code page makes of them (bytes it does not define, a character it has two byte forms for).
std::optional<TKeptLines> ReadKeptLines(const std::string& path, CodePage cp, TLineEnds ends = TLineEnds::Any,
                                        TReadStatus* status = nullptr);
// Writes lines with CR LF ends through a work file flushed to the disc and renamed over the old
// file; a symbolic link is written through, permissions are kept; a file without write
// permission, and one that is there but cannot be read, is not replaced. Work files of this
// file's name that a process no longer running left behind (a save killed before its rename) are
// removed. False on failure, and for a line that holds a line break, the old file then as it was.
bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, CodePage cp);
// The same for lines already in the file's code page.
bool WriteByteLines(const std::string& path, const std::vector<std::string>& lines);
// Lines already in the file's code page, gathered as the file's bytes in one buffer (each line
// and its CR LF end) while they are made: a file of a thousand lines takes no copy of each.
class TLineBytes {
 public:
  void Reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  // Room for the lines of a file read written back, each with its CR LF, or for as many short
  // lines as a layout of Lines has, whichever is more.
  void ReserveFor(const TKeptLines& Read, std::size_t Lines);
  void Add(std::string_view line);
  std::size_t Count() const { return count_; }
  const std::string& Bytes() const { return bytes_; }
  // Whether a line added held a line break (it would move every line after it).
  bool Broken() const { return broken_; }

 private:
  std::string bytes_;
  std::size_t count_ = 0;
  bool broken_ = false;
};
// Writes them as WriteByteLines writes its lines; false, and nothing written, when one was broken.
bool WriteByteLines(const std::string& path, const TLineBytes& lines);

// A path as the program writes it ("C:\dir\QULgraph\x.JPG", backslashes, any letter case)
// mapped onto the file system: each part is matched without regard to case, and a backslash
// separates parts unless it belongs to the name of an entry that exists (a program folder
// whose real name holds one). A part that does not exist is kept as written, with slashes.
std::string ResolvePath(const std::string& path);

// Removes the work files of writes to path (as WriteTextLines names them, beside the file a link
// leads to) that a process no longer running left behind; nothing else is touched.
void RemoveLeftWorkFiles(const std::string& path);

}  // namespace ui
