/*
 * Changes the in-memory map of encoded texts and notes every changed key in unsavedKeys, from
 * which the store later writes the rows; nothing here touches the disk.
 */
#include "engine/storage/Table.h"

#include "engine/core/Log.h"

namespace Engine {

std::vector<std::string> Table::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values)
        keys.push_back(key);
    return keys;
}

// A key that is unsaved but has no value is deleted at the next commit.
void Table::Delete(std::string_view key) {
    // An absent key needs no note: it has no stored row, or its deletion is noted already.
    if (const auto found = values.find(key); found != values.end()) {
        unsavedKeys.emplace(key);
        values.erase(found);
    }
}

void Table::DeleteAll() {
    // The keys come from the map, so they are noted before it is emptied.
    for (const auto& [key, value] : values)
        unsavedKeys.insert(key);
    values.clear();
}

void Table::SetText(std::string_view key, std::string text) {
    values.insert_or_assign(std::string(key), std::move(text));
    unsavedKeys.emplace(key);
}

void Table::ReportUnreadable(const DataError& error) {
    Log::Warning("a saved value is unreadable and its default is used: {}", error.what());
}

void Table::ReportOtherKind(const DataError& error) {
    Log::Error("a saved value is not of the kind asked for, and its default is used: {}", error.what());
}

} // namespace Engine
