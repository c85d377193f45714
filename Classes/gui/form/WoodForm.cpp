/*
 * Builds a wooden board that hangs from the top and slides down on entry and up on exit.
 */
#include "Classes/gui/form/WoodForm.h"

#include <cmath>

#include "Classes/gui/Screen.h"

namespace {

struct WoodFormLayer : WoodForm::Layer {
    void layout() override { placeFrameCorners(*this, kWoodMargins); }
};

}  // namespace

bool WoodForm::init() {
    BoardForm::init();
    m_board = addPanel(this, "all_di0_s", kAllPieces, kBoardSize);
    addExitAndTitle();
    layOut<WoodFormLayer>(this);
    hangFromTop(m_board);
    entryWithAction({this, &WoodForm::entry});
    m_bTouchEnabled = false;
    return true;
}

void WoodForm::entryWithAction(engine::Callback<> onArrived) {
    slideDown(m_board, std::move(onArrived));
}

void WoodForm::ExitWithAction(engine::Callback<> onGone) {
    slideUp(m_board, std::move(onGone));
}

engine::Rect WoodForm::hiddenBehind() const {
    const engine::Rect board = BoardForm::hiddenBehind();
    const engine::Size window = engine::winSize();
    // With the board's top within a point of the window's, the whole window counts as hidden;
    // while the board is still sliding, only its own rectangle does.
    return std::abs(board.maxY() - window.height) < 1 ? engine::Rect{{}, window} : board;
}
