/*
 * Holds one pointer, not owned, to the output in use; destroying that output clears it, so Current
 * throws instead of returning a dangling reference.
 */
#include "engine/audio/SoundOutput.h"

#include <stdexcept>

namespace Engine {

namespace {
SoundOutput* current = nullptr;
}

SoundOutput::~SoundOutput() {
    // An output already replaced leaves its successor in place.
    if (current == this)
        current = nullptr;
}

SoundOutput& SoundOutput::Current() {
    if (!current)
        throw std::logic_error("there is no sound output: the application has not started");
    return *current;
}

bool SoundOutput::HasCurrent() {
    return current != nullptr;
}

void SoundOutput::SetCurrent(SoundOutput* output) {
    current = output;
}

} // namespace Engine
