// The panel on which the player lays traps on a treasure piece: the piece with the number held, the traps
// laid on it, and the trap button.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

class GBEventArg;
class TrapNumItm;
class TreasureItm;

namespace gui {

class Button;

class TrapWgt : public Widget {
public:
    TrapWgt(Root* root, std::string treasureId);

    bool init() override;

private:
    int trapsLaid() const;
    /// Whether the piece can carry another trap.
    bool hasRoom() const;

    void onSetTrapBtnClicked();
    void onSetTrapSureMessageBox();
    void onSetTrapCB();
    void onBuyItemCB(const GBEventArg& arg);

    std::string m_treasureId;
    TreasureItm* m_treasureItm = nullptr;
    TrapNumItm* m_trapNumItm = nullptr;
    Button* m_setTrapBtn = nullptr;
};

}  // namespace gui
