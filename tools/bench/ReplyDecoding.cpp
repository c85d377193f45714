// decode_vs_zlib: unpacking a large reply, against zlib inflating the same JSON.
#include <zlib.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "protocol/BlockCodec.h"
#include "tools/bench/Comparison.h"

namespace bench {
namespace {

// The least size: makeReply adds whole records while the text is shorter, so the reply ends up
// less than one record over this, plus its closing brace.
constexpr std::size_t kReplySize = 100 * 1024;

/// Like a login reply, whose bulk is lists of records with the same keys and differing numbers.
std::string makeReply() {
    // The seed is fixed because each side builds its own reply: both must pack the same text for
    // their times to compare.
    std::mt19937 dice(1);
    const auto number = [&dice](unsigned below) { return std::to_string(dice() % below); };
    std::string reply = R"({"ackMsgFlag":0,"itemList":[)";
    for (int position = 0; reply.size() < kReplySize; ++position) {
        reply += R"({"attack":)" + number(900) + R"(,"count":)" + number(99) + R"(,"itemID":")" +
                 number(1'000'000) + R"(","level":)" + number(60) + R"(,"pos":)" + std::to_string(position) +
                 R"(,"quality":)" + number(6) + R"(,"resID":")" + number(400) + R"(","type":)" + number(20) +
                 "},";
    }
    // Every record ends in a comma, so the last one is overwritten by the bracket that closes the
    // list.
    reply.back() = ']';
    return reply + "}";
}

// Runs the work once during setup, so a codec that gives wrong text stops the figure instead of
// being timed. `output` must be the buffer that `decode` writes to.
Work checked(const Work& decode, const std::string& output, const std::string& reply) {
    decode();
    if (output != reply) throw std::logic_error("the decoded reply differs from the encoded one");
    return decode;
}

// The buffer is shared, so copies of the closure write to the same string that checked compares.
// It has the reply's full size from the start, which keeps its allocation out of the work.
Work decodeBlock() {
    const std::string reply = makeReply();
    const auto output = std::make_shared<std::string>(reply.size(), '\0');
    const auto decode = [block = protocol::packBlock(reply), output] {
        protocol::BlockDecompressState state;
        protocol::block_decompress(block, *output, state);
    };
    return checked(decode, *output, reply);
}

Work inflateZlib() {
    const std::string reply = makeReply();
    // compressBound gives the worst case, so compress has room even for text that does not shrink.
    // It then sets packedSize to the length really used, and only that much of the vector is
    // inflated.
    std::vector<Bytef> packed(compressBound(reply.size()));
    uLongf packedSize = packed.size();
    compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(reply.data()), reply.size());

    const auto output = std::make_shared<std::string>(reply.size(), '\0');
    const auto inflate = [packed, packedSize, output] {
        // uncompress reads the room from `size` and writes the unpacked length back, so each run
        // starts from the full size again.
        uLongf size = output->size();
        uncompress(reinterpret_cast<Bytef*>(output->data()), &size, packed.data(), packedSize);
    };
    return checked(inflate, *output, reply);
}

const Registration kDecodeVsZlib({"decode_vs_zlib", 0.7, decodeBlock, inflateZlib});

}  // namespace
}  // namespace bench
