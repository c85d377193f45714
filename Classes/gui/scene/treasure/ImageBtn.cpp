/*
 * Shows one treasure set as a button, with its icon and completion count if the list in view has a
 * record of it, and a placeholder if not. setItem() chooses the content, setClick() the
 * background, and placeChildren() keeps the parts in position.
 */
#include "Classes/gui/scene/treasure/ImageBtn.h"

#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"

namespace {

constexpr char kNormal[] = "showroom_xiliedi.png";
constexpr char kSelected[] = "showroom_xuanzhong.png";
constexpr char kUnknown[] = "showroom_wenhao.png";
constexpr float kKnownScale = 0.8f;
constexpr float kCountRight = 15;
constexpr float kCountBottom = 10;

}  // namespace

ImageBtn::ImageBtn(gui::Root* root) : Button(root, kNormal) {}

bool ImageBtn::init() {
    if (!Button::init()) return false;
    m_icon = addImage(this, kUnknown, unplaced());
    m_completeMark = addImage(this, "showroom_wancheng.png", unplaced().hidden());
    m_completeText = addText(this, "", "green_1", unplaced().anchor(kBottomRight).hidden());
    placeChildren();
    clickTarget = false;
    return true;
}

void ImageBtn::setItem(std::string listId) {
    m_listId = std::move(listId);
    const Treasure* record = treasure::listInView().getTreasureFromList(m_listId);
    if (!record) {
        // Undoes what an earlier known set may have left, including its smaller icon scale, so the
        // button can be given a new id at any time.
        m_completeText->setText("");
        m_icon->setPicture(kUnknown);
        m_icon->setScale(1);
        m_completeMark->setVisible(false);
        return;
    }
    const int completed = record->queryInt("complete");
    // A set that is known but was never completed keeps its icon and hides both mark and number.
    m_completeText->setVisible(completed != 0);
    m_completeText->setText(std::to_string(completed));
    m_completeMark->setVisible(completed != 0);
    m_icon->setPicture(json::asString(treasure::setEntry(m_listId), "iconPath"));
    m_icon->setScale(kKnownScale);
}

void ImageBtn::setClick(bool click) {
    setPicture(click ? kSelected : kNormal);
    // The children are positioned from the button's size, so they are placed again after its
    // picture changes.
    placeChildren();
}

void ImageBtn::placeChildren() {
    place(m_icon, centreOf(this));
    place(m_completeMark, centreOf(this));
    place(m_completeText, at(getWidth() - kCountRight, kCountBottom));
}
