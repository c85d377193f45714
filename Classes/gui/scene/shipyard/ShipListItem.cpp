/*
 * Fills a clickable card from one JSON row: pictures and text are read by key in init(), while the
 * type is read in the constructor and so is known before the card is built.
 */
#include "Classes/gui/scene/shipyard/ShipListItem.h"

#include "Classes/gui/Screen.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

namespace {

constexpr Size kPictureSize{130, 130};
constexpr Vec2 kTypeIconPlace{50, 285};
constexpr float kTextIconGap = 80;
constexpr float kDesY = 70;
constexpr float kAttrDrop = 30;
constexpr int kTextSize = 20;

}  // namespace

// The row is copied into m_row, so the caller's JSON need not outlive the constructor.
ShipListItem::ShipListItem(gui::Root* root, const std::string& picture, const Json::Value& row)
    : Image(root, picture), m_row(row), m_type(json::asInt(row, "type")) {}

bool ShipListItem::init() {
    if (!Image::init()) return false;
    clickTarget = true;
    const Size size = getContentSize();
    auto* picture = addImage(this, json::asString(m_row, "defaultIcon"),
                             at(static_cast<int>(size.width / 2), static_cast<int>(size.height / 2)));
    // Brings pictures of any size to the same 130 by 130 square.
    picture->stretchTo(kPictureSize);
    addImage(this, json::asString(m_row, "typeIcon"), at(kTypeIconPlace));
    addImage(this, json::asString(m_row, "textIcon"), at(kTypeIconPlace).offset(kTextIconGap, 0));
    FontText* des = addText(this, json::asString(m_row, "des"), {"white_1", kTextSize},
                            at(static_cast<int>(size.width / 2), kDesY));
    // A child of the description, so its place is measured in that text's own box: for one 200 by
    // 24 it is x 100, y 12 - 30 = -18, just below.
    FontText* attr = addText(des, json::asString(m_row, "attr"), {"green_1", kTextSize},
                             at(static_cast<int>(des->getContentSize().width / 2),
                                static_cast<int>(des->getContentSize().height / 2 - kAttrDrop)));
    attr->addTagText(json::asString(m_row, "mainEquip"), json::asString(m_row, "color"));
    return true;
}
