/*
 * Draws one reward as a slot with an icon beside a framed name and count. init lays out the pieces
 * with a stand-by icon and empty texts, and setItem then turns the entry into a key that decides
 * which picture, name and ink they get.
 */
#include "Classes/gui/scene/vip/GiftsPreviewVIPItem.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr Size kNameFrameSize{180, 104};
constexpr float kGap = 8;
constexpr float kTextInset = 10;
constexpr float kLineFromEdge = 30;

enum GiftType { GIFT_ITEM = 0, GIFT_SILVER = 1, GIFT_GOLD = 2 };

// Type 1 gives "coin", type 2 gives "money" and type 0 gives the entry's own "resID". Another type
// gives an empty key, which setItem shows as the error picture.
std::string keyOf(const Json::Value& entry) {
    switch (json::asInt(entry, "type")) {
        case GIFT_SILVER: return "coin";
        case GIFT_GOLD: return "money";
        case GIFT_ITEM: return json::asString(entry, "resID");
        default: return {};
    }
}

}  // namespace

bool GiftsPreviewVIPItem::init() {
    if (!Widget::init()) return false;
    setOpacity(0);
    auto* slot = addImage(this, "all_landi.png", at(0, 0).anchor(kBottomLeft));
    const Size slotSize = slot->getContentSize();
    m_icon = addImage(slot, "weapon_qs_jifa.png", centreOf(slot));
    auto* frame = addPanel(this, "all_kuang_", kAllPieces, kNameFrameSize,
                           at(slotSize.width + kGap, slotSize.height / 2).anchor(kLeft));
    m_nameText = addText(frame, "", kParchmentInk,
                         at(kTextInset, kNameFrameSize.height - kLineFromEdge).anchor(kLeft));
    m_countText = addText(frame, "", kParchmentInk, at(kTextInset, kLineFromEdge).anchor(kLeft));
    setContentSize({slotSize.width + kNameFrameSize.width + kGap, slotSize.height});
    return true;
}

void GiftsPreviewVIPItem::setItem(const Json::Value& entry) {
    m_entry = entry;
    const std::string key = keyOf(entry);
    const std::string count = "X" + std::to_string(json::asInt(entry, "count"));
    // A row of the item table wins, even for "coin" and "money"; their fixed pictures below serve
    // when the table has none.
    if (const Json::Value& item = json::at(tables().item(), key); !key.empty() && !item.isNull()) {
        m_icon->setPicture(json::asString(item, "iconPath"));
        m_nameText->setText(json::asString(item, "name"));
        m_nameText->setKey(inkOnParchment(item));
        m_countText->setText(count);
    } else if (key == "money" || key == "coin") {
        m_icon->setPicture(key == "money" ? "jinbi.png" : "yinbi.png");
        m_nameText->setText(tr(key == "money" ? "item88" : "item89"));
        m_nameText->setKey(kParchmentInk);
        m_countText->setText(count);
    } else {
        // An unlisted key is itself taken as the picture's name, and the name and count are left
        // as they were.
        m_icon->setPicture(key.empty() ? "all_error.png" : key);
    }
}
