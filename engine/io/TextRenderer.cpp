#include "engine/io/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/base/Console.h"
#include "engine/io/Files.h"
#include "engine/io/SdlHandle.h"
#include "engine/io/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kWideSample = 0x7EA7;
constexpr char32_t kDelete = 0x7F;
constexpr Pixel kClearWhite{255, 255, 255, 0};

// One font at one size, with the cells of the characters drawn so far.
class Font {
public:
    using Face = SdlHandle<TTF_Font, TTF_CloseFont>;

    explicit Font(Face face) : m_face(std::move(face)), m_lineHeight(TTF_FontHeight(m_face.get())) {
        // Snaps stems to pixel rows without bending the letters sideways.
        TTF_SetFontHinting(m_face.get(), TTF_HINTING_LIGHT);
    }

    int lineHeight() const { return m_lineHeight; }

    // The character's picture, one line tall.
    const Bitmap& cell(char32_t character) {
        auto found = m_cells.find(character);
        if (found == m_cells.end()) found = m_cells.emplace(character, drawCell(character)).first;
        return found->second;
    }

private:
    Bitmap drawCell(char32_t character) {
        if (character < ' ' || character == kDelete) return {};
        const Bitmap glyph = drawGlyph(character);
        const bool ownWidth = character < kDelete || character == kWideSample;
        Bitmap result(ownWidth ? glyph.width() : cell(kWideSample).width(), m_lineHeight, kClearWhite);
        result.copy(glyph, (result.width() - glyph.width()) / 2, -overshoot(character));
        return result;
    }

    // Wide enough for the advance and for any ink beyond it, so that cells never share pixels.
    Bitmap drawGlyph(char32_t character) const {
        const SdlHandle<SDL_Surface, SDL_FreeSurface> surface(
            TTF_RenderGlyph32_Blended(m_face.get(), character, {255, 255, 255, 255}));
        if (!surface) return {};

        Bitmap glyph(surface->w, surface->h, kClearWhite);
        for (int y = 0; y < surface->h; ++y) {
            const auto* argb = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = 0; x < surface->w; ++x) glyph.at(x, y).a = argb[x] >> 24;
        }
        return glyph;
    }

    // The rows by which a glyph taller than the ascent pushes its own baseline down.
    int overshoot(char32_t character) const {
        int top = 0;
        TTF_GlyphMetrics32(m_face.get(), character, nullptr, nullptr, nullptr, &top, nullptr);
        return std::max(top - TTF_FontAscent(m_face.get()), 0);
    }

    Face m_face;
    int m_lineHeight;
    std::unordered_map<char32_t, Bitmap> m_cells;
};

struct FontFile {
    bool unreadable = false;
    std::map<int, Font> sizes;
};

std::map<std::string, FontFile, std::less<>>& fontFiles() {
    // Never destroyed, so that text can still be drawn by destructors that run at exit.
    static auto* loaded = new std::map<std::string, FontFile, std::less<>>;
    return *loaded;
}

Font::Face openFace(const std::string& name, int size) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    const std::string inDatas = "datas/" + name;
    return Font::Face(TTF_OpenFont(files::fullPath(files::exists(inDatas) ? inDatas : name).c_str(), size));
}

Font* findFont(std::string_view name, int size) {
    auto& [path, file] = *fontFiles().try_emplace(std::string(name)).first;
    if (const auto found = file.sizes.find(size); found != file.sizes.end()) return &found->second;

    if (!file.unreadable) {
        if (auto face = openFace(path, std::max(size, 1))) {
            return &file.sizes.try_emplace(size, std::move(face)).first->second;
        }
        file.unreadable = true;
        console::error("font '" + path + "' is missing or damaged");
    }
    return name == kDefaultFont ? nullptr : findFont(kDefaultFont, size);
}

// Calls `place(cell, x, y)` for every character and returns the extent of them all.
TextExtent layOut(std::string_view text, Font& font, auto place) {
    TextExtent extent;
    int x = 0;
    int y = 0;
    while (!text.empty()) {
        extent.height = y + font.lineHeight();
        const char32_t character = utf8::takeFirst(text);
        if (character == '\n') {
            x = 0;
            y = extent.height;
            continue;
        }
        const Bitmap& cell = font.cell(character);
        place(cell, x, y);
        x += cell.width();
        extent.width = std::max(extent.width, x);
    }
    return extent;
}

}  // namespace

TextExtent measureText(std::string_view text, std::string_view font, int size) {
    Font* found = findFont(font, size);
    return found ? layOut(text, *found, [](const Bitmap&, int, int) {}) : TextExtent{};
}

Bitmap renderText(std::string_view text, std::string_view font, int size) {
    const TextExtent extent = measureText(text, font, size);
    Bitmap bitmap(extent.width, extent.height, kClearWhite);
    if (!bitmap.empty()) {
        layOut(text, *findFont(font, size),
               [&](const Bitmap& cell, int x, int y) { bitmap.copy(cell, x, y); });
    }
    return bitmap;
}

void purgeFonts() {
    fontFiles().clear();
}

}  // namespace engine
