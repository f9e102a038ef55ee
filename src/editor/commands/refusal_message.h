#pragma once

#include <string>

#include <QString>

namespace ferlo {

// The message of an action refused: what was not done and why, in the words
// the refusal gives ("The panel was not added: the wing panel count 1001 is
// not between 1 and 1000.").
inline QString refusalMessage(const char* notDone, const std::string& why) {
    return QString::fromLatin1(notDone) + QStringLiteral(": ") + QString::fromStdString(why) + QLatin1Char('.');
}

}  // namespace ferlo
