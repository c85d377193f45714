/*
 * Lays out one holder's card from the top down and fills it from the holder's record. init places
 * the parts by the heights of those above them, and setItem looks the holder up by id in the
 * player's own treasure list and writes into those widgets. Taps are passed on through the card's
 * own events, so a listener such as RobForm can read m_holderId from the sender.
 */
#include "Classes/gui/scene/treasure/PreyItem.h"

#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"
#include "Classes/gui/widget/VIPImage.h"
#include "Classes/login/Server.h"

namespace {

constexpr char kBar[] = "showroom_sxdi.png";
constexpr float kBarGap = 2;
constexpr float kButtonGap = 9;
constexpr float kBarIconX = 18;
constexpr float kBarTextX = 52;

}  // namespace

PreyItem::PreyItem(gui::Root* root, engine::Rect rect) : Widget(root), m_rect(rect) {}

bool PreyItem::init() {
    setContentSize(m_rect.size);
    const float height = m_rect.size.height;

    // The column stands on its widest part, the bars, which would otherwise stand out of the card at its
    // left and peek into the list beside the last card that shows whole.
    const float barWidth = utils::getPicture(kBar)->getOriginalSize().width;
    auto* headFrame = addImage(this, "all_hedi.png", unplaced());
    // Half of the wider one: a frame of 100 and a bar of 120 give 60, so the bar starts at the
    // card's left edge.
    const float middle = std::max(headFrame->getWidth(), barWidth) / 2;
    place(headFrame, at(middle, height).anchor(kTop));
    headFrame->onClick(this, [this](BaseObject*, const vek::EventArg& arg) { m_iconClick.fire(arg); });
    m_roleImage = addImage(headFrame, "npc_player_m1.png", centreOf(headFrame));
    m_vipBadge = add<VIPImage>(m_roleImage, at(m_roleImage->getWidth(), 0).anchor(kBottomRight).hidden());

    // Cut to whole points. y grows upward, so each top is the one above less a height: with a card
    // of 360, a frame of 110.5 and bars of 30, the tops are 249 for the name, 221, 189 and 157 for
    // the bars and 118 for the button.
    const float nameTop = static_cast<int>(height - headFrame->getHeight());
    m_nameText = addText(this, "", "brown_1", at(middle, nameTop).anchor(kTop));
    const float barHeight = static_cast<int>(utils::getPicture(kBar)->getOriginalSize().height);
    const float levelTop = nameTop - barHeight + kBarGap;
    m_levelText = addBar("all_Lv.png", "yellow_2", {middle, levelTop});
    const float fightTop = levelTop - barHeight - kBarGap;
    m_fightText = addBar("team_chuzhanzhong.png", "white_3", {middle, fightTop});
    const float shipTop = fightTop - barHeight - kBarGap;
    m_shipText = addBar("showroom_ship.png", "white_3", {middle, shipTop});

    m_robButton =
        addButton(this, "showroom_duobao.png", at(middle, shipTop - barHeight - kButtonGap).anchor(kTop),
                  this, [this](BaseObject*, const vek::EventArg& arg) { m_robClick.fire(arg); });
    auto* divider = addTiled(this, "all_fengexian.png", {gui::kAutoSize, height});
    place(divider, at(m_rect.size.width - divider->getWidth() / 2 - 1, height / 2));
    return true;
}

FontText* PreyItem::addBar(const std::string& icon, const char* style, Vec2 topMiddle) {
    auto* bar = addImage(this, kBar, at(topMiddle).anchor(kTop));
    const float middle = static_cast<int>(bar->getHeight()) / 2;
    addImage(bar, icon, at(kBarIconX, middle));
    return addText(bar, "", style, at(kBarTextX, middle).anchor(kLeft));
}

void PreyItem::setItem(std::string id) {
    if (id == m_holderId) return;
    m_holderId = std::move(id);
    // The record is read only within this call and no pointer to it is kept, as a new search may
    // replace the holders.
    const OtherRole* holder = treasure::ownList().getOtherRole(m_holderId);
    if (!holder) return;
    m_roleImage->setPicture(Server::getRoleImg(holder->queryInt("imgID")));
    m_levelText->setText(holder->queryStr("level"));
    m_nameText->setText(holder->queryStr("rName"));
    m_fightText->setText(holder->queryStr("fValue"));
    m_shipText->setText(holder->queryStr("sCount"));
    m_vipBadge->showLevel(holder->queryInt("vipLevel", 0));
}
