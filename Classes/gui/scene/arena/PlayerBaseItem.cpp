/*
 * Draws one player's card: portrait, VIP badge, name, level and fight value. init() lays out empty
 * widgets, and updateItem() fills them from a role, so init() has to come first. A tap on the
 * portrait fires m_actorInfo, whose listener reads the player's id back through roleId().
 */
#include "Classes/gui/scene/arena/PlayerBaseItem.h"

#include "Classes/entity/ArenaRole.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/AttributeItem.h"
#include "Classes/gui/widget/VIPImage.h"
#include "Classes/login/Server.h"

namespace {

constexpr Size kCardSize{184, 468};
constexpr float kPortraitBelowTop = 80;
constexpr float kNameBelowPortrait = 100;
constexpr float kLevelBelowName = 40;

}  // namespace

// Only stores the role, which may be null; nothing is shown from it until updateItem() runs.
PlayerBaseItem::PlayerBaseItem(gui::Root* root, ArenaRole* role) : Widget(root), m_role(role) {}

PlayerBaseItem::~PlayerBaseItem() = default;

bool PlayerBaseItem::init() {
    setContentSize(kCardSize);
    // The other parts hang from this one in a chain, so moving it moves them all; its height on
    // the card is 468 - 80 = 388.
    auto* cardBack = addImage(this, "all_hedi.png", at(this, 0.5f, 1).offset(0, -kPortraitBelowTop));
    m_roleIcon = addImage(cardBack, "npc_player_m1.png", centreOf(cardBack));
    m_roleIcon->onClick(this, &PlayerBaseItem::onIconImgClick);
    m_vipBadge = add<VIPImage>(m_roleIcon, at(m_roleIcon, 1, 0).anchor(kBottomRight).hidden());

    m_nameText = addText(this, "", "brown_1", beside(cardBack, 0, -kNameBelowPortrait));
    m_levelItem = add<gui::AttributeItem>(this, beside(m_nameText, 0, -kLevelBelowName), "all_Lv.png", 0);
    m_fightValueItem =
        add<gui::AttributeItem>(this, beside(m_levelItem, 0, -kRowPitch), "team_chuzhanzhong.png", 0);
    return true;
}

void PlayerBaseItem::addSeparator(float height, float lift) {
    addStrip(this, "all_fengexian.png", "all_fengexian.png", {gui::kAutoSize, height},
             at(this, 1, 0.5f).offset(0, lift));
}

// A null role leaves the old texts in place, but roleId() turns empty and taps on the portrait do
// nothing.
void PlayerBaseItem::setRole(ArenaRole* role) {
    m_role = role;
    if (role) updateItem(*role);
}

std::string PlayerBaseItem::roleId() const {
    return m_role ? m_role->queryStr("rid") : "";
}

void PlayerBaseItem::updateItem(const ArenaRole& role) {
    m_roleIcon->setPicture(Server::getRoleImg(role.queryInt("imgID")));
    m_nameText->setText(role.queryStr("rName"));
    m_levelItem->setValue(role.queryInt("level"));
    m_fightValueItem->setValue(role.queryInt("fValue"));
    // A role without this field counts as level 0.
    m_vipBadge->showLevel(role.queryInt("vipLevel", 0));
}

void PlayerBaseItem::onIconImgClick() {
    if (m_role) m_actorInfo.fire();
}
