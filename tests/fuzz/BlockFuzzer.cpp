// Decodes arbitrary bytes as a block, and checks that the same bytes survive being packed and unpacked.
#include <cstdlib>
#include <memory>
#include <vector>

#include "protocol/BlockCodec.h"

using namespace protocol;

namespace {

/// The buffers are of the exact size, so that the sanitizer sees a step beyond either.
std::vector<char> decode(std::string_view bytes) {
    const std::vector<char> block(bytes.begin(), bytes.end());
    std::vector<char> output(std::min(block_size_decompressed(bytes), kMaxReplySize));
    BlockDecompressState state;
    output.resize(block_decompress({block.data(), block.size()}, output, state));
    return output;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    decode(input);

    static const auto state = std::make_unique<BlockCompressState>();
    std::vector<char> block(size + kBlockOverhead);
    block.resize(block_compress(input, block, *state));
    const std::vector<char> output = decode({block.data(), block.size()});
    if (std::string_view(output.data(), output.size()) != input) std::abort();

    // A sound block with one byte changed gets much further into the decoder than noise does.
    if (size >= 2) {
        block[data[0] * block.size() / 256] = input[1];
        decode({block.data(), block.size()});
    }
    return 0;
}
