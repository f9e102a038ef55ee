/*
 * Builds the 3D rings of one panel half: `create` places the root and tip origins from the
 * planform values, scales the one-based airfoil points into a ring at each origin, and redoes the
 * texture coordinates while an image is loaded. Loading and mapping both go through the same
 * `textureSteps`, whose `afterLoad` step lays the image over the planform. The getters read the
 * rings by index.
 */
#include "surfaces/wing_section.h"

#include "base/one_based.h"
#include "base/part_texture.h"
#include "surfaces/planform_texcoords.h"

namespace ferlo {

void WingSection::createSymmetrical(const WingSection& lwg) {
    // `init` copies the other half's values, airfoil and all, before the two signs are flipped, so
    // both rings land at the mirrored y.
    init(lwg);
    span = -lwg.span;
    shift = -lwg.shift;
    create();
}

void WingSection::create() {
    // The tip origin is offset from the root origin: pos1 100 and pos2 30 put the tip at x 130,
    // and shift 0 with span 500 puts it at y 500.
    rootOrigin = {pos1, shift, elevation1};
    tipOrigin = {rootOrigin.x + pos2, rootOrigin.y + span, rootOrigin.z + elevation2};
    rootPoints.assign(oneBasedSlots(nb), Point3D{});
    computeSectionPoints(rootPoints, rootOrigin, length1, thickness1);
    tipPoints.assign(oneBasedSlots(nb), Point3D{});
    computeSectionPoints(tipPoints, tipOrigin, length2, thickness2);
    // With its image loaded the half keeps its texture on the new rings.
    if (texture.loaded) create_texcoords();
}

void WingSection::computeSectionPoints(std::vector<Point3D>& points, const Point3D& origin, double chord,
                                       double thickness) const {
    // Slot 0 is never written. Chord 200, thickness 0.12 and airfoil point (0.5, 0, 0.06) at
    // origin (10, 0, 0) give (110, 0, 1.44).
    for (int i = 1; i <= nb; ++i) {
        const Point3D a = airfoilPointGet(i);
        points[static_cast<std::size_t>(i)] = {origin.x + a.x * chord, origin.y, origin.z + a.z * chord * thickness};
    }
}

void WingSection::create_texcoords() {
    if (texture.aspect == 0.0 || span == 0.0 || nb < 1) return;
    // Both rings are measured against the same `pos1` and `span`.
    texcoord1 = planformTexcoords(rootPoints, nb, pos1, span, texture.aspect);
    texcoord2 = planformTexcoords(tipPoints, nb, pos1, span, texture.aspect);
}

TextureSteps WingSection::textureSteps() {
    return {.quarterTurn = true, .wrap = kTextureWrap, .afterLoad = [this] { create_texcoords(); }};
}

void WingSection::loadTexture(ImageConverter& converter, ConversionProgress& progress) {
    texture.load(textureSteps(), converter, progress);
}

void WingSection::textureMap(TextureContext& context) {
    texture.mapReporting(textureSteps(), context, kWingSectionTextureError);
}

Point3D WingSection::point1Get(int i) const { return entryOrZero(rootPoints, i); }
Point3D WingSection::point2Get(int i) const { return entryOrZero(tipPoints, i); }
double WingSection::texcoord1Get(int i) const { return entryOrZero(texcoord1, i); }
double WingSection::texcoord2Get(int i) const { return entryOrZero(texcoord2, i); }
Point3D WingSection::airfoilPointGet(int i) const { return entryOrZero(airfoil, i); }

}  // namespace ferlo
