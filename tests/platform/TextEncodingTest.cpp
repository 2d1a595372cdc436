#include "TextEncoding.h"

#include <gtest/gtest.h>

namespace {

// Themes and cfg.ini written on Chinese Windows are GBK; without a GBK codec the
// text would come back as Latin-1 and be saved as UTF-8.
TEST(TextEncoding, GbkRoundTripsChineseText)
{
    struct Case {
        const char* utf8;
        const char* gbk;
    };
    const Case kCases[] = {
        {"中文", "\xD6\xD0\xCE\xC4"},
        {"主题 a=1", "\xD6\xF7\xCC\xE2 a=1"},
        {"乚", "\x81\x5D"},  // a trail byte that is ']' in ASCII
        {"", ""},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(DecodeGbk(c.gbk), c.utf8) << c.utf8;
        EXPECT_EQ(EncodeGbk(c.utf8), std::optional<std::string>(c.gbk)) << c.utf8;
        EXPECT_EQ(DecodeIniText(c.gbk), c.utf8) << c.utf8;
    }
}

TEST(TextEncoding, TextWithoutAGbkFormIsNotEncoded)
{
    EXPECT_EQ(EncodeGbk("ok \xF0\x9F\x98\x80"), std::nullopt);  // an emoji
    EXPECT_EQ(EncodeGbk("\xD7\x90"), std::nullopt);             // Hebrew alef
}

} // namespace
