/*
 * Computes one u per ring point, measuring the first surface and mirroring it onto the second.
 */
#include "surfaces/planform_texcoords.h"

#include <cmath>

#include "base/one_based.h"

namespace ferlo {

std::vector<double> planformTexcoords(const std::vector<Point3D>& ring, int nb, double pos1, double span,
                                      double aspect) {
    std::vector<double> u(oneBasedSlots(nb), 0.0);
    if (aspect == 0.0 || span == 0.0) return u;
    // nb 16 gives 8, so point 9 copies point 8; nb 5 gives 3, so point 4 copies point 2.
    const int firstSurface = (nb + 1) / 2;  // the middle point too when nb is odd
    for (int i = 1; i <= firstSurface; ++i) {
        const double value = ((entryOrZero(ring, i).x - pos1) / span) * aspect;
        if (std::isfinite(value)) u[static_cast<std::size_t>(i)] = value;
    }
    for (int i = firstSurface + 1; i <= nb; ++i) {
        u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(nb + 1 - i)];
    }
    return u;
}

}  // namespace ferlo
