#pragma once

#include <optional>

#include <QString>

#include "editor/drawing/picture_file.h"

namespace ferlo::testing {

// The stamp of a file as if it had been written an hour earlier: it settled
// long ago, and every change still shows in it.
inline std::optional<FileStamp> stampedAnHourEarlier(const QString& file) {
    constexpr qint64 kHour = qint64{3600} * 1'000'000'000;
    std::optional<FileStamp> stamp = fileStamp(file);
    if (stamp) {
        stamp->modified -= kHour;
        stamp->changed -= kHour;
    }
    return stamp;
}

// The stamp of a file as a file system that keeps whole seconds gives it.
inline std::optional<FileStamp> stampedInWholeSeconds(const QString& file) {
    constexpr qint64 kSecond = 1'000'000'000;
    std::optional<FileStamp> stamp = fileStamp(file);
    if (stamp) {
        stamp->modified -= stamp->modified % kSecond;
        stamp->changed -= stamp->changed % kSecond;
    }
    return stamp;
}

}  // namespace ferlo::testing
