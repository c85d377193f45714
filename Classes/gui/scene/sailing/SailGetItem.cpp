/*
 * Builds one loot card: a background image with the icon, an optional treasure badge and an
 * optional quality frame on it, and a label of name and count below its lower edge. The
 * constructors store what to draw, and init() makes the children from it. fitLabel() has to come
 * after init(), because it shrinks the label that is made there.
 */
#include "Classes/gui/scene/sailing/SailGetItem.h"

#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"

namespace {

constexpr Size kIconSize{90, 90};
/// The quality badge takes the top left corner, so the treasure badge stands in the top right one.
constexpr float kTreasureBadgeInset = 21;
constexpr float kTreasureBadgeY = 89;
constexpr int kTreasureBadgeZ = 100;
constexpr float kFrameInset = 3;
constexpr float kLabelY = -15;
constexpr int kLabelFontSize = 20;

}  // namespace

SailGetItem::SailGetItem(gui::Root* root, std::string name, std::string iconName, std::string countText)
    : Image(root, "all_landi.png"),
      m_name(std::move(name)),
      m_iconName(std::move(iconName)),
      m_countText(std::move(countText)) {}

SailGetItem::SailGetItem(gui::Root* root, const SailItem& loot)
    : SailGetItem(root, json::asString(loot.config, "name"), json::asString(loot.config, "iconPath"),
                  std::to_string(loot.count)) {
    m_isTreasure = loot.isTreasure;
    // A config without "areaId" leaves m_quality empty, and init() then adds no frame, even if the
    // config names a quality.
    if (json::has(loot.config, "areaId")) m_quality = json::asString(loot.config, "quality");
}

bool SailGetItem::init() {
    if (!Image::init()) return false;
    // Icons of any size end up 90 by 90, so cards look alike.
    addImage(this, m_iconName, centreOf(this))->stretchTo(kIconSize);
    if (m_isTreasure) {
        addImage(this, "showroom_bao.png",
                 at(getWidth() - kTreasureBadgeInset, kTreasureBadgeY).z(kTreasureBadgeZ));
    }
    if (!m_quality.empty()) {
        addImage(this, json::asString(tables().quality(), m_quality, "path1"),
                 at(kFrameInset, getHeight() - kFrameInset).anchor(kTopLeft));
    }
    m_label =
        addText(this, m_name + " x" + m_countText, {"white_2", kLabelFontSize}, at(getWidth() / 2, kLabelY));
    return true;
}

void SailGetItem::fitLabel(float width) {
    shrinkToFit(m_label, width);
}
