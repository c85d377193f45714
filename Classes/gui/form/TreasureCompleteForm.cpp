/*
 * Plays a completion animation over a panel that init() has already built and hidden, then swaps
 * the two. onActionEnd() makes that swap, reached either from the end of the animation's sequence
 * or from a touch that cuts it short. m_animating tells a touch which of the two it meets, and
 * m_touchReady drops touches that follow too closely. The items are handed over during init(), so
 * skipping the animation loses nothing.
 */
#include "Classes/gui/form/TreasureCompleteForm.h"

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"

namespace {

// The second file holds "win", the glow that onActionEnd() starts on the panel, so both must stay
// loaded until the form goes.
constexpr const char* kAnimationFiles[] = {"datas/picture/cartoon/other/treasure_complete.xml",
                                           "datas/picture/cartoon/battle/battle_guangxiao.xml"};

constexpr Size kPanelSize{382, 418};
constexpr Size kInnerFrameSize{360, 400};
constexpr Size kSeriesBoxSize{320, 106};
constexpr Size kCurrencyBoxSize{320, 140};
constexpr Placement kSeriesBoxPlace = at(kPanelSize.width / 2, 312);
constexpr Placement kRewardTitlePlace = at(kPanelSize.width / 2, 222);
constexpr Placement kCurrencyBoxPlace = at(kPanelSize.width / 2, 115);
constexpr float kNameMargin = 6;

struct CurrencyRow {
    const char* key;
    const char* icon;
    float height;  // as a fraction of the box
};
constexpr CurrencyRow kCurrencyRows[] = {{"trCoin", "all_yinbi.png", 0.7f},
                                         {"trMoney", "all_jinbi.png", 0.3f}};

// These ocean series are named after the item that they yield.
constexpr std::string_view kOceanPrefix = "ocean_";
constexpr int kFirstItemSeries = 21;
constexpr int kLastItemSeries = 30;

// Keeps a double tap from both skipping the animation and closing the form.
constexpr float kTouchPauseSeconds = 0.5f;
constexpr int kStepAfterFirstTreasure = 361;

/// A name that is too wide takes a second line, and shrinks if that is not enough.
void fitName(FontText* name, float room) {
    std::string words = name->getRawText();
    const std::size_t lastBlank = words.rfind(' ');
    // Only the last blank becomes a line break: "Old Sea Chest" turns into "Old Sea" above
    // "Chest". A name without a blank goes straight to the shrinking below, where a width of 200
    // in a room of 160 gives a scale of 0.8.
    if (name->getWidth() > room && lastBlank != std::string::npos)
        name->setText(words.replace(lastBlank, 1, "\n"));
    if (name->getWidth() > room) name->scale(room / name->getWidth());
}

}  // namespace

TreasureCompleteForm::TreasureCompleteForm(gui::Root* root, std::string seriesId, Json::Value reward)
    : Form(root), m_seriesId(std::move(seriesId)), m_rewardJson(std::move(reward)) {}

TreasureCompleteForm::~TreasureCompleteForm() {
    for (const char* file : kAnimationFiles) animations().freeAnimations(file);
}

bool TreasureCompleteForm::init() {
    Form::init();
    clickTarget = true;
    for (const char* file : kAnimationFiles) animations().loadAnimations(file);

    m_completeImage = addImage(this, "other_m1.png", onScreenY(0, 0, ALIGN_CENTER));
    m_completeImage->runAction(act::sequence(animations().getAnimate("treasure_complete_Animate"),
                                             act::call(this, &TreasureCompleteForm::onActionEnd)));
    // The panel comes first, since both boxes are added to it.
    buildPanel();
    buildSeriesBox();
    buildCurrencyBox();
    collectReward();
    return true;
}

void TreasureCompleteForm::buildPanel() {
    m_panel = addPanel(this, "all_di6_", kAllPieces, kPanelSize, onScreenY(0, 0, ALIGN_CENTER).hidden());
    addPanel(m_panel, "all_di7_", kHollowPieces, kInnerFrameSize, centreOf(m_panel));
    auto* chest = addImage(m_panel, "battle_baozangjiqi.png", at(m_panel, 0.5f, 1));
    m_glowImage = addImage(chest, "sl1.png", centreOf(chest).offset(-8, 16));
    addImage(m_panel, "battle_jiangli.png", kRewardTitlePlace.z(1));
}

void TreasureCompleteForm::buildSeriesBox() {
    // The table is read only for a series that the player's current list holds; for others the
    // icon path and name are looked up in a null value.
    const bool known = thePlayer().currentTreasureList().getTreasureFromList(m_seriesId) != nullptr;
    const Json::Value& series =
        known ? json::at(tables().treasure(), m_seriesId) : Json::Value::nullSingleton();
    const std::string itemName = rewardItemName();

    auto* box = addPanel(m_panel, "all_di5_", kCornerEdgeAndCentre, kSeriesBoxSize, kSeriesBoxPlace);
    auto* icon = addImage(box, json::asString(series, "iconPath"), at(box, 0.25f, 0.5f));
    auto* name = addText(box, itemName.empty() ? json::asString(series, "name") : itemName, "red_2",
                         rightOf(icon, 10));
    fitName(name, box->getWidth() - name->getPositionX() - kNameMargin);
}

// Empty for a series that keeps its own name.
std::string TreasureCompleteForm::rewardItemName() const {
    // "ocean_21" gives 21, which is in range, so the name of the item in "trItem" is used;
    // "ocean_20" gives an empty name and the series keeps its own. An id with no digits after the
    // marker counts as 0 and is out of range too.
    const std::size_t prefix = m_seriesId.find(kOceanPrefix);
    if (prefix == std::string::npos) return {};
    const int number = std::atoi(m_seriesId.c_str() + prefix + kOceanPrefix.size());
    if (number < kFirstItemSeries || number > kLastItemSeries) return {};
    return json::asString(tables().item(), json::asString(m_rewardJson, "trItem", 0), "name");
}

void TreasureCompleteForm::buildCurrencyBox() {
    auto* box = addPanel(m_panel, "all_di5_", kCornerEdgeAndCentre, kCurrencyBoxSize, kCurrencyBoxPlace);
    for (const CurrencyRow& row : kCurrencyRows) {
        const int amount = json::asInt(m_rewardJson, row.key);
        // A missing or zero amount leaves its row out. The heights are fixed, so a lone "trMoney"
        // row stays at 0.3 of the box, 42 of 140 points up, and does not move to the middle.
        if (amount <= 0) continue;
        auto* icon = addImage(box, row.icon, at(box, 0.38f, row.height).scaled(0.8f));
        auto* plus = addText(box, "+", "brown_1", rightOf(icon, 10));
        addText(box, std::to_string(amount), "brown_1", rightOf(plus, 2));
    }
}

void TreasureCompleteForm::collectReward() {
    Player& player = thePlayer();
    player.m_kitbag->addItems(json::at(m_rewardJson, "itemList"));
    if (player.m_taskList->getIsTaskCompelte("quest_lv_03"))
        player.m_taskList->m_guideStep = kStepAfterFirstTreasure;
}

void TreasureCompleteForm::onActionEnd() {
    m_animating = false;
    m_panel->setVisible(true);
    m_completeImage->setVisible(false);
    m_glowImage->runAction(animations().getAnimate("win"));
}

bool TreasureCompleteForm::onTouchEnded(engine::Touch*) {
    // The first touch passes and closes the gate until onTimer() opens it again. With touches at
    // 0, 0.3 and 0.6 seconds during the animation, the first skips it, the second is swallowed and
    // the third closes the form.
    if (!std::exchange(m_touchReady, false)) return true;
    scheduleOnce(&TreasureCompleteForm::onTimer, kTouchPauseSeconds);
    if (m_animating) {
        // Stopping the sequence keeps its closing call from running onActionEnd() a second time.
        m_completeImage->stopAllActions();
        onActionEnd();
    } else {
        dispose();
        fireEvent(GBE_BATTLE_RESULT_CLOSED);
    }
    return true;
}
