// The arena's opponents, and what the player's own rank earns. A card's button starts the fight.
#pragma once

#include "Classes/gui/scene/arena/ArenaBaseForm.h"
#include "tarsex/tarsex_gui/common/UILayout.h"

class ArenaFightForm : public ArenaBaseForm {
public:
    using ArenaBaseForm::ArenaBaseForm;

    bool init() override;
    void entry() override;
    void onActive(void* data) override;

private:
    void openOtherBoard() override;
    void showFigure(const std::string& element, int value);
    void onGetPlayerList();
    void onFightItemClick(BaseObject* sender, const vek::EventArg& arg);
    void onConfirmSupply();

    gui::UILayout m_layoutWidgets;
};
