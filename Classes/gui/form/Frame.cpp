/*
 * Places the title and the close button of a board and slides the board into and out of the
 * window. hangFromTop() has to come first, as the slides move the board by a distance from where
 * it stands, not to a fixed place. TitleRow remembers the right end of its row and moves it on
 * with each widget.
 */
#include "Classes/gui/form/Frame.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kExitTop = 7;
constexpr float kSlideDownSeconds = 0.3f;
constexpr float kSlideDownRate = 0.3f;
constexpr float kSlideUpRate = 0.2f;

void slide(gui::Widget* board, float seconds, float rise, float rate, engine::Callback<> onDone) {
    // The rise is in design units and the board is drawn at the window's fit scale, hence the
    // factor: 400 units at a scale of 1.5 move it by 600.
    auto* move = act::moveBy(seconds, {0, rise * windowFitScale()});
    board->runAction(act::sequence(act::easeIn(move, rate), act::call(std::move(onDone))));
}

}  // namespace

void placeFrameCorners(const FrameParts& frame, const FrameMargins& margins) {
    const Vec2 exitHalf = frame.exitBtn->getContentSize().centre();
    place(frame.exitBtn,
          at(frame.board, 1, 1).offset(-margins.exitRight - exitHalf.x, -kExitTop - exitHalf.y));
    const float titleDrop = margins.titleTop + frame.titleImg->getHeight() / 2;
    place(frame.titleImg, at(frame.board, 0, 1).offset(margins.titleLeft, -titleDrop).anchor(kLeft));
}

void hangFromTop(gui::Widget* board) {
    place(board, onScreenY(0, 0, ALIGN_TOP_CENTER).anchor(kBottom));
}

void slideDown(gui::Widget* board, engine::Callback<> onArrived, float extra) {
    slide(board, kSlideDownSeconds, -(board->getHeight() + extra), kSlideDownRate, std::move(onArrived));
}

void slideUp(gui::Widget* board, engine::Callback<> onGone, float seconds) {
    slide(board, seconds, board->getHeight(), kSlideUpRate, std::move(onGone));
}

TitleRow::TitleRow(const FrameParts& frame, float left, float top)
    : m_end(left + frame.titleImg->getWidth(),
            frame.board->getHeight() - top - frame.titleImg->getHeight() / 2) {}

void TitleRow::append(engine::Node* widget, float gap) {
    // With the end at 100, a gap of 10 and a widget 40 wide, the centre goes to 130 and the new
    // end is 150.
    place(widget, at(m_end).offset(gap + widget->getWidth() / 2, 0));
    m_end.x += gap + widget->getWidth();
}
