// vorn_cpconv CODEPAGE SOURCE TARGET
//
// Writes the UTF-8 text file SOURCE into TARGET in the Windows code page CODEPAGE
// (an iconv name such as CP1252 or CP936), every line ended by CR LF, which is
// how the program reads its language files. Fails, naming file, line and column,
// on anything that would not come back unchanged when the program reads the file:
// a character the code page cannot hold, one that would read back as another
// character, malformed UTF-8, or a control character that ends a line or the
// file early (CR, Ctrl-Z). On failure TARGET is removed, so no stale copy is left
// in the program folder; on success it is replaced in one step.

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Problem {
  std::size_t line;    // 1-based
  std::size_t column;  // 1-based, in characters
  std::string what;
};

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`; on failure returns false and the byte offset in `in`
  // where conversion stopped.
  bool Convert(const std::string& in, std::string& out, std::size_t& failedAt) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.clear();
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[256];
    while (srcLeft > 0) {
      char* dst = buffer;
      std::size_t dstLeft = sizeof buffer;
      const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
        failedAt = static_cast<std::size_t>(src - in.data());
        return false;
      }
    }
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    iconv(cd_, nullptr, nullptr, &dst, &dstLeft);  // flush any shift state
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return true;
  }

 private:
  iconv_t cd_;
};

// Length of the UTF-8 sequence starting with `lead` (1 for a stray byte).
std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

std::vector<char32_t> DecodeUtf8(const std::string& s) {
  std::vector<char32_t> cps;
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = Utf8Length(lead);
    if (i + n > s.size()) n = 1;
    char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    cps.push_back(cp);
    i += n;
  }
  return cps;
}

std::size_t CharIndexOfByte(const std::string& s, std::size_t byteOffset) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < byteOffset && i < s.size(); i += Utf8Length(static_cast<unsigned char>(s[i])))
    ++chars;
  return chars;
}

std::string CodePointName(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

bool IsValidUtf8(const std::string& s) {
  std::string ignored;
  std::size_t at = 0;
  Converter check("UTF-32LE", "UTF-8");
  return check.Convert(s, ignored, at);
}

std::vector<std::string> SplitLines(std::string text) {
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a CR LF checkout
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// CR would split the line when read, Ctrl-Z would end the file there.
bool CheckControls(const std::string& line, std::size_t lineNo, std::vector<Problem>& problems) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 && c != '\t') {
      char buf[64];
      std::snprintf(buf, sizeof buf, "control character 0x%02X is not allowed in a line", c);
      problems.push_back({lineNo, CharIndexOfByte(line, i) + 1, buf});
      return false;
    }
  }
  return true;
}

void ConvertLine(const std::string& line, std::size_t lineNo, const std::string& codePage, Converter& toCp,
                 Converter& fromCp, std::string& out, std::vector<Problem>& problems) {
  if (!CheckControls(line, lineNo, problems)) return;
  if (!IsValidUtf8(line)) {
    problems.push_back({lineNo, 1, "the line is not valid UTF-8"});
    return;
  }
  std::string encoded;
  std::size_t failedAt = 0;
  if (!toCp.Convert(line, encoded, failedAt)) {
    const std::vector<char32_t> cps = DecodeUtf8(line.substr(failedAt));
    const std::size_t col = CharIndexOfByte(line, failedAt) + 1;
    problems.push_back({lineNo, col,
                        "character " + CodePointName(cps.empty() ? 0 : cps.front()) + " cannot be written in " +
                            codePage});
    return;
  }
  std::string back;
  if (!fromCp.Convert(encoded, back, failedAt) || back != line) {
    const std::vector<char32_t> want = DecodeUtf8(line), got = DecodeUtf8(back);
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    const std::string gotName = i < got.size() ? CodePointName(got[i]) : std::string("nothing");
    problems.push_back({lineNo, i + 1,
                        "character " + CodePointName(i < want.size() ? want[i] : 0) + " would read back as " +
                            gotName + " in " + codePage});
    return;
  }
  out += encoded;
  out += "\r\n";
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteFileReplacing(const std::filesystem::path& target, const std::string& bytes) {
  std::error_code ec;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  std::filesystem::path temp = target;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s CODEPAGE SOURCE TARGET\n", argv[0]);
    return 2;
  }
  const std::string codePage = argv[1], source = argv[2], target = argv[3];

  Converter toCp(codePage.c_str(), "UTF-8");
  Converter fromCp("UTF-8", codePage.c_str());
  if (!toCp.ok() || !fromCp.ok()) {
    std::fprintf(stderr, "%s: error: code page %s is not known to iconv\n", source.c_str(), codePage.c_str());
    return 1;
  }
  std::string text;
  if (!ReadFile(source, text)) {
    std::fprintf(stderr, "%s: error: cannot read the file\n", source.c_str());
    return 1;
  }

  std::string out;
  std::vector<Problem> problems;
  const std::vector<std::string> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) ConvertLine(lines[i], i + 1, codePage, toCp, fromCp, out, problems);

  for (const Problem& p : problems)
    std::fprintf(stderr, "%s:%zu:%zu: error: %s\n", source.c_str(), p.line, p.column, p.what.c_str());
  if (!problems.empty()) {
    std::error_code ec;
    std::filesystem::remove(target, ec);
    return 1;
  }

  if (!WriteFileReplacing(target, out)) {
    std::fprintf(stderr, "%s: error: cannot write the file\n", target.c_str());
    return 1;
  }
  return 0;
}
