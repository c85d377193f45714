// A fold-out menu: rows of buttons that slide out of a centre button in up to four directions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tarsex/tarsex_gui/controls/Button.h"

namespace gui {

class CutItem;
class SpliceImage;

enum eChainDirection { CHAIN_LEFT, CHAIN_RIGHT, CHAIN_DOWN, CHAIN_UP, CHAIN_DIRECTION_COUNT };

/// It covers the window. The owner places the centre button, sets the spacing and then calls updateView().
class ChainItem : public Widget {
public:
    using PerArm = std::array<int, CHAIN_DIRECTION_COUNT>;
    using Widget::Widget;

    bool init() override;

    Button* getCenterButton() const { return m_centerButton; }
    void addChain(eChainDirection direction, engine::Node* item) { addChains(direction, {item}); }
    void addChains(eChainDirection direction, const std::vector<engine::Node*>& items);
    /// Null when the arm has no such item.
    Widget* getItem(eChainDirection direction, int index) const;
    /// Gives an arm a board behind its items: it fills the arm and hides with the last of them. The board
    /// takes the touches that would fall through to what lies under the arm. `pieces` names the board's frame
    /// pieces.
    void setBoard(eChainDirection direction, const std::string& pieces);
    SpliceImage* getBoard(eChainDirection direction) const { return m_boards[direction]; }

    /// Gives the arms the centre button's scale and lays everything out.
    void updateView();
    /// Puts the arms at the centre button.
    void updateChainsPos();
    /// Lines the visible items up. The menu hides while it has none.
    void updateChainPos();

    /// Slides the arms out or in.
    void setIsShow(bool show);
    /// Shows the arms out at once, as they stand when a slide out has ended.
    void showAtRest();
    bool getIsShow() const { return m_isShow; }

    // By direction. The margin along an arm lies before its first item and after its last.
    PerArm m_marginX{};
    PerArm m_marginY{};
    PerArm m_gapX{};
    PerArm m_gapY{};

private:
    /// Returns whether the arm shows any item.
    bool layOutArm(eChainDirection direction);

    Button* m_centerButton = nullptr;
    std::array<CutItem*, CHAIN_DIRECTION_COUNT> m_arms{};
    std::array<SpliceImage*, CHAIN_DIRECTION_COUNT> m_boards{};
    bool m_isShow = true;
};

}  // namespace gui
