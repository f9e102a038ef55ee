/*
 * Holds an exclusive flock on the folder of the file being saved, trying again every 20 ms until
 * the lock is free or the wait runs out; the open descriptor keeps the lock until the destructor
 * closes it.
 */
#include "base/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "base/file_errors.h"

namespace ferlo {

namespace fs = std::filesystem;

FolderLock::FolderLock(const fs::path& file, std::chrono::milliseconds wait) {
    // A bare file name has no parent, so the current folder is locked.
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    constexpr std::chrono::milliseconds kStep{20};
    for (auto waited = std::chrono::milliseconds(0);; waited += kStep) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
        // Errors other than a lock held elsewhere, such as a file system without locks, close the
        // descriptor and return unlocked, with fd_ at -1.
        const bool held = errno == EWOULDBLOCK;
        if (!held || waited >= wait) {
            ::close(fd_);
            fd_ = -1;
            if (!held) return;
            throw WriteError("Could not write " + file.string() + ": another save in its folder is under way");
        }
        std::this_thread::sleep_for(kStep);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace ferlo
