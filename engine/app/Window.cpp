#include "engine/app/Window.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/io/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

void startVideo(bool headless) {
    if (headless) {
        // A window that shows nothing needs no desktop bus. Left to itself, the bus library would look for
        // one through the display that the environment names, start one or fail, and keep what it allocated.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;

    // Without a display SDL falls back on a driver that shows nothing, which nobody wants unasked.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool blind = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!started || blind) {
        throw Window::Error(
            "There is no display to open a window on. Start the program from a desktop, "
            "or set DISPLAY or WAYLAND_DISPLAY.");
    }
}

// Pictures take megabytes each, while they are decoded and, for a driver that draws in software, on the card.
// Once the first such block has been freed, the C library would serve the later ones from its heap, whose
// holes it cannot give back: the process would keep the most it ever held. A fixed threshold has them mapped
// apart and given back whole. It lies above what a frame allocates and frees, which mapping would slow down.
void keepLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int kMappedFromBytes = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
#endif
}

void deliverKey(const SDL_KeyboardEvent& key, Input& input) {
    if (key.keysym.sym == SDLK_BACKSPACE) input.pressBackspace();
    if (key.repeat) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE: input.pressKey(Key::Back); break;
        case SDLK_F10: input.pressKey(Key::Menu); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: input.typeText("\n"); break;
        default: break;
    }
}

void tell(const std::function<void()>& handler) {
    if (handler) handler();
}

}  // namespace

struct Window::Native {
    ~Native() {
        deleteContext();
        if (window) SDL_DestroyWindow(window);
    }

    void createContext() {
        context = SDL_GL_CreateContext(window);
        if (!context) throw Error(std::string("OpenGL ES 2 is not available: ") + SDL_GetError());
        SDL_GL_SetSwapInterval(1);
    }

    void deleteContext() {
        Renderer::instance().contextLost();
        if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    }

    void setMinimised(bool nowMinimised, const Events& events) {
        if (std::exchange(minimised, nowMinimised) == nowMinimised) return;
        Director::instance().input().touchCancel();
        tell(minimised ? events.minimised : events.restored);
    }

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Size size;
    bool minimised = false;
    double frameStart = 0;
};

Window::Window(const Options& options) : m_native(std::make_unique<Native>()) {
    keepLargeBlocksApart();
    startVideo(options.headless);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_native->size = {options.width, options.height};
    m_native->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : 0));
    if (!m_native->window) throw Error(std::string("The window could not be opened: ") + SDL_GetError());
    m_native->createContext();
}

Window::~Window() = default;

Size Window::size() const {
    return m_native->size;
}

Window& Window::sharedHeadless(Size size) {
    static auto& shared = *new std::unique_ptr<Window>;
    if (shared && shared->size() != size) shared.reset();
    if (!shared) {
        shared = std::make_unique<Window>(
            Options{"Keltra", static_cast<int>(size.width), static_cast<int>(size.height), true});
    }
    return *shared;
}

void Window::setIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.pixels()), icon.width(), icon.height(), 32,
        icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_native->window, surface);
    SDL_FreeSurface(surface);
}

void Window::pollEvents(const Events& events) {
    Input& input = Director::instance().input();
    const auto toWorld = [this](int x, int y) { return Vec2{x, size().height - static_cast<float>(y)}; };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        const bool leftButton = event.button.button == SDL_BUTTON_LEFT;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (leftButton) input.touchDown(toWorld(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (leftButton) input.touchUp(toWorld(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: input.touchMove(toWorld(event.motion.x, event.motion.y)); break;
            case SDL_KEYDOWN: deliverKey(event.key, input); break;
            case SDL_TEXTINPUT: input.typeText(event.text.text); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) m_native->setMinimised(true, events);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) m_native->setMinimised(false, events);
                break;
            case SDL_QUIT: tell(events.closeRequested); break;
            default: break;
        }
    }
}

void Window::present() {
    SDL_GL_SwapWindow(m_native->window);
}

void Window::waitForNextFrame() {
    // A little short, so that a display that does pace the frames never has to skip one.
    const double left = m_native->frameStart + kFrameSeconds * 0.95 - Clock::now();
    if (left > 0) Clock::sleep(left);
    m_native->frameStart = Clock::now();
}

void Window::recreateContext() {
    m_native->deleteContext();
    m_native->createContext();
}

}  // namespace engine
