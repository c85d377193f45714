/*
 * Extends the base card with a rank row and a challenge button. The row hangs from
 * m_fightValueItem and the button from the row, so init builds them in that order.
 */
#include "Classes/gui/scene/arena/PlayerFightItem.h"

#include "Classes/entity/ArenaRole.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/AttributeItem.h"

namespace {

constexpr float kButtonBelowRank = 55;
constexpr float kSeparatorHeight = 420;
constexpr float kSeparatorLift = 40;

}  // namespace

bool PlayerFightItem::init() {
    if (!PlayerBaseItem::init()) return false;
    m_rankItem =
        add<gui::AttributeItem>(this, beside(m_fightValueItem, 0, -kRowPitch), "pk_paimingtubiao.png", 0);
    m_fightButton = addButton(this, "pk_tiaozhan.png", beside(m_rankItem, 0, -kButtonBelowRank), this,
                              [this] { m_fightClick.fire(); });
    addSeparator(kSeparatorHeight, kSeparatorLift);
    return true;
}

void PlayerFightItem::updateItem(const ArenaRole& role) {
    PlayerBaseItem::updateItem(role);
    m_rankItem->setValue(role.queryInt("rank"));
    // The player's own card offers no challenge, and setRole can change the role.
    m_fightButton->setVisible(roleId() != thePlayer().queryStr("rid"));
}
