// Brings the managers up before the first scene, each after those it depends on.
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Brantel.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Brantel::Scripts::Systems {

// One row of the launch table.
struct InvokeOnAppLaunch {
    std::string_view manager;
    void (*function)();
    std::vector<std::string_view> Dependencies;
};

using LaunchTable = std::vector<InvokeOnAppLaunch>;

class BrantelCore {
public:
    static constexpr std::string_view ManagersBehavioursParentName = "Systems Managers Behaviours";

    static void Initialize(LaunchTable table);
    static void CreateManagersBehavioursHolder();
    // An exception from a launch function ends the sequence and reaches the caller.
    static void InitializeManagers(LaunchTable table);
    // Brings every launch function behind those of the managers it depends on, as InitializeManagers does.
    static void Order(LaunchTable& table);

    // Gives a manager its per-frame companion, on an object that survives scene changes.
    template <class T>
    static T& InitializeManagerBehaviour() {
        return AddCompanionObject(typeid(T)).Add<T>();
    }

    // The name of a companion's object: "Audio Manager Behaviour" for AudioManagerBehaviour.
    static std::string ObjectNameFor(std::string_view typeName);

private:
    static SceneObject& AddCompanionObject(const std::type_info& type);

    static inline Ref<SceneObject> behavioursHolder;
};

} // namespace Brantel::Scripts::Systems
