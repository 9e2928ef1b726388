#include "engine/device/Device.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
Device* current = nullptr;
}

Device& Device::Current() {
    if (!current)
        throw std::logic_error("there is no device: the application has not started");
    return *current;
}

bool Device::HasCurrent() {
    return current != nullptr;
}

void Device::SetCurrent(Device* device) {
    current = device;
}

namespace {

// A web address with something after its scheme, and nothing a browser or a shell could read as more than one.
bool IsWebAddress(std::string_view url) {
    const auto isAllowed = [](char letter) {
        const auto code = static_cast<unsigned char>(letter);
        return code > ' ' && code != 0x7F && letter != '"' && letter != '\\' && letter != '<' && letter != '>';
    };
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (url.starts_with(scheme) && url.size() > scheme.size())
            return std::ranges::all_of(url, isAllowed);
    }
    return false;
}

} // namespace

bool OpenWebLink(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"{}\": only an http or https address is opened", url);
        return false;
    }
    Device::Current().OpenUrl(std::string(url));
    return true;
}

} // namespace Engine
