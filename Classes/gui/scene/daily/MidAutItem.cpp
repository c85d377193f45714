/*
 * Fills a gift bag's cell from its table entry and the player's state, and opens a preview of the
 * contents when the icon is tapped.
 */
#include "Classes/gui/scene/daily/MidAutItem.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/ItemVIPItem.h"

bool MidAutItem::init() {
    if (!RewardCell::init()) return false;
    m_itemIcon->bindEvtClick(this, &MidAutItem::onItemBtnClicked);
    return true;
}

void MidAutItem::setItem(const std::string& key) {
    const Json::Value& entry = json::at(tables().midAut(), key);
    // Kept because the tap on the icon comes later and looks up the contents by this id.
    m_itemId = json::asString(entry, "id");
    showReward(key, json::asString(entry, "title"), json::asString(entry, "num"), m_itemId);
    setItemState(thePlayer().getMidAutState(key));
}

void MidAutItem::setItemState(int state) {
    // The numbers differ from those of DayRewardItem: here 0 is not due and 1 is ready, so the
    // states cannot be exchanged.
    switch (state) {
        case kNotDue: return showLook(Look::NotDue);
        case kReady: return showLook(Look::Ready);
        case kCollected: return showLook(Look::Collected);
        default: return;
    }
}

void MidAutItem::onItemBtnClicked() {
    const Json::Value& gifts = json::at(tables().gifts(), m_itemId);
    // A bag without an entry in the gifts table opens nothing.
    if (!gifts.isNull()) ui().showGiftsPreviewVIPForm(gifts);
}
