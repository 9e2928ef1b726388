// Runs part of a test in a process of its own, so that static state, a crash or an exit there leaves the test
// program as it was. The child's failed expectations come back as text.
#pragma once

#include <functional>
#include <string>

namespace Zorvek::Tests {

struct ChildOutcome {
    // The child exited normally with status 0 and no expectation failed in it.
    bool passed = false;
    // Each failure in the child, and how it ended if it did not end normally.
    std::string report;
    // What the child's body gave back; empty when it did not return.
    std::string answer;
    // The signal that ended the child, or 0 when it exited.
    int signal = 0;
};

// `body` runs in a forked child with the test's expectations. A failed expectation, an exception or a crash there
// makes the outcome fail; the parent only reads the outcome.
ChildOutcome RunInChildProcess(const std::function<std::string()>& body);

// Under AddressSanitizer a child looks for leaks before it leaves, since it leaves by _exit. The system's graphics
// driver keeps allocations of its own until the end, which that look would take for leaks: a child that draws calls
// this first, and is not looked at.
void SkipLeakCheck();
// Whether a child of this process would look for leaks.
bool LeaksAreLookedFor();

// A forked child whose output comes through a pipe.
struct ForkedChild {
    int id = -1;
    // The reading end of the pipe.
    int output = -1;
};

// Forks a child that runs `body` with the writing end of a pipe; `body` must end the child rather than return.
ForkedChild ForkWithPipe(const std::function<void(int output)>& body);
// Everything that comes through the descriptor until its writing end is closed.
std::string ReadAll(int descriptor);
// Waits for the child to end and gives its status, as waitpid gives it.
int WaitFor(int child);

} // namespace Zorvek::Tests
