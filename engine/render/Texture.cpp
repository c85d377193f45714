/*
 * Keeps pictures as descriptions that can be turned into pixels on the card when they are first
 * drawn. Loading a whole PNG or JPEG file reads only its size, while other files are decoded at
 * once. Asking for the OpenGL name stamps the texture with a running draw number and uploads it if
 * it is not on the card. The cache shares textures by key and ranks them by that stamp when it
 * trims: one pass drops entries that nobody else holds, the other takes idle pixels off the card
 * but keeps the entries.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/io/Files.h"

namespace engine {
namespace {

int g_liveTextures = 0;
// Serves as a clock for all textures. It is raised before it is stored, so the first draw is
// stamped 1 and 0 is left to mean never drawn.
std::uint64_t g_draws = 0;

using PictureSize = std::optional<std::pair<int, int>>;
constexpr unsigned kLongestSide = 16384;

// A side of 16384 passes, while 0 or 16385 gives nothing. The limit also makes the conversion to
// int lossless.
PictureSize sizeWithin(unsigned width, unsigned height) {
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return {};
    return std::pair<int, int>(width, height);
}

unsigned bigEndian(std::span<const char> bytes) {
    unsigned number = 0;
    // The cast matters where char is signed: a byte of 0xff would otherwise become -1 and set all
    // the higher bits. The bytes 01 00 give 256.
    for (char byte : bytes) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

PictureSize sizeOfPng(std::ifstream& file) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, at which a plain C string would end. These 16 bytes
    // cover the signature and the start of the first chunk; the 8 bytes after them are the width
    // and the height.
    constexpr auto kStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    std::array<char, kStart.size() + 8> head{};
    file.read(head.data(), head.size());
    if (!file || !std::equal(kStart.begin(), kStart.end(), head.begin())) return {};
    const std::span size = std::span<const char>(head).subspan(kStart.size());
    return sizeWithin(bigEndian(size.first(4)), bigEndian(size.subspan(4)));
}

// From the header of the frame, which follows the segments of tables and notes.
PictureSize sizeOfJpeg(std::ifstream& file) {
    std::array<char, 4> segment{};
    file.read(segment.data(), 2);
    if (!file || bigEndian(std::span(segment).first(2)) != 0xffd8) return {};
    while (file.read(segment.data(), segment.size())) {
        const auto marker = static_cast<unsigned char>(segment[1]);
        const unsigned length = bigEndian(std::span(segment).subspan(2));
        // The length counts its own two bytes, so a smaller one is malformed and would wrap round
        // in the subtraction below. A segment of length 16 is passed by skipping 14 bytes.
        if (static_cast<unsigned char>(segment[0]) != 0xff || length < 2) return {};
        // Of the markers C0 to CF, C4 (tables), C8 (reserved) and CC (arithmetic coding) start no frame.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            std::array<char, 5> frame{};  // the precision, the height and the width
            if (!file.read(frame.data(), frame.size())) return {};
            // The height comes before the width in the file, at bytes 1 and 2, and the width at 3
            // and 4, so they are swapped here.
            return sizeWithin(bigEndian(std::span(frame).subspan(3)),
                              bigEndian(std::span(frame).subspan(1, 2)));
        }
        file.seekg(length - 2, std::ios::cur);
    }
    return {};
}

// The size of a PNG or JPEG file that begins and ends as one should. It lets decoding wait for the first
// draw, which most sheets never see in one sitting, and a screen's background for the other mode of the
// harbour never.
PictureSize sizeOfWholePicture(const std::string& path) {
    using namespace std::string_view_literals;
    constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
    constexpr auto kJpegEnd = "\xff\xd9"sv;

    std::ifstream file(files::fullPath(path), std::ios::binary);
    std::array<char, kPngEnd.size()> tail{};
    // On a missing file or one shorter than eight bytes the seek fails and the read with it, so
    // the one check below covers both.
    file.seekg(-std::ssize(tail), std::ios::end).read(tail.data(), tail.size());
    if (!file) return {};
    const std::string_view end(tail.data(), tail.size());
    file.seekg(0);
    // The end chooses the parser, which then checks the beginning. A file cut short gets no size
    // here, so load() decodes it at once instead of finding out at the first draw.
    if (end == kPngEnd) return sizeOfPng(file);
    if (end.ends_with(kJpegEnd)) return sizeOfJpeg(file);
    return {};
}

// The pixels of a picture come and go in pieces of megabytes, which the allocator would keep from the system
// in the holes that they leave, so that the process would only ever grow.
void giveBackFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool hasNoTransparency(const Bitmap& bitmap) {
    // Widened before multiplying, so that the product is not computed in int.
    const std::span pixels(bitmap.pixels(), static_cast<std::size_t>(bitmap.width()) * bitmap.height());
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

}  // namespace

Texture::Texture(int width, int height) : m_width(width), m_height(height) {
    ++g_liveTextures;
}

// The delegated constructor reads the size before the body moves the bitmap away. It also does the
// counting, so each texture is counted once.
Texture::Texture(Bitmap bitmap) : Texture(bitmap.width(), bitmap.height()) {
    m_bitmap = std::move(bitmap);
}

Texture::Texture(Bitmap bitmap, std::function<Bitmap()> remake) : Texture(std::move(bitmap)) {
    m_remake = std::move(remake);
}

Ptr<Texture> Texture::madeWhenDrawn(int width, int height, std::function<Bitmap()> make) {
    auto texture = Ptr<Texture>::adopt(new Texture(width, height));
    texture->m_remake = std::move(make);
    return texture;
}

Texture::~Texture() {
    --g_liveTextures;
}

int Texture::liveCount() {
    return g_liveTextures;
}

Ptr<Texture> Texture::load(const std::string& path) {
    Ptr<Texture> texture;
    // Only the size is known on this way; the bitmap stays empty until upload() decodes the file
    // by its path.
    if (const auto size = sizeOfWholePicture(path)) {
        texture = Ptr<Texture>::adopt(new Texture(size->first, size->second));
    } else if (auto bitmap = Bitmap::load(path)) {
        texture = make<Texture>(std::move(*bitmap));
    }
    if (texture) texture->m_path = path;
    return texture;
}

Ptr<Texture> Texture::makeTarget(int width, int height) {
    auto texture = Ptr<Texture>::adopt(new Texture(std::max(width, 1), std::max(height, 1)));
    texture->m_isTarget = true;
    return texture;
}

Vec2 Texture::uvOf(Vec2 pixel) const {
    // Pixel (50, 25) of a 200 by 100 picture gives (0.25, 0.25), or (0.25, 0.75) for a target. The
    // lower bound of 1 avoids dividing by zero.
    const Vec2 uv{pixel.x / std::max(m_width, 1), pixel.y / std::max(m_height, 1)};
    // OpenGL fills a target from its bottom row up.
    return m_isTarget ? Vec2{uv.x, 1 - uv.y} : uv;
}

std::uint64_t Texture::drawsSoFar() {
    return g_draws;
}

void Texture::release() {
    // What was drawn into a target exists only on the card, so dropping its handle would lose it.
    if (!m_isTarget && (!m_path.empty() || m_remake)) m_handle.reset();
}

unsigned Texture::glName() {
    m_lastDrawn = ++g_draws;
    if (!m_handle) upload();
    return m_handle.name();
}

void Texture::upload() {
    glBindTexture(GL_TEXTURE_2D, m_handle.create());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
    // without mipmaps; otherwise it comes out black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const auto send = [](int width, int height, const Pixel* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    };
    // Null pixels reserve the storage without filling it. A target never reaches the opacity test
    // below, so it always counts as not opaque.
    if (m_isTarget) return send(m_width, m_height, nullptr);

    // Sources are tried in turn: the bitmap in memory, the file, the function, and at last a
    // single pixel. That last one gives the handle something to hold, so a file that has vanished
    // is not tried again at every draw.
    if (m_bitmap.empty() && !m_path.empty()) m_bitmap = Bitmap::load(m_path).value_or(Bitmap());
    if (m_bitmap.empty() && m_remake) m_bitmap = m_remake();
    if (m_bitmap.empty()) m_bitmap = Bitmap(1, 1);
    // Full alpha leaves colours unchanged when multiplied in, so an opaque picture skips that
    // step.
    m_opaque = hasNoTransparency(m_bitmap);
    if (!m_opaque) m_bitmap.premultiply();
    send(m_bitmap.width(), m_bitmap.height(), m_bitmap.pixels());
    // The file or the function is still there should the context be lost.
    if (!m_path.empty() || m_remake) m_bitmap = {};
}

TextureCache& TextureCache::instance() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& path) {
    const std::string key = files::fullPath(path);
    // The pointer returned here owns nothing: a caller that keeps it needs a Ptr of its own, or
    // removeUnused() may delete the texture.
    if (const auto found = m_textures.find(key); found != m_textures.end()) return found->second;
    Ptr<Texture> texture = Texture::load(path);
    // A failure is not stored, so the next request for the path tries the file again.
    if (texture) m_textures.emplace(key, texture);
    return texture;
}

Texture* TextureCache::addMade(const std::string& key, const std::function<Bitmap()>& make) {
    if (const auto found = m_textures.find(key); found != m_textures.end()) return found->second;
    Bitmap bitmap = make();
    if (bitmap.empty()) return nullptr;
    // The parameter named make hides the function template, hence the qualified name.
    return m_textures.emplace(key, engine::make<Texture>(std::move(bitmap), make)).first->second;
}

Texture* TextureCache::addMade(const std::string& key, int width, int height,
                               const std::function<Bitmap()>& make) {
    // A cached entry wins even if another size or maker is now given.
    if (const auto found = m_textures.find(key); found != m_textures.end()) return found->second;
    if (width <= 0 || height <= 0) return nullptr;
    return m_textures.emplace(key, Texture::madeWhenDrawn(width, height, make)).first->second;
}

void TextureCache::removeUnused() {
    std::vector<Texture*> unused;
    for (const auto& [path, texture] : m_textures) {
        // A count of one is the cache's own reference.
        if (texture->referenceCount() == 1) unused.push_back(texture);
    }
    std::ranges::sort(unused, std::ranges::greater(), &Texture::lastDrawn);
    std::size_t kept = 0;
    const auto firstDropped = std::ranges::find_if(unused, [&kept, this](const Texture* texture) {
        kept += texture->byteSize();
        // Drops everything from the first texture that exceeds the budget, even smaller ones after
        // it: with 32 MB to spare, sizes of 20, 10, 8 and 1 MB keep the first two. Those never
        // drawn sort last, so stopping at the first of them drops them all.
        return texture->lastDrawn() == 0 || kept > m_spareBytes;
    });
    const std::unordered_set<const Texture*> dropped(firstDropped, unused.end());
    std::erase_if(m_textures, [&dropped](const auto& entry) { return dropped.contains(entry.second.get()); });
    // Kept set across several calls until releaseIdle() has given the memory back.
    m_freedSinceGivingBack = m_freedSinceGivingBack || !dropped.empty();
}

std::size_t TextureCache::uploadedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, texture] : m_textures) {
        if (texture->isUploaded()) bytes += texture->byteSize();
    }
    return bytes;
}

void TextureCache::releaseIdle(std::uint64_t drawsBeforeFrame) {
    std::vector<Texture*> idle;
    for (const auto& [key, texture] : m_textures) {
        // If the count stood at 500 as the frame began, a stamp of 500 is idle and 501 was drawn
        // in the frame. Textures held elsewhere are included, since only their pixels go.
        if (texture->isUploaded() && texture->lastDrawn() <= drawsBeforeFrame) idle.push_back(texture);
    }
    std::ranges::sort(idle, std::ranges::greater(), &Texture::lastDrawn);
    std::size_t kept = 0;
    bool released = false;
    for (Texture* texture : idle) {
        kept += texture->byteSize();
        // The sum never falls, so once it passes the limit, every texture drawn less recently is
        // released too.
        if (kept > m_spareBytes) texture->release(), released = true;
    }
    // Not when a screen opens, which giving back would slow down, but here, every few seconds.
    if (released || m_freedSinceGivingBack) giveBackFreedMemory();
    m_freedSinceGivingBack = false;
}

}  // namespace engine
