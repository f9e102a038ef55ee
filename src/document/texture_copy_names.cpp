#include "document/texture_copy_names.h"

#include <map>
#include <system_error>
#include <utility>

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

// Where the copies of one written file go: each copy's name, chosen in
// turn, knowing the names taken by the copies before it.
class CopyPlaces {
public:
    CopyPlaces(const Plane& plane, const TextureCopyNaming& naming)
        : naming_(naming), writtenKey_(sameFileKey(naming.writtenFile)) {
        forEachTexturedPart(plane, [&](const auto& part) {
            if (!part.texture_filename().empty()) sources_.insert(sameFileKey(part.texture_filename()));
        });
    }

    // The name of `copy`'s file under `title`, numbered until a name is
    // found that already holds the copy (placed there for an earlier part,
    // the image itself, or a file with exactly the copy's bytes) or that the
    // copy may be written to; `write` tells which.
    std::string place(const CopyOf& copy, const std::string& title, LazyCopy& bytes, bool& write) {
        std::string name = title;
        for (int number = 2;; ++number) {
            const fs::path path = naming_.folder / name;
            const fs::path target = sameFileKey(path);
            const auto holds = [&] { return bytes.bytes() && fileHoldsBytes(path, *bytes.bytes()); };
            const auto mayWrite = [&] {
                std::error_code ignored;
                return !sources_.count(target) && (naming_.replaceable.count(name) || !fs::exists(target, ignored));
            };
            if (target != writtenKey_) {
                const auto other = placed_.find(target);
                const bool there = other != placed_.end()
                                       ? other->second == copy
                                       : (naming_.ownImageIsCopy && target == copy.source) || holds();
                write = !there && other == placed_.end() && mayWrite();
                if (there || write) {
                    placed_.emplace(target, copy);
                    return name;
                }
            }
            name = numberedName(title, number);
        }
    }

private:
    const TextureCopyNaming& naming_;
    const fs::path writtenKey_;
    std::set<fs::path> sources_;
    std::map<fs::path, CopyOf> placed_;  // copy target -> the copy placed there
};

}  // namespace

TextureCopies::TextureCopies(const Plane& plane, const TextureCopyNaming& naming) {
    CopyPlaces places(plane, naming);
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
        if (const auto found = named.find({copy, title}); found != named.end()) {
            entries_.push_back({source, found->second});
            return;
        }
        LazyCopy bytes(naming, source, copy.turned, errors_);
        bool write = false;
        const std::string name = places.place(copy, title, bytes, write);
        named.emplace(std::pair{copy, title}, name);
        entries_.push_back({source, name});
        if (write && bytes.bytes()) writeCopy(naming.folder / name, *bytes.bytes());
    });
}

void TextureCopies::writeCopy(const fs::path& path, const std::string& bytes) {
    try {
        auto file = std::make_unique<AtomicFile>(path, LinkAtTarget::Replace);
        file->stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file->stream().flush();  // a copy that finds no room fails here, not at the commit
        written_.push_back(std::move(file));
    } catch (const std::exception& error) {
        errors_.emplace_back(error.what());
    }
}

void TextureCopies::dropWritten(const std::string& fileFailure) {
    for (const std::unique_ptr<AtomicFile>& file : written_) {
        errors_.push_back(file->target().string() + ": left out so that the file referring to it could be written (" +
                          fileFailure + ")");
    }
    written_.clear();
}

std::vector<std::string> TextureCopies::commit() {
    for (const std::unique_ptr<AtomicFile>& file : written_) {
        try {
            file->commit();
        } catch (const std::exception& error) {
            errors_.emplace_back(error.what());
        }
    }
    written_.clear();
    return std::move(errors_);
}

}  // namespace ferlo
