/*
 * Draws the same set of moving quads in three ways: through the engine's scene, with bare OpenGL
 * ES calls and with SDL's renderer. Each setup makes a Stage and a sheet of pictures and returns
 * the work of one frame, which ends in glFinish so that the drawing itself is timed. sourceOf and
 * placeOf decide for all three where a quad comes from and where it goes, which keeps the costs
 * comparable. The frame number in the stage moves the sprites on.
 */
#include "tools/bench/ReferenceFrame.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <memory>

#include "engine/app/Window.h"
#include "engine/io/Bitmap.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kWidth = 960, kHeight = 640;
constexpr int kSpriteSide = 48;
constexpr int kLayers = 2, kSprites = 300;
// The sprite to the right of the layers needs 960 + 48 = 1008 columns, which fit in 1024; the two
// layers fill 1280 rows.
constexpr int kSheetWidth = 1024, kSheetHeight = kLayers * kHeight;

// An opaque sea, a translucent haze below it, and a round sprite to their right. Premultiplied.
Bitmap makeSheet() {
    Bitmap sheet(kSheetWidth, kSheetHeight);
    sheet.copy(Bitmap(kWidth, kHeight, {29, 143, 176, 255}), 0, 0);
    sheet.copy(Bitmap(kWidth, kHeight, {255, 255, 255, 60}), 0, kHeight);
    const Vec2 centre{kSpriteSide / 2, kSpriteSide / 2};
    for (int y = 0; y < kSpriteSide; ++y) {
        for (int x = 0; x < kSpriteSide; ++x) {
            // Strictly less, so (0, 24), exactly 24 from the centre, stays out and (1, 24) is the
            // first of its row to be filled.
            if (centre.distanceTo({x, y}) < centre.x) sheet.at(kWidth + x, y) = {246, 196, 69, 255};
        }
    }
    sheet.premultiply();
    return sheet;
}

// Quads 0 and 1 are the layers, from rows 0 and 640 of the sheet; all later ones show the same
// sprite.
Rect sourceOf(int quad) {
    return quad < kLayers ? Rect{0, quad * kHeight, kWidth, kHeight}
                          : Rect{kWidth, 0, kSpriteSide, kSpriteSide};
}

// Quad 2 stands at (74, 182) in frame 0 and at (77, 184) in frame 1. The remainders stay below 912
// and 592, so a sprite never leaves the screen.
Rect placeOf(int quad, int frame) {
    if (quad < kLayers) return {0, 0, kWidth, kHeight};
    return {(quad * 37 + frame * 3) % (kWidth - kSpriteSide),
            (quad * 91 + frame * 2) % (kHeight - kSpriteSide), kSpriteSide, kSpriteSide};
}

// A window whose end also empties the director.
struct Stage {
    // Runs before the window member is destroyed, so the director lets go of its scene while the
    // graphics context still exists.
    ~Stage() { Director::instance().reset(); }

    Window window{{"keltra-bench", kWidth, kHeight, true}};
    int frame = 0;
};

}  // namespace

Work engineFrame() {
    const auto stage = std::make_shared<Stage>();
    const auto sheet = make<Texture>(makeSheet());
    auto* scene = create<Scene>();
    for (int quad = 0; quad < kLayers + kSprites; ++quad) {
        scene->addChild(create<Sprite>(make<SpriteFrame>(sheet, sourceOf(quad))));
    }
    Director::instance().runWithScene(scene);

    return [stage, scene] {
        int quad = 0;
        // Numbers the children as it goes, so the scene must hold just these sprites, in the order
        // they were added.
        for (Node* sprite : scene->getChildren()) sprite->setPosition(placeOf(quad++, stage->frame).centre());
        ++stage->frame;
        Director::instance().runFrame();
        glFinish();
    };
}

// Sends all quads in a single draw call. The graphics state is set once, here, so nothing else may
// change it between units.
Work handWrittenFrame() {
    struct Corner {
        float x, y, u, v;
    };
    const auto stage = std::make_shared<Stage>();
    const auto sheet = make<Texture>(makeSheet());
    const auto shader = make<Shader>(
        "attribute vec4 a_position; varying vec2 uv;"
        "void main() { gl_Position = vec4(a_position.xy, 0.0, 1.0); uv = a_position.zw; }",
        "precision highp float; uniform sampler2D sheet; varying vec2 uv;"
        "void main() { gl_FragColor = texture2D(sheet, uv); }");
    // Neither shader source declares a uniform besides the sampler, so these zeros do not affect
    // the picture.
    shader->use(std::array<float, 16>{}.data());
    glBindTexture(GL_TEXTURE_2D, sheet->glName());
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_BLEND);
    // The colours already contain their alpha: the haze is stored as 60, 60, 60, 60 and lets
    // 195/255 of the sea through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(0);

    // The vector lives in the work, so after the first frame its 302 * 6 = 1812 corners need no
    // new memory.
    return [stage, sheet, shader, corners = std::vector<Corner>()]() mutable {
        corners.clear();
        for (int quad = 0; quad < kLayers + kSprites; ++quad) {
            const Rect place = placeOf(quad, stage->frame), source = sourceOf(quad);
            // Two triangles that share the corners (1, 0) and (0, 1).
            for (const Vec2 f : {Vec2{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
                const Vec2 point = place.origin + place.size.at(f.x, f.y);
                // Rows of the sheet count downwards while y on the screen goes up, so the lower
                // corners take the last rows of the source.
                const Vec2 pixel = source.origin + source.size.at(f.x, 1 - f.y);
                // Pixels become the range from -1 to 1 that OpenGL expects: x = 480 gives 0 and x
                // = 960 gives 1.
                corners.push_back({point.x * 2 / kWidth - 1, point.y * 2 / kHeight - 1, pixel.x / kSheetWidth,
                                   pixel.y / kSheetHeight});
            }
        }
        ++stage->frame;
        glClear(GL_COLOR_BUFFER_BIT);
        // Reads straight from the vector, so no array buffer may be bound, and the corners must
        // stay unchanged until they are drawn.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(corners.size()));
        glFinish();
    };
}

Work sdlRendererFrame() {
    const auto stage = std::make_shared<Stage>();  // starts the same video driver
    // The hints come before the renderer and the texture, since SDL reads them when it creates
    // those.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    // SDL turns batching off by default when a driver is asked for by name.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const std::shared_ptr<SDL_Window> window(
        SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN),
        SDL_DestroyWindow);
    const std::shared_ptr<SDL_Renderer> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED),
        [window](SDL_Renderer* r) { SDL_DestroyRenderer(r); });
    if (!renderer) throw Window::Error(SDL_GetError());
    // A bare pointer is enough, as destroying the renderer destroys its textures too.
    SDL_Texture* sheet = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           kSheetWidth, kSheetHeight);
    SDL_UpdateTexture(sheet, nullptr, makeSheet().pixels(), kSheetWidth * sizeof(Pixel));
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);

    return [stage, renderer, sheet] {
        const auto whole = [](Rect r) {
            return SDL_Rect{static_cast<int>(r.minX()), static_cast<int>(r.minY()),
                            static_cast<int>(r.size.width), static_cast<int>(r.size.height)};
        };
        SDL_RenderClear(renderer.get());
        for (int quad = 0; quad < kLayers + kSprites; ++quad) {
            const SDL_Rect source = whole(sourceOf(quad)), place = whole(placeOf(quad, stage->frame));
            SDL_RenderCopy(renderer.get(), sheet, &source, &place);
        }
        ++stage->frame;
        // Batched copies wait in SDL's queue until this, and glFinish alone would not send them.
        SDL_RenderFlush(renderer.get());
        glFinish();
    };
}

namespace {

// The engine may cost at most 15% more than the bare calls, and no more than SDL's renderer.
const Registration kAgainstLimit({"frame_vs_limit", 1.15, engineFrame, handWrittenFrame});
const Registration kAgainstSdl({"frame_vs_sdl_renderer", 1.0, engineFrame, sdlRendererFrame});

}  // namespace
}  // namespace bench
