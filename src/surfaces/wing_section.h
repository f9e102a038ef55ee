#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/one_based.h"
#include "base/part_texture.h"
#include "base/texture_context.h"

namespace ferlo {

// The first line of the message a panel half gives when its texture image
// fails (the file and the reason follow).
inline constexpr const char* kWingSectionTextureError = "Error in wingSection texture mapping";

// The 3D geometry of one half of a lifting-surface panel: the root and tip
// sections as rings of points in model coordinates, a texture coordinate u
// per point, and the half's texture state. `Left` lies on the positive-y
// side; `Right` is built as its mirror image.
class WingSection {
public:
    std::int16_t nb = 0;
    double span = 0.0;   // negated in the mirrored half
    double shift = 0.0;  // negated in the mirrored half
    double length1 = 0.0;
    double length2 = 0.0;
    double thickness1 = 0.0;
    double thickness2 = 0.0;
    double pos1 = 0.0;
    double pos2 = 0.0;
    double elevation1 = 0.0;
    double elevation2 = 0.0;
    std::string airfoil_filename;
    // How the image meets texture coordinates outside 0..1.
    static constexpr TextureWrap kTextureWrap = TextureWrap::Clamp;
    // The image the panel assigns to both halves, loaded at the half's next
    // texture mapping.
    PartTexture texture;

    // Takes over the values of a panel or of the other half: the geometry,
    // `nb`, the airfoil's name and its points; the texture stays.
    template <typename Source>
    void init(const Source& source);
    // Becomes the mirror image of `lwg` in the plane y = 0, then `create`.
    void createSymmetrical(const WingSection& lwg);
    // Builds the root and tip rings, and their texture coordinates while the
    // image is loaded.
    void create();
    // Lays the image over the planform: u of every ring point. Does nothing
    // before an image is loaded (no `aspect`) or for a panel of span 0.
    void create_texcoords();
    // The steps of textureMap that need no OpenGL: loads the image (turned a
    // quarter turn) the first time after it was assigned and lays it over the
    // planform. A failing image throws ImageError; the half is left as it was.
    void loadTexture(ImageConverter& converter, ConversionProgress& progress);
    // Makes the half's image the current OpenGL texture: loads it (turned a
    // quarter turn) the first time after it was assigned, then uploads it at
    // every call. A failing image is reported to the context's notifier once,
    // until it loads or a new image is assigned; the half is left as it was.
    void textureMap(TextureContext& context);
    // Points and coordinates 1 to `nb`; outside that range they read as zero.
    Point3D point1Get(int i) const;
    Point3D point2Get(int i) const;
    double texcoord1Get(int i) const;
    double texcoord2Get(int i) const;
    Point3D airfoilPointGet(int i) const;

private:
    void computeSectionPoints(std::vector<Point3D>& points, const Point3D& origin, double chord,
                              double thickness) const;
    // What the half's texture mapping does.
    TextureSteps textureSteps();

    std::vector<Point3D> rootPoints;
    std::vector<Point3D> tipPoints;
    std::vector<Point3D> airfoil;
    Point3D rootOrigin;
    Point3D tipOrigin;
    std::vector<double> texcoord1;
    std::vector<double> texcoord2;
};

template <typename Source>
void WingSection::init(const Source& source) {
    span = source.span;
    shift = source.shift;
    length1 = source.length1;
    thickness1 = source.thickness1;
    elevation1 = source.elevation1;
    pos1 = source.pos1;
    length2 = source.length2;
    thickness2 = source.thickness2;
    elevation2 = source.elevation2;
    pos2 = source.pos2;
    nb = source.nb;
    airfoil_filename = source.airfoil_filename;
    airfoil.assign(oneBasedSlots(nb), Point3D{});
    for (int i = 1; i <= nb; ++i) airfoil[static_cast<std::size_t>(i)] = source.airfoilPointGet(i);
}

}  // namespace ferlo
