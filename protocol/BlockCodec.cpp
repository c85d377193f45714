/*
 * Packs text into single blocks and unpacks them again. A payload is a row of groups, each a
 * control word followed by up to 31 items, where a set bit stands for a back-reference and a clear
 * one for a literal byte. The encoder finds back-references through a hash table of earlier
 * positions and stores the input raw when packing gains too little. The decoder takes the sizes
 * from the header and checks them before it touches the payload. Both sides keep the last bytes of
 * a block literal, which lets the decoder copy whole words without passing the end.
 */
#include "protocol/BlockCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

namespace protocol {
namespace {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from the wire as they are");

constexpr int kLevel = 3;
constexpr std::uint8_t kFlagCompressed = 1;
constexpr std::uint8_t kFlagLongHeader = 2;
// The level sits in bits 2 and 3, so the fixed part is 12 + 0x40 = 0x4C; a compressed block with a
// short header starts with 0x4D.
constexpr std::uint8_t kFlagsFixed = (kLevel << 2) | 0x40;

constexpr std::size_t kShortHeader = 3;
constexpr std::size_t kLongHeader = 9;
// Short headers have one byte per size. The worst case just below this limit still fits: 215
// literals need 7 control words, and 215 + 28 + 3 = 246.
constexpr std::size_t kLongHeaderFrom = 216;
// Keeps the size of the largest block within the four bytes of a size field.
constexpr std::size_t kMaxInput = 0xFFFF'FFFFu - kBlockOverhead;
constexpr std::size_t kMinPayload = 9;

constexpr std::size_t kWord = 4;
// Set above the 31 item bits. Items are shifted out from the low end, so a control word that has
// come down to 1 has none left.
constexpr std::uint32_t kSentinel = 1u << 31;
constexpr int kItemsPerGroup = 31;

constexpr std::size_t kMinOffset = 3;
constexpr std::size_t kMaxOffset = 131'070;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 255;
/// No match starts within this many bytes of the end of a block, and none ends within the last `kWord`.
constexpr std::size_t kLiteralTail = 11;

/// How many literals come before the next match, by the low four bits of the control word.
constexpr std::array<std::uint8_t, 16> kLiteralRun{4, 0, 1, 0, 2, 0, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0};

// The low bytes come first in memory, so with fewer than four bytes the rest of the value stays 0:
// the bytes 34 12 give 0x1234.
std::uint32_t readNumber(const char* from, std::size_t bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, from, bytes);
    return value;
}

void writeNumber(char* to, std::size_t value, std::size_t bytes) {
    const auto word = static_cast<std::uint32_t>(value);
    std::memcpy(to, &word, bytes);
}

/// The header's two sizes follow its flag byte and are equally wide.
std::size_t sizeFieldWidth(std::size_t headerSize) {
    return (headerSize - 1) / 2;
}

// Index 0 is the size of the whole block, header included, and index 1 that of the text.
std::size_t readSizeField(std::string_view block, std::size_t index) {
    const std::size_t header = block_size_header(block);
    if (header == 0 || block.size() < header) return 0;
    const std::size_t width = sizeFieldWidth(header);
    return readNumber(block.data() + 1 + index * width, width);
}

struct Match {
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// Reads the match at `in`, where a whole word must be readable, and steps over it.
Match readMatch(const char*& in) {
    const std::uint32_t fetch = readNumber(in, kWord);
    // The two low bits choose the form. The shorter forms have room only for near or short
    // matches: the byte 0x14 is offset 5, length 3.
    switch (fetch & 3) {
        case 0: in += 1; return {(fetch & 0xFF) >> 2, 3};
        case 1: in += 2; return {(fetch & 0xFFFF) >> 2, 3};
        case 2: in += 2; return {(fetch & 0xFFFF) >> 6, ((fetch >> 2) & 15) + 3};
        default: break;
    }
    // The three-byte form never has a length field of 0, so low seven bits of exactly 3 mark the
    // four-byte form.
    if ((fetch & 0x7F) != 3) {
        in += 3;
        return {(fetch >> 7) & 0x1FFFF, ((fetch >> 2) & 31) + 2};
    }
    in += 4;
    return {fetch >> 15, ((fetch >> 7) & 255) + 3};
}

/// `room` is what is left of the output. Whole chunks are used where they neither overlap nor run over it.
void copyMatch(char* out, Match match, std::size_t room) {
    constexpr std::size_t kChunk = 16;
    const char* from = out - match.offset;
    // Chunks may write up to 15 bytes past the match, hence the spare chunk in `room`. Later items
    // overwrite that surplus.
    if (match.offset >= kChunk && match.length + kChunk <= room) {
        for (std::size_t i = 0; i < match.length; i += kChunk) std::memcpy(out + i, from + i, kChunk);
    } else {
        // The source may run into bytes written by this same loop, which repeats them: after
        // "abc", offset 3 and length 7 give "abcabca".
        for (std::size_t i = 0; i < match.length; ++i) out[i] = from[i];
    }
}

// Decodes the closing literals one byte at a time, with a bounds check for each. No matches can
// follow here, so a further control word is skipped unread and replaced by a bare sentinel, good
// for 31 literals.
bool decodeTail(std::string_view payload, std::span<char> output, std::uint32_t control) {
    std::size_t read = 0;
    for (char& byte : output) {
        if (control == 1) {
            read += kWord;
            control = kSentinel;
        }
        if (read >= payload.size()) return false;
        byte = payload[read++];
        control >>= 1;
    }
    return true;
}

bool decodePayload(std::string_view payload, std::span<char> output) {
    const char* in = payload.data();
    const char* const inEnd = in + payload.size();
    const auto unread = [&] { return static_cast<std::size_t>(inEnd - in); };
    std::size_t written = 0;
    // Starts as a used-up group, so that the first pass loads a control word.
    std::uint32_t control = 1;

    while (true) {
        if (control == 1) {
            if (unread() < kWord) return false;
            control = readNumber(in, kWord);
            in += kWord;
        }
        const std::size_t room = output.size() - written;
        const bool isMatch = control & 1;
        // The only way out with success. Beyond it a literal has more than 11 bytes of room,
        // enough for the four-byte copy below.
        if (!isMatch && room <= kLiteralTail)
            return decodeTail({in, unread()}, output.subspan(written), control);

        // The closing literals are still to come, so a sound block always has a word left here.
        if (unread() < kWord) return false;
        if (isMatch) {
            const Match match = readMatch(in);
            // An offset beyond `written` would reach back before the output, and a match must
            // leave at least one word of room behind it.
            if (match.offset < kMinOffset || match.offset > written || match.length + kWord > room)
                return false;
            copyMatch(output.data() + written, match, room);
            written += match.length;
            control >>= 1;
        } else {
            // The sentinel also stops a run at the end of its group: control 0b100 means two
            // literals left, and shifting by 2 leaves 1.
            const unsigned run = kLiteralRun[control & 15];
            // Always copies four bytes but counts only `run` of them; the next item overwrites the
            // others.
            std::memcpy(output.data() + written, in, kWord);
            in += run;
            written += run;
            control >>= run;
        }
    }
}

/// Lays items out in groups, each behind the control word that tells its matches from its literals.
class PayloadWriter {
public:
    explicit PayloadWriter(char* payload) : m_payload(payload) {}

    std::size_t size() const { return m_size; }
    bool groupIsFull() const { return m_items == kItemsPerGroup; }

    void literal(char byte) { item(false, static_cast<std::uint8_t>(byte), 1); }

    void match(Match match) {
        const auto [offset, length] = match;
        // The forms are tried from the shortest up, and each must stay the mirror of its case in
        // `readMatch`. Length 3 at offset 5 becomes 5 << 2 = 20 in one byte.
        if (length == 3 && offset < 64) return item(true, offset << 2, 1);
        if (length == 3 && offset < 16'384) return item(true, offset << 2 | 1, 2);
        if (length <= 18 && offset < 1024) return item(true, offset << 6 | (length - 3) << 2 | 2, 2);
        if (length <= 33) return item(true, offset << 7 | (length - 2) << 2 | 3, 3);
        item(true, offset << 15 | (length - 3) << 7 | 3, 4);
    }

    // To be called once, after the last item. A single literal takes 4 + 1 bytes and is padded to
    // 9; the decoder stops when its output is full and so never reads the padding.
    std::size_t finish() {
        closeGroup();
        while (m_size < kMinPayload) m_payload[m_size++] = 0;
        return m_size;
    }

private:
    void item(bool isMatch, std::size_t code, std::size_t bytes) {
        // A new group opens only when an item needs it, so a payload never ends in a control word
        // without items.
        if (groupIsFull()) {
            closeGroup();
            m_group = m_size;
            m_size += kWord;
            m_control = 0;
            m_items = 0;
        }
        // The first item takes bit 0, the order in which the decoder shifts them out.
        m_control |= static_cast<std::uint32_t>(isMatch) << m_items++;
        writeNumber(m_payload + m_size, code, bytes);
        m_size += bytes;
    }

    void closeGroup() { writeNumber(m_payload + m_group, m_control | kSentinel, kWord); }

    char* m_payload;
    // The first group's control word is left free here, and is filled in by `closeGroup` once its
    // bits are known.
    std::size_t m_size = kWord;
    std::size_t m_group = 0;
    std::uint32_t m_control = 0;
    int m_items = 0;
};

// Needs three readable bytes at `position`. "abc" reads as 0x636261 and lands in bucket 0x261 ^
// 0x636 = 0x457. Other sequences share the bucket, so a hit must still be compared.
std::size_t bucketOf(std::string_view input, std::size_t position) {
    const std::uint32_t value = readNumber(input.data() + position, kMinMatch);
    return (value ^ (value >> 12)) & (BlockCompressState::kBuckets - 1);
}

void remember(BlockCompressState& state, std::string_view input, std::size_t position) {
    constexpr std::size_t kSlots = BlockCompressState::kSlots;
    const std::size_t bucket = bucketOf(input, position);
    std::uint8_t& fill = state.fill[bucket];
    state.positions[bucket][fill % kSlots] = static_cast<std::uint32_t>(position);
    // Once the bucket is full the counter cycles above `kSlots`, and so never reads as empty again.
    if (++fill == 2 * kSlots) fill = kSlots;
}

Match longestMatch(const BlockCompressState& state, std::string_view input, std::size_t position) {
    const std::size_t bucket = bucketOf(input, position);
    const std::size_t candidates = std::min<std::size_t>(state.fill[bucket], BlockCompressState::kSlots);
    // Cannot wrap below zero, as the caller keeps at least `kLiteralTail` bytes ahead of
    // `position`.
    const std::size_t limit = std::min(kMaxMatch, input.size() - kWord - position);
    const char* const here = input.data() + position;

    Match best;
    for (std::size_t slot = 0; slot < candidates; ++slot) {
        const std::size_t offset = position - state.positions[bucket][slot];
        if (offset < kMinOffset || offset > kMaxOffset) continue;
        const auto length =
            static_cast<std::size_t>(std::mismatch(here, here + limit, here - offset).first - here);
        // Of equally long matches the nearest wins, since a small offset may fit a shorter form.
        if (length > best.length || (length == best.length && offset < best.offset)) best = {offset, length};
    }
    return best;
}

/// Returns the payload's size, or 0 when the input turns out not to be worth compressing.
std::size_t encodePayload(std::string_view input, char* payload, BlockCompressState& state) {
    // Clearing the counters is enough: old positions stay in the table but are not looked at until
    // overwritten.
    state.fill.fill(0);
    PayloadWriter writer(payload);
    std::size_t position = 0;
    while (position + kLiteralTail <= input.size()) {
        const bool pastHalf = position > input.size() / 2;
        // Gives up when less than about a thirty-second has been saved: at position 3200 the
        // payload may be 3100 bytes at most.
        if (writer.groupIsFull() && pastHalf && writer.size() > position - position / 32) return 0;

        const Match match = longestMatch(state, input, position);
        const bool usable = match.length >= kMinMatch;
        usable ? writer.match(match) : writer.literal(input[position]);
        // The bytes inside a match are remembered too, so that later matches can start there.
        const std::size_t next = position + (usable ? match.length : 1);
        while (position < next) remember(state, input, position++);
    }
    for (const char byte : input.substr(position)) writer.literal(byte);
    return writer.finish();
}

}  // namespace

std::size_t block_size_header(std::string_view block) {
    if (block.empty()) return 0;
    return block.front() & kFlagLongHeader ? kLongHeader : kShortHeader;
}

std::size_t block_size_compressed(std::string_view block) {
    return readSizeField(block, 0);
}

std::size_t block_size_decompressed(std::string_view block) {
    return readSizeField(block, 1);
}

std::size_t block_decompress(std::string_view block, std::span<char> output, BlockDecompressState& state) {
    state.streamCounter = 0;
    const std::size_t header = block_size_header(block);
    const std::size_t compressed = block_size_compressed(block);
    const std::size_t size = block_size_decompressed(block);
    // An empty block has size 0 and leaves here, before its first byte is read. The test against
    // `header` keeps the subtraction below from wrapping; bytes after the block are ignored.
    if (size == 0 || size > output.size() || compressed < header || compressed > block.size()) return 0;

    const std::string_view payload = block.substr(header, compressed - header);
    if (block.front() & kFlagCompressed) return decodePayload(payload, output.first(size)) ? size : 0;
    return payload.size() < size ? 0 : payload.copy(output.data(), size);
}

std::size_t block_compress(std::string_view input, std::span<char> block, BlockCompressState& state) {
    if (input.empty() || input.size() > kMaxInput || block.size() < input.size() + kBlockOverhead) return 0;
    state.streamCounter = 0;

    const bool longHeader = input.size() >= kLongHeaderFrom;
    const std::size_t header = longHeader ? kLongHeader : kShortHeader;
    std::size_t payload = encodePayload(input, block.data() + header, state);
    const bool compressed = payload != 0;
    // Overwrites whatever the abandoned encoding has left behind the header.
    if (!compressed) payload = input.copy(block.data() + header, input.size());

    const std::size_t width = sizeFieldWidth(header);
    block[0] = static_cast<char>(kFlagsFixed | (longHeader ? kFlagLongHeader : 0) |
                                 (compressed ? kFlagCompressed : 0));
    // Written last, as the size is known only now. "hello" gives a payload of 9 bytes, so the
    // fields hold 12 and 5.
    writeNumber(block.data() + 1, header + payload, width);
    writeNumber(block.data() + 1 + width, input.size(), width);
    return header + payload;
}

int block_get_setting(int setting) {
    switch (setting) {
        case 0: return kLevel;
        case 1: return sizeof(BlockCompressState);
        case 2: return sizeof(BlockDecompressState);
        case 3: return 0;
        case 7: return 1;
        case 8: return 5;
        case 9: return 0;
        default: return -1;
    }
}

std::string packBlock(std::string_view text) {
    const auto state = std::make_unique<BlockCompressState>();
    std::string block(text.size() + kBlockOverhead, '\0');
    // Cuts the buffer to the block's real size, which is 0 for empty text.
    block.resize(block_compress(text, block, *state));
    return block;
}

std::optional<std::string> unpackBlock(std::string_view block, std::size_t limit) {
    const std::size_t size = block_size_decompressed(block);
    // The header alone decides this, so an excessive size is refused before memory is taken for
    // it.
    if (size > limit) return std::nullopt;
    std::string text(size, '\0');
    BlockDecompressState state;
    // Size 0 counts as failure, so this never gives an empty string, not even for what `packBlock`
    // makes of one.
    if (block_decompress(block, text, state) == 0) return std::nullopt;
    return text;
}

}  // namespace protocol
