/*
 * Each launch goes through RunLaunch, which forks a child that builds the app up to the asked
 * stage, runs the script, stops the app and answers with its clock. The parent turns a bad outcome
 * into a test failure and takes the clock over. Nothing else but files on disk outlives the child,
 * so a resource must be changed before the launch that is to see it.
 */
#include "tests/support/Phone.h"

#include "engine/Application.h"
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Zorvek::Tests {

namespace {

namespace fs = std::filesystem;

enum class Stage { Engine, Managers, Game };

// Gives whether the launch was killed, which only `mayBeKilled` allows.
bool RunLaunch(PhoneSettings& phone, Stage stage, const Phone::Script& script, bool mayBeKilled = false) {
    const ChildOutcome outcome = RunInChildProcess([&phone, stage, &script] {
        App app(phone);
        if (stage != Stage::Engine)
            app.StartManagers();
        if (stage == Stage::Game)
            app.StartGame();
        script(app);
        Application::Stop();
        app.FailOnUnexpectedErrors();
        return std::to_string(app.device.now.time_since_epoch().count());
    });
    const bool isKilled = mayBeKilled && outcome.signal == SIGKILL;
    const std::string killed = "the process crashed: " + std::string(strsignal(SIGKILL)) + "\n";
    // The report must hold the kill and nothing more: an expectation that failed before the kill
    // makes it longer, and the test still fails. A killed launch gives no answer, so the phone's
    // clock stays where it was.
    if (isKilled && outcome.report == killed)
        return true;
    if (!outcome.passed)
        ADD_FAILURE() << "the launch failed:\n" << outcome.report;
    // A failed expectation still leaves an answer, so the clock moves on. After a crash or an
    // exception it is empty, and stoll would throw on it.
    if (!outcome.answer.empty())
        phone.now = DateTime(TimeSpan(std::stoll(outcome.answer)));
    return isKilled;
}

} // namespace

// `own` is declared before `folder`, so the temporary folder exists when its path is copied.
Phone::Phone() : folder(own.Path()) {
    dataFolder = folder / "Data";
    fs::create_directories(dataFolder);
}

Phone::~Phone() = default;

void Phone::Launch(const Script& script) {
    RunLaunch(*this, Stage::Game, script);
}

bool Phone::LaunchMayBeKilled(const Script& script) {
    return RunLaunch(*this, Stage::Game, script, true);
}

void Phone::LaunchManagers(const Script& script) {
    RunLaunch(*this, Stage::Managers, script);
}

void Phone::LaunchEngine(const Script& script) {
    RunLaunch(*this, Stage::Engine, script);
}

void Phone::ReplaceResource(const std::string& file, const std::string& text) {
    const fs::path own = OwnResource(file);
    fs::create_directories(own.parent_path());
    std::ofstream(own, std::ios::binary) << text;
}

void Phone::RemoveResource(const std::string& fileOrFolder) {
    fs::remove_all(OwnResource(fileOrFolder));
}

fs::path Phone::OwnResource(const std::string& file) {
    // The first change gives the phone a folder of links to the resources it had, which can then change one by one.
    const fs::path own = folder / "Resources";
    if (resourceFolder != own) {
        fs::create_directories(own);
        if (fs::is_directory(resourceFolder)) {
            // The walk gives a folder before its contents, so a link's parent is there in time.
            // Link targets are absolute because a relative one would be resolved from the link's
            // own folder.
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resourceFolder)) {
                const fs::path copy = own / fs::relative(entry.path(), resourceFolder);
                if (entry.is_directory())
                    fs::create_directories(copy);
                else
                    fs::create_symlink(fs::absolute(entry.path()), copy);
            }
        }
        // Set after the walk, which still reads the old folder; later calls then skip the copying.
        resourceFolder = own;
    }
    const fs::path path = own / file;
    // A link is replaced, never written through.
    if (fs::is_symlink(path))
        fs::remove(path);
    return path;
}

void TurnAdsOff(Phone& phone) {
    phone.ReplaceResource("Advertising System/Settings.json", R"({
        "useAdvertisingSystem": false, "appId": "", "firstInterstitialShowDelay": 60, "interstitialShowCooldown": 30,
        "adLoadDelay": 5, "adUnitsSettings": ""})");
}

} // namespace Zorvek::Tests
