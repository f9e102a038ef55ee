/*
 * Writes the fuselage list to the project file and rebuilds it from each generation of the
 * fuselage record. The multi-fuselage readers read a count, then that many records, through one
 * MeshSections record reader chosen by the caller, and bound the total mesh points as they go. The
 * single-record readers read one fuselage over a copy of the first one. Both read paths end with
 * keepCurrentInList once `entries` has been replaced.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/file_errors.h"
#include "base/list_reading.h"
#include "fuselage/fuselage_list.h"

namespace ferlo {

void FuselageList::saveFuselages(ValueWriter& out) const {
    std::int64_t meshPoints = 0;
    for (const Entry& e : entries) meshPoints += meshPointsOf(e.fuselage);
    // The bound is checked on the sum over every fuselage before the count is written, so a list
    // too large to mesh puts nothing into `out` here.
    if (!meshPointsFit(meshPoints)) {
        throw WriteError("the fuselages hold " + meshPointsAndBound(std::to_string(meshPoints)));
    }
    out.integer(nbFuselages());
    for (const Entry& e : entries) e.fuselage.save(out);
}

void FuselageList::readCountedSection(ValueReader& in, RecordReader readRecord, const ColorRGB& defaultColor) {
    const std::int16_t count = in.readCount(kFuselageCount);
    // The first lambda collects the records into a separate vector. Only the second lambda touches
    // `entries`: it clears the list and rebuilds it from that vector.
    adoptItemsRead<MeshSections>(
        [&in, readRecord, &defaultColor, count](std::vector<MeshSections>& read) {
            std::int64_t meshPoints = 0;
            for (int i = 1; i <= count; ++i) {
                // Every length of a new fuselage is zero or overwritten by
                // the record, so its unit does not matter.
                MeshSections fuselage(LengthUnit::Millimeters, defaultColor);
                (fuselage.*readRecord)(in);
                // The sum runs across records, so the check fires at the first record that takes
                // the total past the bound, not only after the last one.
                meshPoints += meshPointsOf(fuselage);
                if (!meshPointsFit(meshPoints)) {
                    // The records after this one are not read: their points
                    // come on top.
                    in.fail("the fuselages ask for " + meshPointsAndBound(std::to_string(meshPoints) + " or more"));
                }
                read.push_back(std::move(fuselage));
            }
        },
        [this](std::vector<MeshSections> read) {
            entries.clear();
            for (std::size_t i = 1; i < read.size(); ++i) {
                entries.push_back(newEntry(std::move(read[i]), static_cast<int>(i)));
            }
            keepCurrentInList();
        });
}

void FuselageList::readFuselages(ValueReader& in, const ColorRGB& defaultColor) {
    readCountedSection(in, &MeshSections::read, defaultColor);
}

void FuselageList::readFuselagesV120(ValueReader& in, const ColorRGB& defaultColor) {
    readCountedSection(in, &MeshSections::readV120, defaultColor);
}

void FuselageList::readFuselagesV101(ValueReader& in, const ColorRGB& defaultColor) {
    readCountedSection(in, &MeshSections::readV101, defaultColor);
}

void FuselageList::readFuselagesV030(ValueReader& in, const ColorRGB& defaultColor) {
    readCountedSection(in, &MeshSections::readV030, defaultColor);
}

void FuselageList::readSingleRecord(ValueReader& in, RecordReader readRecord) {
    // The record is read into a copy of fuselage 1, so fields an old record lacks keep that
    // fuselage's values. A record reader that throws leaves the list untouched; otherwise the list
    // then holds only this one fuselage.
    MeshSections first = fuselage(1);
    (first.*readRecord)(in);
    entries.assign(1, newEntry(std::move(first), 1));
    keepCurrentInList();
}

void FuselageList::readFuselageV0212(ValueReader& in) { readSingleRecord(in, &MeshSections::readV0212); }

void FuselageList::readFuselageV026(ValueReader& in) { readSingleRecord(in, &MeshSections::readV026); }

void FuselageList::resetFuselagesElevationOffset() {
    for (Entry& e : entries) e.fuselage.elevation_offset = 0.0;
}

}  // namespace ferlo
