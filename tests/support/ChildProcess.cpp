#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace Zorvek::Tests {

namespace {

// What goes up the pipe: a kind, a length and the text.
enum class Record : char { Failure = 'F', Answer = 'A' };

void WriteAll(int pipe, const void* bytes, std::size_t size) {
    const auto* next = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t written = write(pipe, next, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        next += written;
        size -= static_cast<std::size_t>(written);
    }
}

void Send(int pipe, Record kind, const std::string& text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    WriteAll(pipe, &kind, sizeof kind);
    WriteAll(pipe, &length, sizeof length);
    WriteAll(pipe, text.data(), text.size());
}

// Sends each failure as it happens, so that what failed before a crash still comes back.
class FailureForwarder : public testing::EmptyTestEventListener {
public:
    explicit FailureForwarder(int pipe) : pipe(pipe) {}
    FailureForwarder(const FailureForwarder&) = delete;
    ~FailureForwarder() override { close(pipe); }

    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed())
            return;
        hasFailed = true;
        const char* file = result.file_name() ? result.file_name() : "unknown file";
        Send(pipe, Record::Failure,
             std::string(file) + ":" + std::to_string(result.line_number()) + ": " + result.message());
    }

    bool hasFailed = false;

private:
    int pipe;
};

// The forwarder of this process, when it is itself a child; a child's child reports to its own parent alone.
FailureForwarder* forwarder = nullptr;

bool isLeakCheckSkipped = false;

// Whether memory that nothing points at any longer was left behind, where leaks are looked for.
bool HasLeaked() {
#ifdef __SANITIZE_ADDRESS__
    return LeaksAreLookedFor() && __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

[[noreturn]] void RunChild(int pipe, const std::function<std::string()>& body) {
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // The parent reports the failures; printing them here as well would show each twice.
    delete listeners.Release(listeners.default_result_printer());
    delete listeners.Release(forwarder);
    forwarder = new FailureForwarder(pipe);
    listeners.Append(forwarder);
    try {
        Send(pipe, Record::Answer, body());
    } catch (const std::exception& error) {
        ADD_FAILURE() << "uncaught exception: " << error.what();
    } catch (...) {
        ADD_FAILURE() << "uncaught exception of an unknown type";
    }
    // Leaks are looked for here, since the exit below skips the sanitizer's own look at the end.
    if (HasLeaked())
        ADD_FAILURE() << "memory leaked; the sanitizer's report above says where";
    std::fflush(nullptr);
    // Straight out: the child must not run the rest of the test program, nor its exit handlers.
    _exit(forwarder->hasFailed ? 1 : 0);
}

void Parse(const std::string& bytes, ChildOutcome& outcome) {
    constexpr std::size_t HeaderSize = sizeof(Record) + sizeof(std::uint32_t);
    std::size_t at = 0;
    while (at + HeaderSize <= bytes.size()) {
        const auto kind = static_cast<Record>(bytes[at]);
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + at + sizeof(Record), sizeof length);
        at += HeaderSize;
        std::string text = bytes.substr(at, length);
        at += length;
        if (kind == Record::Answer)
            outcome.answer = std::move(text);
        else
            outcome.report += text + "\n";
    }
}

} // namespace

void SkipLeakCheck() {
    isLeakCheckSkipped = true;
}

bool LeaksAreLookedFor() {
#ifdef __SANITIZE_ADDRESS__
    return !isLeakCheckSkipped;
#else
    return false;
#endif
}

std::string ReadAll(int descriptor) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

ForkedChild ForkWithPipe(const std::function<void(int output)>& body) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
    if (child == 0) {
        close(ends[0]);
        body(ends[1]);
        _exit(127);
    }
    close(ends[1]);
    return {child, ends[0]};
}

int WaitFor(int child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

ChildOutcome RunInChildProcess(const std::function<std::string()>& body) {
    const ForkedChild child = ForkWithPipe([&body](int output) { RunChild(output, body); });
    ChildOutcome outcome;
    Parse(ReadAll(child.output), outcome);
    close(child.output);
    const int status = WaitFor(child.id);
    const bool exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
        outcome.report += "the process crashed: " + std::string(strsignal(WTERMSIG(status))) + "\n";
    } else if (!exitedCleanly && outcome.report.empty())
        outcome.report += "the process exited with status " + std::to_string(WEXITSTATUS(status)) + "\n";
    outcome.passed = exitedCleanly && outcome.report.empty();
    return outcome;
}

} // namespace Zorvek::Tests
