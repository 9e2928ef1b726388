/*
 * Tests that saved tables survive restarts, kills, failed writes, damage and a second running
 * copy. Most cases are a series of launches: each is a child process that opens the store over the
 * case's own folder, plays, and then either closes the store or ends without a word to it. What
 * one launch saved reaches the next through the files in that folder, and between launches the
 * parent may harm or inspect them. Ask checks each child's outcome, so a failure inside a launch
 * fails the case.
 */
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
    // The sink points at this object, so it must not be copied and has to stay alive until the
    // destructor takes the sink away.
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
    // Failure messages may still sit in the stdio buffers, which _exit does not write out. It runs
    // no destructors either, so Storage::Close is not reached, and the exit status alone says
    // whether an expectation failed.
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
            // Listens before the store opens, so that what opening logs is caught too.
            LogLines log;
            Storage::Open(folder.Path());
            std::string answer = question(log);
            // Leaves the process here, so the answer is lost with this ending; the launches that
            // use it want none.
            if (ending == Ending::Killed)
                EndAbruptly();
            Storage::Close();
            return answer;
        });
        // An expectation that fails in the child is unknown to this process until the outcome is
        // checked here.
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
            // A write-ahead log that was put aside beside a damaged file is not counted as a
            // further one.
            if (name.find("-damaged-") != std::string::npos && !name.ends_with("-wal"))
                found.push_back(entry.path());
        }
        std::ranges::sort(found);
        return found;
    }

    // Runs statements on the closed save file, as damage from outside the game would.
    void Tamper(const std::string& sql) const {
        sqlite3* database = nullptr;
        // Goes to SQLite directly and past the store, so it belongs between launches, when no
        // process has the file open.
        ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    Zorvek::Tests::TemporaryFolder folder;
};

// The first launch ends without closing, so what was set after the commit is lost in both tables:
// Coins is 10 and not 20, Lives is back and Stars was never there.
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

// What A holds at the start. A and B add up to this after every whole frame.
constexpr int Coins = 100000;

// A writer moves one coin a frame from A to B, and notes the frame in both tables. It says on `ready` when it has
// opened the store, then runs until it is killed.
[[noreturn]] void WriteFramesForever(const fs::path& folder, int ready) {
    try {
        Log::SetSink([](Log::Level, std::string_view) {});
        alarm(30);
        Storage::Open(folder);
        Table& progress = Storage::Progress();
        const char opened = 1;
        if (write(ready, &opened, 1) != 1)
            _exit(3);
        for (;;) {
            const int frame = progress.Get("Frame", 0) + 1;
            // Within a frame the sum is out by one and the two tables disagree: after the very
            // first Set, A is 99999 and B still 0. A save of half a frame would therefore show,
            // while whole frames keep B equal to Frame.
            progress.Set("A", progress.Get("A", Coins) - 1);
            progress.Set("Frame", frame);
            Storage::Preferences().Set("Frame", frame);
            progress.Set("B", progress.Get("B", 0) + 1);
            Storage::Commit();
        }
    } catch (...) {
        // The exception must not climb into the test runner, of which this forked process is a
        // copy.
        _exit(2);
    }
}

TEST_F(Store, AKillAtAnyMomentLeavesTheLastWholeFrame) {
    RandomSequence delays(5);
    std::set<int> framesSeen;
    int lastFrame = 0;
    for (int run = 0; run < 40; ++run) {
        // Output still in the buffers would be copied by fork and could appear twice.
        std::fflush(nullptr);
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            WriteFramesForever(folder.Path(), ready[1]);
        // The delay counts from the opened store, so a slow start on a busy machine cannot swallow it.
        char opened = 0;
        ASSERT_EQ(read(ready[0], &opened, 1), 1) << "the writer never opened the store";
        close(ready[0]);
        close(ready[1]);
        // Up to 40 milliseconds, so that the kills land at different points of the writer's work.
        usleep(static_cast<useconds_t>(delays.Range(0, 40000)));
        kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        // Exit codes 2 and 3 from the writer mean an exception or a failed write to the pipe;
        // death by a signal is what is expected.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);

        // A fresh process opens what the kill left behind and checks it against the writer's own
        // sums. It then closes the store, and the next writer carries on from the same frame
        // number.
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
        // Equal is allowed: a kill before the first commit of a run leaves the number where it
        // was.
        ASSERT_GE(std::stoi(frame), lastFrame) << "a committed frame was lost";
        lastFrame = std::stoi(frame);
        framesSeen.insert(lastFrame);
    }
    // Kills that all landed before the first commit would prove nothing.
    EXPECT_GT(framesSeen.size(), 10u);
}

// Writes to files fail from here on, as they do on a full disk, and for root as well.
void RefuseFileWrites(bool refuse) {
    // By default the signal for passing the size limit ends the process. Once it is ignored, the
    // write fails with an error instead, which the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit moves, so it can be raised again. It holds for the whole process, hence
    // the calls from inside a launch.
    limit.rlim_cur = refuse ? 0 : limit.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

TEST_F(Store, AFailedCommitIsLoggedOnceKeptAndTriedAgainUntilItLands) {
    Launch(
        [](LogLines& log) {
            Storage::Progress().Set("Coins", 1);
            Storage::Commit();
            RefuseFileWrites(true);
            Storage::Progress().Set("Coins", 2);
            Storage::Preferences().Set("Music", true);
            // Five failed commits in a row give one line, not one for each frame.
            for (int frame = 0; frame < 5; ++frame)
                Storage::Commit();
            EXPECT_EQ(log.Count("could not save"), 1);
            // Play goes on with what was played.
            EXPECT_EQ(Storage::Progress().Get("Coins", 0), 2);
        },
        Ending::Killed);
    Launch(
        [](LogLines& log) {
            EXPECT_EQ(Storage::Progress().Get("Coins", 0), 1);
            EXPECT_FALSE(Storage::Preferences().Has("Music"));
            EXPECT_THAT(log.lines, ElementsAre());
            RefuseFileWrites(true);
            Storage::Progress().Set("Coins", 3);
            Storage::Commit();
            RefuseFileWrites(false);
            // A new change joins the one that failed, and the next commit saves both. The line
            // counts one failure, the commit of Coins 3.
            Storage::Preferences().Set("Music", true);
            Storage::Commit();
            EXPECT_EQ(log.Count("saves again; commits that failed before this one: 1"), 1);
        },
        Ending::Killed);
    Launch([](LogLines&) {
        EXPECT_EQ(Storage::Progress().Get("Coins", 0), 3);
        EXPECT_TRUE(Storage::Preferences().Get("Music", false));
    });
    EXPECT_TRUE(SetAside().empty());
}

// Root writes any file whatever its permissions say. Giving up that power, for a while, makes it held to them.
class HeldToPermissions {
public:
    HeldToPermissions() { Change(false); }
    HeldToPermissions(const HeldToPermissions&) = delete;
    ~HeldToPermissions() { Change(true); }

private:
    // Changes the effective set and leaves the permitted one alone, which is what allows the
    // powers to be taken back. A process that never had them gains none, because raising is masked
    // by the permitted bits.
    static void Change(bool isOverriding) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            // One word holds 32 powers: CAP_DAC_READ_SEARCH is 2, so its mask is 1 << 2, or 4, in
            // word 0.
            const auto bit = 1u << (power % 32);
            auto& effective = data[power / 32].effective;
            effective = isOverriding ? effective | (data[power / 32].permitted & bit) : effective & ~bit;
        }
        ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
    }
};

TEST_F(Store, AFileThatCannotBeWrittenIsReadAndSavedOnceItCanBe) {
    // Child processes inherit the lowered powers, so this must live as long as the launches below.
    const HeldToPermissions held;
    Launch([](LogLines&) { Storage::Progress().Set("Coins", 1); });
    fs::permissions(File(), fs::perms::owner_read);
    Launch(
        [this](LogLines& log) {
            EXPECT_EQ(Storage::Progress().Get("Coins", 0), 1);
            Storage::Progress().Set("Coins", 2);
            Storage::Commit();
            Storage::Commit();
            EXPECT_EQ(log.Count("could not save"), 1);
            // The owner may change the mode without those powers. The next commit must then
            // succeed without the store being reopened.
            fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
            Storage::Commit();
            EXPECT_EQ(log.Count("saves again"), 1) << testing::PrintToString(log.lines);
        },
        Ending::Killed);
    Launch([](LogLines&) { EXPECT_EQ(Storage::Progress().Get("Coins", 0), 2); });
}

struct Damage {
    const char* name;
    // Does the harm to the save file and its last good copy, which hold 6 coins and 5.
    std::function<void(const fs::path& file, const fs::path& lastGood)> harm;
    // 0 when the game starts afresh.
    int coinsAfter;
    // Text that exactly one log line must hold, saying where the game goes on from.
    const char* logged;
};

class StoreDamage : public Store, public testing::WithParamInterface<Damage> {};

TEST_P(StoreDamage, IsSetAsideAndTheGameGoesOnFromTheLastGoodStartOrAfresh) {
    // Leaves 5 in the save file. The next start keeps that file as the copy and play then saves 6,
    // so recovery from the copy gives 5 and not 6.
    Launch([](LogLines&) { Storage::Progress().Set("Coins", 5); });
    // A clean start: its file is kept as the last good copy.
    Launch([](LogLines&) { Storage::Progress().Set("Coins", 6); });
    GetParam().harm(File(), LastGood());
    // Read before the next launch, which moves the file aside.
    const std::string damaged = ReadFile(File());

    Launch([](LogLines& log) {
        EXPECT_EQ(Storage::Progress().Get("Coins", 0), GetParam().coinsAfter);
        EXPECT_GE(log.Count("is damaged"), 1);
        EXPECT_EQ(log.Count(GetParam().logged), 1) << testing::PrintToString(log.lines);
        // Read back by the launch after this one, to show that the recovered store saves again.
        Storage::Progress().Set("Lives", 3);
    });
    const auto aside = SetAside();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(ReadFile(aside.front()), damaged) << "the damaged file was not kept as it was";

    Launch([](LogLines& log) {
        EXPECT_EQ(Storage::Progress().Get("Lives", 0), 3);
        EXPECT_THAT(log.lines, ElementsAre());
    });
    EXPECT_EQ(SetAside(), aside);
}

void Scribble(const fs::path& file, std::size_t from) {
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), from);
    // Keeps the length and the bytes before the given place. From 4096 the SQLite header, which is
    // the first 100 bytes, stays whole and the harm lies deeper; from 0 nothing is left.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), '\x55');
    WriteFile(file, bytes);
}

constexpr const char* FromLastGood = "goes on from the last good copy";
constexpr const char* Afresh = "starts afresh";

INSTANTIATE_TEST_SUITE_P(
    Table, StoreDamage,
    testing::Values(
        Damage{"NotADatabase", [](const fs::path& file, const fs::path&) { WriteFile(file, std::string(9000, 'z')); },
               5, FromLastGood},
        Damage{"ScribbledPages", [](const fs::path& file, const fs::path&) { Scribble(file, 4096); }, 5, FromLastGood},
        Damage{"Emptied", [](const fs::path& file, const fs::path&) { WriteFile(file, ""); }, 5, FromLastGood},
        Damage{"NoCopyKept",
               [](const fs::path& file, const fs::path& lastGood) {
                   // Leaves only the SQLite header. With the copy gone as well there is nothing to
                   // go back to, so the game has 0 coins.
                   Scribble(file, 100);
                   fs::remove(lastGood);
               },
               0, Afresh},
        Damage{"CopyDamagedToo",
               [](const fs::path& file, const fs::path& lastGood) {
                   Scribble(file, 4096);
                   Scribble(lastGood, 0);
               },
               0, Afresh}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(Store, AValueThatCannotBeReadGivesItsDefaultWithALogLine) {
    Launch([](LogLines&) {
        Storage::Progress().Set("Coins", 5);
        Storage::Progress().Set("Name", std::string("Zed"));
    });
    // A JSON string without its closing quote. The file itself stays sound for SQLite, so one
    // value falls back to its default and the rest is read as before.
    Tamper("UPDATE progress SET value = '{\"unfinished' WHERE key = 'Coins'");
    Launch([](LogLines& log) {
        EXPECT_EQ(Storage::Progress().Get("Coins", 9), 9);
        EXPECT_EQ(Storage::Progress().Get("Name", 4), 4);
        EXPECT_EQ(log.Count("unreadable and its default is used"), 1);
        EXPECT_EQ(log.Count("not of the kind asked for"), 1);
        EXPECT_EQ(log.lines.size(), 2u);
        // The read as a number left the stored value alone; asked for as text, it is still there.
        EXPECT_EQ(Storage::Progress().Get("Name", std::string()), "Zed");
    });
}

TEST_F(Store, ASecondCopyOnTheSameFolderIsRefusedAndTouchesNothing) {
    // The first copy reports on ready that it has committed, then holds the store open until a
    // byte comes on done. So the second one tries while the first is in possession.
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    std::fflush(nullptr);
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        try {
            Log::SetSink([](Log::Level, std::string_view) {});
            Storage::Open(folder.Path());
            Storage::Progress().Set("Coins", 3);
            Storage::Commit();
            char signal = 'r';
            if (write(ready[1], &signal, 1) != 1 || read(done[0], &signal, 1) != 1)
                _exit(3);
            // Set after the second copy was turned away: the first must still have a working
            // store.
            Storage::Progress().Set("Lives", 2);
            Storage::Close();
            _exit(0);
        } catch (...) {
            _exit(2);
        }
    }
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);

    const auto second = RunInChildProcess([this] {
        LogLines log;
        EXPECT_THROW(
            {
                try {
                    Storage::Open(folder.Path());
                } catch (const StoreError& error) {
                    // Checks the wording, then throws on so that the outer check sees the type.
                    EXPECT_THAT(error.what(), HasSubstr("another copy of the game is using the save folder"));
                    throw;
                }
            },
            StoreError);
        EXPECT_THAT(log.lines, ElementsAre());
        return std::string();
    });
    EXPECT_TRUE(second.passed) << second.report;

    ASSERT_EQ(write(done[1], &signal, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const int end : {ready[0], ready[1], done[0], done[1]})
        close(end);

    Launch([](LogLines&) {
        EXPECT_EQ(Storage::Progress().Get("Coins", 0), 3);
        EXPECT_EQ(Storage::Progress().Get("Lives", 0), 2);
    });
    EXPECT_TRUE(SetAside().empty());
}

} // namespace
} // namespace Engine
