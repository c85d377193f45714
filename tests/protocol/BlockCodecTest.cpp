/*
 * Checks the block codec from both sides: hand-built blocks take unpackBlock through match
 * encodings and damage, while pseudo-random text goes through packBlock and back. Hand-made blocks
 * carry their own header and control word, so these tests do not depend on what the packer chooses
 * to write. A refused block yields no result at all, not partial output.
 */
#include "protocol/BlockCodec.h"

#include <gtest/gtest.h>

#include <random>

namespace protocol {
namespace {

using namespace std::string_literals;

// Seeding with the size makes equal calls return equal bytes, so a test can call it again for the
// expected value.
std::string noise(std::size_t size, int alphabet = 256) {
    std::mt19937 dice(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(dice() % alphabet);
    return bytes;
}

/// A compressed block with the short header and one control word.
std::string handMade(int size, int control, const std::string& items) {
    // The 7 counts three header bytes and four control bytes.
    return std::string{0x4D, static_cast<char>(7 + items.size()), static_cast<char>(size)} +
           std::string{static_cast<char>(control), 0, 0, '\x80'} + items;
}

TEST(BlockCodec, ReadsEveryFormOfMatch) {
    // Three literals, a match three bytes back, and the four closing literals.
    const std::pair<std::string, int> forms[] = {
        {"\x0C"s, 3}, {"\x0D\x00"s, 3}, {"\xDA\x00"s, 9}, {"\xFF\x01\x00"s, 33}, {"\x83\x9F\x01\x00"s, 66},
    };
    for (const auto& [match, length] : forms) {
        std::string expected;
        for (int i = 0; i < 3 + length; ++i) expected += "abc"[i % 3];
        expected += "0123456789";
        // The control bits are read from the lowest up: three clear bits for a, b and c, then a
        // set bit for the match.
        EXPECT_EQ(unpackBlock(handMade(expected.size(), 0b1000, "abc" + match + "0123456789")), expected)
            << length;
    }
}

TEST(BlockCodec, RefusesDamagedBlocks) {
    const std::string sound = handMade(16, 0b1000, "abc\xDA\x00"s + "wxyz");
    ASSERT_EQ(unpackBlock(sound), "abcabcabcabcwxyz");

    // With the low byte first, the offset starts at bit 6: 0xDA >> 6 is 3, 0x9A >> 6 is 2, and
    // 0x011A >> 6 is 4 when only three bytes are written.
    EXPECT_FALSE(unpackBlock(handMade(16, 0b1000, "abc\x9A\x00"s + "wxyz"))) << "an offset below 3";
    EXPECT_FALSE(unpackBlock(handMade(16, 0b1000, "abc\x1A\x01"s + "wxyz"))) << "an offset before the start";
    // The match ends at 3 + 9 = 12, past 15 - 4 = 11.
    EXPECT_FALSE(unpackBlock(handMade(15, 0b1000, "abc\xDA\x00"s + "wxyz")))
        << "a match in the last four bytes";
    EXPECT_FALSE(unpackBlock(handMade(17, 0b1000, "abc\xDA\x00"s + "wxyz") + "!"))
        << "a literal beyond the block";
    EXPECT_FALSE(unpackBlock("\x4C\x05\x03"s + "ab")) << "a stored block shorter than it claims";
    EXPECT_FALSE(unpackBlock(sound, 15)) << "larger than the caller allows";
    for (std::size_t size = 0; size < sound.size(); ++size)
        EXPECT_FALSE(unpackBlock(sound.substr(0, size))) << size;
}

TEST(BlockCodec, WhatIsPackedComesBack) {
    for (std::size_t size = 1; size < 400; ++size) {
        for (const int alphabet : {1, 3, 256}) {
            const std::string text = noise(size, alphabet);
            const std::string block = packBlock(text);
            ASSERT_EQ(unpackBlock(block), text) << size << " bytes of " << alphabet;
            ASSERT_EQ(block_size_header(block), size < 216 ? 3u : 9u);
            ASSERT_EQ(block_size_compressed(block), block.size());
        }
    }
    // Repeats both within and beyond the reach of a match.
    const std::string far = noise(700) + noise(20'000, 8) + noise(700) + noise(140'000, 4) + noise(700);
    EXPECT_EQ(unpackBlock(packBlock(far)), far);
    EXPECT_LT(packBlock(far).size(), far.size() * 3 / 4);
}

TEST(BlockCodec, StoresWhatDoesNotShrinkAndReportsItsSettings) {
    // 0x67 is 103, the three header bytes plus the 100 stored ones; 0x64 is the 100 alone.
    EXPECT_EQ(packBlock(noise(100)), "\x4C\x67\x64" + noise(100));
    EXPECT_EQ(packBlock("a").size(), 3u + 9u);
    EXPECT_EQ(packBlock(""), "");
    EXPECT_EQ(block_get_setting(1), 266'244);
    EXPECT_EQ(block_get_setting(4), -1);
}

}  // namespace
}  // namespace protocol
