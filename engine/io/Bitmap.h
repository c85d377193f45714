// A picture in memory: 8-bit RGBA pixels, top row first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Alpha is straight unless premultiply() has been called.
class Bitmap {
public:
    Bitmap() = default;
    // A bitmap of one colour, by default transparent. A negative extent counts as 0.
    Bitmap(int width, int height, Pixel fill = {});

    // Copies width x height x 4 bytes of straight RGBA.
    static Bitmap fromRaw(const void* rgba, int width, int height);
    // Decodes PNG, JPEG or TIFF data, told apart by content; nothing when it is none of them or damaged.
    static std::optional<Bitmap> decode(std::string_view bytes);
    // Reads and decodes a file; logs an error that names it when it is missing or damaged.
    static std::optional<Bitmap> load(std::string_view path);

    // Logs an error and returns false on failure.
    bool savePng(std::string_view path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // The rows one after another, without padding.
    Pixel* pixels() { return m_pixels.data(); }
    const Pixel* pixels() const { return m_pixels.data(); }

    // The pixel in column x of row y, which must lie inside.
    Pixel& at(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

    // Replaces pixels by a block of another bitmap, without blending; what falls outside either is skipped.
    void copy(const Bitmap& source, int sourceX, int sourceY, int width, int height, int x, int y);
    // The same for the whole source.
    void copy(const Bitmap& source, int x, int y);

    void flipVertically();

    // Multiplies the colours by alpha, once however often it is called.
    void premultiply();
    bool isPremultiplied() const { return m_premultiplied; }

    bool operator==(const Bitmap&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    bool m_premultiplied = false;
    std::vector<Pixel> m_pixels;
};

}  // namespace engine
