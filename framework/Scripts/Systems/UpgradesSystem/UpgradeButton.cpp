/*
 * Shows one upgrade, found by its save key, and buys its next level with the game's currency. The
 * upgrade is looked up afresh on each call instead of being held, and while none is found the
 * texts are empty and nothing can be bought. A click leads to Buy, which pays, raises the level
 * and redraws the texts.
 */
#include "framework/Scripts/Systems/UpgradesSystem/UpgradeButton.h"

#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/UpgradesSystem/UpgradesManager.h"

namespace Brantel::Scripts::Systems::UpgradesSystem {

// An index past the upgrade's values throws, so Values counts only up to their number.
InterfaceUpgradeValue InterfaceUpgradeValue::Of(const Upgrade& upgrade, std::size_t valueIndex) {
    const UpgradeValueSettings& value = upgrade.Settings().values.at(valueIndex);
    return {
        .valueName = value.valueName,
        .ValueString =
            value.valuePrefix + GameCurrencyManager::GetDisplayString(upgrade.Value(valueIndex)) + value.valueSuffix,
        .progressString = value.valueProgression ? value.valueProgression->ProgressString() : "",
    };
}

Upgrade* UpgradeButton::TheUpgrade() const {
    return UpgradesManager::GetUpgrade(upgradeSaveKey);
}

std::string UpgradeButton::NameText() const {
    const Upgrade* upgrade = TheUpgrade();
    return upgrade ? upgrade->Settings().upgradeName : "";
}

std::string UpgradeButton::LevelText() const {
    const Upgrade* upgrade = TheUpgrade();
    // Levels count from 0 inside and from 1 on screen: level 0 reads "1".
    return upgrade ? std::to_string(upgrade->Level() + 1) : "";
}

std::string UpgradeButton::PriceText() const {
    const Upgrade* upgrade = TheUpgrade();
    if (!upgrade)
        return "";
    const UpgradeSettings& settings = upgrade->Settings();
    return settings.pricePrefix + GameCurrencyManager::GetDisplayString(upgrade->Price()) + settings.priceSuffix;
}

std::vector<InterfaceUpgradeValue> UpgradeButton::Values() const {
    std::vector<InterfaceUpgradeValue> values;
    if (const Upgrade* upgrade = TheUpgrade()) {
        for (std::size_t index = 0; index < upgrade->Settings().values.size(); ++index)
            values.push_back(InterfaceUpgradeValue::Of(*upgrade, index));
    }
    return values;
}

bool UpgradeButton::IsPurchasable() const {
    const Upgrade* upgrade = TheUpgrade();
    return upgrade && upgrade->IsPurchasable(GameCurrencyManager::CurrencyAmount());
}

// Checks again for itself, so a call when the upgrade is locked, maxed or too dear changes
// nothing.
void UpgradeButton::Buy() {
    Upgrade* upgrade = TheUpgrade();
    if (!upgrade || !upgrade->IsPurchasable(GameCurrencyManager::CurrencyAmount()))
        return;
    // Paid before the increment, because Price follows the level: afterwards it would give the
    // price of the level after the one bought.
    GameCurrencyManager::SetCurrencyAmount(GameCurrencyManager::CurrencyAmount() - upgrade->Price());
    upgrade->IncrementUpgrade();
    Refresh();
}

// Each text is optional, and one that is not set is skipped.
void UpgradeButton::Refresh() {
    if (view.nameText)
        view.nameText->SetText(NameText());
    if (view.levelText)
        view.levelText->SetText(LevelText());
    if (view.priceText)
        view.priceText->SetText(PriceText());
}

void UpgradeButton::OnCreate() {
    if (view.button)
        view.button->onClick.Add(this, &UpgradeButton::OnClick);
    Refresh();
}

// Undoes the subscription made in OnCreate, so the click signal does not keep calling a button
// that is gone.
void UpgradeButton::OnDestroy() {
    if (view.button)
        view.button->onClick.Remove(this, &UpgradeButton::OnClick);
}

void UpgradeButton::OnClick() {
    Buy();
}

} // namespace Brantel::Scripts::Systems::UpgradesSystem
