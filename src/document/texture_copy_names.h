#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/file_errors.h"
#include "base/folder_lock.h"
#include "document/plane.h"

namespace ferlo {

// One part's texture image and the file name of its copy beside a written
// file (project or world). Both empty for a part without texture; the name
// alone is empty for a part whose copy was left out.
struct TextureEntry {
    std::string source;
    std::string name;
};

// How the copies of one written file are named and made.
struct TextureCopyNaming {
    // The written file itself: no copy takes its name; the copies go to its
    // folder.
    std::filesystem::path writtenFile;
    // The copy's name for a texture title (the title's file-name part).
    std::function<std::string(const std::string& title)> nameFor;
    // Whether a part's copy may lie on the part's own image (the copy is then
    // skipped); otherwise such a copy is numbered like any other clash.
    bool ownImageIsCopy = true;
    // Whether the copy of entry `index` (forEachTexturedPart's order) is
    // turned a quarter turn; parts share a copy of one image only when
    // turned alike. Empty: no copy is turned.
    std::function<bool(std::size_t index)> turned;
    // The bytes of the copy of the image `source`, turned or not. None: no
    // copy is made and nothing is reported (the image failed before). Throws
    // when the image cannot be copied; the message is listed.
    std::function<std::optional<std::string>(const std::string& source, bool turned)> copyBytes;
};

// The texture copies of one written file, put in place before the file is
// written; the file refers to them by `entries`.
//
// Each part's copy lies under the name `nameFor` gives or, where that name
// is taken, under the first numbered one ("wood.jpg" gives "wood_2.jpg",
// then "wood_3.jpg") that already holds the copy or is free. A name holds
// the copy when an earlier part's copy there is the same (an image turned
// otherwise is another copy), when it is the part's own image, or when the
// file there holds exactly the copy's bytes: nothing is written then, so
// files saved one after another into a folder share their copies. Any other
// file, the user's or an earlier copy of another image, is never replaced:
// a new copy is written to a temporary, flushed, and given a name no file
// has, the next one when another program takes that name meanwhile. A part
// whose copy cannot be made or written gets no name, so its file shows it
// without texture rather than with another image, and the reason is listed.
// A copy the file no longer refers to stays where it is: without a mark of
// its own, a bitmap copy cannot be told from the user's picture of that name.
//
// The folder is held for this save (FolderLock) until the file is written,
// so no other save takes a new copy that this one may still remove; a file
// without copies holds nothing.
class TextureCopies {
public:
    TextureCopies(const Plane& plane, const TextureCopyNaming& naming);
    // Without the file written, the new copies go again.
    ~TextureCopies();
    TextureCopies(const TextureCopies&) = delete;
    TextureCopies& operator=(const TextureCopies&) = delete;

    // One entry for every part, in forEachTexturedPart's order.
    const std::vector<TextureEntry>& entries() const { return entries_; }

    // Writes the file that refers to the copies (`write` throws WriteError
    // when it cannot) and returns one message for each image that could not
    // be copied (loaded, encoded or written). The file has the room first:
    // when it fails while new copies lie in the folder (they may hold the
    // room it needs), they are removed, their parts lose their names (listed
    // as left out), and the file is written once more. A file already in
    // place when its folder fails to flush keeps the copies it refers to.
    template <typename Write>
    std::vector<std::string> writeReferringFile(Write write) {
        try {
            write();
        } catch (const FolderFlushError&) {
            newCopies_.clear();  // kept: the file in place refers to them
            throw;
        } catch (const WriteError& error) {
            if (newCopies_.empty()) throw;
            giveUpNewCopies(error.what());
            write();
        }
        newCopies_.clear();  // kept: the file refers to them
        return std::move(errors_);
    }

private:
    // A copy this save wrote, known by its file so that removing it removes
    // nothing another program put under its name since.
    struct NewCopy {
        std::filesystem::path path;
        dev_t device;
        ino_t inode;
    };

    // Chooses each copy's name and writes the new copies.
    class Places;

    // Removes the new copies, each listed as left out for the file.
    void giveUpNewCopies(const std::string& fileFailure);
    void removeNewCopies();

    std::optional<FolderLock> lock_;
    std::vector<TextureEntry> entries_;
    std::vector<NewCopy> newCopies_;
    std::vector<std::string> errors_;
};

}  // namespace ferlo
