#include "engine/audio/SoundOutput.h"

namespace Engine {

AudioClip AudioClip::Load(std::string path) {
    AudioClip clip{std::move(path)};
    // Before the application has an output, the clip is prepared when it is first started instead.
    if (clip && SoundOutput::HasCurrent())
        SoundOutput::Current().Prepare(clip);
    return clip;
}

} // namespace Engine
