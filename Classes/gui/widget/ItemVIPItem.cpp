/*
 * Turns an id into a cell's icon and, for some kinds of item, a quality badge. The item table is
 * asked first; an id that it lacks is taken as a currency or as the name of a picture.
 */
#include "Classes/gui/widget/ItemVIPItem.h"

#include "Classes/entity/Adventurer.h"
#include "Classes/gui/Screen.h"

namespace {

std::string iconOf(const std::string& itemId, const Json::Value& entry) {
    if (!entry.isNull()) return json::asString(entry, "iconPath");
    if (itemId == "money") return "jinbi.png";
    if (itemId == "coin") return "yinbi.png";
    return itemId;
}

// Having a quality is not enough: the type decides too, and a prop also needs the mark in its id.
bool showsQuality(const std::string& itemId, const Json::Value& entry) {
    if (!json::has(entry, "quality")) return false;
    switch (json::asInt(entry, "type")) {
        case ITEM_TYPE_COMPOSE_REEL:
        case ITEM_TYPE_STUNT_REEL:
        case ITEM_TYPE_SOUL: return true;
        case ITEM_TYPE_PROP: return itemId.find("YQH") != std::string::npos;  // an invitation
        default: return false;
    }
}

}  // namespace

ItemVIPItem::ItemVIPItem(gui::Root* root) : Button(root, utils::getPicture("all_landi.png")) {}

bool ItemVIPItem::init() {
    Button::init();
    m_iconImg = addImage(this, "quest_shengji.png", centreOf(this));
    m_qualityImg = addImage(this, "all_D.png", kQualityBadgePlace.hidden());
    return true;
}

void ItemVIPItem::setItem(const std::string& itemId) {
    m_itemId = itemId;
    const Json::Value& entry = json::at(tables().item(), itemId);
    m_iconImg->setPicture(iconOf(itemId, entry));
    m_qualityImg->setVisible(showsQuality(itemId, entry));
    // The badge's picture is changed only when it shows, so the quality is not read from an entry
    // that may have none.
    if (m_qualityImg->isVisible()) {
        m_qualityImg->setPicture(Adventurer::getSmallerQualityImgPath(json::asInt(entry, "quality")));
    }
}
