// A behaviour that writes down every call the engine makes on it, for tests of the order of those calls.
#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Testing {

using Journal = std::vector<std::string>;

class Probe : public Behaviour {
public:
    Probe(Journal& journal, std::string label) : journal(journal), label(std::move(label)) {}

    // Runs inside the named call, after it has been written down.
    std::function<void(Probe&)> onCreate, onEnable, onDisable, onStart, onFrame, onDestroy;

protected:
    void OnCreate() override { Note("create", onCreate); }
    void OnEnable() override { Note("enable", onEnable); }
    void OnDisable() override { Note("disable", onDisable); }
    void OnStart() override { Note("start", onStart); }
    void OnPhysicsStep() override { journal.push_back(label + " step"); }
    void OnFrame() override { Note("frame", onFrame); }
    void OnDestroy() override { Note("destroy", onDestroy); }

private:
    void Note(const char* call, const std::function<void(Probe&)>& then) {
        journal.push_back(label + " " + call);
        if (then)
            then(*this);
    }

    Journal& journal;
    std::string label;
};

} // namespace Engine::Testing
