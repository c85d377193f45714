#include "server/Names.h"

#include <algorithm>
#include <iterator>
#include <span>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "server/Utf8.h"

namespace server::names {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Both tables are of Unicode 15.0, in order, and leave each other out. A character of a later version counts
// as a letter until they are brought up to it.

/// Drawn as nothing, or changing how others are drawn or in which direction: the controls, format characters
/// and separators, the default ignorable characters (such as variation selectors and Hangul fillers), and the
/// symbols drawn as a blank (the empty Braille cell U+2800 and the musical null notehead U+1D159).
constexpr Range kHidden[] = {
    {0x0, 0x20},        {0x7F, 0xA0},       {0xAD, 0xAD},       {0x34F, 0x34F},     {0x600, 0x605},
    {0x61C, 0x61C},     {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},
    {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D159, 0x1D159}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
};

/// Characters that the game's font holds but draws as nothing: tone-marked Latin vowels, two tone marks, the
/// overline, the degree signs, the angstrom sign, two Roman numerals and the tilde operator. Those that the
/// Unicode table above holds too are left out.
constexpr Range kBlankInTheFont[] = {
    {0x1CE, 0x1CE},   {0x1D0, 0x1D0},   {0x1D2, 0x1D2},   {0x1D4, 0x1D4},   {0x1D8, 0x1D8},
    {0x1DA, 0x1DA},   {0x1DC, 0x1DC},   {0x2CA, 0x2CB},   {0x203E, 0x203E}, {0x2103, 0x2103},
    {0x2109, 0x2109}, {0x212B, 0x212B}, {0x2164, 0x2164}, {0x2169, 0x2169}, {0x223C, 0x223C},
};

/// Combining marks, which are drawn on the character before them.
constexpr Range kMarks[] = {
    {0x300, 0x34E},     {0x350, 0x36F},     {0x483, 0x489},     {0x591, 0x5BD},     {0x5BF, 0x5BF},
    {0x5C1, 0x5C2},     {0x5C4, 0x5C5},     {0x5C7, 0x5C7},     {0x610, 0x61A},     {0x64B, 0x65F},
    {0x670, 0x670},     {0x6D6, 0x6DC},     {0x6DF, 0x6E4},     {0x6E7, 0x6E8},     {0x6EA, 0x6ED},
    {0x711, 0x711},     {0x730, 0x74A},     {0x7A6, 0x7B0},     {0x7EB, 0x7F3},     {0x7FD, 0x7FD},
    {0x816, 0x819},     {0x81B, 0x823},     {0x825, 0x827},     {0x829, 0x82D},     {0x859, 0x85B},
    {0x898, 0x89F},     {0x8CA, 0x8E1},     {0x8E3, 0x903},     {0x93A, 0x93C},     {0x93E, 0x94F},
    {0x951, 0x957},     {0x962, 0x963},     {0x981, 0x983},     {0x9BC, 0x9BC},     {0x9BE, 0x9C4},
    {0x9C7, 0x9C8},     {0x9CB, 0x9CD},     {0x9D7, 0x9D7},     {0x9E2, 0x9E3},     {0x9FE, 0x9FE},
    {0xA01, 0xA03},     {0xA3C, 0xA3C},     {0xA3E, 0xA42},     {0xA47, 0xA48},     {0xA4B, 0xA4D},
    {0xA51, 0xA51},     {0xA70, 0xA71},     {0xA75, 0xA75},     {0xA81, 0xA83},     {0xABC, 0xABC},
    {0xABE, 0xAC5},     {0xAC7, 0xAC9},     {0xACB, 0xACD},     {0xAE2, 0xAE3},     {0xAFA, 0xAFF},
    {0xB01, 0xB03},     {0xB3C, 0xB3C},     {0xB3E, 0xB44},     {0xB47, 0xB48},     {0xB4B, 0xB4D},
    {0xB55, 0xB57},     {0xB62, 0xB63},     {0xB82, 0xB82},     {0xBBE, 0xBC2},     {0xBC6, 0xBC8},
    {0xBCA, 0xBCD},     {0xBD7, 0xBD7},     {0xC00, 0xC04},     {0xC3C, 0xC3C},     {0xC3E, 0xC44},
    {0xC46, 0xC48},     {0xC4A, 0xC4D},     {0xC55, 0xC56},     {0xC62, 0xC63},     {0xC81, 0xC83},
    {0xCBC, 0xCBC},     {0xCBE, 0xCC4},     {0xCC6, 0xCC8},     {0xCCA, 0xCCD},     {0xCD5, 0xCD6},
    {0xCE2, 0xCE3},     {0xCF3, 0xCF3},     {0xD00, 0xD03},     {0xD3B, 0xD3C},     {0xD3E, 0xD44},
    {0xD46, 0xD48},     {0xD4A, 0xD4D},     {0xD57, 0xD57},     {0xD62, 0xD63},     {0xD81, 0xD83},
    {0xDCA, 0xDCA},     {0xDCF, 0xDD4},     {0xDD6, 0xDD6},     {0xDD8, 0xDDF},     {0xDF2, 0xDF3},
    {0xE31, 0xE31},     {0xE34, 0xE3A},     {0xE47, 0xE4E},     {0xEB1, 0xEB1},     {0xEB4, 0xEBC},
    {0xEC8, 0xECE},     {0xF18, 0xF19},     {0xF35, 0xF35},     {0xF37, 0xF37},     {0xF39, 0xF39},
    {0xF3E, 0xF3F},     {0xF71, 0xF84},     {0xF86, 0xF87},     {0xF8D, 0xF97},     {0xF99, 0xFBC},
    {0xFC6, 0xFC6},     {0x102B, 0x103E},   {0x1056, 0x1059},   {0x105E, 0x1060},   {0x1062, 0x1064},
    {0x1067, 0x106D},   {0x1071, 0x1074},   {0x1082, 0x108D},   {0x108F, 0x108F},   {0x109A, 0x109D},
    {0x135D, 0x135F},   {0x1712, 0x1715},   {0x1732, 0x1734},   {0x1752, 0x1753},   {0x1772, 0x1773},
    {0x17B6, 0x17D3},   {0x17DD, 0x17DD},   {0x1885, 0x1886},   {0x18A9, 0x18A9},   {0x1920, 0x192B},
    {0x1930, 0x193B},   {0x1A17, 0x1A1B},   {0x1A55, 0x1A5E},   {0x1A60, 0x1A7C},   {0x1A7F, 0x1A7F},
    {0x1AB0, 0x1ACE},   {0x1B00, 0x1B04},   {0x1B34, 0x1B44},   {0x1B6B, 0x1B73},   {0x1B80, 0x1B82},
    {0x1BA1, 0x1BAD},   {0x1BE6, 0x1BF3},   {0x1C24, 0x1C37},   {0x1CD0, 0x1CD2},   {0x1CD4, 0x1CE8},
    {0x1CED, 0x1CED},   {0x1CF4, 0x1CF4},   {0x1CF7, 0x1CF9},   {0x1DC0, 0x1DFF},   {0x20D0, 0x20F0},
    {0x2CEF, 0x2CF1},   {0x2D7F, 0x2D7F},   {0x2DE0, 0x2DFF},   {0x302A, 0x302F},   {0x3099, 0x309A},
    {0xA66F, 0xA672},   {0xA674, 0xA67D},   {0xA69E, 0xA69F},   {0xA6F0, 0xA6F1},   {0xA802, 0xA802},
    {0xA806, 0xA806},   {0xA80B, 0xA80B},   {0xA823, 0xA827},   {0xA82C, 0xA82C},   {0xA880, 0xA881},
    {0xA8B4, 0xA8C5},   {0xA8E0, 0xA8F1},   {0xA8FF, 0xA8FF},   {0xA926, 0xA92D},   {0xA947, 0xA953},
    {0xA980, 0xA983},   {0xA9B3, 0xA9C0},   {0xA9E5, 0xA9E5},   {0xAA29, 0xAA36},   {0xAA43, 0xAA43},
    {0xAA4C, 0xAA4D},   {0xAA7B, 0xAA7D},   {0xAAB0, 0xAAB0},   {0xAAB2, 0xAAB4},   {0xAAB7, 0xAAB8},
    {0xAABE, 0xAABF},   {0xAAC1, 0xAAC1},   {0xAAEB, 0xAAEF},   {0xAAF5, 0xAAF6},   {0xABE3, 0xABEA},
    {0xABEC, 0xABED},   {0xFB1E, 0xFB1E},   {0xFE20, 0xFE2F},   {0x101FD, 0x101FD}, {0x102E0, 0x102E0},
    {0x10376, 0x1037A}, {0x10A01, 0x10A03}, {0x10A05, 0x10A06}, {0x10A0C, 0x10A0F}, {0x10A38, 0x10A3A},
    {0x10A3F, 0x10A3F}, {0x10AE5, 0x10AE6}, {0x10D24, 0x10D27}, {0x10EAB, 0x10EAC}, {0x10EFD, 0x10EFF},
    {0x10F46, 0x10F50}, {0x10F82, 0x10F85}, {0x11000, 0x11002}, {0x11038, 0x11046}, {0x11070, 0x11070},
    {0x11073, 0x11074}, {0x1107F, 0x11082}, {0x110B0, 0x110BA}, {0x110C2, 0x110C2}, {0x11100, 0x11102},
    {0x11127, 0x11134}, {0x11145, 0x11146}, {0x11173, 0x11173}, {0x11180, 0x11182}, {0x111B3, 0x111C0},
    {0x111C9, 0x111CC}, {0x111CE, 0x111CF}, {0x1122C, 0x11237}, {0x1123E, 0x1123E}, {0x11241, 0x11241},
    {0x112DF, 0x112EA}, {0x11300, 0x11303}, {0x1133B, 0x1133C}, {0x1133E, 0x11344}, {0x11347, 0x11348},
    {0x1134B, 0x1134D}, {0x11357, 0x11357}, {0x11362, 0x11363}, {0x11366, 0x1136C}, {0x11370, 0x11374},
    {0x11435, 0x11446}, {0x1145E, 0x1145E}, {0x114B0, 0x114C3}, {0x115AF, 0x115B5}, {0x115B8, 0x115C0},
    {0x115DC, 0x115DD}, {0x11630, 0x11640}, {0x116AB, 0x116B7}, {0x1171D, 0x1172B}, {0x1182C, 0x1183A},
    {0x11930, 0x11935}, {0x11937, 0x11938}, {0x1193B, 0x1193E}, {0x11940, 0x11940}, {0x11942, 0x11943},
    {0x119D1, 0x119D7}, {0x119DA, 0x119E0}, {0x119E4, 0x119E4}, {0x11A01, 0x11A0A}, {0x11A33, 0x11A39},
    {0x11A3B, 0x11A3E}, {0x11A47, 0x11A47}, {0x11A51, 0x11A5B}, {0x11A8A, 0x11A99}, {0x11C2F, 0x11C36},
    {0x11C38, 0x11C3F}, {0x11C92, 0x11CA7}, {0x11CA9, 0x11CB6}, {0x11D31, 0x11D36}, {0x11D3A, 0x11D3A},
    {0x11D3C, 0x11D3D}, {0x11D3F, 0x11D45}, {0x11D47, 0x11D47}, {0x11D8A, 0x11D8E}, {0x11D90, 0x11D91},
    {0x11D93, 0x11D97}, {0x11EF3, 0x11EF6}, {0x11F00, 0x11F01}, {0x11F03, 0x11F03}, {0x11F34, 0x11F3A},
    {0x11F3E, 0x11F42}, {0x13440, 0x13440}, {0x13447, 0x13455}, {0x16AF0, 0x16AF4}, {0x16B30, 0x16B36},
    {0x16F4F, 0x16F4F}, {0x16F51, 0x16F87}, {0x16F8F, 0x16F92}, {0x16FE4, 0x16FE4}, {0x16FF0, 0x16FF1},
    {0x1BC9D, 0x1BC9E}, {0x1CF00, 0x1CF2D}, {0x1CF30, 0x1CF46}, {0x1D165, 0x1D169}, {0x1D16D, 0x1D172},
    {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B}, {0x1D1AA, 0x1D1AD}, {0x1D242, 0x1D244}, {0x1DA00, 0x1DA36},
    {0x1DA3B, 0x1DA6C}, {0x1DA75, 0x1DA75}, {0x1DA84, 0x1DA84}, {0x1DA9B, 0x1DA9F}, {0x1DAA1, 0x1DAAF},
    {0x1E000, 0x1E006}, {0x1E008, 0x1E018}, {0x1E01B, 0x1E021}, {0x1E023, 0x1E024}, {0x1E026, 0x1E02A},
    {0x1E08F, 0x1E08F}, {0x1E130, 0x1E136}, {0x1E2AE, 0x1E2AE}, {0x1E2EC, 0x1E2EF}, {0x1E4EC, 0x1E4EF},
    {0x1E8D0, 0x1E8D6}, {0x1E944, 0x1E94A},
};

/// Letters of other scripts, and symbols, drawn as a Latin letter or digit is, or as a few of them, in the
/// fonts that names are shown in.
struct LookAlike {
    char32_t letter;
    const char* latin;
};
constexpr LookAlike kLookAlikes[] = {
    // Latin letters of phonetics
    {0x131, "i"},
    {0x251, "a"},
    {0x261, "g"},
    // Greek
    {0x391, "A"},
    {0x392, "B"},
    {0x395, "E"},
    {0x396, "Z"},
    {0x397, "H"},
    {0x399, "I"},
    {0x39A, "K"},
    {0x39C, "M"},
    {0x39D, "N"},
    {0x39F, "O"},
    {0x3A1, "P"},
    {0x3A4, "T"},
    {0x3A5, "Y"},
    {0x3A7, "X"},
    {0x3B1, "a"},
    {0x3B9, "i"},
    {0x3BD, "v"},
    {0x3BF, "o"},
    {0x3C1, "p"},
    {0x3C5, "u"},
    {0x3D2, "Y"},
    {0x3F2, "c"},
    {0x3F3, "j"},
    {0x3F9, "C"},
    // Cyrillic
    {0x405, "S"},
    {0x406, "I"},
    {0x408, "J"},
    {0x410, "A"},
    {0x412, "B"},
    {0x415, "E"},
    {0x41A, "K"},
    {0x41C, "M"},
    {0x41D, "H"},
    {0x41E, "O"},
    {0x420, "P"},
    {0x421, "C"},
    {0x422, "T"},
    {0x423, "Y"},
    {0x425, "X"},
    {0x430, "a"},
    {0x433, "r"},
    {0x435, "e"},
    {0x43E, "o"},
    {0x43F, "n"},
    {0x440, "p"},
    {0x441, "c"},
    {0x443, "y"},
    {0x445, "x"},
    {0x44C, "b"},
    {0x455, "s"},
    {0x456, "i"},
    {0x458, "j"},
    {0x4AE, "Y"},
    {0x4AF, "y"},
    {0x4BB, "h"},
    {0x4C0, "I"},
    {0x4CF, "l"},
    {0x501, "d"},
    {0x51A, "Q"},
    {0x51B, "q"},
    {0x51C, "W"},
    {0x51D, "w"},
    // Armenian
    {0x555, "O"},
    {0x570, "h"},
    {0x578, "n"},
    {0x57D, "u"},
    {0x585, "o"},
    // Cherokee capitals; the small letters are drawn as these are, only smaller
    {0x13A0, "D"},
    {0x13A1, "R"},
    {0x13A2, "T"},
    {0x13A5, "i"},
    {0x13A9, "y"},
    {0x13AA, "A"},
    {0x13AB, "J"},
    {0x13AC, "E"},
    {0x13B3, "W"},
    {0x13B7, "M"},
    {0x13BB, "H"},
    {0x13C0, "G"},
    {0x13C3, "Z"},
    {0x13CF, "b"},
    {0x13D2, "R"},
    {0x13D9, "V"},
    {0x13DA, "S"},
    {0x13DE, "L"},
    {0x13DF, "C"},
    {0x13E2, "P"},
    {0x13E6, "K"},
    {0x13F4, "B"},
    // Canadian syllabics
    {0x142F, "V"},
    {0x144C, "U"},
    {0x1455, "C"},
    {0x146D, "P"},
    {0x146F, "d"},
    {0x1472, "b"},
    {0x148D, "J"},
    {0x14AA, "L"},
    {0x157C, "H"},
    {0x1587, "R"},
    {0x15AF, "b"},
    {0x15B4, "F"},
    {0x15C5, "A"},
    {0x15DE, "D"},
    {0x15EA, "D"},
    {0x15F0, "M"},
    {0x15F7, "B"},
    {0x166D, "X"},
    // Letter-like symbols
    {0x2102, "C"},
    {0x210A, "g"},
    {0x210B, "H"},
    {0x210C, "H"},
    {0x210D, "H"},
    {0x210E, "h"},
    {0x2110, "I"},
    {0x2111, "I"},
    {0x2112, "L"},
    {0x2113, "l"},
    {0x2115, "N"},
    {0x2119, "P"},
    {0x211A, "Q"},
    {0x211B, "R"},
    {0x211C, "R"},
    {0x211D, "R"},
    {0x2124, "Z"},
    {0x2128, "Z"},
    {0x212A, "K"},
    {0x212C, "B"},
    {0x212D, "C"},
    {0x212E, "e"},
    {0x212F, "e"},
    {0x2130, "E"},
    {0x2131, "F"},
    {0x2133, "M"},
    {0x2134, "o"},
    {0x2139, "i"},
    {0x2145, "D"},
    {0x2146, "d"},
    {0x2147, "e"},
    {0x2148, "i"},
    {0x2149, "j"},
    // Roman numerals
    {0x2160, "I"},
    {0x2161, "II"},
    {0x2162, "III"},
    {0x2163, "IV"},
    {0x2164, "V"},
    {0x2165, "VI"},
    {0x2166, "VII"},
    {0x2167, "VIII"},
    {0x2168, "IX"},
    {0x2169, "X"},
    {0x216A, "XI"},
    {0x216B, "XII"},
    {0x216C, "L"},
    {0x216D, "C"},
    {0x216E, "D"},
    {0x216F, "M"},
    {0x2170, "i"},
    {0x2171, "ii"},
    {0x2172, "iii"},
    {0x2173, "iv"},
    {0x2174, "v"},
    {0x2175, "vi"},
    {0x2176, "vii"},
    {0x2177, "viii"},
    {0x2178, "ix"},
    {0x2179, "x"},
    {0x217A, "xi"},
    {0x217B, "xii"},
    {0x217C, "l"},
    {0x217D, "c"},
    {0x217E, "d"},
    {0x217F, "m"},
    // Coptic
    {0x2C80, "A"},
    {0x2C81, "a"},
    {0x2C82, "B"},
    {0x2C83, "b"},
    {0x2C8C, "Z"},
    {0x2C8D, "z"},
    {0x2C8E, "H"},
    {0x2C8F, "h"},
    {0x2C92, "I"},
    {0x2C93, "i"},
    {0x2C94, "K"},
    {0x2C95, "k"},
    {0x2C98, "M"},
    {0x2C99, "m"},
    {0x2C9A, "N"},
    {0x2C9B, "n"},
    {0x2C9E, "O"},
    {0x2C9F, "o"},
    {0x2CA2, "P"},
    {0x2CA3, "p"},
    {0x2CA4, "C"},
    {0x2CA5, "c"},
    {0x2CA6, "T"},
    {0x2CA7, "t"},
    {0x2CA8, "Y"},
    {0x2CA9, "y"},
    {0x2CAC, "X"},
    {0x2CAD, "x"},
    // Lisu
    {0xA4D0, "B"},
    {0xA4D1, "P"},
    {0xA4D3, "D"},
    {0xA4D4, "T"},
    {0xA4D6, "G"},
    {0xA4D7, "K"},
    {0xA4D9, "J"},
    {0xA4DA, "C"},
    {0xA4DC, "Z"},
    {0xA4DD, "F"},
    {0xA4DF, "M"},
    {0xA4E0, "N"},
    {0xA4E1, "L"},
    {0xA4E2, "S"},
    {0xA4E3, "R"},
    {0xA4E6, "V"},
    {0xA4E7, "H"},
    {0xA4EA, "W"},
    {0xA4EB, "X"},
    {0xA4EC, "Y"},
    {0xA4EE, "A"},
    {0xA4F0, "E"},
    {0xA4F2, "I"},
    {0xA4F3, "O"},
    {0xA4F4, "U"},
};
static_assert(std::ranges::is_sorted(kLookAlikes, {}, &LookAlike::letter));

/// The full-width forms of the printable ASCII characters, which are those shifted by this.
constexpr Range kFullWidth = {0xFF01, 0xFF5E};
constexpr char32_t kFullWidthShift = 0xFEE0;
/// The letters in bold, italic, script and the other styles of mathematics, a Latin alphabet of capitals
/// and small letters after another, and after them the digits, ten after ten.
constexpr Range kMathLetters = {0x1D400, 0x1D6A3};
constexpr Range kMathDigits = {0x1D7CE, 0x1D7FF};
constexpr int kAlphabet = 26;
constexpr int kDigits = 10;
/// The small letters of Cherokee, in the order of the capitals from U+13A0 that they are drawn as.
constexpr Range kCherokeeSmall = {0xAB70, 0xABBF};
constexpr char32_t kCherokeeCapitals = 0x13A0;

constexpr char32_t kBlank = U' ';
/// Marks that may sit on one letter: enough for the scripts that stack a few, too few to pile up over
/// the lines above and below.
constexpr int kMostMarks = 3;

bool isIn(std::span<const Range> ranges, char32_t character) {
    const auto after = std::ranges::upper_bound(ranges, character, {}, &Range::first);
    return after != ranges.begin() && character <= std::prev(after)->last;
}

bool isHidden(char32_t character) {
    return isIn(kHidden, character) || isIn(kBlankInTheFont, character);
}

bool isWithin(const Range& range, char32_t character) {
    return character >= range.first && character <= range.last;
}

/// Adds the Latin letters or digits that `character` looks like, or else itself, to `bare`.
void appendLookAlike(std::string& bare, char32_t character) {
    if (isWithin(kFullWidth, character)) return appendUtf8(bare, character - kFullWidthShift);
    if (isWithin(kMathLetters, character)) {
        const auto place = static_cast<int>((character - kMathLetters.first) % (2 * kAlphabet));
        return appendUtf8(bare, place < kAlphabet ? U'A' + place : U'a' + (place - kAlphabet));
    }
    if (isWithin(kMathDigits, character))
        return appendUtf8(bare, U'0' + (character - kMathDigits.first) % kDigits);
    if (isWithin(kCherokeeSmall, character)) character = character - kCherokeeSmall.first + kCherokeeCapitals;
    const auto found = std::ranges::lower_bound(kLookAlikes, character, {}, &LookAlike::letter);
    if (found != std::end(kLookAlikes) && found->letter == character) return void(bare += found->latin);
    appendUtf8(bare, character);
}

/// Whether `text`, which is UTF-8, is in the composed form that a keyboard types, so that two spellings that
/// are drawn alike (an accent as a letter of its own or as a mark after one, a Hangul syllable or its jamo,
/// the angstrom sign or the letter A with a ring) are the same bytes.
bool isComposed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composed = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return false;
    const bool normal = composed->isNormalized(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
        status);
    return U_SUCCESS(status) && normal;
}

/// `text`, which is UTF-8, with every character taken apart into a letter and its marks in their order, so
/// that the spellings that are drawn alike are the same; as it is when that fails.
std::string decomposed(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* apart = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return std::string(text);
    const icu::UnicodeString result = apart->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))),
        status);
    if (U_FAILURE(status)) return std::string(text);
    std::string utf8;
    return result.toUTF8String(utf8);
}

}  // namespace

bool isVisible(std::string_view name, bool blanks) {
    const auto characters = decodeUtf8(name);
    if (!characters || characters->empty()) return false;
    const std::u32string& text = *characters;
    int marks = kMostMarks;  // none may come first
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char32_t character = text[at];
        const bool innerBlank =
            blanks && character == kBlank && at > 0 && at + 1 < text.size() && text[at - 1] != kBlank;
        if (isIn(kMarks, character)) {
            if (++marks > kMostMarks) return false;
        } else if (isHidden(character) && !innerBlank) {
            return false;
        } else {
            marks = character == kBlank ? kMostMarks : 0;
        }
    }
    return isComposed(name);
}

std::string bare(std::string_view name) {
    if (!decodeUtf8(name)) return std::string(name);
    const std::u32string characters = decodeUtf8(decomposed(name)).value_or(std::u32string());
    std::string kept;
    for (const char32_t character : characters) {
        if (!isHidden(character)) appendLookAlike(kept, character);
    }
    return kept;
}

std::string shown(std::string_view text) {
    std::string kept;
    int marks = kMostMarks;  // none may come first
    for (const char32_t character : decodeUtf8(text).value_or(std::u32string())) {
        if (isIn(kMarks, character)) {
            if (++marks > kMostMarks) continue;
        } else if (isHidden(character)) {
            continue;
        } else {
            marks = 0;
        }
        appendUtf8(kept, character);
    }
    return kept;
}

int columns(std::string_view text) {
    int width = 0;
    for (const unsigned char byte : text) {
        if (byte < 0x80) {
            width += 1;
        } else if ((byte & 0xC0) == 0xC0) {
            width += 2;  // the lead byte of a longer character; its continuation bytes count nothing
        }
    }
    return width;
}

}  // namespace server::names
