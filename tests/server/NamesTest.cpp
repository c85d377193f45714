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
        {"Morg\u00E1n", true, true},
        {"Vi\u1EC7t", true, true},
        {"\uD55C", true, true},  // a Hangul syllable
        // Spelled apart from the composed form that is drawn alike
        {"Morga\u0301n", false, false},
        {"Vie\u0323\u0302t", false, false},
        {"\u1112\u1161\u11AB", false, false},  // the jamo of the syllable
        {"Barnaby\u212B", false, false},       // the angstrom sign, which is A with a ring
        {"\u212B\u212B\u212B", false, false},
        {"\u212Aate", false, false},  // the kelvin sign
        // Drawn as nothing by the game's font
        {"Barnab\u01CE", false, false},
        {"Sea\u203EWolf", false, false},
        {"\u2164\u2169", false, false},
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
        {"Sea\u2103Dog", "SeaDog"},
        {"Morga\u0301n", "Morga\u0301n"},
        {"Morg\u00E1n", "Morga\u0301n"},  // composed and apart, which look the same
        {"\u212Bsa", "A\u030Asa"},
        {"\u00C5sa", "A\u030Asa"},
        {"\uD55C", "\u1112\u1161\u11AB"},
        {"Mo\u0433gan", "Morgan"},  // Cyrillic ge, pe and soft sign
        {"Bo\u043F\u043Fy", "Bonny"},
        {"\u044Carnaby", "barnaby"},
        {"\u13F4arnaby", "Barnaby"},     // a Cherokee capital
        {"\uABAAeaDog", "SeaDog"},       // a small Cherokee letter
        {"\uA4DForgan", "Morgan"},       // Lisu
        {"\u2C98\u2C9Frgan", "Morgan"},  // Coptic
        {"\u15F0organ", "Morgan"},       // Canadian syllabics
        {"\u1472arnaby", "barnaby"},
        {"\u212Carnaby", "Barnaby"},  // letter-like symbols
        {"Sea\u2113ord", "Sealord"},
        {"\u216Forgan", "Morgan"},  // Roman numerals
        {"Jack\u2162", "JackIII"},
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
        {"Ahoy\u01CE\u203E", "Ahoy"},
        {"Mor\xFFgan", ""},
    };
    for (const Case& each : cases) EXPECT_EQ(shown(each.text), each.shown) << each.text;
}

}  // namespace
}  // namespace server::names
