#pragma once

#include <functional>
#include <string>
#include <utility>

namespace ferlo::testing {

// The system calls by which a save makes its files durable and names them,
// as the model tests' own fsync, rename, renameat2, link and unlink see
// them: they stand in front of the C library's and tell a watch about each
// call made while the watch is set (tests/base/file_calls.cpp).
struct FileCall {
    std::string name;  // "fsync", "rename", "renameat2", "link" or "unlink"
    std::string path;  // the file (for fsync, what its descriptor names) or, for a renaming, the source
    std::string to;    // the new name of a rename, renameat2 or link
};

struct FileCallWatch {
    std::function<void(const FileCall&)> before = {};  // before the call is made
    std::function<void(const FileCall&)> after = {};   // after a call that succeeded
    // The error the call fails with instead of being made, 0 to make it (a
    // file system that lacks what the call asks for).
    std::function<int(const FileCall&)> refuse = {};
};

// Sets the watch; an empty one ends the watching.
void watchFileCalls(FileCallWatch watch);

// The watch set while it lives.
class WatchedFileCalls {
public:
    explicit WatchedFileCalls(FileCallWatch watch) { watchFileCalls(std::move(watch)); }
    ~WatchedFileCalls() { watchFileCalls({}); }
    WatchedFileCalls(const WatchedFileCalls&) = delete;
    WatchedFileCalls& operator=(const WatchedFileCalls&) = delete;
};

// Whether the call gives a file a name or takes one away (not a flush).
inline bool changesNames(const FileCall& call) { return call.name != "fsync"; }

}  // namespace ferlo::testing
