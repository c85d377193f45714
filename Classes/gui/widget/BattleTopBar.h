// The bar with the names of both sides, which hangs itself at the top of a battle.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {

class BattleTopBar : public Image {
public:
    BattleTopBar(Root* root, std::string leftName, std::string rightName);

    bool init() override;

private:
    std::string m_leftName;
    std::string m_rightName;
};

}  // namespace gui
