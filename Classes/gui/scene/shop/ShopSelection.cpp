/*
 * Keeps a shop grid to one chosen cell and opens the information box beside it, towards the grid's
 * middle.
 */
#include "Classes/gui/scene/shop/ShopSelection.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shop/IteminfoBox.h"

void ShopSelection::clear() {
    if (Hangar* chosen = cell()) chosen->CancelTouch();
    m_index = -1;
    m_cell = nullptr;
}

bool ShopSelection::tap(Hangar& cell) {
    if (Hangar* chosen = this->cell(); chosen && chosen != &cell) chosen->CancelTouch();
    m_index = cell.m_index;
    m_cell = &cell;
    // The cell has not toggled its mark yet, so a mark already set means that this tap removes it.
    if (!cell.isSelected()) return true;
    m_index = -1;
    m_cell = nullptr;
    return false;
}

int compare(float a, float b) {
    return a >= b ? 1 : 0;
}

void infoAppear(IteminfoBox& box, bool shown) {
    box.runAction(shown ? act::show() : act::hide());
}

void openInfoBox(IteminfoBox& box, Hangar& cell, const engine::Node& panel, const engine::Node& pageView) {
    infoAppear(box, true);
    const Vec2 world = cell.getParent()->convertToWorldSpace(cell.getPosition());
    const Vec2 point = panel.convertToNodeSpace(world);
    const Vec2 middle = pageView.getPosition();
    // The anchor is the box's corner away from the middle. A cell at (700, 400) with the middle at
    // (547, 275) gives (1, 1), so the box extends left and down.
    box.setAnchorPoint(
        {static_cast<float>(compare(point.x, middle.x)), static_cast<float>(compare(point.y, middle.y))});
    box.setPosition(
        {static_cast<float>(static_cast<int>(point.x)), static_cast<float>(static_cast<int>(point.y))});
    if (Item* item = cell.item()) box.setIteminfo(item, cell.getItemType());
}
