/*
 * Holds the built-in servo, receiver and accumulator tables, their lengths in millimetres, and
 * hands each out as a span over its static array. EquipmentCatalogue::model picks one row by its
 * zero-based index and converts its lengths to the unit asked for. names() lists the rows in the
 * same order, so position i in that list is model(i). Row 0 of every table is "Custom".
 */
#include "fuselage/equipment_catalogues.h"

namespace ferlo {

namespace {

// Name, length, width, height (millimetres), weight.
constexpr CatalogueRow kServos[] = {
    {"Custom", 25, 15, 25, 15},    {"HS60", 26, 13, 24, 14},        {"HS80", 28, 13.7, 28, 17.5},
    {"HS101", 34, 13.8, 32, 26.5}, {"HS300", 41, 20, 36, 44.5},     {"S3001", 40.4, 19.8, 36, 45.1},
    {"S3002", 31, 16, 30.2, 35},   {"S3003", 40.4, 19.8, 36, 37.2}, {"S3101", 28, 13, 29.7, 17},
    {"S5102", 28, 13, 29, 22},     {"Micro3BB", 32, 15, 33, 24},    {"SuperFlBB", 42.5, 11, 41, 24},
    {"MicroMc", 32, 15, 33, 28},   {"RoyalBB", 41, 21, 40, 46},     {"EuropaBB", 39, 19, 36, 46},
    {"RoyalMc", 41, 21, 40, 46},   {"ProfiMc", 39, 19, 36, 49},     {"PowerMc", 47, 23, 47, 82},
    {"JumboMc", 60, 30, 60, 162},
};

// Same column order as kServos: name, length, width, height, weight.
constexpr CatalogueRow kReceivers[] = {
    {"Custom", 25, 25, 15, 0},
    {"Supreme", 55.43, 33.74, 19.28, 0},
    {"Micro535", 45.79, 26.51, 19.28, 0},
    {"Platinum", 57.84, 36.15, 21.69, 0},
    {"Pico4", 42, 16, 16, 12},
    {"Micro5/7", 53, 29, 16, 30},
    {"Mini9", 51, 39, 21, 33},
    {"MiniDS", 51, 39, 21, 42},
    {"RX12", 70, 41, 25, 64},
    {"C12", 53, 36, 15, 29},
    {"C16", 62, 36, 21, 45},
    {"C18", 51, 36, 21, 45},
};

constexpr CatalogueRow kAccumulators[] = {
    {"Custom", 100, 20, 20, 100},
    {"7Elts-1000SRC", 130, 47, 24, 320},
    {"7Elts-2000SRC", 152, 46, 23, 420},
};

}  // namespace

// The arrays have static storage, so the spans stay valid for the whole run.
std::span<const CatalogueRow> servoCatalogue() { return kServos; }
std::span<const CatalogueRow> receiverCatalogue() { return kReceivers; }
std::span<const CatalogueRow> accuCatalogue() { return kAccumulators; }

std::optional<EquipmentModel> EquipmentCatalogue::model(int listIndex, LengthUnit unit) const {
    // Out-of-range indexes give nothing. For example, index 3 in the three-row accumulator table
    // is refused.
    if (listIndex < 0 || listIndex >= count()) return std::nullopt;
    const CatalogueRow& row = rows_[static_cast<std::size_t>(listIndex)];
    // Only Inches converts; any other unit keeps the millimetre values.
    const auto inUnit = [unit](double millimeters) {
        return unit == LengthUnit::Inches ? toInches(millimeters) : millimeters;
    };
    // The weight is passed through unchanged; only the three lengths depend on `unit`.
    return EquipmentModel{row.name, inUnit(row.height), inUnit(row.width), inUnit(row.length), row.weight};
}

std::vector<std::string> EquipmentCatalogue::names() const {
    std::vector<std::string> result;
    result.reserve(rows_.size());
    // Row order is kept, so the names line up with the indexes model() accepts.
    for (const CatalogueRow& row : rows_) result.push_back(row.name);
    return result;
}

}  // namespace ferlo
