#include "editor/panels/length_text.h"

#include <cmath>
#include <limits>
#include <string>

#include <QRegularExpression>

#include "base/number_text.h"
#include "base/value_reader.h"

namespace ferlo {

namespace {

// The greatest whole number not above x; a value within a few units in the
// last place below a whole number (a length converted to inches and back)
// counts as that number.
double wholeBelow(double x) {
    const double whole = std::floor(x);
    const double next = whole + 1;
    return next - x <= 4 * std::numeric_limits<double>::epsilon() * std::abs(next) ? next : whole;
}

}  // namespace

QString Formatter(double x, LengthUnit unit) {
    if (unit == LengthUnit::Millimeters) return QString::number(wholeBelow(x) + 0.0, 'f', 0);
    QString text = QString::number(x, 'f', 2);
    const qsizetype digit = text.startsWith('-') ? 1 : 0;
    if (text.mid(digit, 2) == QStringLiteral("0.")) text.remove(digit, 1);
    return text;
}

namespace {

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

}  // namespace

QString beyondFileLimit() { return latin1(kBeyondFileLimit); }

QString nearerToZeroThanHeld() { return latin1(kNearerToZeroThanHeld); }

QString beyondProjectFileRemark() { return QStringLiteral("Not applied: ") + beyondFileLimit() + QLatin1Char('.'); }

namespace {

// The tooltip of a text read only up to `rest`: the value applied, and the
// text left out (its start, when it is long).
QString partlyReadRemark(double value, const QString& rest) {
    constexpr qsizetype kShownRest = 12;
    const QString shown = rest.size() > kShownRest ? rest.left(kShownRest) + QChar(0x2026) : rest;
    QString remark = QStringLiteral("Applied as ") + QString::fromStdString(formatNumber(value)) +
                     QStringLiteral(": only the number at the start is read, \"") + shown +
                     QStringLiteral("\" is left out.");
    if (rest.startsWith(',')) remark += QStringLiteral(" The decimal separator is a point.");
    return remark;
}

}  // namespace

LeadingNumber leadingNumberOf(QStringView text) {
    static const QRegularExpression kBlanks(QStringLiteral("\\s"));
    static const QRegularExpression kLeadingNumber(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QString compact = text.toString().remove(kBlanks);
    const QRegularExpressionMatch match = kLeadingNumber.match(compact);
    if (!match.hasMatch()) return {std::nullopt, QStringLiteral("Not applied: the text does not start with a number.")};
    const ParsedNumber number = parseNumberText(match.captured(0).toStdString());
    if (number.fault == NumberFault::TooNearZero) {
        return {std::nullopt, QStringLiteral("Not applied: ") + nearerToZeroThanHeld() + QLatin1Char('.')};
    }
    if (!number.value || !fitsProjectFile(*number.value)) return {std::nullopt, beyondProjectFileRemark()};
    const QString rest = compact.mid(match.capturedLength(0));
    return {number.value, rest.isEmpty() ? QString() : partlyReadRemark(*number.value, rest)};
}

}  // namespace ferlo
