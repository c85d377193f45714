/*
 * Shows one teammate in full: portrait, stars, experience, four equipment slots and the attribute
 * rows. init builds the widgets once with empty or placeholder content, and setTeamateInfo then
 * refills them for each teammate, ending with setStar and updateAttribute, which read the stored
 * teammate and do nothing without one. Touches and equipment events go to the owner form if there
 * is one, while a click on the portrait opens the details directly. canForge stands apart from the
 * panel and takes its teammate as an argument.
 */
#include "Classes/gui/scene/teammate/TeamPanel.h"

#include <algorithm>

#include "Classes/Formatting.h"
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/ImageEx.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"

namespace {

// Everything is placed on a panel of this size, whatever the size of its picture.
constexpr float W = 442;
constexpr float H = 480;

constexpr int kHeadFontSize = 24;
constexpr int kValueFontSize = 22;
constexpr int kStarPitch = 35;
constexpr Size kExpBarSize{132, 30};
constexpr int kExpBarInset = 3;
constexpr float kPortraitScale = 0.8f;
constexpr float kHintBlinkSeconds = 1.5f;
// The room of the name before the head slot.
constexpr float kNameRoom = 130;
// The row of words under the portrait runs from here to the growth badge, its words this far apart.
constexpr float kWordsRowLeft = W * 0.04f;
constexpr float kWordsGap = 10;
// The values of the right column have this much room on either side of their middle, to the frame's edge, and
// the height of a row.
constexpr float kRightValueHalfRoom = 46;
constexpr float kRowPitch = 44;
constexpr int kSmallestFontSize = 14;

constexpr const char* kFilledStar = "team_xingxing.png";
constexpr const char* kEmptyStar = "team_xingxingdi.png";
// From this quality upwards the row of stars is shown.
constexpr int kSeniorQuality = 3;
// With this many rank-ups the row gives way to a single filled star.
constexpr int kMostRankUps = 5;

/// The captions of the empty slots, weapon to foot.
constexpr const char* kSlotCaptions[] = {"item238", "item239", "item240", "item241"};

// In the order of the captions: upper left, upper right, lower left, lower right. The first comes
// out at (55, 408) and the second at (386, 408).
constexpr Vec2 kSlotPlaces[] = {{int(W * 0.12f + 2), int(H * 0.85f)},
                                {int(W * 0.88f - 2), int(H * 0.85f)},
                                {int(W * 0.12f + 2), int(H * 0.52f)},
                                {int(W * 0.88f - 2), int(H * 0.52f)}};

/// The value rows: the value's place, its caption's key and how far left of the value the caption stands.
struct ValueRow {
    // Despite its name this is the member that receives the value's text; the caption's own text
    // is not kept. buildRows assigns through it.
    FontText* TeamPanel::*caption;
    float x;
    float y;
    const char* captionKey;
    float captionGap;
};

// Drops the fraction, so that a place such as 442 * 0.3 = 132.6 becomes 132.
int truncated(float value) {
    return static_cast<int>(value);
}

/// Shows `text` at `size`, or smaller where it would be wider than `width`.
void fitText(FontText* widget, const std::string& text, int size, float width) {
    widget->setTextWithin(text, size, width, kSmallestFontSize);
}

/// Shows a value of the right column at the size of its neighbours, on two lines where one would shrink it
/// much.
void fitValue(FontText* widget, const std::string& text) {
    // The text gets its full size first, and is then fitted into 92 by 44, the room of one value.
    widget->setTextAtSize(text, kValueFontSize);
    fitOnTwoLines(widget, {2 * kRightValueHalfRoom, kRowPitch});
}

// The quality is read as a string here, while the stars and the quality picture use it as a
// number.
std::string colourOf(const Teammate& teammate) {
    return qualityColour(teammate.queryStr("quality"));
}

}  // namespace

// Tells whether the bag holds a reel for this piece and the teammate has the level of the piece it
// makes. Reaching the level exactly is enough: for a piece of level 20 a teammate of level 20
// passes and one of 19 does not. reelItemId is written as soon as a reel is found, even if the
// level then fails, so use it only after a true result.
bool canForge(const Teammate& teammate, const std::string& equipmentId, std::string& reelItemId) {
    const ForgeReelItem* reel = thePlayer().m_kitbag->getFReelItemByEquipID(equipmentId);
    if (!reel) return false;
    reelItemId = reel->queryStr("itemID");
    const std::string made = json::asString(*reel->m_config, "equipID");
    return teammate.queryInt("level") >= json::asInt(tables().item(), made, "level");
}

bool TeamPanel::init() {
    Image::init();
    buildHead();
    buildSlots();
    buildRows();
    return true;
}

void TeamPanel::buildHead() {
    m_levelText = addText(this, "", {"white_1", kHeadFontSize},
                          at(truncated(W * 0.3f), truncated(H * 0.92f)).anchor(kBottomLeft).z(1));
    // The stars stand 35 apart, at 135, 170, 205 and so on, and stay hidden until setStar decides
    // which of them to show.
    for (int i = 0; i < kStars; ++i) {
        m_stars[i] = addImage(this, kEmptyStar,
                              at(truncated(W * 0.3f + 3 + kStarPitch * i), truncated(H * 0.41f))
                                  .anchor(kBottomLeft)
                                  .z(3)
                                  .hidden());
    }
    m_nameText = addText(this, "", {"green_1", kHeadFontSize},
                         at(truncated(W * 0.45f), truncated(H * 0.92f)).anchor(kBottomLeft).z(1));
    addImage(this, "all_EXP.png", at(truncated(W * 0.3f), truncated(H * 0.86f)).anchor(kBottomLeft).z(3));
    m_expBar = add<gui::ProgressBar>(this, unplaced().anchor(kBottomLeft).z(1),
                                     gui::stripFrame("all_expk_zuo.png", "all_expk_zhong.png", kExpBarSize),
                                     "all_zitiaolashen.png", "all_zitiaoyuanjiao.png");
    m_expBar->setTopInterval(kExpBarInset);
    place(m_expBar, at(truncated(W * 0.39f), truncated(H * 0.85f)).anchor(kBottomLeft).z(1));
    m_qualityFrame =
        addImage(this, "all_A.png", at(truncated(W * 0.33f + 2), truncated(H * 0.78f)).z(3).hidden());

    m_occIcon = addImage(this, "team_banshendi.png", at(truncated(W * 0.5f), truncated(H * 0.62f)).z(1));
    // A child of the occupation's picture and centred on it, so it moves along with that picture.
    m_portrait =
        add<ImageEx>(m_occIcon, centreOf(m_occIcon).scaled(kPortraitScale).z(1).hidden(), "npc_gun_1.png");
    m_portrait->moveReceiver = false;
    // One picture serves two gestures: the press goes to the owner form to move the page, and the
    // click opens the teammate's details.
    m_portrait->bindEvtTouchDown(this, &TeamPanel::onOccIconTouchBegan);
    m_portrait->bindEvtClick(this, &TeamPanel::onShowTeammateInfo);

    m_formationMark =
        addImage(this, "team_xiuxizhong.png", at(truncated(W * 0.68f), truncated(H * 0.8f)).z(1));
    // Whole on the panel: one that stood out of it would show at the edge of the panel before it.
    m_leftSwipeHint = addImage(this, "all_huadongshiyi.png", unplaced().z(1));
    // The hint's middle is kept at least half its width from the panel's left edge. The plain
    // place would be 44.2 - 35 = 9.2, so a hint 40 wide is moved to 20 and just touches the edge.
    place(m_leftSwipeHint,
          at(truncated(std::max(W * 0.1f - 35, m_leftSwipeHint->getWidth() / 2)), truncated(H * 0.7f - 7)));
    m_rightSwipeHint = addImage(this, "all_huadongshiyi.png",
                                at(truncated(W * 0.97f), truncated(H * 0.7f - 7)).rotated(180).z(1));
    // Each hint runs an action of its own with the same timing, 1.5 seconds out and 1.5 back in,
    // so the two blink together.
    auto* blink =
        act::repeatForever(act::sequence(act::fadeOut(kHintBlinkSeconds), act::fadeIn(kHintBlinkSeconds)));
    m_leftSwipeHint->runAction(blink);
    m_rightSwipeHint->runAction(
        act::repeatForever(act::sequence(act::fadeOut(kHintBlinkSeconds), act::fadeIn(kHintBlinkSeconds))));
}

void TeamPanel::buildSlots() {
    for (int i = 0; i < kSlots; ++i) {
        auto* slot = add<EquipBar>(this, unplaced().z(1), EquipBar::kOpenPicture);
        // The index is also the distance from ITEM_TYPE_WEAPON by which setTeamateInfo looks up
        // the piece. kSlotPlaces and kSlotCaptions go by it too, so the three orders must change
        // together.
        slot->m_index = i;
        slot->m_slotKind = EquipBar::SLOT_EQUIPMENT;
        slot->bindEvtClick(this, &TeamPanel::onEquipBarClicked);
        // A worn piece dropped on the bag is taken off; no icon follows the finger on the way.
        slot->bindEvtMoveEnd(this, &TeamPanel::onEquipMoveEnd);
        m_equipBars[i] = slot;
    }
    for (int i = 0; i < kSlots; ++i) place(m_equipBars[i], at(kSlotPlaces[i]).z(1));
}

void TeamPanel::buildRows() {
    // The height of the whole words row, 168. It stays in force, since layOutWordsRow reads it
    // back from the words and replaces just their x.
    Vec2 p{W * 0.12f, H * 0.35f};
    m_occText = createFontText(p, "cyan_1");
    p.x = W * 0.33f;
    m_subOccText = createFontText(p, "cyan_1");
    // Each showing lays the row out again from its words (layOutWordsRow).
    p.x = W * 0.6f;
    m_powerText = createText(p);
    m_growthBadge = addImage(this, "all_chengzhang.png", at(truncated(W * 0.8f), truncated(p.y)).z(1));
    // The number is a placeholder until updateAttribute writes the teammate's own rate.
    m_growthText =
        addText(this, "1.08", {"green_1", kValueFontSize}, at(truncated(W * 0.9f), truncated(p.y - 3)).z(1));
    m_growthText->setMagicType(MAGIC_SHADOW);

    constexpr float kLeft = W * 0.33f, kRight = W * 0.87f;
    constexpr float kTop = H * 0.24f, kMiddle = H * 0.14f + 2, kBottom = H * 0.05f;
    constexpr float kLeftGap = 74, kRightGap = 92;
    // The left values stand at x 145 and the right ones at 384, in three lines at 115, 69 and 24.
    // Adding a row here is enough to create its texts, but updateAttribute has to fill the value.
    const ValueRow rows[] = {
        {&TeamPanel::m_hpText, kLeft, kTop, "item368", kLeftGap},
        {&TeamPanel::m_strText, kLeft, kMiddle, "item23", kLeftGap},
        {&TeamPanel::m_defText, kLeft, kBottom, "item24", kLeftGap},
        {&TeamPanel::m_sStrText, kRight, kTop, "item55", kRightGap},
        {&TeamPanel::m_stuntText, kRight, kMiddle, "item249", kRightGap},
        {&TeamPanel::m_subOccSkillText, kRight, kBottom, "item250", kRightGap},
    };
    for (const ValueRow& row : rows) {
        // The caption is written once and never changes, so no pointer to it is kept. On the left
        // it stands at 145.86 - 74 = 71.86, cut to 71.
        createFontText({row.x - row.captionGap, row.y}, "brown_1")->setText(tr(row.captionKey));
        this->*row.caption = createText({row.x, row.y});
    }
}

FontText* TeamPanel::createText(Vec2 point) {
    return createFontText(point, "white_2");
}

FontText* TeamPanel::createFontText(Vec2 point, const std::string& fontKey) {
    return addText(this, "", {fontKey, kValueFontSize}, at(truncated(point.x), truncated(point.y)).z(1));
}

// Showing a teammate

void TeamPanel::setTeamateInfo(Teammate* teammate, bool showSwipeHints) {
    // Null leaves the former teammate on show, swipe hints included.
    if (!teammate) return;
    m_leftSwipeHint->setVisible(showSwipeHints);
    m_rightSwipeHint->setVisible(showSwipeHints);
    // Has to come before the slots are filled, because isLevel, setStar and updateAttribute work
    // on the stored teammate and not on the argument.
    m_teammate = teammate;

    // The loop below raises the mark but never lowers it, so without this a slot would keep the
    // mark of the teammate shown before. m_upLevelID is not reset, and therefore counts only while
    // the mark is up.
    for (EquipBar* slot : m_equipBars) slot->setIsUpLevel(false);
    for (int i = 0; i < kSlots; ++i) {
        EquipBar* slot = m_equipBars[i];
        if (const EquipItem* piece = teammate->getEquipItem(ITEM_TYPE_WEAPON + i)) {
            slot->setTextVisible(false);
            slot->setEquipItem(piece);
            // A slot can be dragged from only while it holds a piece; the other branch turns this
            // off again.
            slot->setIsMove(true);
            std::string reel;
            if (isLevel(piece->queryStr("resID"), reel)) {
                // The mark says that the worn piece can be forged further, and the reel's item ID
                // is left on the slot along with it.
                slot->setIsUpLevel(true);
                slot->m_upLevelID = reel;
            }
        } else {
            slot->setEquipItem(nullptr);
            slot->setIsMove(false);
            slot->setEquipText(tr(kSlotCaptions[i]));
        }
    }

    m_portrait->setPicture(teammate->queryStr("img"));
    m_portrait->setVisible(true);
    const std::string colour = colourOf(*teammate);
    m_levelText->setText("Lv." + std::to_string(teammate->queryInt("level")));
    m_levelText->setKey(colour);
    fitText(m_nameText, teammate->queryStr("name"), kHeadFontSize, kNameRoom);
    m_nameText->setKey(colour);
    m_expBar->setMaxValue(teammate->queryInt("maxExp"));
    m_expBar->setValue(teammate->queryInt("exp"));
    m_qualityFrame->setPicture(Adventurer::getQualityImgPath(teammate->queryInt("quality")));
    m_qualityFrame->setVisible(true);
    // The mark under this picture goes by the formation alone, fighting if seated and resting if
    // not.
    const bool seated = thePlayer().m_battleArray->isInFormation(teammate->queryStr("pID"));
    m_formationMark->setPicture(seated ? "team_chuzhan.png" : "team_xiuxizhong.png");
    setStar();
    updateAttribute();
}

// Chooses between three looks, and the rank-ups are asked first, so they win over the quality.
// With 5 rank-ups only the first star shows, filled. With quality 3 and star 2 the whole row
// shows, two filled and the rest empty. With quality 2 and fewer rank-ups no star shows.
void TeamPanel::setStar() {
    if (!m_teammate) return;
    const int quality = m_teammate->queryInt("quality");
    const int star = m_teammate->queryInt("star");
    const int rankUps = m_teammate->queryInt("rankUpTimes", 0);
    // n counts from 1 to compare directly with the star value, hence the index n - 1.
    for (int n = 1; n <= kStars; ++n) {
        gui::Image* image = m_stars[n - 1];
        if (rankUps >= kMostRankUps) {
            image->setVisible(n == 1);
            image->setPicture(kFilledStar);
        } else if (quality >= kSeniorQuality) {
            image->setVisible(true);
            image->setPicture(n <= star ? kFilledStar : kEmptyStar);
        } else {
            image->setVisible(false);
        }
    }
}

// Rewrites everything that depends on the teammate's attributes and leaves head, slots and stars
// alone. The four plain numbers take the colour of the quality; the other texts keep the colour
// they were made with.
void TeamPanel::updateAttribute() {
    if (!m_teammate) return;
    const Teammate& teammate = *m_teammate;
    const std::string colour = colourOf(teammate);
    const std::pair<FontText*, const char*> values[] = {
        {m_hpText, "hp"}, {m_strText, "str"}, {m_defText, "def"}, {m_sStrText, "sStr"}};
    for (const auto& [text, key] : values) {
        text->setText(std::to_string(teammate.queryInt(key)));
        text->setKey(colour);
    }
    // The teammate holds just the key of the stunt; its name comes from the skill table. The skill
    // of the sub-occupation is found in the same way further down, with the number turned into a
    // string key.
    fitValue(m_stuntText, json::asString(tables().skillBuff(), teammate.queryStr("stunt"), "name"));
    m_growthText->setText(formatTwoDecimals(teammate.queryFloat("totalRate")));
    layOutWordsRow({tr("item253") + Adventurer::getOcc(teammate.queryInt("occ")),
                    tr("item254") + Adventurer::getSubOcc(teammate.queryInt("subOcc")),
                    tr("item7") + " " + std::to_string(teammate.queryInt("fValue"))});
    fitValue(m_subOccSkillText,
             json::asString(tables().subOcc(), std::to_string(teammate.queryInt("subOcc")), "skillName"));
}

// The occupation, the sub-occupation and the might share one size, the largest at which they fit before the
// growth badge, so that no word of the row stands smaller than the others.
// Each size is measured before the words are rendered at the one chosen.
void TeamPanel::layOutWordsRow(const std::array<std::string, 3>& texts) {
    // In the same order as the texts, which are matched to the words by index.
    FontText* const words[] = {m_occText, m_subOccText, m_powerText};
    // From the row's start to the gap before the badge's left edge. A badge 40 wide with its
    // middle at 353 leaves 353 - 20 - 10 - 17.68 = 305.32.
    const float room =
        m_growthBadge->getPositionX() - m_growthBadge->getWidth() / 2 - kWordsGap - kWordsRowLeft;
    const auto rowWidth = [&](int size) {
        // Three words have two gaps between them, so 20 is taken before any word is measured.
        float width = kWordsGap * (std::size(words) - 1);
        for (std::size_t i = 0; i < std::size(words); ++i) width += words[i]->widthAt(texts[i], size);
        return width;
    };
    // Goes down one step at a time from 22 and stops at the first size that fits. If the row
    // measures 320 at 22, 306 at 21 and 292 at 20 in a room of 305, it gets 20. At 14 it stops
    // even if the row is still too wide.
    int size = kValueFontSize;
    while (rowWidth(size) > room && size > kSmallestFontSize) --size;
    for (std::size_t i = 0; i < std::size(words); ++i) words[i]->setTextAtSize(texts[i], size);
    // Each word is anchored by its left edge and starts where the one before it ended, plus the
    // gap. After a first word 80 wide the second starts at 17.68 + 80 + 10 = 107.68.
    float x = kWordsRowLeft;
    for (FontText* word : words) {
        place(word, at(x, word->getPositionY()).anchor(kLeft));
        x += word->getWidth() + kWordsGap;
    }
}

// Without a teammate the answer is false and reelItemId is left as it was.
bool TeamPanel::isLevel(const std::string& equipmentId, std::string& reelItemId) const {
    return m_teammate && canForge(*m_teammate, equipmentId, reelItemId);
}

// In scene coordinates. 0 stands for the portrait and 1 to kStars for the stars from the left; any
// other number gives an empty rectangle.
engine::Rect TeamPanel::getStarPoint(int n) const {
    if (n == 0) return m_portrait->boundingBoxToScene();
    if (n >= 1 && n <= kStars) return m_stars[n - 1]->boundingBoxToScene();
    return {};
}

engine::Rect TeamPanel::getOccIconPoint() const {
    return m_occIcon->boundingBoxToScene();
}

// Touches, handed to the owner

bool TeamPanel::onTouchBegan(engine::Touch* touch) {
    // The panel handles the touch itself and then passes it to the owner. It answers true whatever
    // either of them returned.
    Widget::onTouchBegan(touch);
    if (m_ownerForm) m_ownerForm->onTouchBegan(touch);
    return true;
}

// Like the two equipment handlers below, this does nothing on a panel without an owner form.
void TeamPanel::onOccIconTouchBegan(BaseObject* sender, const vek::EventArg& arg) {
    if (m_ownerForm) m_ownerForm->onMovePage(sender, arg);
}

void TeamPanel::onShowTeammateInfo() {
    // Needs no owner form, but does nothing before a teammate has been shown.
    if (m_teammate) ui().showAdventurerInfoForm(m_teammate);
}

void TeamPanel::onEquipBarClicked(BaseObject* sender, const vek::EventArg& arg) {
    if (m_ownerForm) m_ownerForm->onEquipBarClicked(sender, arg);
}

void TeamPanel::onEquipMoveEnd(BaseObject* sender, const vek::EventArg& arg) {
    if (m_ownerForm) m_ownerForm->onEquipMoveEnd(sender, arg);
}
