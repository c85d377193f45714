/*
 * Runs samples through libvorbis and collects the resulting Ogg pages in a string. The headers go
 * out first; then the samples follow in chunks, each of which may complete some blocks, which
 * become packets and then pages. Both sides must have the same number of samples, because the
 * first one sets the count for both.
 */
#include "tools/bake/sound/Ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "tools/bake/base/Owned.h"

namespace bake {
namespace {

// The encoder's scale for variable bit rate runs from -0.1 to 1.
constexpr float kQuality = 0.4f;
constexpr size_t kChunk = 4096;

// The caller picks how eager this is: ogg_stream_pageout hands over pages that are full enough,
// ogg_stream_flush also what is left. A page points into the stream's own memory, so it is copied
// before the next call.
void flushPages(ogg_stream_state& stream, int (*nextPage)(ogg_stream_state*, ogg_page*), std::string& bytes) {
    for (ogg_page page; nextPage(&stream, &page);) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }
}

std::string headerPages(vorbis_dsp_state& encoder, ogg_stream_state& stream) {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    vorbis_comment_clear(&comment);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    std::string bytes;
    // Flushing here makes the sound start on a fresh page, as Vorbis in Ogg requires.
    flushPages(stream, ogg_stream_flush, bytes);
    return bytes;
}

}  // namespace

std::string encodeOgg(const Stereo& samples) {
    vorbis_info info;
    vorbis_info_init(&info);
    // Each owner follows its init call, so the clearing runs in reverse: the block before the
    // encoder, and the info last, since the encoder refers to it.
    const auto infoOwner = own(&info, vorbis_info_clear);
    if (vorbis_encode_init_vbr(&info, samples.size(), kSampleRate, kQuality) != 0) {
        throw std::runtime_error("the Vorbis encoder refuses its settings");
    }
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    const auto encoderOwner = own(&encoder, vorbis_dsp_clear);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    const auto blockOwner = own(&block, vorbis_block_clear);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    const auto streamOwner = own(&stream, ogg_stream_clear);

    std::string bytes = headerPages(encoder, stream);
    // The last round writes no samples, which is how the encoder learns of the end.
    for (size_t done = 0, count = kChunk; count > 0; done += count) {
        // For 10000 samples the counts are 4096, 4096, 1808 and 0.
        count = std::min(kChunk, samples[0].size() - done);
        float** buffer = vorbis_analysis_buffer(&encoder, kChunk);
        for (size_t side = 0; side < samples.size(); ++side)
            std::copy_n(samples[side].data() + done, count, buffer[side]);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        // A block needs enough samples gathered, so one chunk can give none or several.
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
        flushPages(stream, count > 0 ? ogg_stream_pageout : ogg_stream_flush, bytes);
    }
    return bytes;
}

}  // namespace bake
