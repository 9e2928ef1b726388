/*
 * Sets up the game inside a forked child, hands it to a measurement and stops it again, and offers
 * that measurement a window to draw in and readings of its memory. The memory figures come from
 * /proc/self/status, so they describe the process that asks: within a launch, the child.
 */
#include "benchmarks/measure/Launch.h"

#include "engine/Application.h"
#include "engine/audio/SilentOutput.h"
#include "engine/services/Haptics.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Zorvek::Measure {

namespace {

class StillHaptics final : public Engine::Haptics {
public:
    void Play(Engine::HapticPreset) override {}
    void Vibrate() override {}
};

// A field of /proc/self/status, in kilobytes.
double StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon makes the whole field name match, not just the start of a longer one.
        if (line.starts_with(field + ":")) {
            std::istringstream value(line.substr(field.size() + 1));
            double kilobytes = 0;
            // Reading skips the padding and stops at the unit: "VmRSS:   20480 kB" gives 20480,
            // which the callers turn into 20 megabytes.
            value >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

} // namespace

Figures Launched(const Tests::PhoneSettings& phone, const std::function<Figures(Tests::App&)>& body) {
    return InChild([&phone, &body] {
        Tests::App app(phone);
        Engine::SilentOutput sound;
        StillHaptics haptics;
        Engine::SoundOutput::SetCurrent(&sound);
        Engine::Haptics::SetCurrent(&haptics);
        app.StartManagers();
        app.StartGame();
        Figures figures = body(app);
        Engine::Application::Stop();
        Engine::SoundOutput::SetCurrent(&app.sound);
        Engine::Haptics::SetCurrent(&app.haptics);
        return figures;
    });
}

// The window is declared before the renderer, so it is built first and destroyed last.
Drawing::Drawing(Engine::Pixels size) : size(size), window(size) {}

void Drawing::Draw() {
    Send();
    // Without this wait a timing could end while the driver is still drawing.
    glFinish();
}

void Drawing::Send() {
    renderer.Draw(size);
}

void Drawing::Finish() {
    // Preparing comes before the wait so that it overlaps with the driver's work.
    renderer.Prepare(size);
    glFinish();
}

double ResidentMegabytes() {
    return StatusKilobytes("VmRSS") / 1024;
}

double PeakResidentMegabytes() {
    return StatusKilobytes("VmHWM") / 1024;
}

} // namespace Zorvek::Measure
