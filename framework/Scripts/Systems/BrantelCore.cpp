#include "framework/Scripts/Systems/BrantelCore.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <cctype>
#include <cxxabi.h>
#include <memory>
#include <numeric>
#include <string>

namespace Brantel::Scripts::Systems {

namespace {

bool DependsOn(const InvokeOnAppLaunch& launch, std::string_view manager) {
    return std::ranges::find(launch.Dependencies, manager) != launch.Dependencies.end();
}

void LogMutualDependence(const InvokeOnAppLaunch& first, const InvokeOnAppLaunch& second) {
    Log::Error("Reciprocal Interdependence between {} and {}", first.manager, second.manager);
}

} // namespace

// It scans each position from the far end; a function there that the one at the position depends on is swapped in,
// and the scan starts over. A pair that depends on each other, or a longer cycle that would bring a function back to a
// position it has held already, is logged and left as it stands.
void BrantelCore::Order(LaunchTable& table) {
    const int count = static_cast<int>(table.size());
    if (count < 2)
        return;
    // Each row's place in the collected table, which follows the row as it moves: two rows may share a function.
    std::vector<int> collected(static_cast<std::size_t>(count));
    std::iota(collected.begin(), collected.end(), 0);
    for (int i = 0; i < count - 1; ++i) {
        std::vector<int> heldHere{collected[i]};
        for (int j = count - 1; j > i; --j) {
            const InvokeOnAppLaunch& first = table[i];
            const InvokeOnAppLaunch& other = table[j];
            if (!DependsOn(first, other.manager))
                continue;
            if (DependsOn(other, first.manager) || std::ranges::find(heldHere, collected[j]) != heldHere.end()) {
                LogMutualDependence(first, other);
                continue;
            }
            std::swap(table[i], table[j]);
            std::swap(collected[i], collected[j]);
            heldHere.push_back(collected[i]);
            j = count; // the loop steps it down to the far end again
        }
    }
}

namespace {

// "AudioManagerBehaviour" from the mangled name of any Brantel::...::AudioManagerBehaviour.
std::string ShortNameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? readable.get() : type.name();
    if (const auto last = name.rfind("::"); last != std::string::npos)
        name.erase(0, last + 2);
    return name;
}

bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

} // namespace

std::string BrantelCore::ObjectNameFor(std::string_view typeName) {
    std::string spaced;
    for (std::size_t index = 0; index < typeName.size(); ++index) {
        const char character = typeName[index];
        if (index > 0 && std::isupper(static_cast<unsigned char>(character)) && IsWordCharacter(typeName[index - 1]))
            spaced += ' ';
        spaced += character;
    }
    return spaced;
}

void BrantelCore::Initialize(LaunchTable table) {
    CreateManagersBehavioursHolder();
    InitializeManagers(std::move(table));
}

void BrantelCore::CreateManagersBehavioursHolder() {
    behavioursHolder = Scenes::PersistentRoot().AddChild(std::string(ManagersBehavioursParentName));
}

void BrantelCore::InitializeManagers(LaunchTable table) {
    Order(table);
    for (const InvokeOnAppLaunch& launch : table)
        launch.function();
}

SceneObject& BrantelCore::AddCompanionObject(const std::type_info& type) {
    SceneObject& companion = behavioursHolder->AddChild(ObjectNameFor(ShortNameOf(type)));
    return companion;
}

} // namespace Brantel::Scripts::Systems
