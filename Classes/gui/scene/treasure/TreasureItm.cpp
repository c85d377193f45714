/*
 * Draws one piece as it stands in the list in view: icon, recorded mark and count, all set by
 * setItem. The count is kept nowhere but in its label, and getTreasureNum turns that text back
 * into a number. Its result is therefore as fresh as the last setItem.
 */
#include "Classes/gui/scene/treasure/TreasureItm.h"

#include <cstdlib>

#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"

namespace {

constexpr char kFrame[] = "all_mukuang.png";
constexpr char kUnknown[] = "showroom_baoxiang.png";
constexpr Vec2 kMark{35, 125};
constexpr float kCountRight = 25;
constexpr float kCountBelowTop = 128;

}  // namespace

TreasureItm::TreasureItm(gui::Root* root) : Button(root, kFrame) {}

bool TreasureItm::init() {
    if (!Button::init()) return false;
    m_icon = addImage(this, kUnknown, centreOf(this));
    m_recordMark = addImage(this, "showroom_bao.png", at(kMark));
    m_countText = addText(this, "", "white_1",
                          at(getWidth() - kCountRight, getHeight() - kCountBelowTop).anchor(kRight));
    return true;
}

void TreasureItm::setItem(std::string treasureId) {
    m_treasureId = std::move(treasureId);
    // Puts the plain frame back in case a caller has given the button another picture.
    setPicture(kFrame);
    const Treasure* record = treasure::recordOf(m_treasureId);
    if (!record) {
        m_countText->setText("0");
        m_icon->setPicture(kUnknown);
        m_recordMark->setVisible(false);
        return;
    }
    // getTreasure is a different lookup from the getTreasureFromList behind recordOf, so having a
    // record does not settle whether the mark shows.
    m_recordMark->setVisible(treasure::listInView().getTreasure(m_treasureId) != nullptr);
    m_countText->setText(std::to_string(record->getCount(m_treasureId)));
    // A record alone does not reveal the icon: with none held and the set incomplete, the chest
    // stays.
    m_icon->setPicture(treasure::iconOf(m_treasureId, kUnknown));
}

void TreasureItm::setIsCountShow(bool show) {
    m_countText->setVisible(show);
}

int TreasureItm::getTreasureNum() const {
    // atoi gives 0 for the empty text from init, so a cell that has had no setItem counts as
    // holding none.
    return std::atoi(m_countText->shownText().c_str());
}
