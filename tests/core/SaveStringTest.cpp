/*
 * Checks how SaveWriter turns values into fields joined by ~ and how SaveReader puts such fields
 * back into variables that already hold a value.
 */
#include "core/SaveString.h"

#include <gtest/gtest.h>

namespace taltrove {
namespace {

TEST(SaveString, WritesFloatsWithSevenDigitsAndAPoint) {
    const std::pair<float, const char*> cases[] = {
        {0.5f, "0.5"},        {-0.f, "0"},      {100, "100"},           {1.f / 3, "0.3333333"},
        {0.0001f, "0.0001"},  {1e-5f, "1E-05"}, {9999999.f, "9999999"}, {12345678.f, "1.234568E+07"},
        {std::nanf(""), "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(SaveWriter().add(value).joined(), text);
}

TEST(SaveString, JoinsOrClosesItsFields) {
    EXPECT_EQ(SaveWriter().add("a", -3, true, 2.5f).joined(), "a~-3~1~2.5");
    // closed() ends the last field with a ~ as well, while joined() puts one only between fields.
    EXPECT_EQ(SaveWriter().add(1, false).closed(), "1~0~");
    EXPECT_EQ(SaveWriter().joined(), "");
}

TEST(SaveString, ADamagedFieldKeepsItsValueAndSpoilsNoOther) {
    int whole = 7, tooLarge = 7, last = 7, missing = 7;
    float notFinite = 7;
    bool flag = true;
    // The first three fields are no number, too large for an int and not finite, so their
    // variables stay at 7. The sixth is absent.
    EXPECT_FALSE(SaveReader("x~99999999999~NaN~2~-4").read(whole, tooLarge, notFinite, flag, last, missing));
    EXPECT_EQ(std::tuple(whole, tooLarge, notFinite, flag, last, missing), std::tuple(7, 7, 7.f, false, -4, 7));
}

}  // namespace
}  // namespace taltrove
