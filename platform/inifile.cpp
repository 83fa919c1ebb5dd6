// Profile files. The file is read afresh for every call and each write rewrites it at once,
// so several objects on one file, and other programs, always see its current content.
// Lines are kept as the bytes they are; only the line of a written key changes.
#include "platform/inifile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/qt/gfx_files.h"

namespace ui {
namespace {

std::string Trim(const std::string& s) {
  const char* ws = " \t";
  const auto a = s.find_first_not_of(ws);
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(ws);
  return s.substr(a, b - a + 1);
}

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// What one line of the file is. Names are compared decoded, with ASCII letters folded, so that
// trail bytes of a double-byte code page are never folded.
struct Line {
  enum Kind { Other, Section, Key } kind = Other;
  std::string name;   // folded section or key name
  std::string value;  // raw bytes, trimmed
};

Line Classify(const std::string& raw, CodePage cp) {
  Line l;
  const std::string t = Trim(raw);
  if (t.empty() || t[0] == ';') return l;
  if (t[0] == '[') {
    // The name ends at the character ']', which a trail byte of CP936 or CP932 can equal.
    const std::string decoded = DecodeText(t.substr(1), cp);
    const auto close = decoded.find(']');
    if (close == std::string::npos) return l;
    l.kind = Line::Section;
    l.name = LowerAscii(Trim(decoded.substr(0, close)));
    return l;
  }
  const auto eq = t.find('=');
  if (eq == std::string::npos) return l;
  l.kind = Line::Key;
  l.name = LowerAscii(DecodeText(Trim(t.substr(0, eq)), cp));
  l.value = Trim(t.substr(eq + 1));
  return l;
}

struct Found {
  int section = -1;     // index of the section's header line
  int sectionEnd = -1;  // one past its last non-blank line
  int key = -1;
};

Found Find(const std::vector<std::string>& lines, const std::string& section, const std::string& key,
           CodePage cp) {
  Found f;
  const std::string s = LowerAscii(Trim(section)), k = LowerAscii(Trim(key));
  bool inside = false;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const Line l = Classify(lines[std::size_t(i)], cp);
    if (l.kind == Line::Section) {
      if (inside) break;  // the first section of that name is the one used
      if (l.name == s) {
        inside = true;
        f.section = i;
        f.sectionEnd = i + 1;
      }
      continue;
    }
    if (!inside) continue;
    if (!Trim(lines[std::size_t(i)]).empty()) f.sectionEnd = i + 1;
    if (l.kind == Line::Key && l.name == k && f.key < 0) f.key = i;
  }
  return f;
}

// A whole number as the program's profile reader takes it: optional sign, decimal digits or
// a "$" / "0x" hexadecimal number, nothing else; otherwise nullopt.
std::optional<int> ParseInteger(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= s.size()) return std::nullopt;
  long long v = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return std::nullopt;
    v = v * base + d;
    if (v > 0xFFFFFFFFLL) return std::nullopt;
  }
  if (negative) v = -v;
  // Hexadecimal numbers may give the bit pattern of a negative number.
  if (base == 16 && v > INT_MAX && v <= 0xFFFFFFFFLL) v -= 0x100000000LL;
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace

IniFile::IniFile(const std::string& path, CodePage cp) : path_(ResolvePath(path)), cp_(cp) {}

IniFile IniFile::Snapshot(const std::string& path, CodePage cp) {
  IniFile ini(path, cp);
  auto parsed = std::make_shared<Parsed>();
  const auto bytes = ReadFileBytes(ini.path_);
  if (bytes) {
    // As Find does: the first section of a name is the one used, its first key of a name.
    std::vector<std::string> seen;
    bool inside = false;
    std::string section;
    for (const std::string& raw : SplitLines(*bytes)) {
      const Line l = Classify(raw, cp);
      if (l.kind == Line::Section) {
        inside = std::find(seen.begin(), seen.end(), l.name) == seen.end();
        if (inside) seen.push_back(l.name);
        section = l.name;
      } else if (l.kind == Line::Key && inside) {
        parsed->emplace(std::make_pair(section, l.name), DecodeText(l.value, cp));
      }
    }
  }
  ini.snapshot_ = std::move(parsed);
  return ini;
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  if (snapshot_) {
    const auto it = snapshot_->find({LowerAscii(Trim(section)), LowerAscii(Trim(key))});
    return it == snapshot_->end() ? def : it->second;
  }
  const auto bytes = ReadFileBytes(path_);
  if (!bytes) return def;
  const auto lines = SplitLines(*bytes);
  const Found f = Find(lines, section, key, cp_);
  if (f.key < 0) return def;
  return DecodeText(Classify(lines[std::size_t(f.key)], cp_).value, cp_);
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const auto v = ParseInteger(ReadString(section, key, ""));
  return v ? *v : def;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  snapshot_.reset();
  const std::string s = EncodeText(Trim(section), cp_), k = EncodeText(Trim(key), cp_);
  if (s.empty() || k.empty()) return false;
  const std::string v = EncodeText(value, cp_);
  auto lines = SplitLines(ReadFileBytes(path_).value_or(std::string()));
  const Found f = Find(lines, section, key, cp_);
  if (f.key >= 0) {
    // The key keeps its spelling and its place; only what follows the '=' changes.
    std::string& line = lines[std::size_t(f.key)];
    line = line.substr(0, line.find('=') + 1) + v;
  } else if (f.section >= 0) {
    lines.insert(lines.begin() + f.sectionEnd, k + "=" + v);
  } else {
    lines.push_back("[" + s + "]");
    lines.push_back(k + "=" + v);
  }
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return WriteFileBytes(path_, out);
}

bool IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

}  // namespace ui
