/*
 * Runs a measurement in a forked child and brings its figures back as text through a pipe, one
 * name and value to a line. The child's stderr goes to a temporary file, and its exit status says
 * whether the answer counts. The parent reads the answer, waits for the child, takes in the log
 * and deletes it, and only then parses the figures or throws with the log in the message.
 */
#include "benchmarks/measure/Child.h"

#include "tests/support/ChildProcess.h"

#include <fmt/core.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Zorvek::Measure {

namespace {

[[noreturn]] void RunChild(int to, const std::string& logFile, const std::function<Figures()>& body) {
    // The game's warnings would drown the figures: they go to the file, which the parent shows on failure.
    if (std::FILE* log = std::freopen(logFile.c_str(), "w", stderr); !log)
        _exit(3);
    // What the parent sees: 0 for figures sent, 1 for a body that threw, 2 for an answer not
    // written whole; 3, above, means the log could not be opened.
    int status = 0;
    try {
        std::string lines;
        // The parent splits on whitespace, so a name must contain none.
        for (const auto& [name, value] : body())
            lines += fmt::format("{} {}\n", name, value);
        if (write(to, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()))
            status = 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "the measurement failed: {}\n", error.what());
        status = 1;
    }
    // _exit does not write out stdio's buffers, so whatever they still hold has to go out first.
    std::fflush(nullptr);
    // Straight out, without the exit handlers of the measuring program.
    _exit(status);
}

} // namespace

Figures InChild(const std::function<Figures()>& body) {
    // mkstemp writes the chosen name over the X's, so this has to be a writable array.
    char logPattern[] = "/tmp/zorvek-measure-XXXXXX";
    const int logDescriptor = mkstemp(logPattern);
    if (logDescriptor < 0)
        throw std::runtime_error("cannot make a log file");
    close(logDescriptor);
    const std::string logFile = logPattern;

    const Tests::ForkedChild child =
        Tests::ForkWithPipe([&logFile, &body](int output) { RunChild(output, logFile, body); });
    // Read before waiting: a child blocked on a full pipe could not exit, and the two would wait
    // for each other.
    const std::string answer = Tests::ReadAll(child.output);
    close(child.output);
    const int status = Tests::WaitFor(child.id);
    std::ifstream logStream(logFile);
    const std::string log{std::istreambuf_iterator<char>(logStream), std::istreambuf_iterator<char>()};
    std::remove(logFile.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        const std::string how = WIFSIGNALED(status) ? std::string("crashed: ") + strsignal(WTERMSIG(status))
                                                    : fmt::format("exited with status {}", WEXITSTATUS(status));
        throw std::runtime_error(fmt::format("a measured launch {}; its log:\n{}", how, log));
    }
    Figures figures;
    std::istringstream lines(answer);
    std::string name;
    double value = 0;
    // A line "step 12.5" gives figures["step"] = 12.5; an empty answer gives an empty map.
    while (lines >> name >> value)
        figures[name] = value;
    return figures;
}

} // namespace Zorvek::Measure
