#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

namespace ferlo::testing {

// `work` run in a process of its own, forked from the test's, so that it can
// be ended anywhere (std::_Exit from a watch of support/file_calls.h) while
// the files it leaves stay for the test to look at. The child ends with 0
// when `work` returns and kThrew when it throws; no test teardown runs there.
class ChildProcess {
public:
    static constexpr int kThrew = 90;

    explicit ChildProcess(const std::function<void()>& work) {
        std::fflush(nullptr);
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork");
        if (pid_ == 0) {
            int code = 0;
            try {
                work();
            } catch (...) {
                code = kThrew;
            }
            std::_Exit(code);
        }
    }
    ~ChildProcess() {
        if (pid_ > 0) wait();
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Its exit code, or 128 + the signal that ended it.
    int wait() {
        int status = 0;
        int waited = 0;
        while ((waited = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
        }
        pid_ = 0;
        if (waited < 0) throw std::runtime_error("waitpid");
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = 0;
};

}  // namespace ferlo::testing
