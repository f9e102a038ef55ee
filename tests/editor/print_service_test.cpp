#include "editor/commands/print_service.h"

#include <string>
#include <thread>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace ferlo {
namespace {

// CUPS's answers are kept per thread: in a thread of its own, nothing is
// refused before CUPS was asked anything, and a document CUPS could not
// hand to a print service is refused in CUPS's words.
TEST(CupsRefusal, GivesTheWordsOfCupsLastFailure) {
    testing::TempDir dir;
    const std::string noService = (dir.path() / "cups.sock").string();
    const std::string page = dir.write("page.txt", "a page\n");
    std::thread([&] {
        EXPECT_EQ(cupsRefusal(), QString());
        cupsSetServer(noService.c_str());
        EXPECT_EQ(cupsPrintFile("office", page.c_str(), "page", 0, nullptr), 0);
        EXPECT_GE(cupsLastError(), IPP_STATUS_REDIRECTION_OTHER_SITE);
        EXPECT_EQ(cupsRefusal().toStdString(), cupsLastErrorString());
        EXPECT_FALSE(cupsRefusal().isEmpty());
    }).join();
}

}  // namespace
}  // namespace ferlo
