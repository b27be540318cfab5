#include "persistence/file_write.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

// The flush to disk is POSIX's fsync; elsewhere the file layer writes as the standard library
// lets it and leaves the flush to the system.
#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define CORVALE_HAS_FSYNC 1
#else
#define CORVALE_HAS_FSYNC 0
#endif

namespace corvale {

namespace {

bool fsyncFlush([[maybe_unused]] DiskFlush what, const std::string&,
                [[maybe_unused]] int descriptor)
{
#if CORVALE_HAS_FSYNC
    if (::fsync(descriptor) == 0) return true;
    // Some file systems cannot flush a folder at all; its entries are as safe as they get.
    return what == DiskFlush::FolderEntry && errno == EINVAL;
#else
    return true;
#endif
}

DiskFlushFunction& diskFlush()
{
    static DiskFlushFunction flush = fsyncFlush;
    return flush;
}

void removeQuietly(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

int descriptorOf([[maybe_unused]] std::FILE* file)
{
#if CORVALE_HAS_FSYNC
    return ::fileno(file);
#else
    return -1;
#endif
}

// Writes `bytes` into a new file at `path`; with `flushFor`, flushes them to disk as a step of
// replacing that file. False, and no file left, when a step fails.
bool writeNewFile(const std::string& path, std::string_view bytes, const std::string* flushFor)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    if (written && flushFor)
        written = diskFlush()(DiskFlush::FileBytes, *flushFor, descriptorOf(out));
    written = std::fclose(out) == 0 && written;  // a failed close is a failed write too
    if (!written) removeQuietly(path);
    return written;
}

// Flushes the folder that holds `target`.
bool flushFolderOf(const std::string& target)
{
    const std::filesystem::path parent = std::filesystem::path(target).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
#if CORVALE_HAS_FSYNC
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = diskFlush()(DiskFlush::FolderEntry, target, descriptor);
    ::close(descriptor);
    return flushed;
#else
    return diskFlush()(DiskFlush::FolderEntry, target, -1);
#endif
}

enum class Kept { Nothing, OldFile, Failed };

// Gives the old file at `path` the second name `kept` as well: a hard link, or a copy on a
// file system without them. A second name left by a game killed in an earlier save goes first.
Kept keepOldFile(const std::string& path, const std::string& kept)
{
    std::error_code error;
    std::filesystem::create_hard_link(path, kept, error);
    if (error == std::errc::file_exists) {
        removeQuietly(kept);
        std::filesystem::create_hard_link(path, kept, error);
    }
    if (!error) return Kept::OldFile;
    if (error == std::errc::no_such_file_or_directory) return Kept::Nothing;
    std::string old;
    if (readWholeFile(path, old) && writeNewFile(kept, old, nullptr)) return Kept::OldFile;
    return Kept::Failed;
}

}  // namespace

DiskFlushFunction exchangeDiskFlush(DiskFlushFunction flush)
{
    DiskFlushFunction previous = std::move(diskFlush());
    diskFlush() = flush ? std::move(flush) : DiskFlushFunction(fsyncFlush);
    return previous;
}

bool replaceFile(const std::string& path, std::string_view bytes)
{
    const std::string temporary = path + ".tmp";
    const std::string kept = path + ".old";
    if (!writeNewFile(temporary, bytes, &path)) return false;

    const Kept old = keepOldFile(path, kept);
    std::error_code error;
    if (old != Kept::Failed) std::filesystem::rename(temporary, path, error);
    if (old == Kept::Failed || error) {
        removeQuietly(temporary);
        if (old == Kept::OldFile) removeQuietly(kept);
        return false;
    }

    if (!flushFolderOf(path)) {
        // The new file may not outlive a power cut: the old one takes its name back.
        if (old == Kept::OldFile)
            std::filesystem::rename(kept, path, error);
        else
            removeQuietly(path);
        return false;
    }
    if (old == Kept::OldFile) removeQuietly(kept);
    return true;
}

bool readWholeFile(const std::string& path, std::string& bytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    std::string content(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    in.read(content.data(), size);
    if (in.gcount() != size) return false;
    bytes = std::move(content);
    return true;
}

std::string pathInFolder(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder == ".") return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace corvale
