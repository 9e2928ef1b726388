#include "game/Scripts/UI/PreviewSkinPanel.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/Game/Data/GameDataManager.h"

namespace Zorvek::Scripts::UI {

namespace {

constexpr float PopInSeconds = 0.5f;

} // namespace

bool PreviewSkinPanel::HasMemoryForOutline() {
    return Device::Current().MemoryMegabytes() >= OutlineMemoryMegabytes;
}

void PreviewSkinPanel::OnCreate() {
    if (!HasMemoryForOutline()) {
        if (auto* outlines = settings.specialCamera->Get<OutlineRenderer>())
            outlines->SetEnabled(false);
    }
    UpdatePreviewSkinAction = {this, &PreviewSkinPanel::LoadSnake};
    if (GameDataManager::CurrentSkin)
        LoadSnake(*GameDataManager::CurrentSkin, true);
    Object().Hide();
}

void PreviewSkinPanel::OnEnable() {
    SceneObject& root = *settings.rootForSkin;
    Tweens::Kill(root);
    root.SetLocalScale(0);
    Tweens::Scale(root, 1, PopInSeconds).SetEase(Ease::OutBack);
}

void PreviewSkinPanel::LoadSnake(Game::SkinSettings& skin, bool settingForShop) {
    // The same skin in the same state and the same look keeps its copies, so the shop may ask on every refresh. The
    // look counts too: the preview is shared, and a skin last seen locked in the shop is revealed as a prize in its
    // own colours, or seen again in the shop in its own colours once its level has made it one that ads can win.
    const bool lockedLook = settingForShop && WantsLockedLook(skin);
    if (&skin == currentSkin && isLocked == skin.Unlocked && showsLockedLook == lockedLook)
        return;
    currentSkin = &skin;
    isLocked = skin.Unlocked;
    showsLockedLook = lockedLook;
    if (SceneObject* head = snakeHead.Get())
        head->Destroy();
    if (SceneObject* tail = snakeTail.Get())
        tail->Destroy();

    SceneObject& root = *settings.rootForSkin;
    const Placement placement{.parent = root, .position = root.Position(), .rotation = root.Rotation()};
    SceneObject& head = Instantiate(skin.Head(), placement);
    SceneObject& tail = Instantiate(skin.Tail(), placement);
    const Layer layer = root.Layer();
    for (SceneObject* copy : {&head, &tail})
        copy->Visit([layer](SceneObject& part) { part.SetLayer(layer); });
    snakeHead = head;
    snakeTail = tail;

    if (lockedLook) {
        PutLockedLook(head);
        PutLockedLook(tail);
    }
}

bool PreviewSkinPanel::WantsLockedLook(const Game::SkinSettings& skin) const {
    const bool isWonAtRandomOrByLevel = skin.UnlockType() == UnlockType::Random ||
                                        (skin.UnlockType() == UnlockType::LevelAndAdvertising && !skin.LevelUnlocked);
    if (isWonAtRandomOrByLevel)
        return !skin.Unlocked;
    // A skin that ads can win shows its real colours.
    return !skin.Unlocked && !skin.AvailableForShop;
}

void PreviewSkinPanel::PutLockedLook(SceneObject& copy) const {
    for (MeshRenderer* renderer : copy.GetAllInChildren<MeshRenderer>())
        renderer->Material() = settings.lockedSkinMaterial;
    if (HasMemoryForOutline())
        copy.Add<Outline>(settings.outlineColor);
}

} // namespace Zorvek::Scripts::UI
