// How a chat line reads on the screen.
#pragma once

#include <algorithm>
#include <string>

/// The chat box takes no spaces and asks for "_" in their place, so a line shows each "_" as the space that
/// its writer meant.
inline std::string readableChat(std::string sentence) {
    std::ranges::replace(sentence, '_', ' ');
    return sentence;
}
