#pragma once

#include <optional>
#include <string>

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include "base/image_file_scan.h"

namespace ferlo {

// Qt's JPEG reader decodes what it can of damaged image data and only warns
// (libjpeg's warnings, as Qt's log messages): the part it could not decode
// comes grey. While a watch lives, the first warning of Qt's JPEG reader in
// the watching thread is kept; every message goes on to the handler that was
// installed before. The reader's warnings are on while it watches, whatever
// the logging rules say, and as the rules say again after. One watch at a
// time.
class JpegDamageWatch {
public:
    JpegDamageWatch();
    ~JpegDamageWatch();
    JpegDamageWatch(const JpegDamageWatch&) = delete;
    JpegDamageWatch& operator=(const JpegDamageWatch&) = delete;

    // Why the image decoded while it watched lacks pixels, in the user's
    // words; empty when the reader warned of nothing that costs pixels (an
    // unknown marker, or extraneous bytes where the file's `firstGap` lies:
    // junk between segments, zeros padding a scan's image data). Extraneous
    // bytes elsewhere are image data the decoder did not reach: the data
    // before them is damaged.
    std::string damage(const std::optional<JpegGap>& firstGap) const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static void enableJpegWarnings(QLoggingCategory* category);

    QString warning_;
};

}  // namespace ferlo
