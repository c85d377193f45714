/*
 * Shows the player's VIP state as one line, built as a chain in which each text or badge is a
 * child of the one before, so moving a link carries along what follows it. update picks the
 * wording: the need for the next level, the end of a time limit in its place, or a separate text
 * at level 9. It runs at the end of init, when all the links exist, and again on each
 * GBE_RECHARGE_DONE.
 */
#include "Classes/gui/scene/vip/CurVIPText.h"

#include <ctime>

#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/VIPImage.h"

namespace {

constexpr float kGap = 6;
constexpr int kTopLevel = 9;

// Changes x alone and drops its fraction, so 6.8 becomes 6; y stays as it was placed.
void setX(engine::Node* node, float x) {
    node->setPosition({static_cast<float>(static_cast<int>(x)), node->getPosition().y});
}

}  // namespace

bool CurVIPText::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    m_curText = addText(this, tr("vip02"), "white_3");
    m_fullSize = m_curText->getContentSize();
    setContentSize(m_fullSize);
    place(m_curText, centreOf(this));

    m_curBadge = add<VIPImage>(m_curText, rightOfParent(m_curText, kGap));
    m_needText = addText(m_curBadge, tr("vip03"), "white_3", rightOfParent(m_curBadge, kGap));
    m_amountText = addText(m_needText, "0" + tr("vip06"), "green_3", rightOfParent(m_needText, kGap));
    m_nextText = addText(m_amountText, tr("vip04"), "white_3", rightOfParent(m_amountText, kGap));
    m_nextBadge = add<VIPImage>(m_nextText, rightOfParent(m_nextText, kGap));
    m_topText = addText(this, tr("vip05"), "white_3", at(0, m_fullSize.height / 2).anchor(kLeft).hidden());
    m_topBadge = add<VIPImage>(m_topText, unplaced());
    m_topBadge->setItem(kTopLevel);
    place(m_topBadge, rightOfParent(m_topText, kGap));
    // Hangs from the same badge as m_needText because the two are alternatives for one place in
    // the line.
    m_limitText = addText(m_curBadge, tr("vip19"), "white_3", rightOfParent(m_curBadge, 0).hidden());
    update();
    listen(GBE_RECHARGE_DONE, [this] { update(); });
    return true;
}

void CurVIPText::update() {
    const VIPInfo& vip = *thePlayer().m_vipInfo;
    const int level = vip.queryInt("vipLevel", 0);
    const double limit = json::asDouble(vip.m_json, "vipTimeLimit");
    m_limitText->setVisible(limit != 0.0);
    // A limit of 0 means none, so exactly one of the two texts is visible. Hiding m_needText also
    // hides the amount and the next level's badge, which hang from it.
    m_needText->setVisible(limit == 0.0);
    if (limit != 0.0) {
        const std::time_t ends = static_cast<std::time_t>(limit);
        std::tm local{};
        localtime_r(&ends, &local);
        // tm_mon counts from 0, so March arrives as 2 and is shown as 3. The hour is in the
        // device's local time.
        m_limitText->setText(
            gui::getMessageString(tr("vip19"), {{"*tag1*", {std::to_string(local.tm_mon + 1), "green_1"}},
                                                {"*tag2*", {std::to_string(local.tm_mday), "green_1"}},
                                                {"*tag3*", {std::to_string(local.tm_hour), "green_1"}}}));
    }

    // Level 9 has no next level to describe. Hiding m_curText takes the whole chain below it away,
    // so nothing in it needs updating before the return.
    if (level == kTopLevel) {
        m_curText->setVisible(false);
        m_topText->setVisible(true);
        return;
    }
    // At level 0 the line begins with what is needed: the caption and the badge are there but not drawn.
    const bool collapsed = level == 0;
    // Making the caption invisible would hide its children too, and they carry the rest of the
    // line; opacity is therefore set on these two alone.
    m_curText->setSeparateOpacity(collapsed ? 0 : 255);
    m_curBadge->setSeparateOpacity(collapsed ? 0 : 255);
    if (collapsed) {
        m_nextBadge->setPicture("pay_1.png");
        // Both offsets go to 0 to close the space that the undrawn caption and badge would leave.
        setX(m_curBadge, 0);
        setX(m_needText, 0);
    } else {
        m_curBadge->setItem(level);
        // Level 9 has returned above, so level 8 asks for badge 9 at most.
        m_nextBadge->setItem(level + 1);
        place(m_curBadge, rightOfParent(m_curText, kGap));
        place(m_needText, rightOfParent(m_curBadge, kGap));
    }
    m_curText->setVisible(true);
    m_amountText->setText(std::to_string(vip.getNextLevelNeed()) + tr("vip06"));
    // The amount's width changes with its digits, so what follows is placed after the new text is
    // set.
    place(m_nextText, rightOfParent(m_amountText, kGap));
    place(m_nextBadge, rightOfParent(m_nextText, kGap));
    m_topText->setVisible(false);
    // The date takes the place of the need text, with a gap of 6 after a drawn badge and none at
    // level 0.
    if (limit != 0.0) place(m_limitText, rightOfParent(m_curBadge, collapsed ? 0 : kGap));
}
