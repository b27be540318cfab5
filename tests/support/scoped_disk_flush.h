#pragma once

// The file layer's flush to disk replaced for one test, and the game's put back at its end.

#include <filesystem>
#include <string>
#include <utility>

#include "persistence/file_write.h"

namespace corvale::test {

class ScopedDiskFlush {
public:
    explicit ScopedDiskFlush(DiskFlushFunction flush)
        : previous_(exchangeDiskFlush(std::move(flush)))
    {
    }
    ~ScopedDiskFlush() { exchangeDiskFlush(std::move(previous_)); }
    ScopedDiskFlush(const ScopedDiskFlush&) = delete;
    ScopedDiskFlush& operator=(const ScopedDiskFlush&) = delete;

private:
    DiskFlushFunction previous_;
};

// A flush that fails `what` while the file named `name` (in any folder) is replaced, and
// reports every other flush done without doing it.
inline DiskFlushFunction failingFlush(DiskFlush what, std::string name)
{
    return [what, name = std::move(name)](DiskFlush asked, const std::string& target, int) {
        return !(asked == what && std::filesystem::path(target).filename() == name);
    };
}

}  // namespace corvale::test
