#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/image_converter.h"
#include "base/texture_copies.h"
#include "document/plane.h"
#include "document/project_reading.h"
#include "document/textured_parts.h"
#include "support/default_aircraft.h"
#include "support/temp_dir.h"

namespace ferlo::testing {

// A version of a project as saved: the span of its first wing panel, which
// tells the versions apart, and the bytes each part shows, in
// forEachTexturedPart's order (none for a part without texture).
struct SavedVersion {
    double span = 0;
    std::vector<std::optional<std::string>> shows;
};

// What `plane` saved into `folder` shows: each textured part its own image
// where that lies in the folder, else the bitmap copy `converter` makes.
inline SavedVersion savedVersion(const Plane& plane, ImageConverter& converter, const std::filesystem::path& folder) {
    SavedVersion version{plane.mainWing.wing(1).span, {}};
    forEachTexturedPart(plane, [&](const auto& part) {
        const std::filesystem::path source = part.texture_filename();
        if (source.empty()) {
            version.shows.emplace_back();
        } else if (source.parent_path() == folder) {
            version.shows.emplace_back(TempDir::read(source));
        } else {
            version.shows.emplace_back(bitmapCopyBytes(converter, source.string()));
        }
    });
    return version;
}

// Whether the project file `project` is one of `versions` and every part
// shows that version's image: each textured part names a file of exactly
// those bytes. With `leftOut`, a part may have no texture name instead (a
// copy the save left out and said so), but never another image.
inline ::testing::AssertionResult showsItsOwnImages(const std::filesystem::path& project,
                                                    const std::vector<SavedVersion>& versions, bool leftOut = false) {
    Plane read = newDefaultPlane();
    const ProjectReadResult result = readProject(read, project);
    if (result.status != ProjectReadStatus::Read) return ::testing::AssertionFailure() << result.message;
    const SavedVersion* version = nullptr;
    for (const SavedVersion& v : versions) {
        if (v.span == read.mainWing.wing(1).span) version = &v;
    }
    if (!version) return ::testing::AssertionFailure() << "a project of span " << read.mainWing.wing(1).span;
    ::testing::AssertionResult shown = ::testing::AssertionSuccess();
    std::size_t index = 0;
    forEachTexturedPart(read, [&](const auto& part) {
        const std::optional<std::string>& expected = version->shows[index];
        const std::string& named = part.texture_filename();
        const std::string where = "version of span " + std::to_string(version->span) + ", part " +
                                  std::to_string(index++) + " (\"" + named + "\"): ";
        if (!expected && !named.empty()) shown = ::testing::AssertionFailure() << where << "a texture of none";
        if (!expected || (named.empty() && leftOut)) return;
        if (named.empty()) {
            shown = ::testing::AssertionFailure() << where << "no texture name";
        } else if (!std::filesystem::exists(named)) {
            shown = ::testing::AssertionFailure() << where << "missing";
        } else if (TempDir::read(named) != *expected) {
            shown = ::testing::AssertionFailure() << where << "another image";
        }
    });
    return shown;
}

}  // namespace ferlo::testing
