// One skin: its authored look and unlock rule, and the player's saved progress toward it.
#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Data.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Game/Data/SkinRarityType.h"
#include "game/Scripts/Game/Data/SkinType.h"
#include "game/Scripts/Game/Data/UnlockType.h"

#include <string>

namespace Zorvek::Scripts::Game {

class SkinSettings {
public:
    const Template& Head() const { return head; }
    const Template& Body() const { return body; }
    const Template& Tail() const { return tail; }
    const Engine::Sprite& SkinIcon() const { return skinIcon; }
    // The glow while the snake sprints.
    Color SpeedBoostEmissionColor() const { return _speedBoostEmissionColor; }
    Game::SkinType SkinType() const { return skinType; }
    Game::SkinRarityType SkinRarityType() const { return skinRarityType; }
    bool UnlockFromStart() const { return unlockFromStart; }
    // For an island's skin: the island's number, counted from 1.
    int LevelIndex() const { return levelIndex; }
    Game::UnlockType UnlockType() const { return unlockType; }
    int AvdCountForUnlock() const { return avdCountForUnlock; }

    // The resource path the skin was loaded from.
    std::string path;

    // Saved progress. Each only ever moves forward.
    bool LevelUnlocked = false;
    int AdvCountUnlocked = 0;
    // Whether the shop offers the skin; the tuning gives the value before anything is saved.
    bool AvailableForShop = false;
    bool Unlocked = false;
    // The current skin. Not saved: the store keeps the choice.
    bool IsSelect = false;
    // For a Rare skin: the best snake level reached on its island.
    int UnlockProgress = 0;

    void LoadData();
    void Select() { IsSelect = true; }
    void Deselect() { IsSelect = false; }
    void UnlockSkin();
    void UnlockLevel();
    void UnlockAdv();
    void SetProgress(int unlockProgress);
    void MakeAvailableForShop();

    static void Fields(auto& self, auto field) {
        field("head", self.head);
        field("body", self.body);
        field("tail", self.tail);
        field("skinIcon", self.skinIcon);
        field("speedBoostEmissionColor", self._speedBoostEmissionColor);
        field("skinType", self.skinType);
        field("skinRarityType", self.skinRarityType);
        field("unlockFromStart", self.unlockFromStart);
        field("levelIndex", self.levelIndex);
        field("unlockType", self.unlockType);
        field("avdCountForUnlock", self.avdCountForUnlock);
        field("availableForShop", self.availableForShop);
    }

private:
    std::string KeyFor(std::string_view prefix) const;

    Template head;
    Template body;
    Template tail;
    Engine::Sprite skinIcon;
    Color _speedBoostEmissionColor;
    Game::SkinType skinType{};
    Game::SkinRarityType skinRarityType{};
    bool unlockFromStart = false;
    int levelIndex = 0;
    Game::UnlockType unlockType{};
    int avdCountForUnlock = 0;
    bool availableForShop = false;
};

} // namespace Zorvek::Scripts::Game
