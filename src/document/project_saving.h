#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/image_converter.h"
#include "document/plane.h"

namespace ferlo {

// Saving a project in the current format (project_format.h).

// What a save could not copy: one message for each texture image that could
// not be loaded or written. The project file itself is saved all the same,
// with no texture name for the parts of those images.
struct ProjectSaveResult {
    std::vector<std::string> textureCopyErrors;
};

// Writes the project in the current format: header, wing panels, stabiliser,
// fuselages, fin, boxes, the units flag, the fuselage manager's shown flags,
// the wing airfoils and one texture name per wing panel, stabiliser, fuselage
// and fin. The file is put in place only when complete: a failed write throws
// WriteError and leaves the previous file untouched. Every textured part has
// its bitmap copy in the project's folder (made through `converter`) under
// the name the file stores, in place before the file is; a copy replaces no
// file (TextureCopies): where its name is taken it gets a number
// ("wood_2.jpg"), and a file met on the way that holds exactly the copy's
// bytes is taken as it is. So a kill or a power cut at any moment leaves the
// previous project with its images or the new one with its own. Changes no
// part.
ProjectSaveResult saveProject(const Plane& plane, const std::filesystem::path& path, ImageConverter& converter);

// Whether the project writer can write every value of `plane`: a number
// beyond kMaxFileMagnitude (or not finite) makes a project unsaveable.
bool projectFileCanHold(const Plane& plane);

}  // namespace ferlo
