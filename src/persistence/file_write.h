#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvale {

// Replaces the file at `path` with `bytes` so that neither a killed game nor a machine that
// loses its power leaves a broken file: the bytes go to a temporary file in the same folder
// and are flushed to disk, the temporary file is renamed over the old one, and the folder is
// flushed so that the rename is on disk too. Until then the old file stays reachable under a
// second name in the folder ("<name>.old"), so a failed flush of the folder puts it back.
// False when any step fails: the old file (or no file, when there was none) is then as it was,
// byte for byte, and neither the temporary file nor the second name is left behind.
bool replaceFile(const std::string& path, std::string_view bytes);

// What replaceFile flushes to disk before it reports success, in this order.
enum class DiskFlush {
    FileBytes,    // the temporary file's bytes, before the rename
    FolderEntry,  // the folder that holds the renamed file, after the rename
};

// Flushes the open file or folder `descriptor` to disk while `target` is being replaced;
// false when it could not. The game's calls fsync (a folder that its file system cannot
// flush counts as flushed).
using DiskFlushFunction =
    std::function<bool(DiskFlush what, const std::string& target, int descriptor)>;

// Puts `flush` in place of the flush replaceFile calls and returns the one it replaced; an
// empty one puts the game's back. Tests make a flush fail with it.
DiskFlushFunction exchangeDiskFlush(DiskFlushFunction flush);

// The whole content of a file; false when it is missing or cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

// folder + "/" + name ("." or "" for the current folder gives the bare name).
std::string pathInFolder(const std::string& folder, const std::string& name);

}  // namespace corvale
