#include "benchmarks/measure/Start.h"

#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Zorvek::Measure {

namespace {

using Clock = std::chrono::steady_clock;

// What the desktop game writes once its first scene is on screen.
constexpr const char* FirstFrameLine = "The first frame of scene 0 is on screen";

} // namespace

double MillisecondsToTheMenu() {
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zorvek";
    Tests::TemporaryFolder data;
    const auto start = Clock::now();
    const Tests::ForkedChild child = Tests::ForkWithPipe([&game, &data](int output) {
        dup2(output, STDERR_FILENO);
        dup2(output, STDOUT_FILENO);
        close(output);
        setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
    });
    std::FILE* output = fdopen(child.output, "r");
    std::string said;
    double milliseconds = -1;
    char line[4096];
    while (std::fgets(line, sizeof line, output)) {
        if (std::strstr(line, FirstFrameLine)) {
            milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        said += line;
    }
    kill(child.id, SIGTERM);
    // What the game says while it stops is of no interest, but it must not block on a full pipe.
    while (std::fgets(line, sizeof line, output)) {
    }
    std::fclose(output);
    Tests::WaitFor(child.id);
    if (milliseconds < 0)
        throw std::runtime_error("the game never showed its menu; it said:\n" + said);
    return milliseconds;
}

} // namespace Zorvek::Measure
