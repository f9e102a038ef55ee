#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_errors.h"
#include "document/plane.h"

namespace ferlo {

// One part's texture image and the file name of its copy beside a written
// file (project or world). Both empty for a part without texture.
struct TextureEntry {
    std::string source;
    std::string name;
};

// How the copies of one written file are named and made.
struct TextureCopyNaming {
    // The folder the copies go to.
    std::filesystem::path folder;
    // The written file itself: no copy takes its name.
    std::filesystem::path writtenFile;
    // The copy's name for a texture title (the title's file-name part).
    std::function<std::string(const std::string& title)> nameFor;
    // Whether a part's copy may lie on the part's own image (the copy is then
    // skipped); otherwise such a copy is numbered like any other clash.
    bool ownImageIsCopy = true;
    // The files in `folder` a copy may replace: the written file's own
    // earlier copies that no other file there refers to (replaceableCopies).
    std::set<std::string> replaceable;
    // Whether the copy of entry `index` (forEachTexturedPart's order) is
    // turned a quarter turn; parts share a copy of one image only when
    // turned alike. Empty: no copy is turned.
    std::function<bool(std::size_t index)> turned;
    // The bytes of the copy of the image `source`, turned or not. None: no
    // copy is made and nothing is reported (the image failed before). Throws
    // when the image cannot be copied; the message is listed in `errors`.
    std::function<std::optional<std::string>(const std::string& source, bool turned)> copyBytes;
};

// The texture copies of one written file, named and made before the file is
// written; the file refers to them by `entries`.
//
// Each part's copy gets the name `nameFor` gives, unless a copy under it
// would replace an image some part is loaded from, the copy of another image
// (or the same image turned otherwise), the written file or any other file
// of the folder that is not `replaceable`; such a name gets a number
// ("wood.jpg" gives "wood_2.jpg", then "wood_3.jpg"). A file found under a
// name on that way (not the written file, nor another copy of this file)
// that holds exactly the bytes the copy would have is the copy: it is
// referred to and nothing is written, so files saved one after another
// into a folder share their copies. Every other copy is written to a
// temporary beside its name at once, one image at a time, and put in place
// by `commit`; destroyed without a commit, they leave the folder as it was.
class TextureCopies {
public:
    TextureCopies(const Plane& plane, const TextureCopyNaming& naming);

    // One entry for every part, in forEachTexturedPart's order.
    const std::vector<TextureEntry>& entries() const { return entries_; }

    // Writes the file that refers to the copies (`write` throws WriteError
    // when it cannot), then puts the copies in place and returns one message
    // for each image that could not be copied (loaded, encoded or written).
    // The file comes first: the copies waiting in their temporaries may hold
    // the room it needs, so when it fails they are dropped (listed as not
    // written) and the file is written once more.
    template <typename Write>
    std::vector<std::string> writeFileFirst(Write write) {
        try {
            write();
        } catch (const WriteError& error) {
            if (written_.empty()) throw;
            dropWritten(error.what());
            write();
        }
        return commit();
    }

private:
    // Removes the copies' temporaries, each listed as left out for the file.
    void dropWritten(const std::string& fileFailure);
    // Puts the copies written in place.
    std::vector<std::string> commit();
    // Writes a new copy to its temporary, or lists why it cannot be.
    void writeCopy(const std::filesystem::path& path, const std::string& bytes);

    std::vector<TextureEntry> entries_;
    std::vector<std::unique_ptr<AtomicFile>> written_;
    std::vector<std::string> errors_;
};

}  // namespace ferlo
