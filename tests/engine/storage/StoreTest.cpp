#include "engine/storage/Table.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Zorvek::Tests::ReadFile;
using Zorvek::Tests::RunInChildProcess;
using Zorvek::Tests::WriteFile;

// Everything a launch logged.
struct LogLines {
    LogLines() {
        Log::SetSink([this](Log::Level, std::string_view text) { lines.emplace_back(text); });
    }
    LogLines(const LogLines&) = delete;
    ~LogLines() { Log::SetSink(nullptr); }

    int Count(std::string_view text) const {
        return static_cast<int>(std::ranges::count_if(
            lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    std::vector<std::string> lines;
};

enum class Ending {
    // The store is closed, as on the way out of the game.
    Quit,
    // The process ends with no word to the store, keeping only what it committed.
    Killed,
};

[[noreturn]] void EndAbruptly() {
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

class Store : public testing::Test {
protected:
    // One start of the game in a process of its own, over this test's folder.
    void Launch(const std::function<void(LogLines&)>& play, Ending ending = Ending::Quit) {
        Ask(
            [&play](LogLines& log) {
                play(log);
                return std::string();
            },
            ending);
    }

    // A launch that gives back what it found.
    std::string Ask(const std::function<std::string(LogLines&)>& question, Ending ending = Ending::Quit) {
        const auto outcome = RunInChildProcess([&] {
            LogLines log;
            Storage::Open(folder.Path());
            std::string answer = question(log);
            if (ending == Ending::Killed)
                EndAbruptly();
            Storage::Close();
            return answer;
        });
        EXPECT_TRUE(outcome.passed) << outcome.report;
        return outcome.answer;
    }

    fs::path File() const { return folder.Path() / "zorvek.db"; }
    fs::path LastGood() const { return folder.Path() / "zorvek.db-last-good"; }

    // The files where damaged saves were put aside.
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.find("-damaged-") != std::string::npos && !name.ends_with("-wal"))
                found.push_back(entry.path());
        }
        std::ranges::sort(found);
        return found;
    }

    // Runs statements on the closed save file, as damage from outside the game would.
    void Tamper(const std::string& sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    Zorvek::Tests::TemporaryFolder folder;
};

TEST_F(Store, ARestartHasExactlyTheLastCommittedFrameOfBothTables) {
    Launch(
        [](LogLines&) {
            Storage::Progress().Set("Coins", 10);
            Storage::Progress().Set("Lives", 3);
            Storage::Preferences().Set("Music", false);
            Storage::Commit();
            // A frame that never ends.
            Storage::Progress().Set("Coins", 20);
            Storage::Progress().Delete("Lives");
            Storage::Progress().Set("Stars", 1);
            Storage::Preferences().Set("Music", true);
        },
        Ending::Killed);
    Launch(
        [](LogLines&) {
            EXPECT_THAT(Storage::Progress().Keys(), ElementsAre("Coins", "Lives"));
            EXPECT_EQ(Storage::Progress().Get("Coins", 0), 10);
            EXPECT_FALSE(Storage::Preferences().Get("Music", true));
            Storage::Progress().Delete("Lives");
            Storage::Progress().Delete("Absent");
            Storage::Commit();
        },
        Ending::Killed);
    Launch([](LogLines&) {
        EXPECT_THAT(Storage::Progress().Keys(), ElementsAre("Coins"));
        EXPECT_THAT(Storage::Preferences().Keys(), ElementsAre("Music"));
    });
}

constexpr int Coins = 100000;

// A writer moves one coin a frame from A to B, and notes the frame in both tables. It runs until it is killed.
[[noreturn]] void WriteFramesForever(const fs::path& folder) {
    try {
        Log::SetSink([](Log::Level, std::string_view) {});
        alarm(30);
        Storage::Open(folder);
        Table& progress = Storage::Progress();
        for (;;) {
            const int frame = progress.Get("Frame", 0) + 1;
            progress.Set("A", progress.Get("A", Coins) - 1);
            progress.Set("Frame", frame);
            Storage::Preferences().Set("Frame", frame);
            progress.Set("B", progress.Get("B", 0) + 1);
            Storage::Commit();
        }
    } catch (...) {
        _exit(2);
    }
}

TEST_F(Store, AKillAtAnyMomentLeavesTheLastWholeFrame) {
    RandomSequence delays(5);
    std::set<int> framesSeen;
    int lastFrame = 0;
    for (int run = 0; run < 40; ++run) {
        std::fflush(nullptr);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            WriteFramesForever(folder.Path());
        usleep(static_cast<useconds_t>(delays.Range(0, 40000)));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);

        const std::string frame = Ask([](LogLines& log) {
            const int frame = Storage::Progress().Get("Frame", 0);
            const int a = Storage::Progress().Get("A", Coins);
            const int b = Storage::Progress().Get("B", 0);
            EXPECT_EQ(a + b, Coins);
            EXPECT_EQ(b, frame);
            EXPECT_EQ(Storage::Preferences().Get("Frame", 0), frame);
            EXPECT_THAT(log.lines, ElementsAre()) << "the store did not open cleanly";
            return std::to_string(frame);
        });
        ASSERT_FALSE(frame.empty());
        ASSERT_TRUE(SetAside().empty()) << "a kill left a file that the store took for damaged";
        ASSERT_GE(std::stoi(frame), lastFrame) << "a committed frame was lost";
        lastFrame = std::stoi(frame);
        framesSeen.insert(lastFrame);
    }
    // Kills that all landed before the first commit, or long after, would prove nothing.
    EXPECT_GT(framesSeen.size(), 20u);
}

} // namespace
} // namespace Engine
