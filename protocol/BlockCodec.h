// The block format in which every server reply travels: literals and back-references behind a size header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace protocol {

/// A block is never more than this many bytes longer than its input.
inline constexpr std::size_t kBlockOverhead = 400;

/// The most text that a client unpacks from one reply.
inline constexpr std::size_t kMaxReplySize = 196'605;
/// The most bytes that a client takes of one reply: the block of the largest text it unpacks.
inline constexpr std::size_t kMaxReplyBlockSize = kMaxReplySize + kBlockOverhead;

/// Without streaming nothing is carried from one block to the next, so the counter stays 0.
struct BlockDecompressState {
    std::uint32_t streamCounter = 0;
};

/// Where each hashed three-byte sequence was last seen. Too large for the stack.
struct BlockCompressState {
    static constexpr std::size_t kBuckets = 4096;
    static constexpr std::size_t kSlots = 16;

    std::array<std::array<std::uint32_t, kSlots>, kBuckets> positions;
    std::array<std::uint8_t, kBuckets> fill;
    std::uint32_t streamCounter = 0;
};

/// The three sizes read from a block's header; 0 when too few bytes are there to tell.
std::size_t block_size_header(std::string_view block);
std::size_t block_size_compressed(std::string_view block);
std::size_t block_size_decompressed(std::string_view block);

/// Returns the number of bytes decoded, or 0 for a block that is damaged or does not fit `output`.
std::size_t block_decompress(std::string_view block, std::span<char> output, BlockDecompressState& state);

/// Returns the size of the block, or 0 for an empty or oversized input.
/// `block` must hold `input.size() + kBlockOverhead` bytes.
std::size_t block_compress(std::string_view input, std::span<char> block, BlockCompressState& state);

/// 0 level, 1 and 2 the sizes of the two states, 3 streaming buffer, 7 to 9 version; otherwise -1.
int block_get_setting(int setting);

/// `block_compress` with buffers of its own.
std::string packBlock(std::string_view text);

/// `block_decompress` with a buffer of its own; nothing for a block that is damaged or larger than `limit`.
std::optional<std::string> unpackBlock(std::string_view block, std::size_t limit = kMaxReplySize);

}  // namespace protocol
