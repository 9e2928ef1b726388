/*
 * Parses JSON text and hands out views of its values, checking the kind of a value when it is
 * read. Parse makes the root view; operator[] and Items make views of deeper values, each with its
 * own Node that shares the document and carries the path so far. As, in the header, picks a Read
 * overload or goes through Items or Get. The Read overloads for richer types build on the simpler
 * ones, so a wrong value is reported under its own field. Problems leave as a DataError, mostly
 * through Fail.
 */
#include "engine/resources/Data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

using Json = nlohmann::json;

// One place in a parsed document. The document is shared, so a view keeps it alive however long it is held.
struct Data::Node {
    std::shared_ptr<const Json> document;
    const Json* value; // null where a key is missing
    std::string source;
    std::string field; // "skins[2].name"; empty for the whole document
};

namespace {

// Words for the messages. A missing key and a JSON null both count as nothing.
const char* KindOf(const Json* value) {
    if (!value || value->is_null())
        return "nothing";
    switch (value->type()) {
    case Json::value_t::boolean:
        return "a flag";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "something unreadable";
    }
}

// "2027-03-14 09:26:53", with up to six digits of a second after it: ".25".
std::optional<DateTime> ParseDateTime(std::string_view text) {
    int parts[6] = {};
    constexpr char Separators[] = {'-', '-', ' ', ':', ':'};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    // The year takes four characters and the other parts two, so "2027-3-14" is refused at the
    // month. from_chars stops at the first character that does not belong to the number, and the
    // next round checks that one as the separator.
    for (int index = 0; index < 6; ++index) {
        if (index > 0) {
            if (at == end || *at != Separators[index - 1])
                return std::nullopt;
            ++at;
        }
        const auto result = std::from_chars(at, end, parts[index]);
        if (result.ec != std::errc() || result.ptr - at != (index == 0 ? 4 : 2))
            return std::nullopt;
        at = result.ptr;
    }
    TimeSpan fraction{};
    if (at != end && *at == '.') {
        ++at;
        int digits = 0;
        std::int64_t micros = 0;
        for (; at != end && *at >= '0' && *at <= '9' && digits < 6; ++at, ++digits)
            micros = micros * 10 + (*at - '0');
        if (digits == 0)
            return std::nullopt;
        // Scales the digits to microseconds: ".25" gives 25 after two digits, and four more tens
        // make it 250000. A seventh digit is left unread and refused by the end check below.
        for (; digits < 6; ++digits)
            micros *= 10;
        fraction = TimeSpan(micros);
    }
    if (at != end)
        return std::nullopt;

    namespace chrono = std::chrono;
    const chrono::year_month_day date{chrono::year(parts[0]), chrono::month(static_cast<unsigned>(parts[1])),
                                      chrono::day(static_cast<unsigned>(parts[2]))};
    // ok() knows the length of each month, so 2027-02-29 is refused, as 2027 is no leap year.
    if (!date.ok() || parts[3] > 23 || parts[4] > 59 || parts[5] > 59)
        return std::nullopt;
    return MakeDateTime(parts[0], static_cast<unsigned>(parts[1]), static_cast<unsigned>(parts[2]), parts[3], parts[4],
                        parts[5]) +
           fraction;
}

} // namespace

Data Data::Parse(std::string_view json, std::string source) {
    auto document = std::make_shared<Json>();
    try {
        *document = Json::parse(json);
    } catch (const Json::exception& error) {
        // The library's own exception becomes a DataError, so bad syntax reaches callers as the
        // same type as a bad value.
        throw DataError(fmt::format("{}: not valid JSON: {}", source, error.what()));
    }
    // Taken before `document` is moved from. Moving the shared pointer leaves the Json where it
    // is, so `root` stays valid.
    const Json* root = document.get();
    return Data(std::make_shared<Node>(Node{std::move(document), root, std::move(source), {}}));
}

// Does not fail on a value of the wrong kind: what is not an object has no keys. A key set to null
// counts as absent, which Get with a fallback rests on.
bool Data::Has(std::string_view key) const {
    if (!IsObject())
        return false;
    const auto found = node->value->find(key);
    return found != node->value->end() && !found->is_null();
}

// A missing key is no error yet: the result is a view without a value, and reading it as a number
// or a text fails under its full field name. Looking further into such a view gives another, so
// ["a"]["b"] without an "a" is an empty view named "a.b". A value of another kind, such as a
// number, fails at once.
Data Data::operator[](std::string_view key) const {
    if (!IsObject() && !IsNull())
        Fail(fmt::format("has no field \"{}\": it is {}", key, KindOf(node->value)));
    const Json* value = nullptr;
    if (IsObject()) {
        const auto found = node->value->find(key);
        if (found != node->value->end())
            value = &*found;
    }
    std::string field = node->field.empty() ? std::string(key) : fmt::format("{}.{}", node->field, key);
    return Data(std::make_shared<Node>(Node{node->document, value, node->source, std::move(field)}));
}

// nlohmann::json keeps the keys of an object sorted, so they come in that order and not in the
// document's.
std::vector<std::string> Data::Keys() const {
    if (!IsObject())
        Fail(fmt::format("expected an object, found {}", KindOf(node->value)));
    std::vector<std::string> keys;
    for (const auto& item : node->value->items())
        keys.push_back(item.key());
    return keys;
}

std::vector<Data> Data::Items() const {
    if (!IsList())
        Fail(fmt::format("expected a list, found {}", KindOf(node->value)));
    std::vector<Data> items;
    items.reserve(node->value->size());
    for (std::size_t index = 0; index < node->value->size(); ++index) {
        // Elements are pointed at, not copied, which holds because the Node shares the document
        // and nobody changes it. The third item of "skins" is named "skins[2]".
        items.push_back(Data(std::make_shared<Node>(
            Node{node->document, &(*node->value)[index], node->source, fmt::format("{}[{}]", node->field, index)})));
    }
    return items;
}

bool Data::IsNull() const {
    return !node->value || node->value->is_null();
}

// Takes whole and fractional numbers alike; true and false are not numbers.
bool Data::IsNumber() const {
    return node->value && node->value->is_number();
}

bool Data::IsText() const {
    return node->value && node->value->is_string();
}

bool Data::IsList() const {
    return node->value && node->value->is_array();
}

bool Data::IsObject() const {
    return node->value && node->value->is_object();
}

void Data::Fail(std::string_view problem) const {
    // The root has no field name, so its message goes without that part.
    if (node->field.empty())
        throw DataError(fmt::format("{}: {}", node->source, problem));
    throw DataError(fmt::format("{}: {}: {}", node->source, node->field, problem));
}

// A text must equal one of the names exactly. Anything else is read as a whole number: with three
// names, 2 is taken and 3 is refused. As casts the result to the enumeration, so the order of the
// names has to follow its values from zero.
int Data::IndexAmong(std::span<const char* const> names) const {
    if (IsText()) {
        const auto& name = node->value->get_ref<const std::string&>();
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (name == names[index])
                return static_cast<int>(index);
        }
        Fail(fmt::format("\"{}\" is none of the names it may take", name));
    }
    int index = 0;
    Read(index);
    if (index < 0 || static_cast<std::size_t>(index) >= names.size())
        Fail(fmt::format("{} is outside 0..{}", index, names.size() - 1));
    return index;
}

void Data::Read(bool& value) const {
    if (!node->value || !node->value->is_boolean())
        Fail(fmt::format("expected true or false, found {}", KindOf(node->value)));
    value = node->value->get<bool>();
}

void Data::Read(int& value) const {
    // A double holds each int exactly, so the check can run on it: 3.0 passes as 3, while 3.5 and
    // 2147483648 fail.
    double number = 0;
    Read(number);
    // Tuning may write a whole number as 3.0; anything else would lose part of itself.
    if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        Fail(fmt::format("expected a whole number, found {}", node->value->dump()));
    // The range has been checked by now, so neither cast can change the number.
    value = node->value->is_number_integer() ? static_cast<int>(node->value->get<std::int64_t>())
                                             : static_cast<int>(number);
}

void Data::Read(float& value) const {
    double number = 0;
    Read(number);
    value = static_cast<float>(number);
}

// The int and float overloads come through here, so a text or a missing value gets the same
// complaint from all three.
void Data::Read(double& value) const {
    if (!IsNumber())
        Fail(fmt::format("expected a number, found {}", KindOf(node->value)));
    value = node->value->get<double>();
}

void Data::Read(std::string& value) const {
    if (!IsText())
        Fail(fmt::format("expected a text, found {}", KindOf(node->value)));
    value = node->value->get<std::string>();
}

void Data::Read(DateTime& value) const {
    std::string text;
    Read(text);
    const auto time = ParseDateTime(text);
    if (!time)
        Fail(fmt::format("\"{}\" is not a date and time like 2027-03-14 09:26:53", text));
    value = *time;
}

void Data::Read(Vector2& value) const {
    // Reading a vector of floats gives each number its own field, so a text in the second place of
    // "position" is reported at "position[1]".
    const auto numbers = As<std::vector<float>>();
    if (numbers.size() != 2)
        Fail(fmt::format("expected [x, y], found {} numbers", numbers.size()));
    value = {numbers[0], numbers[1]};
}

void Data::Read(Vector3& value) const {
    const auto numbers = As<std::vector<float>>();
    if (numbers.size() != 3)
        Fail(fmt::format("expected [x, y, z], found {} numbers", numbers.size()));
    value = {numbers[0], numbers[1], numbers[2]};
}

void Data::Read(Color& value) const {
    std::string text;
    // Read as a text first, so a number here is reported as the wrong kind of value and not as a
    // bad colour.
    Read(text);
    const auto color = Color::Parse(text);
    if (!color)
        Fail(fmt::format("\"{}\" is not a colour like #RRGGBB or #RRGGBBAA", text));
    value = *color;
}

namespace {

// A key is a pair: [time, value].
template <class T>
Keyframe<T> KeyIn(const Data& pair) {
    // Items extends the field name, so a bad time in the second key of "fade" is reported at
    // "fade[1][0]".
    const auto items = pair.Items();
    if (items.size() != 2)
        pair.Fail(fmt::format("expected [time, value], found {} items", items.size()));
    return {items[0].As<float>(), items[1].As<T>()};
}

} // namespace

void Data::Read(Curve& value) const {
    // Keys are added in the document's order, without sorting, and an empty list adds none.
    for (const Data& pair : Items())
        value.keys.push_back(KeyIn<float>(pair));
}

// Each key gives colour and alpha at once.
void Data::Read(Gradient& value) const {
    // The colour key is made opaque and the alpha goes into a key of its own at the same time:
    // [0.5, "#FF000080"] gives an opaque red key and an alpha key, both at 0.5.
    for (const Data& pair : Items()) {
        const auto key = KeyIn<Color>(pair);
        value.colorKeys.push_back({key.time, key.value.WithAlpha(1)});
        value.alphaKeys.push_back({key.time, key.value.a});
    }
}

} // namespace Engine
