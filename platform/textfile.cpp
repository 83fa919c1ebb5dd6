// Code pages through iconv, text files, and Windows-style paths on the Linux file system.
#include "platform/textfile.h"

#include "base/editions.h"
#include "base/state_registry.h"
#include "platform/qt/gfx_files.h"

#include <dirent.h>
#include <signal.h>
#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace ui {

CodePage CodePageOfLanguage(int languageNo) { return EditionOf(languageNo).CodePage; }

namespace {

// The names glibc's iconv accepts for the full Windows tables (plain SHIFT_JIS lacks the NEC
// rows, TIS-620 lacks 0x80-0x9F).
const char* IconvName(CodePage cp) {
  switch (cp) {
    case CodePage::CP936: return "CP936";
    case CodePage::CP932: return "CP932";
    case CodePage::CP874: return "CP874";
    case CodePage::CP437: return "CP437";
    case CodePage::CP1252: break;
  }
  return "CP1252";
}

struct IconvCloser {
  void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using Iconv = std::unique_ptr<void, IconvCloser>;

Iconv Open(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return Iconv(cd);
}

// Opening a converter loads the code page's table module, and the C library unloads it again
// when its last converter closes: each thread keeps one open converter per direction and code
// page, so reading a file's lines or many keys loads nothing again.
enum class Direction { Decode, Encode };

void* Converter(Direction d, CodePage cp) {
  thread_local std::map<std::pair<Direction, CodePage>, Iconv> open;
  Iconv& slot = open[{d, cp}];
  if (!slot) slot = d == Direction::Decode ? Open("UTF-8", IconvName(cp)) : Open(IconvName(cp), "UTF-8");
  return slot.get();
}

// Converts `in` from the converter's initial state; at a sequence that cannot be converted, appends `replacement` and skips
// `skip(rest)` bytes of the input.
template <class Skip>
std::string Convert(void* cd, std::string_view in, const std::string& replacement, bool* lossless, Skip skip) {
  iconv(static_cast<iconv_t>(cd), nullptr, nullptr, nullptr, nullptr);
  std::string out;
  char buffer[4096];
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  if (lossless) *lossless = true;
  while (left > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    const size_t r = iconv(static_cast<iconv_t>(cd), &src, &left, &dst, &room);
    out.append(buffer, static_cast<size_t>(dst - buffer));
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    // EILSEQ (undefined) or EINVAL (cut short at the end): replace and go on.
    out += replacement;
    if (lossless) *lossless = false;
    const size_t n = std::min(left, skip(src, left));
    src += n;
    left -= n;
    iconv(static_cast<iconv_t>(cd), nullptr, nullptr, nullptr, nullptr);
  }
  char* dst = buffer;
  size_t room = sizeof buffer;
  iconv(static_cast<iconv_t>(cd), nullptr, nullptr, &dst, &room);
  out.append(buffer, static_cast<size_t>(dst - buffer));
  return out;
}

size_t Utf8Length(const char* s, size_t left) {
  const unsigned char c = static_cast<unsigned char>(*s);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(n, left);
}

bool AllAscii(std::string_view s) {
  const char* p = s.data();
  std::size_t n = s.size();
  std::uint64_t bits = 0;
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    bits |= word;
  }
  for (; n > 0; ++p, --n) bits |= static_cast<unsigned char>(*p);
  return (bits & 0x8080808080808080ULL) == 0;
}

// Whether the code page reads and writes every byte below 0x80 as that same character, so that
// a text of such bytes alone (most lines of every file) needs no conversion. Asked of the
// converters once per code page (threads that ask at once each find the same answer).
bool KeepsAscii(CodePage cp) {
  static std::array<std::atomic<signed char>, std::size_t(CodePage::CP437) + 1> known{-1, -1, -1, -1, -1};
  signed char keeps = known[std::size_t(cp)].load(std::memory_order_relaxed);
  if (keeps < 0) {
    std::string ascii(0x80, '\0');
    for (std::size_t b = 0; b < ascii.size(); ++b) ascii[b] = char(b);
    void* decode = Converter(Direction::Decode, cp);
    void* encode = Converter(Direction::Encode, cp);
    bool lossless = false;
    const auto one = [](const char*, size_t) { return size_t(1); };
    keeps = decode && encode && Convert(decode, ascii, "\xEF\xBF\xBD", nullptr, one) == ascii &&
            Convert(encode, ascii, "?", &lossless, one) == ascii && lossless;
    known[std::size_t(cp)].store(keeps, std::memory_order_relaxed);
  }
  return keeps > 0;
}

}  // namespace

namespace {

std::string DecodeBytes(std::string_view bytes, CodePage cp) {
  if (AllAscii(bytes) && KeepsAscii(cp)) return std::string(bytes);
  void* cd = Converter(Direction::Decode, cp);
  if (!cd) return std::string(bytes);
  return Convert(cd, bytes, "\xEF\xBF\xBD", nullptr, [](const char*, size_t) { return size_t(1); });
}

}  // namespace

std::string DecodeText(const std::string& bytes, CodePage cp) { return DecodeBytes(bytes, cp); }

std::string EncodeText(const std::string& utf8, CodePage cp, bool* lossless) {
  if (AllAscii(utf8) && KeepsAscii(cp)) {
    if (lossless) *lossless = true;
    return utf8;
  }
  void* cd = Converter(Direction::Encode, cp);
  if (!cd) {
    if (lossless) *lossless = false;
    return utf8;
  }
  return Convert(cd, utf8, "?", lossless, Utf8Length);
}

bool HoldsText(const std::string& utf8, CodePage cp) {
  if (AllAscii(utf8) && KeepsAscii(cp)) return true;
  bool lossless = false;
  const std::string bytes = EncodeText(utf8, cp, &lossless);
  // Some characters have a byte that reads back as another one (the yen sign in CP932).
  return lossless && DecodeText(bytes, cp) == utf8;
}

TFileReadObserver FileReadObserver = nullptr;
VORN_STATE(FileReadObserver)
bool WritesReachTheDisc = true;
VORN_STATE(WritesReachTheDisc)

TFileContent ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  // Plain system calls: a stream would open a folder and then throw from inside its buffer.
  // Without O_NONBLOCK a named pipe would wait for a writer in open(); what the name is, is
  // asked of the file opened, so that nothing can be put in its place between the two.
  TFileContent content;
  if (FileReadObserver) FileReadObserver(path);
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    content.Status = errno == ENOENT || errno == ENOTDIR ? TReadStatus::Missing : TReadStatus::Unreadable;
    return content;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) content.Status = TReadStatus::Unreadable;
  else if (!S_ISREG(st.st_mode)) content.Status = TReadStatus::NotRegular;
  else if (std::uintmax_t(st.st_size) > maxBytes) content.Status = TReadStatus::TooLarge;
  else content.Status = TReadStatus::Ok;
  if (content.Status == TReadStatus::Ok) {
    // A regular file is read as any other read waits for it (a file system over a network).
    if (const int flags = ::fcntl(fd, F_GETFL); flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Read in place, with room for a byte more than the file says it has: a file that grows
    // while it is read, or says nothing of its size, is still read no further than maxBytes.
    std::string bytes(std::size_t(st.st_size) + 1, '\0');
    std::size_t size = 0;
    while (content.Status == TReadStatus::Ok) {
      if (size == bytes.size()) bytes.resize(std::min(maxBytes, 2 * size) + 1);
      const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) content.Status = TReadStatus::Unreadable;
      else if (n == 0) break;
      else if ((size += std::size_t(n)) > maxBytes) content.Status = TReadStatus::TooLarge;
    }
    bytes.resize(size);
    if (content.Status == TReadStatus::Ok) content.Bytes = std::move(bytes);
  }
  ::close(fd);
  return content;
}

bool IsNoText(std::string_view bytes) {
  // FF FE 00 00 (UTF-32, little-endian) begins with the UTF-16 mark; 00 00 FE FF holds NULs.
  const bool utf16Mark = bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                               (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
  return utf16Mark || bytes.find('\0') != std::string_view::npos;
}

TFileContent ReadTextFile(const std::string& path) {
  TFileContent file = ReadWholeFile(path);
  if (file.Status == TReadStatus::Ok && IsNoText(file.Bytes)) {
    file.Status = TReadStatus::Unreadable;
    file.Bytes.clear();
  }
  return file;
}

bool TFileStamp::Regular() const { return S_ISREG(Mode); }

std::optional<TFileStamp> StampOf(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  TFileStamp s;
  s.Device = st.st_dev;
  s.Inode = st.st_ino;
  s.Mode = st.st_mode;
  s.Size = st.st_size;
  s.ModifiedSec = st.st_mtim.tv_sec;
  s.ModifiedNsec = st.st_mtim.tv_nsec;
  s.ChangedSec = st.st_ctim.tv_sec;
  s.ChangedNsec = st.st_ctim.tv_nsec;
  return s;
}

namespace {
// The edition's words for the reports; the program sets them once its texts are read.
std::function<std::string(TFileReport, const std::string&)> FileReportTextsSet;
std::function<std::string(TFileReport, const std::string&)>& FileReportTexts() { return FileReportTextsSet; }

std::string BuiltInReportText(TFileReport what, const std::string& path) {
  switch (what) {
    case TFileReport::NotRegular: return "The file " + path + " is not a regular file. The program goes on without it.";
    case TFileReport::TooLarge: return "The file " + path + " is too large. The program goes on without it.";
    case TFileReport::PictureMissing: return "The picture " + path + " was not found. The program goes on without it.";
    case TFileReport::PictureDamaged:
      return "The picture " + path + " is damaged or not a picture this program shows. The program goes on without it.";
    case TFileReport::PictureTooLarge:
      return "The picture " + path + " is too large or too complex to show. The program goes on without it.";
    case TFileReport::Unreadable: break;
  }
  return "The file " + path + " cannot be read. The program goes on without it.";
}
}  // namespace
VORN_STATE(FileReportTextsSet)

TFileReport ReportOfStatus(TReadStatus status) {
  switch (status) {
    case TReadStatus::NotRegular: return TFileReport::NotRegular;
    case TReadStatus::TooLarge: return TFileReport::TooLarge;
    default: return TFileReport::Unreadable;
  }
}

void SetFileReportTexts(std::function<std::string(TFileReport, const std::string&)> texts) {
  FileReportTexts() = std::move(texts);
}

std::string FileReportText(TFileReport what, const std::string& path) {
  if (FileReportTexts()) return FileReportTexts()(what, path);
  return BuiltInReportText(what, path);
}

std::string UnreadableFileText(const std::string& path) { return FileReportText(TFileReport::Unreadable, path); }

namespace {
// Where the reports go; the application sets it at start.
std::function<void(const std::string&)> FileReportSink;
}  // namespace
VORN_STATE(FileReportSink)

void SetFileReportSink(std::function<void(const std::string& text)> sink) { FileReportSink = std::move(sink); }

void DeliverFileReport(const std::string& text) {
  if (FileReportSink) FileReportSink(text);
}

namespace {
// The files already reported: each once per run.
std::set<std::string> ReportedFiles;
// Reports waiting for the edition's words, in their order, while reports are held.
bool FileReportsHeld = false;
std::vector<std::pair<TFileReport, std::string>> HeldFileReports;
}  // namespace
VORN_STATE(ReportedFiles, FileReportsHeld, HeldFileReports)

void ReportFile(TFileReport what, const std::string& path) {
  if (!ReportedFiles.insert(path).second) return;
  if (FileReportsHeld) {
    HeldFileReports.emplace_back(what, path);
    return;
  }
  DeliverFileReport(FileReportText(what, path));
}

void HoldFileReports() { FileReportsHeld = true; }

void ReleaseFileReports() {
  FileReportsHeld = false;
  const auto held = std::move(HeldFileReports);
  HeldFileReports.clear();
  for (const auto& [what, path] : held) DeliverFileReport(FileReportText(what, path));
}

void ReportUnreadFile(const std::string& path, TReadStatus status) { ReportFile(ReportOfStatus(status), path); }

namespace {

// Calls Line(view) for each line of a file's bytes; a DOS end-of-file mark after the last line
// is not text.
template <class F>
void ForEachLine(const std::string& bytes, TLineEnds ends, F&& Line) {
  const size_t end = !bytes.empty() && bytes.back() == '\x1A' ? bytes.size() - 1 : bytes.size();
  const char* const data = bytes.data();
  // The next CR and the next LF, each looked for again only once passed: one scan of the file.
  const auto find = [&](char c, size_t from) {
    const void* at = from < end ? std::memchr(data + from, c, end - from) : nullptr;
    return at ? size_t(static_cast<const char*>(at) - data) : end;
  };
  const bool lineFeeds = ends != TLineEnds::CarriageReturn;
  size_t cr = find('\r', 0), lf = lineFeeds ? find('\n', 0) : end;
  size_t start = 0;
  while (start < end) {
    if (cr < start) cr = find('\r', start);
    if (lf < start) lf = find('\n', start);
    size_t i = std::min(cr, lf);
    if (i == end) break;
    Line(std::string_view(data + start, i - start));
    if (data[i] == '\r' && i + 1 < end && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < end) Line(std::string_view(data + start, end - start));
}

// The number of lines ForEachLine finds in bytes, or one more: each CR, LF and CR LF ends one,
// and a last line may have no end. One pass of memchr per kind of end.
std::size_t LineCountBound(const std::string& bytes, TLineEnds ends) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  std::size_t count = 1;
  const auto each = [&](char c, auto&& Found) {
    for (const char* p = begin; p < end;) {
      const void* at = std::memchr(p, c, std::size_t(end - p));
      if (!at) break;
      p = static_cast<const char*>(at) + 1;
      Found(p);
    }
  };
  const bool lineFeeds = ends != TLineEnds::CarriageReturn;
  // A CR LF pair is one end.
  each('\r', [&](const char* next) { count += !(lineFeeds && next < end && *next == '\n'); });
  if (lineFeeds) each('\n', [&](const char*) { ++count; });
  return count;
}

// The bytes of a file to be split into lines; nullopt when it is not read, *status (if given)
// says why.
std::optional<std::string> BytesOfLines(const std::string& path, TReadStatus* status) {
  TFileContent file = ReadTextFile(ResolvePath(path));
  if (status) *status = file.Status;
  if (file.Status != TReadStatus::Ok) return std::nullopt;
  return std::move(file.Bytes);
}

}  // namespace

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path, CodePage cp, TLineEnds ends,
                                                      TReadStatus* status) {
  const auto bytes = BytesOfLines(path, status);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  lines.reserve(LineCountBound(*bytes, ends));
  ForEachLine(*bytes, ends, [&](std::string_view line) { lines.push_back(DecodeBytes(line, cp)); });
  return lines;
}

std::optional<TKeptLines> ReadKeptLines(const std::string& path, CodePage cp, TLineEnds ends, TReadStatus* status) {
  auto bytes = BytesOfLines(path, status);
  if (!bytes) return std::nullopt;
  TKeptLines kept;
  kept.fileBytes_ = bytes->size();
  kept.lines_.reserve(LineCountBound(*bytes, ends));
  const bool keepsAscii = KeepsAscii(cp);
  // The texts that differ from their bytes, to stand after the file's bytes.
  std::string texts;
  ForEachLine(*bytes, ends, [&](std::string_view line) {
    const TKeptLines::TPart part{std::uint32_t(line.data() - bytes->data()), std::uint32_t(line.size())};
    if (keepsAscii && AllAscii(line)) {
      kept.lines_.push_back({part, part});
      return;
    }
    const std::string text = DecodeBytes(line, cp);
    kept.lines_.push_back({part, {std::uint32_t(kept.fileBytes_ + texts.size()), std::uint32_t(text.size())}});
    texts += text;
  });
  kept.buffer_ = std::move(*bytes);
  kept.buffer_ += texts;
  return kept;
}

void TKeptLines::clear() {
  buffer_.clear();
  fileBytes_ = 0;
  lines_.clear();
}

// The file a write lands in: a symbolic link is followed to its target (which may not exist
// yet), so the link stays and the file it names gets the new content.
std::string WriteTarget(const std::string& path) {
  std::string p = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n <= 0) return p;
    link.resize(std::size_t(n));
    const auto slash = p.rfind('/');
    p = link.front() == '/' || slash == std::string::npos ? link : p.substr(0, slash + 1) + link;
  }
  return p;
}

namespace {

// A file without any write permission is kept as it is, also for the administrator, who
// could otherwise replace it; so is one that cannot be read now (its bytes no text among
// them), or is larger than the text readers take, whose content nobody has seen.
bool WritableFile(const std::string& path, const struct stat& st) {
  if (!S_ISREG(st.st_mode) || std::uintmax_t(st.st_size) > kMaxTextFileBytes) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return ::access(path.c_str(), W_OK) == 0 && ReadTextFile(path).Status == TReadStatus::Ok;
}

bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= std::size_t(n);
  }
  return true;
}

}  // namespace

// Makes the rename itself durable; a folder that cannot be opened or synced changes nothing.
void SyncFolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string WorkFileName(const std::string& target, unsigned attempt) {
  return target + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp~";
}

int CreateWorkFile(const std::string& target, std::string& work) {
  // One left by a save that was killed (or anything else of that name) is passed over.
  int fd = -1;
  for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    work = WorkFileName(target, attempt);
    fd = ::open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return -1;
  }
  return fd;
}

namespace {

// The process number of a work file name of target's (name.<pid>-<n>.tmp~), 0 for any other.
pid_t WorkFileProcess(const std::string& name, const std::string& targetName) {
  const std::string suffix = ".tmp~";
  if (name.size() <= targetName.size() + 1 + suffix.size() || name.compare(0, targetName.size(), targetName) != 0 ||
      name[targetName.size()] != '.' || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::string middle = name.substr(targetName.size() + 1, name.size() - targetName.size() - 1 - suffix.size());
  const auto dash = middle.find('-');
  if (dash == 0 || dash == std::string::npos || dash + 1 == middle.size()) return 0;
  for (std::size_t i = 0; i < middle.size(); ++i)
    if (i != dash && (middle[i] < '0' || middle[i] > '9')) return 0;
  if (dash > 9) return 0;
  return pid_t(std::stol(middle.substr(0, dash)));
}

// A process that is gone: no such process. One that runs under another user (EPERM) runs.
bool ProcessGone(pid_t pid) { return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

// A save killed between writing its work file and the rename leaves the work file behind;
// the next save of the same file, and the next start, remove every such file whose process is
// gone. A work file of a save still running (this program started twice) is left alone.
void RemoveLeftWorkFilesOf(const std::string& target) {
  const auto slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  std::vector<std::string> left;
  while (dirent* e = ::readdir(d)) {
    const pid_t pid = WorkFileProcess(e->d_name, name);
    if (pid != 0 && pid != ::getpid() && ProcessGone(pid)) left.push_back(e->d_name);
  }
  ::closedir(d);
  for (const std::string& f : left) {
    const std::string path = dir + "/" + f;
    struct stat st;
    // Only files: a folder or link of that name is not ours.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  const std::string target = WriteTarget(path);
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && !WritableFile(target, st)) return false;
  RemoveLeftWorkFilesOf(target);

  // A work file beside the target, named for this process.
  std::string work;
  const int fd = CreateWorkFile(target, work);
  if (fd < 0) return false;

  bool ok = WriteAll(fd, bytes);
  if (ok && exists) {
    // The new file takes the old one's owner and permissions (the owner first: a change of
    // owner clears the set-id bits). Only the administrator can give a file away; anyone
    // else's file stays their own.
    (void)::fchown(fd, st.st_uid, st.st_gid);
    ok = ::fchmod(fd, st.st_mode & 07777) == 0;
  }
  // On the disc before it takes the old file's place, so a crash leaves the old or the new.
  if (WritesReachTheDisc) ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(work.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(work.c_str());
    return false;
  }
  if (WritesReachTheDisc) SyncFolderOf(target);
  return true;
}

void RemoveLeftWorkFiles(const std::string& path) { RemoveLeftWorkFilesOf(WriteTarget(ResolvePath(path))); }

void TLineBytes::ReserveFor(const TKeptLines& Read, std::size_t Lines) {
  bytes_.reserve(std::max(Read.FileBytes() + Read.size(), Lines * 8));
}

void TLineBytes::Add(std::string_view line) {
  // One value per line: a line break inside one would move every line after it.
  if (!line.empty() && (std::memchr(line.data(), '\r', line.size()) || std::memchr(line.data(), '\n', line.size())))
    broken_ = true;
  bytes_.append(line).append("\r\n", 2);
  ++count_;
}

bool WriteByteLines(const std::string& path, const TLineBytes& lines) {
  if (lines.Broken()) return false;
  return WriteFileBytes(ResolvePath(path), lines.Bytes());
}

bool WriteByteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  TLineBytes bytes;
  bytes.Reserve(size);
  for (const auto& line : lines) {
    bytes.Add(line);
    if (bytes.Broken()) return false;
  }
  return WriteByteLines(path, bytes);
}

bool WriteTextLines(const std::string& path, const std::vector<std::string>& lines, CodePage cp) {
  std::vector<std::string> bytes;
  bytes.reserve(lines.size());
  for (const auto& line : lines) bytes.push_back(EncodeText(line, cp));
  return WriteByteLines(path, bytes);
}

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The entry of `dir` that is `name`: the name itself when it exists, else the one that
// matches it without regard to case; empty when none does.
std::string FindInDir(const std::string& dir, const std::string& name) {
  if (Exists(dir + name)) return name;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    if (SameIgnoringCase(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

std::string WithSlashes(std::string s) {
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string p = path;
  // A drive letter names the root of the one file system.
  if (p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')))
    p = p.size() > 2 && (p[2] == '/' || p[2] == '\\') ? p.substr(2) : "/" + p.substr(2);
  if (p.empty() || Exists(p)) return p;

  // A slash always separates; a backslash separates the parts of the names the program
  // composes ("QULgraph\\Duct.jpg"), but it can also be a character of a real folder's name
  // on this file system. At each part, the longest name that exists wins.
  const bool rooted = p[0] == '/' || p[0] == '\\';
  std::string result = rooted ? "/" : "";
  bool matching = true;  // once a part is missing, the rest is kept as written
  size_t start = rooted ? 1 : 0;
  while (start < p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string::npos) end = p.size();
    std::string segment = p.substr(start, end - start);
    while (!segment.empty()) {
      if (segment[0] == '\\') {
        segment.erase(0, 1);
        continue;
      }
      std::string name;
      size_t taken = 0;
      for (size_t cut = segment.size(); matching;) {
        name = FindInDir(result, segment.substr(0, cut));
        if (!name.empty()) {
          taken = cut;
          break;
        }
        const size_t shorter = segment.rfind('\\', cut - 1);
        if (shorter == std::string::npos) break;
        cut = shorter;
      }
      if (name.empty()) {
        matching = false;
        result += WithSlashes(segment);
        break;
      }
      result += name;
      segment.erase(0, taken);
      if (!segment.empty()) result += '/';
    }
    if (end < p.size() && !result.empty() && result.back() != '/') result += '/';
    start = end + 1;
  }
  return result;
}

}  // namespace ui
