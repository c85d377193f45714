/*
 * Makes a board with a wrapped text, and centres the one in the window and the other on the board.
 */
#include "Classes/gui/form/GUIMessageBoxBase.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr int kMessageFontSize = 22;
constexpr vek::TVector4<float> kLineSpacing{0, 0, 0, 1};

}  // namespace

gui::Widget* GUIMessageBoxBase::addBoard(gui::Widget* dialog, const std::string& picture, float margin) {
    m_parts.board = addImage(dialog, picture);
    // On a board 500 wide, a margin of 40 wraps the text at 460.
    m_parts.contentText =
        addText(m_parts.board, m_message, {"brown_1", kMessageFontSize, m_parts.board->getWidth() - margin});
    return m_parts.board;
}

void MessageLayer::layout() {
    place(board, onScreen(0, 0, ALIGN_CENTER));
    contentText->setFontFrame(kLineSpacing);
    place(contentText, centreOf(board));
}
