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
        {"Zalgo\u0301\u0301\u0301\u0ECE", false, false},  // the fourth a mark of Unicode 15
        {"Barnaby\u2800", false, false},                  // a blank Braille cell
        {"\u2800\u2800\u2800", false, false},
        {"Sea\U0001D159Wolf", false, false},  // a musical null notehead
        {"\U00013439", false, false},         // a hieroglyph format control of Unicode 15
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
    struct Case {
        const char* name;
        const char* bare;
    };
    const Case cases[] = {
        {"Mor\u200Bgan\u202E", "Morgan"},
        {"Sea Wolf", "SeaWolf"},
        {"Barnaby\u2800", "Barnaby"},
        {"Morga\u0301n", "Morga\u0301n"},
        {"\xe6\xb5\xb7\u00AD", "\xe6\xb5\xb7"},
        {"B\u0430rnaby", "Barnaby"},                            // a Cyrillic a
        {"S\u0435aDog", "SeaDog"},                              // a Cyrillic e
        {"\u039C\u03BFrgan", "Morgan"},                         // a Greek capital Mu and small omicron
        {"\uFF22arnaby", "Barnaby"},                            // a full-width B
        {"\U0001D401\U0001D41A\U0001D42Bnaby", "Barnaby"},      // letters of mathematics in bold
        {"Sea\U0001D7D9", "Sea1"},                              // a bold digit
        {"\u041C\u0430\u0440\u0438\u044F", "Map\u0438\u044F"},  // letters without a Latin twin stay
        {"Mor\xFFgan", "Mor\xFFgan"},                           // not UTF-8: compared as it is
    };
    for (const Case& each : cases) EXPECT_EQ(bare(each.name), each.bare) << each.name;
}

TEST(NamesTest, WrittenTextIsShownWithoutWhatANameMayNotHold) {
    std::string piled = "Ho";
    for (int k = 0; k < 50; ++k) piled += "\u0301";
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"Ahoy", "Ahoy"},
        {"\u202EyohA", "yohA"},
        {"Ah\u200Boy\uFE0F", "Ahoy"},
        {piled, "Ho\u0301\u0301\u0301"},
        {"\u0301Ho\u0301", "Ho\u0301"},
        {"Vie\u0323\u0302t", "Vie\u0323\u0302t"},
        {"\u200B", ""},
        {"\u2800", ""},
        {"Mor\xFFgan", ""},
    };
    for (const Case& each : cases) EXPECT_EQ(shown(each.text), each.shown) << each.text;
}

}  // namespace
}  // namespace server::names
