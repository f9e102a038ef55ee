#include "editor/commands/print_service.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "support/cups_print.h"
#include "support/temp_dir.h"

namespace ferlo {
namespace {

// A local socket bound to `path`; -1 when it cannot be.
int boundSocket(const std::string& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

// A print service on a local socket with one print queue, "office", that
// refuses every job in `words`, as a service whose queue does not accept
// jobs answers.
class RefusingPrintService {
public:
    RefusingPrintService(const std::string& socketPath, std::string words)
        : words_(std::move(words)), listener_(boundSocket(socketPath)) {
        const bool listening = listener_ >= 0 && listen(listener_, 4) == 0;
        EXPECT_TRUE(listening) << socketPath;
        if (listening) serving_ = std::thread([this] { serve(); });
    }
    ~RefusingPrintService() {
        stop_ = true;
        if (serving_.joinable()) serving_.join();
        if (listener_ >= 0) close(listener_);
    }
    RefusingPrintService(const RefusingPrintService&) = delete;
    RefusingPrintService& operator=(const RefusingPrintService&) = delete;

private:
    static constexpr int kPollMs = 20;

    // Whether `ready` held within a poll, or the service is to stop.
    bool waitUntil(const std::function<bool()>& ready) const {
        while (!stop_) {
            if (ready()) return true;
        }
        return false;
    }

    void serve() {
        pollfd incoming{listener_, POLLIN, 0};
        while (waitUntil([&] { return poll(&incoming, 1, kPollMs) > 0; })) {
            http_t* http = httpAcceptConnection(listener_, 1);
            if (http == nullptr) continue;
            while (waitUntil([&] { return httpWait(http, kPollMs) != 0; }) && answer(http)) {
            }
            httpClose(http);
        }
    }

    // Answers one request: the queue described, a job refused. False when
    // the client has gone.
    bool answer(http_t* http) {
        char resource[1024];
        const http_state_t state = httpReadRequest(http, resource, sizeof resource);
        if (state == HTTP_STATE_WAITING || state == HTTP_STATE_ERROR || state == HTTP_STATE_UNKNOWN_METHOD) {
            return false;
        }
        while (httpUpdate(http) == HTTP_STATUS_CONTINUE) {
        }
        if (httpGetExpect(http) == HTTP_STATUS_CONTINUE) httpWriteResponse(http, HTTP_STATUS_CONTINUE);
        ipp_t* request = ippNew();
        ippRead(http, request);
        const bool describe = ippGetOperation(request) == IPP_OP_GET_PRINTER_ATTRIBUTES;
        ipp_t* response = ippNew();
        ippSetVersion(response, 2, 0);
        ippSetRequestId(response, ippGetRequestId(request));
        ippSetStatusCode(response, describe ? IPP_STATUS_OK : IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
        ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, "utf-8");
        ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_LANGUAGE, "attributes-natural-language", nullptr, "en");
        if (describe) {
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "office");
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                         "ipp://localhost/printers/office");
            ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        } else {
            ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, words_.c_str());
        }
        httpClearFields(http);
        httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(http, ippLength(response));
        httpWriteResponse(http, HTTP_STATUS_OK);
        ippWrite(http, response);
        ippDelete(request);
        ippDelete(response);
        return true;
    }

    std::string words_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::thread serving_;
};

// A print service that cannot be reached (no socket, or one nobody listens
// on) is said to be so, where it was looked for, not in the system's words
// of the failed connection.
TEST(CupsRefusal, SaysThatAPrintServiceItCannotReachCannotBeReached) {
    testing::TempDir dir;
    const std::string page = dir.write("page.txt", "a page\n");
    const std::string missing = (dir.path() / "cups.sock").string();
    const std::string deaf = (dir.path() / "deaf.sock").string();
    close(boundSocket(deaf));  // the socket file stays, nobody listening
    for (const std::string& server : {missing, deaf}) {
        EXPECT_EQ(testing::refusalOfAPrint(server, page).toStdString(),
                  "the print service at " + server + " cannot be reached");
    }
}

// A print service that does not take the document is quoted.
TEST(CupsRefusal, GivesTheWordsOfAPrintServiceThatRefusesTheDocument) {
    testing::TempDir dir;
    const std::string page = dir.write("page.txt", "a page\n");
    const std::string server = (dir.path() / "cups.sock").string();
    RefusingPrintService service(server, "Destination \"office\" is not accepting jobs.");
    EXPECT_EQ(testing::refusalOfAPrint(server, page).toStdString(),
              "the print service did not take it: Destination \"office\" is not accepting jobs.");
}

}  // namespace
}  // namespace ferlo
