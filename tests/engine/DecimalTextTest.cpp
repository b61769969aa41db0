/*
 * Checks shortestText on hand-picked edge values and, where the library has floating-point
 * to_chars, against its output over a wide sweep of floats.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/core/DecimalText.h"

namespace {

TEST(DecimalText, ShortestTextOfEdgeValues) {
    const std::pair<float, const char*> cases[] = {
        {0.8f, "0.8"},       {100.0f, "100"},        {-0.0f, "-0"},
        {1e20f, "1e+20"},    {1.5e-7f, "1.5e-07"},   {123456.7f, "123456.7"},
        {1e-45f, "1e-45"},   {3.4028235e38f, "3.4028235e+38"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(vk::shortestText(value), text) << value;
}

#if defined(__cpp_lib_to_chars)
TEST(DecimalText, ShortestTextIsWhatToCharsWrites) {
    int wrong = 0;
    // Walks bit patterns from the smallest denormal to just below infinity, about 130,000 positive
    // values; the odd stride keeps the low mantissa bits changing.
    for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 16381) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        char text[32];
        const std::string expected(text, std::to_chars(text, text + sizeof text, value).ptr);
        // Every mismatch is counted, but only the first five are printed.
        if (vk::shortestText(value) != expected && ++wrong <= 5)
            ADD_FAILURE() << expected << " written as " << vk::shortestText(value);
    }
    EXPECT_EQ(wrong, 0);
}
#endif

}  // namespace
