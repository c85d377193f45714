// Pixels in memory, and the way there from SVG and on to image files.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/bake/base/Strings.h"

struct _cairo_surface;

namespace bake {

class Bitmap {
public:
    /// Red, green, blue and alpha, not premultiplied.
    using Pixel = std::array<uint8_t, 4>;

    explicit Bitmap(Size size) : m_size(size), m_pixels(static_cast<size_t>(size.width) * size.height) {}

    static Bitmap fromSvg(const std::string& svg, Size size);
    static Bitmap fromSurface(_cairo_surface* surface);
    static Bitmap fromPng(const std::string& bytes);

    std::string toPng() const;
    std::string toJpeg() const;
    /// The form in which an SVG document embeds a picture.
    std::string toDataUri() const;

    Size size() const { return m_size; }
    Pixel& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_size.width + x]; }
    const Pixel& at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_size.width + x]; }

private:
    Size m_size;
    std::vector<Pixel> m_pixels;
};

}  // namespace bake
