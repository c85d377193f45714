// What the game asks of the desktop around it: a native message box and the web browser.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Shows a native box and waits until it is closed, or until the window is closed or the process is told to
// end: then the box goes, and the game's loop ends the game. The title and text go to the console first, so
// that a terminal has them whether or not a box can show; without a visible window, or off the main thread,
// nothing waits. The box breaks the text into lines with wrapForBox.
void showMessageBox(const std::string& title, const std::string& text);

// Waits so many seconds, or on the main thread of a visible window until the game is asked to end, as a box
// does.
void pauseUnlessAskedToEnd(double seconds);

// A native box is as wide as its longest line, so a text meant for one is broken at spaces into lines of at
// most `width` characters. Its own line breaks stay; a word longer than half the width, such as a path,
// stands on a line of its own, and one longer than the width is not cut.
constexpr std::size_t kBoxLineWidth = 60;
std::string wrapForBox(std::string_view text, std::size_t width = kBoxLineWidth);

// Opens an http or https address in the browser; anything else is logged and refused. Without a visible
// window the address only goes to the console.
bool openLink(const std::string& url);

// Stand-ins for the box and the browser, for hosts and tests. An empty function restores the native one.
using MessageBoxHandler = std::function<void(const std::string& title, const std::string& text)>;
using LinkHandler = std::function<void(const std::string& url)>;
void setMessageBoxHandler(MessageBoxHandler handler);
void setLinkHandler(LinkHandler handler);

}  // namespace engine
