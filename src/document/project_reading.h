#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/file_errors.h"
#include "base/value_reader.h"
#include "document/plane.h"

namespace ferlo {

// Reading a project file (project_format.h) of any generation.

enum class ProjectReadStatus {
    Read,     // the whole file was read
    Refused,  // a version 0.1 file: nothing was read
    Failed,   // the file could not be opened, or reading stopped at a bad value
};

struct ProjectReadResult {
    ProjectReadStatus status = ProjectReadStatus::Read;
    // The folder of the file; the texture names are found in it.
    std::filesystem::path projectDir;
    // Refused: the message for the user. Failed: where and why reading stopped.
    std::string message;
    std::optional<ReadError> error;
};

inline constexpr const char* kVersion01Refusal = "The flx file version 0.1.x is not any more supported";

// Reads a project file of any format generation back to "V 0.2" onto
// `plane`, which the caller has reset to the default aircraft (newPlane).
// The header picks the generation. A damaged file is read up to the first
// value that cannot be read: what was read stays, the rest keeps the default
// aircraft's values, and the result carries the file and line. Nothing is
// converted: the unit becomes the one the file names, where it names one.
ProjectReadResult readProject(Plane& plane, const std::filesystem::path& path);

// The body of a current-format file, after its header line. Throws ReadError
// at the first value that cannot be read.
void readProjectCurrent(Plane& plane, ValueReader& in, const std::filesystem::path& projectDir);

// The path of a texture stored under `name` in the project folder `folder`;
// empty for an empty name. Only the name's file-name part counts, so a stored
// name cannot point outside the project's folder.
std::string joinTexturePath(const std::filesystem::path& folder, const std::string& name);

}  // namespace ferlo
