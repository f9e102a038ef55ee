#pragma once

#include <optional>

#include <QString>
#include <QStringView>

#include "base/units.h"

namespace ferlo {

// The one form in which the editor shows a length (`Formatter`): in inches
// with two decimals and no digit before the point below 1 (".50", "27.56");
// in millimetres the greatest whole number not above it ("12" for 12.9,
// "-1" for -0.5).
QString Formatter(double x, LengthUnit unit);

// The number a parameter box's text starts with: blanks anywhere are
// skipped, then an optional sign, digits with an optional point (always a
// point, whatever the locale) and an optional exponent; reading stops at
// the first character that cannot continue the number ("12abc" is 12).
// No value for a text that does not start with a number (the empty text
// too), nor for a value a project file could not hold (beyond
// kMaxFileMagnitude, or not finite), so a typed value can always be saved,
// nor for one nearer to 0 than a number holds ("1e-400": a slip, not 0).
// `remark` is what the box's tooltip says: why nothing is read, or, for a
// text of which only the leading number is read, the value read and what
// was left; empty for a text that is a number whole.
struct LeadingNumber {
    std::optional<double> value;
    QString remark;
};
LeadingNumber leadingNumberOf(QStringView text);
inline std::optional<double> readLeadingNumber(QStringView text) { return leadingNumberOf(text).value; }

// kBeyondFileLimit, the end of every refusal of a value beyond the bound.
QString beyondFileLimit();
// kNearerToZeroThanHeld, the end of every refusal of a number too near 0.
QString nearerToZeroThanHeld();
// Why a typed value that would leave a part beyond what a project file
// holds is not applied.
QString beyondProjectFileRemark();

}  // namespace ferlo
