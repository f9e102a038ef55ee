/*
 * Runs the VTop and Front mouse-down and printing over panels 1 to nbWings; both mouse-down entry
 * points share pressWings, whose member pointers choose the view's hit test and start-value setup.
 */
#include "surfaces/main_wing.h"

namespace ferlo {

void MainWing::initMouseValVTopWings(const ViewState& view, double x, double y) {
    pressWings(&SymWingSections::testPositionVTop, &SymWingSections::initMouseValVTop, view, x, y);
}

void MainWing::initMouseValFrontWings(const ViewState& view, double x, double y) {
    pressWings(&SymWingSections::testPositionFront, &SymWingSections::initMouseValFront, view, x, y);
}

void MainWing::printVTopWings(Canvas& printer, const ViewTransform& transform) const {
    forEachWing([&](const SymWingSections& w) { w.printVTop(printer, transform); });
}

void MainWing::printFrontWings(Canvas& printer, const ViewColors& colors, const ViewTransform& transform) const {
    forEachWing([&](const SymWingSections& w) { w.printFront(printer, colors, transform); });
}

void MainWing::pressWings(std::int32_t (SymWingSections::*testPosition)(double, double) const,
                          void (SymWingSections::*initMouseVal)(const ViewState&), const ViewState& view, double x,
                          double y) {
    // i outlives the loop so the follow-up starts past the grabbed panel; with no root hit it ends
    // at nbWings + 1 and nothing follows. With 3 panels and panel 2 hit at its root, panel 3 is
    // never hit-tested.
    int i = 1;
    for (; i <= nbWings; ++i) {
        SymWingSections& w = wing(i);
        // paint is set before initMouseVal, which picks the start value by it.
        w.paint = (w.*testPosition)(x, y);
        (w.*initMouseVal)(view);
        if (w.paint == SymWingSections::kHitRootEdge) break;
    }
    // The panels outboard of a grabbed root follow it, grabbed by their roots.
    for (int j = i + 1; j <= nbWings; ++j) {
        SymWingSections& w = wing(j);
        w.paint = SymWingSections::kHitRootEdge;
        (w.*initMouseVal)(view);
    }
}

}  // namespace ferlo
