#pragma once
// A program folder of the test's own, so that tests running side by side never write into
// the folder the build filled nor into each other's: the built folder's entries linked in,
// its data files (*.qul) copied (the tests write them), no settings file until the test
// writes one. Removed with the object.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/editions.h"

namespace testsupport {

class ProgramFolder {
 public:
  // leaveOut names entries of a subfolder to leave out, as "QULgraph/Btn.bmp"; such a
  // subfolder becomes a folder of links to the rest.
  explicit ProgramFolder(const std::string& tag = "program", const std::vector<std::string>& leaveOut = {});
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  std::string Path() const { return dir_.string() + "/"; }  // as AppDir holds it
  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path File(const std::string& name) const { return dir_ / name; }
  std::filesystem::path Settings() const { return File("VORN2000.ini"); }
  // Replaces the settings file (never writing through a link).
  void WriteSettings(const std::string& bytes) const;
  std::string ReadSettings() const;

 private:
  std::filesystem::path root_, dir_;
};

// The entry of an edition's message file in a program folder ("THAI/THAI-msg.qul"): left out
// of a ProgramFolder, so that WriteCutMessageFile writes the folder's own.
std::string MessageFileEntry(int LanguageNo);
// Writes into Folder (made with MessageFileEntry(LanguageNo) left out) the edition's message
// file as the built program folder ships it, cut after the first Kept lines of its lists or of
// its captions: what follows falls back to the built-in English.
enum class TMessagePart { Lists, Captions };
void WriteCutMessageFile(const ProgramFolder& Folder, int LanguageNo, TMessagePart Part, int Kept);
// A program folder of the test's own whose edition's message file is as E says.
std::unique_ptr<ProgramFolder> EditionProgramFolder(const std::string& Tag, const EditionFile& E);

}  // namespace testsupport
