// A card of the ranking, with the rank on a medal.
#pragma once

#include "Classes/gui/scene/arena/PlayerBaseItem.h"

namespace gui {
class ImageFont;
}

class PlayerRankItem : public PlayerBaseItem {
public:
    using PlayerBaseItem::PlayerBaseItem;

    bool init() override;

private:
    void updateItem(const ArenaRole& role) override;

    Widget* m_rankBadge = nullptr;
    gui::ImageFont* m_rankDigits = nullptr;
};
