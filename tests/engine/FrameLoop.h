// Runs the parts of a frame that need no device, in the application's order, for tests of the engine's core.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {

inline void RunFrame(double seconds = Time::Step) {
    Time::BeginFrame(seconds);
    Behaviour::StartPending();
    while (Time::BeginNextStep()) {
        Behaviour::StepAll();
        Physics::Step();
        Routines::ResumeAfterStep();
    }
    Behaviour::UpdateAll();
    Routines::ResumeInFrame();
    Tweens::Update();
    Animator::UpdateAll();
    ParticleSystem::UpdateAll();
    Behaviour::StartPending();
    SceneObject::DestroyDoomed();
    Scenes::SwitchIfRequested();
}

// Fails the test on any logged error it was not told to expect.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        Log::SetSink([this](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error)
                errors.emplace_back(message);
        });
    }
    ~CoreTest() override {
        Log::SetSink(nullptr);
        EXPECT_EQ(errors.size(), expectedErrors) << (errors.empty() ? "" : errors.front());
    }

    std::vector<std::string> errors;
    std::size_t expectedErrors = 0;
};

} // namespace Engine::Testing
