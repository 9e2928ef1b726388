/*
 * Builds a small test scene in code and registers it as a template. One routine lays a flat
 * chequered lawn, and it serves twice: bare as the collider, and strewn with tufts and flowers as
 * the mesh that is drawn, so the two surfaces match. The yard then gets a sun, a fixed camera, and
 * the same destroy queue and pop effect that the game scene has. No snake is placed here.
 */
#include "content/Scenes/SnakeYard.h"

#include "content/Layers.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/models/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "framework/Scripts/Utilities/Tags.h"
#include "game/Scripts/Game/Level/DestroyManager.h"
#include "game/Scripts/Game/VFXManager.h"

namespace Zorvek::Content {

namespace {

// Half the lawn's side, in world units.
constexpr float YardHalfSide = 40;
constexpr Color Grass = Color::Rgb(0x7CD04A);
constexpr Color DarkGrass = Color::Rgb(0x6CC23F);

// Tufts and flowers lie within this distance of the middle.
constexpr float DecoratedHalfSide = 14;
constexpr int TuftCount = 220;
constexpr int FlowerCount = 50;

// Four thin cones leaning outward, each rooted 0.1 from the middle. The step of 1.7 radians puts
// them at 0, 1.7, 3.4 and 5.1, short of a full turn of 6.28, so the last gap is narrower and the
// tuft looks less regular. `turn` rotates the whole tuft.
void AddTuft(MeshBuilder& lawn, Vector3 at, float turn) {
    for (int blade = 0; blade < 4; ++blade) {
        const float angle = turn + static_cast<float>(blade) * 1.7f;
        lawn.AddCone(at + Vector3(std::cos(angle) * 0.1f, 0, std::sin(angle) * 0.1f),
                     {std::cos(angle) * 0.35f, 1, std::sin(angle) * 0.35f}, 0.06f, 0.3f,
                     {.color = Color::Rgb(0x4FA834)}, 4);
    }
}

// Five flat petals 72 degrees apart around a yellow middle, which sits 0.02 higher so that the
// petals do not hide it.
void AddFlower(MeshBuilder& lawn, Vector3 at, Color petals) {
    for (int petal = 0; petal < 5; ++petal) {
        const float angle = static_cast<float>(petal) * 2 * Pi / 5;
        lawn.AddEllipsoid(at + Vector3(std::cos(angle) * 0.1f, 0.05f, std::sin(angle) * 0.1f), {0.08f, 0.03f, 0.08f},
                          {.color = petals}, 3, 5);
    }
    lawn.AddEllipsoid(at + Vector3(0, 0.07f, 0), Vector3(0.05f), {.color = Color::Rgb(0xFFD93B)}, 3, 5);
}

// A chequer of two greens, so that motion shows.
void AddChequer(MeshBuilder& lawn) {
    constexpr float Tile = 2;
    for (float x = -YardHalfSide; x < YardHalfSide; x += Tile) {
        for (float z = -YardHalfSide; z < YardHalfSide; z += Tile) {
            // Both x and z are multiples of the tile, so the division is exact and a step to the
            // next tile changes it by one. Left of the middle the remainder can be -1, which is
            // why it is compared with 0 and not with 1: x = -40, z = -38 gives -39, remainder -1,
            // dark.
            const bool isDark = static_cast<int>((x + z) / Tile) % 2 != 0;
            lawn.AddBox({x + Tile / 2, YardGroundHeight, z + Tile / 2}, {Tile, 0, Tile},
                        {.color = isDark ? DarkGrass : Grass});
        }
    }
}

MeshPtr FlatLawnMesh() {
    MeshBuilder lawn;
    AddChequer(lawn);
    return lawn.Build();
}

// The same with tufts and flowers scattered over the middle, the same every time.
MeshPtr DecoratedLawnMesh() {
    MeshBuilder lawn;
    AddChequer(lawn);
    // The fixed seed keeps the layout from changing between runs. Tufts and flowers draw from this
    // one sequence, so a change in the number of tufts also moves the flowers.
    RandomSequence scatter(11);
    const auto somewhere = [&scatter] {
        return Vector3(scatter.Range(-DecoratedHalfSide, DecoratedHalfSide), YardGroundHeight,
                       scatter.Range(-DecoratedHalfSide, DecoratedHalfSide));
    };
    for (int tuft = 0; tuft < TuftCount; ++tuft)
        AddTuft(lawn, somewhere(), scatter.Range(0.0f, 2 * Pi));
    const Color petals[] = {Colors::White, Color::Rgb(0xFF9ECF)};
    for (int flower = 0; flower < FlowerCount; ++flower)
        AddFlower(lawn, somewhere(), petals[flower % 2]);
    return lawn.Build();
}

void BuildYard(SceneObject& root) {
    SceneObject& ground = root.AddChild("Ground");
    ground.SetLayer(Layers::Ground).SetTag(Brantel::Scripts::Utilities::Tags::Ground);
    ground.Add<MeshRenderer>(DecoratedLawnMesh());
    // The collider leaves out the tufts and flowers, so that nothing on the lawn catches on them.
    ground.Add<MeshCollider>(FlatLawnMesh());

    SceneObject& sun = root.AddChild("Sun");
    sun.SetForward({0.45f, -0.8f, 0.4f});
    sun.Add<Light>();

    // The level camera: 57 degrees down, about 13 units across at the ground.
    const Vector3 forward = AngleAxis(57, World::Right) * World::Forward;
    // Backing off along its own view line keeps the camera aimed at the yard's origin, from about
    // 25 units up and 16 back.
    SceneObject& eye = root.AddChild("Main Camera", -forward * 30.0f);
    eye.SetForward(forward);
    eye.Add<Camera>(Camera::Settings{.background = Color::Rgb(0x2FA6EA)});

    root.AddChild("Destroy Manager").Add<Scripts::Game::DestroyManager>();
    SceneObject& pop = root.AddChild("VFX Manager");
    pop.Add<Scripts::Game::VFXManager>(pop.Add<ParticleSystem>("Effects/Boost Pop"));
}

} // namespace

void RegisterSnakeYard() {
    Template::Register("Scenes/Snake Yard", BuildYard);
}

} // namespace Zorvek::Content
