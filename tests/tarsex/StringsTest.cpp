/*
 * Checks the helpers for numbers, strings, character buffers, paths and UTF-8 text against literal
 * results. The plain tests call static or free functions and keep their state in locals. The two
 * groups built on ServicesTest need more: one writes below the writable path, and the other
 * compares a width table held by a shared instance with text that the engine really renders.
 */
#include <climits>
#include <deque>
#include <filesystem>

#include "engine/io/TextRenderer.h"
#include "tarsex/tarsex_utils/AsciiFontSize.h"
#include "tarsex/tarsex_utils/Utf8.h"
#include "tarsex/tarsex_utils/VekCString.h"
#include "tarsex/tarsex_utils/VekIO.h"
#include "tarsex/tarsex_utils/VekPath.h"
#include "tarsex/tarsex_utils/VekString.h"
#include "tests/support/ServicesTest.h"

using namespace vek;
using testing::ElementsAre;

TEST(Strings, ConvertNumbers) {
    EXPECT_EQ(VekString::double2String(1.5), "1.500000");
    // Nine digits, the point and five zeros make 15 characters, one decimal fewer than 1.5 gets,
    // so callers cannot count on six decimals.
    EXPECT_EQ(VekString::double2String(123456789.0), "123456789.00000");
    // Empty text reads as 0. INT_MIN is listed because its digits alone, 2147483648, do not fit in
    // an int.
    const std::pair<const char*, int> integers[] = {
        {"-12", -12}, {"007", 7}, {"", 0}, {"-2147483648", INT_MIN}};
    for (const auto& [text, value] : integers) EXPECT_EQ(VekCString::string2Int(text), value) << text;
    // A sign is optional, and the digits may be missing on one side of the point.
    const std::pair<const char*, double> reals[] = {
        {"-0.25", -0.25}, {"+3.5", 3.5}, {"5.", 5}, {".5", 0.5}, {"-7", -7}};
    for (const auto& [text, value] : reals) EXPECT_DOUBLE_EQ(VekCString::string2Double(text), value) << text;
}

TEST(Strings, TrimOnlySpacesAndFoldOnlyTheFirstSide) {
    EXPECT_EQ(VekString::trim("  a b  "), "a b");
    // Tabs stay, since trimming takes off spaces and no other white space.
    EXPECT_EQ(VekString::trim("\ta\t"), "\ta\t");
    EXPECT_EQ(VekString::rtrim("   "), "");
    // The backtick and the brace are the neighbours of a and z in ASCII, so they catch a range
    // that is one too wide. The byte above ASCII must pass through unchanged.
    EXPECT_EQ(VekString::toUpper("az`{\xE4"), "AZ`{\xE4");
    // With the flag set, the first text is lowered and the second is compared as it stands. The
    // caller must therefore pass the second one in lower case.
    EXPECT_TRUE(VekString::equal("TRUE", "true", true));
    EXPECT_FALSE(VekString::equal("true", "TRUE", true));
}

TEST(Strings, SplitKeepsEmptyPiecesAndAppends) {
    std::deque<std::string> pieces{"first"};
    // Cutting at the commas gives "a", "", " b " and "". The last argument trims them, and they go
    // behind the "first" already there.
    VekString::split(pieces, "a,, b ,", ",", true);
    EXPECT_THAT(pieces, ElementsAre("first", "a", "", "b", ""));
    // Empty text still yields one empty piece, while an empty separator yields none.
    EXPECT_THAT(VekString::split("", ","), ElementsAre(""));
    EXPECT_THAT(VekString::split("x::y", "::"), ElementsAre("x", "y"));
    EXPECT_THAT(VekString::split("xy", ""), ElementsAre());
}

TEST(Strings, ReplaceNeverSearchesWhatItInserted) {
    std::string text = "a.b.c";
    // The change is made in place and the same string is returned. The search goes on behind the
    // inserted dots, otherwise this replacement would never end.
    EXPECT_EQ(&VekString::replace(text, ".", ".."), &text);
    EXPECT_EQ(text, "a..b..c");
    EXPECT_EQ(VekString::replace("abc", "", "x"), "abc");
}

TEST(Strings, BuffersAreCutAndTerminated) {
    char buffer[5];
    // The full result would be "a12345b". Five bytes hold four characters and the terminator,
    // which leaves "a123".
    VekCString::replace(buffer, sizeof buffer, "a-b", "-", "12345");
    EXPECT_STREQ(buffer, "a123");
    VekCString::trim(buffer, sizeof buffer, " x ");
    // All five bytes are compared, so the rest of the earlier "a123" has to be overwritten with
    // zeros.
    EXPECT_THAT(buffer, ElementsAre('x', 0, 0, 0, 0));
    char name[3];
    VekPath::split(buffer, sizeof buffer, name, sizeof name, "folder\\file");
    EXPECT_STREQ(buffer, "fold");
    EXPECT_STREQ(name, "fi");
}

TEST(Paths, SplitAndNormalise) {
    // A path without a slash clears the directory, but an empty path leaves both outputs as they
    // were, hence "old".
    const std::array<std::string, 3> splits[] = {{"a/b/c.txt", "a/b", "c.txt"},
                                                 {"c.txt", "", "c.txt"},
                                                 {"a/b/", "a/b", ""},
                                                 {"/a", "", "a"},
                                                 {"", "old", "old"}};
    for (const auto& [path, expectedDir, expectedName] : splits) {
        std::string dir = "old", name = "old";
        VekPath::split(dir, name, path);
        EXPECT_EQ(std::tie(dir, name), std::tie(expectedDir, expectedName)) << path;
    }
    // In the first path the double slash shrinks to one and ".." removes "c", while the slash at
    // the end stays. A leading ".." has nothing to remove and is kept, and so is a single dot.
    const std::pair<const char*, const char*> paths[] = {
        {"a//b/c/../d/", "a/b/d/"}, {"a\\b", "a/b"},    {"/sdcard/x/../y", "/sdcard/y"},
        {"../a", "../a"},           {"a/./b", "a/./b"}, {"/", "/"}};
    for (const auto& [path, normal] : paths) EXPECT_EQ(VekPath::normalizePath(path), normal);
}

using MakePath = ServicesTest;

TEST_F(MakePath, CreatesWhatIsMissingAndKeepsWhatIsThere) {
    const std::string existing = writeFile("file", "kept");
    const std::string root = engine::files::writablePath();
    // The last part becomes an empty file when no slash follows it, and a directory when one does.
    EXPECT_TRUE(VekIO::mkpath((root + "a/b/new").c_str(), 0777));
    EXPECT_EQ(engine::files::read(root + "a/b/new"), "");
    EXPECT_TRUE(VekIO::mkpath((root + "c/d/").c_str(), 0777));
    EXPECT_TRUE(std::filesystem::is_directory(root + "c/d"));
    EXPECT_TRUE(VekIO::mkpath(existing.c_str(), 0777));
    EXPECT_EQ(engine::files::read(existing), "kept");
    // A file stands where a directory would be needed, so the path cannot be made.
    EXPECT_FALSE(VekIO::mkpath((existing + "/below/x").c_str(), 0777));
}

TEST(Utf8, CountsByLeadBytes) {
    // An ASCII character counts 1 and the three-byte one counts 2, so this is 1 + 1 + 2.
    EXPECT_EQ(utils::getStrNumFromUTF8("ab\u6d77"), 4);
    EXPECT_EQ(utils::getStrNumFromUTF8("\x80z\xE6"), 3)
        << "a stray byte is nothing, a cut character is whole";
    // The key is the running number of a character and the value its length in bytes as the lead
    // byte tells it. The stray 0x80 gets no entry, and 0xFF is taken for 6 though nothing follows
    // it.
    EXPECT_EQ(utils::getStrLenFromUTF8("a\u6d77\x80z\xFF"),
              (std::map<int, int>{{0, 1}, {1, 3}, {2, 1}, {3, 6}}));
    // Letters, digits, the underscore, the backtick and bytes above ASCII pass, and so does an
    // empty name.
    for (const char* name : {"", "Sea_Wolf7", "`", "\u6d77\u72fc", "x\x80y"})
        EXPECT_TRUE(utils::isLawFulChar(name)) << name;
    for (const char* name : {"Sea Wolf", "a-b", "a.b", "^", "{"})
        EXPECT_FALSE(utils::isLawFulChar(name)) << name;
}

using CharacterWidths = ServicesTest;

TEST_F(CharacterWidths, FollowTheSelectedFontSize) {
    AsciiFontSize& widths = *AsciiFontSize::instance();
    // No size has been selected yet, so this must come before the first setAsciiFontSize.
    EXPECT_EQ(widths.getAsciiFontSize('W'), 0);
    // Going back to 20 shows that the widths of size 40 are replaced and do not linger.
    for (int size : {20, 40, 20}) {
        widths.setAsciiFontSize(engine::kDefaultFont, size);
        EXPECT_EQ(widths.getAsciiFontSize('W'), engine::renderText("W", engine::kDefaultFont, size).width());
    }
    EXPECT_GT(widths.getAsciiFontSize('W'), widths.getAsciiFontSize('i'));
    EXPECT_EQ(widths.getAsciiFontSize('\n'), 0);
    EXPECT_EQ(widths.getAsciiFontSize('\xE6'), 0);
}
