#pragma once
// Inside the layer only: file helpers shared by the text and profile files.
#include <optional>
#include <string>

namespace ui {

// Writes through a work file beside the target, flushed to the disc and then renamed over the
// old file, so a failed or interrupted write leaves the old file as it was. A symbolic link is
// written through to the file it names; the new file keeps the old one's permissions and
// owner. A file without write permission, one that cannot be read (or whose bytes are no text,
// IsNoText) or is larger than the text readers take (kMaxTextFileBytes), or something else than
// a file, is not replaced.
// Work files of the target's name left by processes that no longer run are removed first.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
// The name of the work file of a write to target: attempt 0 first, the next while one of
// that name exists.
std::string WorkFileName(const std::string& target, unsigned attempt);
// The steps of such a write one by one, for a file another writer fills (a printed page). The
// file a write to path lands in: a symbolic link followed to the file it names.
std::string WriteTarget(const std::string& path);
// Creates the work file of a write to target, the first of its names not taken, open for
// writing; its name into work. -1 when it cannot be made (errno says why).
int CreateWorkFile(const std::string& target, std::string& work);
// Removes the work files of writes to target that processes no longer running left behind.
void RemoveLeftWorkFilesOf(const std::string& target);
// Makes a rename in the folder of path durable.
void SyncFolderOf(const std::string& path);

// Called with the path of every file ReadWholeFile opens (the tests count reads with it).
using TFileReadObserver = void (*)(const std::string& path);
extern TFileReadObserver FileReadObserver;
// Whether WriteFileBytes waits for the disc (the file and its folder) before it returns; only
// the test hooks turn it off, for the fuzz targets that write thousands of files a second.
extern bool WritesReachTheDisc;

}  // namespace ui
