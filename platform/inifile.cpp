// Profile files. A file is read into a document of its lines, kept as the bytes they are,
// with the places of its sections and keys; a write changes the line of its key, or adds one,
// and the document is written out whole.
#include "platform/inifile.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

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

const std::string kByteOrderMark = "\xEF\xBB\xBF";

using TName = std::pair<std::string, std::string>;  // folded section and key names

TName Fold(const std::string& section, const std::string& key) {
  return {LowerAscii(Trim(section)), LowerAscii(Trim(key))};
}

}  // namespace

struct IniFile::Document {
  TReadStatus Status = TReadStatus::Missing;
  std::string Bom;
  std::vector<std::string> Lines;
  struct TSection {
    int Header = -1;
    int End = -1;  // one past its last non-blank line
  };
  std::map<std::string, TSection> Sections;  // the first block of each name
  std::map<TName, int> Keys;                  // the first line of each key in that block

  // Changes not yet in Lines, so that the places above stay valid.
  std::map<int, std::string> Replaced;
  std::set<int> Deleted;
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> Added;  // section: (key, line)
  std::vector<std::pair<std::string, std::string>> NewSections;                   // (name, header line)
  bool Changed = false;
};

namespace {

using TDocument = IniFile::Document;

void Parse(TDocument& d, std::string bytes, CodePage cp) {
  if (bytes.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) {
    d.Bom = kByteOrderMark;
    bytes.erase(0, kByteOrderMark.size());
  }
  d.Lines = SplitLines(bytes);
  // As the Windows reader does: the first section of a name is the one used, and within it
  // the first key of a name.
  std::string section;
  bool inside = false;
  for (int i = 0; i < static_cast<int>(d.Lines.size()); ++i) {
    const std::string& raw = d.Lines[std::size_t(i)];
    const Line l = Classify(raw, cp);
    if (l.kind == Line::Section) {
      section = l.name;
      inside = d.Sections.emplace(section, TDocument::TSection{i, i + 1}).second;
      continue;
    }
    if (!inside) continue;
    if (!Trim(raw).empty()) d.Sections[section].End = i + 1;
    if (l.kind == Line::Key) d.Keys.emplace(TName{section, l.name}, i);
  }
}

std::shared_ptr<TDocument> Load(const std::string& path, CodePage cp) {
  auto d = std::make_shared<TDocument>();
  TFileContent file = ReadTextFile(path);
  d->Status = file.Status;
  if (file.Status == TReadStatus::Ok) Parse(*d, std::move(file.Bytes), cp);
  return d;
}

std::string ValueOf(const std::string& line, CodePage cp) { return Classify(line, cp).value; }

// The bytes the key holds now, changes included; nullopt when it is not there.
std::optional<std::string> RawValue(const TDocument& d, const TName& n, CodePage cp) {
  if (const auto a = d.Added.find(n.first); a != d.Added.end())
    for (const auto& [key, line] : a->second)
      if (key == n.second) return ValueOf(line, cp);
  const auto k = d.Keys.find(n);
  if (k == d.Keys.end() || d.Deleted.count(k->second)) return std::nullopt;
  if (const auto r = d.Replaced.find(k->second); r != d.Replaced.end()) return ValueOf(r->second, cp);
  return ValueOf(d.Lines[std::size_t(k->second)], cp);
}

void SetRaw(TDocument& d, const TName& n, const std::string& section, const std::string& key,
            const std::string& bytes, CodePage cp) {
  if (RawValue(d, n, cp) == bytes) return;
  d.Changed = true;
  if (const auto k = d.Keys.find(n); k != d.Keys.end()) {
    // The key keeps its spelling and its place (also after a removal); only what follows the
    // '=' changes.
    d.Deleted.erase(k->second);
    const std::string& line = d.Lines[std::size_t(k->second)];
    d.Replaced[k->second] = line.substr(0, line.find('=') + 1) + bytes;
    return;
  }
  auto& added = d.Added[n.first];
  for (auto& [name, line] : added)
    if (name == n.second) {
      line = key + "=" + bytes;
      return;
    }
  const bool known = d.Sections.count(n.first) ||
                     std::any_of(d.NewSections.begin(), d.NewSections.end(),
                                 [&](const auto& s) { return s.first == n.first; });
  if (!known) d.NewSections.emplace_back(n.first, "[" + section + "]");
  added.emplace_back(n.second, key + "=" + bytes);
}

void Delete(TDocument& d, const TName& n) {
  if (const auto a = d.Added.find(n.first); a != d.Added.end()) {
    auto& v = a->second;
    const auto it = std::find_if(v.begin(), v.end(), [&](const auto& e) { return e.first == n.second; });
    if (it != v.end()) {
      v.erase(it);
      d.Changed = true;
    }
  }
  if (const auto k = d.Keys.find(n); k != d.Keys.end() && d.Deleted.insert(k->second).second) d.Changed = true;
}

std::string Render(const TDocument& d) {
  std::map<int, std::string> addedAt;  // line index: the section whose new keys go before it
  for (const auto& [name, place] : d.Sections)
    if (d.Added.count(name)) addedAt[place.End] = name;
  std::string out = d.Bom;
  auto put = [&out](const std::string& line) { out.append(line).append("\r\n"); };
  auto putAdded = [&](const std::string& section) {
    for (const auto& entry : d.Added.at(section)) put(entry.second);
  };
  const int n = static_cast<int>(d.Lines.size());
  for (int i = 0; i <= n; ++i) {
    if (const auto a = addedAt.find(i); a != addedAt.end()) putAdded(a->second);
    if (i == n || d.Deleted.count(i)) continue;
    const auto r = d.Replaced.find(i);
    put(r != d.Replaced.end() ? r->second : d.Lines[std::size_t(i)]);
  }
  for (const auto& [name, header] : d.NewSections) {
    put(header);
    if (d.Added.count(name)) putAdded(name);
  }
  return out;
}

}  // namespace

IniFile::IniFile(const std::string& path, CodePage cp) : IniFile(path, cp, TMode::Afresh) {}

IniFile::IniFile(const std::string& path, CodePage cp, TMode mode) : path_(ResolvePath(path)), cp_(cp), mode_(mode) {
  if (mode_ != TMode::Afresh) doc_ = Load(path_, cp_);
}

IniFile IniFile::Snapshot(const std::string& path, CodePage cp) { return IniFile(path, cp, TMode::Snapshot); }

IniFile IniFile::Buffered(const std::string& path, CodePage cp) { return IniFile(path, cp, TMode::Buffered); }

std::shared_ptr<IniFile::Document> IniFile::Current() const { return doc_ ? doc_ : Load(path_, cp_); }

TReadStatus IniFile::ReadStatus() const { return doc_ ? doc_->Status : TReadStatus::Missing; }

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
  const auto raw = RawValue(*Current(), Fold(section, key), cp_);
  return raw ? DecodeText(*raw, cp_) : def;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const {
  const auto v = ParseInteger(ReadString(section, key, ""));
  return v ? *v : def;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

namespace {

// A line break would end the value and start a line of its own (a new section, a key of
// another name).
bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

bool HoldsIn(const TDocument& d, const TName& n, const std::string& value, CodePage cp) {
  if (HasLineBreak(value)) return false;
  const auto raw = RawValue(d, n, cp);
  return (raw && DecodeText(*raw, cp) == value) || HoldsText(value, cp);
}

}  // namespace

bool IniFile::Holds(const std::string& section, const std::string& key, const std::string& value) const {
  return HoldsIn(*Current(), Fold(section, key), value, cp_);
}

template <class Change>
bool IniFile::Apply(Change change) {
  if (mode_ == TMode::Buffered) return change(*doc_);
  // A write through a snapshot reads the file as it is now, and reads afresh from then on.
  mode_ = TMode::Afresh;
  doc_.reset();
  const auto d = Load(path_, cp_);
  if (IsUnread(d->Status) || !change(*d)) return false;
  return !d->Changed || WriteFileBytes(path_, Render(*d));
}

bool IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string s = EncodeText(Trim(section), cp_), k = EncodeText(Trim(key), cp_);
  if (s.empty() || k.empty() || HasLineBreak(s) || HasLineBreak(k)) return false;
  const TName n = Fold(section, key);
  return Apply([&](Document& d) {
    if (!HoldsIn(d, n, value, cp_)) return false;
    // A value that reads as the key's bytes already keeps those bytes, whatever they are.
    const auto raw = RawValue(d, n, cp_);
    SetRaw(d, n, s, k, raw && DecodeText(*raw, cp_) == value ? *raw : EncodeText(value, cp_), cp_);
    return true;
  });
}

bool IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  return WriteString(section, key, value ? "1" : "0");
}

bool IniFile::DeleteKey(const std::string& section, const std::string& key) {
  const TName n = Fold(section, key);
  return Apply([&](Document& d) {
    Delete(d, n);
    return true;
  });
}

bool IniFile::UpdateFile() {
  if (mode_ != TMode::Buffered) return true;
  if (IsUnread(doc_->Status)) return false;
  if (!doc_->Changed) return true;
  if (!WriteFileBytes(path_, Render(*doc_))) return false;
  doc_->Changed = false;
  return true;
}

}  // namespace ui
