/*
 * Builds a board with two chains on its top edge and slides it in from above the window. Touches
 * stay off until the slide calls entry(); on the way out, the slide up calls the given callback
 * instead.
 */
#include "Classes/gui/form/ChainForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/Chain.h"

namespace {

constexpr float kChainOverlap = 2;
constexpr float kRiseSeconds = 0.2f;

}  // namespace

ChainForm::ChainForm(gui::Root* root, Size boardSize, int chainLength, int chainInset)
    : BoardForm(root), m_boardSize(boardSize), m_chainLength(chainLength), m_chainInset(chainInset) {}

bool ChainForm::init() {
    BoardForm::init();
    m_board = addPanel(this, "all_di0_", kAllPieces, m_boardSize, unplaced().z(1));
    hangFromTop(m_board);

    // The chains start 2 points below the board's top edge, so no gap shows: at 248 on a board 250
    // high.
    const float chainY = m_boardSize.height - kChainOverlap;
    m_leftChain = add<gui::Chain>(m_board, at(m_chainInset, chainY).anchor(kBottomLeft), m_chainLength);
    m_rightChain = add<gui::Chain>(m_board, at(m_boardSize.width - m_chainInset, chainY).anchor(kBottomRight),
                                   m_chainLength);

    slideDown(m_board, {this, &ChainForm::entry}, m_chainLength);
    m_bTouchEnabled = false;
    return true;
}

void ChainForm::ExitWithAction(engine::Callback<> onGone) {
    slideUp(m_board, std::move(onGone), kRiseSeconds);
}
