/*
 * Pins down the text of request queries and the arithmetic of their tokens. Queries are built from
 * a parameter map and read back, and ambiguous URLs are refused. Tokens are worked out with small
 * keys so that each result can be checked by hand.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "protocol/Query.h"
#include "protocol/Token.h"

namespace protocol {
namespace {

TEST(Query, EscapesOnlyWhatWouldChangeTheUrl) {
    EXPECT_EQ(buildQuery({{"id", "find"}, {"HttpID", "7"}, {"name", "a&rid=7 #%+?\n\xC3\xA9"}}),
              "HttpID=7&id=find&name=a%26rid%3D7%20%23%25%2B%3F%0A%C3%A9");
    const std::string harmless = "a@b.c,1;2:3/_-!*'()[]{}|\"~";
    EXPECT_EQ(buildQuery({{"v", harmless}}), "v=" + harmless);

    // Takes in the separators, the percent sign and the zero byte; the empty value beside it must
    // survive the round trip too.
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    const ParamMap params{{"empty", ""}, {"v", everyByte}};
    EXPECT_EQ(parseUrlQuery("http://host/g?" + buildQuery(params)), params);
}

TEST(Query, RejectsWhatCouldBeReadInTwoWays) {
    for (const char* url : {"/g", "/g?a", "/g?a=1&a=2", "/g?a=%4", "/g?a=%zz", "/g?a=%4z", "/g?a=1&&b=2"}) {
        EXPECT_FALSE(parseUrlQuery(url)) << url;
    }
}

TEST(Token, WrapsAsUnsignedAndIsWrittenSigned) {
    const TokenKeys keys{
        .gameModulus = 1000, .sessionDivisor = 10, .loginShift = 4, .loginMask = 0x8000'0001};
    // The byte 0xC8 has to count as 200; as a signed char it would be -56.
    EXPECT_EQ(gameToken(keys, "\xC8", 7, std::nullopt), 400);  // 200 * 7 % 1000
    // The session part is 129 / 10 = 12, times the counter 2; the other part is 65 * 2 = 130.
    EXPECT_EQ(gameToken(keys, "A", 2, 129), 154);              // 130 ^ 24
    EXPECT_EQ(gameToken(keys, "", 20, -1), 284);               // 429496729 * 20 wraps to 4294967284
    EXPECT_EQ(loginToken(keys, "AB"), -2'147'481'551);         // 131 << 4 ^ 0x80000001
}

TEST(Token, SettingsThatWouldDivideByZeroAreRejected) {
    Json::Value settings;
    EXPECT_FALSE(TokenKeys::fromSettings(settings));
    for (const char* key : {"gameModulus", "sessionDivisor", "loginShift", "loginMask"})
        settings["token"][key] = 5;
    EXPECT_TRUE(TokenKeys::fromSettings(settings));
    settings["token"]["sessionDivisor"] = 0;
    EXPECT_FALSE(TokenKeys::fromSettings(settings));
}

}  // namespace
}  // namespace protocol
