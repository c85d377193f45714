// The square slot in which one item is shown: a bag cell, a piece of equipment, a role's portrait.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;
class Item;

namespace gui {
class StaticText;
}

class EquipBar : public gui::Image {
public:
    enum SlotKind { SLOT_OTHER = -1, SLOT_EQUIPMENT = 0, SLOT_BAG_CELL = 1 };

    static constexpr const char* kOpenPicture = "all_landi.png";
    static constexpr const char* kClosedPicture = "team_weikaiqi.png";

    explicit EquipBar(gui::Root* root, gui::PictureSource background = kOpenPicture);
    bool init() override;

    /// Null clears the slot.
    void setEquipItem(const Item* item);
    /// Null once the item is gone.
    const Item* getItem() const { return m_item; }
    /// Rebuilds the icon and, if there is an item, its marks. A null name only clears them; a scale of 0
    /// keeps the picture's size. Returns the icon.
    gui::Image* setImage(const char* name, float scale);
    /// Shows a badge in the top-left corner. An empty name does nothing.
    void setQuality(const std::string& picture);
    /// The line under the slot.
    void setNameText(bool show, const std::string& fontKey, const std::string& text, int size);
    /// What the empty slot is for.
    void setEquipText(const std::string& text);
    void setTextVisible(bool visible);

    void setSelect(bool selected) { m_selectImg->setVisible(selected); }
    /// Hides the icon alone, while its item is dragged.
    void setIsVisible(bool visible);
    void setIsMove(bool move) { moveReceiver = move; }
    void setIsSuper(bool super) { m_superImg->setVisible(super); }
    /// Only an equipment slot shows the upgrade mark.
    void setIsUpLevel(bool upgradable);
    bool isUpLevel() const { return m_upLevelImg->isVisible(); }

    void CreateLockImg(bool locked);
    /// Blinks, and then unlocks.
    void UnlockAction();
    void Unlock();
    bool isLocked() const { return m_locked; }

    /// The small frame of a quality from 1 to 4; empty for any other.
    static std::string getFilename(int quality);

    /// Fired at the end of every touch on the slot, after its click.
    void bindEvtMoveEnd(auto* listener, auto handler) { m_evtMoveEnd.bind(listener, std::move(handler)); }
    bool onTouchEnded(engine::Touch* touch) override;

    // For the owner.
    int m_index = -1;
    SlotKind m_slotKind = SLOT_OTHER;
    std::string m_upLevelID;

private:
    void addKindMark();
    void addRimEffect();

    engine::Watch<const Item> m_item;
    int m_count = 0;
    bool m_locked = false;

    gui::Image* m_selectImg = nullptr;
    gui::Image* m_superImg = nullptr;
    gui::Image* m_upLevelImg = nullptr;
    gui::Image* m_qualityImg = nullptr;
    gui::Image* m_lockImg = nullptr;
    gui::StaticText* m_equipText = nullptr;
    FontText* m_nameText = nullptr;
    // These come and go with the item.
    gui::Image* m_iconImg = nullptr;
    gui::Image* m_typeImg = nullptr;
    FontText* m_countText = nullptr;
    engine::Node* m_effect = nullptr;

    vek::Event<gui::UIEventTouchArg> m_evtMoveEnd{this};
};
