// A project save cut short leaves the project on disk showing its own
// images: the previous version with its images or the new one with its own,
// never one version on another's images or on a missing one. Cut short by a
// kill right after any step that names or removes a file, by another save of
// the same project at the same time, or by a disk too full for everything.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "document/project_saving.h"
#include "support/child_process.h"
#include "support/default_aircraft.h"
#include "support/fake_image_converter.h"
#include "support/file_calls.h"
#include "support/file_size_limit.h"
#include "support/saved_images.h"
#include "support/small_file_system.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

namespace fs = std::filesystem;
using testing::FakeImageConverter;
using testing::SavedVersion;
using testing::TempDir;

// Copies `padding` bytes longer than the fake's own, to fill a disk.
class LargeCopies : public FakeImageConverter {
public:
    std::string encodeBitmap() const override { return FakeImageConverter::encodeBitmap() + std::string(padding, '.'); }
    std::size_t padding = 0;
};

// Images "wood.jpg" and "skin.bmp" in a folder of their own, and aircraft
// that carry them on the wing panel and the fin, told apart by the span.
struct Images {
    TempDir folder;
    LargeCopies converter;
    std::string wood = folder.write("wood.jpg", "wood");
    std::string skin = folder.write("skin.bmp", "skin");

    Images() {
        converter.addImage(wood, 16, 8);
        converter.addImage(skin, 16, 8);
    }
    Plane aircraft(double span, const std::string& wing) const {
        Plane plane = testing::newDefaultPlane();
        plane.mainWing.wing(1).span = span;
        plane.mainWing.wing(1).setTexture(wing);
        plane.fin.setTexture(skin);
        return plane;
    }
};

// What one save starts from and what it saves.
struct SaveOver {
    std::vector<SavedVersion> versions;  // the one on disk before, if any, and the one saved
    Plane next;
};

constexpr int kEnded = 77;

// Saves `next` over `project` in a child process that ends right after its
// `kill`-th change of a name; returns the child's exit code (0: the save
// was over before).
int saveEndedAfter(int kill, const Plane& next, const fs::path& project, ImageConverter& converter) {
    testing::ChildProcess child([&] {
        int changes = 0;
        const testing::WatchedFileCalls watch({.after = [&](const testing::FileCall& call) {
            if (testing::changesNames(call) && ++changes == kill) {
                std::_Exit(kEnded);
            }
        }});
        saveProject(next, project, converter);
    });
    return child.wait();
}

TEST(InterruptedSave, AKillAfterAnyChangeOfANameLeavesAProjectOnItsOwnImages) {
    struct Case {
        const char* name;
        std::function<SaveOver(Images&, const fs::path& folder)> prepare;
    };
    const Case cases[] = {
        {"the first save into an empty folder",
         [](Images& images, const fs::path& folder) {
             const Plane next = images.aircraft(600, images.wood);
             return SaveOver{{testing::savedVersion(next, images.converter, folder)}, next};
         }},
        {"a save after the wing's image changed",
         [](Images& images, const fs::path& folder) {
             const Plane before = images.aircraft(600, images.wood);
             saveProject(before, folder / "plane.flx", images.converter);
             const SavedVersion earlier = testing::savedVersion(before, images.converter, folder);
             images.converter.addImage(images.wood, 32, 8);
             const Plane next = images.aircraft(700, images.wood);
             return SaveOver{{earlier, testing::savedVersion(next, images.converter, folder)}, next};
         }},
        {"a save after the wing's picture in the project folder was given up",
         [](Images& images, const fs::path& folder) {
             const std::string own = (folder / "wood.jpg").string();
             std::ofstream(own, std::ios::binary) << "\xFF\xD8 the user's photo";
             images.converter.addImage(own, 8, 8);
             const Plane before = images.aircraft(600, own);
             saveProject(before, folder / "plane.flx", images.converter);
             const Plane next = images.aircraft(700, images.wood);
             return SaveOver{{testing::savedVersion(before, images.converter, folder),
                              testing::savedVersion(next, images.converter, folder)},
                             next};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int kills = 0;
        for (int kill = 1;; ++kill) {
            TempDir folder;
            Images images;
            const SaveOver save = c.prepare(images, folder.path());
            const fs::path project = folder.path() / "plane.flx";
            const int code = saveEndedAfter(kill, save.next, project, images.converter);
            if (save.versions.size() > 1 || fs::exists(project)) {
                EXPECT_TRUE(testing::showsItsOwnImages(project, save.versions)) << "ended after change " << kill;
            }
            if (code == 0) break;
            ASSERT_EQ(code, kEnded);
            ++kills;
        }
        EXPECT_GE(kills, 2);  // at least after the copy and after the project
    }
}

// Runs two saves at once, each in a process of its own: the first stops
// right after its first change of a name until the second is over or a
// second has passed, and the second starts once the first has stopped
// there. The first's calls are refused as `firstRefuses` says. Returns
// their exit codes.
std::pair<int, int> saveAtOnce(const std::function<void()>& first, const std::function<void()>& second,
                               std::function<int(const testing::FileCall&)> firstRefuses = {}) {
    std::array<int, 2> paused{}, over{};  // read end, write end
    if (::pipe(paused.data()) != 0 || ::pipe(over.data()) != 0) return {-1, -1};
    testing::ChildProcess one([&] {
        ::close(paused[0]);
        ::close(over[1]);
        bool waited = false;
        const testing::WatchedFileCalls watch({.after =
                                                   [&](const testing::FileCall& call) {
                                                       if (!testing::changesNames(call) || waited) return;
                                                       waited = true;
                                                       ::close(paused[1]);
                                                       pollfd end{over[0], POLLIN, 0};
                                                       ::poll(&end, 1, 1000);
                                                   },
                                               .refuse = firstRefuses});
        first();
    });
    testing::ChildProcess two([&] {
        ::close(paused[1]);
        ::close(over[0]);
        char none = 0;
        ::read(paused[0], &none, 1);  // the first has stopped (or ended)
        second();
    });
    for (const int fd : {paused[0], paused[1], over[0], over[1]}) ::close(fd);
    const int firstCode = one.wait();
    return {firstCode, two.wait()};
}

// Two programs save one project at once, each with its own image of the
// same name. Both succeed, and the project on disk shows the images of the
// save that wrote it.
TEST(InterruptedSave, TwoSavesOfOneProjectAtOnceDoNotMix) {
    TempDir folder;
    Images images;
    TempDir otherImages;
    const std::string otherWood = otherImages.write("wood.jpg", "other wood");
    images.converter.addImage(otherWood, 32, 8);
    const Plane first = images.aircraft(600, images.wood), second = images.aircraft(700, otherWood);
    const fs::path project = folder.path() / "plane.flx";
    const std::vector<SavedVersion> versions = {testing::savedVersion(first, images.converter, folder.path()),
                                                testing::savedVersion(second, images.converter, folder.path())};

    const auto codes = saveAtOnce([&] { saveProject(first, project, images.converter); },
                                  [&] { saveProject(second, project, images.converter); });

    EXPECT_EQ(codes, std::pair(0, 0));
    EXPECT_TRUE(testing::showsItsOwnImages(project, versions));
}

// A save whose project first finds no room gives up the copy it has just
// made; another project saved into the folder at the same time with the
// same image never refers to that copy.
TEST(InterruptedSave, ACopyGivenUpIsNoOtherSavesCopy) {
    TempDir folder;
    Images images;
    const Plane first = images.aircraft(600, images.wood), second = images.aircraft(700, images.wood);
    const fs::path firstProject = folder.path() / "first.flx", secondProject = folder.path() / "second.flx";
    bool refused = false;
    const auto noRoomOnce = [&](const testing::FileCall& call) {
        if (call.name != "rename" || call.to != firstProject.string() || refused) return 0;
        refused = true;
        return ENOSPC;
    };

    const auto codes = saveAtOnce([&] { saveProject(first, firstProject, images.converter); },
                                  [&] { saveProject(second, secondProject, images.converter); }, noRoomOnce);

    EXPECT_EQ(codes, std::pair(0, 0));
    EXPECT_TRUE(testing::showsItsOwnImages(firstProject,
                                           {testing::savedVersion(first, images.converter, folder.path())}, true));
    EXPECT_TRUE(
        testing::showsItsOwnImages(secondProject, {testing::savedVersion(second, images.converter, folder.path())}));
}

// A file whose name is in place stays there when the flush of its folder
// then fails: a copy so placed is the project's copy, and the copies of a
// project so placed stay, even when the project fails to be written again.
TEST(InterruptedSave, AFolderThatFailsToFlushLosesNoCopyInPlace) {
    struct Case {
        const char* name;
        int failingFlush;  // of the folder's flushes, from the first
        bool saved;        // or the project is refused its name after that
    };
    const Case cases[] = {
        {"after the copy is named", 1, true},
        {"after the project is named", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        Images images;
        const fs::path project = folder.path() / "plane.flx";
        saveProject(images.aircraft(600, images.wood), project, images.converter);
        images.converter.addImage(images.wood, 32, 8);  // a new copy of the wing's image, under "wood_2.jpg"
        const Plane next = images.aircraft(700, images.wood);
        const SavedVersion saved = testing::savedVersion(next, images.converter, folder.path());
        const std::string folderName = fs::canonical(folder.path()).string();
        int flushes = 0;
        const auto failAfterTheFlush = [&](const testing::FileCall& call) {
            if (call.name == "fsync" && call.path == folderName && ++flushes == c.failingFlush) return EIO;
            const bool renamesProject = call.name == "rename" && call.to == project.string();
            return renamesProject && !c.saved && flushes >= c.failingFlush ? EIO : 0;
        };

        std::optional<ProjectSaveResult> result;
        {
            const testing::WatchedFileCalls watch({.refuse = failAfterTheFlush});
            try {
                result = saveProject(next, project, images.converter);
            } catch (const WriteError&) {
            }
        }

        EXPECT_EQ(result.has_value(), c.saved);
        EXPECT_TRUE(!result || result->textureCopyErrors.empty());
        EXPECT_TRUE(testing::showsItsOwnImages(project, {saved}));
        EXPECT_EQ(folder.names(), (std::vector<std::string>{"plane.flx", "skin.bmp", "wood.jpg", "wood_2.jpg"}));
    }
}

// A copy too large for the disk is left out and said so, and the project
// shows its part without texture, not the previous version's image.
TEST(InterruptedSave, ACopyLeftOutLeavesItsPartWithoutTexture) {
    TempDir folder;
    Images images;
    const fs::path project = folder.path() / "plane.flx";
    const Plane before = images.aircraft(600, images.wood);
    saveProject(before, project, images.converter);
    const SavedVersion earlier = testing::savedVersion(before, images.converter, folder.path());
    images.converter.padding = 1 << 17;
    const Plane next = images.aircraft(700, images.wood);
    const SavedVersion saved = testing::savedVersion(next, images.converter, folder.path());

    ProjectSaveResult result;
    {
        const testing::FileSizeLimit limit(1 << 16);
        result = saveProject(next, project, images.converter);
    }

    EXPECT_EQ(result.textureCopyErrors.size(), 2u);
    EXPECT_TRUE(testing::showsItsOwnImages(project, {saved}, true));
    Plane read = testing::newDefaultPlane();
    ASSERT_EQ(readProject(read, project).status, ProjectReadStatus::Read);
    EXPECT_EQ(read.mainWing.wing(1).texture_filename(), "");
    EXPECT_EQ(read.fin.texture_filename(), "");
    EXPECT_EQ(TempDir::read(folder.path() / "wood.jpg"), earlier.shows[0]);  // the previous copies stay
}

// On a disk whose room all files share, the project has the room first: the
// new copy gives its up when the project needs it, and a project that finds
// no room even then leaves the previous one with its images. Nothing is
// left half-written.
TEST(InterruptedSave, ANearlyFullDiskKeepsTheProjectOnItsOwnImages) {
    constexpr std::size_t kPage = 4096;
    const auto pages = [](std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; };
    enum class Saved { Whole, WithoutTheCopy, Not };
    struct Case {
        const char* name;
        bool copyRoom;  // room for the new copy
        int pages;      // and the project's, give or take
        Saved saved;
    };
    const Case cases[] = {
        {"room for the copy and the project", true, 1, Saved::Whole},
        {"room for the copy or the project", true, -1, Saved::WithoutTheCopy},
        {"room for less than the project", false, -1, Saved::Not},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::SmallFileSystem disk(1 << 20);
        if (!disk.mounted()) GTEST_SKIP() << "no file system may be mounted here";
        Images images;
        images.converter.padding = 3 * kPage;
        const fs::path project = disk.path() / "plane.flx";
        const Plane before = images.aircraft(600, images.wood);
        saveProject(before, project, images.converter);
        const SavedVersion earlier = testing::savedVersion(before, images.converter, disk.path());
        images.converter.addImage(images.wood, 32, 8);  // a new copy of the wing's image, under "wood_2.jpg"
        const Plane next = images.aircraft(700, images.wood);
        const SavedVersion saved = testing::savedVersion(next, images.converter, disk.path());
        const std::size_t room = (c.copyRoom ? pages(saved.shows[0]->size()) : 0) + pages(fs::file_size(project) + 2);
        disk.leaveFree(room + c.pages * kPage);
        const std::vector<std::string> files = disk.names();

        if (c.saved == Saved::Not) {
            EXPECT_THROW(saveProject(next, project, images.converter), WriteError);
            EXPECT_TRUE(testing::showsItsOwnImages(project, {earlier}));
            EXPECT_EQ(disk.names(), files);
            continue;
        }
        const ProjectSaveResult result = saveProject(next, project, images.converter);
        EXPECT_TRUE(testing::showsItsOwnImages(project, {saved}, c.saved == Saved::WithoutTheCopy));
        if (c.saved == Saved::Whole) {
            EXPECT_TRUE(result.textureCopyErrors.empty());
        } else {
            ASSERT_EQ(result.textureCopyErrors.size(), 1u);
            EXPECT_NE(result.textureCopyErrors[0].find("wood_2.jpg: left out so that the file referring to it could "
                                                       "be written"),
                      std::string::npos)
                << result.textureCopyErrors[0];
            EXPECT_EQ(disk.names(), files);
        }
    }
}

}  // namespace
}  // namespace ferlo
