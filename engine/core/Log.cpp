/*
 * Passes each message to the sink, or to standard error when none is set, under one mutex that
 * also covers replacing the sink. The enabled flag is atomic and read before locking, so a dropped
 * message takes no lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Engine::Log {

namespace {

std::atomic<bool> isEnabled = true;

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

std::function<void(Level, std::string_view)>& Sink() {
    static std::function<void(Level, std::string_view)> sink;
    return sink;
}

const char* PrefixOf(Level level) {
    switch (level) {
    case Level::Info:
        return "";
    case Level::Warning:
        return "warning: ";
    case Level::Error:
        return "error: ";
    }
    return "";
}

} // namespace

void Write(Level level, std::string_view message) {
    if (level != Level::Error && !isEnabled)
        return;
    // Sounds are prepared on workers, which may have something to say.
    const std::scoped_lock lock(Guard());
    // The sink runs with the lock held, so it must not call Write or SetSink itself: the mutex is
    // not recursive.
    if (Sink()) {
        Sink()(level, message);
        return;
    }
    // The length is passed along because a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", PrefixOf(level), static_cast<int>(message.size()), message.data());
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
    const std::scoped_lock lock(Guard());
    Sink() = std::move(sink);
}

bool IsEnabled() {
    return isEnabled;
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

} // namespace Engine::Log
