#include "Classes/gui/scene/arena/PlayerRankItem.h"

#include "Classes/entity/ArenaRole.h"
#include "Classes/gui/Screen.h"
#include "tarsex/tarsex_gui/controls/ImageFont.h"

namespace {

constexpr Placement kBadge = at(92, 100);
constexpr float kSeparatorHeight = 450;
constexpr float kSeparatorLift = 25;

struct Medal {
    const char* picture;
    float digitsLift;
};

// Rank 1 has its own picture, 2 and 3 share one, and any other number gets the last.
Medal medalFor(int rank) {
    if (rank == 1) return {"pk_di1.png", 5};
    if (rank == 2 || rank == 3) return {"pk_di2.png", 5};
    return {"pk_di3hou.png", 7};
}

}  // namespace

bool PlayerRankItem::init() {
    if (!PlayerBaseItem::init()) return false;
    m_rankBadge = addImage(this, "pk_di3hou.png", kBadge);
    m_rankDigits = add<gui::ImageFont>(m_rankBadge, centreOf(m_rankBadge), "pk_", "");
    addSeparator(kSeparatorHeight, kSeparatorLift);
    return true;
}

void PlayerRankItem::updateItem(const ArenaRole& role) {
    PlayerBaseItem::updateItem(role);
    const int rank = role.queryInt("rank");
    const Medal medal = medalFor(rank);
    m_rankBadge->setPicture(medal.picture);
    m_rankDigits->setText(rank);
    // The lift goes with the medal, so the digits are placed again: 5 for rank 3, 7 for rank 4.
    place(m_rankDigits, centreOf(m_rankBadge).offset(0, medal.digitsLift));
}
