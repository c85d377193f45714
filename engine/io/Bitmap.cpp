/*
 * Holds pictures as one unpadded run of four-byte pixels and leaves the file formats to SDL and
 * SDL_image. load() passes a file's bytes to decode(), which brings them into RGBA order and has
 * fromRaw() copy them into the bitmap's own memory. Block copies and flips then work row by row on
 * that memory, and savePng() lends it to SDL without a copy.
 */
#include "engine/io/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/base/Console.h"
#include "engine/io/Files.h"
#include "engine/io/SdlHandle.h"

namespace engine {

namespace {

using Surface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

constexpr int kPixelBytes = sizeof(Pixel);
// Pixels are copied and handed to SDL as raw bytes, so the struct may hold nothing besides its
// four channels.
static_assert(kPixelBytes == 4);

// Adding 127 rounds to the nearest value: 100 at alpha 130 is 13000 / 255 = 50.98, which gives 51
// instead of 50. The product is computed as int, so it cannot overflow.
std::uint8_t scaleBy(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Narrows a run of pixels along one axis to the part that lies inside both bitmaps.
void clipRun(int& from, int& to, int& length, int fromExtent, int toExtent) {
    // Cuts the start by the larger overhang, then the end by what each extent leaves. With from 0,
    // to -3, length 10 and extents 10 and 8, three pixels are skipped, leaving from 3, to 0 and
    // length 7. A length of 0 or less means that nothing overlaps.
    const int skipped = std::max({0, -from, -to});
    from += skipped;
    to += skipped;
    length = std::min({length - skipped, fromExtent - from, toExtent - to});
}

}  // namespace

// The pixel count uses the clamped members, which are initialised first because the class declares
// them before m_pixels.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

Bitmap Bitmap::fromRaw(const void* rgba, int width, int height) {
    Bitmap bitmap(width, height);
    if (!bitmap.empty()) std::memcpy(bitmap.pixels(), rgba, bitmap.m_pixels.size() * kPixelBytes);
    return bitmap;
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    // The closing 1 makes SDL_image free the stream. The stream only refers to the bytes, which
    // therefore have to stay alive until the picture is loaded.
    Surface picture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    // A sheet can take tens of megabytes, so no more than two copies of it exist at a time.
    if (picture &&
        (picture->format->format != SDL_PIXELFORMAT_RGBA32 || picture->pitch != picture->w * kPixelBytes))
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!picture) return std::nullopt;
    return fromRaw(picture->pixels, picture->w, picture->h);  // rows of four-byte pixels are never padded
}

std::optional<Bitmap> Bitmap::load(std::string_view path) {
    const auto bytes = files::read(path);
    auto bitmap = bytes ? decode(*bytes) : std::nullopt;
    if (!bitmap) console::error("image '" + std::string(path) + "' is " + (bytes ? "damaged" : "missing"));
    return bitmap;
}

bool Bitmap::savePng(std::string_view path) const {
    const std::string file = files::fullPath(path);
    files::createFolder(files::pathBeside(".", file));
    // The surface borrows this bitmap's pixels and must not outlive them. The cast is there
    // because SDL takes a pointer to non-const.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels()), m_width, m_height,
                                                          kPixelBytes * 8, m_width * kPixelBytes,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (view && !empty() && IMG_SavePNG(view.get(), file.c_str()) == 0) return true;
    console::error("cannot save image '" + file + "': " + SDL_GetError());
    return false;
}

void Bitmap::copy(const Bitmap& source, int sourceX, int sourceY, int width, int height, int x, int y) {
    clipRun(sourceX, x, width, source.m_width, m_width);
    clipRun(sourceY, y, height, source.m_height, m_height);
    // With no width left, the clipped column may lie outside the bitmap, so at() must not be
    // reached. A height of 0 or less simply ends the loop.
    if (width <= 0) return;
    for (int row = 0; row < height; ++row) {
        std::copy_n(&source.at(sourceX, sourceY + row), width, &at(x, y + row));
    }
}

void Bitmap::copy(const Bitmap& source, int x, int y) {
    copy(source, 0, 0, source.m_width, source.m_height, x, y);
}

void Bitmap::flipVertically() {
    if (empty()) return;
    // The two rows meet in the middle; with an odd height the middle one stays where it is.
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&at(0, top), &at(0, top) + m_width, &at(0, bottom));
    }
}

void Bitmap::premultiply() {
    if (m_premultiplied) return;
    // A second pass would darken the colours again. The flag also takes part in operator==, so
    // bitmaps with equal pixels differ if only one of them is premultiplied.
    m_premultiplied = true;
    for (Pixel *p = pixels(), *end = p + m_pixels.size(); p != end; ++p) {
        // Most pixels of a text or a sprite are either clear or solid, which need no arithmetic.
        if (p->a == 0) {
            *p = {};
        } else if (p->a != 255) {
            *p = {scaleBy(p->r, p->a), scaleBy(p->g, p->a), scaleBy(p->b, p->a), p->a};
        }
    }
}

}  // namespace engine
