/*
 * Writes and reads the main wing's panel list. Each list reader reads the count, builds fresh
 * panels through adoptItemsRead, and replaceByPanelsRead installs them with currentWing reset to
 * 1. The older formats share readTwoRecordList. The "Airfoil" records fill the panels already in
 * the list, so readWingsAirfoil needs the list read first.
 */
#include "surfaces/main_wing.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "base/list_reading.h"

namespace ferlo {

namespace {

using RecordReader = void (SymWingSections::*)(ValueReader&);

std::int16_t readPanelCount(ValueReader& in) { return in.readCount(MainWing::kPanelCount); }

// Makes the panels whose records `readPanels` reads completely the list (see
// adoptItemsRead).
template <typename ReadPanels>
void replaceByPanelsRead(MainWing& list, ReadPanels readPanels) {
    adoptItemsRead<SymWingSections>(readPanels, [&list](std::vector<SymWingSections> panels) {
        // The vector holds slot 0 as well, so the panel count is one less than its size.
        list.nbWings = static_cast<std::int16_t>(panels.size() - 1);
        list.wings = std::move(panels);
        list.currentWing = 1;
    });
}

SymWingSections readPanel(ValueReader& in, RecordReader readRecord, const ColorRGB& defaultColor) {
    SymWingSections panel;
    // init runs first, so values a record lacks, such as the colour in older records, keep their
    // defaults.
    panel.init(defaultColor);
    (panel.*readRecord)(in);
    return panel;
}

// The list of the older files: two records whatever the count; a count other
// than 2 keeps the first one only.
void readTwoRecordList(MainWing& list, ValueReader& in, RecordReader readRecord, const ColorRGB& defaultColor) {
    const std::int16_t count = readPanelCount(in);
    replaceByPanelsRead(list, [&](std::vector<SymWingSections>& panels) {
        panels.push_back(readPanel(in, readRecord, defaultColor));
        // Always read, so the reader moves past both records even when this one is dropped.
        SymWingSections second = readPanel(in, readRecord, defaultColor);
        if (count == 2) panels.push_back(std::move(second));
    });
}

}  // namespace

void MainWing::saveWings(ValueWriter& out) const {
    out.integer(nbWings);
    // The count, then records 1 to nbWings in order, as readWings reads them back.
    for (int i = 1; i <= nbWings; ++i) wing(i).save(out);
}

void MainWing::readWings(ValueReader& in, const ColorRGB& defaultColor) {
    const std::int16_t count = readPanelCount(in);
    replaceByPanelsRead(*this, [&](std::vector<SymWingSections>& panels) {
        for (int i = 1; i <= count; ++i) panels.push_back(readPanel(in, &SymWingSections::read, defaultColor));
    });
}

void MainWing::readWingsV120(ValueReader& in, const ColorRGB& defaultColor) {
    readTwoRecordList(*this, in, &SymWingSections::read, defaultColor);
}

void MainWing::readWingsV101(ValueReader& in, const ColorRGB& defaultColor) {
    readTwoRecordList(*this, in, &SymWingSections::readV101, defaultColor);
}

void MainWing::readWingsV0212(ValueReader& in, const ColorRGB& defaultColor) {
    readTwoRecordList(*this, in, &SymWingSections::readV0212, defaultColor);
}

void MainWing::saveWingsAirfoil(ValueWriter& out) const {
    for (int i = 1; i <= nbWings; ++i) wing(i).save_airfoil(out);
}

void MainWing::readWingsAirfoil(ValueReader& in) {
    // No count is read: the records must number the nbWings that the list read left.
    for (int i = 1; i <= nbWings; ++i) wing(i).read_airfoil(in);
}

}  // namespace ferlo
