/*
 * Keeps callbacks in a list that any thread may add to under a mutex. RunPosted moves those that
 * are due into a list of its own, then releases the lock and runs them, so a callback can post
 * again without a deadlock, and what it posts waits for the next call.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <mutex>
#include <vector>

namespace Engine::MainThread {

namespace {

struct Posted {
    double dueRealTime; // 0: the next frame, whenever that is
    std::function<void()> callback;
};

std::mutex guard;
std::vector<Posted> posted;

} // namespace

void Post(std::function<void()> callback) {
    const std::scoped_lock lock(guard);
    posted.push_back({0, std::move(callback)});
}

void PostAfter(float realSeconds, std::function<void()> callback) {
    const double due = Time::RealNow() + static_cast<double>(realSeconds);
    const std::scoped_lock lock(guard);
    posted.push_back({due, std::move(callback)});
}

void RunPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(guard);
        const double now = Time::RealNow();
        std::erase_if(posted, [&due, now](Posted& entry) {
            // The small margin lets an entry due at 10.0000005 run when the clock reads 10.
            if (entry.dueRealTime > now + 1e-6)
                return false;
            due.push_back(std::move(entry.callback));
            return true;
        });
    }
    for (const auto& callback : due)
        Log::Guarded("a service callback", callback);
}

} // namespace Engine::MainThread
