// What the message boxes and the toast share: a board with a wrapped text.
#pragma once

#include <string>

#include "Classes/gui/LayoutAdapter.h"

class FontText;

namespace gui {
class Widget;
}

class GUIMessageBoxBase {
public:
    /// A toast has no title and no buttons, and a one-button box no `noButton`.
    struct Parts {
        gui::Widget* board = nullptr;
        FontText* contentText = nullptr;
        gui::Widget* titleImage = nullptr;
        gui::Widget* yesButton = nullptr;
        gui::Widget* noButton = nullptr;
    };
    using Layer = LayoutAdapter<Parts>;

    FontText* getContentText() const { return m_parts.contentText; }
    void layout(Layer& layer) const { layer.fit(m_parts); }

protected:
    explicit GUIMessageBoxBase(std::string message) : m_message(std::move(message)) {}
    ~GUIMessageBoxBase() = default;

    /// Adds the board with the message, wrapped `margin` narrower than the board.
    gui::Widget* addBoard(gui::Widget* dialog, const std::string& picture, float margin);

    Parts m_parts;

private:
    std::string m_message;
};

/// Centres the board in the window and the text on the board.
struct MessageLayer : GUIMessageBoxBase::Layer {
    void layout() override;
};
