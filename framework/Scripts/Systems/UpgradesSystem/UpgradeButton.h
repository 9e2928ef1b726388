// What an upgrade's button says and does: its name, level and price, the values it raises, and buying the next
// level for coins. Labels that are given show the texts, and a given button buys.
#pragma once

#include "engine/canvas/Controls.h"
#include "engine/canvas/Graphics.h"
#include "engine/scene/Behaviour.h"
#include "framework/Scripts/Systems/UpgradesSystem/Upgrade.h"

#include <string>
#include <vector>

namespace Brantel::Scripts::Systems::UpgradesSystem {

// One value of an upgrade as it is shown.
struct InterfaceUpgradeValue {
    std::string valueName;
    // Prefix, the value shortened as coins are, and suffix: "x1.5K".
    std::string ValueString;
    // How the value grows.
    std::string progressString;

    static InterfaceUpgradeValue Of(const Upgrade& upgrade, std::size_t valueIndex);
};

class UpgradeButton : public Behaviour {
public:
    // What shows the upgrade, each optional.
    struct View {
        Ref<Button> button;
        Ref<Label> nameText;
        Ref<Label> levelText;
        Ref<Label> priceText;
    };

    explicit UpgradeButton(std::string upgradeSaveKey, View view = {})
        : upgradeSaveKey(std::move(upgradeSaveKey)), view(std::move(view)) {}

    // Null when the system is off or has no upgrade of that key.
    Upgrade* TheUpgrade() const;

    std::string NameText() const;
    // Levels are shown counted from 1.
    std::string LevelText() const;
    std::string PriceText() const;
    std::vector<InterfaceUpgradeValue> Values() const;
    // Whether the next level can be bought with the balance now.
    bool IsPurchasable() const;

    // Takes the price from the balance and raises the level; nothing when it cannot be bought.
    void Buy();
    // Puts the texts on the labels.
    void Refresh();

    std::string upgradeSaveKey;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnClick();

    View view;
};

} // namespace Brantel::Scripts::Systems::UpgradesSystem
