/*
 * Converts between SVG, Cairo surfaces, PNG, JPEG and a plain array of RGBA pixels. Everything
 * read is brought to the same form, rows from the top without gaps and colour not premultiplied,
 * so the writers can pass the array straight to the image libraries. Objects from the C libraries
 * are held by owners that release them on every way out, exceptions included.
 */
#include "tools/bake/art/Bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>
#include <stb_image_write.h>

#include <stdexcept>

#include "tools/bake/base/Owned.h"

namespace bake {
namespace {

constexpr int kJpegQuality = 92;

// The message is copied into the exception before the owner frees the error at the end of the
// statement.
[[noreturn]] void throwSvgError(GError* error) {
    throw std::runtime_error(std::string("bad SVG: ") + own(error, g_error_free)->message);
}

// Cairo stores colour already multiplied by alpha, and this divides it out again, rounding to the
// nearest. A channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour
// to recover and would divide by zero, so it gives four zeros.
Bitmap::Pixel unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [=](int shift) {
        return static_cast<uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Bitmap Bitmap::fromSvg(const std::string& svg, Size size) {
    GError* error = nullptr;
    // The stream reads the string in place without copying or freeing it, so the string must stay
    // alive while the document is parsed.
    const auto stream =
        own(g_memory_input_stream_new_from_data(svg.data(), svg.size(), nullptr), g_object_unref);
    // The unlimited flag lifts the XML parser's size limits, which large pictures embedded as data
    // URIs can exceed.
    const auto document = own(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
        g_object_unref);
    if (!document) throwSvgError(error);

    const auto surface =
        own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy);
    const auto context = own(cairo_create(surface.get()), cairo_destroy);
    // The document is fitted to the whole surface, whatever size it states itself.
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) throwSvgError(error);
    return fromSurface(surface.get());
}

Bitmap Bitmap::fromSurface(cairo_surface_t* surface) {
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    Bitmap bitmap({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // One pointer can run through all rows, because the ARGB32 surfaces that Cairo allocates have
    // four bytes a pixel and no padding between rows.
    for (Pixel& pixel : bitmap.m_pixels) pixel = unpremultiplied(*argb++);
    return bitmap;
}

Bitmap Bitmap::fromPng(const std::string& bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        // Set between the two calls, the format makes libpng convert whatever the file holds to
        // RGBA. The header read just before supplies the size of the bitmap.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap({static_cast<int>(image.width), static_cast<int>(image.height)});
        if (png_image_finish_read(&image, nullptr, bitmap.m_pixels.data(), 0, nullptr)) return bitmap;
    }
    throw std::runtime_error(std::string("a cached picture is damaged; delete the cache: ") + image.message);
}

std::string Bitmap::toPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(m_size.width),
                    .height = static_cast<png_uint_32>(m_size.height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the buffer. The write then replaces it with the true length, and
    // only that much is returned.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto bytes = std::make_unique_for_overwrite<char[]>(length);
    if (!png_image_write_to_memory(&image, bytes.get(), &length, 0, m_pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return {bytes.get(), length};
}

std::string Bitmap::toJpeg() const {
    std::string bytes;
    // The encoder delivers its output in several parts, so each is added to the string. It accepts
    // only a plain function, so the lambda captures nothing and gets the string through the first
    // argument.
    const auto append = [](void* to, void* data, int length) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), length);
    };
    // JPEG has no alpha, and the encoder ignores the fourth byte of each pixel.
    stbi_write_jpg_to_func(append, &bytes, m_size.width, m_size.height, sizeof(Pixel), m_pixels.data(),
                           kJpegQuality);
    return bytes;
}

std::string Bitmap::toDataUri() const {
    const std::string png = toPng();
    const auto encoded =
        own(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return std::string("data:image/png;base64,") + encoded.get();
}

}  // namespace bake
