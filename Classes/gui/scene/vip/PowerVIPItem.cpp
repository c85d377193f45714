/*
 * Draws the card of one VIP level. init makes the panel and the title bar once, and setItem fills
 * them for a level, comparing it with the player's own and laying out the privileges from the VIP
 * table.
 */
#include "Classes/gui/scene/vip/PowerVIPItem.h"

#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/VIPImage.h"

namespace {

constexpr int kCardPieces = 1027;
constexpr float kBadgeX = 60;
constexpr float kTitleGap = 20;
// The privileges: two a line, from 75 below the top, 40 apart.
constexpr float kFirstLineBelowTop = 75;
constexpr float kLinePitch = 40;
constexpr float kColumnX[] = {70, 480};
constexpr float kStarGap = 10;

/// The text of `key` with every "*tag1*" replaced.
std::string filled(const std::string& key, const std::string& value) {
    std::string text = tr(key);
    constexpr std::string_view kTag = "*tag1*";
    // The search goes on behind the inserted value, so a value that held the tag itself couldn't
    // keep the loop running.
    for (auto at = text.find(kTag); at != std::string::npos; at = text.find(kTag, at + value.size())) {
        text.replace(at, kTag.size(), value);
    }
    return text;
}

}  // namespace

bool PowerVIPItem::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    m_panel = addPanel(this, "all_di3_", kCardPieces, kSize, at(kSize.width / 2, kSize.height / 2));
    setContentSize(kSize);
    auto* bar = addImage(this, "pay_changdi.png", at(this, 0.5f, 0.89f));
    m_badge = add<VIPImage>(bar, at(kBadgeX, bar->getContentSize().height / 2));
    m_title = addText(m_badge, tr("vip13"), "white_4", rightOfParent(m_badge, kTitleGap));
    m_needText = addText(m_title, "", "white_3", rightOfParent(m_title, kTitleGap));
    return true;
}

void PowerVIPItem::setItem(int level) {
    m_level = level;
    // Clears the privileges of an earlier level. The title bar is a child of the card and not of
    // the panel, so it stays.
    m_panel->removeAllChildren();
    const std::string name = std::to_string(level);
    m_title->setText(filled("vip13", name));
    m_badge->setItem(level);
    // The title's width changes with the level number, so the text to its right is placed again.
    place(m_needText, rightOfParent(m_title, kTitleGap));

    const VIPInfo& vip = *thePlayer().m_vipInfo;
    if (level > vip.queryInt("actualLevel", 0)) {
        // Number and unit are joined first, so that the very string put into the sentence can be
        // found again and coloured green.
        const std::string need = std::to_string(vip.getNextLevelNeed(level)) + tr("vip06");
        m_needText->setText(filled("item406", need));
        m_needText->addTagText(need, "green_3");
    } else {
        m_needText->setText(tr("item405"));
    }

    const Json::Value& privileges = json::at(tables().vipMess(), name, "func");
    const float top = m_panel->getContentSize().height - kFirstLineBelowTop;
    for (Json::ArrayIndex i = 0; i < privileges.size(); ++i) {
        auto* star =
            addImage(m_panel, "team_xingxing.png",
                     at(kColumnX[i % 2], top - kLinePitch * static_cast<float>(i / 2)).anchor(kLeft));
        addText(star, json::asString(privileges[i]), "white_4", rightOfParent(star, kStarGap));
    }
}
