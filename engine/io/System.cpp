#include "engine/io/System.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <string_view>

#include "engine/base/Console.h"

namespace engine {

namespace {

// The network thread reports errors through the message box too.
std::mutex g_handlerMutex;
MessageBoxHandler g_messageBoxHandler;
LinkHandler g_linkHandler;

template <class Handler>
Handler current(const Handler& handler) {
    std::lock_guard lock(g_handlerMutex);
    return handler;
}

// The window that this thread draws to, when a user can see it.
SDL_Window* visibleWindow() {
    const char* name = SDL_GetCurrentVideoDriver();
    const std::string_view driver = name ? name : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") return nullptr;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window && !(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) ? window : nullptr;
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text) {
    if (const auto handler = current(g_messageBoxHandler)) return handler(title, text);
    console::info(title + ": " + text);
    if (SDL_Window* window = visibleWindow()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapForBox(text).c_str(), window);
    }
}

std::string wrapForBox(std::string_view text, std::size_t width) {
    std::string wrapped;
    std::size_t lineLength = 0;  // of the line being filled
    auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        const bool alone = word.size() > width / 2;
        if (lineLength > 0 && (alone || lineLength + 1 + word.size() > width)) breakLine();
        if (!word.empty()) {
            if (lineLength > 0) wrapped += ' ';
            wrapped += word;
            lineLength += (lineLength > 0 ? 1 : 0) + word.size();
            if (alone && end < text.size() && text[end] == ' ') breakLine();
        }
        if (end < text.size() && text[end] == '\n') breakLine();
        start = end + 1;
    }
    return wrapped;
}

bool openLink(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        console::error("'" + url + "' is not a web address");
        return false;
    }
    if (const auto handler = current(g_linkHandler)) {
        handler(url);
    } else if (!visibleWindow()) {
        console::info("link: " + url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {  // hands the address to the opener as one argument
        console::error("cannot open '" + url + "': " + SDL_GetError());
        return false;
    }
    return true;
}

void setMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard lock(g_handlerMutex);
    g_messageBoxHandler = std::move(handler);
}

void setLinkHandler(LinkHandler handler) {
    std::lock_guard lock(g_handlerMutex);
    g_linkHandler = std::move(handler);
}

}  // namespace engine
