#include "document/project_reading.h"

#include <optional>
#include <string>

#include "base/input_file.h"
#include "document/object_list_records.h"
#include "document/project_format.h"
#include "document/project_generations.h"
#include "document/textured_parts.h"

namespace ferlo {

namespace fs = std::filesystem;

std::string joinTexturePath(const fs::path& folder, const std::string& name) {
    const fs::path title = fs::path(name).filename();
    if (title.empty()) return {};
    return (folder / title).string();
}

void readProjectCurrent(Plane& plane, ValueReader& in, const fs::path& projectDir) {
    plane.mainWing.readWings(in, plane.defaultColor);
    plane.stab.read(in);
    plane.fuselages.readFuselages(in, plane.defaultColor);
    plane.fin.read(in);
    plane.equipment.readEquipment(in);
    readUnitsFlag(plane, in);
    readObjectList(plane.fuselages, in);
    plane.mainWing.readWingsAirfoil(in);

    // One name per wing panel, the stabiliser, each fuselage and the fin. The
    // image is loaded at the part's next texture mapping.
    forEachTexturedPart(plane, [&](auto& part) { part.setTexture(joinTexturePath(projectDir, in.readString())); });
}

ProjectReadResult readProject(Plane& plane, const fs::path& path) {
    ProjectReadResult result;
    result.projectDir = path.parent_path();
    std::optional<InputFile> file;
    try {
        file.emplace(path);
    } catch (const ReadError& error) {
        result.status = ProjectReadStatus::Failed;
        result.error = error;
        result.message = error.what();
        return result;
    }
    ValueReader in(file->stream(), path.string());
    try {
        const std::string header = in.readLine();
        const ProjectGeneration generation = projectGenerationOf(header);
        if (generation == ProjectGeneration::V01) {
            result.status = ProjectReadStatus::Refused;
            result.message = kVersion01Refusal;
            return result;
        }
        if (generation != ProjectGeneration::Current) {
            readOlderProject(plane, in, generation);
        } else {
            // Every header that names no older generation is read as the
            // current format, but only when it is a project file's header.
            if (header.rfind(kProjectHeaderStart, 0) != 0) in.fail("this is not a project file");
            readProjectCurrent(plane, in, result.projectDir);
        }
    } catch (const ReadError& error) {
        result.error = error;
    } catch (const std::exception& error) {
        // A list or part refusing a value read correctly (a count out of range).
        result.error.emplace(path.string(), in.lineNumber(), error.what());
    }
    if (result.error) {
        result.status = ProjectReadStatus::Failed;
        result.message = result.error->what();
    }
    return result;
}

}  // namespace ferlo
