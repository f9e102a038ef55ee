// The texture copies of projects and worlds that share a folder: no save or
// export replaces any file there, the user's pictures and the copies other
// files or earlier versions refer to alike; a changed image takes a free
// name, and a copy already lying there with the very bytes a save would
// write is shared instead of written again.

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "base/folder_lock.h"
#include "base/texture_copies.h"
#include "document/project_reading.h"
#include "document/project_saving.h"
#include "document/texture_copy_names.h"
#include "document/vrml_export.h"
#include "support/child_process.h"
#include "support/default_aircraft.h"
#include "support/fake_image_converter.h"
#include "support/file_calls.h"
#include "support/ordinary_user.h"
#include "support/saved_images.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"
#include "support/watched_fifo.h"

namespace ferlo {
namespace {

namespace fs = std::filesystem;
using testing::FakeImageConverter;
using testing::TempDir;

// The last `count` lines of a file: a project's texture names.
std::vector<std::string> lastLines(const fs::path& file, std::size_t count) {
    const std::vector<std::string> lines = testing::splitCrlfLines(TempDir::read(file));
    return {lines.end() - static_cast<std::ptrdiff_t>(count), lines.end()};
}

// The urls of a world, in order.
std::vector<std::string> worldUrls(const fs::path& world) {
    std::vector<std::string> urls;
    for (const std::string& line : testing::splitCrlfLines(TempDir::read(world))) {
        if (line.starts_with("            url ")) urls.push_back(line.substr(16));
    }
    return urls;
}

// The default aircraft whose wing panel and fin carry the images "wood.jpg"
// and "skin.bmp" of a folder of images; the fake converter's copies start
// with a line "bmp copy" or "jpeg copy".
struct SharedFolder {
    TempDir images;
    TempDir folder;
    FakeImageConverter converter;
    testing::RecordingProgress progress;
    Plane plane = testing::newDefaultPlane();
    fs::path project = folder.path() / "plane.flx";
    fs::path world = folder.path() / "plane.wrl";

    SharedFolder() {
        const std::string wood = images.write("wood.jpg", "wood"), skin = images.write("skin.bmp", "skin");
        converter.addImage(wood, 16, 8);
        converter.addImage(skin, 16, 8);
        plane.mainWing.wing(1).setTexture(wood);
        plane.fin.setTexture(skin);
    }
    // The project's names of the panel, the stabiliser, the fuselage and the fin.
    std::vector<std::string> projectNames() const { return lastLines(project, 4); }
    std::string copy(const std::string& name) const { return TempDir::read(folder.path() / name); }
    std::string kindOf(const std::string& name) const { return FakeImageConverter::firstLine(copy(name)); }
    // A second name for the file `name` is now, to tell later whether a save
    // put another file in its place or left it.
    fs::path witness(const std::string& name) const {
        const fs::path path = folder.path() / (".witness-" + name);
        fs::create_hard_link(folder.path() / name, path);
        return path;
    }
    bool stillThere(const std::string& name, const fs::path& witness) const {
        return fs::equivalent(folder.path() / name, witness);
    }
};

TEST(TextureCopyRule, AWorldExportedBesideAProjectKeepsTheProjectsCopies) {
    SharedFolder f;
    saveProject(f.plane, f.project, f.converter);
    ASSERT_EQ(f.projectNames(), (std::vector<std::string>{"\"wood.jpg\"", "\"\"", "\"\"", "\"skin.bmp\""}));

    exportVRML(f.plane, f.world, f.converter, f.progress);

    // The world's turned JPEG of the panel goes beside the project's bitmap
    // copy, which keeps its picture.
    const std::vector<std::string> urls = worldUrls(f.world);
    ASSERT_EQ(urls.size(), 7u);
    EXPECT_EQ(urls[0], "\"wood_2.jpg\"");
    EXPECT_EQ(urls[5], "\"skin.jpg\"");
    EXPECT_EQ(f.kindOf("wood.jpg"), "bmp copy");
    EXPECT_EQ(f.kindOf("wood_2.jpg"), "jpeg copy");
    Plane reopened = testing::newDefaultPlane();
    ASSERT_EQ(readProject(reopened, f.project).status, ProjectReadStatus::Read);
    EXPECT_EQ(FakeImageConverter::firstLine(TempDir::read(reopened.mainWing.wing(1).texture_filename())), "bmp copy");
}

TEST(TextureCopyRule, AProjectSavedBesideAWorldKeepsTheWorldsCopies) {
    SharedFolder f;
    exportVRML(f.plane, f.world, f.converter, f.progress);
    ASSERT_EQ(f.kindOf("wood.jpg"), "jpeg copy");

    saveProject(f.plane, f.project, f.converter);

    EXPECT_EQ(f.projectNames(), (std::vector<std::string>{"\"wood_2.jpg\"", "\"\"", "\"\"", "\"skin.bmp\""}));
    EXPECT_EQ(f.kindOf("wood.jpg"), "jpeg copy");
    EXPECT_EQ(f.kindOf("wood_2.jpg"), "bmp copy");
}

// Written again to the same place after an image changed, a project or a
// world puts the changed copy under a free name and leaves the earlier one,
// which its previous version referred to until the new one took its place;
// the copies of unchanged images stay as they are.
TEST(TextureCopyRule, WritingAFileAgainPutsAChangedCopyUnderAFreeName) {
    SharedFolder f;
    saveProject(f.plane, f.project, f.converter);
    exportVRML(f.plane, f.world, f.converter, f.progress);
    const fs::path wood = f.witness("wood.jpg"), worldWood = f.witness("wood_2.jpg");
    const fs::path skin = f.witness("skin.bmp"), worldSkin = f.witness("skin.jpg");
    f.converter.addImage(f.plane.mainWing.wing(1).texture_filename(), 32, 8);  // the image changed

    saveProject(f.plane, f.project, f.converter);
    exportVRML(f.plane, f.world, f.converter, f.progress);

    EXPECT_EQ(f.projectNames(), (std::vector<std::string>{"\"wood_3.jpg\"", "\"\"", "\"\"", "\"skin.bmp\""}));
    EXPECT_EQ(worldUrls(f.world)[0], "\"wood_4.jpg\"");
    EXPECT_EQ(f.kindOf("wood_3.jpg"), "bmp copy");
    EXPECT_EQ(f.kindOf("wood_4.jpg"), "jpeg copy");
    for (const auto& [name, witness] : {std::pair{"wood.jpg", wood}, std::pair{"wood_2.jpg", worldWood},
                                        std::pair{"skin.bmp", skin}, std::pair{"skin.jpg", worldSkin}}) {
        EXPECT_TRUE(f.stillThere(name, witness)) << name;
    }
}

// Versions of a project saved one after another into its folder ("s.flx",
// then Save As "s2.flx" and "s3.flx") share the copies lying there: each
// refers to the same files and no save writes one again. Worlds likewise.
TEST(TextureCopyRule, VersionsSavedIntoOneFolderShareTheirCopies) {
    SharedFolder f;
    saveProject(f.plane, f.folder.path() / "s.flx", f.converter);
    exportVRML(f.plane, f.folder.path() / "w.wrl", f.converter, f.progress);
    const fs::path wood = f.witness("wood.jpg"), skin = f.witness("skin.bmp");
    const fs::path worldWood = f.witness("wood_2.jpg"), worldSkin = f.witness("skin.jpg");

    for (const char* version : {"s2.flx", "s3.flx"}) {
        SCOPED_TRACE(version);
        const fs::path project = f.folder.path() / version;
        EXPECT_TRUE(saveProject(f.plane, project, f.converter).textureCopyErrors.empty());
        EXPECT_EQ(lastLines(project, 4), (std::vector<std::string>{"\"wood.jpg\"", "\"\"", "\"\"", "\"skin.bmp\""}));
    }
    exportVRML(f.plane, f.folder.path() / "w2.wrl", f.converter, f.progress);
    EXPECT_EQ(worldUrls(f.folder.path() / "w2.wrl"), worldUrls(f.folder.path() / "w.wrl"));

    EXPECT_TRUE(f.stillThere("wood.jpg", wood));
    EXPECT_TRUE(f.stillThere("skin.bmp", skin));
    EXPECT_TRUE(f.stillThere("wood_2.jpg", worldWood));
    EXPECT_TRUE(f.stillThere("skin.jpg", worldSkin));
    EXPECT_EQ(f.folder.names(),
              (std::vector<std::string>{".witness-skin.bmp", ".witness-skin.jpg", ".witness-wood.jpg",
                                        ".witness-wood_2.jpg", "s.flx", "s2.flx", "s3.flx", "skin.bmp", "skin.jpg",
                                        "w.wrl", "w2.wrl", "wood.jpg", "wood_2.jpg"}));
}

// The copy with the same bytes is found under a numbered name too, as far as
// the numbering goes: past the user's own "wood.jpg", a later version
// refers to the "wood_2.jpg" an earlier one wrote. A file of a copy's name
// that holds other bytes stays as it is.
TEST(TextureCopyRule, ANumberedCopyWithTheSameBytesIsShared) {
    SharedFolder f;
    f.folder.write("wood.jpg", "a picture of the user's");
    saveProject(f.plane, f.folder.path() / "s.flx", f.converter);
    ASSERT_EQ(lastLines(f.folder.path() / "s.flx", 4)[0], "\"wood_2.jpg\"");
    const fs::path copy = f.witness("wood_2.jpg");

    saveProject(f.plane, f.folder.path() / "s2.flx", f.converter);

    EXPECT_EQ(lastLines(f.folder.path() / "s2.flx", 4)[0], "\"wood_2.jpg\"");
    EXPECT_TRUE(f.stillThere("wood_2.jpg", copy));
    EXPECT_FALSE(fs::exists(f.folder.path() / "wood_3.jpg"));
    EXPECT_EQ(f.copy("wood.jpg"), "a picture of the user's");
}

// A world gives one image two copies when one part turns it and another
// does not (a wing panel's and the fin's), so neither copy takes the
// other's place.
TEST(TextureCopyRule, ATurnedAndAnUnturnedCopyOfOneImageKeepTheirOwnNames) {
    SharedFolder f;
    f.plane.fin.setTexture(f.plane.mainWing.wing(1).texture_filename());
    exportVRML(f.plane, f.world, f.converter, f.progress);
    const std::vector<std::string> urls = worldUrls(f.world);
    ASSERT_EQ(urls.size(), 7u);
    EXPECT_EQ(urls[0], "\"wood.jpg\"");
    EXPECT_EQ(urls[5], "\"wood_2.jpg\"");
    EXPECT_NE(f.copy("wood.jpg"), f.copy("wood_2.jpg"));
    EXPECT_EQ(f.converter.encodings.size(), 2u);
}

// A copy that another project in the folder refers to as well (a project
// opened from the folder and saved there under another name shares the
// images lying there) is not replaced when the first project is saved again
// with another image of that name; the file that was written does not keep
// another's copy either.
TEST(TextureCopyRule, ACopyAnotherFileRefersToIsNeverReplaced) {
    SharedFolder f;
    saveProject(f.plane, f.project, f.converter);
    Plane opened = testing::newDefaultPlane();
    ASSERT_EQ(readProject(opened, f.project).status, ProjectReadStatus::Read);
    saveProject(opened, f.folder.path() / "copy.flx", f.converter);
    ASSERT_EQ(lastLines(f.folder.path() / "copy.flx", 4)[0], "\"wood.jpg\"");

    fs::create_directories(f.images.path() / "other");
    const std::string other = f.images.write("other/wood.jpg", "other wood");
    f.converter.addImage(other, 8, 8);
    f.plane.mainWing.wing(1).setTexture(other);
    const std::string wood = f.copy("wood.jpg");
    const fs::path skin = f.witness("skin.bmp");
    saveProject(f.plane, f.project, f.converter);

    // Both copies are shared: the panel's, of another image now, is
    // numbered; the fin's, of the same image, is the same file still.
    EXPECT_EQ(f.projectNames(), (std::vector<std::string>{"\"wood_2.jpg\"", "\"\"", "\"\"", "\"skin.bmp\""}));
    EXPECT_EQ(f.copy("wood.jpg"), wood);
    EXPECT_EQ(f.kindOf("wood_2.jpg"), "bmp copy");
    EXPECT_NE(f.copy("wood_2.jpg"), wood);
    EXPECT_TRUE(f.stillThere("skin.bmp", skin));
}

// Any other file lying in the folder under a copy's name stays: the copy is
// numbered.
TEST(TextureCopyRule, AFileNoPartOrCopyOwnsIsNotReplacedEither) {
    SharedFolder f;
    f.folder.write("wood.jpg", "a picture of the user's");
    saveProject(f.plane, f.project, f.converter);
    EXPECT_EQ(f.projectNames()[0], "\"wood_2.jpg\"");
    EXPECT_EQ(f.copy("wood.jpg"), "a picture of the user's");
}

// The user's own picture in the project folder, chosen as a part's texture,
// is what the project refers to: no copy of it is made. When another
// picture of that name takes its part, or its part gives it up while
// another part carries such a picture, it stays as it is; the other
// picture's copy has a name of its own.
TEST(TextureCopyRule, TheUsersPictureInTheProjectFolderIsNeverReplaced) {
    struct Case {
        const char* name;
        std::function<void(Plane&, const std::string&other)> before, change;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"another picture of that name for the wing",
         [](Plane&, const std::string&) {},
         [](Plane& plane, const std::string& other) { plane.mainWing.wing(1).setTexture(other); },
         {"\"wood_2.jpg\"", "\"\"", "\"\"", "\"skin.bmp\""}},
        {"the wing's texture removed beside a fuselage with such a picture",
         [](Plane& plane, const std::string& other) { plane.fuselages.fuselage(1).setTexture(other); },
         [](Plane& plane, const std::string&) { plane.mainWing.wing(1).setTexture(""); },
         {"\"\"", "\"\"", "\"wood_2.jpg\"", "\"skin.bmp\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedFolder f;
        const std::string photo = "\xFF\xD8\xFF\xE0 the user's photo";
        const std::string own = f.folder.write("wood.jpg", photo);
        f.converter.addImage(own, 8, 8);
        const std::string other = f.plane.mainWing.wing(1).texture_filename();
        f.plane.mainWing.wing(1).setTexture(own);
        c.before(f.plane, other);
        saveProject(f.plane, f.project, f.converter);
        ASSERT_EQ(f.projectNames()[0], "\"wood.jpg\"");

        c.change(f.plane, other);
        saveProject(f.plane, f.project, f.converter);

        EXPECT_EQ(f.copy("wood.jpg"), photo);
        EXPECT_EQ(f.projectNames(), c.names);
        EXPECT_TRUE(
            testing::showsItsOwnImages(f.project, {testing::savedVersion(f.plane, f.converter, f.folder.path())}));
    }
}

// Another program makes a file under the free name a copy was given while
// the save runs, before the copy takes it: that file stays, and the copy
// takes the next name.
TEST(TextureCopyRule, AFileMadeUnderACopysNameDuringTheSaveStays) {
    SharedFolder f;
    f.folder.write("wood.jpg", "a picture of the user's");
    const fs::path taken = f.folder.path() / "wood_2.jpg";
    {
        const testing::WatchedFileCalls watch({.before = [&](const testing::FileCall& call) {
            if (call.to == taken.string() && !fs::exists(taken)) {
                f.folder.write("wood_2.jpg", "another program's file");
            }
        }});
        EXPECT_TRUE(saveProject(f.plane, f.project, f.converter).textureCopyErrors.empty());
    }
    EXPECT_EQ(f.copy("wood_2.jpg"), "another program's file");
    EXPECT_EQ(f.projectNames()[0], "\"wood_3.jpg\"");
    EXPECT_EQ(f.kindOf("wood_3.jpg"), "bmp copy");
    EXPECT_EQ(f.copy("wood.jpg"), "a picture of the user's");
}

// A symbolic link or a folder standing at a copy's name (a project folder
// unpacked from an archive may hold them) is neither replaced nor written
// through: the copy takes the next name. A copy that cannot be made is
// listed, and the project is saved all the same, without texture name for
// its part rather than with a name some other file may hold.
TEST(TextureCopyRule, ALinkAtACopysNameStaysAndAFailedCopyIsListed) {
    SharedFolder f;
    const std::string notes = f.images.write("notes.txt", "7 bytes");
    fs::create_symlink(notes, f.folder.path() / "wood.jpg");
    fs::create_directories(f.folder.path() / "skin.bmp" / "inside");
    f.folder.write("gone.jpg", "a picture of the user's");
    f.plane.fuselages.fuselage(1).setTexture((f.images.path() / "gone.jpg").string());
    f.plane.mainWing.wing(1).span = 612.5;

    const ProjectSaveResult saved = saveProject(f.plane, f.project, f.converter);

    EXPECT_EQ(TempDir::read(notes), "7 bytes");
    EXPECT_TRUE(fs::is_symlink(f.folder.path() / "wood.jpg"));
    EXPECT_EQ(f.projectNames(), (std::vector<std::string>{"\"wood_2.jpg\"", "\"\"", "\"\"", "\"skin_2.bmp\""}));
    EXPECT_EQ(f.kindOf("wood_2.jpg"), "bmp copy");
    EXPECT_EQ(f.kindOf("skin_2.bmp"), "bmp copy");
    ASSERT_EQ(saved.textureCopyErrors.size(), 1u);
    EXPECT_NE(saved.textureCopyErrors[0].find("gone.jpg"), std::string::npos) << saved.textureCopyErrors[0];
    Plane reopened = testing::newDefaultPlane();
    ASSERT_EQ(readProject(reopened, f.project).status, ProjectReadStatus::Read);
    EXPECT_EQ(reopened.mainWing.wing(1).span, 612.5);
    EXPECT_EQ(reopened.fuselages.fuselage(1).texture_filename(), "");
    EXPECT_EQ(f.folder.names(),
              (std::vector<std::string>{"gone.jpg", "plane.flx", "skin.bmp", "skin_2.bmp", "wood.jpg", "wood_2.jpg"}));
}

// A copy's name that cannot even be looked at leaves the copy out, said
// so, instead of passing on to the next number for ever: a title as long as
// a name may be, held by the user's picture, whose numbered names are all
// too long; a folder the user may not enter, where the project then fails
// too. Each save runs in a process of its own, ended if it never finishes.
TEST(TextureCopyRule, ACopyWhoseNameCannotBeLookedAtIsLeftOut) {
    constexpr unsigned kDeadlineSeconds = 60;
    constexpr int kNotSaved = testing::ChildProcess::kThrew;
    constexpr int kFolderOpen = 91;  // the ordinary user could enter the folder: nothing to see
    struct Case {
        const char* name;
        std::string title;
        bool closedFolder;
        int exitCode;  // the number of copies listed as failed, or kNotSaved
    };
    const Case cases[] = {
        {"a title as long as a name may be", std::string(251, 'w') + ".jpg", false, 1},
        {"a folder the user may not enter", "wood.jpg", true, kNotSaved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedFolder f;
        const std::string image = f.images.write(c.title, "wood");
        f.converter.addImage(image, 16, 8);
        f.plane.mainWing.wing(1).setTexture(image);
        f.folder.write(c.title, "a picture of the user's");
        if (c.closedFolder) fs::permissions(f.folder.path(), fs::perms::owner_all);

        testing::ChildProcess save([&] {
            ::alarm(kDeadlineSeconds);
            std::optional<testing::OrdinaryUser> user;
            if (c.closedFolder &&
                (!user.emplace().acting() || ::faccessat(AT_FDCWD, f.folder.path().c_str(), X_OK, AT_EACCESS) == 0)) {
                std::_Exit(kFolderOpen);
            }
            std::_Exit(static_cast<int>(saveProject(f.plane, f.project, f.converter).textureCopyErrors.size()));
        });
        const int code = save.wait();
        if (code == kFolderOpen) continue;
        EXPECT_EQ(code, c.exitCode);
        EXPECT_EQ(f.copy(c.title), "a picture of the user's");
        if (code == c.exitCode && code != kNotSaved) {
            EXPECT_EQ(f.projectNames(), (std::vector<std::string>{"\"\"", "\"\"", "\"\"", "\"skin.bmp\""}));
        }
    }
}

// The file a save writes has the room first: when it fails while new copies
// lie in the folder (which may hold the room it needs on a full disk), the
// copies are removed, their parts lose their names and are listed, and the
// file is written once more. A file that fails again, or fails with no new
// copy there, fails the save. Either way no new copy and no temporary is
// left behind.
TEST(TextureCopyRule, TheFileHasTheRoomBeforeItsCopies) {
    struct Case {
        const char* name;
        int failures;    // of the file's writes, from the first
        bool newCopies;  // or shared, already lying in the folder
        int writes;
        bool saved;
    };
    const Case cases[] = {
        {"fails once with new copies", 1, true, 2, true},
        {"fails twice with new copies", 2, true, 2, false},
        {"fails once with no new copy", 1, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedFolder f;
        if (!c.newCopies) saveProject(f.plane, f.project, f.converter);
        const std::vector<std::string> before = f.folder.names();
        const TextureCopyNaming naming{
            .writtenFile = f.project,
            .nameFor = [](const std::string& title) { return title; },
            .ownImageIsCopy = true,
            .turned = {},
            .copyBytes = [&f](const std::string& source,
                              bool) { return std::optional(bitmapCopyBytes(f.converter, source)); }};
        TextureCopies copies(f.plane, naming);
        int writes = 0;
        std::vector<std::string> namesWritten;
        const auto write = [&] {
            if (++writes <= c.failures) throw WriteError(f.project.string() + ": No space left on device");
            for (const TextureEntry& entry : copies.entries()) namesWritten.push_back(entry.name);
            f.folder.write("plane.flx", "the file");
        };
        std::vector<std::string> errors;
        if (c.saved) {
            errors = copies.writeReferringFile(write);
        } else {
            EXPECT_THROW(copies.writeReferringFile(write), WriteError);
        }
        EXPECT_EQ(writes, c.writes);
        if (c.saved) {
            EXPECT_EQ(f.folder.names(), std::vector<std::string>{"plane.flx"});
            EXPECT_EQ(namesWritten, (std::vector<std::string>{"", "", "", ""}));
            ASSERT_EQ(errors.size(), 2u);
            for (const std::string& error : errors) {
                EXPECT_NE(error.find("left out so that the file referring to it could be written"), std::string::npos)
                    << error;
                EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
            }
        } else {
            EXPECT_EQ(f.folder.names(), before);
        }
    }
}

// A file without texture copies has nothing in its folder to share or
// remove: another save holding the folder does not hold it up.
TEST(TextureCopyRule, AFileWithoutCopiesDoesNotWaitForTheFolder) {
    SharedFolder f;
    const FolderLock otherSave(f.folder.path() / "other.flx");
    Plane plane = testing::newDefaultPlane();
    EXPECT_NO_THROW(saveProject(plane, f.project, f.converter));
    EXPECT_NO_THROW(exportVRML(plane, f.world, f.converter, f.progress));
}

// A FIFO where a killed save's temporary could lie is never opened, so no
// save or export waits on it; the FIFO the user saves over is replaced.
TEST(TextureCopyRule, NoSaveOrExportWaitsOnAFifo) {
    SharedFolder f;
    const testing::WatchedFifo project(f.project), world(f.world);
    const testing::WatchedFifo temporary(f.folder.path() / ".plane.flx.aB3xY9.tmp");
    const testing::WatchedFifo marked(f.folder.path() / ".plane.flx.ferlo-save-aB3xY9.tmp");

    saveProject(f.plane, f.project, f.converter);
    exportVRML(f.plane, f.world, f.converter, f.progress);

    EXPECT_EQ(f.projectNames(), (std::vector<std::string>{"\"wood.jpg\"", "\"\"", "\"\"", "\"skin.bmp\""}));
    EXPECT_EQ(worldUrls(f.world)[0], "\"wood_2.jpg\"");
    for (const testing::WatchedFifo* fifo : {&project, &world, &temporary, &marked}) {
        EXPECT_EQ(fifo->readersSeen(), 0) << fifo->path();
    }
    EXPECT_EQ(fs::symlink_status(temporary.path()).type(), fs::file_type::fifo);
    EXPECT_EQ(fs::symlink_status(marked.path()).type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace ferlo
