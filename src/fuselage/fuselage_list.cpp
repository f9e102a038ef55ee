/*
 * Maps fuselage numbers 1 to nbFuselages() onto a zero-based vector of entries. Each entry pairs a
 * MeshSections with its manager row text and shown flag. Every per-fuselage accessor goes through
 * entry(), the single bounds check. Adding asks the count rule and the total mesh-point bound
 * before anything is built, and the refusal functions return the message, empty meaning allowed.
 * Adding and removing both make the new last fuselage current, while rescale and unit switches run
 * changeAllOrNone over every entry, hidden ones included.
 */
#include "fuselage/fuselage_list.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/change_all_or_none.h"

namespace ferlo {

FuselageList::FuselageList(LengthUnit units, const ColorRGB& defaultColor) { initFuselages(units, defaultColor); }

const FuselageList::Entry& FuselageList::entry(int i) const {
    if (i < 1 || i > nbFuselages()) throw std::out_of_range("there is no fuselage " + std::to_string(i));
    // Unlike the equipment list, there is no unused slot: fuselage i lives at index i - 1.
    return entries[static_cast<std::size_t>(i - 1)];
}

FuselageList::Entry& FuselageList::entry(int i) {
    return const_cast<Entry&>(static_cast<const FuselageList&>(*this).entry(i));
}

MeshSections& FuselageList::fuselage(int i) { return entry(i).fuselage; }
const MeshSections& FuselageList::fuselage(int i) const { return entry(i).fuselage; }

FuselageList::Entry FuselageList::newEntry(MeshSections fuselage, int number) {
    char digits[16];
    // "%03d" pads to at least three digits, so 4 gives "004" and 1234 stays "1234". The 16-byte
    // buffer holds any int.
    std::snprintf(digits, sizeof digits, "%03d", number);
    return Entry{std::move(fuselage), std::string("Fuselage ") + digits};
}

const std::string& FuselageList::rowText(int i) const { return entry(i).rowText; }
void FuselageList::setRowText(int i, std::string text) { entry(i).rowText = std::move(text); }

bool FuselageList::shown(int i) const { return entry(i).shown; }
void FuselageList::setShown(int i, bool isShown) { entry(i).shown = isShown; }

void FuselageList::showAll() {
    for (Entry& e : entries) e.shown = true;
}

void FuselageList::initFuselages(LengthUnit units, const ColorRGB& defaultColor) {
    // Replaces every entry, so rows and flags from the old project go too.
    entries.assign(1, newEntry(MeshSections(units, defaultColor), 1));
    currentFuselage = 1;
}

bool FuselageList::addFuselage(bool ctrlkey_tab, LengthUnit units, const ColorRGB& defaultColor) {
    // Refused before MeshSections is built, so a failed add leaves the list and the current
    // fuselage untouched.
    if (!additionRefusal(ctrlkey_tab).empty()) return false;
    // Made before the list grows, so that a copy is of the fuselage current until now.
    MeshSections added = MeshSections::newFuselage(ctrlkey_tab, current(), units, defaultColor);
    // The number is taken before push_back runs, so with 3 fuselages the new row reads "Fuselage
    // 004".
    entries.push_back(newEntry(std::move(added), nbFuselages() + 1));
    currentFuselage = nbFuselages();
    return true;
}

std::string FuselageList::additionRefusal(bool copy) const {
    // The number the new fuselage would take; meshPointsRefusalWith skips no existing fuselage for
    // it.
    const int i = nbFuselages() + 1;
    if (!kFuselageCount.allows(i)) return kFuselageCount.refusal(i);
    // The bound is asked with the new fuselage's counts before it is made:
    // making a copy leaves the current one with another section selected.
    const int sections = copy ? current().nb_sections : MeshSections::kDefaultSectionCount;
    // A copy takes the current fuselage's counts; a new fuselage takes the defaults.
    const int points = copy ? current().nb_cross : MeshSections::kDefaultCrossPoints;
    return meshPointsRefusalWith(i, sections, points);
}

std::string FuselageList::sectionInsertRefusal() const {
    const MeshSections& f = current();
    const int sections = f.nb_sections + 1;
    if (!MeshSections::kSectionCount.allows(sections)) return MeshSections::kSectionCount.refusal(sections);
    // The section count is checked first, then the total with one more section on the current
    // fuselage.
    return meshPointsRefusalWith(currentFuselage, sections, f.nb_cross);
}

std::int64_t FuselageList::meshPointsOf(const MeshSections& fuselage) {
    // Widened before multiplying so the product of two counts cannot overflow int.
    return std::int64_t{fuselage.nb_sections} * fuselage.nb_cross;
}

std::string FuselageList::meshPointsAndBound(const std::string& total) {
    return total + " mesh points (sections x outline points) in all; a project holds at most " +
           std::to_string(kMaxMeshPoints);
}

std::string FuselageList::meshPointsRefusalWith(int i, int sections, int points) const {
    // Fuselage i's present counts are left out and replaced by the proposed ones. With fuselages
    // of 100 x 50 and 200 x 40 points, asking fuselage 2 for 300 x 40 gives 12000 + 5000 = 17000.
    std::int64_t total = std::int64_t{sections} * points;
    for (int k = 1; k <= nbFuselages(); ++k) {
        if (k != i) total += meshPointsOf(fuselage(k));
    }
    // A total exactly at kMaxMeshPoints (2000000) still fits.
    if (meshPointsFit(total)) return {};
    return "the fuselages would hold " + meshPointsAndBound(std::to_string(total));
}

bool FuselageList::removeLastFuselage() {
    // With one fuselage the count would drop to 0, which the rule refuses.
    if (!kFuselageCount.allows(nbFuselages() - 1)) return false;
    entries.pop_back();
    currentFuselage = nbFuselages();
    return true;
}

void FuselageList::keepCurrentInList() {
    currentFuselage = std::clamp<std::int16_t>(currentFuselage, 1, nbFuselages());
}

void FuselageList::createFuselages() {
    for (Entry& e : entries) {
        // Hidden fuselages are skipped and keep whatever mesh they had.
        if (e.shown) e.fuselage.create();
    }
}

void FuselageList::rescaleFuselages(double k) {
    // Runs over every entry regardless of its shown flag.
    changeAllOrNone(entries, [k](Entry& e) { e.fuselage.rescale(k); });
}

void FuselageList::switchFuselagesToInches() {
    changeAllOrNone(entries, [](Entry& e) { e.fuselage.switchToInches(); });
}

void FuselageList::switchFuselagesToMillimeters() {
    changeAllOrNone(entries, [](Entry& e) { e.fuselage.switchToMillimeters(); });
}

}  // namespace ferlo
