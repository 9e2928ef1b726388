#include "game/Scripts/UI/SkinsShopManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/UI/AdChecker.h"
#include "game/Scripts/UI/PreviewSkinForShop.h"
#include "game/Scripts/UI/ScreenFeedback.h"

#include <fmt/core.h>

namespace Zorvek::Scripts::UI {

namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using Brantel::Scripts::Systems::CurrencySystem::GameCurrencyManager;

// The light behind the preview is run on by this many seconds at each opening, so that it looks already going.
constexpr float LightWarmUpMin = 5;
constexpr float LightWarmUpMax = 10;
// The dot of the page shown pops in over this long.
constexpr float DotPopSeconds = 0.2f;

enum Page { CommonPage, RarePage, EpicPage, EventPage, PageCount };

int Balance() {
    return static_cast<int>(GameCurrencyManager::CurrencyAmount());
}

} // namespace

SkinsShopManager::SkinsShopManager(const Settings& settings) : settings(settings) {}

const std::vector<Ref<PreviewSkinForShop>>& SkinsShopManager::Cells(SkinRarityType rarity) const {
    return const_cast<SkinsShopManager*>(this)->CellsOf(rarity);
}

std::vector<Ref<PreviewSkinForShop>>& SkinsShopManager::CellsOf(SkinRarityType rarity) {
    switch (rarity) {
    case SkinRarityType::Rare:
        return previewRareSkinsForShop;
    case SkinRarityType::Epic:
        return previewEpicSkinsForShop;
    case SkinRarityType::Event:
        return previewEventSkinsForShop;
    default:
        return previewCommonSkinsForShop;
    }
}

void SkinsShopManager::OnCreate() {
    AdChecker::AdvertisingChangedState.Add(this, &SkinsShopManager::CheckAdv);
    GameCurrencyManager::OnGameCurrencyChange.Add(this, &SkinsShopManager::OnGameCurrencyChange);
    ResetShopAction.Add(this, &SkinsShopManager::ResetShopData);
    if (Camera* main = Camera::Main()) {
        mainCamera = main->Object();
        mainCameraDefaultDirection = main->Object().Forward();
    }
    LoadData();
}

void SkinsShopManager::OnDestroy() {
    AdChecker::AdvertisingChangedState.Remove(this, &SkinsShopManager::CheckAdv);
    GameCurrencyManager::OnGameCurrencyChange.Remove(this, &SkinsShopManager::OnGameCurrencyChange);
    ResetShopAction.Remove(this, &SkinsShopManager::ResetShopData);
}

void SkinsShopManager::OnEnable() {
    settings.previewSkinPanel->Show();
    HideMenuShopBadge();
    settings.lightVfx->Simulate(Random::Range(LightWarmUpMin, LightWarmUpMax));
    SelectedAnySkin = GameDataManager::CurrentSkin;
    ShowCommonSkinsPanel();
    UpdateShop();
    UpdatePreviewSkinPanel();
    OnSelectionPageChanged();
    ChangeShopButtonsStateAction(true);
    // The islands behind the shop need not be drawn while it covers them.
    if (SceneObject* camera = mainCamera.Get())
        camera->SetForward(World::Up);
}

void SkinsShopManager::OnDisable() {
    // A roulette or a flight of coins that the closing cut short still hands the screen back.
    if (isAnimating)
        FinishAnimation();
    settings.previewSkinPanel->Hide();
    if (SceneObject* camera = mainCamera.Get())
        camera->SetForward(mainCameraDefaultDirection);
}

void SkinsShopManager::LoadData() {
    settings.currentCoinsText->SetText(std::to_string(Balance()));
    const std::string commonPrice = std::to_string(GameDataManager::COMMON_SKIN_PRICE);
    const std::string rarePrice = std::to_string(GameDataManager::RARE_SKIN_PRICE);
    settings.commonPriceActiveText->SetText(commonPrice);
    settings.commonPriceInactiveText->SetText(commonPrice);
    settings.rarePriceActiveText->SetText(rarePrice);
    settings.rarePriceInactiveText->SetText(rarePrice);

    for (Game::SkinSettings& skin : GameDataManager::SkinsSettings) {
        SceneObject* parent = nullptr;
        switch (skin.SkinRarityType()) {
        case SkinRarityType::Common:
            parent = &*settings.commonSkinsRoot;
            break;
        case SkinRarityType::Rare:
            parent = &*settings.rareSkinsRoot;
            break;
        case SkinRarityType::Epic:
            parent = &*settings.epicSkinsRoot;
            break;
        case SkinRarityType::Event:
            parent = &*settings.eventSkinsRoot;
            break;
        default:
            Log::Error("Error?");
            continue;
        }
        auto& cell = Instantiate<PreviewSkinForShop>(settings.previewSkinForShopGameObject, {.parent = *parent});
        // Named after its skin, so that a cell can be found by it.
        cell.Object().SetName(std::string(NameOf(skin.SkinType())));
        CellsOf(skin.SkinRarityType()).push_back(cell);
        cell.SetData(skin, *this, false);
    }
}

void SkinsShopManager::ResetShopData() {
    for (SkinRarityType rarity :
         {SkinRarityType::Common, SkinRarityType::Rare, SkinRarityType::Epic, SkinRarityType::Event}) {
        for (const Ref<PreviewSkinForShop>& cell : CellsOf(rarity)) {
            if (PreviewSkinForShop* shown = cell.Get()) {
                // Hidden at once, so that the new cells take their places in this frame's layout.
                shown->Object().Hide();
                shown->Object().Destroy();
            }
        }
        CellsOf(rarity).clear();
    }
    LoadData();
    UpdateShop();
}

void SkinsShopManager::UpdateShop() {
    for (SkinRarityType rarity :
         {SkinRarityType::Common, SkinRarityType::Rare, SkinRarityType::Epic, SkinRarityType::Event}) {
        for (const Ref<PreviewSkinForShop>& cell : CellsOf(rarity)) {
            if (PreviewSkinForShop* shown = cell.Get())
                shown->UpdateData();
        }
    }
    UpdateAdvButtons();
    UpdateCurrencyButtons();
    UpdatePreviewSkinPanel();
}

void SkinsShopManager::UpdateCurrencyButtons() {
    const int balance = Balance();
    const bool canBuyCommon =
        balance >= GameDataManager::COMMON_SKIN_PRICE && !GameDataManager::AllRandomCommonSkinsUnlocked;
    settings.activeUnlockRandomCommonCurButton->SetShown(canBuyCommon);
    settings.inactiveUnlockRandomCommonCurButton->SetShown(!canBuyCommon);

    if (SelectedLockedSkin) {
        settings.activeUnlockRandomRareCurButton->Hide();
        settings.inactiveUnlockRandomRareCurButton->Hide();
        return;
    }
    const bool canBuyRare = balance >= GameDataManager::RARE_SKIN_PRICE && !GameDataManager::AllRandomRareSkinsUnlocked;
    settings.activeUnlockRandomRareCurButton->SetShown(canBuyRare);
    settings.inactiveUnlockRandomRareCurButton->SetShown(!canBuyRare);
}

void SkinsShopManager::UpdateAdvButtons() {
    const bool ad = AdvertisingManager::IsRewardedAdAvailable();
    const Game::SkinSettings* locked = SelectedLockedSkin;
    const auto showOne = [ad](SceneObject& usable, SceneObject& greyed) {
        usable.SetShown(ad);
        greyed.SetShown(!ad);
    };
    const auto hideBoth = [](SceneObject& usable, SceneObject& greyed) {
        usable.Hide();
        greyed.Hide();
    };
    const std::string achieve = locked ? fmt::format("ACHIEVE LEVEL {}", locked->LevelIndex()) : "";

    const bool canWinCommon = ad && !GameDataManager::AllRandomCommonSkinsUnlocked;
    settings.activeUnlockRandomCommonAdvButton->SetShown(canWinCommon);
    settings.inactiveUnlockRandomCommonAdvButton->SetShown(!canWinCommon);

    // The rare page.
    if (!locked) {
        const bool canGetCoins =
            ad && (!GameDataManager::AllRandomCommonSkinsUnlocked || !GameDataManager::AllRandomRareSkinsUnlocked);
        settings.activeGetFreeCoinsAdvButton->SetShown(canGetCoins);
        settings.inactiveGetFreeCoinsAdvButton->SetShown(!canGetCoins);
        hideBoth(*settings.activeUnlockSpecificRareAdvButton, *settings.inactiveUnlockSpecificRareAdvButton);
        settings.achieveRareText->Object().Hide();
    } else {
        hideBoth(*settings.activeGetFreeCoinsAdvButton, *settings.inactiveGetFreeCoinsAdvButton);
        if (locked->LevelUnlocked) {
            showOne(*settings.activeUnlockSpecificRareAdvButton, *settings.inactiveUnlockSpecificRareAdvButton);
            settings.achieveRareText->Object().Hide();
        } else {
            hideBoth(*settings.activeUnlockSpecificRareAdvButton, *settings.inactiveUnlockSpecificRareAdvButton);
            settings.achieveRareText->Object().Show();
            settings.achieveRareText->SetText(achieve);
        }
    }

    // The epic page.
    if (!locked) {
        hideBoth(*settings.activeUnlockSpecificEpicAdvButton, *settings.inactiveUnlockSpecificEpicAdvButton);
        settings.achieveEpicText->Object().Hide();
        settings.watchAdsText->SetShown(CheckAdvLockedSkins(SkinRarityType::Epic));
    } else {
        settings.watchAdsText->Hide();
        const bool byAds = locked->UnlockType() == UnlockType::Advertising ||
                           (locked->UnlockType() == UnlockType::LevelAndAdvertising && locked->LevelUnlocked);
        if (byAds) {
            showOne(*settings.activeUnlockSpecificEpicAdvButton, *settings.inactiveUnlockSpecificEpicAdvButton);
            settings.achieveEpicText->Object().Hide();
        } else {
            hideBoth(*settings.activeUnlockSpecificEpicAdvButton, *settings.inactiveUnlockSpecificEpicAdvButton);
            settings.achieveEpicText->Object().Show();
            settings.achieveEpicText->SetText(achieve);
        }
    }

    // The event page.
    if (!locked) {
        hideBoth(*settings.activeUnlockSpecificEventAdvButton, *settings.inactiveUnlockSpecificEventAdvButton);
        settings.watchAdsEventText->SetShown(CheckAdvLockedSkins(SkinRarityType::Event));
    } else {
        settings.watchAdsEventText->Hide();
        if (locked->UnlockType() == UnlockType::Advertising && locked->AvailableForShop)
            showOne(*settings.activeUnlockSpecificEventAdvButton, *settings.inactiveUnlockSpecificEventAdvButton);
        else
            hideBoth(*settings.activeUnlockSpecificEventAdvButton, *settings.inactiveUnlockSpecificEventAdvButton);
    }
}

bool SkinsShopManager::CheckAdvLockedSkins(SkinRarityType rarity) {
    return std::ranges::any_of(GameDataManager::SkinsSettings, [rarity](const Game::SkinSettings& skin) {
        const bool byAds = skin.UnlockType() == UnlockType::Advertising ||
                           (skin.UnlockType() == UnlockType::LevelAndAdvertising && skin.LevelUnlocked);
        return skin.SkinRarityType() == rarity && !skin.Unlocked && skin.AvailableForShop && byAds;
    });
}

void SkinsShopManager::CheckAdv() {
    UpdateAdvButtons();
}

void SkinsShopManager::OnGameCurrencyChange(float amount, float) {
    settings.currentCoinsText->SetText(std::to_string(static_cast<int>(amount)));
    UpdateCurrencyButtons();
}

void SkinsShopManager::ShowCommonSkinsPanel() {
    ShowPage(CommonPage);
}

void SkinsShopManager::ShowRareSkinsPanel() {
    ShowPage(RarePage);
}

void SkinsShopManager::ShowEpicSkinsPanel() {
    ShowPage(EpicPage);
}

void SkinsShopManager::ShowEventSkinsPanel() {
    ShowPage(EventPage);
}

void SkinsShopManager::ShowPage(int page) {
    SceneObject* headers[] = {&*settings.commonSkinsHeader, &*settings.rareSkinsHeader, &*settings.epicSkinsHeader,
                              &*settings.eventSkinsHeader};
    SceneObject* rows[] = {&*settings.commonSkinsButtonsPanel, &*settings.rareSkinsButtonsPanel,
                           &*settings.epicSkinsButtonsPanel, &*settings.eventSkinsButtonsPanel};
    Image* dots[] = {&*settings.commonPointImage, &*settings.rarePointImage, &*settings.epicPointImage,
                     &*settings.eventPointImage};
    for (int index = 0; index < PageCount; ++index) {
        const bool isShown = index == page;
        headers[index]->SetShown(isShown);
        rows[index]->SetShown(isShown);
        dots[index]->sprite = isShown ? settings.selectPoint : settings.deselectPoint;
        if (!isShown) {
            Tweens::Kill(dots[index]->Object());
            dots[index]->Object().SetLocalScale(1);
        }
    }
    SceneObject& dot = dots[page]->Object();
    Tweens::Kill(dot);
    dot.SetLocalScale(0);
    Tweens::Scale(dot, 1, DotPopSeconds).SetEase(Ease::OutBack);
}

void SkinsShopManager::OnSelectionPageChanged() {
    const int page = settings.horizontalScrollSnap->CurrentPage();
    settings._leftButton->SetShown(page > CommonPage);
    settings._rightButton->SetShown(page < EventPage);
    switch (page) {
    case CommonPage:
        ShowCommonSkinsPanel();
        break;
    case RarePage:
        ShowRareSkinsPanel();
        break;
    case EpicPage:
        ShowEpicSkinsPanel();
        break;
    case EventPage:
        ShowEventSkinsPanel();
        break;
    default:
        break;
    }
}

void SkinsShopManager::OnSelectionChangeStart() {
    SelectedLockedSkin = nullptr;
    SelectedAnySkin = GameDataManager::CurrentSkin;
    UpdateShop();
    ChangeShopButtonsStateAction(false);
}

void SkinsShopManager::OnSelectionChangeEnd() {
    ChangeShopButtonsStateAction(true);
}

void SkinsShopManager::OnNavigationSelectPage(int direction) {
    ClickFeedback();
    PagedList& list = *settings.horizontalScrollSnap;
    const int target = list.CurrentPage() + direction;
    if (target >= 0 && target <= list.PageCount() - 1)
        list.GoToPage(target);
}

void SkinsShopManager::OnBackButtonClick() {
    ClickFeedback();
    settings.horizontalScrollSnap->JumpToPage(CommonPage);
    Object().Hide();
    ShowMenu();
}

void SkinsShopManager::SelectAnySkin(Game::SkinSettings* skin) {
    SelectedAnySkin = !skin || skin == SelectedAnySkin ? GameDataManager::CurrentSkin : skin;
    UpdateShop();
}

void SkinsShopManager::SelectLockedSkin(Game::SkinSettings* skin) {
    SelectedLockedSkin = skin == SelectedLockedSkin ? nullptr : skin;
    UpdateShop();
}

} // namespace Zorvek::Scripts::UI
