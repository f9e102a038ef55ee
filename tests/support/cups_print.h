#pragma once

#include <string>
#include <thread>

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <QString>

#include "editor/commands/print_service.h"

namespace ferlo::testing {

// What cupsRefusal says after CUPS was asked to print a page on the queue
// "office" of the print service at `server`. CUPS keeps its answers per
// thread: in a thread of its own, nothing is refused before CUPS was asked
// anything.
inline QString refusalOfAPrint(const std::string& server, const std::string& page) {
    QString refusal;
    std::thread([&] {
        EXPECT_EQ(cupsRefusal(), QString());
        cupsSetServer(server.c_str());
        EXPECT_EQ(cupsPrintFile("office", page.c_str(), "page", 0, nullptr), 0);
        refusal = cupsRefusal();
    }).join();
    return refusal;
}

}  // namespace ferlo::testing
