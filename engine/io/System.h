// What the game asks of the desktop around it: a native message box and the web browser.
#pragma once

#include <functional>
#include <string>

namespace engine {

// Shows a native box and waits until it is closed. Without a visible window, or off the main thread, the
// text goes to the console instead and nothing waits.
void showMessageBox(const std::string& title, const std::string& text);

// Opens an http or https address in the browser; anything else is logged and refused. Without a visible
// window the address only goes to the console.
bool openLink(const std::string& url);

// Stand-ins for the box and the browser, for hosts and tests. An empty function restores the native one.
using MessageBoxHandler = std::function<void(const std::string& title, const std::string& text)>;
using LinkHandler = std::function<void(const std::string& url)>;
void setMessageBoxHandler(MessageBoxHandler handler);
void setLinkHandler(LinkHandler handler);

}  // namespace engine
