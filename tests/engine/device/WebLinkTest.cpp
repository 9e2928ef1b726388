/*
 * Passes a table of addresses to OpenWebLink and checks both its answer and what reached the
 * device: an accepted address is opened once and unchanged, a refused one opens nothing.
 */
#include "engine/core/Log.h"
#include "tests/support/TestDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

struct LinkCase {
    std::string url;
    bool opens;
};

class WebLink : public testing::TestWithParam<LinkCase> {};

// Links come from settings a player never sees; whatever is not a plain web address stays shut.
TEST_P(WebLink, OpensOnlyAPlainWebAddress) {
    Zorvek::Tests::TestDevice device;
    Device::SetCurrent(&device);
    // The sink drops whatever the call logs. The checks are EXPECTs, which do not leave the body,
    // so sink and device are reset even when a row fails.
    Log::SetSink([](Log::Level, std::string_view) {});
    EXPECT_EQ(OpenWebLink(GetParam().url), GetParam().opens);
    Log::SetSink(nullptr);
    if (GetParam().opens)
        EXPECT_THAT(device.openedUrls, testing::ElementsAre(GetParam().url));
    else
        EXPECT_TRUE(device.openedUrls.empty());
    Device::SetCurrent(nullptr);
}

// Refused rows include a scheme with nothing after it, one in capitals, and addresses that begin
// well but hold a space or a line break.
INSTANTIATE_TEST_SUITE_P(Table, WebLink,
                         testing::Values(LinkCase{"https://zorvek.invalid/privacy", true},
                                         LinkCase{"http://zorvek.invalid/terms?lang=de", true}, LinkCase{"", false},
                                         LinkCase{"https://", false}, LinkCase{"file:///etc/passwd", false},
                                         LinkCase{"javascript:alert(1)", false},
                                         LinkCase{"HTTPS://zorvek.invalid", false},
                                         LinkCase{"https://zorvek.invalid/a b", false},
                                         LinkCase{"https://zorvek.invalid/\"; rm -rf ~", false},
                                         LinkCase{"https://zorvek.invalid/\n--flag", false}));

} // namespace
} // namespace Engine
