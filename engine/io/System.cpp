#include "engine/io/System.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "engine/base/Clock.h"
#include "engine/base/Console.h"

// Last, for its macros.
#include <X11/Xlib.h>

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

/// How often a wait for the player looks whether the game has been asked to end.
constexpr double kAskedToEndPollSeconds = 0.02;

/// Whether the window was closed or the process was told to end, which SDL turns into the same event. The
/// event is left for the game's own loop, which ends the game.
bool askedToEnd() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

/// Makes each descriptor that the game holds, its display's connection among them, lead nowhere in a child
/// process, so that nothing which the child does with the copies of the game's objects reaches them. False
/// when they could not be listed, and the child still holds them.
bool detachFromParent() {
    const int nowhere = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nowhere < 0) return false;
    DIR* folder = ::opendir("/proc/self/fd");
    if (!folder) return false;
    const int listing = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        const int descriptor = std::atoi(entry->d_name);
        if (descriptor > STDERR_FILENO && descriptor != nowhere && descriptor != listing)
            ::dup2(nowhere, descriptor);
    }
    ::closedir(folder);
    return true;
}

/// Ends the box's process at once and quietly when it reaches the game's connection to the display, which
/// leads nowhere there: answering a box makes SDL raise the game's window over that connection. Xlib would
/// write a fatal IO error and end the copy through `exit`, running the game's exit handlers in it.
int endBoxProcess(Display*) {
    ::_exit(EXIT_SUCCESS);
}

/// Whether a child process has ended, which `wait` waits for. One that cannot be waited for counts as ended.
bool hasEnded(pid_t child, bool wait) {
    for (;;) {
        const pid_t ended = ::waitpid(child, nullptr, wait ? 0 : WNOHANG);
        if (ended != -1 || errno != EINTR) return ended != 0;
    }
}

/// The box waits in a process of its own, while this one still hears a close of its window or a signal to
/// end, which then closes the box: a native box would otherwise hold the game for as long as it shows.
void showNativeBox(const std::string& title, const std::string& text, SDL_Window* window) {
    const std::string wrapped = wrapForBox(text);
    const pid_t box = ::fork();
    if (box < 0) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), window);
        return;
    }
    if (box == 0) {
        // A group of its own, which takes in whatever helper the box starts, so that one signal ends all.
        ::setpgid(0, 0);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
        // A box drawn over the game's own connection to its display would tangle the game's requests.
        if (!detachFromParent()) ::_exit(EXIT_FAILURE);
        XSetIOErrorHandler(endBoxProcess);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), window);
        ::_exit(EXIT_SUCCESS);
    }
    ::setpgid(box, box);
    while (!hasEnded(box, false)) {
        if (askedToEnd()) {
            // The child itself as well, in case no group of its own could be made for it.
            ::kill(-box, SIGKILL);
            ::kill(box, SIGKILL);
            hasEnded(box, true);
            return;
        }
        Clock::sleep(kAskedToEndPollSeconds);
    }
}

}  // namespace

void showMessageBox(const std::string& title, const std::string& text) {
    if (const auto handler = current(g_messageBoxHandler)) return handler(title, text);
    console::info(title + ": " + text);
    if (SDL_Window* window = visibleWindow()) showNativeBox(title, text, window);
}

void pauseUnlessAskedToEnd(double seconds) {
    if (!visibleWindow()) return Clock::sleep(seconds);
    for (const double end = Clock::now() + seconds; Clock::now() < end && !askedToEnd();)
        Clock::sleep(kAskedToEndPollSeconds);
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
