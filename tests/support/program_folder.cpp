/*
 * Builds a throwaway program folder, mostly of links into the built program, so that a test can
 * have its own settings or a shortened message file. The constructor fills the folder, the writing
 * functions then put single files in it, and the destructor removes it all. What is written must
 * land in a real folder or a new file, since a write through a link would change the built
 * program.
 */
#include "tests/support/program_folder.h"

#include <algorithm>

#include "tests/support/env.h"

namespace testsupport {

ProgramFolder::ProgramFolder(const std::string& tag, const std::vector<std::string>& leaveOut) {
  root_ = MakeTempDir(tag);
  dir_ = root_ / tag;
  fs::create_directories(dir_);
  auto left = [&](const std::string& entry) {
    return std::find(leaveOut.begin(), leaveOut.end(), entry) != leaveOut.end();
  };
  for (const auto& entry : fs::directory_iterator(BuiltProgramDir())) {
    const std::string name = entry.path().filename().string();
    if (name == "VORN2000.ini") continue;
    // Leaving out "EN/EN-msg.qul" makes "EN" a real folder with links to its other files, as one
    // link to the whole folder would still show the file. The slash keeps "EN" from matching an
    // entry such as "ENX/a".
    const bool thinned = std::any_of(leaveOut.begin(), leaveOut.end(),
                                     [&](const std::string& l) { return l.rfind(name + "/", 0) == 0; });
    if (thinned) {
      fs::create_directories(dir_ / name);
      for (const auto& inner : fs::directory_iterator(entry.path()))
        if (!left(name + "/" + inner.path().filename().string()))
          fs::create_symlink(inner.path(), dir_ / name / inner.path().filename());
    } else if (entry.path().extension() == ".qul") {
      fs::copy_file(entry.path(), dir_ / name);
    } else {
      fs::create_symlink(entry.path(), dir_ / name);
    }
  }
}

ProgramFolder::~ProgramFolder() {
  std::error_code ec;
  // Removes the links themselves, not what they lead to.
  fs::remove_all(root_, ec);
}

void ProgramFolder::WriteSettings(const std::string& bytes) const {
  std::error_code ec;
  // With the old entry gone, WriteBytes makes a new file instead of writing through a link or
  // failing on a read-only one.
  fs::remove(Settings(), ec);
  WriteBytes(Settings(), bytes);
}

std::string ProgramFolder::ReadSettings() const { return ReadBytes(Settings()); }

// 5 gives "THAI/THAI-msg.qul"; a number no edition has gives an empty string.
std::string MessageFileEntry(int LanguageNo) {
  for (const Edition& e : kEditions)
    if (e.languageNo == LanguageNo) return std::string(e.code) + "/" + e.code + "-msg.qul";
  return {};
}

// Folder must have been made with this entry left out, as EditionProgramFolder does: if the
// language folder were a link, the remove and the write would reach the built program's own file.
void WriteCutMessageFile(const ProgramFolder& Folder, int LanguageNo, TMessagePart Part, int Kept) {
  const std::string entry = MessageFileEntry(LanguageNo);
  const std::string bytes = ReadBytes(BuiltProgramDir() / entry);
  // The lines with their CR LF ends, as the program reads them.
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", from);
    const std::size_t next = end == std::string::npos ? bytes.size() : end + 2;
    lines.push_back(bytes.substr(from, next - from));
    from = next;
  }
  // The second at-sign line ends the font names; the 132 list lines and the captions follow.
  std::size_t keep = lines.size();
  int atSigns = 0;
  // With the second at-sign line at index 200, Captions and Kept 1 keep 200 + 1 + 132 + 1 = 334
  // lines. With fewer than two such lines the whole file stays.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("@", 0) == 0 && ++atSigns == 2) keep = i + 1 + (Part == TMessagePart::Captions ? 132 : 0) + std::size_t(Kept);
  lines.resize(std::min(keep, lines.size()));
  std::string cut;
  for (const std::string& l : lines) cut += l;
  const fs::path path = Folder.File(entry);
  std::error_code ec;
  fs::remove(path, ec);
  WriteBytes(path, cut);
}

std::unique_ptr<ProgramFolder> EditionProgramFolder(const std::string& Tag, const EditionFile& E) {
  if (E.cut == TMessageFileCut::None) return std::make_unique<ProgramFolder>(Tag);
  auto folder = std::make_unique<ProgramFolder>(Tag, std::vector<std::string>{MessageFileEntry(E.languageNo)});
  WriteCutMessageFile(*folder, E.languageNo, TMessagePart::Captions, 1);
  return folder;
}

}  // namespace testsupport
