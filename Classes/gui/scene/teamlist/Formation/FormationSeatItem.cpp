/*
 * Draws one seat of the formation and works out from the level table whether the player may use
 * it. The children are built hidden in init(), so that has to run before setSeatNo(), which sets
 * the lock and its label. setAdvItem() then follows, because an open seat counts as taken from its
 * numbering until an id is given. Being locked depends on the level and being shut on how full the
 * formation is, so the two flags are kept apart.
 */
#include "Classes/gui/scene/teamlist/Formation/FormationSeatItem.h"

#include <algorithm>
#include <cstdint>

#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/TeammateLook.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr char kOpenPicture[] = "team_jihuozhenxing.png";
constexpr char kLockedPicture[] = "team_feng.png";
constexpr int kFontSize = 22;
constexpr float kNamePlateWidth = 126;
constexpr float kNameWidth = 100;
constexpr std::uint8_t kShutOpacity = 140;

bool lists(const Json::Value& seats, int no) {
    return std::any_of(seats.begin(), seats.end(),
                       [no](const auto& seat) { return json::asInt(seat) == no; });
}

// The search does not stop at the first hit: if several levels list the seat, the last one in the
// order of the names wins. A seat that no level lists reports level 1.
std::string unlockLevel(int no) {
    const Json::Value& table = tables().formationLevel();
    std::string found = "1";
    for (const std::string& level : records::memberNames(table)) {
        if (lists(json::at(table, level, "seat"), no)) found = level;
    }
    return found;
}

}  // namespace

FormationSeatItem::FormationSeatItem(gui::Root* root)
    : DragButton(root, kOpenPicture, "team_zxxuanzhong.png") {}

bool FormationSeatItem::init() {
    DragButton::init();
    m_advItem = add<FormationItem>(this, centreOf(this).hidden());
    // With a seat 160 high and a card 100 high the card spans 30 to 130. The lower line is then at
    // 60 / 3 = 20 and the upper one at 580 / 4 - 4 = 141, so each falls in the gap beside the
    // card.
    const float belowCard = (getHeight() - m_advItem->getHeight()) / 3;
    const float aboveCard = (3 * getHeight() + m_advItem->getHeight()) / 4 - 4;
    buildNamePlate(belowCard);
    buildLevelPlate(aboveCard);
    m_unlockText = addText(this, "", {"white_2", kFontSize}, at(getWidth() / 2, belowCard).hidden());
    return true;
}

void FormationSeatItem::buildNamePlate(float y) {
    m_namePlate = addImage(this, "battle_luzhandi.png", unplaced().hidden());
    m_namePlate->stretchTo({kNamePlateWidth, m_namePlate->getHeight()});
    m_occImg = addImage(m_namePlate, "all_scholar.png", at(m_namePlate, 0, 0.5f));
    const float iconWidth = m_occImg->getWidth();
    // The plate can be placed only once the icon's width is known: an icon 40 wide moves it 10 to
    // the right of the seat's middle.
    place(m_namePlate, at(getWidth() / 2 + iconWidth / 4, y));
    m_nameText =
        addText(m_namePlate, "", {"white_1", kFontSize}, centreOf(m_namePlate).offset(0.17f * iconWidth, 0));
}

void FormationSeatItem::buildLevelPlate(float y) {
    m_levelBack = addImage(this, "all_Lvdi.png", at(0.45f * getWidth(), y).anchor(kLeft).hidden());
    addImage(m_levelBack, "all_Lv.png", at(m_levelBack, 0, 0.5f).anchor(kRight));
    m_levelText = addText(m_levelBack, "", {"white_2", kFontSize}, centreOf(m_levelBack).offset(0, -2));
}

// This looks the level up at each call, whereas m_locked keeps the answer from the last
// setSeatNo().
bool FormationSeatItem::isOpenSeat(int no) {
    const int level = thePlayer().m_battleArray->getCurLimitLevel();
    return lists(json::at(tables().formationLevel(), level, "seats"), no);
}

void FormationSeatItem::setSeatNo(int no) {
    if (no < 0 || no >= BattleArray::kSeatCount) Log::assertError("the NO is not the formation, must in 0~8");
    m_seatNo = no;
    m_locked = !isOpenSeat(no);
    setPicture(m_locked ? kLockedPicture : kOpenPicture);
    if (m_locked) m_unlockText->setText(gui::getMessageString(tr("item401"), tag1(unlockLevel(no))));
    m_unlockText->setVisible(m_locked);
    updateState(!m_locked);
}

// The id is stored even when nobody is shown, because the form reads m_itemId back from every
// seat, the empty ones included. The texts of an earlier teammate may remain, hidden with their
// plates.
void FormationSeatItem::setAdvItem(const std::string& id, bool show) {
    m_itemId = id;
    updateState(show);
    if (!show) return;
    m_advItem->setFormationItem(id);

    const Teammate* teammate = findTeammate(id);
    if (!teammate) return;
    m_levelText->setText(std::to_string(teammate->queryInt("level")));
    setFittedText(m_nameText, teammate->queryStr("name"), kFontSize, kNameWidth);
    m_nameText->setKey(qualityLook(*teammate, "color"));
    m_occImg->setPicture(Adventurer::getOccImgPath(teammate->queryInt("occ"), true));
}

// The card's visibility doubles as the record of whether the seat is taken, which getAdvVisible()
// reads.
void FormationSeatItem::updateState(bool on) {
    setLive(on);
    m_advItem->setVisible(on);
    m_levelBack->setVisible(on);
    m_namePlate->setVisible(on);
}

// This sets just the flag and the fading; the drop handlers of the form decide what a shut seat
// refuses.
void FormationSeatItem::setShut(bool shut) {
    m_shut = shut;
    setOpacity(shut ? kShutOpacity : 255);
}
