/*
 * Ties an event's data to the game: prize paths become skin pointers, and the ended flag is loaded
 * and saved under the event's name.
 */
#include "game/Scripts/UI/Event/EventSettings.h"

#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

#include <algorithm>

namespace Zorvek::Scripts::UI::Event {

void EventReward::ResolveSkin(std::vector<Game::SkinSettings>& skins) {
    skin = nullptr;
    if (skinPath.empty())
        return;
    const auto found =
        std::ranges::find_if(skins, [this](const Game::SkinSettings& each) { return each.path == skinPath; });
    if (found == skins.end())
        throw DataError(fmt::format("an event prize names the skin \"{}\", which is not among the skins", skinPath));
    // Points into the caller's vector, so that vector must not reallocate or be destroyed while
    // the prize is in use.
    skin = &*found;
}

void EventSettings::Initialize(std::string assetName) {
    name = std::move(assetName);
    eventIsComplete = SaveManager::Load(Key(), false);
}

void EventSettings::Complete() {
    // Place 1's skin is released whatever place the player took.
    if (!rewards.empty() && rewards.front().Skin())
        rewards.front().Skin()->MakeAvailableForShop();
    eventIsComplete = true;
    SaveManager::Save(Key(), eventIsComplete);
}

} // namespace Zorvek::Scripts::UI::Event
