/*
 * Sends values through Encode, parses the text again and expects the same value back, with the
 * exact text pinned for a few. Numbers are tried over many random bit patterns and at the edges of
 * their range.
 */
#include "engine/storage/Encoding.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace Engine {
namespace {

template <class T>
T ReadBack(const T& value) {
    return Data::Parse(Encode(value), "encoded").template As<T>();
}

TEST(Encoding, FloatsAndDoublesComeBackBitForBit) {
    RandomSequence bits(11);
    for (int index = 0; index < 20000; ++index) {
        // Random bits fill the upper 30 places and the index the lowest two; odd indexes also flip
        // the sign.
        const auto pattern =
            static_cast<std::uint32_t>(bits.Range(0, 1 << 30)) << 2 | static_cast<std::uint32_t>(index & 3);
        const float single = std::bit_cast<float>(pattern ^ (index % 2 ? 0x80000000u : 0u));
        if (!std::isfinite(single))
            continue;
        // Compared as bits, since 0.0 == -0.0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadBack(single)), std::bit_cast<std::uint32_t>(single))
            << Encode(single);
        const double wide = static_cast<double>(single) * 1.0000001;
        ASSERT_EQ(ReadBack(wide), wide) << Encode(wide);
    }
    for (const float edge : {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), 0.1f, 1e-38f})
        EXPECT_EQ(ReadBack(edge), edge) << Encode(edge);
    EXPECT_EQ(Encode(0.1f), "0.1");
}

TEST(Encoding, TextIsValidJsonWhateverItsBytes) {
    EXPECT_EQ(ReadBack(std::string("say \"hi\"\n\tü")), "say \"hi\"\n\tü");
    // The byte FF cannot occur in UTF-8, so it comes back as U+FFFD, which is EF BF BD. The
    // literal is split so that b is not read as another hex digit.
    EXPECT_EQ(ReadBack(std::string("a\xFF"
                                   "b")),
              "a\xEF\xBF\xBD"
              "b");
    // C3 opens a two-byte character that is cut short here.
    EXPECT_EQ(ReadBack(std::string("\xC3")), "\xEF\xBF\xBD");
}

TEST(Encoding, DateTimesComeBackToTheMicrosecond) {
    const DateTime times[] = {MakeDateTime(2027, 3, 14, 9, 26, 53),
                              MakeDateTime(2027, 3, 14) + std::chrono::microseconds(1), EarliestDateTime,
                              LatestDateTime + std::chrono::hours(23) + std::chrono::microseconds(999999)};
    for (const DateTime time : times)
        EXPECT_EQ(ReadBack(time), time) << Encode(time);
    // With no fraction of a second, none is written.
    EXPECT_EQ(Encode(MakeDateTime(2027, 3, 14, 9, 26, 53)), "\"2027-03-14 09:26:53\"");
}

} // namespace
} // namespace Engine
