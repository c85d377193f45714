/*
 * Builds one row of a reel list and fills it from either a compose reel or a forge reel. `init`
 * creates every widget once, and the setters then only change text, pictures and visibility, so
 * they must come after it. A compose reel brings its own status and description, while a forge
 * reel gets its status through a separate `setIsBuild`. Both ways leave the item id and the usable
 * state in public members, by which the forms can sort and select rows.
 */
#include "Classes/gui/scene/smithy/EquipReelItem.h"

#include "Classes/entity/Adventurer.h"
#include "Classes/entity/ComposeReelItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/smithy/SmithyLook.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

// Places as fractions of the row's size.
constexpr Vec2 kIcon{0.142f, 0.5f};
constexpr Vec2 kQualityFrame{19, 89};
constexpr float kQualityScale = 0.6f;
constexpr Vec2 kName{0.27f, 0.66f};
constexpr Vec2 kLevel{0.55f, 0.66f};
constexpr Vec2 kValueLines[] = {{0.288f, 0.4f}, {0.288f, 0.18f}};
/// Right of the description, whose lines are as the item table breaks them.
constexpr Vec2 kStatus{0.78f, 0.4f};
/// The top of the description, which runs to three lines under the name.
constexpr Vec2 kDescription{0.288f, 0.6f};
constexpr float kLevelGap = 20;
constexpr int kSmallSize = 20;
constexpr int kDescriptionSize = 16;

}  // namespace

EquipReelItem::EquipReelItem(gui::Root* root, gui::PictureSource background) : Image(root, background) {
    clickTarget = true;
}

// The base class goes first, since all places below are worked out from the size of the row's
// background picture.
bool EquipReelItem::init() {
    if (!Image::init()) return false;
    const Size size = getContentSize();
    // Turns a fraction of the row into a point inside it: in a row 400 wide the name's 0.27 gives
    // x = 108.
    const auto inRow = [&](Vec2 fraction) {
        return whole({size.width * fraction.x, size.height * fraction.y});
    };
    const Placement text = unplaced().anchor(kBottomLeft).z(1);
    // The icon and the quality frame start with stand-by pictures and stay hidden until a reel
    // supplies real ones.
    m_icon = addImage(this, kSelectedPicture, at(inRow(kIcon)).z(1).hidden());
    m_qualityFrame = addImage(this, "all_D.png", at(kQualityFrame).z(1).scaled(kQualityScale).hidden());
    m_nameText = addText(this, "", "white_1", text.offset(inRow(kName).x, inRow(kName).y));
    m_levelText = addText(this, "", "white_1", text.offset(inRow(kLevel).x, inRow(kLevel).y));
    for (int i = 0; i < 2; ++i) m_valueLines[i] = createStaticText("", inRow(kValueLines[i]));
    m_statusText = addText(this, "", "white_1", text.offset(inRow(kStatus).x, inRow(kStatus).y));
    m_descriptionText =
        addText(this, "", {"white_1", kDescriptionSize}, at(inRow(kDescription)).anchor(kTopLeft).z(1));
    return true;
}

FontText* EquipReelItem::createStaticText(const std::string& text, Vec2 point) {
    return addText(this, text, {"brown_1", kSmallSize}, at(whole(point)).anchor(kBottomLeft).z(1));
}

// Only swaps the background; which row is selected is for the owner to remember, and to unselect
// the former one.
void EquipReelItem::setClick(bool selected) {
    setPicture(selected ? kSelectedPicture : kUnselectedPicture);
}

// Moves `buildState` from -1, meaning not yet told, to 1 or 0. Usable rows show the caller's text
// in green; the others share one text in red.
void EquipReelItem::setStatus(bool usable, const char* usableKey) {
    buildState = usable ? 1 : 0;
    m_statusText->setText(tr(usable ? usableKey : "item255"));
    m_statusText->setKey(usable ? "green_1" : "red_1");
}

void EquipReelItem::setIsBuild(bool buildable) {
    setStatus(buildable, "item242");
}

// Null returns before anything is touched, so a row keeps its former reel, id and status.
void EquipReelItem::setComposeItem(ComposeReelItem* reel, bool composable) {
    if (!reel) return;
    composeReel = reel;
    setStatus(composable, "fore6");
    reelItemId = reel->queryStr("itemID");
    const Json::Value& entry = *reel->m_config;
    m_icon->setPicture(json::asString(entry, "iconPath"));
    m_icon->setVisible(true);
    m_nameText->setText(json::asString(entry, "name"));
    m_nameText->setKey(qualityColour(json::asString(entry, "quality")));
    m_qualityFrame->setVisible(true);
    m_qualityFrame->setPicture(Adventurer::getSmallerQualityImgPath(json::asInt(entry, "quality")));
    m_descriptionText->setText(json::asString(entry, "des"));
}

// Null hides the icon alone: the texts and `reelItemId` stay as they were. The status isn't set
// here either.
void EquipReelItem::setReelItem(ForgeReelItem* reel, int levelOffset) {
    if (!reel) {
        m_icon->setVisible(false);
        return;
    }
    reelItemId = reel->queryStr("itemID");
    const Json::Value& entry = *reel->m_config;
    m_icon->setPicture(json::asString(entry, "iconPath"));
    m_icon->setVisible(true);
    std::string name = json::asString(entry, "equipname");
    if (levelOffset > 0) name += "+" + std::to_string(levelOffset);
    m_nameText->setText(name);

    // The level follows the name, so it can be placed only once the name's text is set and its
    // width known. In a row 400 wide a name 120 wide puts it at 108 + 120 + 20 = 248, in place of
    // the fixed spot from `init`.
    const Size size = getContentSize();
    place(m_levelText,
          at(size.width * kName.x + m_nameText->getContentSize().width + kLevelGap, size.height * kName.y));
    const std::string colour = qualityColour(json::asString(entry, "quality"));
    m_nameText->setKey(colour);
    equipLevel = json::asInt(entry, "equiplevel");
    m_levelText->setText("Lv." + std::to_string(equipLevel));
    m_levelText->setKey(colour);

    const Json::Value& product = smithy::itemEntry(json::asString(entry, "equipID"));
    const int type = json::asInt(product, "type");
    // The values are those of the strengthened product: strlevel 10 with an offset of 3 reads the
    // row of level 13.
    const int level = json::asInt(product, "strlevel") + levelOffset;
    const auto lines = smithy::attributeLines(type);
    if (lines.empty()) return;
    const Json::Value& values = smithy::valueRow(type, level);
    for (int i = 0; i < 2; ++i) {
        // Visibility is set both ways, so a row refilled with another reel shows the right number
        // of lines. A coat has one attribute, so its second line is hidden.
        m_valueLines[i]->setVisible(i < std::ssize(lines));
        if (i < std::ssize(lines)) {
            m_valueLines[i]->setText(tr(lines[i].labelKey) + "+" +
                                     std::to_string(json::asInt(values, lines[i].member)));
        }
    }
}
