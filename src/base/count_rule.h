#pragma once

namespace ferlo {

// The whole numbers a count of the aircraft may be (the panels of the wing,
// the points of a section, ...): `least` to `most`. Whatever sets such a
// count asks its rule (the project reader, a box, a button, an edit in a
// view), so that the editor makes no count a project file would not read
// back, and a rule changed in its one place holds everywhere.
struct CountRule {
    int least;
    int most;
    const char* what;  // the count's name, as a read error gives it

    constexpr bool allows(double count) const { return count >= least && count <= most; }
};

}  // namespace ferlo
