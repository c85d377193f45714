/*
 * Shows a training mode as a button with an icon, a bag count and a selection mark. The owner
 * gives it an id through setItem() and marks it through setClick(); a click reports back through
 * the button's own event.
 */
#include "Classes/gui/scene/training/TrainingItem.h"

#include "Classes/entity/Kitbag.h"
#include "Classes/gui/Screen.h"

namespace {

constexpr const char* kNoItemPicture = "quest_shengji.png";
constexpr Vec2 kCountFromBottomRight{-15, 10};

}  // namespace

TrainingItem::TrainingItem(gui::Root* root) : Button(root, "all_landi.png") {}

bool TrainingItem::init() {
    if (!Button::init()) return false;
    m_pIcon = addImage(this, kNoItemPicture, centreOf(this));
    m_pSelectedImg = addImage(this, "all_xuanzhong.png", centreOf(this).hidden());
    // Sits 15 left of and 10 above the bottom right corner, hidden until setItem() finds an item.
    m_pCountText = addText(this, "", "white_1",
                           at(this, 1, 0)
                               .offset(kCountFromBottomRight.x, kCountFromBottomRight.y)
                               .anchor(kBottomRight)
                               .hidden());
    return true;
}

// The id is stored before the lookup, so itemID() returns it even if the table has no entry. A
// count of 0 is still shown.
void TrainingItem::setItem(const std::string& id) {
    m_itemID = id;
    const Json::Value& entry = tables().item().get(id, Json::Value::nullSingleton());
    if (id.empty() || !entry.isObject()) {
        m_pIcon->setPicture(kNoItemPicture);
        m_pCountText->setVisible(false);
        return;
    }
    m_pIcon->setPicture(entry["iconPath"].asString());
    m_pCountText->setText(std::to_string(thePlayer().m_kitbag->getGoodsItemCount(id)));
    m_pCountText->setVisible(true);
}

void TrainingItem::setClick(bool clicked) {
    m_clicked = clicked;
    m_pSelectedImg->setVisible(clicked);
}
