/*
 * Checks replaceFile, which must either put the new bytes under a file's name or leave the folder
 * as it found it. The parameterised tests install a flush function through ScopedDiskFlush: one
 * records what the folder holds at each flush and passes the call on, the other reports a failure
 * for a chosen kind of flush. The plain tests put something in the way beforehand, a leftover
 * second name or a folder. The tests end by comparing the bytes on disk and the names left in the
 * folder.
 */
#include "persistence/file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/scoped_disk_flush.h"
#include "support/temp_folder.h"

namespace corvale {
namespace {

using test::ScopedDiskFlush;
using test::TempFolder;

constexpr const char* Target = "col1.sav";
// The two contents differ in length as well as in values, so a mixture of them equals neither.
const std::string OldBytes = "\"Marcus\",8,4,,5,3,0,15,0\r\n";
const std::string NewBytes = "\"Marcus\",9,4,,5,3,0,16,0\r\n\"a second line\"\r\n";

// Lists files and subfolders alike, one level deep. The set makes the comparison independent of
// the iterator's unspecified order, and comparing with {Target} catches a temporary left behind.
std::set<std::string> filesIn(const TempFolder& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// What the folder held when a flush was asked for.
struct Flushed {
    DiskFlush what;
    std::string target;
    bool openDescriptor;
    std::string targetBytes;  // "" when there was no file
    bool temporaryThere;
    std::string temporaryBytes;
};

class ReplaceFileOrder : public ::testing::TestWithParam<bool> {};

TEST_P(ReplaceFileOrder, FlushesTheNewBytesBeforeTheRenameAndTheFolderAfterIt)
{
    const bool oldFileThere = GetParam();
    TempFolder folder;
    if (oldFileThere) folder.write(Target, OldBytes);
    // The function handed back here is called at the end of the recorder, so its result still
    // decides how each flush ends.
    const DiskFlushFunction game = exchangeDiskFlush({});
    std::vector<Flushed> flushed;
    ScopedDiskFlush recording([&](DiskFlush what, const std::string& target, int descriptor) {
        const std::string temporary = std::string(Target) + ".tmp";
        // The folder has to be read inside the callback: once replaceFile returns, the states
        // between its steps can no longer be seen.
        flushed.push_back({what, target, descriptor >= 0,
                           folder.exists(Target) ? folder.read(Target) : std::string(),
                           folder.exists(temporary),
                           folder.exists(temporary) ? folder.read(temporary) : std::string()});
        return game(what, target, descriptor);
    });

    EXPECT_TRUE(replaceFile(folder.file(Target), NewBytes));

    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(flushed.size(), 2u);
    EXPECT_EQ(flushed[0].what, DiskFlush::FileBytes);
    EXPECT_EQ(flushed[0].target, folder.file(Target));
    EXPECT_TRUE(flushed[0].openDescriptor);
    // Before the rename the target is untouched and the temporary already holds all the new bytes,
    // so a stop at this point costs the player nothing.
    EXPECT_EQ(flushed[0].targetBytes, oldFileThere ? OldBytes : "");
    EXPECT_TRUE(flushed[0].temporaryThere);
    EXPECT_EQ(flushed[0].temporaryBytes, NewBytes);
    EXPECT_EQ(flushed[1].what, DiskFlush::FolderEntry);
    EXPECT_EQ(flushed[1].target, folder.file(Target));
    EXPECT_TRUE(flushed[1].openDescriptor);
    EXPECT_EQ(flushed[1].targetBytes, NewBytes);
    EXPECT_FALSE(flushed[1].temporaryThere);
    EXPECT_EQ(folder.read(Target), NewBytes);
    EXPECT_EQ(filesIn(folder), std::set<std::string>{Target});
}

INSTANTIATE_TEST_SUITE_P(OldFile, ReplaceFileOrder, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Replaced" : "New");
});

struct FlushFailure {
    const char* name;
    DiskFlush fails;
    bool oldFileThere;
};

class ReplaceFileFlushFails : public ::testing::TestWithParam<FlushFailure> {};

TEST_P(ReplaceFileFlushFails, KeepsTheOldFileByteForByteAndLeavesNothingElse)
{
    const FlushFailure& c = GetParam();
    TempFolder folder;
    if (c.oldFileThere) folder.write(Target, OldBytes);
    ScopedDiskFlush failing(test::failingFlush(c.fails, Target));

    EXPECT_FALSE(replaceFile(folder.file(Target), NewBytes));

    // A failed FolderEntry flush is the harder case: the rename has already happened by then, so
    // the old file must be brought back, or the new one removed where there was none.
    if (c.oldFileThere) {
        EXPECT_EQ(folder.read(Target), OldBytes);
        EXPECT_EQ(filesIn(folder), std::set<std::string>{Target});
    } else {
        EXPECT_TRUE(filesIn(folder).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceFileFlushFails,
    ::testing::Values(FlushFailure{"bytes_over_an_old_file", DiskFlush::FileBytes, true},
                      FlushFailure{"bytes_of_a_new_file", DiskFlush::FileBytes, false},
                      FlushFailure{"folder_over_an_old_file", DiskFlush::FolderEntry, true},
                      FlushFailure{"folder_of_a_new_file", DiskFlush::FolderEntry, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFile, ASecondNameLeftByAKilledSaveDoesNotStopTheNext)
{
    TempFolder folder;
    folder.write(Target, OldBytes);
    // The save must succeed with this name already taken and also clear it away, as the folder
    // listing at the end shows.
    folder.write(std::string(Target) + ".old", "left over");
    EXPECT_TRUE(replaceFile(folder.file(Target), NewBytes));
    EXPECT_EQ(folder.read(Target), NewBytes);
    EXPECT_EQ(filesIn(folder), std::set<std::string>{Target});
}

TEST(ReplaceFile, AFolderInTheFilesPlaceIsRefusedAndLeftAsItWas)
{
    TempFolder folder;
    // The inner folder shows that the contents survive the refusal too, not just the name.
    std::filesystem::create_directories(folder.file(std::string(Target) + "/x"));
    EXPECT_FALSE(replaceFile(folder.file(Target), NewBytes));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file(Target) + "/x"));
    EXPECT_EQ(filesIn(folder), std::set<std::string>{Target});
}

}  // namespace
}  // namespace corvale
