// Renders sound recipes on a worker thread, so that loading a scene never waits for synthesis, and keeps each
// sound for as long as the bank lives. Called from one thread; the worker only renders.
#pragma once

#include "engine/audio/Synthesiser.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

class SoundBank {
public:
    SoundBank();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Queues the recipe in `file` to be rendered under the name `path`; a name already known is left alone.
    void Prepare(const std::string& path, const std::filesystem::path& file);

    // The rendered sound, or null while it is still being made, has failed or was never asked for.
    // It stays valid for the life of the bank.
    const Pcm* Find(const std::string& path) const;
    // Why the recipe could not be made ("Audio/FX/ZK_Eat: voices[0].wave: ..."), or empty.
    std::string ErrorOf(const std::string& path) const;
    bool IsPending(const std::string& path) const;
    // Blocks until nothing is waiting to be rendered.
    void WaitUntilIdle() const;

private:
    struct Entry {
        std::unique_ptr<const Pcm> pcm;
        std::string error;
        bool isPending = true;
    };
    struct Job {
        std::string path;
        std::filesystem::path file;
    };

    void Work(std::stop_token stop);

    mutable std::mutex mutex;
    mutable std::condition_variable_any changed;
    std::map<std::string, Entry, std::less<>> entries;
    std::deque<Job> jobs;
    std::jthread worker; // last, so it stops before what it uses is gone
};

} // namespace Engine
