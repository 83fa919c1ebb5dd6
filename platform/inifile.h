#pragma once
// Profile (INI) files with the Windows semantics the settings file relies on: section and key
// names without regard to case, values trimmed, ';' a comment only at a line start, a written
// key replaced in place or appended at the end of its section, a new section appended at the
// end, CR LF line ends, a missing file or key giving the default. Values are held as bytes of
// the file's code page and converted to and from UTF-8 at this boundary.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/textfile.h"

namespace ui {

class IniFile {
 public:
  explicit IniFile(const std::string& path, CodePage cp = CodePage::CP1252);
  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;
  // Each write goes to the file at once, as the Windows profile calls do; false on failure.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInteger(const std::string& section, const std::string& key, int value);
  bool WriteBool(const std::string& section, const std::string& key, bool value);
  const std::string& Path() const { return path_; }

  // An object that reads from the file's content as it is now, parsed once, for reading many
  // keys in a row (the same answers as reading afresh while nobody writes the file). A write
  // through it goes to the file and ends the snapshot.
  static IniFile Snapshot(const std::string& path, CodePage cp = CodePage::CP1252);

 private:
  // Folded section and key names to the decoded value, first occurrences only.
  using Parsed = std::map<std::pair<std::string, std::string>, std::string>;
  std::string path_;
  CodePage cp_;
  std::shared_ptr<const Parsed> snapshot_;
};

}  // namespace ui
