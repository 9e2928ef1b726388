// A read-only view of one value in a JSON document. It knows where it lies, so every complaint names file and field.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Math.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// Content that is missing or malformed. At launch it ends the game with its message.
struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

// A record that lists its fields can be read from tuning and kept in the save store:
//
//     static void Fields(auto& self, auto field) { field("name", self.name); field("count", self.count); }
template <class T>
concept Record = requires(T& record, void (*field)(...)) {
    T::Fields(record, field);
};

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

class Data {
public:
    static Data Parse(std::string_view json, std::string source);

    bool Has(std::string_view key) const;
    Data operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::vector<Data> Items() const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    // Reads bool, int, float, double, std::string, DateTime, Vector2 and Vector3 ([x, y, z]), Color ("#RRGGBB[AA]"),
    // Curve ([[time, value], ...]), Gradient ([[time, colour], ...]), an enumeration by name or number, a vector of
    // any of these, a Record, and whatever has a `static T From(const Data&)`.
    template <class T>
    T As() const {
        T value{};
        if constexpr (requires { T::From(*this); }) {
            value = T::From(*this);
        } else if constexpr (NamedEnum<T>) {
            value = static_cast<T>(IndexAmong({NamesOf(T{}).data(), NamesOf(T{}).size()}));
        } else if constexpr (List<T>) {
            for (const Data& item : Items())
                value.push_back(item.As<typename T::value_type>());
        } else if constexpr (Record<T>) {
            T::Fields(value, [this]<class Field>(const char* key, Field& field) { field = Get<Field>(key); });
        } else {
            Read(value);
        }
        return value;
    }

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].template As<T>();
    }
    // `fallback` when the key is absent or null.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        return Has(key) ? Get<T>(key) : fallback;
    }

    // Throws a DataError: "<file>: <field>: <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Node;
    explicit Data(std::shared_ptr<const Node> node) : node(std::move(node)) {}

    int IndexAmong(std::span<const char* const> names) const;
    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(DateTime& value) const;
    void Read(Vector2& value) const;
    void Read(Vector3& value) const;
    void Read(Color& value) const;
    void Read(Curve& value) const;
    void Read(Gradient& value) const;

    std::shared_ptr<const Node> node;
};

} // namespace Engine
