#include "editor/commands/print_service.h"

#include <cups/cups.h>

namespace ferlo {

std::unique_ptr<QPrinter> makeSystemPrinter() { return std::make_unique<QPrinter>(QPrinter::HighResolution); }

namespace {

// Whether the print service CUPS asks (its server and port) takes a
// connection now.
bool printServiceReachable() {
    constexpr int kTimeoutMs = 3000;
    http_t* connection =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kTimeoutMs, nullptr);
    if (connection == nullptr) return false;
    httpClose(connection);
    return true;
}

}  // namespace

QString cupsRefusal() {
    const ipp_status_t status = cupsLastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE) return {};
    const char* words = cupsLastErrorString();
    const QString said = QString::fromUtf8(words != nullptr && *words != '\0' ? words : ippErrorString(status));
    // CUPS words a service it cannot reach in the system's words of the
    // failed connection ("No such file or directory").
    if (!printServiceReachable()) {
        return QStringLiteral("the print service at ") + QString::fromUtf8(cupsServer()) +
               QStringLiteral(" cannot be reached");
    }
    return QStringLiteral("the print service did not take it: ") + said;
}

}  // namespace ferlo
