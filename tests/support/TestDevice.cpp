/*
 * Locates built resources and delivers queued events in sending order.
 */
#include "tests/support/TestDevice.h"

namespace Zorvek::Tests {

std::filesystem::path PhoneSettings::BuiltResourceFolder() {
    // Linux only; independent of the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Resources";
}

void TestDevice::PollEvents(std::vector<DeviceEvent>& events) {
    events.insert(events.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    // Moved-from events would otherwise arrive again next poll.
    pending.clear();
}

} // namespace Zorvek::Tests
