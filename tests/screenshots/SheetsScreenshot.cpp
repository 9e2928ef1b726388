// Contact sheets of the content, for judging the art side by side: every skin as a short bending snake in a level's
// light, every food at its level size on its island's ground and again larger, and every island from above and as
// its menu model. Drawn offscreen into sheet-skins.png, sheet-foods.png and sheet-islands.png.
#include "content/Locations/IslandRecipe.h"
#include "content/Locations/Islands.h"
#include "content/Scenes/MenuScene.h"
#include "engine/models/MeshBuilder.h"
#include "engine/models/Models.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldLabel.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"
#include "tests/screenshots/Picture.h"

#include <fmt/core.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace Zorvek::Tests {
namespace {

constexpr Color Ink = Color::Rgb(0x23305C);
constexpr Color Sky = Color::Rgb(0x2FA6EA);
constexpr Vector3 SunDirection{0.45f, -0.8f, 0.4f};
// The gap between cells, in pixels, in the ink of the interface.
constexpr int Gap = 6;
// The level camera: pitched this far down, with this field of view over a phone's 960 pixels of height, from this
// far away.
constexpr float LevelPitch = 57;
constexpr float LevelFieldOfView = 40;
constexpr float LevelHeight = 960;
constexpr float LevelDistance = 33;

// A sheet filled with ink, that cells are pasted into from its top left.
struct Sheet {
    Sheet(int columns, int rows, Pixels cell) : cell(cell) {
        picture.size = {columns * (cell.x + Gap) + Gap, rows * (cell.y + Gap) + Gap};
        picture.rgba.resize(static_cast<std::size_t>(picture.size.x) * picture.size.y * 4);
        for (std::size_t pixel = 0; pixel < picture.rgba.size(); pixel += 4) {
            picture.rgba[pixel] = static_cast<std::uint8_t>(Ink.r * 255);
            picture.rgba[pixel + 1] = static_cast<std::uint8_t>(Ink.g * 255);
            picture.rgba[pixel + 2] = static_cast<std::uint8_t>(Ink.b * 255);
            picture.rgba[pixel + 3] = 255;
        }
    }

    void Paste(const Bitmap& panel, int column, int row) {
        const int left = Gap + column * (cell.x + Gap);
        const int top = Gap + row * (cell.y + Gap);
        // Bitmap rows run from the bottom.
        const int bottom = picture.size.y - top - panel.size.y;
        for (int line = 0; line < panel.size.y; ++line) {
            const std::size_t from = static_cast<std::size_t>(line) * panel.size.x * 4;
            const std::size_t to = (static_cast<std::size_t>(bottom + line) * picture.size.x + left) * 4;
            std::memcpy(&picture.rgba[to], &panel.rgba[from], static_cast<std::size_t>(panel.size.x) * 4);
        }
    }

    Pixels cell;
    Bitmap picture;
};

// One camera that is moved from cell to cell.
class CellCamera {
public:
    explicit CellCamera(SceneObject& root) : root(root) {}

    Bitmap Draw(Renderer& renderer, Pixels size, Vector3 target, float pitch, float distance, float fieldOfView,
                Color background, const std::string& what) {
        if (eye)
            eye->Destroy();
        const Vector3 forward = AngleAxis(pitch, World::Right) * World::Forward;
        eye = &root.AddChild("Sheet Camera", target - forward * distance);
        eye->SetForward(forward);
        eye->Add<Camera>(Camera::Settings{.fieldOfView = fieldOfView, .background = background});
        renderer.Draw(size);
        const FrameStats& stats = renderer.Stats();
        fmt::print("{}: {} draw calls, {} triangles\n", what, stats.drawCalls, stats.triangles);
        return renderer.CaptureScreen();
    }

private:
    SceneObject& root;
    SceneObject* eye = nullptr;
};

// The field of view that draws a cell of this height at the pixel scale of a level on a phone.
float LevelScaleFieldOfView(int cellHeight) {
    const float half = std::tan(glm::radians(LevelFieldOfView / 2)) * static_cast<float>(cellHeight) / LevelHeight;
    return glm::degrees(2 * std::atan(half));
}

WorldLabel& Label(SceneObject& parent, Vector3 at, const std::string& text, float size, float width) {
    WorldLabel& label = parent.AddChild("Name", at)
                            .Add<WorldLabel>(WorldLabel::Style{
                                .size = size, .maxWidth = width, .firstLineColor = Colors::White, .outlineColor = Ink});
    label.SetText(text);
    return label;
}

void AddSun(SceneObject& root) {
    SceneObject& sun = root.AddChild("Sun");
    sun.SetForward(SunDirection);
    sun.Add<Light>();
}

// Every skin as a short snake curled round so that its face turns toward the camera, with the pose given, in a
// level's light: a sheet of five columns.
void DrawSkinSheet(const char* file, const std::function<void(App&, std::vector<PlacedSnake>&)>& pose) {
    constexpr Pixels Cell{300, 270};
    constexpr int Columns = 5;
    constexpr float Spacing = 14;
    constexpr float SnakeSpeed = 4;
    constexpr float SnakeTravel = 7;
    constexpr float CurlRadius = 1.9f;
    // Where on its circle the snake ends: heading left and toward the camera, so that its face is in sight.
    constexpr float EndAngle = -0.64f;
    // From the middle of the circle: the head, which the camera looks at, and the name below it.
    constexpr Vector3 Sight{1.0f, 0.5f, -0.9f};
    constexpr Vector3 NameAt{1.0f, 0.6f, -2.9f};
    LaunchInYardForPicture(Cell, [&](App& app, Picture& picture) {
        PutYard();
        Scenes::Root().Find("Snake Yard")->Find("Main Camera")->Hide();

        const auto& skins = GameDataManager::SkinsSettings;
        const int rows = (static_cast<int>(skins.size()) + Columns - 1) / Columns;
        std::vector<PlacedSnake> snakes;
        std::vector<Vector3> middles;
        for (std::size_t index = 0; index < skins.size(); ++index) {
            const int column = static_cast<int>(index) % Columns;
            const int row = static_cast<int>(index) / Columns;
            const Vector3 middle((column - (Columns - 1) / 2.0f) * Spacing, 0, ((rows - 1) / 2.0f - row) * Spacing);
            middles.push_back(middle);
            snakes.push_back(PutSnake(
                skins[index].SkinType(),
                [middle](float d) {
                    const float angle = EndAngle + (SnakeTravel - d) / CurlRadius;
                    return middle + Vector3(std::cos(angle) * CurlRadius, 0.5f, std::sin(angle) * CurlRadius);
                },
                SnakeSpeed));
        }
        app.Step(1);
        for (PlacedSnake& snake : snakes) {
            Feed(snake.body, 14);
            // The level and the name would only hide the head.
            snake.body.Object().Find("Percent Panel")->Hide();
        }
        app.Run(SnakeTravel / SnakeSpeed);
        for (std::size_t index = 0; index < skins.size(); ++index)
            Label(Scenes::Root(), middles[index] + NameAt, NameOf(skins[index].SkinType()), 0.5f, 8);
        pose(app, snakes);

        Sheet sheet(Columns, rows, Cell);
        CellCamera camera(Scenes::Root());
        for (std::size_t index = 0; index < skins.size(); ++index) {
            const std::string name = NameOf(skins[index].SkinType());
            sheet.Paste(camera.Draw(picture.drawing.renderer, Cell, middles[index] + Sight, LevelPitch, 7.5f,
                                    LevelFieldOfView, Sky, name),
                        static_cast<int>(index) % Columns, static_cast<int>(index) / Columns);
        }
        EXPECT_EQ(skins.size(), 20u);
        SavePng(sheet.picture, file);
    });
}

TEST(SheetsScreenshot, EverySkinAsABendingSnake) {
    DrawSkinSheet("sheet-skins.png", [](App& app, std::vector<PlacedSnake>&) { app.Step(2); });
}

// The same snakes sprinting, in the glow of their skins' colours and with the sparks, each caught at the moment its
// jaw is open widest in a bite.
TEST(SheetsScreenshot, EverySkinSprintingAndBiting) {
    constexpr float WidestBite = 0.07f;
    DrawSkinSheet("sheet-skins-sprint.png", [](App& app, std::vector<PlacedSnake>& snakes) {
        // Held where the other sheet has them, so that the two compare cell by cell.
        for (PlacedSnake& snake : snakes) {
            snake.steering.speed = 0;
            snake.body.ActivateSpeedBoostEffect();
        }
        app.Run(0.5f);
        for (PlacedSnake& snake : snakes)
            snake.body.Eating();
        app.Run(WidestBite);
    });
}

// The first island whose settings list the food, and its ground's colour.
Color GroundOf(const std::string& type) {
    for (const LocationSettings& location : GameDataManager::Locations) {
        for (const auto& food : location.FoodsSettingsForLocation()) {
            if (NameOf(food.FoodType()) == type)
                return Content::IslandRecipe::Load(location.LocationGameObject().Path()).climate.profile.back().color;
        }
    }
    ADD_FAILURE() << type << " lies on no island";
    return Colors::White;
}

TEST(SheetsScreenshot, EveryFoodAtItsLevelSizeAndLarger) {
    // Each food has a column of two cells: at the level's pixel scale, and this many times nearer.
    constexpr Pixels Cell{150, 150};
    constexpr float Larger = 3.2f;
    constexpr int Columns = 10;
    constexpr float Spacing = 12;
    LaunchInYardForPicture(Cell, [&](App& app, Picture& picture) {
        SceneObject& root = Scenes::Root().AddChild("Foods");
        AddSun(root);

        const auto& foods = Resources::Load("Foods Settings")["foods"].Items();
        std::vector<Vector3> places;
        for (std::size_t index = 0; index < foods.size(); ++index) {
            const std::string type = foods[index].Get<std::string>("foodType");
            const Vector3 at(static_cast<float>(index) * Spacing, Content::Islands::HalfSide / 50, 0);
            places.push_back(at);
            root.AddChild("Ground", at - Vector3(0, 0.01f, 0))
                .Add<MeshRenderer>(MeshBuilder().AddBox({}, {Spacing, 0, Spacing}, {.color = GroundOf(type)}).Build());
            SceneObject& food = root.BuildChild("Food", [&](SceneObject& copy) {
                Template(foods[index].Get<std::string>("foodForMenuGameObject")).Build(copy);
            });
            food.SetPosition(at);
            food.SetLocalRotation(AngleAxis(180 + static_cast<float>(index) * 23, World::Up));
            Label(root, at + Vector3(0, 0.05f, -0.55f), foods[index].Get<std::string>("foodType"), 0.16f, 1.3f);
        }
        app.Step(2);

        const int bands = (static_cast<int>(foods.size()) + Columns - 1) / Columns;
        Sheet sheet(Columns, bands * 2, Cell);
        CellCamera camera(root);
        const float levelView = LevelScaleFieldOfView(Cell.y);
        for (std::size_t index = 0; index < foods.size(); ++index) {
            const std::string name = foods[index].Get<std::string>("foodType");
            const int column = static_cast<int>(index) % Columns;
            const int band = static_cast<int>(index) / Columns;
            const Vector3 target = places[index] + Vector3(0, 0.2f, 0);
            sheet.Paste(
                camera.Draw(picture.drawing.renderer, Cell, target, LevelPitch, LevelDistance, levelView, Sky, name),
                column, band * 2);
            sheet.Paste(camera.Draw(picture.drawing.renderer, Cell, target + Vector3(0, 0, -0.2f), LevelPitch,
                                    LevelDistance, levelView / Larger, Sky, name + " larger"),
                        column, band * 2 + 1);
            fmt::print("{}: {} triangles in its model\n", name,
                       Models::LoadMesh(foods[index].Get<std::string>("sprite"))->indices.size() / 3);
        }
        EXPECT_EQ(foods.size(), 19u);
        SavePng(sheet.picture, "sheet-foods.png");
    });
}

TEST(SheetsScreenshot, EveryIslandFromAboveAndAsItsMenuModel) {
    // Each island has a column of two cells: the whole island from the level camera's angle, and its menu model.
    constexpr Pixels Cell{300, 300};
    constexpr int Columns = 5;
    LaunchInYardForPicture(Cell, [&](App& app, Picture& picture) {
        const auto& locations = GameDataManager::Locations;
        const int bands = (static_cast<int>(locations.size()) + Columns - 1) / Columns;
        Sheet sheet(Columns, bands * 2, Cell);
        for (std::size_t index = 0; index < locations.size(); ++index) {
            const LocationSettings& location = locations[index];
            const std::string path = location.LocationGameObject().Path();
            const std::string title = fmt::format("{} {}", index, location.LocationName());
            const int column = static_cast<int>(index) % Columns;
            const int band = static_cast<int>(index) / Columns;
            const Content::IslandRecipe recipe = Content::IslandRecipe::Load(path);
            float reach = 0;
            for (float degrees = 0; degrees < 360; degrees += 5)
                reach = std::max(reach, recipe.Shore(degrees));

            SceneObject& level = Scenes::Root().AddChild("Island");
            level.BuildChild("Island", [&](SceneObject& copy) { Template(path).Build(copy); });
            Label(level, {0, recipe.climate.groundHeight + 1, -reach * 0.95f}, title, reach * 0.16f, reach * 2);
            app.Step(2);
            CellCamera above(level);
            const float distance = reach * 1.08f / std::tan(glm::radians(LevelFieldOfView / 2));
            sheet.Paste(above.Draw(picture.drawing.renderer, Cell, {0, 0, -reach * 0.06f}, LevelPitch, distance,
                                   LevelFieldOfView, recipe.climate.sea, title),
                        column, band * 2);
            level.Destroy();
            app.Step();

            SceneObject& menu = Scenes::Root().AddChild("Menu");
            AddSun(menu);
            menu.BuildChild("Preview", [&](SceneObject& copy) {
                Template(location.LocationPreviewGameObject().Path()).Build(copy);
            });
            // Unlocked, so that the model itself is seen.
            menu.Find("Preview")->Find("Lock")->Hide();
            Label(menu, {0, 1.2f, -Content::Islands::PreviewRadius * 1.15f}, title, 0.9f, 12);
            app.Step(2);
            CellCamera model(menu);
            sheet.Paste(model.Draw(picture.drawing.renderer, Cell, {0, 0.5f, 0}, Content::MenuCameraPitch, 22,
                                   LevelFieldOfView, Color::Rgb(0x1F9BE6), title + " menu"),
                        column, band * 2 + 1);
            menu.Destroy();
            app.Step();
        }
        EXPECT_EQ(locations.size(), 15u);
        SavePng(sheet.picture, "sheet-islands.png");
    });
}

} // namespace
} // namespace Zorvek::Tests
