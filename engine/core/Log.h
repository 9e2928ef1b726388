// The log: one line for each message, on standard error unless something else is listening.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
void SetSink(std::function<void(Level, std::string_view)> sink);

// A build for players may turn the log off. Errors are written all the same; the rest is dropped.
bool IsEnabled();
void SetEnabled(bool isEnabled);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Runs a callback; an exception from it, of whatever type, is logged under `who` and goes no further.
template <class Callback>
void Guarded(std::string_view who, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Error("{}: {}", who, error.what());
    } catch (...) {
        Error("{}: an exception that is not a standard one", who);
    }
}

} // namespace Engine::Log
