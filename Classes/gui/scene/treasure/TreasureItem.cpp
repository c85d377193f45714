/*
 * Draws one piece of the player's own list as a button with an icon and a count, even while a
 * friend's treasures are in view elsewhere. setItem picks the icon and the count from the set's
 * record. setExisit keeps its choice in clickTarget, and setClick reads it there to find the right
 * frame once the selection is lifted.
 */
#include "Classes/gui/scene/treasure/TreasureItem.h"

#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"

namespace {

constexpr char kNormal[] = "showroom_xiliedi.png";
constexpr char kSelected[] = "showroom_xuanzhong.png";
constexpr char kEmpty[] = "showroom_huikuang.png";
constexpr char kUnknown[] = "showroom_wenhao.png";
constexpr float kKnownScale = 0.8f;
constexpr float kCountInset = 15;

}  // namespace

TreasureItem::TreasureItem(gui::Root* root) : Button(root, kNormal) {}

bool TreasureItem::init() {
    if (!Button::init()) return false;
    m_icon = addImage(this, kUnknown, centreOf(this));
    m_countText =
        addText(this, "", "green_1", at(getWidth() - kCountInset, kCountInset).anchor(kBottomRight));
    return true;
}

void TreasureItem::setItem(std::string treasureId) {
    m_treasureId = std::move(treasureId);
    const Treasure* record = treasure::recordOf(m_treasureId, treasure::ownList());
    if (!record) {
        m_countText->setText("");
        m_icon->setPicture(kUnknown);
        // The question mark is drawn at full size and a piece's own icon at 0.8, so the scale has
        // to be set back when a slot changes from a known piece to one without a record.
        m_icon->setScale(1);
        return;
    }
    const int count = record->getCount(m_treasureId);
    m_countText->setText(tr("item186") + std::to_string(count));
    // A completed set makes a piece known even with none held: its icon then shows without a
    // number.
    m_countText->setVisible(count != 0);
    const bool known = treasure::isKnown(m_treasureId, treasure::ownList());
    m_icon->setPicture(treasure::iconOf(m_treasureId, kUnknown, treasure::ownList()));
    m_icon->setScale(known ? kKnownScale : 1);
}

void TreasureItem::setExisit(bool exist) {
    clickTarget = exist;
    setPicture(exist ? kNormal : kEmpty);
    m_icon->setVisible(exist);
    m_countText->setVisible(exist);
}

void TreasureItem::setClick(bool click) {
    // Selection comes first; otherwise the frame follows clickTarget, so a padding slot returns to
    // the empty frame.
    setPicture(click ? kSelected : clickTarget ? kNormal : kEmpty);
    place(m_icon, centreOf(this));
    place(m_countText, at(getWidth() - kCountInset, kCountInset));
}
