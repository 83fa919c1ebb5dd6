#pragma once
// Profile (INI) files with the Windows semantics the settings file relies on: section and key
// names without regard to case, values trimmed, ';' a comment only at a line start, a written
// key replaced in place or appended at the end of its section, a new section appended at the
// end, CR LF line ends, a missing file or key giving the default. Values are held as bytes of
// the file's code page and converted to and from UTF-8 at this boundary. A leading UTF-8
// byte-order mark is not part of the first line; it is written back as it was. A file whose
// bytes are no text (UTF-16 or UTF-32, NUL bytes: IsNoText) cannot be read.
#include <memory>
#include <string>

#include "platform/textfile.h"

namespace ui {

class IniFile {
 public:
  // Reads the file afresh for every call; each write rewrites it at once, as the Windows
  // profile calls do, so several objects on one file always see its current content.
  explicit IniFile(const std::string& path, CodePage cp = CodePage::CP1252);
  // Reads from the file's content as it is now, read and parsed once, for reading many keys
  // in a row. A write through it goes to the file and ends the snapshot.
  static IniFile Snapshot(const std::string& path, CodePage cp = CodePage::CP1252);
  // Reads the file once; reads and writes then go to the lines held, and UpdateFile writes
  // the whole file once.
  static IniFile Buffered(const std::string& path, CodePage cp = CodePage::CP1252);

  std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
  int ReadInteger(const std::string& section, const std::string& key, int def) const;
  bool ReadBool(const std::string& section, const std::string& key, bool def) const;

  // Whether the value can be written as it is: the key already reads as that value (its
  // bytes are then kept, whatever they are), or the code page holds every character of it.
  // Never for a value with a line break, which would split the file's lines.
  bool Holds(const std::string& section, const std::string& key, const std::string& value) const;
  // False on failure and for a value that Holds refuses (nothing is written then). A file
  // that exists but cannot be read is never written.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInteger(const std::string& section, const std::string& key, int value);
  bool WriteBool(const std::string& section, const std::string& key, bool value);
  // Removes the key's line; a key that is not there is no failure.
  bool DeleteKey(const std::string& section, const std::string& key);
  // A buffered object writes the file once when anything changed (false when that fails or
  // the file could not be read); the others have nothing held and give true.
  bool UpdateFile();

  // How reading the file ended when a snapshot or buffered object was made (Missing for an
  // object that reads afresh).
  TReadStatus ReadStatus() const;
  const std::string& Path() const { return path_; }

  struct Document;

 private:
  enum class TMode { Afresh, Snapshot, Buffered };
  IniFile(const std::string& path, CodePage cp, TMode mode);
  // The document to read from: the one held, or the file read now.
  std::shared_ptr<Document> Current() const;
  // Applies a change to the file at once (Afresh, Snapshot) or to the lines held.
  template <class Change>
  bool Apply(Change change);

  std::string path_;
  CodePage cp_;
  TMode mode_;
  std::shared_ptr<Document> doc_;
};

}  // namespace ui
