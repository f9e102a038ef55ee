#include "base/folder_lock.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

using namespace std::chrono_literals;

// A second save of a folder waits for the first and gives up after its
// wait, saying why; once the first has ended, the folder is free again. A
// folder that cannot be opened holds nothing up.
TEST(FolderLock, OneSaveOfAFolderAtATime) {
    testing::TempDir dir;
    std::optional<FolderLock> first(std::in_place, dir.path() / "plane.flx");
    try {
        FolderLock second(dir.path() / "plane.wrl", 50ms);
        ADD_FAILURE() << "two saves held the folder";
    } catch (const WriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Could not write " + (dir.path() / "plane.wrl").string() +
                                                 ": another save in its folder is under way");
    }
    first.reset();
    EXPECT_NO_THROW(FolderLock(dir.path() / "plane.wrl", 50ms));
    EXPECT_NO_THROW(FolderLock(dir.path() / "missing" / "plane.flx", 50ms));
}

}  // namespace
}  // namespace ferlo
