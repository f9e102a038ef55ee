#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/image_converter.h"
#include "document/plane.h"

namespace ferlo {

// Saving a project in the current format (project_format.h).

// What a save could not copy: one message for each texture image that could
// not be loaded or written. The project file itself is saved all the same.
struct ProjectSaveResult {
    std::vector<std::string> textureCopyErrors;
};

// Writes the project in the current format: header, wing panels, stabiliser,
// fuselages, fin, boxes, the units flag, the fuselage manager's shown flags,
// the wing airfoils and one texture name per wing panel, stabiliser, fuselage
// and fin. The file is put in place only when complete: a failed write throws
// WriteError and leaves the previous file untouched. Every textured part has
// its bitmap copy in the project's folder (made through `converter`) under
// the name the file stores; a copy replaces no file of the folder but the
// project's own earlier copies that no other project or world there refers to
// (TextureCopies): another name gets a number ("wood_2.jpg"), and a file met
// on the way that holds exactly the copy's bytes is taken as it is. The
// copies are put in place after the file. Changes no part.
ProjectSaveResult saveProject(const Plane& plane, const std::filesystem::path& path, ImageConverter& converter);

// Whether the project writer can write every value of `plane`: a number
// beyond kMaxFileMagnitude (or not finite) makes a project unsaveable.
bool projectFileCanHold(const Plane& plane);

}  // namespace ferlo
