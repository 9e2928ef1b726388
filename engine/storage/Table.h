// Typed values under text keys that outlive the process. Reads come from memory; all writes of a frame, to both
// tables, reach the disk together or not at all.
#pragma once

#include "engine/storage/Encoding.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace Engine {

class Table {
public:
    template <class T>
    void Set(std::string_view key, const T& value) {
        SetText(key, Encode(value));
    }

    // `fallback` when the key is absent, or, with a log line, when its value cannot be read as a T. A value that is
    // whole but of another kind than asked for is the caller's mistake, and is logged as an error.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        if (found == values.end())
            return fallback;
        std::optional<Data> stored;
        try {
            stored = Data::Parse(found->second, found->first);
        } catch (const DataError& error) {
            ReportUnreadable(error);
            return fallback;
        }
        try {
            return stored->template As<T>();
        } catch (const DataError& error) {
            ReportOtherKind(error);
            return fallback;
        }
    }

    bool Has(std::string_view key) const { return values.contains(key); }
    std::vector<std::string> Keys() const;
    void Delete(std::string_view key);
    void DeleteAll();

private:
    friend class Store;

    void SetText(std::string_view key, std::string text);
    static void ReportUnreadable(const DataError& error);
    static void ReportOtherKind(const DataError& error);

    std::map<std::string, std::string, std::less<>> values;
    std::set<std::string, std::less<>> unsavedKeys;
};

// The store cannot be had: another copy of the game holds it, or its folder cannot be used at all.
struct StoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace Storage {
// The game's saved progress.
Table& Progress();
// Stored preferences, which wiping the progress leaves alone.
Table& Preferences();

// Opens the store in `folder` for this process alone and reads both tables into memory. A damaged file is moved
// aside, never overwritten. Throws a StoreError when the store cannot be had.
void Open(const std::filesystem::path& folder);
// Writes every change since the last commit, to both tables, as one transaction. A failure is logged, the changes
// are kept, and the next commit tries again.
void Commit();
// Commits and lets the store go.
void Close();
} // namespace Storage

} // namespace Engine
