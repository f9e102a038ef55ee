#include "fuselage/mesh_sections.h"

namespace ferlo {

// The texture coordinates come from `create` and do not depend on the
// image, so nothing follows the load.
void MeshSections::textureMap(TextureContext& context) {
    texture.mapReporting({.quarterTurn = false, .wrap = kTextureWrap, .afterLoad = {}}, context, kFuselageTextureError);
}

}  // namespace ferlo
