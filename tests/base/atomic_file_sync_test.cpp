// The system calls that make a save durable, in their order.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/atomic_file.h"
#include "base/line_writer.h"
#include "support/file_calls.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

// The file reaches the disk before it takes its name, and the folder
// after, so a crash leaves either the old file or the whole new one: when it
// replaces the target, and when it takes a name no file has.
TEST(AtomicFileSync, FlushesTheFileBeforeItIsNamedAndTheFolderAfter) {
    struct Case {
        const char* rename;
        std::function<void(AtomicFile&)> commit;
    };
    const Case cases[] = {{"rename", [](AtomicFile& file) { file.commit(); }},
                          {"renameat2", [](AtomicFile& file) { EXPECT_TRUE(file.commitAsNew(file.target())); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rename);
        testing::TempDir dir;
        const std::filesystem::path target = dir.path() / "plane.flx";
        std::vector<std::string> calls;
        {
            const testing::WatchedFileCalls watch({.after = [&](const testing::FileCall& call) {
                if (call.name == "fsync" || call.name == c.rename) {
                    calls.push_back(call.name + " " + call.path + (call.to.empty() ? "" : " " + call.to));
                }
            }});
            AtomicFile file(target, LinkAtTarget::WriteThrough);
            LineWriter(file.stream(), target.string()).writeLine("text");
            c.commit(file);
        }
        ASSERT_EQ(calls.size(), 3u);
        // The descriptors name the folder as the system resolves it.
        const std::filesystem::path folder = std::filesystem::canonical(dir.path());
        const std::string prefix = "fsync " + (folder / ".plane.flx.").string();
        EXPECT_EQ(calls[0].rfind(prefix, 0), 0u) << calls[0];
        const std::string temporary = calls[0].substr(6);
        EXPECT_EQ(calls[1], std::string(c.rename) + " " +
                                (dir.path() / std::filesystem::path(temporary).filename()).string() + " " +
                                target.string());
        EXPECT_EQ(calls[2], "fsync " + folder.string());
    }
}

}  // namespace
}  // namespace ferlo
