#include "engine/audio/SoundOutput.h"
#include "engine/resources/Data.h"

namespace Engine {

AudioClip AudioClip::From(const Data& path) {
    return Load(path.As<std::string>());
}

AudioClip AudioClip::Load(std::string path) {
    AudioClip clip{std::move(path)};
    // Before the application has an output, the clip is prepared when it is first started instead.
    if (clip && SoundOutput::HasCurrent())
        SoundOutput::Current().Prepare(clip);
    return clip;
}

} // namespace Engine
