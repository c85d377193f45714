// The lines of the friend chat and of the world channel.
#pragma once

#include <string>

struct ChatMsg {
    std::string name;  ///< the sender
    std::string font;  ///< the font key of the name
    std::string sentence;
    std::string sentenceFont;  ///< empty for the default font
    std::string time;
    bool unread = false;
};

struct ChatWorldMsg {
    std::string name;
    std::string sentence;
    bool isNew = true;
};
