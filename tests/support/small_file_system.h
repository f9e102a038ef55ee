#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace ferlo::testing {

// A file system of `bytes` (a tmpfs) on a folder of its own, as a nearly full
// disk whose room all files share. Only where this process may mount one
// (the superuser where mounting is allowed); `mounted` tells, and a test
// without it skips. Unmounted again afterwards.
class SmallFileSystem {
public:
    explicit SmallFileSystem(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
        mounted_ =
            ::mount("ferlo-test", dir_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    const std::filesystem::path& path() const { return dir_.path(); }
    std::vector<std::string> names() const { return dir_.names(); }

    std::size_t freeBytes() const {
        struct statvfs info {};
        ::statvfs(dir_.path().c_str(), &info);
        return static_cast<std::size_t>(info.f_bavail) * info.f_frsize;
    }

    // Takes all room but `bytes` (rounded down to whole blocks) with a file
    // of its own, named `name`.
    void leaveFree(std::size_t bytes, const std::string& name = ".filler") const {
        const std::size_t free = freeBytes();
        if (free > bytes) std::ofstream(dir_.path() / name, std::ios::binary) << std::string(free - bytes, 'f');
    }

private:
    TempDir dir_;  // made before the mount, removed after it
    bool mounted_ = false;
};

}  // namespace ferlo::testing
