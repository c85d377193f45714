// A cell of the shops' grids: a locked window, an empty one, an item with its badges and count, or an offer
// that has been taken. It shows items that others own, and keeps a selection mark.
#pragma once

#include "Classes/ItemType.h"
#include "tarsex/tarsex_gui/common/Clickable.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class Item;

enum HANGARSTATE : int {
    HANGARSTATE_LOCKED = 1,
    HANGARSTATE_EMPTY = 2,
    HANGARSTATE_ITEM = 3,
    HANGARSTATE_EXCHANGED = 4,
};

/// What `Hangar::getItemType` says of a cell without an item; no kind of item has it.
inline constexpr int NO_ITEM_TYPE = 21;

/// Its click handlers run before a tap toggles the selection, so they read it as it was.
class Hangar : public gui::Clickable<gui::Image> {
public:
    Hangar(gui::Root* root, int index);

    bool init() override;

    void setState(HANGARSTATE state);
    /// With the item's "count", or 1.
    void setItem(Item* item);
    void setItem(Item* item, int count);
    void CleanUP();
    void EnforceTouch();
    void CancelTouch();
    /// Opens a locked cell, at once or after the selection frame has blinked.
    void unLock();
    void unLockAction();
    int getItemType() const;
    void refresh();

    bool onTouchBegan(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;

    HANGARSTATE state() const { return m_state; }
    bool isSelected() const { return m_selected; }
    Item* item() const { return m_item; }
    int m_index;

private:
    void addCount(engine::Size size);

    HANGARSTATE m_state = HANGARSTATE_LOCKED;
    bool m_selected = false;
    int m_count = 0;
    engine::Watch<Item> m_item;
    gui::Image* m_lockImage = nullptr;
    gui::Image* m_selectFrame = nullptr;
    gui::Image* m_iconImage = nullptr;
    gui::Image* m_cornerMark = nullptr;
};
