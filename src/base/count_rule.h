#pragma once

#include <string>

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
    // Why `count` is not taken, in the words of the project reader's error
    // ("the wing panel count 1001 is not between 1 and 1000"), which an
    // editor's refusal of the same count repeats.
    std::string refusal(long long count) const {
        return std::string("the ") + what + " " + std::to_string(count) + " is not between " + std::to_string(least) +
               " and " + std::to_string(most);
    }
};

}  // namespace ferlo
