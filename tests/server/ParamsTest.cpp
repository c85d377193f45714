// The checks that every parameter of a request passes before a rule sees it.
#include "server/Params.h"

#include <gtest/gtest.h>

#include "server/Refusal.h"

namespace server {
namespace {

bool takes(const Params& params, const std::function<void(const Params&)>& read) {
    try {
        read(params);
        return true;
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.reply["ackMsgFlag"], protocol::ACK_BAD_PARAMETER);
        return false;
    }
}

TEST(ParamsTest, TextIsWellFormedUtf8Only) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"Robin_1`", true},
        {"\xC3\xA9t\xC3\xA9", true},         // two bytes
        {"\xE6\xB5\xB7", true},              // three
        {"\xF0\x9F\x8C\x8A", true},          // four
        {"\xED\x9F\xBF\xEE\x80\x80", true},  // U+D7FF and U+E000, beside the surrogates
        {"\xF4\x8F\xBF\xBF", true},          // U+10FFFF, the last
        {std::string("a\0b", 3), false},     // NUL
        {"\xC0\x80", false},                 // an encoded NUL
        {"\xC1\xBF", false},                 // overlong ASCII
        {"\xE0\x80\x80", false},             // overlong in three bytes
        {"\xE0\x9F\xBF", false},             // U+07FF in three bytes
        {"\xF0\x80\x80\x80", false},         // overlong in four bytes
        {"\xF0\x8F\xBF\xBF", false},         // U+FFFF in four bytes
        {"\xED\xA0\x80", false},             // the first surrogate
        {"\xED\xBF\xBF", false},             // the last
        {"\xF4\x90\x80\x80", false},         // U+110000
        {"\xF7\xBF\xBF\xBF", false},         // beyond
        {"\xF8\x88\x80\x80\x80", false},     // five bytes
        {"\xFF", false},
        {"\x80", false},  // a stray continuation
        {"a\xBF", false},
        {"\xC3\xA9\xA9", false},  // one continuation too many
        {"\xC3", false},          // cut short
        {"\xE6\xB5", false},
        {"\xF0\x9F\x8C", false},
        {"\xE6\xB5x", false},                     // broken off by ASCII
        {"\xF0\x9F\x8C\x8A\xF0\x9F\x8C", false},  // the second cut short
    };
    for (const auto& [text, good] : cases) {
        EXPECT_EQ(takes(Params({{"name", text}}), [](const Params& params) { params.text("name"); }), good)
            << testing::PrintToString(text);
    }
}

TEST(ParamsTest, NumbersStayInTheirRange) {
    const auto count = [](const std::string& value, int most = Params::kMostCount) {
        return takes(Params({{"count", value}}),
                     [most](const Params& params) { params.count("count", most); });
    };
    for (const char* bad :
         {"0", "-1", "2147483647", "10001", "100000000000000000000", "three", "1.5", " 1", "0x10", ""}) {
        EXPECT_FALSE(count(bad)) << bad;
    }
    EXPECT_TRUE(count("1"));
    EXPECT_TRUE(count("10000"));
    EXPECT_FALSE(count("6", 5));
    EXPECT_FALSE(count("10001", 20'000)) << "no ceiling above the largest count";

    const Params cells({{"pos", "4"}});
    EXPECT_EQ(cells.index("pos", 5), 4);
    EXPECT_FALSE(takes(cells, [](const Params& params) { params.index("pos", 4); }));
    EXPECT_EQ(Params({{"token", "-2147483648"}}).identifier("token"), -2147483648LL);
}

}  // namespace
}  // namespace server
