/*
 * Builds a card whose values start empty, then fills it from one treasure piece's id. init lays
 * out the plate, the captions and the value texts; setItem finds the set that the piece belongs to
 * and reads everything it shows from that set's table entry. init must have run before setItem,
 * which writes straight to the widgets made there.
 */
#include "Classes/gui/scene/treasure/InformationItm.h"

#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"

namespace {

constexpr Size kSize{512, 342};
constexpr float kPlateBelowTop = 20;
constexpr float kCaptionRight = 130;
constexpr float kValueLeft = 148;
constexpr float kStarsY = 250;
constexpr float kStarPitch = 50;
constexpr float kLevelY = 260;
constexpr float kSetY = 220;
constexpr float kAreaY = 180;
constexpr float kDetailY = 140;
constexpr float kDetailWidth = 360;

}  // namespace

bool InformationItm::init() {
    setContentSize(kSize);
    addPanel(this, "all_di7_", kHollowPieces, kSize, at(0, 0).anchor(kBottomLeft));
    auto* plate = addImage(this, "all_mingchengkuang.png",
                           at(kSize.width / 2, kSize.height - kPlateBelowTop).anchor(kTop));
    m_nameText = addText(plate, "", "green_1", centreOf(plate));
    addText(this, tr("item188"), "blue_2", at(kCaptionRight, kLevelY).anchor(kTopRight));
    for (int i = 0; i < kStars; ++i) {
        m_stars[i] = addImage(this, "all_xingxing.png",
                              at(kValueLeft + kStarPitch * i, kStarsY).anchor(kLeft).hidden());
    }
    m_setText = addLine("item189", kSetY);
    m_areaText = addLine("item190", kAreaY);
    m_detailText = addLine("item191", kDetailY);
    // The description gets a fixed width: from 148 it reaches 508, just inside the card's 512.
    m_detailText->setTextArea(kDetailWidth);
    return true;
}

FontText* InformationItm::addLine(const std::string& captionKey, float y) {
    addText(this, tr(captionKey), "blue_2", at(kCaptionRight, y).anchor(kTopRight));
    return addText(this, "", "brown_1", at(kValueLeft, y).anchor(kTopLeft));
}

void InformationItm::setItem(const std::string& treasureId) {
    const std::string setId = TreasureList::getTreasureListId(treasureId);
    // A piece that belongs to no set leaves the card as it was.
    if (setId.empty()) return;
    const Json::Value& set = treasure::setEntry(setId);
    m_nameText->setText(json::asString(set, "extra", treasureId, "name"));
    const int level = json::asInt(set, "level");
    // Both bounds are needed: the level picks how many stars light up, and kStars keeps the index
    // inside the array, so a level of 7 lights five.
    for (int i = 0; i < level && i < kStars; ++i) m_stars[i]->setVisible(true);
    m_setText->setText(json::asString(set, "name"));
    m_areaText->setText(json::asString(set, "area"));
    m_detailText->setText(treasure::isKnown(treasureId) ? json::asString(set, "extra", treasureId, "detail")
                                                        : tr("showroom1"));
}
