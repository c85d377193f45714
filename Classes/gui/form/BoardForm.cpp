/*
 * Gives board forms their close button and title, and works out how much of each form lies behind
 * the boards above it. A press of the close button starts the exit that the subclass supplies, and
 * Exit() disposes of the form once that calls back.
 */
#include "Classes/gui/form/BoardForm.h"

#include "Classes/gui/Screen.h"

void BoardForm::addExitAndTitle() {
    m_exitBtn = addButton(m_board, kClosePicture, {}, this, &BoardForm::onExitBtnClicked);
    m_titleImg = addImage(m_board, "shipyard_czpeizhi.png");
}

void BoardForm::setTitleImg(const std::string& picture) {
    m_titleImg->setPicture(picture);
    m_titleImg->setVisible(true);
}

void BoardForm::onExitBtnClicked(BaseObject*, const vek::EventArg&) {
    // Off before the board moves, so that a second press cannot start the exit again.
    m_bTouchEnabled = false;
    ExitWithAction({this, &BoardForm::Exit});
}

void BoardForm::Exit() {
    dispose();
}

std::vector<engine::Rect> hiddenByBoardsAbove(std::span<const gui::Form* const> lowestFirst) {
    const auto area = [](const engine::Rect& box) { return box.size.width * box.size.height; };
    std::vector<engine::Rect> hidden(lowestFirst.size());
    // Runs from the top form down, each passing its cover on: of three forms, 2 sets the entry of
    // 1, then 1 that of 0. The top one's stays empty.
    for (std::size_t above = lowestFirst.size(); above-- > 1;) {
        hidden[above - 1] = hidden[above];
        const auto* board = dynamic_cast<const BoardForm*>(lowestFirst[above]);
        if (const engine::Rect cover = board ? board->hiddenBehind() : engine::Rect{};
            area(cover) > area(hidden[above]))
            hidden[above - 1] = cover;
    }
    return hidden;
}
