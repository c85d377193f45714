/*
 * Shows one recruitable candidate on a card and starts the recruiting or the detail view from it.
 * init builds the widgets with default contents, and update fills them from a candidate, measures
 * the texts and makes the card visible. The click handlers work on the candidate last given to
 * update and do nothing when there is none. They copy its name and index into the card, so these
 * outlast the candidate itself.
 */
#include "Classes/gui/scene/Pub/PartnerItem.h"

#include <algorithm>

#include "Classes/Formatting.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Pub/PubChecks.h"
#include "Classes/gui/widget/ImageEx.h"

namespace {

constexpr int kTextSize = 24;
/// Whatever is on a card that has shown no candidate yet.
constexpr char kDefaultPortrait[] = "npc_gun_1.png";
constexpr char kDefaultGrowth[] = "1.08";

// Left edges and heights of the texts that grow to the right.
constexpr float kOccLeft = 77;
constexpr float kSubOccLeft = 168;
constexpr float kOccY = 116;
constexpr float kHpLeft = 55;
constexpr float kStrLeft = 133;
constexpr float kDefLeft = 215;
constexpr float kAttributeY = 72;
constexpr float kCostLeft = 70;
constexpr float kCostY = 28;
/// The coin or medal of the price stands just left of its number.
constexpr Size kCostIconSize{28, 28};
constexpr float kCostIconGap = 4;
// The name stands between the level and the growth icon.
constexpr Vec2 kNamePlace{120, 158};
constexpr float kGrowthIconLeft = 179;
constexpr float kNameGap = 5;

FontText* addShadowed(gui::Widget* panel, const std::string& text, const char* font, const Placement& place) {
    FontText* widget = addText(panel, text, {font, kTextSize}, place);
    widget->setMagicType(MAGIC_SHADOW);
    return widget;
}

}  // namespace

bool PartnerItem::init() {
    if (!Widget::init()) return false;
    setContentSize(kSize);
    setOpacity(0);
    advImg = add<ImageEx>(this, at(150, 377).z(1), kDefaultPortrait);
    advImg->onClick(this, &PartnerItem::onAdventurerBtnClicked);
    recruitBtn =
        addButton(this, "recruit_zhaomu.png", at(153, 246).z(3), this, &PartnerItem::onRecruitBtnClicked);
    // The attribute panel is itself a button with the portrait's handler, and the texts of the
    // card are its children.
    attrPanel = addButton(this, "recruit_shuxingdi.png", at(150, 70).z(4), this,
                          &PartnerItem::onAdventurerBtnClicked);
    attrPanel->m_bShadeMode = true;

    gui::Widget* panel = attrPanel;
    levelText = addShadowed(panel, "Lv.1", "white_1", at(43, 158).z(1));
    starImg = addImage(panel, "training_star1.png", at(0, 0).z(1).hidden());
    nameText = addText(panel, "", {qualityColour("1"), kTextSize}, at(kNamePlace).z(1));
    addImage(panel, "all_chengzhang.png", at(193, 160).z(1));
    growthText = addShadowed(panel, kDefaultGrowth, "green_1", at(238, 158).z(1));
    occLabel = addShadowed(panel, tr("item132"), "white_1", at(48, kOccY).z(2));
    // Texts created without a place get one in update, as their position depends on the width of
    // their contents.
    occText = addShadowed(panel, "", "white_1", unplaced().z(2));
    subOccText = addShadowed(panel, "", "white_1", unplaced().z(2));
    hpText = addShadowed(panel, "", "white_1", at(60, 0).z(2));
    strText = addShadowed(panel, "", "white_1", at(130, 0).z(2));
    defText = addShadowed(panel, "", "white_1", at(200, 0).z(2));
    costText = addShadowed(panel, "", "green_1", unplaced().z(3));
    costIcon = addImage(panel, "all_xiaoyinbi.png", at(kCostLeft - kCostIconGap, kCostY).anchor(kRight).z(3));
    costIcon->stretchTo(kCostIconSize);
    qualityImg = addImage(panel, "all_D.png", at(255, 24));
    return true;
}

// The room runs from 5 past the level's right edge to 5 before the growth icon, at 174. A level 50
// wide, centred at 43, puts the left end at 73, which leaves 101, so a name 120 wide is scaled to
// about 0.84. The result is stored before fitNameTo is called, because that uses it as its upper
// limit.
void PartnerItem::fitName() {
    const float left = levelText->getPositionX() + levelText->getWidth() / 2 + kNameGap;
    const float right = kGrowthIconLeft - kNameGap;
    m_nameScale = std::min(1.0f, (right - left) / std::max(nameText->getWidth(), 1.0f));
    fitNameTo(m_nameScale);
}

// A larger scale than the name's own is cut down to m_nameScale, so a common scale for several
// cards cannot push a name out of its room. The name stays centred at 120 where it can and is
// moved just far enough otherwise: with room from 73 to 174, a name 100 wide at full scale is
// centred at 123. It relies on fitName having measured the present name.
void PartnerItem::fitNameTo(float scale) {
    const float left = levelText->getPositionX() + levelText->getWidth() / 2 + kNameGap;
    const float right = kGrowthIconLeft - kNameGap;
    const float width = std::max(nameText->getWidth(), 1.0f);
    scale = std::min(scale, m_nameScale);
    nameText->setScale(scale);
    const float half = width * scale / 2;
    place(nameText, at(std::clamp(kNamePlace.x, left + half, right - half), kNamePlace.y));
}

// The text is placed by its centre, so one 60 wide with its left edge at 77 is centred at 107. The
// contents have to be set first, or the old width counts.
void PartnerItem::placeFromLeft(FontText* text, float left, float y) {
    place(text, at(text->getContentSize().width * 0.5f + left, y));
}

void PartnerItem::update(const RecruitableAdventurer* candidate) {
    if (!candidate) return;
    adventurer = candidate;
    advImg->setPicture(candidate->queryStr("img"));
    if (candidate->queryInt("isSuper") != 1) starImg->setVisible(false);

    const std::string colour = qualityColour(candidate->queryStr("quality"));
    nameText->setText(candidate->queryStr("name"));
    nameText->setKey(colour);
    nameText->setMagicType(MAGIC_SHADOW);
    levelText->setKey(colour);
    // Comes after the new name is set, since it measures the name and the level.
    fitName();

    growthText->setText(formatTwoDecimals(candidate->queryFloat("totalRate")));

    occText->setText(tr("item253") + Adventurer::getOcc(candidate->queryInt("occ")));
    placeFromLeft(occText, kOccLeft, kOccY);
    subOccText->setText(tr("item254") + Adventurer::getSubOcc(candidate->queryInt("subOcc")));
    placeFromLeft(subOccText, kSubOccLeft, kOccY);

    const std::string colourAgain = qualityColour(candidate->queryStr("quality"));
    const std::pair<FontText*, const char*> attributes[] = {
        {hpText, "hp"}, {strText, "str"}, {defText, "def"}};
    // In the same order as the attributes above, as both are read with one index.
    const float lefts[] = {kHpLeft, kStrLeft, kDefLeft};
    for (int i = 0; i < 3; ++i) {
        auto [text, key] = attributes[i];
        text->setKey(colourAgain);
        text->setText(candidate->queryStr(key));
        placeFromLeft(text, lefts[i], kAttributeY);
    }

    // Silver, or the prestige of a hero: what the recruit button is going to charge.
    const pub::Price price = pub::priceOf(*candidate);
    costText->setText(std::to_string(price.amount));
    placeFromLeft(costText, kCostLeft, kCostY);
    costIcon->setPicture(price.icon);
    // The size is set again after the picture changes, so that either currency's icon fills the
    // same 28 by 28.
    costIcon->stretchTo(kCostIconSize);

    qualityImg->setPicture(Adventurer::getQualityImgPath(candidate->queryInt("quality")));
    // A card that was hidden comes back with its candidate; the early return for null leaves the
    // visibility as it was.
    setVisible(true);
}

void PartnerItem::setIsTouchable(bool touchable) {
    recruitBtn->clickTarget = touchable;
    advImg->clickTarget = touchable;
    attrPanel->clickTarget = touchable;
}

void PartnerItem::FivePointAction() {
    // Stopping the running action first keeps repeated calls from piling up endless animations. If
    // the animation is not found, the star stays still.
    starImg->stopAllActions();
    if (auto* shine = animations().getAnimate("trainingAnimate"))
        starImg->runAction(act::repeatForever(shine));
}

void PartnerItem::onAdventurerBtnClicked() {
    if (!adventurer) return;
    // Name, index and flag are stored before the form opens, so they are in place by the time it
    // is shown.
    candidateName = adventurer->queryStr("name");
    pubIndex = adventurer->queryInt("idx");
    thePlayer().m_pubCardFlag = true;
    ui().showPubAdventurerInfoForm(pubIndex);
}

// A candidate who cannot be paid for ends the click without a tip from here, while a lack of room
// is answered with "recruit04". The name and index are stored only after both checks have passed,
// and the request names the candidate by index.
void PartnerItem::onRecruitBtnClicked() {
    if (!adventurer || !pub::canPayFor(*adventurer)) return;
    if (!pub::hasRoomFor(thePlayer().currentTeam(), *adventurer)) return gui::showTipID("recruit04");
    candidateName = adventurer->queryStr("name");
    pubIndex = adventurer->queryInt("idx");
    thePlayer().recruitPartner(pubIndex);
}
