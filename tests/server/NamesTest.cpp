// Names that players see of one another show all that they hold, and a look-alike of a name is taken with it.
#include "server/Names.h"

#include <gtest/gtest.h>

namespace server::names {
namespace {

TEST(NamesTest, ANameShowsAllThatItHolds) {
    struct Case {
        const char* name;
        bool visible;
        bool withBlanks;
    };
    const Case cases[] = {
        {"Morgan", true, true},
        {"Morgan\u200B", false, false},  // zero-width space
        {"\uFEFFMorgan", false, false},
        {"Mor\u00ADgan", false, false},  // soft hyphen
        {"Morgan\u2028", false, false},  // line separator
        {"\u202EnagroM", false, false},  // right-to-left override
        {"Morgan\uFE0F", false, false},  // variation selector
        {"\u3164", false, false},        // Hangul filler
        {"Mor\x07gan", false, false},
        {"\u0301Morgan", false, false},  // a mark on nothing
        {"Morga\u0301n", true, true},
        {"Vie\u0323\u0302t", true, true},
        {"Zalgo\u0301\u0301\u0301\u0301", false, false},
        {"\xe6\xb5\xb7\xe9\xb8\xa5", true, true},
        {"Sea Wolf", false, true},
        {"Sea  Wolf", false, false},
        {"Sea \u0301Wolf", false, false},
        {" Sea", false, false},
        {"Sea\u00A0Wolf", false, false},  // no-break space
        {"Sea\u3000Wolf", false, false},  // ideographic space
        {"Mor\xFFgan", false, false},
        {"", false, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(isVisible(each.name), each.visible) << each.name;
        EXPECT_EQ(isVisible(each.name, true), each.withBlanks) << each.name;
    }
}

TEST(NamesTest, LookAlikesHaveOneBareForm) {
    EXPECT_EQ(bare("Mor\u200Bgan\u202E"), "Morgan");
    EXPECT_EQ(bare("Sea Wolf"), "SeaWolf");
    EXPECT_EQ(bare("Morga\u0301n"), "Morga\u0301n");
    EXPECT_EQ(bare("\xe6\xb5\xb7\u00AD"), "\xe6\xb5\xb7");
}

}  // namespace
}  // namespace server::names
