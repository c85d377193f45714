/*
 * Builds the parts of a friend slot once and afterwards changes only their texts, pictures, scale
 * and visibility, so one slot can switch between a friend and the empty look. Two flags feed
 * showMarks, which picks the mark to show.
 */
#include "Classes/gui/scene/Home/FrendBtn.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kHeadScale = 0.55f;

}  // namespace

bool FrendBtn::init() {
    if (!Button::init()) return false;
    m_clickFrame = addImage(this, "main_xuanzhonghaoyoukuang.png", centreOf(this).z(2).hidden());
    m_keltraMark = addImage(this, "friend_haidao.png", at(this, 1, 1).anchor(kTopRight).z(2).hidden());
    m_closeMark = addImage(this, "login_cha.png", at(110, 100).scaled(0.6f).z(9).hidden());
    m_nameText = addText(this, "", {"brown_1", 18}, at(this, 0.5f, 0.85f).z(1));
    m_headImg = addImage(this, "npc_player_m1.png", at(65, 52).scaled(kHeadScale).z(1));
    m_levelText = addText(this, "", {"white_3", 20}, at(getWidth() * 0.6f, 24).z(3));
    m_levelFrame = addImage(this, "main_dengjikuang.png", at(68, 25).scaled(0.8f).z(2).hidden());
    return true;
}

void FrendBtn::setValue(const std::string& rid, const std::string& name, const std::string& head, int level) {
    m_rid = rid;
    m_friendName = name;
    // An empty name still replaces the stored one; only the label keeps its old text.
    if (!name.empty()) m_nameText->setText(name);
    m_headImg->setPicture(head);
    // setNoHead enlarges the picture to 0.8, so a slot filled again must return to the scale of a
    // head.
    m_headImg->setScale(kHeadScale);
    m_levelText->setVisible(true);
    if (level != 0) m_levelText->setText(tr("item86") + std::to_string(level));
}

void FrendBtn::setNoHead() {
    for (Widget* part : std::initializer_list<Widget*>{m_keltraMark, m_closeMark, m_levelText})
        part->setVisible(false);
    m_nameText->setText(tr("item445"));
    m_headImg->setPicture("recruit_wztx.png");
    m_headImg->setScale(0.8f);
}

void FrendBtn::setIsHaveKeltra(bool raided) {
    m_raided = raided;
    showMarks();
}

void FrendBtn::setIsClose() {
    m_isClose = !m_isClose;
    showMarks();
}

// The two marks share a corner.
void FrendBtn::showMarks() {
    // The cross wins: it covers for the raid mark while m_isClose is set, and the next toggle
    // brings that mark back because m_raided is kept.
    m_closeMark->setVisible(m_isClose);
    m_keltraMark->setVisible(m_raided && !m_isClose);
}
