// Rivals mid-chase on the first island, seen from the level camera's angle: four rivals of different skins roaming
// among the palms and rocks with their names over them, and the three special boosts wandering between them. Drawn
// offscreen into rivals.png.
#include "engine/render/Camera.h"
#include "game/Scripts/Game/Location.h"
#include "game/Scripts/Game/VFXManager.h"
#include "tests/game/Scripts/Game/Snake/RivalYard.h"
#include "tests/screenshots/Picture.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

TEST(RivalsScreenshot, RivalsMidChaseOnTheFirstIsland) {
    LaunchInYardForPicture(PhonePicture, [](App& app, Picture& picture) {
        GameDataManager::CurrentLocationIndex = 0;
        Random::Seed(7);
        SceneObject& island = Instantiate(GameDataManager::Locations[0].LocationGameObject());
        SceneObject& pop = island.AddChild("VFX Manager");
        pop.Add<VFXManager>(pop.Add<ParticleSystem>("Effects/Boost Pop"));
        std::vector<Vector3> spots;
        for (const Ref<SceneObject>& point : island.Require<Location>().SpawnPoints())
            spots.push_back(point->Position());
        Respawner respawner(spots);

        // Four rivals near the middle, each heading its own way, grown a little as if they had eaten for a while.
        const Vector3 middle = spots[0];
        struct Start {
            SkinType skin;
            const char* name;
            Vector3 offset;
            float turn;
        };
        const Start starts[] = {{SkinType::Dragon, "Ember", {-7, 0, -3}, 75},
                                {SkinType::Unicorn, "Pixie", {-3, 0, 1.5f}, 95},
                                {SkinType::Crocodile, "Snap", {-9, 0, 3.5f}, 85},
                                {SkinType::Zebra, "Stripes", {-5, 0, -7}, 60}};
        std::vector<PlacedRival> rivals;
        for (const Start& start : starts) {
            rivals.push_back(PutRival(start.skin, middle + start.offset + Vector3(0, 0.5f, 0),
                                      AngleAxis(start.turn, World::Up) * World::Forward, start.name));
        }
        app.Step(1);
        for (std::size_t index = 0; index < rivals.size(); ++index)
            Feed(rivals[index].body, 14 + 7 * static_cast<int>(index));
        app.Run(2.5f);
        const auto centreOfRivals = [&rivals] {
            Vector3 centre{};
            for (const PlacedRival& rival : rivals)
                centre += rival.body.Object().Position();
            return centre / static_cast<float>(rivals.size());
        };
        // The special boosts come out among them and pop in.
        const Vector3 among = centreOfRivals();
        const std::pair<const char*, Vector3> boosts[] = {{"Pickups/Rainbow Ball", {1.5f, 1, -1}},
                                                          {"Pickups/Fruits Boost", {-3, 1, 3}},
                                                          {"Pickups/Coins Boost", {4, 1, 4}}};
        for (const auto& [boost, offset] : boosts) {
            Instantiate(Template(boost),
                        {.position = among + offset, .rotation = AngleAxis(Random::Range(0.0f, 360.0f), World::Up)});
        }
        app.Run(1.1f);

        // Over the middle of the rivals, at the level camera's angle, a little higher than in play.
        const Vector3 centre = centreOfRivals();
        const Vector3 forward = AngleAxis(57, World::Right) * World::Forward;
        SceneObject& eye = Scenes::Root().AddChild("Main Camera", Flattened(centre) - forward * 24.0f);
        eye.SetForward(forward);
        eye.Add<Camera>(Camera::Settings{.background = Color::Rgb(0x2FA6EA)});
        app.Step(2);

        picture.SaveFirstDraw("rivals.png");
        const FrameStats& stats = picture.Stats();
        fmt::print("rivals.png: {} draw calls, {} triangles, {} deaths\n", stats.drawCalls, stats.triangles,
                   respawner.deaths);
        EXPECT_LE(stats.drawCalls, 100);
        EXPECT_LE(stats.triangles, 100000);
    });
}

} // namespace
} // namespace Zorvek::Tests
