#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Test, DecodesAndReplacesBrokenBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"Az", U"Az"},
        {"Жあ한", U"Жあ한"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\xFFz", U"a\uFFFDz"},          // a byte that never starts a character
        {"a\xE3\x81", U"a\uFFFD\uFFFD"},  // cut short at the end
        {"\xC0\xAF", U"\uFFFD"},          // overlong slash
        {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
        {"\xE3(", U"\uFFFD("},            // a lead byte followed by no continuation
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::utf8::decode(c.bytes), c.expected) << c.bytes;
    }
}

TEST(Utf8Test, EncodeIsTheInverseOfDecode) {
    for (std::string text : {"", "Play", "العب 12", "あそぶ 플레이 开始", "\xF0\x9F\x98\x80"}) {
        EXPECT_EQ(eng::utf8::encode(eng::utf8::decode(text)), text);
    }
}

}  // namespace
