#include "document/project_saving.h"

#include <ostream>
#include <streambuf>
#include <string>
#include <utility>

#include "base/atomic_file.h"
#include "base/file_errors.h"
#include "base/line_writer.h"
#include "base/texture_copies.h"
#include "base/value_writer.h"
#include "document/object_list_records.h"
#include "document/project_format.h"
#include "document/texture_copy_names.h"
#include "document/textured_parts.h"

namespace ferlo {

namespace fs = std::filesystem;

namespace {

// The copies of the parts' textures beside the project: named by the part's
// texture title, numbered where another file has that name.
TextureCopyNaming copyNaming(const fs::path& projectPath, ImageConverter& converter) {
    return {.writtenFile = projectPath,
            .nameFor = [](const std::string& title) { return title; },
            .ownImageIsCopy = true,
            .turned = {},
            .copyBytes = [&converter](const std::string& source, bool) { return bitmapCopyBytes(converter, source); }};
}

void writeBody(const Plane& plane, ValueWriter& out, const std::vector<TextureEntry>& textures) {
    plane.mainWing.saveWings(out);
    plane.stab.save(out);
    plane.fuselages.saveFuselages(out);
    plane.fin.save(out);
    plane.equipment.saveEquipment(out);
    out.boolean(plane.units == LengthUnit::Inches);
    saveObjectList(plane.fuselages, out);
    plane.mainWing.saveWingsAirfoil(out);
    for (const TextureEntry& texture : textures) out.string(texture.name);
}

// A stream buffer that takes every character and keeps none.
class DiscardingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

bool projectFileCanHold(const Plane& plane) {
    DiscardingBuffer buffer;
    std::ostream discard(&buffer);
    LineWriter lines(discard, "project");
    ValueWriter out(lines);
    try {
        writeBody(plane, out, {});
    } catch (const WriteError&) {
        return false;
    }
    return true;
}

ProjectSaveResult saveProject(const Plane& plane, const fs::path& path, ImageConverter& converter) {
    // The copies are in place before the project refers to them; a texture
    // image that has gone missing must not keep the user from saving the
    // aircraft.
    TextureCopies copies(plane, copyNaming(path, converter));
    return {copies.writeReferringFile([&] {
        AtomicFile file(path, LinkAtTarget::WriteThrough);
        LineWriter lines(file.stream(), path.string());
        ValueWriter out(lines);
        lines.writeLine(std::string(kProjectHeaderStart) + kProjectVersion);
        writeBody(plane, out, copies.entries());
        file.commit();
    })};
}

}  // namespace ferlo
