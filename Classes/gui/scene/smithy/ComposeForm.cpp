/*
 * Lists the bag's compose reels, shows what the chosen one needs, and carries a composition from
 * the button to the result message. The chosen reel feeds the material panel and decides whether
 * the button is live. A successful command covers the form with a mask, where each of two taps
 * runs the animation and half of the progress bar. The end of the second animation shows the
 * product, then refills the list or closes the form. Two counters and a busy flag keep those steps
 * in order.
 */
#include "Classes/gui/scene/smithy/ComposeForm.h"

#include "Classes/entity/Adventurer.h"
#include "Classes/entity/Compose.h"
#include "Classes/entity/ComposeReelItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/MessageTips.h"
#include "Classes/gui/scene/smithy/EquipReelItem.h"
#include "Classes/gui/scene/smithy/MakingMask.h"
#include "Classes/gui/scene/smithy/SmithyLook.h"
#include "Classes/gui/widget/ImageEx.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr char kAnimations[] = "datas/picture/cartoon/other/compose.xml";
constexpr char kAnimation[] = "composeAnimate";

constexpr Size kBackSize{960, 646};
constexpr Size kInnerSize{928, 556};
constexpr Size kMaterialPanelSize{455, 540};
constexpr Size kMaterialInnerSize{438, 526};
constexpr Size kListSize{470, 540};
constexpr Rect kLinePiece{12, 0, 410, 3};
constexpr float kTabLeft = 42;
constexpr float kTabGap = 20;
constexpr float kSkillTabShift = 140;
constexpr float kSlotPitch = 100;
constexpr float kMaterialTextLeft = 90;
constexpr float kDropTextDrop = 37;
constexpr Size kFrameSize{90, 90};
constexpr Size kIconSize{70, 70};
constexpr int kMaterialFontSize = 20;
constexpr int kMaskZ = 10;
/// Rows after which a chosen row is scrolled into view.
constexpr int kRowsInView = 3;

/// What the bar gains a frame, and where the first tap lets it rest.
constexpr float kProgressStep = 0.005f;
// At 0.005 a frame, an empty bar needs 100 frames to reach this half.
constexpr float kFirstHalf = 0.5f;
constexpr int kStepsOfMaking = 2;

Kitbag& bag() {
    return *thePlayer().m_kitbag;
}

bool hasComposeReels() {
    return !bag().getItemList(KITBAGITEM_TYPE_COMPOSE_REEL).empty();
}

/// Composable reels first, then by quality, then by occupation.
bool inListOrder(const EquipReelItem* a, const EquipReelItem* b) {
    // The higher buildState goes first, whereas quality and occupation below run from low to high.
    // Two rows that tie on all three compare false both ways, as a sort's strict ordering
    // requires.
    if (a->buildState != b->buildState) return a->buildState > b->buildState;
    const Json::Value& first = *a->composeReel->m_config;
    const Json::Value& second = *b->composeReel->m_config;
    const int qa = json::asInt(first, "quality");
    const int qb = json::asInt(second, "quality");
    if (qa != qb) return qa < qb;
    return json::asInt(first, "occ") < json::asInt(second, "occ");
}

// Stretches each axis by itself, so the proportions may change: a 100 by 50 picture fitted to 70
// by 70 gets the factors 0.7 and 1.4. The widget's own size must not be zero, because it is the
// divisor.
void scaleTo(gui::Widget* widget, Size size) {
    const Size own = widget->getContentSize();
    widget->isSeparateScale(true);
    widget->separateScaleX(size.width / own.width);
    widget->separateScaleY(size.height / own.height);
}

}  // namespace

// The board is built first, because the slots and the mask are its children and are placed by its
// size. updateItem() comes last: it fills the list, the button and the slots that the builders
// create.
bool ComposeForm::init() {
    Form::init();
    buildBoard();
    buildMaterialSlots();
    buildMask();
    animations().loadAnimations(kAnimations);
    listen(GBE_COMPOSE_SUCCESS, &ComposeForm::onCompseSucc);
    // The event carries the name of the command that failed. Failures of other commands are passed
    // over, and the button comes back only if the bag still holds the materials.
    listen(GBE_COMMAND_FAILED, [this](const GBEventArg& failed) {
        if (failed.as<std::string>() == Compose::kCommand) refreshComposeBtn();  // the player may try again
    });
    listen(GBE_BAG_ARRANGED, [this] { m_selectedReel.findAgain(); });
    updateItem();
    return true;
}

void ComposeForm::buildBoard() {
    m_backPanel = addPanel(this, "all_di0_s", kAllPieces, kBackSize, onScreenY(0, -2, ALIGN_CENTER));
    const Size back = m_backPanel->getContentSize();
    addPanel(m_backPanel, "all_di1_", kCornerEdgeAndCentre, kInnerSize, at(m_backPanel, 0.5f, 0.47f));
    auto* materialPanel = addPanel(m_backPanel, "all_di6_", kAllPieces, kMaterialPanelSize,
                                   at(back.width * 0.75f - 10, back.height * 0.47f));
    addPanel(materialPanel, "all_di7_", kHollowPieces, kMaterialInnerSize, centreOf(materialPanel).z(1));

    // Created without a place, because the position depends on the size of the loaded picture.
    auto* tab = addImage(m_backPanel, "team_hechengbt.png", unplaced().z(1));
    const Size tabSize = tab->getContentSize();
    // Positions are centres, so half the size is added to the wanted edge: a tab 120 wide gets x =
    // 60 + 42 = 102, which puts its left edge at 42. Its top edge lies 12 below the board's.
    place(tab, at(tabSize.width * 0.5f + kTabLeft, back.height - 12 - tabSize.height * 0.5f));
    const float tabsY = back.height - 14 - tabSize.height * 0.5f;
    const float tabsLeft = tabSize.width + kTabLeft + kTabGap;
    auto* forgeTab =
        addButton(m_backPanel, "team_duanzao.png", unplaced().z(1), this, &ComposeForm::onSmithClicked);
    place(forgeTab, at(tabsLeft + forgeTab->getContentSize().width * 0.5f, tabsY));
    auto* skillTab =
        addButton(m_backPanel, "team_jineng.png", unplaced().z(1), this, &ComposeForm::onSkillClicked);
    // The left edge lies a fixed 140 right of the forge tab's left edge, whatever the width of
    // that tab's picture; a wider picture there needs a larger shift.
    place(skillTab, at(tabsLeft + kSkillTabShift + skillTab->getContentSize().width * 0.5f, tabsY));
    auto* close =
        addButton(m_backPanel, "all_guanbianniu.png", unplaced().z(1), this, &ComposeForm::onExitBtnClicked);
    const Size closeSize = close->getContentSize();
    place(close, at(back.width - 40 - closeSize.width * 0.5f, back.height - 7 - closeSize.height * 0.5f));

    m_reelList = add<gui::ScrollView>(m_backPanel, at(back.width * 0.25f + 5, back.height * 0.5f - 20).z(1),
                                      kListSize.width, kListSize.height, 1);
    m_reelList->m_fGapY = 0;
    m_reelList->m_fOffsetY = 5;
    m_composeBtn = addButton(m_backPanel, "team_hc.png", at(m_backPanel, 0.75f, 0.13f).z(1), this,
                             &ComposeForm::onComposeBtnClicked);
    // Stays off until a chosen reel has passed isCompose().
    m_composeBtn->setEnable(false);
}

void ComposeForm::buildMaterialSlots() {
    const Size back = m_backPanel->getContentSize();
    const float left = back.width * 0.75f - kMaterialTextLeft;
    for (int i = 0; i < kMaterialSlots; ++i) {
        // Each slot lies 100 lower than the one before. On a board 646 high the name texts stand
        // at about 478, 378 and 278, and the frame, line and drop text move down by the same
        // amount.
        const float d = kSlotPitch * i;
        auto* line =
            add<gui::SpliceImageWith1>(m_backPanel, at(back.width * 0.74f, back.height * 0.65f - d).z(1),
                                       "all_shengluexian.png", kLinePiece);
        m_materialLines[i] = line;
        m_materialTexts[i] =
            addText(m_backPanel, "", {"green_2", kMaterialFontSize},
                    at(left, back.height * 0.74f - d).exact().anchor(kBottomLeft).z(5).hidden());
        m_materialTexts[i]->clickTarget = true;
        m_dropTexts[i] = addText(
            m_backPanel, "", "brown_1",
            at(left, back.height * 0.74f - d - kDropTextDrop).exact().anchor(kBottomLeft).z(1).hidden());
        m_dropTexts[i]->clickTarget = true;
        m_materialFrames[i] = add<ImageEx>(
            m_backPanel, at(back.width * 0.58f, back.height * 0.73f - d).exact().z(1), "all_mukuang.png");
        scaleTo(m_materialFrames[i], kFrameSize);
        m_materialFrames[i]->setVisible(false);
        // The picture named here only fills the place until showMaterText() sets the material's
        // own icon.
        m_materialIcons[i] =
            addImage(m_materialFrames[i], "all_mukuang.png", centreOf(m_materialFrames[i]).z(1));
    }
}

void ComposeForm::buildMask() {
    const Size back = m_backPanel->getContentSize();
    m_mask = add<MakingMask>(m_backPanel, at(back.width * 0.5f, back.height * 0.5f).exact().z(kMaskZ), back,
                             "fore9", at(back.width * 0.5f, back.height * 0.35f),
                             at(back.width * 0.5f, back.height * 0.4f));
    m_mask->bindEvtClick(this, &ComposeForm::onMaskImageClicked);
}

// The list

void ComposeForm::updateItem() {
    std::vector<EquipReelItem*> rows;
    // Must be emptied before the loop and filled inside it: isExistItem() searches this very
    // vector, which is how a reel that the bag lists twice gets one row.
    m_reelItems.clear();
    for (Item* item : bag().getItemList(KITBAGITEM_TYPE_COMPOSE_REEL)) {
        auto* reel = static_cast<ComposeReelItem*>(item);
        if (isExistItem(reel->queryStr("itemID"))) continue;
        auto* row = createInst<EquipReelItem>(getRoot());
        row->setComposeItem(reel, isCompose(reel));
        row->bindEvtClick(this, &ComposeForm::onBtnClicked);
        rows.push_back(row);
        m_reelItems.push_back(row);
    }
    if (rows.empty()) return;

    m_reelList->setItems(rows);
    m_reelList->sortAs<EquipReelItem>(inListOrder);
    // Taken from the list after sorting, not from `rows`, which keeps the bag's order; so the
    // choice falls on the topmost row.
    auto* first = m_reelList->itemAt<EquipReelItem>(0);
    first->setClick(true);
    m_selectedReel.choose(first->reelItemId);
    if (m_selectedReel) {
        refreshComposeBtn();
        setPanelText();
    }
}

// Searches the rows made so far, which during updateItem() is only part of the list.
bool ComposeForm::isExistItem(const std::string& itemID) const {
    return std::ranges::any_of(m_reelItems,
                               [&](const EquipReelItem* row) { return row->reelItemId == itemID; });
}

// The config numbers its materials from 1, so slot 0 of the panel is "materialID1". An empty id
// means that the reel doesn't use that place, and it is skipped. Holding exactly the needed count
// is enough: 3 of 3 passes, 2 of 3 fails.
bool ComposeForm::isCompose(const ComposeReelItem* reel) {
    for (int n = 1; n <= kMaterialSlots; ++n) {
        const std::string id = json::asString(*reel->m_config, "materialID" + std::to_string(n));
        if (id.empty()) continue;
        const int need = json::asInt(*reel->m_config, "materialCount" + std::to_string(n));
        if (bag().getGoodsItemCount(id) < need) return false;
    }
    return true;
}

void ComposeForm::refreshComposeBtn() {
    // Off first, so that having no reel and lacking materials both end with a dead button.
    m_composeBtn->setEnable(false);
    if (m_selectedReel && isCompose(m_selectedReel)) m_composeBtn->setEnable(true);
}

void ComposeForm::setPanelText() {
    if (!m_selectedReel) return;
    for (int i = 0; i < kMaterialSlots; ++i) {
        const std::string number = std::to_string(i + 1);
        showMaterText(i, json::asString(*m_selectedReel->m_config, "materialID" + number),
                      json::asInt(*m_selectedReel->m_config, "materialCount" + number));
    }
}

void ComposeForm::showMaterText(int slot, const std::string& materialID, int need) {
    // A count of 0 marks an unused slot: its line, texts and frame are hidden and the rest of the
    // method is skipped, leaving the old contents unseen.
    const bool used = need != 0;
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. The lines are stored as widgets already. The icon isn't listed because it is a
    // child of its frame.
    for (gui::Widget* widget :
         {static_cast<gui::Widget*>(m_materialTexts[slot]), static_cast<gui::Widget*>(m_dropTexts[slot]),
          static_cast<gui::Widget*>(m_materialFrames[slot]), m_materialLines[slot]}) {
        widget->setVisible(used);
    }
    if (!used) return;

    const Json::Value& entry = smithy::itemEntry(materialID);
    std::string name = json::asString(entry, "name");
    // Only the first material carries its quality in front of its name.
    if (slot == 0) name = smithy::qualityPrefix(json::asString(entry, "quality")) + name;
    m_materialIcons[slot]->setPicture(json::asString(entry, "iconPath"));
    // Follows setPicture(), because the factors come from the size of the picture now shown; each
    // icon ends up 70 by 70 whatever its file measures.
    scaleTo(m_materialIcons[slot], kIconSize);
    smithy::showMaterialCount(m_materialTexts[slot], name, bag().getGoodsItemCount(materialID),
                              std::to_string(need));
    m_dropTexts[slot]->setText(json::asString(entry, "dropMission"));
}

// Leaves one row marked, or none when `row` is null, which setSelectItem() uses to clear the marks
// before it searches.
void ComposeForm::select(EquipReelItem* row) {
    for (EquipReelItem* each : m_reelItems) each->setClick(false);
    if (row) row->setClick(true);
}

void ComposeForm::onBtnClicked(BaseObject* sender, const vek::EventArg&) {
    // The cast relies on this handler being bound to EquipReelItem rows only, as updateItem()
    // does.
    auto* row = static_cast<EquipReelItem*>(sender);
    select(row);
    m_selectedReel.choose(row->reelItemId);
    if (!m_selectedReel) return;
    setPanelText();
    refreshComposeBtn();
}

void ComposeForm::setSelectItem(const std::string& itemID) {
    if (itemID.empty()) return;
    int index = -1;
    select(nullptr);
    for (EquipReelItem* row : m_reelItems) {
        if (row->reelItemId != itemID) continue;
        row->setClick(true);
        // The index is asked of the scroll view, since sorting gives its rows another order than
        // m_reelItems has.
        index = m_reelList->getIndex(row);
        m_selectedReel.choose(itemID);
        if (m_selectedReel) {
            setPanelText();
            refreshComposeBtn();
        }
    }
    // Scrolls so that three rows stay above the chosen one: index 5 moves to item 2. Indices 0 to
    // 3 need no scrolling, and -1, for an id without a row, is left out by the same test.
    if (index > kRowsInView) m_reelList->moveToItem(index - kRowsInView);
}

// Composing

void ComposeForm::onComposeBtnClicked() {
    // Switched off before the command goes out, so that a second tap can't send it twice. A
    // failure event or a rebuilt list switches it on again.
    m_composeBtn->setEnable(false);
    if (!m_selectedReel) return;
    // Kept by itself because the message needs it after the two taps, when the reel may have left
    // the bag and m_selectedReel may be null.
    m_productId = json::asString(*m_selectedReel->m_config, "reelID");
    thePlayer().m_compose->onCompose(m_selectedReel->queryStr("itemID"));
}

void ComposeForm::onCompseSucc() {
    m_mask->cover(onScreenY(0, 0, ALIGN_CENTER));
    // Both counts start afresh with each success, so the two taps are counted from the moment the
    // mask appears.
    m_actionCount = 0;
    m_tapCount = 0;
}

void ComposeForm::onMaskImageClicked() {
    // Taps during a running animation are dropped; onActionCallBack() clears the flag when the
    // animation ends.
    if (m_busy) return;
    m_busy = true;
    beginAction();
    // Must be raised before update() next runs, which tells the two halves apart by this count: 1
    // fills to 0.5, 2 fills to the end.
    ++m_tapCount;
    scheduleUpdate();
}

void ComposeForm::beginAction() {
    gui::Image* picture = m_mask->picture();
    if (!picture) return;
    picture->runAction(act::sequence(animations().getAnimate(kAnimation),
                                     act::call({this, &ComposeForm::onActionCallBack})));
}

void ComposeForm::update(float) {
    const bool firstHalf = m_tapCount == 1;
    // The bar keeps its frame updates until it reports the limit reached. The first half then
    // rests, and the next tap schedules the updates again.
    if (!m_mask->fill(kProgressStep, firstHalf ? kFirstHalf : 1)) return;
    unscheduleUpdate();
    if (!firstHalf) m_tapCount = 0;
}

void ComposeForm::onActionCallBack() {
    m_busy = false;
    // Counts finished animations, not taps. The first makes it 1 and leaves the mask up for
    // another tap; the second makes it 2 and goes on to the result.
    if (++m_actionCount != kStepsOfMaking) return;
    m_mask->uncover();

    const Json::Value& product = smithy::itemEntry(m_productId);
    const std::string quality = json::asString(product, "quality");
    const std::string name = smithy::qualityPrefix(quality) + json::asString(product, "name");
    // Without a product id a plain message is opened instead, and the method ends after binding
    // its confirmation.
    MessageTips* tips =
        m_productId.empty()
            ? ui().createMessageTips()
            : smithy::showMadeItem(json::asString(product, "iconPath"), tr("fore7") + name, name,
                                   qualityColour(quality),
                                   Adventurer::getSmallerQualityImgPath(std::atoi(quality.c_str())));
    if (!tips) return;
    tips->bindEvtonConfirmCallBack(this, &ComposeForm::onConfirmCallBack);
    if (m_productId.empty()) return;

    if (!hasComposeReels()) {
        // The form is about to go while the message stays open, so the message must no longer call
        // back into it.
        tips->unbindEvtonConfirmCallBack(this, &ComposeForm::onConfirmCallBack);
        dispose();
        return;
    }
    // Rebuilds the rows, as the reel just used may be gone, and chooses the first one again with
    // fresh material counts.
    updateItem();
}

void ComposeForm::onConfirmCallBack() {
    m_busy = false;
}

// Tabs

void ComposeForm::onSmithClicked(BaseObject*, const vek::EventArg& arg) {
    // With no forge reel in the bag there would be nothing to forge, so a tip is shown and this
    // tab stays open.
    if (bag().getItemList(KITBAGITEM_TYPE_FORGE_REEL).empty()) {
        gui::showTipID("equip06");
        return;
    }
    // This form goes only once the other exists; if opening fails, the player keeps the present
    // one.
    if (!ui().createConsolidateForm()) return;
    arg.handled = true;
    dispose();
}

void ComposeForm::onSkillClicked(BaseObject*, const vek::EventArg& arg) {
    // The -1 asks for no preferred occupation, which makes the second argument count for nothing.
    if (!ui().showAdvancedSkillsForm(-1, true)) return;
    arg.handled = true;
    dispose();
}

void ComposeForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}
