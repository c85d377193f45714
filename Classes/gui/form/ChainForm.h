// A board of any size that drops in on two chains.
#pragma once

#include "Classes/gui/form/BoardForm.h"

/// It has neither title nor close button; ChainWoodForm adds them.
class ChainForm : public BoardForm {
public:
    /// The board comes to rest `chainLength` below the window's top edge. `chainInset` is each chain's
    /// distance from its side of the board.
    ChainForm(gui::Root* root, engine::Size boardSize, int chainLength, int chainInset);

    /// Builds the board and starts the drop.
    bool init() override;

    void ExitWithAction(engine::Callback<> onGone) override;

protected:
    gui::Widget* m_leftChain = nullptr;
    gui::Widget* m_rightChain = nullptr;
    engine::Size m_boardSize;
    int m_chainLength;
    int m_chainInset;
};
