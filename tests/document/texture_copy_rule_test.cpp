// The texture copies of projects and worlds that share a folder: no save or
// export replaces a copy that another file there refers to, writing a file
// again replaces its own earlier copies, and a copy already lying there with
// the very bytes a save would write is shared instead of written again.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/file_errors.h"
#include "base/texture_copies.h"
#include "document/project_reading.h"
#include "document/project_saving.h"
#include "document/texture_copy_names.h"
#include "document/vrml_export.h"
#include "support/default_aircraft.h"
#include "support/fake_image_converter.h"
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

// Written again to the same place, a project or a world replaces the copies
// its earlier version refers to, under the same names, when their image has
// changed, and leaves those whose image has not.
TEST(TextureCopyRule, WritingAFileAgainReplacesItsOwnChangedCopies) {
    SharedFolder f;
    saveProject(f.plane, f.project, f.converter);
    exportVRML(f.plane, f.world, f.converter, f.progress);
    const std::string wood = f.copy("wood.jpg"), worldWood = f.copy("wood_2.jpg");
    const fs::path skin = f.witness("skin.bmp"), worldSkin = f.witness("skin.jpg");
    f.converter.addImage(f.plane.mainWing.wing(1).texture_filename(), 32, 8);  // the image changed

    saveProject(f.plane, f.project, f.converter);
    exportVRML(f.plane, f.world, f.converter, f.progress);

    EXPECT_EQ(f.projectNames(), (std::vector<std::string>{"\"wood.jpg\"", "\"\"", "\"\"", "\"skin.bmp\""}));
    EXPECT_EQ(worldUrls(f.world)[0], "\"wood_2.jpg\"");
    EXPECT_FALSE(fs::exists(f.folder.path() / "wood_3.jpg"));
    EXPECT_EQ(f.kindOf("wood.jpg"), "bmp copy");
    EXPECT_NE(f.copy("wood.jpg"), wood);
    EXPECT_EQ(f.kindOf("wood_2.jpg"), "jpeg copy");
    EXPECT_NE(f.copy("wood_2.jpg"), worldWood);
    EXPECT_TRUE(f.stillThere("skin.bmp", skin));
    EXPECT_TRUE(f.stillThere("skin.jpg", worldSkin));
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

// A copy is written over a symbolic link standing at its name (a project
// folder unpacked from an archive may hold one), never through it; a copy
// that cannot be put in place is listed and the project is saved all the
// same, with no temporary left behind.
TEST(TextureCopyRule, ACopyReplacesALinkAtItsNameAndAFailedCopyIsListed) {
    SharedFolder f;
    saveProject(f.plane, f.project, f.converter);
    const std::string notes = f.images.write("notes.txt", "7 bytes");
    fs::remove(f.folder.path() / "wood.jpg");
    fs::create_symlink(notes, f.folder.path() / "wood.jpg");
    fs::remove(f.folder.path() / "skin.bmp");
    fs::create_directories(f.folder.path() / "skin.bmp" / "inside");
    f.converter.addImage(f.plane.mainWing.wing(1).texture_filename(), 32, 8);
    f.converter.addImage(f.plane.fin.texture_filename(), 32, 8);
    f.plane.mainWing.wing(1).span = 612.5;

    const ProjectSaveResult saved = saveProject(f.plane, f.project, f.converter);

    EXPECT_EQ(TempDir::read(notes), "7 bytes");
    EXPECT_FALSE(fs::is_symlink(f.folder.path() / "wood.jpg"));
    EXPECT_EQ(f.kindOf("wood.jpg"), "bmp copy");
    ASSERT_EQ(saved.textureCopyErrors.size(), 1u);
    EXPECT_NE(saved.textureCopyErrors[0].find("skin.bmp"), std::string::npos) << saved.textureCopyErrors[0];
    Plane reopened = testing::newDefaultPlane();
    ASSERT_EQ(readProject(reopened, f.project).status, ProjectReadStatus::Read);
    EXPECT_EQ(reopened.mainWing.wing(1).span, 612.5);
    EXPECT_EQ(f.folder.names(), (std::vector<std::string>{"plane.flx", "skin.bmp", "wood.jpg"}));
}

// The file a save writes comes before its copies: when it fails while new
// copies wait in their temporaries (which may hold the room it needs on a
// full disk), the copies are left out and listed, and the file is written
// once more. A file that fails again, or fails with no copy waiting, fails
// the save. Either way no copy and no temporary is left behind.
TEST(TextureCopyRule, TheFileComesBeforeItsCopies) {
    struct Case {
        const char* name;
        int failures;        // of the file's writes, from the first
        bool copiesWaiting;  // or shared, already lying in the folder
        int writes;
        bool saved;
    };
    const Case cases[] = {
        {"fails once with copies waiting", 1, true, 2, true},
        {"fails twice with copies waiting", 2, true, 2, false},
        {"fails once with no copy waiting", 1, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedFolder f;
        if (!c.copiesWaiting) saveProject(f.plane, f.project, f.converter);
        const std::vector<std::string> before = f.folder.names();
        const TextureCopyNaming naming{
            .folder = f.folder.path(),
            .writtenFile = f.project,
            .nameFor = [](const std::string& title) { return title; },
            .ownImageIsCopy = true,
            .replaceable = {"wood.jpg", "skin.bmp"},
            .turned = {},
            .copyBytes = [&f](const std::string& source,
                              bool) { return std::optional(bitmapCopyBytes(f.converter, source)); }};
        TextureCopies copies(f.plane, naming);
        int writes = 0;
        const auto write = [&] {
            if (++writes <= c.failures) throw WriteError(f.project.string() + ": No space left on device");
            f.folder.write("plane.flx", "the file");
        };
        std::vector<std::string> errors;
        if (c.saved) {
            errors = copies.writeFileFirst(write);
        } else {
            EXPECT_THROW(copies.writeFileFirst(write), WriteError);
        }
        EXPECT_EQ(writes, c.writes);
        if (c.saved) {
            EXPECT_EQ(f.folder.names(), std::vector<std::string>{"plane.flx"});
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

// A FIFO where a save would read (the earlier version of the file it
// replaces) or where a killed save's temporary could lie is never opened, so
// no save or export waits on it; the FIFO the user saves over is replaced.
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
