#pragma once

#include <fcntl.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace ferlo::testing {

// The calling thread acts as an ordinary user for the object's life, so that
// the file modes the superuser ignores apply to what the thread does: run as
// the superuser, the thread's effective user becomes "nobody" (the raw system
// calls change this thread alone, where the C library's would change every
// thread of the process), and comes back afterwards; run as any other user,
// nothing changes. `acting()` says whether the thread is an ordinary user.
class OrdinaryUser {
public:
    OrdinaryUser() {
        if (::geteuid() != 0) {
            acting_ = true;
            return;
        }
        const struct passwd* nobody = ::getpwnam("nobody");
        if (nobody == nullptr) return;
        if (::syscall(SYS_setresgid, -1, nobody->pw_gid, -1) != 0) return;
        switched_ = true;
        acting_ = ::syscall(SYS_setresuid, -1, nobody->pw_uid, -1) == 0;
    }
    ~OrdinaryUser() {
        if (!switched_) return;
        ::syscall(SYS_setresuid, -1, 0, -1);
        ::syscall(SYS_setresgid, -1, 0, -1);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

    bool acting() const { return acting_; }

private:
    bool switched_ = false;
    bool acting_ = false;
};

// Whether the calling thread may write in `folder` but not open it: a folder
// of mode 0333 as an ordinary user sees it.
inline bool closedToUser(const std::filesystem::path& folder) {
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    ::close(fd);
    return false;
}

}  // namespace ferlo::testing
