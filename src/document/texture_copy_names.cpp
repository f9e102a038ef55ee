#include "document/texture_copy_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "base/atomic_file.h"
#include "base/texture_copies.h"
#include "document/textured_parts.h"

namespace ferlo {

namespace fs = std::filesystem;

namespace {

// A path in a form two spellings of one file share.
fs::path sameFileKey(const fs::path& path) {
    std::error_code ignored;
    fs::path canonical = fs::weakly_canonical(fs::absolute(path, ignored), ignored);
    return canonical.empty() ? path.lexically_normal() : canonical;
}

// "wood.jpg" numbered: "wood_2.jpg".
std::string numberedName(const std::string& name, int number) {
    const fs::path title(name);
    return title.stem().string() + "_" + std::to_string(number) + title.extension().string();
}

// What a copy holds: an image, turned or not.
struct CopyOf {
    fs::path source;
    bool turned = false;
    auto operator<=>(const CopyOf&) const = default;
};

// The bytes of one copy, made when first asked for; none when they cannot be
// made (the reason then goes to `errors`).
class LazyCopy {
public:
    LazyCopy(const TextureCopyNaming& naming, const std::string& source, bool turned, std::vector<std::string>& errors)
        : naming_(naming), source_(source), turned_(turned), errors_(errors) {}

    const std::string* bytes() {
        if (!made_) {
            made_ = true;
            try {
                bytes_ = naming_.copyBytes(source_, turned_);
            } catch (const std::exception& error) {
                errors_.emplace_back(error.what());
            }
        }
        return bytes_ ? &*bytes_ : nullptr;
    }

private:
    const TextureCopyNaming& naming_;
    const std::string& source_;
    bool turned_;
    std::vector<std::string>& errors_;
    bool made_ = false;
    std::optional<std::string> bytes_;
};

// What a name of the folder is to a copy.
enum class NameIs {
    Holding,  // it holds the copy already
    Free,     // no file has it
    Taken,    // another file, or another copy of this save
};

}  // namespace

// Each copy's name, chosen in turn, knowing the names taken by the copies
// before it.
class TextureCopies::Places {
public:
    Places(const Plane& plane, const TextureCopyNaming& naming)
        : naming_(naming), folder_(naming.writtenFile.parent_path()), writtenKey_(sameFileKey(naming.writtenFile)) {
        forEachTexturedPart(plane, [&](const auto& part) {
            if (!part.texture_filename().empty()) sources_.insert(sameFileKey(part.texture_filename()));
        });
    }

    bool anyCopy() const { return !sources_.empty(); }

    // The name `copy` lies under after this call, empty when it cannot be
    // made or written (the reason goes to `errors`); a copy written anew is
    // added to `made`.
    std::string place(const CopyOf& copy, const std::string& title, LazyCopy& bytes, std::vector<NewCopy>& made,
                      std::vector<std::string>& errors) {
        std::optional<AtomicFile> file;  // the new copy, once a free name calls for it
        std::string name = title;
        try {
            for (int number = 2;; name = numberedName(title, number++)) {
                const fs::path path = folder_ / name;
                NameIs is = examine(path, copy, bytes);
                for (; is == NameIs::Free; is = examine(path, copy, bytes)) {
                    if (!bytes.bytes()) return {};
                    if (commitNew(file, path, *bytes.bytes())) {
                        made.push_back(newCopy(path));
                        break;
                    }
                    // Another program took the name first: it is looked at again.
                }
                if (is != NameIs::Taken) {
                    placed_.emplace(sameFileKey(path), copy);
                    return name;
                }
            }
        } catch (const std::exception& error) {
            errors.emplace_back(error.what());
            return {};
        }
    }

private:
    NameIs examine(const fs::path& path, const CopyOf& copy, LazyCopy& bytes) const {
        const fs::path key = sameFileKey(path);
        if (key == writtenKey_) return NameIs::Taken;
        if (const auto other = placed_.find(key); other != placed_.end()) {
            return other->second == copy ? NameIs::Holding : NameIs::Taken;
        }
        if (naming_.ownImageIsCopy && key == copy.source) return NameIs::Holding;
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        // A part's image that has gone missing keeps its name for its return.
        if (status.type() == fs::file_type::not_found) return sources_.count(key) ? NameIs::Taken : NameIs::Free;
        // A name the system cannot look at (too long, in a folder the user may
        // not enter) is no place for the copy, nor is any numbered one after it.
        if (error) throw WriteError("Could not create " + path.string() + ": " + error.message());
        return bytes.bytes() && fileHoldsBytes(path, *bytes.bytes()) ? NameIs::Holding : NameIs::Taken;
    }

    // Writes the copy to its temporary the first time, then gives it the
    // name `path` unless a file has it; tells whether it did. A copy whose
    // folder then fails to flush has its name all the same, and the file
    // that refers to it, put in place after it, flushes the folder again.
    static bool commitNew(std::optional<AtomicFile>& file, const fs::path& path, const std::string& bytes) {
        if (!file) {
            file.emplace(path, LinkAtTarget::Replace);
            file->stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        try {
            return file->commitAsNew(path);
        } catch (const FolderFlushError&) {
            return true;
        }
    }

    static NewCopy newCopy(const fs::path& path) {
        struct stat placed {};
        ::lstat(path.c_str(), &placed);
        return {path, placed.st_dev, placed.st_ino};
    }

    const TextureCopyNaming& naming_;
    const fs::path folder_;  // where the copies go: the written file's
    const fs::path writtenKey_;
    std::set<fs::path> sources_;
    std::map<fs::path, CopyOf> placed_;  // copy target -> the copy placed there
};

TextureCopies::TextureCopies(const Plane& plane, const TextureCopyNaming& naming) {
    Places places(plane, naming);
    // A file without copies has nothing in the folder to share or remove.
    if (places.anyCopy()) lock_.emplace(naming.writtenFile);
    std::map<std::pair<CopyOf, std::string>, std::string> named;  // a copy under a title -> its name
    std::size_t index = 0;
    forEachTexturedPart(plane, [&](const auto& part) {
        const std::size_t at = index++;
        const std::string& source = part.texture_filename();
        if (source.empty()) {
            entries_.push_back({});
            return;
        }
        const CopyOf copy{sameFileKey(source), naming.turned && naming.turned(at)};
        const std::string title = naming.nameFor(part.qualified_texture_filename());
        // The same copy under the same title has the same name, found once:
        // its bytes are made, compared and written (or fail) once.
        auto found = named.find({copy, title});
        if (found == named.end()) {
            LazyCopy bytes(naming, source, copy.turned, errors_);
            found = named.emplace(std::pair{copy, title}, places.place(copy, title, bytes, newCopies_, errors_)).first;
        }
        entries_.push_back({source, found->second});
    });
}

TextureCopies::~TextureCopies() { removeNewCopies(); }

void TextureCopies::giveUpNewCopies(const std::string& fileFailure) {
    for (const NewCopy& copy : newCopies_) {
        errors_.push_back(copy.path.string() + ": left out so that the file referring to it could be written (" +
                          fileFailure + ")");
        for (TextureEntry& entry : entries_) {
            if (entry.name == copy.path.filename().string()) entry.name.clear();
        }
    }
    removeNewCopies();
}

void TextureCopies::removeNewCopies() {
    for (const NewCopy& copy : newCopies_) {
        struct stat now {};
        if (::lstat(copy.path.c_str(), &now) == 0 && now.st_dev == copy.device && now.st_ino == copy.inode) {
            ::unlink(copy.path.c_str());
        }
    }
    newCopies_.clear();
}

}  // namespace ferlo
