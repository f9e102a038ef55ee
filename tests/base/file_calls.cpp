// This test program's own fsync, rename, renameat2, link and unlink: they
// make the C library's call and tell the watch of support/file_calls.h.
#include "support/file_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace {

// watchFileCalls replaces this whole watch; each of its three callbacks is tested for emptiness
// before it is used.
ferlo::testing::FileCallWatch watch;

// The link under /proc/self/fd names the open file; if it cannot be read, the error_code overload
// gives an empty path.
std::string pathOfDescriptor(int fd) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

template <typename Function>
Function real(const char* name) {
    // RTLD_NEXT skips this program's own definition and finds the next one, the C library's.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Makes the call between the watch's two looks at it.
template <typename Call>
int watched(const ferlo::testing::FileCall& call, Call make) {
    if (watch.before) watch.before(call);
    // A nonzero errno from refuse fails the call with -1, and the real function is never run.
    if (const int refused = watch.refuse ? watch.refuse(call) : 0) {
        errno = refused;
        return -1;
    }
    const int result = make();
    // after runs only when the call succeeds, and errno is restored so the callback cannot change
    // what the caller sees.
    if (result == 0 && watch.after) {
        const int error = errno;
        watch.after(call);
        errno = error;
    }
    return result;
}

}  // namespace

namespace ferlo::testing {

void watchFileCalls(FileCallWatch newWatch) { watch = std::move(newWatch); }

}  // namespace ferlo::testing

extern "C" int fsync(int fd) {
    // The static is looked up once, on the first call.
    static const auto call = real<int (*)(int)>("fsync");
    // With no watch set, the /proc lookup for the path is skipped on every sync.
    if (!watch.before && !watch.after && !watch.refuse) return call(fd);
    return watched({"fsync", pathOfDescriptor(fd), ""}, [&] { return call(fd); });
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto call = real<int (*)(const char*, const char*)>("rename");
    return watched({"rename", from, to}, [&] { return call(from, to); });
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    static const auto call = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return watched({"renameat2", from, to}, [&] { return call(fromFolder, from, toFolder, to, flags); });
}

extern "C" int link(const char* from, const char* to) noexcept {
    static const auto call = real<int (*)(const char*, const char*)>("link");
    return watched({"link", from, to}, [&] { return call(from, to); });
}

extern "C" int unlink(const char* path) noexcept {
    static const auto call = real<int (*)(const char*)>("unlink");
    return watched({"unlink", path, ""}, [&] { return call(path); });
}
