/*
 * Checks that JSON text can be read as typed values, and that a value of the wrong kind raises a
 * DataError saying where it sits. Rarity and Skin play the part of a caller's own types: NamesOf
 * supplies the names of an enum and Skin::Fields lists the fields of a record. Each test goes from
 * text through Data::Parse to Get, As or the index operator, and the tests share no state.
 */
#include "engine/resources/Data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using testing::HasSubstr;

// The values run from 0 to 2 without gaps, so a number in the JSON picks one by position: 2 is
// Legendary, and 3 is refused as outside 0..2.
enum class Rarity { Common, Rare, Legendary };
// Keep the names in the order of the enumerators, since position links the two: "Rare" at index 1
// reads as Rarity::Rare. Standing in the enum's own namespace lets argument-dependent lookup find
// it.
constexpr auto NamesOf(Rarity) {
    return std::array{"Common", "Rare", "Legendary"};
}

struct Skin {
    std::string name;
    // The 0 does not make the field optional: a record without a price is refused.
    int price = 0;
    Rarity rarity = Rarity::Common;
    std::vector<Vector3> spots;

    // The type of self is deduced, so one list can serve const and mutable records. Each call
    // pairs a JSON key with its member.
    static void Fields(auto& self, auto field) {
        field("name", self.name);
        field("price", self.price);
        field("rarity", self.rarity);
        field("spots", self.spots);
    }
};

TEST(Data, ReadsEveryKindOfValue) {
    const Data data = Data::Parse(R"({
        "flag": true, "count": 3, "whole": 4.0, "speed": 2.5, "name": "Panda",
        "since": "2027-03-14 09:26:53", "precise": "2027-03-14 09:26:53.000250",
        "at": [1, 2], "spot": [1, 2, 3], "tint": "#FF000080",
        "curve": [[0, 1], [1, 3]], "fade": [[0, "#000000"], [1, "#FFFFFF00"]],
        "rarity": "Rare", "rarityNumber": 2, "prices": [1, 2, 3]
    })",
                                  "Settings.json");
    EXPECT_TRUE(data.Get<bool>("flag"));
    EXPECT_EQ(data.Get<int>("count"), 3);
    // 4.0 has no fraction and so passes as an int, while 2.5 is refused further down.
    EXPECT_EQ(data.Get<int>("whole"), 4);
    EXPECT_EQ(data.Get<float>("speed"), 2.5f);
    EXPECT_EQ(data.Get<double>("count"), 3.0);
    EXPECT_EQ(data.Get<std::string>("name"), "Panda");
    EXPECT_EQ(data.Get<DateTime>("since"), MakeDateTime(2027, 3, 14, 9, 26, 53));
    EXPECT_EQ(data.Get<DateTime>("precise"), MakeDateTime(2027, 3, 14, 9, 26, 53) + std::chrono::microseconds(250));
    EXPECT_EQ(data.Get<Vector2>("at"), Vector2(1, 2));
    EXPECT_EQ(data.Get<Vector3>("spot"), Vector3(1, 2, 3));
    // The last two digits are alpha: hexadecimal 80 is 128, hence 128 / 255.
    EXPECT_EQ(data.Get<Color>("tint"), Color::Rgb(0xFF0000, 128 / 255.0f));
    EXPECT_FLOAT_EQ(data.Get<Curve>("curve").Evaluate(0.5f), 2);
    // A colour of six digits is opaque, so alpha runs from 1 to 0 and is 0.5 halfway.
    EXPECT_FLOAT_EQ(data.Get<Gradient>("fade").Evaluate(0.5f).a, 0.5f);
    EXPECT_FLOAT_EQ(data.Get<Gradient>("fade").Evaluate(0.5f).r, 0.5f);
    EXPECT_EQ(data.Get<Rarity>("rarity"), Rarity::Rare);
    EXPECT_EQ(data.Get<Rarity>("rarityNumber"), Rarity::Legendary);
    EXPECT_EQ(data.Get<std::vector<int>>("prices"), (std::vector<int>{1, 2, 3}));
    // With a second argument, an absent field gives that value instead of a complaint.
    EXPECT_EQ(data.Get<int>("missing", 7), 7);
    EXPECT_THAT(data.Keys(), testing::Contains("tint"));
}

TEST(Data, ReadsRecordsAndListsOfThem) {
    const Data data = Data::Parse(
        R"({"skins": [{"name": "Panda", "price": 100, "rarity": "Legendary", "spots": [[0, 1, 0]]}]})", "Skins.json");
    const auto skins = data.Get<std::vector<Skin>>("skins");
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0].name, "Panda");
    EXPECT_EQ(skins[0].price, 100);
    EXPECT_EQ(skins[0].rarity, Rarity::Legendary);
    EXPECT_EQ(skins[0].spots, (std::vector<Vector3>{{0, 1, 0}}));
}

TEST(Data, ComplaintsNameTheFileTheFieldAndTheProblem) {
    struct Case {
        const char* json;
        std::function<void(const Data&)> read;
        const char* message;
    };
    // 3e10 is whole but does not fit a 32-bit int, so it gets the same complaint as 2.5. List
    // positions in the paths count from 0. The last case reads nothing, because its trailing comma
    // already makes Parse throw.
    const Case cases[] = {
        {R"({"count": "three"})", [](const Data& d) { d.Get<int>("count"); },
         "Shop.json: count: expected a number, found a text"},
        {R"({"count": 2.5})", [](const Data& d) { d.Get<int>("count"); }, "Shop.json: count: expected a whole number"},
        {R"({"count": 3e10})", [](const Data& d) { d.Get<int>("count"); }, "Shop.json: count: expected a whole number"},
        {R"({})", [](const Data& d) { d.Get<bool>("isOn"); }, "Shop.json: isOn: expected true or false, found nothing"},
        {R"({"skins": [{"name": "A", "price": 1, "rarity": "Epic", "spots": []}]})",
         [](const Data& d) { d.Get<std::vector<Skin>>("skins"); },
         "Shop.json: skins[0].rarity: \"Epic\" is none of the names"},
        {R"({"skins": [{"name": "A", "price": 1, "rarity": 3, "spots": []}]})",
         [](const Data& d) { d.Get<std::vector<Skin>>("skins"); }, "Shop.json: skins[0].rarity: 3 is outside 0..2"},
        {R"({"skins": [{"name": "A"}]})", [](const Data& d) { d.Get<std::vector<Skin>>("skins"); },
         "Shop.json: skins[0].price: expected a number, found nothing"},
        {R"({"tint": "red"})", [](const Data& d) { d.Get<Color>("tint"); }, "Shop.json: tint: \"red\" is not a colour"},
        {R"({"spot": [1, 2]})", [](const Data& d) { d.Get<Vector3>("spot"); }, "Shop.json: spot: expected [x, y, z]"},
        {R"({"since": "2027-02-30 00:00:00"})", [](const Data& d) { d.Get<DateTime>("since"); },
         "Shop.json: since: \"2027-02-30 00:00:00\" is not a date"},
        {R"({"curve": [[0]]})", [](const Data& d) { d.Get<Curve>("curve"); },
         "Shop.json: curve[0]: expected [time, value]"},
        {R"([1])", [](const Data& d) { d["name"]; }, "Shop.json: has no field \"name\": it is a list"},
        {R"({"a": 1,})", [](const Data&) {}, "Shop.json: not valid JSON"}};
    for (const auto& [json, read, message] : cases) {
        try {
            // Parsing inside the try catches complaints from Parse and from read alike.
            read(Data::Parse(json, "Shop.json"));
            // Reached when nothing was thrown; the failure is recorded and the loop goes on to the
            // next case.
            ADD_FAILURE() << "no complaint about " << json;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << json;
        }
    }
}

TEST(Data, AViewKeepsItsDocumentAlive) {
    // The Data that Parse returns is a temporary, gone at the end of this statement, so name
    // itself has to keep the document alive for the next line.
    const Data name = Data::Parse(R"({"skin": {"name": "Panda"}})", "Skins.json")["skin"]["name"];
    EXPECT_EQ(name.As<std::string>(), "Panda");
}

} // namespace
} // namespace Engine
