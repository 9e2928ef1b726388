/*
 * Checks how resources are found, read and listed by a path without extension, against real files
 * in a temporary folder. The fixture points its fake device at that folder, fills it before each
 * test and deletes it afterwards. The tests then use the static Resources calls and
 * Sprite::Exists, which take paths relative to the folder.
 */
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"

#include "tests/engine/device/FakeDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace Engine {
namespace {

class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's files. The
        // folder has to be set before the first Write, which builds its path from it.
        device.resources = std::filesystem::temp_directory_path() / ("resources-" + std::to_string(getpid()));
        Write("Skins Settings/Panda.json", R"({"price": 100})");
        Write("Skins Settings/Rare/Zebra.json", R"({"price": 300})");
        Write("Skins Settings/Bear.json", R"({"price": 200})");
        Write("Skins Settings/Notes.txt", "not a skin");
        Write("UI/Icons/Coin.svg", "<svg/>");
        Write("Broken.json", "{");
    }
    // Tests in one process share the same folder name, so it must be gone before the next SetUp.
    void TearDown() override { std::filesystem::remove_all(device.resources); }

    void Write(const std::string& file, const std::string& text) {
        const auto path = device.resources / file;
        // An ofstream creates a file but no folders, so "Skins Settings/Rare" has to exist first.
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a test reads it.
        std::ofstream(path) << text;
    }

    Testing::FakeDevice device;
};

TEST_F(ResourcesTest, LoadsDataByPathWithoutExtension) {
    EXPECT_TRUE(Resources::Exists("Skins Settings/Panda"));
    // Notes.txt exists, but without a second argument the extension looked for is .json.
    EXPECT_FALSE(Resources::Exists("Skins Settings/Notes"));
    EXPECT_TRUE(Resources::Exists("Skins Settings/Notes", ".txt"));
    EXPECT_EQ(Resources::Load("Skins Settings/Panda").Get<int>("price"), 100);
    EXPECT_EQ(Resources::ReadFile("UI/Icons/Coin", ".svg"), "<svg/>");
}

TEST_F(ResourcesTest, ProblemsNameTheFile) {
    EXPECT_THAT([] { Resources::Load("Skins Settings/Koala"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Skins Settings/Koala.json")));
    EXPECT_THAT([] { Resources::Load("Broken"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Broken.json: not valid JSON")));
}

TEST_F(ResourcesTest, ListsTheDataFilesOfAFolderAndBelowInOrder) {
    // Panda was written before Bear, so the order comes from the names and not from creation.
    // Notes.txt is left out.
    EXPECT_EQ(Resources::List("Skins Settings"),
              (std::vector<std::string>{"Skins Settings/Bear", "Skins Settings/Panda", "Skins Settings/Rare/Zebra"}));
    // An unknown folder gives an empty list, not an exception.
    EXPECT_TRUE(Resources::List("Nowhere").empty());
    EXPECT_EQ(Resources::NameIn("Skins Settings/Rare/Zebra"), "Zebra");
    EXPECT_EQ(Resources::NameIn("Zebra"), "Zebra");
}

TEST_F(ResourcesTest, ASpriteExistsAsPictureOrAsModelRecipe) {
    // Coin exists just as .svg and Panda just as .json, so either file is enough; Gem has neither.
    EXPECT_TRUE((Sprite{"UI/Icons/Coin"}.Exists()));
    EXPECT_TRUE((Sprite{"Skins Settings/Panda"}.Exists()));
    EXPECT_FALSE((Sprite{"UI/Icons/Gem"}.Exists()));
    EXPECT_FALSE(Sprite{}.Exists());
}

} // namespace
} // namespace Engine
