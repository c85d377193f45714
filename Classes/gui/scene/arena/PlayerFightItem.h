// An opponent's card, with the rank and the button that challenges.
#pragma once

#include "Classes/gui/scene/arena/PlayerBaseItem.h"

class PlayerFightItem : public PlayerBaseItem {
public:
    using PlayerBaseItem::PlayerBaseItem;

    bool init() override;

    /// The sender is the card.
    void bindEvtonFightClick(auto* listener, auto handler) {
        m_fightClick.bind(listener, std::move(handler));
    }

private:
    void updateItem(const ArenaRole& role) override;

    gui::AttributeItem* m_rankItem = nullptr;
    Widget* m_fightButton = nullptr;
    vek::Event<> m_fightClick{this};
};
