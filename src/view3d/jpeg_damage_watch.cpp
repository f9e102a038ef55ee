#include "view3d/jpeg_damage_watch.h"

#include <atomic>
#include <cstring>

#include <QRegularExpression>

namespace ferlo {

namespace {

// The category of the log messages of Qt's JPEG reader.
constexpr const char* kJpegCategory = "qt.gui.imageio.jpeg";

std::atomic<QtMessageHandler> previousHandler{nullptr};
std::atomic<QLoggingCategory::CategoryFilter> previousFilter{nullptr};
thread_local QString* watchedWarning = nullptr;

}  // namespace

JpegDamageWatch::JpegDamageWatch() {
    watchedWarning = &warning_;
    previousHandler = qInstallMessageHandler(&JpegDamageWatch::handle);
    // Installing runs the filter over every category at once, before the
    // filter it replaces is known: that first pass leaves the others be.
    previousFilter = nullptr;
    const QLoggingCategory::CategoryFilter before =
        QLoggingCategory::installFilter(&JpegDamageWatch::enableJpegWarnings);
    previousFilter = before;
}

JpegDamageWatch::~JpegDamageWatch() {
    // The filter before, reinstalled, applies the logging rules again.
    QLoggingCategory::installFilter(previousFilter);
    qInstallMessageHandler(previousHandler);
    watchedWarning = nullptr;
}

void JpegDamageWatch::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (watchedWarning != nullptr && watchedWarning->isEmpty() && type == QtWarningMsg && context.category != nullptr &&
        std::strcmp(context.category, kJpegCategory) == 0) {
        *watchedWarning = message;
    }
    if (const QtMessageHandler previous = previousHandler) previous(type, context, message);
}

void JpegDamageWatch::enableJpegWarnings(QLoggingCategory* category) {
    if (const QLoggingCategory::CategoryFilter previous = previousFilter) previous(category);
    if (std::strcmp(category->categoryName(), kJpegCategory) == 0) category->setEnabled(QtWarningMsg, true);
}

// libjpeg's words. It shows only the first warning of a file.
std::string JpegDamageWatch::damage(const std::optional<JpegGap>& firstGap) const {
    for (const char* cut : {"premature end of data segment", "Premature end of JPEG file"}) {
        if (warning_.contains(QLatin1String(cut))) {
            return "the JPEG file's image data ends before the end of its image: the file is cut short";
        }
    }
    const std::string damaged = "the JPEG file's image data is damaged: part of the image cannot be decoded";
    for (const char* words : {"bad Huffman code", "bad arithmetic code", "instead of RST"}) {
        if (warning_.contains(QLatin1String(words))) return damaged;
    }
    static const QRegularExpression extraneous(QStringLiteral("(\\d+) extraneous bytes before marker 0x([0-9a-f]+)"));
    const QRegularExpressionMatch match = extraneous.match(warning_);
    if (!match.hasMatch()) return {};
    const bool inGap = firstGap && match.captured(2).toUInt(nullptr, 16) == firstGap->marker &&
                       match.captured(1).toULongLong() <= firstGap->bytes;
    return inGap ? std::string() : damaged;
}

}  // namespace ferlo
