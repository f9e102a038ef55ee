#include "editor/commands/print_service.h"

#include <cups/cups.h>

namespace ferlo {

std::unique_ptr<QPrinter> makeSystemPrinter() { return std::make_unique<QPrinter>(QPrinter::HighResolution); }

QString cupsRefusal() {
    const ipp_status_t status = cupsLastError();
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE) return {};
    const char* words = cupsLastErrorString();
    return QString::fromUtf8(words != nullptr && *words != '\0' ? words : ippErrorString(status));
}

}  // namespace ferlo
