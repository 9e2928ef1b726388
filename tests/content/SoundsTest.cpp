// Every sound the game ships, heard through the mixer as a player would hear it.
#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/Synthesiser.h"
#include "engine/resources/Resources.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "tests/engine/audio/Samples.h"
#include "tests/engine/device/FakeDevice.h"
#include "tests/support/Phone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace Zorvek::Tests {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

// "Audio/FX/ZK_Button" for each recipe under Audio/, in name order.
std::vector<std::string> ShippedSounds() {
    const fs::path resources = PhoneSettings::BuiltResourceFolder();
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(resources / "Audio"))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            paths.push_back(fs::relative(entry.path(), resources).replace_extension().generic_string());
    std::ranges::sort(paths);
    return paths;
}

double RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// The largest step between neighbours within 5 ms either side of `at`, leaving out the step into `at` itself.
double LargestStepAround(std::span<const float> samples, std::size_t at) {
    const std::size_t reach = SampleRate / 200;
    double largest = 0;
    for (std::size_t i = at - reach; i <= at + reach; ++i)
        if (i != at)
            largest = std::max(largest, std::abs(static_cast<double>(samples[i]) - samples[i - 1]));
    return largest;
}

class ShippedSound : public testing::TestWithParam<std::string> {};

// Played at full volume from its first sample: one pass, and for a loop the start of the next, so that the seam is
// heard as it is in play.
TEST_P(ShippedSound, IsHeardUnclippedAndALoopMeetsItsStartWithoutAClick) {
    const std::string path = GetParam();
    Testing::FakeDevice device;
    device.resources = PhoneSettings::BuiltResourceFolder();
    const SoundRecipe recipe = SoundRecipe::Load(device.resources / (path + ".json"), path);
    const std::size_t length = Synthesise(recipe).samples.size();
    ASSERT_GT(length, 0);

    const auto output = OpenAlOutput::Loopback();
    SoundOutput::SetCurrent(output.get());
    output->Start(AudioClip{path}, {.volume = 1, .loop = recipe.loop});
    output->WaitUntilPrepared();
    std::vector<float> heard(length + SampleRate / 10);
    output->RenderInto(heard);
    const std::span<const float> pass = std::span<const float>(heard).first(length);

    EXPECT_GT(RootMeanSquare(pass), 0.02) << path << " is all but silent";
    EXPECT_LT(Testing::Peak(pass), 0.95) << path << " reaches full scale";
    const double seconds = static_cast<double>(length) / SampleRate;
    if (recipe.loop) {
        ASSERT_GT(length, SampleRate / 100) << path;
        const double seam = std::abs(static_cast<double>(heard[length]) - heard[length - 1]);
        EXPECT_LE(seam, 1.5 * LargestStepAround(heard, length) + 1e-4) << path << " clicks where it starts again";
        // Music is heard through a whole 90 s level and should not come round too often in it.
        if (path.starts_with("Audio/Music/") && path != "Audio/Music/ZK_Wind") {
            EXPECT_GE(seconds, 60) << path;
        }
    } else {
        EXPECT_LT(seconds, 2.5) << path << " is long for an effect";
    }
}

INSTANTIATE_TEST_SUITE_P(Audio, ShippedSound, testing::ValuesIn(ShippedSounds()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(info.param.rfind('/') + 1);
                         });

// The data store's clips start to be made at launch, so that none waits when it is first played, and each has its
// recipe.
TEST(ShippedSounds, EveryClipOfTheDataStoreIsPreparedAtLaunchFromItsRecipe) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        EXPECT_EQ(app.sound.prepared.size(), 12);
        EXPECT_THAT(app.sound.prepared, testing::Contains(Scripts::Game::GameDataManager::AudioButton));
        for (const AudioClip& clip : app.sound.prepared)
            EXPECT_TRUE(Resources::Exists(clip.path)) << clip.path;
    });
}

} // namespace
} // namespace Zorvek::Tests
