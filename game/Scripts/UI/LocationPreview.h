// An island's model in the menu: its fruits, which pop in when the island opens, the lock it shows while closed, and
// the place where the menu's snake stands on it.
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Zorvek.h"

#include <vector>

namespace Zorvek::Scripts::UI {

class LocationPreview final : public Behaviour {
public:
    struct Settings {
        // The parent of the fruit models.
        Required<SceneObject> parentForFoods;
        // Where and how the snake stands on this island.
        Required<SceneObject> positionForSnake;
        // Shown while the island is closed.
        Required<SceneObject> lockController;
    };

    // The latest start of a fruit's pop-in, in seconds: each is given 0, a half or the whole of it at random.
    static constexpr float MostPopDelay = 0.2f;
    static constexpr float PopSeconds = 0.5f;

    explicit LocationPreview(const Settings& settings) : settings(settings) {}

    // Shows or hides the fruits; fruits that come into view after the island was first shown pop in.
    void SetData(bool showFoods);

    SceneObject& LockController() const { return *settings.lockController; }
    SceneObject& PositionForSnake() const { return *settings.positionForSnake; }
    bool FoodsShown() const { return isShow; }

protected:
    void OnCreate() override;

private:
    Settings settings;
    bool isShow = false;
    // Every object below the fruits' parent, depth first, and its scale as built.
    std::vector<Ref<SceneObject>> foods;
    std::vector<Vector3> foodsScales;
};

} // namespace Zorvek::Scripts::UI
