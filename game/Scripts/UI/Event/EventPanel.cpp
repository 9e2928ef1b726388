/*
 * Fills the event screen from the event manager's static state whenever the screen is enabled, and
 * again when the manager announces an event's end while the screen is up. Both paths meet in
 * UpdatePanelData, which closes the screen if no unfinished event is current, and otherwise sets
 * the preview, the icons and then the standings.
 */
#include "game/Scripts/UI/Event/EventPanel.h"

#include "engine/core/Random.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/Leaderboard/LeaderBoardPosition.h"
#include "game/Scripts/UI/PreviewSkinPanel.h"
#include "game/Scripts/UI/ScreenFeedback.h"

namespace Zorvek::Scripts::UI::Event {

namespace {

// The glow is fast-forwarded by a random time in this range each time the screen opens, so it looks under way.
constexpr float VfxWarmFrom = 5;
constexpr float VfxWarmTo = 10;
// Places 1 to 3 are the prize places.
constexpr int PrizePlaces = 3;

// A valid index is not enough: the index can still point at an event that is already marked ended,
// and that counts as none running.
const EventSettings* RunningEvent() {
    const int index = EventManager::CurrentEventIndex;
    if (index < 0 || index >= static_cast<int>(EventManager::Events.size()))
        return nullptr;
    const EventSettings& event = EventManager::Events[static_cast<std::size_t>(index)];
    return event.EventIsComplete() ? nullptr : &event;
}

} // namespace

// Subscribed for the object's whole life, not just while it is shown, so the call also reaches a
// hidden screen; OnDestroy must take it off again.
void EventPanel::OnCreate() {
    EventManager::eventCompleteAction.Add(this, &EventPanel::EventEnded);
}

void EventPanel::OnDestroy() {
    EventManager::eventCompleteAction.Remove(this, &EventPanel::EventEnded);
}

void EventPanel::OnEnable() {
    settings.vfx->Simulate(Random::Range(VfxWarmFrom, VfxWarmTo));
    UpdatePanelData();
}

void EventPanel::EventEnded() {
    // A hidden screen has nothing to close, and the preview may be the prize popup's by now.
    if (Object().IsActive())
        UpdatePanelData();
}

void EventPanel::UpdatePanelData() {
    const EventSettings* event = RunningEvent();
    if (!event) {
        // Closed as its back button closes it, click and all.
        OnBackButtonClick();
        return;
    }
    settings.previewSkinPanel->Show();
    // Null when the event has no rewards or its first one carries no skin; the icons then keep the
    // sprites they had.
    SkinSettings* prize = event->Rewards().empty() ? nullptr : event->Rewards().front().Skin();
    if (prize) {
        PreviewSkinPanel::UpdatePreviewSkinAction(*prize, false);
        for (const Ref<Image>& icon : settings.currentEventSkins) {
            if (icon)
                icon->sprite = prize->SkinIcon();
        }
    }
    FillStandings();
}

// Rivals are dealt in list order to the rows the player does not take. In place 2 of four rows,
// the player gets row 2, rivals 0 and 1 get rows 1 and 3, and the last row is hidden. In place 5,
// rivals 0 to 2 fill the top rows and the last row shows the player with a 5.
void EventPanel::FillStandings() {
    const int place = EventManager::PlayerPositionEvent;
    const auto& rivals = EventManager::EnemyDataForLeaderBoardsEvent;
    std::size_t nextRival = 0;
    const std::size_t rows = settings.leaderBoardPositions.size();
    for (std::size_t row = 0; row < rows; ++row) {
        Leaderboard::LeaderBoardPosition* position = settings.leaderBoardPositions[row].Get();
        if (!position)
            continue;
        const bool isLast = row + 1 == rows;
        const int rowPlace = static_cast<int>(row) + 1;
        if (place <= PrizePlaces && place == rowPlace) {
            position->SetData(place, GameDataManager::PlayerName, EventManager::PlayerTotalFruitsCountEvent, true);
            if (settings.leaderBoardPositions.back())
                settings.leaderBoardPositions.back()->Object().Hide();
        } else if (place > PrizePlaces && isLast) {
            // An earlier fill with the player among the prize places may have hidden this row.
            position->Object().Show();
            position->SetData(place, GameDataManager::PlayerName, EventManager::PlayerTotalFruitsCountEvent, true);
        } else if (nextRival < rivals.size()) {
            const EnemyDataForLeaderBoard& rival = rivals[nextRival++];
            position->SetData(rowPlace, rival.Name, rival.FruitsCount, false);
        }
    }
}

void EventPanel::OnBackButtonClick() {
    ClickFeedback();
    Close();
}

void EventPanel::Close() {
    Object().Hide();
    // A popup that was never assigned counts as not showing, so the preview is hidden then too.
    const bool prizeIsShown = settings.openEventSkinPanel && settings.openEventSkinPanel->IsActive();
    if (!prizeIsShown)
        settings.previewSkinPanel->Hide();
}

} // namespace Zorvek::Scripts::UI::Event
