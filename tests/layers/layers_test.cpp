// Dependencies point one way: every floor of the program includes itself and the floors under
// it, nothing above. The ground floor (base/) and the engine take nothing but the standard
// library beside it, so that an engine test links no Qt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TFloor {
  const char* Folder;
  std::vector<std::string> MayInclude;  // folders of the project
  bool StandardLibraryOnly;             // of the headers outside the project
};

const TFloor Floors[] = {
    {"base", {"base"}, true},
    {"foundation/engine", {"base", "foundation/engine"}, true},
    {"platform", {"base", "platform"}, false},
    {"foundation", {"base", "platform", "foundation"}, false},
    {"mainwin", {"base", "platform", "foundation", "mainwin"}, false},
    {"launcher", {"base", "platform", "foundation", "launcher"}, false},
    {"reports", {"base", "platform", "foundation", "mainwin", "reports"}, false},
};

fs::path SourceDir() {
  const char* v = std::getenv("VORN_SOURCE_DIR");
  return v && *v ? fs::path(v) : fs::path(".");
}

// The floor a path of the project (relative to its root) stands on: the longest folder that
// holds it; null outside every floor.
const TFloor* FloorOf(const std::string& Path) {
  const TFloor* best = nullptr;
  for (const TFloor& f : Floors) {
    const std::string folder = std::string(f.Folder) + "/";
    if (Path.rfind(folder, 0) == 0 && (!best || folder.size() > std::string(best->Folder).size() + 1)) best = &f;
  }
  return best;
}

bool UnderFolder(const std::string& Path, const std::string& Folder) { return Path.rfind(Folder + "/", 0) == 0; }

struct TInclude {
  bool Angled;
  std::string Name;
};

std::vector<TInclude> IncludesOf(const fs::path& File) {
  std::ifstream in(File);
  std::vector<TInclude> found;
  const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, include)) found.push_back({m[1] == "<", m[2]});
  }
  return found;
}

// A quoted include names a file beside the includer or a path from the project's root.
std::string ResolvedPath(const std::string& Includer, const std::string& Name) {
  const fs::path beside = fs::path(Includer).parent_path() / Name;
  if (fs::exists(SourceDir() / beside)) return beside.lexically_normal().generic_string();
  return Name;
}

TEST(Layers, EveryFloorIncludesOnlyItselfAndTheFloorsUnderIt) {
  int files = 0;
  for (const TFloor& floor : Floors) {
    for (const auto& e : fs::recursive_directory_iterator(SourceDir() / floor.Folder)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string file = fs::relative(e.path(), SourceDir()).generic_string();
      if (FloorOf(file) != &floor) continue;  // a floor inside this folder
      ++files;
      for (const TInclude& inc : IncludesOf(e.path())) {
        if (inc.Angled) {
          // The standard library's headers are lower-case names without a folder or suffix.
          if (floor.StandardLibraryOnly) {
            EXPECT_TRUE(std::regex_match(inc.Name, std::regex("[a-z_]+")))
                << file << " includes <" << inc.Name << ">, outside the standard library";
          }
          continue;
        }
        const std::string target = ResolvedPath(file, inc.Name);
        bool allowed = false;
        for (const std::string& folder : floor.MayInclude) allowed |= UnderFolder(target, folder);
        EXPECT_TRUE(allowed) << file << " includes \"" << inc.Name << "\", above its floor " << floor.Folder;
      }
    }
  }
  EXPECT_GT(files, 100) << "the sources were not found under " << SourceDir();
}

// Every file a source reaches through its includes: the project's files by path from the
// project's root, the others by the name in the angle brackets.
struct TReach {
  std::set<std::string> Files, Angled;
};

TReach IncludeClosure(const std::string& File) {
  TReach reach;
  std::vector<std::string> todo{File};
  while (!todo.empty()) {
    const std::string file = todo.back();
    todo.pop_back();
    for (const TInclude& inc : IncludesOf(SourceDir() / file)) {
      if (inc.Angled) {
        reach.Angled.insert(inc.Name);
        continue;
      }
      const std::string target = ResolvedPath(file, inc.Name);
      if (fs::exists(SourceDir() / target) && reach.Files.insert(target).second) todo.push_back(target);
    }
  }
  return reach;
}

std::vector<std::string> SourcesUnder(const std::string& Folder) {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(SourceDir() / Folder)) {
    const std::string ext = e.path().extension().string();
    if (ext == ".h" || ext == ".cpp") files.push_back(fs::relative(e.path(), SourceDir()).generic_string());
  }
  return files;
}

// A module that stands above the rest of its folder: of the folder, only its own source reaches
// its header, so no include circle runs through it.
TEST(Layers, TheMenuAndThePreviewStandAboveWhatTheyOpen) {
  struct TTop {
    const char* Header;
    const char* Source;
    const char* Folder;
    const char* Why;
  };
  const TTop tops[] = {
      {"mainwin/main_menu.h", "mainwin/main_menu.cpp", "mainwin",
       "the menu opens the screens; what they share with it stands in a module below both"},
      {"reports/preview_dlg.h", "reports/preview_dlg.cpp", "reports",
       "the preview hands its page image to the table pages"},
  };
  for (const TTop& top : tops) {
    ASSERT_TRUE(fs::exists(SourceDir() / top.Header)) << top.Header;
    for (const std::string& file : SourcesUnder(top.Folder)) {
      if (file == top.Source || file == top.Header) continue;
      EXPECT_EQ(IncludeClosure(file).Files.count(top.Header), 0u)
          << file << " reaches " << top.Header << ": " << top.Why;
    }
  }
}

// Reading a file says what is wrong with it through the sink the application sets at start:
// the file layer includes nothing that shows a box.
TEST(Layers, TheFileLayerIncludesNothingThatShowsABox) {
  const std::set<std::string> boxes{"platform/application.h", "platform/forms.h", "platform/controls.h"};
  const std::set<std::string> qtBoxes{"QMessageBox", "QApplication", "QWidget", "QDialog", "QtWidgets"};
  for (const char* file : {"platform/textfile.cpp", "platform/picture.cpp"}) {
    ASSERT_TRUE(fs::exists(SourceDir() / file)) << file;
    const TReach reach = IncludeClosure(file);
    for (const std::string& f : reach.Files) EXPECT_EQ(boxes.count(f), 0u) << file << " reaches " << f;
    for (const std::string& a : reach.Angled) {
      const std::string name = a.substr(a.rfind('/') + 1);
      EXPECT_EQ(qtBoxes.count(name) + qtBoxes.count(a.substr(0, a.find('/'))), 0u) << file << " reaches <" << a << ">";
    }
  }
}

}  // namespace
