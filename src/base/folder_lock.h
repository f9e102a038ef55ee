#pragma once

#include <chrono>
#include <filesystem>

namespace ferlo {

// Holds a folder for one save of this program at a time, so that a save
// that shares or removes the files there sees no other save's files come
// and go under it: a lock on the folder itself, which ends with the save's
// process. A second save waits for the first to end, at most `wait`, then
// throws WriteError naming `file`. Where the folder cannot be opened (one
// the user may write but not read) or its file system has no locks, there
// is nothing to hold and the save goes on unlocked.
class FolderLock {
public:
    static constexpr std::chrono::seconds kWait{30};

    explicit FolderLock(const std::filesystem::path& file, std::chrono::milliseconds wait = kWait);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace ferlo
