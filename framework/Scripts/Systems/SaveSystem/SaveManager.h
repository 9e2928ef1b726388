// The one door to saved progress. A value is a number, a flag, a text, a date-time, an enumeration value, a Record,
// or a vector of these, and is read back as the kind it was saved as.
#pragma once

#include "engine/storage/Table.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::SaveSystem {

class SaveManager {
public:
    template <class T>
    static void Save(std::string_view identifier, const T& value) {
        Storage::Progress().Set(identifier, value);
    }

    // The default is not written back.
    template <class T>
    static T Load(std::string_view identifier, T defaultValue) {
        return Storage::Progress().Get(identifier, std::move(defaultValue));
    }

    static void Delete(std::string_view identifier) { Storage::Progress().Delete(identifier); }
    static void DeleteAll() { Storage::Progress().DeleteAll(); }
    static bool Exists(std::string_view identifier) { return Storage::Progress().Has(identifier); }
};

} // namespace Brantel::Scripts::Systems::SaveSystem
