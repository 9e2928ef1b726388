/*
 * Prepare records a pending entry and queues a job under one mutex. The worker takes jobs in the
 * order they came, renders each with the mutex released, then stores either the samples or an
 * error text. The lookups lock the same mutex, and one condition variable both wakes the worker
 * for new jobs and tells WaitUntilIdle of finished ones.
 */
#include "engine/audio/SoundBank.h"

#include <algorithm>

namespace Engine {

SoundBank::SoundBank() : worker([this](std::stop_token stop) { Work(stop); }) {}

// The worker's wait ends when the thread is asked to stop, which its destructor does before it joins.
SoundBank::~SoundBank() = default;

void SoundBank::Prepare(const std::string& path, const std::filesystem::path& file) {
    {
        std::lock_guard lock(mutex);
        if (!entries.try_emplace(path).second)
            return;
        jobs.push_back({path, file});
    }
    changed.notify_all();
}

const Pcm* SoundBank::Find(const std::string& path) const {
    std::lock_guard lock(mutex);
    const auto entry = entries.find(path);
    // The pointer may outlive the lock: map nodes stay put when others are inserted, and each name
    // gets one job, so its samples are set once.
    return entry == entries.end() ? nullptr : entry->second.pcm.get();
}

std::string SoundBank::ErrorOf(const std::string& path) const {
    std::lock_guard lock(mutex);
    const auto entry = entries.find(path);
    return entry == entries.end() ? std::string() : entry->second.error;
}

bool SoundBank::IsPending(const std::string& path) const {
    std::lock_guard lock(mutex);
    const auto entry = entries.find(path);
    return entry != entries.end() && entry->second.isPending;
}

void SoundBank::WaitUntilIdle() const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] {
        // Asks the entries, not `jobs`: a sound being rendered has already left the queue.
        return std::none_of(entries.begin(), entries.end(), [](const auto& entry) { return entry.second.isPending; });
    });
}

void SoundBank::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The wait returns its predicate, so jobs still queued at a stop request are rendered before
    // the loop ends.
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        std::unique_ptr<const Pcm> pcm;
        std::string error;
        // An exception leaving the thread's function would terminate the program, so a failure
        // becomes the entry's error text and its samples stay null.
        try {
            pcm = std::make_unique<const Pcm>(Synthesise(SoundRecipe::Load(job.file, job.path)));
        } catch (const std::exception& failure) {
            error = failure.what();
        }
        lock.lock();
        Entry& entry = entries[job.path];
        entry.pcm = std::move(pcm);
        entry.error = std::move(error);
        entry.isPending = false;
        changed.notify_all();
    }
}

} // namespace Engine
