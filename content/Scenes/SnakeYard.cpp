#include "content/Scenes/SnakeYard.h"

#include "content/Layers.h"
#include "engine/models/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Level/DestroyManager.h"

namespace Zorvek::Content {

namespace {

// Half the lawn's side, in world units.
constexpr float YardHalfSide = 40;
constexpr Color Grass = Color::Rgb(0x7CD04A);
constexpr Color DarkGrass = Color::Rgb(0x6CC23F);

// A chequer of two greens, so that motion shows.
MeshPtr LawnMesh() {
    MeshBuilder lawn;
    constexpr float Tile = 2;
    for (float x = -YardHalfSide; x < YardHalfSide; x += Tile) {
        for (float z = -YardHalfSide; z < YardHalfSide; z += Tile) {
            const bool isDark = static_cast<int>((x + z) / Tile) % 2 != 0;
            lawn.AddBox({x + Tile / 2, YardGroundHeight, z + Tile / 2}, {Tile, 0, Tile},
                        {.color = isDark ? DarkGrass : Grass});
        }
    }
    return lawn.Build();
}

void BuildYard(SceneObject& root) {
    SceneObject& ground = root.AddChild("Ground");
    ground.SetLayer(Layers::Ground).SetTag(Brantel::Scripts::Utilities::Tags::Ground);
    const MeshPtr lawn = LawnMesh();
    ground.Add<MeshRenderer>(lawn);
    ground.Add<MeshCollider>(lawn);

    SceneObject& sun = root.AddChild("Sun");
    sun.SetForward({0.45f, -0.8f, 0.4f});
    sun.Add<Light>();

    // The level camera: 57 degrees down, about 13 units across at the ground.
    const Vector3 forward = AngleAxis(57, World::Right) * World::Forward;
    SceneObject& eye = root.AddChild("Main Camera", -forward * 30.0f);
    eye.SetForward(forward);
    eye.Add<Camera>(Camera::Settings{.background = Color::Rgb(0x2FA6EA)});

    root.AddChild("Destroy Manager").Add<Scripts::Game::DestroyManager>();
}

} // namespace

void RegisterSnakeYard() {
    Template::Register("Scenes/Snake Yard", BuildYard);
}

} // namespace Zorvek::Content
