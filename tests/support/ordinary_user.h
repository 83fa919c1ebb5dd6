#pragma once
// Files as an ordinary user meets them, whether the tests run as the administrator (as they do
// here and in CI) or as an ordinary user. The administrator reads a file of mode 200 all the
// same; while an OrdinaryUser lives, the thread's file-system user and group are nobody's, and
// Linux takes the administrator's powers over files away with that, so permissions are what
// the kernel checks. As an ordinary user the object changes nothing: that user is bound by the
// permissions already. Only the calling thread is changed; the program runs on one.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/env.h"

namespace testsupport {

class OrdinaryUser {
 public:
  static constexpr uid_t kNobody = 65534;
  static constexpr gid_t kNoGroup = 65534;

  OrdinaryUser() {
    if (::geteuid() != 0) return;
    switched_ = true;
    ::setfsgid(kNoGroup);
    ::setfsuid(kNobody);
    // setfsuid answers with the identity before the call; asking with -1 changes nothing.
    EXPECT_EQ(::setfsuid(uid_t(-1)), kNobody) << "the file-system user could not be changed";
  }
  ~OrdinaryUser() {
    if (!switched_) return;
    ::setfsuid(0);
    ::setfsgid(0);
  }
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

  // Makes path (a file or folder) the ordinary user's own, so that its owner's permissions are
  // the ones that count for that user: nobody's as the administrator; the user's own already.
  static void Own(const std::filesystem::path& path) {
    if (::geteuid() != 0) return;
    EXPECT_EQ(::chown(path.c_str(), kNobody, kNoGroup), 0) << path;
  }

 private:
  bool switched_ = false;
};

// A fresh folder of the ordinary user's own under the temporary folder, which every user can
// reach (unlike a build tree, perhaps); removed with what it holds with the object.
class OrdinaryUserFolder {
 public:
  explicit OrdinaryUserFolder(const std::string& tag) : path_(MakeTempDir(tag)) { OrdinaryUser::Own(path_); }
  ~OrdinaryUserFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  OrdinaryUserFolder(const OrdinaryUserFolder&) = delete;
  OrdinaryUserFolder& operator=(const OrdinaryUserFolder&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
