// The big 3D picture of a skin: copies of its head and tail models under a root that pops in each time the panel
// shows, drawn by a camera of their own into a picture on the canvas. In the shop a skin that cannot be had yet gets
// the locked look: one flat material and, on a phone with memory to spare, an outline.
#pragma once

#include "engine/core/Signal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "game/Scripts/Game/Data/SkinSettings.h"

namespace Zorvek::Scripts::UI {

class PreviewSkinPanel final : public Behaviour {
public:
    struct Settings {
        // The parent and pose of the model copies.
        Required<SceneObject> rootForSkin;
        // The single material of the locked look.
        Material lockedSkinMaterial;
        Color outlineColor;
        // The camera that draws the preview, with its OutlineRenderer.
        Required<SceneObject> specialCamera;
    };

    // Below this much device memory no outline is drawn: it is the costly part of the preview.
    static constexpr int OutlineMemoryMegabytes = 1500;

    // Loads a skin into the preview made last; true asks for the shop's look.
    static inline Action<Game::SkinSettings&, bool> UpdatePreviewSkinAction;

    explicit PreviewSkinPanel(const Settings& settings) : settings(settings) {}

    void LoadSnake(Game::SkinSettings& skin, bool settingForShop);

    // Read by tests and pictures.
    const Game::SkinSettings* CurrentSkin() const { return currentSkin; }
    SceneObject* SnakeHead() const { return snakeHead.Get(); }
    SceneObject* SnakeTail() const { return snakeTail.Get(); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    static bool HasMemoryForOutline();
    bool WantsLockedLook(const Game::SkinSettings& skin) const;
    void PutLockedLook(SceneObject& copy) const;

    Settings settings;
    Ref<SceneObject> snakeHead, snakeTail;
    Game::SkinSettings* currentSkin = nullptr;
    bool isLocked = false;
    // The copies wear the shop's locked look.
    bool showsLockedLook = false;
};

} // namespace Zorvek::Scripts::UI
